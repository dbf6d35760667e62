#pragma once
// The question before the current row of the profile grid is deleted, with that row's texts.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace qkiro {

struct Platform;
class frmProfile;

class frmDeleteRow : public QDialog {
  Q_OBJECT
 public:
  frmDeleteRow(frmProfile& profile, Platform& platform, QWidget* parent = nullptr);

  void sscYes_Click();
  void sscNo_Click();
  void sscHelp_Click();

  QLabel* Label2 = nullptr;
  std::array<QLabel*, 9> lblDelete{};
  QPushButton* sscYes = nullptr;
  QPushButton* sscNo = nullptr;
  QToolButton* sscHelp = nullptr;

 private:
  frmProfile& profile_;
  Platform& platform_;
};

}  // namespace qkiro
