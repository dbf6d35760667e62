#include "app/entry/frmimport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTableWidget>

#include "app/common/command_button.h"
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
const QColor kBackground(192, 192, 255);

QLabel* NewLabel(QWidget* parent, const QString& text, bool bold = false) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, const char* tip) {
  return CommandButton(parent, QString::fromLatin1(name), caption, QString::fromUtf8(tip));
}

QGroupBox* NewStep(QWidget* parent, int step) {
  auto* frame = new QGroupBox(QStringLiteral("STEP %1").arg(step), parent);
  frame->setObjectName(QStringLiteral("fraStep%1").arg(step));
  PlaceInTwips(frame, 120, 60, 7860, 5640);
  return frame;
}

QTableWidget* NewGrid(QWidget* parent, const char* name, const char* tip) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setToolTip(QString::fromUtf8(tip));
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

}  // namespace

frmImport::frmImport(QWidget& parent, EntryHost& host) : QDialog(&parent), host_(host) {
  setObjectName(QStringLiteral("frmImport"));
  setWindowTitle(QStringLiteral("  IMPORT PROFILE DATA WIZARD"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(DataWindowFont());
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kBackground);
  setPalette(colours);
  setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

  CreateStep1();
  CreateStep2();
  CreateStep3();
  CreateStep4();
  CreateButtons();
  Form_Load();
}

void frmImport::CreateStep1() {
  fraStep1 = NewStep(this, 1);
  GdViewerWizard = new QLabel(fraStep1);
  GdViewerWizard->setObjectName(QStringLiteral("GdViewerWizard"));
  GdViewerWizard->setAlignment(Qt::AlignCenter);
  PlaceInTwips(GdViewerWizard, 240, 360, 2175, 4935);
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
    PlaceInTwips(NewLabel(fraStep1, QString::fromUtf8(line.title), true), 2640, line.top, 4980,
                 255);
    PlaceInTwips(NewLabel(fraStep1, QString::fromUtf8(line.text)), 2640, line.top + 255, 4980,
                 line.height);
  }
  // "&Next" names the Next button's access key: drawn underlined, as the button shows it, but
  // not a shortcut of its own, which would make Alt+N ambiguous and press nothing.
  auto* nextStep =
      NewLabel(fraStep1, QStringLiteral("To go to the next step click on the <u>N</u>ext button."));
  nextStep->setTextFormat(Qt::RichText);
  PlaceInTwips(nextStep, 2640, 4320, 4980, 255);
}

void frmImport::CreateStep2() {
  fraStep2 = NewStep(this, 2);
  lblInstruction = NewLabel(fraStep2, QStringLiteral("Goto your spreadsheet, select the data and "
                                                     "click on the paste button below. "));
  PlaceInTwips(lblInstruction, 240, 480, 7380, 495);
  sscPaste = NewButton(fraStep2, "sscPaste", QStringLiteral("         PASTE"),
                       "Paste the profile data copied to the clipboard");
  sscPaste->setIcon(PictureIcon(WindowPicture::PasteGlyph));
  sscPaste->setIconSize(QSize(24, 24));
  PlaceInTwips(sscPaste, 2880, 1320, 2100, 615);
  lblPaste = new QLabel(QStringLiteral("DATA WAS SUCCESSFULLY PASTED !"), fraStep2);
  lblPaste->setObjectName(QStringLiteral("lblPaste"));
  QFont bold = lblPaste->font();
  bold.setBold(true);
  bold.setPointSizeF(12);
  lblPaste->setFont(bold);
  QPalette red = lblPaste->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  lblPaste->setPalette(red);
  lblPaste->setAlignment(Qt::AlignCenter);
  PlaceInTwips(lblPaste, 240, 2400, 7380, 495);
  imgWizard2[0] = new QLabel(fraStep2);
  PlaceInTwips(imgWizard2[0], 240, 4920, 480, 480);
}

void frmImport::CreateStep3() {
  fraStep3 = NewStep(this, 3);
  PlaceInTwips(NewLabel(fraStep3, QStringLiteral("Select the layout of the imported columns:")),
               240, 300, 5000, 255);
  const char* tips[] = {"Select the first column's heading", "Select the second column's heading",
                        "Select the third column's heading", "Select the fourth column's heading"};
  for (int c = 0; c < ImportColumnCount; ++c) {
    const int left = 255 + ImportGridColumnWidth * c;
    PlaceInTwips(NewLabel(fraStep3, QStringLiteral("Column %1").arg(c + 1)), left, 600, 1700, 255);
    auto* box = new HeadingBox(fraStep3);
    box->setObjectName(QStringLiteral("comCol%1").arg(c + 1));
    box->setToolTip(QString::fromUtf8(tips[c]));
    PlaceInTwips(box, left, 855, 1700, 315);
    comCol[static_cast<std::size_t>(c)] = box;
  }
  msgImport = NewGrid(fraStep3, "msgImport", "Profile detail to import");
  msgImport->horizontalHeader()->hide();
  PlaceInTwips(msgImport, 240, 1260, 7380, 3615);
  imgWizard2[2] = new QLabel(fraStep3);
  PlaceInTwips(imgWizard2[2], 240, 4980, 480, 480);
}

void frmImport::CreateStep4() {
  fraStep4 = NewStep(this, 4);
  msgFImport = NewGrid(fraStep4, "msgFImport", "Profile data to be imported");
  QHeaderView* headings = msgFImport->horizontalHeader();
  headings->setFixedHeight(TwipsToPixels(ImportHeadingRowHeight));
  // Beside the four headings the header shows the headings' colour, not the window's.
  QPalette plain = headings->palette();
  plain.setColor(QPalette::Window, plain.color(QPalette::Button));
  headings->setPalette(plain);
  PlaceInTwips(msgFImport, 240, 300, 7380, 4215);
  PlaceInTwips(
      NewLabel(fraStep4, QStringLiteral("The final step shows your imported data and if "
                                        "satisfied, the data will be imported into the existing "
                                        "project. (Click on Finish)")),
      840, 4680, 6780, 735);
  imgWizard2[1] = new QLabel(fraStep4);
  PlaceInTwips(imgWizard2[1], 240, 4740, 480, 480);
}

void frmImport::CreateButtons() {
  sscCancel = NewButton(this, "sscCancel", QStringLiteral("&Cancel"),
                        "Cancel the import profile data wizard");
  PlaceInTwips(sscCancel, 3060, 5835, 1335, 435);
  sscPrevious = NewButton(this, "sscPrevious", QStringLiteral("&Previous"), "Previous step");
  PlaceInTwips(sscPrevious, 4440, 5835, 1335, 435);
  sscNext = NewButton(this, "sscNext", QStringLiteral("&Next"), "Next step");
  PlaceInTwips(sscNext, 5820, 5835, 1335, 435);
  sscHelp = NewButton(this, "sscHelp", QString(), "Help");
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  PlaceInTwips(sscHelp, 7440, 5835, 540, 435);

  connect(sscCancel, &QPushButton::clicked, this, &frmImport::sscCancel_Click);
  connect(sscPrevious, &QPushButton::clicked, this, &frmImport::sscPrevious_Click);
  connect(sscNext, &QPushButton::clicked, this, &frmImport::sscNext_Click);
  connect(sscHelp, &QPushButton::clicked, this, &frmImport::sscHelp_Click);
  connect(sscPaste, &QPushButton::clicked, this, &frmImport::sscPaste_Click);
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
  const ImportHeadingCheck check = qkiro::CheckImportHeadings(headings, ImportCells);
  if (check.refusal) {
    host_.platform().messages.Show(*check.refusal);
    return false;
  }
  ImportCols = check.columns;
  QStringList titles;
  for (const QComboBox* box : comCol) titles << box->currentText();
  msgFImport->setHorizontalHeaderLabels(titles);
  // The heading row is the grid's header; the rows below it hold the table.
  msgFImport->setRowCount(ImportFinalRows(ImportCells) - 1);
  // The table as Finish keeps it: a description shows cut where it will be cut.
  FillGrid(*msgFImport, ImportTableAsKept(ImportCells, ImportCols));
  return true;
}

bool frmImport::ApplyImportData() {
  if (!qkiro::ApplyImportData(ImportCells, ImportCols, host_.state())) return false;
  host_.Profile().ShowProfileGrid();
  // Results of the former profile never stay behind, whatever the grid does.
  host_.InvalidateResults();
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
