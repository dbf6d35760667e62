#pragma once
// What the about, disclaimer and contact windows share: the bubble background, the two logos,
// and the OK button that closes the window and shows the recorded project window again.

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace qkiro {

class MDIProject;

class InformationWindow : public QDialog {
  Q_OBJECT
 public:
  // OK: the window goes, then the recorded project window comes back. Closing the window any
  // other way does the same, so no project window stays hidden behind a closed dialog.
  void sscOK_Click();

  QPushButton* sscOK = nullptr;

 public slots:
  void reject() override;

 protected:
  InformationWindow(MDIProject& main, QWidget* parent);

  // Puts the bubble picture behind the whole window as imgBubbles.
  QLabel* AddBubbleBackground();
  // Shows the group logo and then the product logo from the picture files; the first that
  // cannot be read ends the showing without a message. True when both were shown.
  bool ShowLogos(QLabel& groupLogo, QLabel& productLogo);
  // Runs once when the window goes, whichever way it closes.
  virtual void Form_Unload() {}

  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

  MDIProject& main_;

 private:
  QLabel* bubbles_ = nullptr;
  bool unloaded_ = false;
};

}  // namespace qkiro
