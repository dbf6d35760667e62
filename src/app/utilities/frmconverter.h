#pragma once
// The unit converter: converts one value from one unit to another of the same quantity. It shares
// nothing with the projects and keeps nothing once closed.

#include <array>

#include "app/utilities/utility_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qkiro {

struct Platform;
class ListBox;

class frmConverter : public UtilityWindow {
  Q_OBJECT
 public:
  frmConverter(QWidget* parent, Platform& platform, std::function<void()> restoreProjectForm);

  // Event handlers.
  void Form_Load();
  void lstUnit_Click();
  void comUnit_Click();
  void sscConvert_Click();
  void sscHelp_Click();
  void sscExit_Click();

  QLabel* Label1 = nullptr;
  QListWidget* lstUnit = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* txtConvert = nullptr;
  QPushButton* sscHelp = nullptr;
  std::array<ListBox*, 2> comUnit{};
  QLabel* Label4 = nullptr;
  QLabel* lblConvert = nullptr;
  QPushButton* sscConvert = nullptr;
  QPushButton* sscExit = nullptr;

 public slots:
  // Esc does nothing: only Exit closes the window.
  void reject() override {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Platform& platform_;
};

}  // namespace qkiro
