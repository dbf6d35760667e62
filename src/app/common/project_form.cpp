#include "app/common/project_form.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "app/common/correction_focus.h"
#include "app/common/date_box.h"
#include "app/common/file_text_box.h"
#include "app/common/text_room.h"
#include "app/common/twips.h"
#include "app/common/typed_keys.h"
#include "core/model/form_fill.h"
#include "core/shell/project_window_place.h"
#include "platform/user_place.h"

namespace qkiro {
namespace {

// What an input holds, as a value that puts it back.
QVariant InputValue(const QWidget& input) {
  if (const auto* box = qobject_cast<const QLineEdit*>(&input)) return box->text();
  if (const auto* text = qobject_cast<const QPlainTextEdit*>(&input)) return FileText(*text);
  if (const auto* list = qobject_cast<const QComboBox*>(&input)) return list->currentIndex();
  if (const auto* date = qobject_cast<const DateBox*>(&input)) return date->State();
  if (const auto* date = qobject_cast<const QDateTimeEdit*>(&input)) return date->date();
  if (const auto* slider = qobject_cast<const QAbstractSlider*>(&input)) return slider->value();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&input)) return button->isChecked();
  return {};
}

// Puts a value of InputValue back, without a change signal.
void SetInputValue(QWidget& input, const QVariant& value) {
  const QSignalBlocker blocker(&input);
  if (auto* box = qobject_cast<QLineEdit*>(&input)) {
    PutBoxText(*box, value.toString());
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(&input)) {
    SetFileText(*text, value.toString());
    text->moveCursor(QTextCursor::End);
  } else if (auto* list = qobject_cast<QComboBox*>(&input)) {
    list->setCurrentIndex(value.toInt());
  } else if (auto* box = qobject_cast<DateBox*>(&input)) {
    box->SetState(value);
  } else if (auto* date = qobject_cast<QDateTimeEdit*>(&input)) {
    date->setDate(value.toDate());
  } else if (auto* slider = qobject_cast<QAbstractSlider*>(&input)) {
    slider->setValue(value.toInt());
  } else if (auto* button = qobject_cast<QAbstractButton*>(&input)) {
    button->setChecked(value.toBool());
  }
}

}  // namespace

ProjectForm::ProjectForm(QMdiArea& area, const QString& name, const QString& caption,
                         int widthTwips, int heightTwips)
    : area_(area), areaViewport_(area.viewport()) {
  setObjectName(name);
  setWindowTitle(caption);
  page_ = new QScrollArea;
  page_->setObjectName(name + QStringLiteral("Page"));
  page_->setFrameShape(QFrame::NoFrame);
  page_->setFocusPolicy(Qt::NoFocus);
  // Wider than it asks for (maximised), the window takes the room as it did without the page.
  page_->setWidgetResizable(true);
  page_->setWidget(this);
  frame_ = area.addSubWindow(page_);
  frame_->setObjectName(name + QStringLiteral("Frame"));
  frame_->setWindowTitle(caption);
  frame_->installEventFilter(this);
  // The frame's Close takes Ctrl+F4 as well as Ctrl+W on every desktop: the close box's keys.
  if (QMenu* menu = frame_->systemMenu()) {
    for (QAction* action : menu->actions()) {
      if (action->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close)) {
        action->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});
      }
    }
  }
  frame_->hide();
  area.viewport()->installEventFilter(this);
  // A control the keyboard comes to is scrolled into sight, whatever brought it there: the
  // whole control where it fits, not only its caret, and its top left where it does not. A
  // click that takes no keys (on a scroll bar, the background, the title bar) gives the frame
  // the keyboard, and the frame hands it straight back to the control that had it: that is no
  // coming to it, and the view stays where the user has it.
  following_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (now == frame_) return;
    const bool handedBack = old == frame_ && now == holder_;
    holder_ = now != nullptr && isAncestorOf(now) ? now : nullptr;
    if (holder_ == nullptr || handedBack) return;
    const QRect place(now->mapTo(this, QPoint(0, 0)), now->size());
    page_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                         place.height() / 2 + 1);
  });
  ResizeFrame(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

ProjectForm::~ProjectForm() { disconnect(following_); }

void ProjectForm::ResizeFrame(int width, int height) {
  if (width != wantedWidth_ || height != wantedHeight_) userSize_.reset();
  wantedWidth_ = width;
  wantedHeight_ = height;
  FitFrame();
}

void ProjectForm::FitFrame() {
  // The window keeps the size it asks for inside the frame's title bar and borders.
  frame_->ensurePolished();
  const QMargins margins = frame_->contentsMargins();
  setMinimumSize(std::max(0, wantedWidth_ - margins.left() - margins.right()),
                 std::max(0, wantedHeight_ - margins.top() - margins.bottom()));
  const QWidget& viewport = *area_.viewport();
  const Qt::WindowStates state = FrameState();
  std::optional<UserFrameSize> user;
  if (userSize_) user = UserFrameSize{userSize_->width(), userSize_->height()};
  fitting_ = true;
  // An area not yet laid out has no size to fit; a maximised or minimised frame takes the
  // area's own.
  if (!viewport.isVisible() || (state & (Qt::WindowMaximized | Qt::WindowMinimized)) != 0) {
    frame_->resize(userSize_.value_or(QSize(wantedWidth_, wantedHeight_)));
  } else {
    const int bar = page_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, page_);
    const ScreenRect place =
        PlaceProjectWindow({0, 0, viewport.width(), viewport.height()},
                           {frame_->x(), frame_->y(), wantedWidth_, wantedHeight_}, bar, user);
    frame_->setGeometry(place.x, place.y, place.width, place.height);
  }
  fitting_ = false;
  fittedSize_ = frame_->size();
  // A hidden frame lays its window out now, as a shown one does as it takes the new size: the
  // room a control widens into before the first show is the room the window will have. The
  // page then sizes the window at once, not once the event loop runs.
  if (frame_->isHidden() && frame_->layout() != nullptr) {
    frame_->layout()->invalidate();
    frame_->layout()->activate();
  }
  QEvent layout(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(page_, &layout);
}

bool ProjectForm::IsShown() const { return frame_ != nullptr && !frame_->isHidden(); }

void ProjectForm::ShowAtTopLeft() {
  // Restored first: a minimised frame moved would only move its bar.
  ShowForm();
  frame_->move(0, 0);
}

void ProjectForm::ShowForm() {
  const bool wasHidden = frame_->isHidden();
  if (wasHidden) {
    WidenAllToTexts(*this);
    // The work area may have changed while the window was hidden.
    FitFrame();
  }
  // A window opened afresh starts in its first box, where its work starts.
  if (QWidget* first = FirstBox(); first != nullptr && !HasUserPlace(*frame_)) {
    MoveUserPlace(*first);
  }
  // Whatever asks for the window wants to work in it: a minimised one comes back.
  const Qt::WindowStates state = FrameState() & ~Qt::WindowMinimized;
  {
    const ProgramMovesKeyboard showing;
    frame_->show();
    if (FrameState() != state) frame_->setWindowState(state);
    frame_->raise();
    area_.setActiveSubWindow(frame_);
  }
  // Also while a dialog over the main window is still the active window: the control has the
  // keyboard once the main window is active again.
  ReturnToUserPlace(window());
}

void ProjectForm::HideForm() {
  if (frame_->isHidden()) return;
  hiddenState_ = frame_->windowState() & ~Qt::WindowActive;
  const bool keyboard = HoldsKeyboard(*frame_);
  frame_->hide();
  // No key reaches a control that is not on screen.
  if (keyboard) ReturnToUserPlace(window());
}

void ProjectForm::Unload() {
  HideForm();
  frame_->removeEventFilter(this);
  frame_->deleteLater();
}

void ProjectForm::SetHeightTwips(int twips) { ResizeFrame(wantedWidth_, TwipsToPixels(twips)); }

void ProjectForm::SetWidthTwips(int twips) {
  ResizeFrame(TwipsToPixels(twips) + extraWidth_, wantedHeight_);
}

void ProjectForm::GrowWidth(int pixels) {
  extraWidth_ += pixels;
  ResizeFrame(wantedWidth_ + pixels, wantedHeight_);
}

Qt::WindowStates ProjectForm::FrameState() const {
  return frame_->isHidden() ? hiddenState_ : frame_->windowState() & ~Qt::WindowActive;
}

void ProjectForm::SetFrameState(Qt::WindowStates state) {
  if (frame_->isHidden()) {
    hiddenState_ = state;
  } else {
    frame_->setWindowState(state);
  }
}

void ProjectForm::StartAfresh() { ForgetUserPlace(*frame_); }

void ProjectForm::FocusControl(const std::string& name) {
  FocusForCorrection(findChild<QWidget*>(QString::fromStdString(name)));
}

bool ProjectForm::ApplyFillStep(const FillStep& step) {
  if (!step.control.empty()) return ApplyControlStep(step);
  switch (step.action) {
    case FillAction::Visible:
      if (step.value != 0) {
        ShowForm();
      } else {
        HideForm();
      }
      return true;
    case FillAction::Top:
      frame_->move(frame_->x(), TwipsToPixels(step.value));
      FitFrame();
      return true;
    case FillAction::Left:
      frame_->move(TwipsToPixels(step.value), frame_->y());
      FitFrame();
      return true;
    case FillAction::Height:
      SetHeightTwips(step.value);
      return true;
    case FillAction::Width:
      SetWidthTwips(step.value);
      return true;
    default:
      return ApplyControlStep(step);
  }
}

bool ProjectForm::ApplyControlStep(const FillStep&) { return false; }

void ProjectForm::RememberInputs(std::initializer_list<QWidget*> inputs) {
  for (QWidget* input : inputs) {
    inputValues_.insert(input, InputValue(*input));
    // A dragged thumb's value is the user's once the button is let go: the input's change
    // handling runs again then, and asks about the value settled on.
    if (auto* slider = qobject_cast<QAbstractSlider*>(input)) {
      connect(slider, &QAbstractSlider::sliderReleased, slider,
              [slider] { emit slider->valueChanged(slider->value()); });
    }
  }
}

bool ProjectForm::InputChanged(QWidget& input) {
  if (puttingBack_) return false;
  // While the thumb is dragged the value only shows; nothing is asked or remembered yet.
  if (const auto* slider = qobject_cast<const QAbstractSlider*>(&input);
      slider != nullptr && slider->isSliderDown()) {
    return true;
  }
  const QVariant value = InputValue(input);
  // The item chosen again, or a value come back to where it was, changes no data.
  if (const auto was = inputValues_.constFind(&input);
      was != inputValues_.constEnd() && *was == value) {
    return true;
  }
  // An option turned on turns the others of its group off: they are remembered with it.
  auto* option = qobject_cast<QRadioButton*>(&input);
  const QList<QRadioButton*> group =
      option != nullptr && input.parentWidget() != nullptr
          ? input.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)
          : QList<QRadioButton*>{};
  const auto putBack = [&] {
    puttingBack_ = true;
    if (option != nullptr) {
      // The option that was on comes back on, which turns this one off.
      for (QRadioButton* other : group) {
        const auto was = inputValues_.constFind(other);
        if (was != inputValues_.constEnd() && was->toBool()) {
          const QSignalBlocker blocker(&input);
          SetInputValue(*other, true);
        }
      }
    } else if (const auto was = inputValues_.constFind(&input); was != inputValues_.constEnd()) {
      SetInputValue(input, *was);
    }
    puttingBack_ = false;
  };
  bool takenBack = false;
  const auto takeBack = [&] {
    // The question takes the release of the pointer's button: a scroll arrow held down would
    // step on behind it and ask again, so it is let go first.
    if (auto* bar = qobject_cast<QAbstractSlider*>(&input)) {
      QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(bar, &release);
    }
    putBack();
    takenBack = true;
  };
  // The change the user has just declined, brought back by the release of the click that made
  // it (a calendar chooses its day as it is pressed and again as it is released): it goes back
  // without a second question.
  const bool declinedAgain = option == nullptr && declined_ == &input && value == declinedValue_;
  if (declinedAgain || !ChangeMayGo(input, takeBack)) {
    if (!declinedAgain && option == nullptr) {
      // Until the user's next press of a key or a button.
      declined_ = &input;
      declinedValue_ = value;
      QCoreApplication::instance()->installEventFilter(this);
    }
    if (!takenBack) putBack();
    return false;
  }
  if (takenBack) {
    // The change goes on: the input takes the value the user gave it again.
    puttingBack_ = true;
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(static_cast<std::size_t>(group.size()));
    for (QRadioButton* other : group) blockers.emplace_back(other);
    SetInputValue(input, value);
    puttingBack_ = false;
  }
  if (option != nullptr) {
    for (QRadioButton* other : group) {
      if (inputValues_.contains(other)) inputValues_.insert(other, other->isChecked());
    }
  }
  if (inputValues_.contains(&input)) inputValues_.insert(&input, value);
  emit InputEdited();
  return true;
}

bool ProjectForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (declined_ != nullptr && (type == QEvent::MouseButtonPress ||
                               type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress)) {
    declined_ = nullptr;
    QCoreApplication::instance()->removeEventFilter(this);
  }
  // The work area changed (the main window resized, its scroll bars shown or hidden): the
  // window takes the room it asks for again, as far as the area holds it.
  if (watched == areaViewport_ && type == QEvent::Resize && IsShown() &&
      (FrameState() & (Qt::WindowMaximized | Qt::WindowMinimized)) == 0) {
    FitFrame();
  }
  // The user sized the frame with its border: the window keeps that size from now on. A frame
  // restored from maximised or minimised comes back at a size it had, which is no new one.
  if (watched == frame_ && type == QEvent::Resize && !fitting_ && !frame_->isHidden() &&
      (FrameState() & (Qt::WindowMaximized | Qt::WindowMinimized)) == 0 &&
      frame_->size() != fittedSize_) {
    userSize_ = frame_->size();
    fittedSize_ = frame_->size();
  }
  if (watched == frame_ && event->type() == QEvent::Close) {
    event->ignore();
    HideForm();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qkiro
