/*
 * Builds a fixed-size calculator window and passes key clicks and the Copy and Paste entries to
 * the calculator core as caption strings. Press hands the caption and machine_ to PressKey,
 * carries out what the outcome asks of the clipboard and the refusal signal, and then Show copies
 * the machine's texts to the labels. The arithmetic state lives in machine_ alone; the widgets
 * only mirror it. A caption is thus at once the button's text, its index in `keys`, its place in
 * the tab order and the command sent to the core, so a changed caption must be changed in each of
 * these.
 */
#include "app/utilities/frmcalculator.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <utility>
#include <vector>

#include "app/common/desktop_number_format.h"
#include "app/common/fill_apply.h"
#include "app/common/fonts.h"
#include "app/common/form_controls.h"
#include "app/common/twips.h"
#include "app/common/typed_keys.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

constexpr int kClientWidth = 3810;   // twips
constexpr int kClientHeight = 3045;  // twips

}  // namespace

frmCalculator::frmCalculator(QWidget* parent, Platform& platform, RefusedKeySignal& refused,
                             std::function<void()> restoreProjectForm)
    : UtilityWindow(parent, std::move(restoreProjectForm)), platform_(platform), refused_(refused) {
  setObjectName(QStringLiteral("frmCalculator"));
  setWindowTitle(QStringLiteral("Calculator"));

  menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("menu"));
  mnuExit = menu->addAction(QStringLiteral("E&xit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  edit = menu->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("edit"));
  copy = edit->addAction(QStringLiteral("&Copy"));
  copy->setObjectName(QStringLiteral("copy"));
  paste = edit->addAction(QStringLiteral("&Paste"));
  paste->setObjectName(QStringLiteral("paste"));
  view = menu->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("view"));
  standard = view->addAction(QStringLiteral("S&tandard"));
  standard->setObjectName(QStringLiteral("standard"));
  scientific = view->addAction(QStringLiteral("&Scientific"));
  scientific->setObjectName(QStringLiteral("scientific"));
  // The menu bar takes the height its font needs; the keys lie below it in a client area.
  const int menuHeight = PixelsToTwips(menu->sizeHint().height());
  Placed(menu, 0, 0, kClientWidth, menuHeight);
  // The keys are children of this widget, so their places count from below the menu bar and do not
  // shift with the menu's height.
  auto* client =
      Control(new QWidget(this), "client", QString(), 0, menuHeight, kClientWidth, kClientHeight);
  setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(menuHeight + kClientHeight));

  const QFont big = DesignFont(QStringLiteral("MS Sans Serif"), 12, 700);
  display =
      Background(Control(new QLabel(client), "display", QString(), 120, 0, 3585, 375), draw::White);
  display->setFont(big);
  display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label1 = Control(new QLabel(client), "Label1", QString(), 120, 600, 375, 375);
  Label1->setFont(big);

  struct KeyPlace {
    const char* name;
    const char* caption;
    int left, top, width, height;
  };
  // Places and sizes are in twips within the client area. The digit keys are missing here because
  // their places are computed below.
  const KeyPlace places[] = {
      {"BackSpace", "Backspace", 840, 600, 1035, 360},
      {"CancelEntry", "CE", 1920, 600, 920, 360},
      {"Cancel", "C", 2880, 600, 855, 360},
      {"mc", "MC", 120, 1080, 495, 375},
      {"mr", "MR", 120, 1560, 495, 375},
      {"ms", "MS", 120, 2040, 495, 375},
      {"mPlus", "M+", 120, 2520, 495, 375},
      {"PlusOverMinus", "+/-", 1440, 2520, 495, 375},
      {"Decimal", ".", 2040, 2520, 480, 360},
      {"division", "/", 2640, 1080, 495, 375},
      {"multiply", "*", 2640, 1560, 495, 375},
      {"minus", "-", 2640, 2040, 495, 375},
      {"plus", "+", 2640, 2520, 495, 375},
      {"SquareRoot", "sqrt", 3240, 1080, 495, 375},
      {"Percent", "%", 3240, 1560, 480, 360},
      {"DividedByX", "1/x", 3240, 2040, 495, 375},
      {"equal", "=", 3240, 2520, 495, 375},
  };
  for (const KeyPlace& k : places) {
    QPushButton* key = Button(client, k.name, QString::fromLatin1(k.caption), QString(), k.left,
                              k.top, k.width, k.height);
    keys[key->text()] = key;
  }
  // The digit keys: 7 8 9 over 4 5 6 over 1 2 3, then 0.
  const int columns[] = {840, 1440, 2040};
  const int rows[] = {2040, 1560, 1095};
  for (int digit = 0; digit <= 9; ++digit) {
    const auto e = static_cast<std::size_t>(digit);
    const int row = (digit - 1) / 3;
    // Digit 0 needs its own place, since (0 - 1) % 3 is -1 in C++ and would index before the
    // array. For 5, row is 4 / 3 = 1 and the column 4 % 3 = 1, which gives left 1440 and top 1560.
    // In the top row 7 sits at 1095, while 8 and 9 sit at 1080.
    const int left = digit == 0 ? 840 : columns[(digit - 1) % 3];
    const int top = digit == 0 ? 2520 : row == 2 && digit != 7 ? 1080 : rows[row];
    Number[e] =
        Named(Button(client, "Number", QString::number(digit), QString(), left, top, 480, 360),
              ControlName("Number", digit));
    keys[Number[e]->text()] = Number[e];
  }
  // Tab goes as the keys read: row by row, each from the left.
  const std::vector<std::vector<const char*>> keyRows = {
      {"Backspace", "CE", "C"},            //
      {"MC", "7", "8", "9", "/", "sqrt"},  //
      {"MR", "4", "5", "6", "*", "%"},     //
      {"MS", "1", "2", "3", "-", "1/x"},   //
      {"M+", "0", "+/-", ".", "+", "="},
  };
  QWidget* previous = nullptr;
  for (const auto& row : keyRows) {
    for (const char* caption : row) {
      // at() throws for a caption that is not in the map, so each string in keyRows must match a
      // button's text exactly, and the keys must all be built before this loop.
      QWidget* key = keys.at(QString::fromLatin1(caption));
      if (previous != nullptr) setTabOrder(previous, key);
      previous = key;
    }
  }
  // Runs after both key loops, so digits and other keys are connected alike. The lambda keeps its
  // own copy of the caption.
  for (const auto& [caption, key] : keys) {
    connect(key, &QPushButton::clicked, this, [this, caption = caption] { Press(caption); });
  }
  connect(mnuExit, &QAction::triggered, this, &frmCalculator::mnuExit_Click);
  connect(copy, &QAction::triggered, this, [this] { Press(QStringLiteral("Copy")); });
  connect(paste, &QAction::triggered, this, [this] { Press(QStringLiteral("Paste")); });
}

void frmCalculator::Press(const QString& key) {
  Clipboard& clipboard = platform_.clipboard;
  // The number format is fetched afresh for each key, before PressKey sees the machine.
  machine_.desktop = DesktopNumberFormat();
  // The clipboard goes in as a function, so its text is read only if PressKey calls for it.
  const KeyOutcome outcome =
      PressKey(machine_, key.toStdString(), [&clipboard] { return clipboard.Text(); });
  // Clearing comes before setting, so an outcome that asks for both leaves the new text on the
  // clipboard.
  if (outcome.clear) clipboard.Clear();
  if (outcome.text) clipboard.SetText(*outcome.text);
  if (outcome.refused) refused_.KeyRefused(*display, QString::fromStdString(*outcome.refused));
  Show();
}

void frmCalculator::Show() {
  display->setText(QString::fromStdString(machine_.display));
  Label1->setText(QString::fromStdString(machine_.memoryMark));
}

// accept() ends in UtilityWindow::done, which brings the project window back.
void frmCalculator::mnuExit_Click() { accept(); }

}  // namespace qkiro
