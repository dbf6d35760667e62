/*
 * Carries one fill step to the widget it names: the name is built by ControlName, looked up among
 * the window's descendants, and the step's action then decides which widget types may take the
 * value. A control of the wrong type is left as it is and the result is false, as for a name that
 * is not found. Nothing is kept between steps, so they take effect in the order the caller applies
 * them.
 */
#include "app/common/fill_apply.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

#include "app/common/date_box.h"
#include "app/common/file_text_box.h"
#include "app/common/list_box.h"
#include "app/common/path_label.h"
#include "app/common/text_room.h"
#include "app/common/typed_keys.h"
#include "core/model/form_fill.h"

namespace qkiro {

QString ControlName(const char* control, int element) {
  QString name = QString::fromUtf8(control);
  // Element 0 is an element too and gets "(0)"; only a negative number means a control outside an
  // array.
  if (element >= 0) name += QStringLiteral("(%1)").arg(element);
  return name;
}

bool ApplyStepToControl(QWidget& window, const FillStep& step) {
  if (step.control.empty()) return false;
  auto* control = window.findChild<QWidget*>(ControlName(step.control.c_str(), step.element));
  if (control == nullptr) return false;
  const QString text = QString::fromStdString(step.text);

  switch (step.action) {
    case FillAction::Text:
    case FillAction::Caption:
      if (auto* box = qobject_cast<QLineEdit*>(control)) {
        SetProgramText(*box, text);
        // A number box makes room for its number as it is filled, shown or not: a box hidden
        // with its frame shows later on a window already open.
        SetLongestText(box, text);
        // The style and its font must be on the box before its text is measured, and a box not
        // shown yet may not have them.
        box->ensurePolished();
        WidenToTexts(box);
      } else if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        // Setting a plain text anew resets the cursor and the undo history, so an equal text is
        // left alone.
        if (FileText(*edit) != text) SetFileText(*edit, text);
      } else if (auto* path = qobject_cast<PathLabel*>(control)) {
        path->SetPath(text);
      } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
      } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
      } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(text);
      } else {
        return false;
      }
      return true;
    case FillAction::ListIndex:
      if (auto* list = qobject_cast<QComboBox*>(control)) {
        // A position past the end selects nothing: with 3 items, 3 becomes -1. The items must
        // therefore be in the list before its position is set.
        list->setCurrentIndex(step.value < list->count() ? step.value : -1);
        return true;
      }
      return false;
    case FillAction::ListItems:
      if (auto* list = qobject_cast<ListBox*>(control)) {
        list->SetItems(step.items);
        return true;
      }
      return false;
    case FillAction::ScrollValue:
      if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        // Qt holds the value within the slider's current range, so the range has to be set before
        // this step.
        slider->setValue(step.value);
        return true;
      }
      return false;
    case FillAction::Date:
      if (auto* box = qobject_cast<DateBox*>(control)) {
        // Asked before the plain QDateEdit, which a DateBox also is; otherwise a stored text that
        // is no date would be lost. Here the step's value tells whether the text reads as a date.
        box->ShowStored(QString::fromStdString(step.text), step.value != 0,
                        QDate(step.date.year, step.date.month, step.date.day));
        return true;
      }
      if (auto* picker = qobject_cast<QDateEdit*>(control)) {
        picker->setDate(QDate(step.date.year, step.date.month, step.date.day));
        return true;
      }
      return false;
    case FillAction::Select:
      if (auto* option = qobject_cast<QRadioButton*>(control)) {
        // In an auto-exclusive group an option goes off when another goes on, so a step of 0
        // changes nothing there and still counts as applied.
        if (step.value != 0 || !option->autoExclusive()) option->setChecked(step.value != 0);
        return true;
      }
      return false;
    case FillAction::Visible:
      control->setVisible(step.value != 0);
      return true;
    default:
      return false;
  }
}

}  // namespace qkiro
