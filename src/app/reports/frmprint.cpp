/*
 * Runs the print window, from ticking the sections to printing them as one job. The constructor
 * builds the controls and ends in Form_Load, which fills the legend for the project's fluid and
 * starts a short timer; when that fires, the boxes are enabled according to the project and its
 * analysis. Boxes() fixes the order that ties the check boxes to the core's section flags, for
 * enabling as well as for reading the ticks. sscPrint_Click turns the ticks into a print job, and
 * printing, failure and cancelling all close through done() before the host restores the project
 * form.
 */
#include "app/reports/frmprint.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <utility>
#include <vector>

#include "app/common/form_controls.h"
#include "app/common/hints.h"
#include "app/common/print_service.h"
#include "app/pictures/control_point_legend.h"
#include "app/pictures/picture_catalogue.h"
#include "app/reports/print_host.h"
#include "core/analysis/analysis_session.h"
#include "core/graphs/curve_graphs.h"
#include "core/model/project_state.h"
#include "core/reports/print_sources.h"
#include "core/results/printed_rows.h"
#include "core/text/short_date.h"
#include "platform/platform.h"

namespace qkiro {

frmPrint::frmPrint(QWidget* parent, PrintHost& host) : QDialog(parent), host_(host) {
  setObjectName(QStringLiteral("frmPrint"));
  setWindowTitle(QStringLiteral("  PRINT"));

  setFixedSize(TwipsToPixels(10785), TwipsToPixels(5475));
  Label1 = Bold(Named(Label(this, "Select what to print", 165, 165, 9525, 375), "Label1"));

  // Each frame's boxes one under the other, across the frame 180 twips in from either side.
  const auto box = [](QGroupBox* frame, int row, const char* name, const char* caption,
                      const char* hint) {
    // Rows are 390 twips apart, so row 3 starts at 435 + 1170 = 1605 and ends at 1905, inside a
    // frame 2085 high. The width is read back from the frame, which must therefore have its final
    // size before its boxes are made.
    return CheckBox(frame, name, caption, hint, 180, 435 + row * 390,
                    PixelsToTwips(frame->width()) - 360, 300);
  };
  fraInput = Frame(this, "fraInput", "Input data", 165, 630, 3585, 2085);
  chkGeneral = box(fraInput, 0, "chkGeneral", "  General Data", "Select to print the general data");
  chkProfile = box(fraInput, 1, "chkProfile", "  Profile Data", "Select to print profile data");
  chkEAD = box(fraInput, 2, "chkEAD", "  Economic Assessment     Data",
               "Select to print economic assessment data");
  Frame1 = Frame(this, "Frame1", "Results New Pipeline", 3840, 630, 3855, 2085);
  chkProfilePlotNew = box(Frame1, 0, "chkProfilePlotNew", "  Pipeline Profile ",
                          "Select to print the pipeline profile results");
  chkResultsNew =
      box(Frame1, 1, "chkResultsNew", "  Analyses Results", "Select to print the analysed results");
  chkEAR = box(Frame1, 2, "chkEAR", "  Economic Assessment      Results",
               "Select to print the economic assessment results");
  chkCommentsNew =
      box(Frame1, 3, "chkCommentsNew", "  Comments", "Select to print the analysis comments");
  fraOptimized = Frame(this, "fraOptimized", "Results Optimized Pipeline", 7785, 630, 2835, 2085);
  chkProfilePlotExisting = box(fraOptimized, 0, "chkProfilePlotExisting", "  Pipeline Profile ",
                               "Select to print the pipeline profile results");
  chkResultsExisting = box(fraOptimized, 1, "chkResultsExisting", "  Optimizing Results",
                           "Select to print the optimized results");
  chkCommentsExisting = box(fraOptimized, 2, "chkCommentsExisting", "  Comments",
                            "Select to print the analysis comments");
  CreateLegend();

  sscPrint = Button(this, "sscPrint", "&Print", "Print the selected topics", 8130, 4980, 1200, 330);
  // Enter then prints.
  sscPrint->setDefault(true);
  ssPrint = Button(this, "ssPrint", QString(), "Print the selected topics", 9780, 165, 375, 375);
  ssPrint->setIcon(PictureIcon(WindowPicture::PrinterGlyph));
  sscCancel = Button(this, "sscCancel", "&Cancel", "Cancel", 9420, 4980, 1200, 330);
  sscHelp = Button(this, "sscHelp", QString(), "Help", 10245, 165, 375, 375);
  sscHelp->setIcon(PictureIcon(WindowPicture::QuestionGlyph));

  tmrCheck.setInterval(100);
  // The check runs once, from the event loop, after the constructor has returned.
  tmrCheck.setSingleShot(true);
  connect(&tmrCheck, &QTimer::timeout, this, &frmPrint::tmrCheck_Timer);
  connect(sscPrint, &QPushButton::clicked, this, &frmPrint::sscPrint_Click);
  connect(ssPrint, &QPushButton::clicked, this, &frmPrint::ssPrint_Click);
  connect(sscCancel, &QPushButton::clicked, this, &frmPrint::sscCancel_Click);
  connect(sscHelp, &QPushButton::clicked, this, &frmPrint::sscHelp_Click);
  HintOnBackground(*this, host_.hints(), QStringLiteral("Select the components to print"));
  // Comes last because it needs the picture labels made by CreateLegend and the timer already set
  // up and connected.
  Form_Load();
}

void frmPrint::CreateLegend() {
  // The symbols of the printed plots, drawn for the project's fluid by the picture catalogue.
  fraNew = Frame(this, "fraNew", "Legend", 165, 2805, 10455, 2085);
  // The entries are placed in the order they are added, so the calls below decide where each
  // symbol appears.
  std::vector<LegendEntry> entries;
  const auto holder = [&](const QString& name, const QString& caption) {
    entries.push_back(AddLegendEntry(*fraNew, name, caption));
    return entries.back().picture;
  };
  imgPipeline = holder(QStringLiteral("imgPipeline"), QStringLiteral("Pipeline"));
  const ControlPointLegend kinds = AddControlPointLegend(*fraNew, KindSpelling::Listed);
  // The first kind gets no place in this grid, although imgCP is still made from the whole set.
  entries.insert(entries.end(), kinds.begin() + 1, kinds.end());
  imgCP = LegendPictures(kinds);
  imgAirvalve = holder(QStringLiteral("imgAirvalve"), QStringLiteral("Air valve"));
  imgAirvalveE = holder(QStringLiteral("imgAirvalveE"), QString());
  imgAirRelease = holder(QStringLiteral("imgAirRelease"), QString());
  // Four entries a column, each caption beside its picture and as its tip.
  struct Column {
    int picture, caption, captionWidth;
  };
  constexpr Column columns[] = {{180, 810, 1860}, {2760, 3390, 1140}, {4620, 5250, 795}};
  for (std::size_t at = 0; at < entries.size(); ++at) {
    const LegendEntry& entry = entries[at];
    // The grid fills downwards. Entry 5 goes to column 5 / 4 = 1 and row 5 % 4 = 1, so its picture
    // is at 2760 across and 435 + 390 = 825 down. Three columns hold 12 entries; one more would
    // read past the end of the table, so it needs a column added.
    const Column& column = columns[at / 4];
    const int top = 435 + static_cast<int>(at % 4) * 390;
    Placed(entry.picture, column.picture, top, 540, 300);
    // An entry may have no caption label, and then gets no tip either.
    if (entry.caption != nullptr) {
      entry.picture->setToolTip(entry.caption->text());
      Placed(entry.caption, column.caption, top, column.captionWidth, 300);
    }
  }
}

void frmPrint::Form_Load() {
  // Fluid type 0 is water; any other value shows the sewage pictures.
  const bool sewage = host_.state().FluidType != 0;
  ShowControlPointPictures(imgCP, sewage, LegendFit::OwnSize);
  imgPipeline->setPixmap(Picture(WindowPicture::PipelineLegend, 0, sewage));
  const auto valve = [](draw::PictureId water, draw::PictureId sewer, bool s) {
    // The legend shows the very pictures the graphs paint, converted from image to pixmap for the
    // label.
    return QPixmap::fromImage(GraphPicture(s ? sewer : water));
  };
  imgAirvalve->setPixmap(valve(draw::PictureId::ValveWater, draw::PictureId::ValveSewage, sewage));
  imgAirvalveE->setPixmap(
      valve(draw::PictureId::ValveWaterSpecial, draw::PictureId::ValveSewageSpecial, sewage));
  imgAirRelease->setPixmap(valve(draw::PictureId::ValveWaterSmallOrifice,
                                 draw::PictureId::ValveSewageSmallOrifice, sewage));
  tmrCheck.start();
}

// The position in this array is the section's index in the flags, so the order must follow the
// core's and not the screen's: chkCommentsNew is 5 and chkEAR 6, though chkEAR stands above it in
// the frame. A new section needs its box here, or the array ends in a null pointer that the loops
// would follow.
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
      reports::PrintWindowEnabled(host_.state(), host_.analysis());
  const auto boxes = Boxes();
  for (std::size_t row = 0; row < boxes.size(); ++row) boxes[row]->setEnabled(enabled.boxes[row]);
  // A disabled frame also disables the boxes inside it, whatever their own flags say.
  fraOptimized->setEnabled(enabled.optimizedFrame);
  // Without its page the economic results box would print nothing: a tick made before this
  // check goes too.
  if (!chkEAR->isEnabled()) chkEAR->setChecked(false);
}

void frmPrint::sscPrint_Click() {
  Platform& platform = host_.platform();
  PrintService& printing = host_.printing();
  std::int16_t& pageNumber = printing.PageNumber();
  // Keeps the user from changing ticks or starting a second print while this one runs. Each way
  // out of the function has to enable the window again.
  setEnabled(false);
  // A reference, so the count restarts in the print service itself.
  pageNumber = 0;
  const reports::SectionFlags ticked = Ticked();
  // Asked before the job is started, so an empty selection shows its message and nothing else
  // happens.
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
  // The rows for the new and optimized results and the economic grid are moved out here; do not
  // read them from rows afterwards.
  reports::PrintSources sources = reports::PipelinePrintSources(
      state, analysis, std::move(rows.newResults), std::move(rows.optimizedResults),
      std::move(rows.economicGrid), rows.escalationTexts);
  // Declared after the job it draws on, and therefore destroyed before it.
  const std::unique_ptr<PrintJobSurface> document = printing.Surface(*job);
  // The economic comparison prints drawn anew at the size of its place on the page.
  if (analysis.economic) {
    // Called with the width and height of the place on the page, which are known only then. It
    // holds a reference to the project state, so it must not be kept longer than that state.
    // Without an economic analysis no drawing function is set here.
    sources.economicResults.drawCostGraph =
        [&state, presentValue = analysis.economic->assessment.PresentValue](
            double width, double height, const draw::TextMetrics& metrics) {
          const EconomicGraphInput input{presentValue,
                                         state.DiscountRate,
                                         state.EscalationRate,
                                         state.SystemType,
                                         state.CurrencyDollar,
                                         width,
                                         height};
          return DrawEconomicComparison(input, metrics).list;
        };
  }
  // Takes the sections and the ticks side by side, and returns a notice only when printing failed.
  const std::optional<Notice> failure = reports::RunPrintJob(
      {*document, job->choice().copies, pageNumber,
       reports::PipelinePageHead(state, printing.FileLabel(), 0, text::Today()), printing.Foot()},
      reports::PipelinePrintSections(sources), ticked);
  setEnabled(true);
  if (failure) {
    // The job's own reason is added to the notice while the job still exists.
    platform.messages.Show(reports::WithFailureReason(*failure, job->failure()));
    done(QDialog::Rejected);
    host_.RestoreProjectForm();
    return;
  }
  done(QDialog::Accepted);
  // Printed: back to the window the user printed from.
  host_.RestoreProjectForm();
}

void frmPrint::sscCancel_Click() {
  // Closes through done() and not reject(), which leads back here and would never end.
  done(QDialog::Rejected);
  host_.RestoreProjectForm();
}

// Qt calls this for Escape and the window's close button, so both act like Cancel and the project
// form comes back.
void frmPrint::reject() { sscCancel_Click(); }

// Each way of closing the window passes here. Stopping the timer keeps a check still waiting from
// running on a closed window.
void frmPrint::done(int result) {
  tmrCheck.stop();
  host_.GeneralWindowNormal();
  QDialog::done(result);
}

void frmPrint::sscHelp_Click() { host_.platform().help.ShowTopic(help_topic::kConverterAndPrint); }

}  // namespace qkiro
