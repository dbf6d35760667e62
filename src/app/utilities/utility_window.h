#pragma once
// What the converter and the calculator share: each is a modal window over the main window that
// shows the recorded project window again however it closes.

#include <QDialog>
#include <functional>

namespace qkiro {

class UtilityWindow : public QDialog {
  Q_OBJECT
 protected:
  // restoreProjectForm runs once, when the window goes.
  UtilityWindow(QWidget* parent, std::function<void()> restoreProjectForm);

  void done(int result) override;

 private:
  std::function<void()> restoreProjectForm_;
  bool closed_ = false;
};

}  // namespace qkiro
