#include "app/entry/frmimport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTableWidget>
#include <algorithm>
#include <array>

#include "app/common/desktop_number_format.h"
#include "app/common/form_controls.h"
#include "app/common/text_room.h"
#include "app/common/twips.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmprofile.h"
#include "app/entry/window_font.h"
#include "app/pictures/picture_catalogue.h"
#include "core/model/project_state.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

constexpr int kClientWidth = 8100;   // twips
constexpr int kClientHeight = 6480;  // twips
// A grid of the four imported columns, read only, one row chosen at a time.
QTableWidget* ImportGrid(QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->setColumnCount(ImportColumnCount);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(TwipsToPixels(255));
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int c = 0; c < ImportColumnCount; ++c) {
    grid->setColumnWidth(c, TwipsToPixels(ImportGridColumnWidth));
  }
  return grid;
}

// A heading box narrower than its longest heading: the closed box ends the text with an
// ellipsis instead of cutting it off; the open list is as wide as its entries.
class HeadingBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  }
};

// Widens the description column to its widest text, the other columns giving up what they do
// not need for theirs; each column keeps the grid's width otherwise.
void FitDescriptionColumn(QTableWidget& grid, int description) {
  const int standard = TwipsToPixels(ImportGridColumnWidth);
  for (int c = 0; c < ImportColumnCount; ++c) grid.setColumnWidth(c, standard);
  if (description < 0 || description >= ImportColumnCount) return;
  const int needed = ColumnWidthForTexts(grid, description);
  if (needed <= standard) return;
  grid.setColumnWidth(description, needed);
  const int room = grid.width() - 2 * grid.frameWidth() -
                   grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
  const int others = (room - needed) / (ImportColumnCount - 1);
  for (int c = 0; c < ImportColumnCount; ++c) {
    if (c == description || others >= standard) continue;
    grid.setColumnWidth(c, std::max(others, ColumnWidthForTexts(grid, c)));
  }
}

}  // namespace

frmImport::frmImport(QWidget& parent, EntryHost& host) : QDialog(&parent), host_(host) {
  setObjectName(QStringLiteral("frmImport"));
  setWindowTitle(QStringLiteral("  IMPORT PROFILE DATA WIZARD"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(DataWindowFont());
  Background(this, draw::LightBlue);
  setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

  CreateStep1();
  CreateStep2();
  CreateStep3();
  CreateStep4();
  CreateButtons();
  Form_Load();
  FitHeadingBoxes();
}

void frmImport::CreateStep1() {
  fraStep1 = Frame(this, "fraStep1", QStringLiteral("STEP 1"), 120, 60, 7860, 5640);
  GdViewerWizard = Named(Label(fraStep1, QString(), 240, 360, 2175, 4935), "GdViewerWizard");
  GdViewerWizard->setAlignment(Qt::AlignCenter);
  struct Line {
    const char* title;
    const char* text;
    int top;
    int height;
  };
  const Line lines[] = {
      {"STEP 1:",
       "The first step is this screen, providing instructions on how to import an existing "
       "profile data set from a spreadsheet type program.",
       360, 495},
      {"STEP 2:",
       "The next step is to go to the spreadsheet, select the relevant data, copy it to the "
       "clipboard and return to this program in which you will paste the data.",
       1320, 735},
      {"STEP 3:", "The third step is to select the column layout of the impoted data.", 2520, 255},
      {"STEP 4:",
       "The final step shows your imported data and if you are satisfied that the data is "
       "correct import it into the existing project.",
       3240, 495},
  };
  for (const Line& line : lines) {
    Bold(Wrapped(Label(fraStep1, QString::fromUtf8(line.title), 2640, line.top, 4980, 255)));
    Wrapped(Label(fraStep1, QString::fromUtf8(line.text), 2640, line.top + 255, 4980, line.height));
  }
  // "&Next" names the Next button's access key: drawn underlined, as the button shows it, but
  // not a shortcut of its own, which would make Alt+N ambiguous and press nothing.
  Wrapped(Label(fraStep1, QStringLiteral("To go to the next step click on the <u>N</u>ext button."),
                2640, 4320, 4980, 255))
      ->setTextFormat(Qt::RichText);
}

void frmImport::CreateStep2() {
  fraStep2 = Frame(this, "fraStep2", QStringLiteral("STEP 2"), 120, 60, 7860, 5640);
  lblInstruction = Wrapped(Label(fraStep2,
                                 QStringLiteral("Goto your spreadsheet, select the data and click "
                                                "on the paste button below. "),
                                 240, 480, 7380, 495));
  sscPaste = Button(fraStep2, "sscPaste", QStringLiteral("         PASTE"),
                    QStringLiteral("Paste the profile data copied to the clipboard"), 2880, 1320,
                    2100, 615);
  sscPaste->setIcon(PictureIcon(WindowPicture::PasteGlyph));
  sscPaste->setIconSize(QSize(24, 24));
  lblPaste = Coloured(Bold(Named(Label(fraStep2, QStringLiteral("DATA WAS SUCCESSFULLY PASTED !"),
                                       240, 2400, 7380, 495),
                                 "lblPaste")),
                      draw::Red);
  QFont large = lblPaste->font();
  large.setPointSizeF(12);
  lblPaste->setFont(large);
  lblPaste->setAlignment(Qt::AlignCenter);
  imgWizard2[0] = Label(fraStep2, QString(), 240, 4920, 480, 480);
}

void frmImport::CreateStep3() {
  fraStep3 = Frame(this, "fraStep3", QStringLiteral("STEP 3"), 120, 60, 7860, 5640);
  Wrapped(Label(fraStep3, QStringLiteral("Select the layout of the imported columns:"), 240, 300,
                5000, 255));
  const char* tips[] = {"Select the first column's heading", "Select the second column's heading",
                        "Select the third column's heading", "Select the fourth column's heading"};
  for (int c = 0; c < ImportColumnCount; ++c) {
    const int left = 255 + ImportGridColumnWidth * c;
    Wrapped(Label(fraStep3, QStringLiteral("Column %1").arg(c + 1), left, 600, 1700, 255));
    comCol[static_cast<std::size_t>(c)] =
        Placed(Hint(Named(new HeadingBox(fraStep3), QStringLiteral("comCol%1").arg(c + 1)),
                    QString::fromUtf8(tips[c])),
               left, 855, 1700, 315);
  }
  auto* grid = ImportGrid(fraStep3);
  grid->horizontalHeader()->hide();
  msgImport =
      Control(grid, "msgImport", QStringLiteral("Profile detail to import"), 240, 1260, 7380, 3615);
  imgWizard2[2] = Label(fraStep3, QString(), 240, 4980, 480, 480);
}

void frmImport::CreateStep4() {
  fraStep4 = Frame(this, "fraStep4", QStringLiteral("STEP 4"), 120, 60, 7860, 5640);
  auto* grid = ImportGrid(fraStep4);
  QHeaderView* headings = grid->horizontalHeader();
  headings->setFixedHeight(TwipsToPixels(ImportHeadingRowHeight));
  // Beside the four headings the header shows the headings' colour, not the window's.
  QPalette plain = headings->palette();
  plain.setColor(QPalette::Window, plain.color(QPalette::Button));
  headings->setPalette(plain);
  msgFImport = Control(grid, "msgFImport", QStringLiteral("Profile data to be imported"), 240, 300,
                       7380, 4215);
  Wrapped(Label(fraStep4,
                QStringLiteral("The final step shows your imported data and if satisfied, the data "
                               "will be imported into the existing project. (Click on Finish)"),
                840, 4680, 6780, 735));
  imgWizard2[1] = Label(fraStep4, QString(), 240, 4740, 480, 480);
}

void frmImport::CreateButtons() {
  sscCancel =
      Button(this, "sscCancel", QStringLiteral("&Cancel"),
             QStringLiteral("Cancel the import profile data wizard"), 3060, 5835, 1335, 435);
  sscPrevious = Button(this, "sscPrevious", QStringLiteral("&Previous"),
                       QStringLiteral("Previous step"), 4440, 5835, 1335, 435);
  sscNext = Button(this, "sscNext", QStringLiteral("&Next"), QStringLiteral("Next step"), 5820,
                   5835, 1335, 435);
  sscHelp = Button(this, "sscHelp", QString(), QStringLiteral("Help"), 7440, 5835, 540, 435);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));

  connect(sscCancel, &QPushButton::clicked, this, &frmImport::sscCancel_Click);
  connect(sscPrevious, &QPushButton::clicked, this, &frmImport::sscPrevious_Click);
  connect(sscNext, &QPushButton::clicked, this, &frmImport::sscNext_Click);
  connect(sscHelp, &QPushButton::clicked, this, &frmImport::sscHelp_Click);
  connect(sscPaste, &QPushButton::clicked, this, &frmImport::sscPaste_Click);
}

// Each heading box shows its longest heading whole: a box too narrow for it opens the wizard
// along its right edge, which moves the boxes to its right along, and its column widens by as
// much in both grids, so each box stays over its column. The buttons keep their row.
void frmImport::FitHeadingBoxes() {
  const std::array<QPushButton*, 4> buttons = {sscCancel, sscPrevious, sscNext, sscHelp};
  std::array<int, 4> lefts{};
  for (std::size_t b = 0; b < buttons.size(); ++b) lefts[b] = buttons[b]->x();
  int opened = 0;
  for (int c = 0; c < ImportColumnCount; ++c) {
    const int grown = OpenToTexts(comCol[static_cast<std::size_t>(c)]);
    for (QTableWidget* grid : {msgImport, msgFImport}) {
      grid->setColumnWidth(c, grid->columnWidth(c) + grown);
    }
    opened += grown;
  }
  for (std::size_t b = 0; b < buttons.size(); ++b) {
    buttons[b]->move(lefts[b] + opened, buttons[b]->y());
  }
}

void frmImport::Form_Load() {
  const QPixmap picture = PictureFile(WindowPicture::WizardFile, host_.platform().program.Folder());
  if (picture.isNull()) {
    // The set-up goes on without the picture: the wizard needs its lists and first step.
    host_.platform().messages.Show(WizardPictureNotice());
  } else {
    GdViewerWizard->setPixmap(picture);
  }
  const QPixmap wizard = Picture(WindowPicture::WizardHat);
  for (QLabel* image : imgWizard2) image->setPixmap(wizard);

  for (int c = 1; c <= ImportColumnCount; ++c) {
    QComboBox* box = comCol[static_cast<std::size_t>(c - 1)];
    box->clear();
    for (const std::string& item : ImportHeadingItems(c)) {
      box->addItem(QString::fromStdString(item));
    }
    box->setCurrentIndex(ImportHeadingPreset(c));
  }
  lblPaste->hide();
  ShowStep(1);
  sscPrevious->setEnabled(false);
  sscNext->setText(QStringLiteral("&Next"));
}

int frmImport::VisibleStep() const {
  if (!fraStep4->isHidden()) return 4;
  if (!fraStep3->isHidden()) return 3;
  if (!fraStep2->isHidden()) return 2;
  return 1;
}

void frmImport::ShowStep(int step) {
  fraStep1->setVisible(step == 1);
  fraStep2->setVisible(step == 2);
  fraStep3->setVisible(step == 3);
  fraStep4->setVisible(step == 4);
}

void frmImport::sscNext_Click() {
  switch (VisibleStep()) {
    case 1:
      ShowStep(2);
      sscPrevious->setEnabled(true);
      break;
    case 2:
      if (ParseImportData()) ShowStep(3);
      break;
    case 3:
      msgFImport->clearContents();
      if (CheckImportHeadings()) {
        ShowStep(4);
        sscNext->setText(QStringLiteral("&Finish"));
      }
      break;
    default:
      if (!ApplyImportData()) return;
      accept();
      host_.Show(ProjectWindow::General);
      break;
  }
}

void frmImport::sscPrevious_Click() {
  switch (VisibleStep()) {
    case 2:
      ShowStep(1);
      sscPrevious->setEnabled(false);
      break;
    case 3:
      ShowStep(2);
      break;
    case 4:
      ShowStep(3);
      sscNext->setText(QStringLiteral("&Next"));
      break;
    default:
      break;
  }
}

void frmImport::sscPaste_Click() { PasteImportData(); }

void frmImport::sscCancel_Click() { reject(); }

void frmImport::reject() {
  QDialog::reject();
  host_.Show(ProjectWindow::General);
}

void frmImport::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kImport); }

void frmImport::PasteImportData() {
  ClipboardText.clear();
  ClipboardText = host_.platform().clipboard.Text();
  if (!ClipboardText.empty()) {
    lblPaste->show();
  } else {
    host_.platform().messages.Show(NothingOnClipboardNotice());
    lblPaste->hide();
  }
}

bool frmImport::ParseImportData() {
  if (lblPaste->isHidden()) {
    host_.platform().messages.Show(NothingPastedNotice());
    return false;
  }
  msgImport->clearContents();
  ImportCells = {};
  ImportParse parse = qkiro::ParseImportData(ClipboardText);
  if (parse.refusal) {
    host_.platform().messages.Show(*parse.refusal);
    lblPaste->hide();  // the user must paste again
    return false;
  }
  ImportCells = std::move(parse.table);
  msgImport->setRowCount(ImportPreviewRows(ImportCells));
  FillGrid(*msgImport, ImportCells);
  return true;
}

bool frmImport::CheckImportHeadings() {
  std::array<ImportHeading, ImportColumnCount> headings{};
  for (int c = 1; c <= ImportColumnCount; ++c) {
    headings[static_cast<std::size_t>(c - 1)] =
        ImportHeadingAt(c, comCol[static_cast<std::size_t>(c - 1)]->currentIndex());
  }
  const ImportHeadingCheck check =
      qkiro::CheckImportHeadings(headings, ImportCells, DesktopNumberFormat());
  if (check.refusal) {
    host_.platform().messages.Show(*check.refusal);
    return false;
  }
  ImportCols = check.columns;
  ImportKept = check.table;
  // What the descriptions cannot keep is said before the table shows them without it.
  if (const std::optional<Notice> left = ImportDescriptionNotice(ImportCells, ImportCols)) {
    host_.platform().messages.Show(*left);
  }
  QStringList titles;
  for (const QComboBox* box : comCol) titles << box->currentText();
  msgFImport->setHorizontalHeaderLabels(titles);
  // The heading row is the grid's header; the rows below it hold the table.
  msgFImport->setRowCount(ImportFinalRows(ImportCells) - 1);
  // The table as Finish keeps it: a description shows cut where it will be cut, and whole.
  FillGrid(*msgFImport, ImportKept);
  FitDescriptionColumn(*msgFImport, ImportCols.description - 1);
  return true;
}

bool frmImport::ApplyImportData() {
  // The import replaces the profile the results were computed on: valve edits made on them go
  // only when the user agrees; No leaves the wizard at its last step.
  if (!host_.DiscardResults()) return false;
  if (!qkiro::ApplyImportData(ImportKept, ImportCols, host_.state())) return false;
  host_.Profile().ShowProfileGrid();
  // Results of the former profile never stay behind, and the project holds the import,
  // whatever the grid does.
  host_.DataEdited();
  return true;
}

void frmImport::FillGrid(QTableWidget& grid, const ImportTable& table) {
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (std::size_t c = 0; c < ImportColumnCount; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(table.rows[r][c]));
      item->setTextAlignment(Qt::AlignCenter);
      grid.setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
}

}  // namespace qkiro
