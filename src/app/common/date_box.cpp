#include "app/common/date_box.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QVariantList>

#include "app/common/paste_road.h"

namespace qkiro {

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  TakePastes(*this);
  // Connected before any window's own handler, so that a change the window declines finds the
  // field's text gone and puts it back with the rest.
  connect(this, &QDateTimeEdit::dateChanged, this, [this] {
    if (filling_) return;
    held_.reset();
    if (!specialValueText().isEmpty()) setSpecialValueText({});
  });
}

void DateBox::ShowStored(const QString& stored, bool readsAsDate, const QDate& date) {
  filling_ = true;
  held_ = stored;
  otherwise_ = date;
  if (readsAsDate) {
    setSpecialValueText({});
    setDate(date);
  } else {
    ShowText(stored);
  }
  filling_ = false;
}

void DateBox::ShowText(const QString& stored) {
  // The box shows its special text at its least date; a blank field shows blank.
  const QString shown = stored.trimmed();
  setSpecialValueText(shown.isEmpty() ? QStringLiteral(" ") : shown);
  setDate(minimumDate());
}

bool DateBox::ShowsText() const {
  return !specialValueText().isEmpty() && date() == minimumDate();
}

void DateBox::BeginChange() {
  setDate(otherwise_.isValid() ? otherwise_ : QDate::currentDate());
}

QVariant DateBox::State() const {
  return QVariantList{date(), specialValueText(), held_ ? QVariant(*held_) : QVariant(),
                      otherwise_};
}

void DateBox::SetState(const QVariant& state) {
  const QVariantList parts = state.toList();
  if (parts.size() != 4) return;
  filling_ = true;
  held_ = parts[2].isNull() ? std::nullopt : std::optional<QString>(parts[2].toString());
  otherwise_ = parts[3].toDate();
  setSpecialValueText(parts[1].toString());
  setDate(parts[0].toDate());
  filling_ = false;
}

void DateBox::stepBy(int steps) {
  // The first step from a text that is no date shows the date a change begins from.
  if (ShowsText()) {
    BeginChange();
    return;
  }
  QDateEdit::stepBy(steps);
}

bool DateBox::event(QEvent* event) {
  // A date edit takes Tab as a step to its next section; here it leaves the box. Ctrl and Alt
  // with Tab stay the window's.
  if (event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (tab && (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
      filledSection_ = false;
      const bool forward = key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier) == 0;
      (void)QWidget::focusNextPrevChild(forward);
      event->accept();
      return true;
    }
  }
  return QDateEdit::event(event);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
  if (printable && ShowsText()) {
    BeginChange();
    if (ShowsText()) return;  // the change was declined
    setSelectedSection(QDateTimeEdit::YearSection);
  }
  const bool digit = printable && typed.at(0).isDigit();
  if (printable && !digit && filledSection_) {
    // The digits already moved on to the next section.
    filledSection_ = false;
    event->accept();
    return;
  }
  const int before = currentSectionIndex();
  QDateEdit::keyPressEvent(event);
  filledSection_ = digit && currentSectionIndex() != before;
}

void DateBox::mousePressEvent(QMouseEvent* event) {
  const bool text = ShowsText();
  QDateEdit::mousePressEvent(event);
  // The calendar opens at the month a change begins from, not at the box's least date.
  if (text && ShowsText() && calendarWidget() != nullptr && otherwise_.isValid()) {
    calendarWidget()->setCurrentPage(otherwise_.year(), otherwise_.month());
  }
}

}  // namespace qkiro
