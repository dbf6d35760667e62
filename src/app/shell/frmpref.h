#pragma once
// The preferences window: measurement system, currency and sound.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qkiro {

class MDIProject;

class frmPref : public QDialog {
  Q_OBJECT
 public:
  // Created anew on every opening; its load selects the options of the current preferences.
  explicit frmPref(MDIProject& main);

  void Form_Load();
  void imgSound_Click();
  // Stores the three preferences, relabels the economic-data currencies while a pipeline
  // project is open, discards the results (a changed preference marks the pipeline project,
  // whose file holds them) and shows the recorded project window again. With valve edits on the
  // results it asks first; No applies nothing and leaves the window open.
  void sscOK_Click();
  // Closing the window any other way is Cancel: the preferences stay as they were.
  void sscCancel_Click();
  void sscHelp_Click();

  QLabel* Label1 = nullptr;
  QGroupBox* frmUnits = nullptr;
  QRadioButton* optMetric = nullptr;
  QRadioButton* optUS = nullptr;
  QGroupBox* Frame2 = nullptr;
  QRadioButton* optRand = nullptr;
  QRadioButton* optDollars = nullptr;
  QGroupBox* Frame1 = nullptr;
  QRadioButton* optOn = nullptr;
  QRadioButton* optOff = nullptr;
  QLabel* imgSound = nullptr;
  QPushButton* sscOK = nullptr;
  QPushButton* sscCancel = nullptr;
  QPushButton* sscHelp = nullptr;

 public slots:
  void reject() override;

 private:
  MDIProject& main_;
};

}  // namespace qkiro
