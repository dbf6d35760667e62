#include "app/common/project_form.h"

#include <QEvent>
#include <QMdiArea>

#include "app/common/text_room.h"
#include "app/common/twips.h"
#include "core/model/form_fill.h"

namespace qkiro {

ProjectForm::ProjectForm(QMdiArea& area, const QString& name, const QString& caption,
                         int widthTwips, int heightTwips)
    : area_(area) {
  setObjectName(name);
  setWindowTitle(caption);
  frame_ = area.addSubWindow(this);
  frame_->setObjectName(name + QStringLiteral("Frame"));
  frame_->setWindowTitle(caption);
  frame_->resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
  frame_->installEventFilter(this);
  frame_->hide();
}

bool ProjectForm::IsShown() const { return frame_ != nullptr && !frame_->isHidden(); }

void ProjectForm::ShowAtTopLeft() {
  // Restored first: a minimised frame moved would only move its bar.
  ShowForm();
  frame_->move(0, 0);
}

void ProjectForm::ShowForm() {
  const bool wasHidden = frame_->isHidden();
  if (wasHidden) WidenAllToTexts(*this);
  // Whatever asks for the window wants to work in it: a minimised one comes back.
  const Qt::WindowStates state = FrameState() & ~Qt::WindowMinimized;
  frame_->show();
  if (FrameState() != state) frame_->setWindowState(state);
  frame_->raise();
  area_.setActiveSubWindow(frame_);
  // Also while a dialog over the main window is still the active window: the box has the focus
  // once the main window is active again.
  QWidget* box = wasHidden ? FirstBox() : nullptr;
  if (box != nullptr && box->isVisible() && box->isEnabled()) box->setFocus(Qt::OtherFocusReason);
}

void ProjectForm::HideForm() {
  if (frame_->isHidden()) return;
  hiddenState_ = frame_->windowState() & ~Qt::WindowActive;
  frame_->hide();
}

void ProjectForm::Unload() {
  HideForm();
  frame_->removeEventFilter(this);
  frame_->deleteLater();
}

void ProjectForm::SetHeightTwips(int twips) {
  frame_->resize(frame_->width(), TwipsToPixels(twips));
}

void ProjectForm::SetWidthTwips(int twips) {
  frame_->resize(TwipsToPixels(twips) + extraWidth_, frame_->height());
}

void ProjectForm::GrowWidth(int pixels) {
  extraWidth_ += pixels;
  frame_->resize(frame_->width() + pixels, frame_->height());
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

void ProjectForm::FocusControl(const std::string& name) {
  if (auto* control = findChild<QWidget*>(QString::fromStdString(name))) control->setFocus();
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
      return true;
    case FillAction::Left:
      frame_->move(TwipsToPixels(step.value), frame_->y());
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

bool ProjectForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == frame_ && event->type() == QEvent::Close) {
    event->ignore();
    HideForm();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qkiro
