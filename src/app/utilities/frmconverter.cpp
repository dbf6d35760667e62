/*
 * Lets the user pick a quantity, two of its units and a value, and shows the converted value as a
 * caption. Choosing a group refills both unit lists, and a change of unit or value puts the
 * pending text back in the result label, so an old result never stands beside new input. Only
 * sscConvert_Click asks the core for a conversion, and it passes on the texts of the widgets as
 * they stand. The constructor must build the widgets, then connect them, then call Form_Load,
 * because Form_Load relies on the connections to fill the unit lists.
 */
#include "app/utilities/frmconverter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <utility>

#include "app/common/fill_apply.h"
#include "app/common/focus_mark.h"
#include "app/common/fonts.h"
#include "app/common/form_controls.h"
#include "app/common/list_box.h"
#include "app/common/twips.h"
#include "app/common/typed_keys.h"
#include "app/pictures/picture_catalogue.h"
#include "core/text/numeric_keys.h"
#include "core/utilities/unit_converter.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

const QString kSans = QStringLiteral("MS Sans Serif");

// A blue caption in the larger bold face.
QLabel* BlueLabel(QWidget* parent, const char* name, const char* caption, int left, int top,
                  int width, int height) {
  QLabel* label = Named(Label(parent, QString::fromUtf8(caption), left, top, width, height), name);
  label->setFont(DesignFont(kSans, 9.75, 700));
  return Coloured(label, draw::Blue);
}

}  // namespace

frmConverter::frmConverter(QWidget* parent, Platform& platform,
                           std::function<void()> restoreProjectForm)
    : UtilityWindow(parent, std::move(restoreProjectForm)), platform_(platform) {
  setObjectName(QStringLiteral("frmConverter"));
  setWindowTitle(QStringLiteral("  Unit converter"));
  // A fixed border with a title and no close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(TwipsToPixels(6015), TwipsToPixels(2730));
  setFont(DesignFont(kSans, 8.25));

  Label1 = BlueLabel(this, "Label1", "Unit group", 120, 120, 1935, 375);
  lstUnit = Control(new QListWidget(this), "lstUnit", QString(), 120, 480, 2175, 2010);
  lstUnit->setSelectionMode(QAbstractItemView::SingleSelection);
  MarkFocus(*lstUnit);
  Label3 = BlueLabel(this, "Label3", "Convert:", 2640, 120, 975, 255);
  txtConvert = TextBox(this, "txtConvert", QString(), 3600, 120, 1335, 330);
  txtConvert->setText(QStringLiteral("0"));
  sscHelp = Button(this, "sscHelp", QString(), "Help", 5520, 120, 375, 375);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  for (int k = 0; k < 2; ++k) {
    // Index 0 is the unit converted from and index 1 the unit converted to; sscConvert_Click
    // passes them in this order.
    comUnit[static_cast<std::size_t>(k)] =
        Coloured(Named(List(this, "comUnit", QString(), 2640, k == 0 ? 600 : 1320, 3255, 315),
                       ControlName("comUnit", k)),
                 draw::DarkBlue);
  }
  Label4 = BlueLabel(this, "Label4", "to", 2640, 975, 3015, 255);
  Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblConvert =
      Coloured(Bordered(Control(new QLabel(this), "lblConvert", QString(), 2640, 1800, 3255, 375)),
               draw::Blue);
  lblConvert->setFont(DesignFont(QStringLiteral("Times New Roman"), 11.25, 700));
  sscConvert = Bold(Button(this, "sscConvert", "&Convert", "Convert", 3000, 2280, 1275, 375));
  sscExit = Bold(
      Button(this, "sscExit", "E&xit", "Exit the unit converter program", 4320, 2280, 1275, 375));

  // Tab goes as the window reads: the group on the left, then the value with Help beside it,
  // the units from and to, and the buttons below them.
  const std::array<QWidget*, 7> order = {lstUnit,    txtConvert, sscHelp, comUnit[0],
                                         comUnit[1], sscConvert, sscExit};
  for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);

  // The handlers write to lblConvert and both unit lists, so the connections wait until these
  // exist. currentRowChanged also fires when the arrow keys move the selection, not only on a
  // click.
  connect(lstUnit, &QListWidget::currentRowChanged, this, &frmConverter::lstUnit_Click);
  for (ListBox* list : comUnit) connect(list, &ListBox::Click, this, &frmConverter::comUnit_Click);
  txtConvert->installEventFilter(this);
  // The event filter applies the same NumericBoxTakes rule to typed keys, so both ways into the
  // box accept the same characters.
  CheckUserEdits(*txtConvert, NumericBoxTakes);
  // Whatever changes the value (Delete, a paste) makes the shown result stale.
  connect(txtConvert, &QLineEdit::textChanged, this, &frmConverter::comUnit_Click);
  connect(sscConvert, &QPushButton::clicked, this, &frmConverter::sscConvert_Click);
  connect(sscHelp, &QPushButton::clicked, this, &frmConverter::sscHelp_Click);
  connect(sscExit, &QPushButton::clicked, this, &frmConverter::sscExit_Click);
  Form_Load();
  sscConvert->setFocus();
}

void frmConverter::Form_Load() {
  for (const std::string& name : UnitGroupNames()) lstUnit->addItem(QString::fromStdString(name));
  // Selecting the first row emits currentRowChanged, and that runs lstUnit_Click, which fills the
  // unit lists for the first time.
  lstUnit->setCurrentRow(0);
}

void frmConverter::lstUnit_Click() {
  // With no current row the group name is empty; if that yields no units, both lists are left
  // without a selection (-1).
  const QListWidgetItem* group = lstUnit->currentItem();
  const std::vector<std::string> units =
      UnitTexts(group != nullptr ? group->text().toStdString() : std::string());
  // Both lists hold the new units before either gets a selection. Each then starts at the first
  // unit, so "from" and "to" begin equal.
  for (ListBox* list : comUnit) list->SetItems(units);
  for (ListBox* list : comUnit) list->SetListIndex(units.empty() ? -1 : 0);
}

void frmConverter::comUnit_Click() {
  // Length and data are passed together, so the text need not end in a null character.
  lblConvert->setText(
      QString::fromUtf8(ConverterPending.data(), static_cast<qsizetype>(ConverterPending.size())));
}

bool frmConverter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtConvert && event->type() == QEvent::KeyPress) {
    // Every key press makes the result stale; only digits, the point, Backspace and Enter type.
    comUnit_Click();
    // Returning true swallows the key before the line edit sees it. Shortcuts are let through
    // first, as the number rule below would otherwise judge them as typed characters. A key that
    // gives no character skips these tests and goes to the base filter.
    const std::optional<int> typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
    if (typed && IsEditShortcut(*typed)) return UtilityWindow::eventFilter(watched, event);
    if (typed && TypeDecimalPoint(*txtConvert, *typed)) return true;
    if (typed && !NumericBoxTakes(*typed, KeptText(*txtConvert))) return true;
    // In a QDialog an unhandled Enter would go on to press a default button.
    if (typed && *typed == '\r') return true;  // Enter starts nothing
  }
  return UtilityWindow::eventFilter(watched, event);
}

void frmConverter::sscConvert_Click() {
  const QListWidgetItem* group = lstUnit->currentItem();
  const Conversion conversion =
      ConvertUnits(group != nullptr ? group->text().toStdString() : std::string(),
                   comUnit[0]->currentText().toStdString(), comUnit[1]->currentText().toStdString(),
                   txtConvert->text().toStdString());
  // A notice means there is no result: the message is shown and the label keeps its text. Without
  // a notice, caption is read unchecked, so ConvertUnits must set one of the two.
  if (conversion.notice) {
    platform_.messages.Show(*conversion.notice);
    return;
  }
  lblConvert->setText(QString::fromStdString(*conversion.caption));
}

void frmConverter::sscHelp_Click() { platform_.help.ShowTopic(help_topic::kConverterAndPrint); }

// accept() reaches done() without passing through reject(), which this class overrides to do
// nothing.
void frmConverter::sscExit_Click() { accept(); }

}  // namespace qkiro
