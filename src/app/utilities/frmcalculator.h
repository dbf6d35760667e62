#pragma once
// The calculator: a four-function calculator whose memory, Copy and Paste use the clipboard's
// text. It shares nothing with the projects; its numbers start afresh each time it opens.

#include <QString>
#include <array>
#include <map>

#include "app/utilities/utility_window.h"
#include "core/utilities/calculator.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace qkiro {

struct Platform;
class RefusedKeySignal;

class frmCalculator : public UtilityWindow {
  Q_OBJECT
 public:
  // A paste or recall it refuses goes to `refused`, naming why.
  frmCalculator(QWidget* parent, Platform& platform, RefusedKeySignal& refused,
                std::function<void()> restoreProjectForm);

  // A key or menu entry by its caption ("7", "sqrt", "MS", "Copy").
  void Press(const QString& key);
  void mnuExit_Click();

  // The numbers behind the display.
  [[nodiscard]] const Calculator& machine() const { return machine_; }

  QLabel* display = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QPushButton*, 10> Number{};
  // Every other key by its caption.
  std::map<QString, QPushButton*> keys;

  QMenuBar* menu = nullptr;
  QAction* mnuExit = nullptr;
  QMenu* edit = nullptr;
  QAction* copy = nullptr;
  QAction* paste = nullptr;
  QMenu* view = nullptr;
  QAction* standard = nullptr;
  QAction* scientific = nullptr;

 private:
  void Show();

  Platform& platform_;
  RefusedKeySignal& refused_;
  Calculator machine_;
};

}  // namespace qkiro
