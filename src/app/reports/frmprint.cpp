#include "app/reports/frmprint.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <utility>
#include <vector>

#include "app/common/command_button.h"
#include "app/common/hints.h"
#include "app/common/print_service.h"
#include "app/pictures/control_point_legend.h"
#include "app/pictures/picture_catalogue.h"
#include "app/reports/print_host.h"
#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"
#include "core/reports/print_sources.h"
#include "core/results/printed_rows.h"
#include "core/text/short_date.h"
#include "platform/platform.h"

namespace qkiro {

namespace {

QCheckBox* Box(QGroupBox* frame, const char* name, const char* caption, const char* tip) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), frame);
  box->setObjectName(QString::fromLatin1(name));
  box->setToolTip(QString::fromUtf8(tip));
  frame->layout()->addWidget(box);
  return box;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QString::fromLatin1(name));
  new QVBoxLayout(frame);
  return frame;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* tip) {
  return CommandButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                       QString::fromUtf8(tip));
}

}  // namespace

frmPrint::frmPrint(QWidget* parent, PrintHost& host) : QDialog(parent), host_(host) {
  setObjectName(QStringLiteral("frmPrint"));
  setWindowTitle(QStringLiteral("  PRINT"));

  Label1 = new QLabel(QStringLiteral("Select what to print"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont heading = Label1->font();
  heading.setBold(true);
  Label1->setFont(heading);

  fraInput = Frame(this, "fraInput", "Input data");
  chkGeneral = Box(fraInput, "chkGeneral", "  General Data", "Select to print the general data");
  chkProfile = Box(fraInput, "chkProfile", "  Profile Data", "Select to print profile data");
  chkEAD = Box(fraInput, "chkEAD", "  Economic Assessment     Data",
               "Select to print economic assessment data");
  Frame1 = Frame(this, "Frame1", "Results New Pipeline");
  chkProfilePlotNew = Box(Frame1, "chkProfilePlotNew", "  Pipeline Profile ",
                          "Select to print the pipeline profile results");
  chkResultsNew =
      Box(Frame1, "chkResultsNew", "  Analyses Results", "Select to print the analysed results");
  chkEAR = Box(Frame1, "chkEAR", "  Economic Assessment      Results",
               "Select to print the economic assessment results");
  chkCommentsNew =
      Box(Frame1, "chkCommentsNew", "  Comments", "Select to print the analysis comments");
  fraOptimized = Frame(this, "fraOptimized", "Results Optimized Pipeline");
  chkProfilePlotExisting = Box(fraOptimized, "chkProfilePlotExisting", "  Pipeline Profile ",
                               "Select to print the pipeline profile results");
  chkResultsExisting = Box(fraOptimized, "chkResultsExisting", "  Optimizing Results",
                           "Select to print the optimized results");
  chkCommentsExisting = Box(fraOptimized, "chkCommentsExisting", "  Comments",
                            "Select to print the analysis comments");
  for (QGroupBox* frame : {fraInput, Frame1, fraOptimized}) {
    static_cast<QVBoxLayout*>(frame->layout())->addStretch(1);
  }
  CreateLegend();

  sscPrint = Button(this, "sscPrint", "&Print", "Print the selected topics");
  sscPrint->setDefault(true);
  ssPrint = Button(this, "ssPrint", "", "Print the selected topics");
  ssPrint->setIcon(PictureIcon(WindowPicture::PrinterGlyph));
  ssPrint->setFixedSize(25, 25);
  sscCancel = Button(this, "sscCancel", "&Cancel", "Cancel");
  sscHelp = Button(this, "sscHelp", "", "Help");
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));
  sscHelp->setFixedSize(25, 25);

  auto* top = new QHBoxLayout;
  top->addWidget(Label1, 1);
  top->addWidget(ssPrint);
  top->addWidget(sscHelp);
  auto* frames = new QHBoxLayout;
  frames->addWidget(fraInput);
  frames->addWidget(Frame1);
  frames->addWidget(fraOptimized);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(sscPrint);
  buttons->addWidget(sscCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(frames);
  layout->addWidget(fraNew);
  layout->addLayout(buttons);
  setFixedSize(sizeHint());

  tmrCheck.setInterval(100);
  tmrCheck.setSingleShot(true);
  connect(&tmrCheck, &QTimer::timeout, this, &frmPrint::tmrCheck_Timer);
  connect(sscPrint, &QPushButton::clicked, this, &frmPrint::sscPrint_Click);
  connect(ssPrint, &QPushButton::clicked, this, &frmPrint::ssPrint_Click);
  connect(sscCancel, &QPushButton::clicked, this, &frmPrint::sscCancel_Click);
  connect(sscHelp, &QPushButton::clicked, this, &frmPrint::sscHelp_Click);
  HintOnBackground(*this, host_.hints(), QStringLiteral("Select the components to print"));
  Form_Load();
}

void frmPrint::CreateLegend() {
  // The symbols of the printed plots, drawn for the project's fluid by the picture catalogue.
  fraNew = new QGroupBox(QStringLiteral("Legend"), this);
  fraNew->setObjectName(QStringLiteral("fraNew"));
  auto* grid = new QGridLayout(fraNew);
  std::vector<LegendEntry> entries;
  const auto holder = [&](const QString& name, const QString& caption) {
    entries.push_back(AddLegendEntry(*fraNew, name, caption));
    return entries.back().picture;
  };
  imgPipeline = holder(QStringLiteral("imgPipeline"), QStringLiteral("Pipeline"));
  const ControlPointLegend kinds = AddControlPointLegend(*fraNew, KindSpelling::Listed);
  entries.insert(entries.end(), kinds.begin() + 1, kinds.end());
  imgCP = LegendPictures(kinds);
  imgAirvalve = holder(QStringLiteral("imgAirvalve"), QStringLiteral("Air valve"));
  imgAirvalveE = holder(QStringLiteral("imgAirvalveE"), QString());
  imgAirRelease = holder(QStringLiteral("imgAirRelease"), QString());
  // Four entries a column, each caption beside its picture and as its tip.
  for (std::size_t at = 0; at < entries.size(); ++at) {
    const LegendEntry& entry = entries[at];
    const int row = static_cast<int>(at % 4);
    const int column = static_cast<int>(at / 4 * 2);
    entry.picture->setMinimumSize(36, 20);
    grid->addWidget(entry.picture, row, column);
    if (entry.caption != nullptr) {
      entry.picture->setToolTip(entry.caption->text());
      grid->addWidget(entry.caption, row, column + 1);
    }
  }
  grid->setColumnStretch(grid->columnCount(), 1);
}

void frmPrint::Form_Load() {
  const bool sewage = host_.state().FluidType != 0;
  ShowControlPointPictures(imgCP, sewage, LegendFit::OwnSize);
  imgPipeline->setPixmap(Picture(WindowPicture::PipelineLegend, 0, sewage));
  const auto valve = [](draw::PictureId water, draw::PictureId sewer, bool s) {
    return QPixmap::fromImage(GraphPicture(s ? sewer : water));
  };
  imgAirvalve->setPixmap(valve(draw::PictureId::ValveWater, draw::PictureId::ValveSewage, sewage));
  imgAirvalveE->setPixmap(
      valve(draw::PictureId::ValveWaterSpecial, draw::PictureId::ValveSewageSpecial, sewage));
  imgAirRelease->setPixmap(valve(draw::PictureId::ValveWaterSmallOrifice,
                                 draw::PictureId::ValveSewageSmallOrifice, sewage));
  tmrCheck.start();
}

std::array<QCheckBox*, reports::PrintSectionCount> frmPrint::Boxes() const {
  return {chkGeneral,         chkProfile,         chkEAD, chkProfilePlotNew,
          chkResultsNew,      chkCommentsNew,     chkEAR, chkProfilePlotExisting,
          chkResultsExisting, chkCommentsExisting};
}

reports::SectionFlags frmPrint::Ticked() const {
  reports::SectionFlags ticked{};
  const auto boxes = Boxes();
  for (std::size_t row = 0; row < boxes.size(); ++row) ticked[row] = boxes[row]->isChecked();
  return ticked;
}

void frmPrint::tmrCheck_Timer() {
  tmrCheck.stop();
  const reports::PrintWindowEnabling enabled =
      reports::PrintWindowEnabled(host_.state(), host_.analysis().flags);
  const auto boxes = Boxes();
  for (std::size_t row = 0; row < boxes.size(); ++row) boxes[row]->setEnabled(enabled.boxes[row]);
  fraOptimized->setEnabled(enabled.optimizedFrame);
}

void frmPrint::sscPrint_Click() {
  Platform& platform = host_.platform();
  PrintService& printing = host_.printing();
  std::int16_t& pageNumber = printing.PageNumber();
  setEnabled(false);
  pageNumber = 0;
  const reports::SectionFlags ticked = Ticked();
  if (const std::optional<Notice> refusal = reports::RefuseEmptySelection(ticked)) {
    platform.messages.Show(*refusal);
    setEnabled(true);
    return;
  }
  const std::unique_ptr<PrintJob> job = platform.printing.StartJob();
  if (!job) {  // cancelled: the window stays as it was
    setEnabled(true);
    return;
  }
  const ProjectState& state = host_.state();
  const AnalysisSession& analysis = host_.analysis();
  PrintedRows rows = PrintedRowsOf(state, analysis);
  const reports::PrintSources sources = reports::PipelinePrintSources(
      state, analysis, std::move(rows.newResults), std::move(rows.optimizedResults),
      std::move(rows.economicGrid), rows.escalationTexts);
  const std::unique_ptr<PrintJobSurface> document = printing.Surface(*job);
  const std::optional<Notice> failure = reports::RunPrintJob(
      {*document, job->choice().copies, pageNumber,
       reports::PipelinePageHead(state, printing.FileLabel(), 0, text::Today()), printing.Foot()},
      reports::PipelinePrintSections(sources), ticked);
  setEnabled(true);
  if (failure) {
    platform.messages.Show(reports::WithFailureReason(*failure, job->failure()));
    done(QDialog::Rejected);
    host_.RestoreProjectForm();
    return;
  }
  done(QDialog::Accepted);
  if (state.PipelineProjectOpen == 1) {
    host_.Show(ProjectWindow::General);
  } else if (state.DeepWellProjectOpen == 1) {
    host_.Show(ProjectWindow::DeepWell);
  }
}

void frmPrint::sscCancel_Click() {
  done(QDialog::Rejected);
  host_.RestoreProjectForm();
}

void frmPrint::reject() { sscCancel_Click(); }

void frmPrint::done(int result) {
  tmrCheck.stop();
  host_.GeneralWindowNormal();
  QDialog::done(result);
}

void frmPrint::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kConverterAndPrint); }

}  // namespace qkiro
