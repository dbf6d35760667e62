#pragma once
// The system-type window: every new project begins here.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qkiro {

class MDIProject;

class frmType : public QDialog {
  Q_OBJECT
 public:
  explicit frmType(MDIProject& main);

  // OK: SystemType by the option, the window goes, the progress label reads "New project" and
  // the project model builds the project.
  void sscOK_Click();
  // Cancel, or closing the window any other way: nothing is built.
  void sscCancel_Click();
  void sscHelp_Click();

  QGroupBox* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QRadioButton* optPumping = nullptr;
  QRadioButton* optGravitation = nullptr;
  QRadioButton* optDeepWell = nullptr;
  QPushButton* sscOK = nullptr;
  QPushButton* sscCancel = nullptr;
  QPushButton* sscHelp = nullptr;

 public slots:
  void reject() override;

 private:
  MDIProject& main_;
};

}  // namespace qkiro
