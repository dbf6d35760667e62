#pragma once
// The agreement window: what the program is for and that it is used at the user's own risk.
// Accepting opens the main window; declining ends the program.

#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qkiro {

struct Platform;

class frmAgree : public QWidget {
  Q_OBJECT
 public:
  frmAgree(Platform& platform, std::function<void()> openMainWindow,
           std::function<void()> endProgram);

  void Form_Load();
  // A small screen gets a notice and the start goes on; then the main window opens.
  void sscAccept_Click();
  void sscCancel_Click();
  // Hover colours of the two buttons.
  void sscAccept_MouseMove();
  void sscCancel_MouseMove();
  void Form_MouseMove();

  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblT1 = nullptr;
  QLabel* lblT2 = nullptr;
  QLabel* lblT3 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* imgBubbles = nullptr;
  QLabel* GdViewerKTR = nullptr;
  QLabel* GdViewerQuellair = nullptr;
  QPushButton* sscAccept = nullptr;
  QPushButton* sscCancel = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Unload();

  Platform& platform_;
  std::function<void()> openMainWindow_;
  std::function<void()> endProgram_;
  bool unloading_ = false;
};

}  // namespace qkiro
