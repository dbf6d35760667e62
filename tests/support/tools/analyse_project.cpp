// analyse-project FILE.qla [--check] [--burst] [--drain] [--economic] [--optimize N]
//                 [--graph new|optimized|view|pump|system|economic [--size W H]]
//                 [--remove POINT SIDE]... [--move POINT SIDE SHIFT]...
//                 [--closeup POINT SIDE [SHIFT]]
//                 [--print SECTION...]
// analyse-project FILE.qdw [--print deep-well]
// analyse-project --convert GROUP FROM TO VALUE
// analyse-project --keys KEY...
//
// Opens a pipeline project through the core's open path (printing the open's warning about a
// file that is not one whole record), optionally checks its inputs as the windows would hold
// them after the open, runs the computing half of an analysis run in the current working
// directory (which receives the comment file) and prints what the run returns as plain text in
// a stable order. With --optimize N it then presses Optimize N times,
// quoting the unit and input texts the opened project's windows show, and prints the optimized
// table and the optimisation's comment lines after each press. A test driver: it only calls
// the core and prints.
//
// A deep-well project (FILE.qdw) is opened the same way and sized from what its window holds
// after the open: the four result captions, or the refusal's text and title. --convert prints
// the unit converter's result label or its failure; --keys presses the calculator's keys in turn
// (on a clipboard of its own) and prints the display and the memory mark after each, and why a
// recall or paste was refused.
// With --graph it then draws one profile graph of the whole line with both gradelines, on a
// picture of 9000 x 5000 twips unless --size says otherwise, under the fixed text metrics, and
// prints its frame, scales, plotted points, captions and display list: new and optimized draw
// the tables of the run (after the presses), view the entered profile as the profile view does.
// The curve graphs print their frame, axes and display list (a long run of lines with one pen
// shortened to its ends): pump draws the entered pump points as the pump view does, system and
// economic the economic stage's graphs (which --economic runs).
// --remove and --move edit a valve of the theoretic table after the run, in the order given,
// as the details panel's Delete and Move do (SHIFT is the shift caption, e.g. "1.50 m"), and
// print the table after each, or the refusal.
// --closeup POINT SIDE [SHIFT] then opens the position details of that point and side of the
// theoretic table, as a click on the results graph does, and draws its close-up with the valve
// previewed SHIFT display distance units downstream (negative: upstream); after --optimize also
// the optimized close-up of the same point number. It prints the window, the frame, the scales,
// the gradients, the valve symbols, the captions and the display list.
// --print prints the printed pages of each section named (general, profile, economic, plot-new,
// results-new, comments-new, economic-results, plot-optimized, results-optimized,
// comments-optimized, pump-curve) after the run and the presses, on a recording surface with
// 2 mm characters: every call in order (position, font, text) and the section's page count; the
// head names the file without its folder and a fixed printing date. The pipeline sections print
// as the print window's job of that one section. The plots take the whole-line graphs, the
// economic results the economic comparison drawn at the results window's size, the pump curve
// the pump view's drawing, all under the fixed graph metrics. For a deep-well project, --print
// deep-well prints its report from what its window holds after the open and the sizing.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/analysis_run.h"
#include "core/analysis/optimization.h"
#include "core/deepwell/deep_well_project.h"
#include "core/deepwell/deep_well_sizing.h"
#include "core/draw/text_metrics.h"
#include "core/editing/valve_edit.h"
#include "core/editing/valve_selection.h"
#include "core/engine/gradeline.h"
#include "core/engine/si_conversion.h"
#include "core/graphs/closeup_graph.h"
#include "core/graphs/curve_graphs.h"
#include "core/graphs/print_image.h"
#include "core/graphs/profile_graph.h"
#include "core/model/input_check.h"
#include "core/model/pipeline_project.h"
#include "core/model/units.h"
#include "core/reports/curve_pages.h"
#include "core/reports/deep_well_report.h"
#include "core/reports/print_job.h"
#include "core/reports/print_sources.h"
#include "core/reports/project_data_pages.h"
#include "core/reports/results_pages.h"
#include "core/results/analysis_choice.h"
#include "core/results/printed_rows.h"
#include "core/results/result_panels.h"
#include "core/shell/session.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"
#include "core/utilities/calculator.h"
#include "core/utilities/unit_converter.h"
#include "support/core/form_readback.h"
#include "support/core/millimetre_metrics.h"

namespace {

using namespace qkiro;

constexpr int kRefused = 1;
constexpr int kUsage = 2;

struct Arguments {
  std::string file;
  bool check = false;
  bool burst = false;
  bool drain = false;
  bool economic = false;
  int presses = 0;  // of Optimize
  std::optional<ProfileMember> graph;
  std::string curveGraph;  // pump, system or economic
  double width = 9000;     // twips
  double height = 5000;
  struct ValveEdit {
    bool move = false;
    std::int16_t point = 0;
    int side = 0;
    std::string shift;
  };
  std::vector<ValveEdit> edits;
  struct Closeup {
    std::int16_t point = 0;
    int side = 0;
    float shift = 0;
  };
  std::optional<Closeup> closeup;
  std::vector<std::string> printed;  // sections of --print
};

int Usage(const std::string& why) {
  std::cerr << "analyse-project: " << why << "\n"
            << "usage: analyse-project FILE.qla [--check] [--burst] [--drain] [--economic] "
               "[--optimize N] [--graph new|optimized|view|pump|system|economic [--size W H]] "
               "[--closeup POINT SIDE [SHIFT]] [--print SECTION...]\n";
  return kUsage;
}

const char* IconName(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::None:
      return "none";
    case NoticeIcon::Warning:
      return "warning";
    case NoticeIcon::Question:
      return "question";
    case NoticeIcon::Information:
      return "information";
  }
  return "none";
}

std::string Number(float value) { return text::GeneralText(value); }

void PrintNotices(const Notices& notices) {
  std::cout << "== notices (" << notices.size() << ")\n";
  for (const Notice& n : notices) {
    std::cout << n.title << " | " << IconName(n.icon) << " | " << n.text << "\n";
  }
}

// One row: the point, then each side's valve. The optimized table has no metre gradeline.
void PrintRow(const AnalysisTable& t, int i, bool metreGradeline = true) {
  std::cout << i << " | " << text::Trim(t.AnalysisDescription[i]) << " | at "
            << Number(t.AnalysisChainage[i][1]) << " m | level " << Number(t.AnalysisLevel[i][1])
            << " m";
  if (metreGradeline) std::cout << " | HGL " << Number(t.HGL[i]) << " m";
  std::cout << " | HGL display " << Number(t.HGLDisplay[i]) << " | static "
            << Number(t.StaticGradeline[i]);
  for (int s = 1; s <= 2; ++s) {
    std::cout << " || " << (s == 1 ? "US" : "DS") << ": " << text::Trim(t.ValveDescription[i][s])
              << " | " << text::Trim(t.ValveSizeText[i][s]) << " | code "
              << t.AnalysisValveCode[i][s] << " | present " << t.ValvePresent[i][s] << " | "
              << text::Trim(t.ValveModelText[i][s]) << " | " << text::Trim(t.ValveClassText[i][s])
              << " | " << text::Trim(t.StaticClassText[i][s]);
  }
  std::cout << "\n";
}

// The edits of --remove and --move on the theoretic table; false after a failure.
bool RunValveEdits(const Arguments& args, const ProjectState& state, const SIValues& si,
                   AnalysisTable& t) {
  for (const Arguments::ValveEdit& e : args.edits) {
    std::cout << "== " << (e.move ? "move " : "remove ") << e.point << " " << e.side;
    if (e.move) std::cout << " \"" << e.shift << "\"";
    std::cout << "\n";
    // The panel offers Move for the moving side only.
    const bool offered = !e.move || e.side == MovingSide(e.point);
    const ValveEditResult r = !offered ? ValveEditResult{}
                              : e.move ? MoveAirValve(state, si, t, e.point, e.shift)
                                       : RemoveAirValve(t, e.point, e.side, state.FluidType);
    if (!r.engine.notices.empty()) PrintNotices(r.engine.notices);
    if (!r.engine.ok()) {
      std::cout << "== failure\n" << r.engine.failure->text << "\n";
      return false;
    }
    if (!r.changed) {
      std::cout << "refused\n";
      continue;
    }
    std::cout << "== analysis table (" << t.AnalysisPointCount << " rows)\n";
    for (int i = 1; i <= t.AnalysisPointCount; ++i) PrintRow(t, i);
  }
  return true;
}

const char* TabText(TabChange change) {
  switch (change) {
    case TabChange::Keep:
      return "kept";
    case TabChange::Enable:
      return "enabled";
    case TabChange::Disable:
      return "disabled";
  }
  return "kept";
}

// What the economic stage leaves for the results window; its comment lines stand with the
// run's.
void PrintEconomicStage(const EconomicStageResult& e) {
  const EconomicResult& a = e.assessment;
  std::cout << "== economic stage\n"
            << "results shown: " << (e.resultsShown ? "yes" : "no") << "\n"
            << "economics tab: " << (e.economicsTabEnabled ? "enabled" : "disabled")
            << " | economics page: " << TabText(e.economicsPage)
            << " | pump curve page: " << TabText(e.pumpCurvePage)
            << " | system curves drawn: " << (e.drawSystemCurves ? "yes" : "no") << "\n";
  // A pumping line's duty points, also where the curves do not meet (0 there).
  if (!a.duty.SystemCurveFlow.empty()) {
    const DutyPoints& d = a.duty;
    std::cout << "duty point: " << Number(d.DutyFlow) << " m³/s | " << Number(d.DutyHead) << " m | "
              << Number(d.DutyEfficiency) << " %\n"
              << "duty point without de-aeration: " << Number(d.DutyFlowNoAir) << " m³/s | "
              << Number(d.DutyHeadNoAir) << " m | " << Number(d.DutyEfficiencyNoAir) << " %\n";
  }
  // Rows: discount rates; columns: with and without de-aeration, then both at high escalation.
  for (std::size_t k = 1; k <= PresentValueRows; ++k) {
    std::cout << "present values " << k << ":";
    for (std::size_t column = 1; column <= PresentValueColumns; ++column) {
      std::cout << (column == 1 ? " " : " | ") << Number(a.PresentValue[k][column]);
    }
    std::cout << "\n";
  }
  for (const auto& row : a.grid.text) {
    for (std::size_t column = 0; column < row.size(); ++column) {
      std::cout << (column == 0 ? "grid: " : " | ") << row[column];
    }
    std::cout << "\n";
  }
  std::cout << "saving: " << a.savingCaption << "\n"
            << "saving frame: " << a.savingFrameCaption << "\n"
            << "change: " << a.changeCaption << "\n";
  for (const std::string& legend : a.legendCaptions) std::cout << "legend: " << legend << "\n";
}

void PrintRecordedPages(std::string_view section, const reports::RecordingPageSurface& surface) {
  std::cout << "== print " << section << " (" << surface.pages() << " pages)\n";
  for (const std::string& call : surface.calls()) std::cout << call << "\n";
}

int RunDeepWell(const Arguments& args) {
  auto session = std::make_unique<Session>();
  ProjectState& state = session->state;
  state.ProjectFileName = args.file;
  std::cout << "== analyse-project " << std::filesystem::path(args.file).filename().string()
            << "\n";
  const DeepWellOpenOutcome opened = OpenDeepWellProject(state, session->images.deepWell);
  if (!opened.opened) {
    std::cout << "== open refused\n";
    if (opened.notice) PrintNotices({*opened.notice});
    return kRefused;
  }
  if (opened.warning) {
    std::cout << "== open warning\n";
    PrintNotices({*opened.warning});
  }
  const DeepWellFormData form = testing::ApplyDeepWellFill(opened.fill);
  const DeepWellSizing sizing = AnalyseDeepWell(form, state);
  // The result captions as the window then shows them: a refusal leaves the collapsed ones.
  std::array<std::string, 4> captions{
      std::string(CollapsedRequiredValve), std::string(CollapsedConnectorA),
      std::string(CollapsedConnectorB), std::string(CollapsedConnectorC)};
  if (sizing.notice) {
    std::cout << "== refused\n" << sizing.notice->text << " | " << sizing.notice->title << "\n";
  } else {
    std::cout << "== sized\n";
    const char* labels[] = {"lblRequiredValve", "lblConnectorA", "lblConnectorB", "lblConnectorC"};
    for (std::size_t k = 0; k < captions.size(); ++k) {
      const FillStep* step =
          sizing.fill.Step(ProjectWindow::DeepWell, labels[k], FillAction::Caption);
      captions[k] = step != nullptr ? step->text : "";
      std::cout << labels[k] << ": " << captions[k] << "\n";
    }
  }
  if (!args.printed.empty()) {
    const reports::MillimetreMetrics metrics;
    reports::RecordingPageSurface surface(metrics);
    reports::PageWriter page(surface);
    const reports::DeepWellReport report{form,
                                         std::filesystem::path(args.file).filename().string(),
                                         captions[0],
                                         {captions[1], captions[2], captions[3]}};
    reports::PrintDeepWellReport(page, report, {1, 0, 0}, 1, text::Date{2000, 1, 1});
    page.EndDocument();
    PrintRecordedPages("deep-well", surface);
  }
  return sizing.notice ? kRefused : EXIT_SUCCESS;
}

const char* MemberName(ProfileMember member) {
  switch (member) {
    case ProfileMember::New:
      return "new";
    case ProfileMember::Optimized:
      return "optimized";
    case ProfileMember::View:
      return "view";
  }
  return "new";
}

void PrintGraph(const ProfileGraphResult& result, ProfileMember member) {
  std::cout << "== graph " << MemberName(member) << "\n";
  if (result.refusal) {
    std::cout << "refused: " << result.refusal->notice.title << " | " << result.refusal->notice.text
              << "\n";
    return;
  }
  const ProfileDrawing& d = result.drawing;
  const GraphFrame& f = d.frame;
  const ProfileScales& s = d.scales;
  std::cout << "frame: left " << f.GraphLeft << " | right " << f.GraphRight << " | bottom "
            << f.GraphBottom << " | top " << f.GraphTop << "\n"
            << "scales: x " << Number(f.GraphScaleX) << " | y " << Number(f.GraphScaleY) << "\n"
            << "origins: x " << text::GeneralText(f.GraphOriginX) << " | y "
            << text::GeneralText(f.GraphOriginY) << "\n"
            << "stretch: points " << s.FirstPoint << " to " << s.LastPoint << " | distance "
            << Number(s.DistanceBegin) << " to " << Number(s.DistanceEnd) << " | level "
            << Number(s.LevelMin) << " to " << Number(s.LevelMax) << "\n"
            << "steps: x " << Number(s.StepX) << " | y " << Number(s.StepY) << "\n"
            << "divisions: x " << s.DivisionsX << " | y " << s.DivisionsY << " | tick label width "
            << s.TickLabelWidth << "\n"
            << "completed: " << (d.completed ? "yes" : "no")
            << " | print image: " << (d.printImage ? "yes" : "no") << "\n"
            << "roughness caption: " << d.kValueCaption.value_or("(kept)") << "\n"
            << "flow caption: " << d.flowCaption.value_or("(kept)") << "\n";
  std::cout << "== plotted points (" << d.plotted.size() << ")\n";
  for (const PlottedPoint& p : d.plotted) {
    std::cout << p.index << " | " << Number(p.x) << " " << Number(p.y) << "\n";
  }
  std::cout << "== display list (" << d.list.items.size() << ")\n";
  for (const draw::Primitive& p : d.list.items) std::cout << draw::Describe(p) << "\n";
}

void PrintList(const draw::DisplayList& list) {
  std::cout << "== display list (" << list.items.size() << ")\n";
  const auto& items = list.items;
  for (std::size_t k = 0; k < items.size();) {
    std::size_t end = k + 1;
    while (end < items.size() && items[end].kind == draw::PrimitiveKind::Line &&
           items[k].kind == draw::PrimitiveKind::Line && items[end].pen == items[k].pen) {
      ++end;
    }
    if (end - k > 12) {
      for (std::size_t i = k; i < k + 3; ++i) std::cout << draw::Describe(items[i]) << "\n";
      std::cout << "... (" << end - k - 6 << " more lines)\n";
      for (std::size_t i = end - 3; i < end; ++i) std::cout << draw::Describe(items[i]) << "\n";
    } else {
      for (std::size_t i = k; i < end; ++i) std::cout << draw::Describe(items[i]) << "\n";
    }
    k = end;
  }
}

void PrintAxis(const char* name, const CurveAxis& axis) {
  std::cout << "axis " << name << ": step " << Number(axis.step) << " | origin "
            << Number(axis.origin) << " | divisions " << axis.divisions << "\n";
}

int RunPumpGraph(const ProjectState& state, const Arguments& args) {
  const draw::FixedTextMetrics metrics;
  const PumpCurveResult r =
      DrawPumpCurve(PumpCurveInputOf(state, args.width, args.height), metrics);
  std::cout << "== graph pump\n";
  if (!r.drawn()) {
    std::cout << "failed: " << r.failure->title << " | " << r.failure->text << "\n";
    return kRefused;
  }
  const GraphFrame& f = r.frame.frame;
  std::cout << "frame: left " << f.GraphLeft << " | right " << f.GraphRight << " | bottom "
            << f.GraphBottom << " | top " << f.GraphTop << "\n"
            << "scales: x " << Number(f.GraphScaleX) << " | y " << Number(f.GraphScaleY) << " | y2 "
            << Number(f.GraphScaleY2) << "\n";
  PrintAxis("flow", r.flow);
  PrintAxis("head", r.head);
  PrintAxis("efficiency", r.efficiency);
  PrintList(r.list);
  return EXIT_SUCCESS;
}

void PrintCurveGraphs(const std::string& which, const ProjectState& state,
                      const EconomicStageResult& stage, const SIValues& si, const Arguments& args) {
  std::cout << "== graph " << which << "\n";
  if (!stage.resultsShown || (which == "system" && !stage.drawSystemCurves)) {
    std::cout << "not drawn\n";
    return;
  }
  const draw::FixedTextMetrics metrics;
  if (which == "system") {
    SystemCurveInput in{state.PumpFlow,    state.PumpHead,     si.PumpFlowFactor,
                        si.PumpHeadFactor, state.PumpFlowUnit, state.PumpHeadUnit,
                        args.width,        args.height};
    const CurveGraphResult r = DrawSystemCurves(in, stage.assessment.duty, metrics);
    if (r.frame) {
      std::cout << "frame: left " << r.frame->SystemCurveLeft << " | right "
                << r.frame->SystemCurveRight << " | bottom " << r.frame->SystemCurveBottom
                << " | top " << r.frame->SystemCurveTop << "\n"
                << "scales: x " << Number(r.frame->SystemCurveScaleX) << " | y "
                << Number(r.frame->SystemCurveScaleY) << "\n";
      PrintAxis("flow", r.flow);
      PrintAxis("head", r.head);
    } else {
      std::cout << "out of range\n";
    }
    PrintList(r.list);
    return;
  }
  EconomicGraphInput in{
      stage.assessment.PresentValue, state.DiscountRate, state.EscalationRate, state.SystemType,
      state.CurrencyDollar,          args.width,         args.height};
  const EconomicGraphResult r = DrawEconomicComparison(in, metrics);
  if (r.frame) {
    std::cout << "frame: left " << r.frame->CostGraphLeft << " | right " << r.frame->CostGraphRight
              << " | bottom " << r.frame->CostGraphBottom << " | top " << r.frame->CostGraphTop
              << "\n"
              << "scales: x " << Number(r.frame->CostGraphScaleX) << " | y "
              << Number(r.frame->CostGraphScaleY) << "\n";
    PrintAxis("value", r.value);
  } else {
    std::cout << "out of range\n";
  }
  const std::array<std::string, 4> escalation = EscalationRateLabels(state.EscalationRate);
  for (std::size_t k = 0; k < escalation.size(); ++k) {
    std::cout << "escalation " << k << ": " << escalation[k] << "\n";
  }
  PrintList(r.list);
}

void PrintCloseup(const char* name, const CloseupDrawing& d, const MoveWindow& window) {
  std::cout << "== closeup " << name << "\n"
            << "window: points " << window.first << " to " << window.last << "\n";
  if (!d.drawn) {
    std::cout << "not drawn\n";
    return;
  }
  const GraphFrame& f = d.frame;
  const GraphScales& s = d.scales;
  std::cout << "frame: left " << f.GraphLeft << " | right " << f.GraphRight << " | bottom "
            << f.GraphBottom << " | top " << f.GraphTop << "\n"
            << "scales: x " << Number(f.GraphScaleX) << " | y " << Number(f.GraphScaleY) << "\n"
            << "origins: x " << Number(static_cast<float>(f.GraphOriginX)) << " | y "
            << Number(static_cast<float>(f.GraphOriginY)) << "\n"
            << "range: distance " << Number(s.DistanceBegin) << " to " << Number(s.DistanceEnd)
            << " | level " << Number(s.LevelMin) << " to " << Number(s.LevelMax) << "\n"
            << "steps: x " << Number(s.StepX) << " | y " << Number(s.StepY) << "\n"
            << "divisions: x " << s.DivisionsX << " | y " << s.DivisionsY << " | label length "
            << s.TickLabelWidth << "\n"
            << "gradients: before " << Number(d.beforeGradient) << " | after "
            << Number(d.afterGradient) << "\n"
            << "roughness caption: " << d.kValueCaption << "\n"
            << "flow caption: " << d.flowCaption << "\n";
  std::cout << "== symbols (" << d.symbols.size() << ")\n";
  for (const CloseupSymbol& y : d.symbols) {
    std::cout << y.point << " side " << y.side << " | "
              << (y.picture ? draw::PictureName(*y.picture)
                            : "circle " + draw::ColourText(y.circle))
              << (y.highlighted ? " highlighted" : "") << " | " << y.left << " " << y.top << "\n";
  }
  PrintList(d.list);
}

// The close-ups of the details of a point: the theoretic one with the shift previewed, and the
// optimized one when optimized results exist.
void RunCloseups(const Arguments& args, const ProjectState& state, const SIValues& si,
                 const AnalysisTable& table, const AnalysisTable* optimized) {
  const Arguments::Closeup& c = *args.closeup;
  CloseupRequest r = ProjectCloseupRequest(false, state);
  r.hydraulic = true;
  r.staticLine = true;
  r.width = args.width;
  r.height = args.height;
  r.flow = table.EnteredPointFlow[1];
  r.flowFactor = si.FlowFactor;
  r.distanceFactor = si.DistanceFactor;
  r.levelFactor = si.LevelFactor;
  const draw::FixedTextMetrics metrics;
  DetailsPanel panel;
  ShowTheoreticDetails(panel, table, c.point, c.side, si.DistanceFactor, "");
  r.first = panel.window.first;
  r.last = panel.window.last;
  r.selected = panel.selectedValvePoint;
  r.shift = c.shift;
  PrintCloseup("new", DrawCloseupGraph(r, TableGraphData(table, si), metrics), panel.window);
  if (optimized == nullptr) return;
  ShowOptimizedDetails(panel, *optimized, c.point, si.DistanceFactor);
  r.optimized = true;
  r.first = panel.window.first;
  r.last = panel.window.last;
  r.selected = panel.selectedValvePoint;
  PrintCloseup("optimized", DrawCloseupGraph(r, TableGraphData(*optimized, si), metrics),
               panel.window);
}

// The request of a whole-line drawing with both gradelines, as the program makes it.
ProfileGraphRequest GraphRequest(const ProjectState& state, const Arguments& args,
                                 ProfileMember member, float flow, float flowFactor) {
  ProfileGraphRequest r = ProjectGraphRequest(member, state);
  r.fromLists = member == ProfileMember::View;
  r.hydraulic = true;
  r.staticLine = true;
  r.width = args.width;
  r.height = args.height;
  r.flow = flow;
  r.flowFactor = flowFactor;
  return r;
}

// The profile view's drawing of the whole entered profile: its own conversion and gradeline.
int RunViewGraph(ProjectState& state, const Arguments& args) {
  auto session = std::make_unique<Session>();
  AnalysisSession& a = session->analysis;
  const EngineResult converted = ConvertInputsToSI(state, *a.si, *a.table, *a.optimized);
  const EngineResult computed =
      converted.ok() ? CalculateHydraulicGradeline(state, *a.si, *a.table, *a.gradeline)
                     : converted;
  PrintNotices(computed.notices);
  if (!computed.ok()) {
    std::cout << "== failure\n" << computed.failure->text << "\n";
    return kRefused;
  }
  ProfileGraphRequest request =
      GraphRequest(state, args, ProfileMember::View, a.si->OperatingFlowSI[1], a.si->FlowFactor);
  request.beginIndex = 0;
  request.endIndex = state.PointCount - 1;
  const draw::FixedTextMetrics metrics;
  PrintGraph(DrawProfileGraph(request, ProfileViewData(state, *a.si, *a.table), metrics),
             ProfileMember::View);
  return EXIT_SUCCESS;
}

// The pipeline sections by their names in --print, in the print window's order.
constexpr std::pair<std::string_view, reports::PrintSectionRow> kPipelineSections[] = {
    {"general", reports::PrintSectionRow::GeneralData},
    {"profile", reports::PrintSectionRow::ProfileData},
    {"economic", reports::PrintSectionRow::EconomicData},
    {"plot-new", reports::PrintSectionRow::ProfilePlotNew},
    {"results-new", reports::PrintSectionRow::ResultsNew},
    {"comments-new", reports::PrintSectionRow::CommentsNew},
    {"economic-results", reports::PrintSectionRow::EconomicResults},
    {"plot-optimized", reports::PrintSectionRow::ProfilePlotOptimized},
    {"results-optimized", reports::PrintSectionRow::ResultsOptimized},
    {"comments-optimized", reports::PrintSectionRow::CommentsOptimized},
};

[[nodiscard]] bool IsPrintSection(std::string_view name) {
  return name == "pump-curve" || name == "deep-well" ||
         std::ranges::any_of(kPipelineSections, [name](const auto& s) { return s.first == name; });
}

// Each section named by --print on a surface of its own, its pages numbered from 1. The
// pipeline sections go through the print window's own section table, one ticked box a job.
// The whole-line graphs and the economic comparison are drawn first, as the results window
// draws them, so the plots and the economic results print what a user saw.
void PrintSections(const Arguments& args, const ProjectState& state, AnalysisSession& analysis,
                   const CommentList& comments, const CommentList& optimizationComments) {
  const reports::MillimetreMetrics metrics;
  const draw::FixedTextMetrics graphs;
  const reports::PageFoot foot{1, 0, 0};
  if (analysis.economic && analysis.economic->resultsShown) {
    const EconomicGraphInput input{analysis.economic->assessment.PresentValue,
                                   state.DiscountRate,
                                   state.EscalationRate,
                                   state.SystemType,
                                   state.CurrencyDollar,
                                   8835,
                                   4275};
    analysis.picCost = DrawEconomicComparison(input, graphs).list;
  }
  const float flow = analysis.table->EnteredPointFlow[1];
  (void)RenderPrintImage(
      analysis, GraphRequest(state, args, ProfileMember::New, flow, analysis.si->FlowFactor),
      graphs);
  if (state.OptimizedResultsAvailable == 1) {
    (void)RenderPrintImage(
        analysis,
        GraphRequest(state, args, ProfileMember::Optimized, flow, analysis.si->FlowFactor), graphs);
  }
  // The comment lines as the results window keeps them in the session.
  analysis.newComments = comments;
  analysis.optimizedComments = optimizationComments;
  PrintedRows rows = PrintedRowsOf(state, analysis);
  const reports::PrintSources sources = reports::PipelinePrintSources(
      state, analysis, std::move(rows.newResults), std::move(rows.optimizedResults),
      std::move(rows.economicGrid), rows.escalationTexts);
  const reports::PrintSections table = reports::PipelinePrintSections(sources);
  for (const std::string& section : args.printed) {
    reports::RecordingPageSurface surface(metrics);
    reports::PageHead head = reports::PipelinePageHead(
        state, std::filesystem::path(args.file).filename().string(), 0, text::Date{2000, 1, 1});
    if (section == "pump-curve") {
      // The pump view's picture; points it cannot draw open no view to print from.
      reports::PageWriter page(surface);
      head.pageNumber = 1;
      const PumpCurveResult pump = DrawPumpCurve(PumpCurveInputOf(state, 8115, 5175), graphs);
      if (pump.drawn()) reports::PrintPumpCurve(page, head, foot, pump.list);
      page.EndDocument();
    } else {
      const auto row = std::ranges::find_if(kPipelineSections,
                                            [&](const auto& s) { return s.first == section; });
      if (row == std::end(kPipelineSections)) continue;  // refused with the arguments
      reports::SectionFlags ticked{};
      ticked[static_cast<std::size_t>(row->second)] = true;
      std::int16_t pageNumber = 0;
      if (const std::optional<Notice> failure =
              reports::RunPrintJob({surface, 1, pageNumber, head, foot}, table, ticked)) {
        std::cout << "== print " << section << " failed: " << failure->text << "\n";
      }
    }
    PrintRecordedPages(section, surface);
  }
}

int Run(const Arguments& args) {
  if (args.file.ends_with(".qdw")) return RunDeepWell(args);
  auto session = std::make_unique<Session>();
  ProjectState& state = session->state;
  state.ProjectFileName = args.file;
  std::cout << "== analyse-project " << std::filesystem::path(args.file).filename().string()
            << "\n";

  // A fixed date: the open shows it only where the file's date is no date.
  const OpenOutcome opened = OpenProject(state, session->images.project, text::Date{2000, 1, 1});
  if (!opened.opened) {
    std::cout << "== open refused\n";
    if (opened.notice) PrintNotices({*opened.notice});
    return kRefused;
  }
  if (opened.warning) {
    std::cout << "== open warning\n";
    PrintNotices({*opened.warning});
  }

  if (args.graph == ProfileMember::View) return RunViewGraph(state, args);
  if (args.curveGraph == "pump") return RunPumpGraph(state, args);

  if (args.check) {
    const InputCheckOutcome checked =
        CheckAnalysisInput(testing::FormsFromFill(opened.fill), state);
    std::cout << "== check\n";
    if (checked.failure) {
      std::cout << "refused: " << checked.failure->title << " | " << checked.failure->text << "\n";
      return kRefused;
    }
    if (!checked.passed) {
      std::cout << "refused: the project has no file of its own\n";
      return kRefused;
    }
    std::cout << "passed\n";
  }

  AnalysisChoice choice;
  choice.newBurst = args.burst || !args.drain;
  choice.newDrain = args.drain || !args.burst;
  choice.economic = args.economic;
  const AnalysisRunResult run = RunAnalysisStages(state, choice, session->analysis.data());
  session->analysis.NewAnalysesText = NewAnalysesText(choice);
  session->analysis.economic = run.economic;

  PrintNotices(run.notices);
  std::cout << "== progress\n";
  for (std::size_t k = 0; k < run.progress.size(); ++k) {
    std::cout << (k == 0 ? "" : " ") << run.progress[k];
  }
  std::cout << "\n";
  if (!run.ok()) {
    std::cout << "== failure\n" << run.failure->text << "\n";
    return kRefused;
  }

  const AnalysisTable& t = *session->analysis.table;
  std::cout << "== results\n"
            << "theoretic pipeline: " << (run.newPipelineAnalysed ? "analysed" : "not analysed")
            << "\n"
            << "caption: " << run.analysesCaption << "\n"
            << "legend: " << (run.sewageLegend ? "sewage" : "water") << "\n"
            << "comment file: " << (run.commentFileWritten ? "written" : "not written") << "\n"
            << "optimized points: " << session->analysis.optimized->AnalysisPointCount << "\n";
  if (run.economic) PrintEconomicStage(*run.economic);
  std::cout << "== analysis table (" << t.AnalysisPointCount << " rows)\n";
  for (int i = 1; i <= t.AnalysisPointCount; ++i) PrintRow(t, i);
  std::cout << "== comments (" << run.comments.size() << " lines)\n";
  for (const std::string& line : run.comments) std::cout << line << "\n";
  if (!RunValveEdits(args, state, *session->analysis.si, *session->analysis.table)) {
    return kRefused;
  }

  // The texts the windows of the opened project show, as the Optimize button quotes them.
  const PipelineForms forms = testing::FormsFromFill(opened.fill);
  const OptimizationTexts texts = QuotedFormTexts(forms.general, forms.profile);
  CommentList optimizationComments;
  for (int press = 1; press <= args.presses; ++press) {
    const OptimizationResult optimized = OptimizeAirValvePositions(
        state, *session->analysis.si, t, *session->analysis.optimized, texts);
    const OptimizedTable& o = *session->analysis.optimized;
    std::cout << "== optimize, press " << press << "\n";
    PrintNotices(optimized.notices);
    if (!optimized.ok()) {
      std::cout << "== failure\n" << optimized.failure->text << "\n";
      return kRefused;
    }
    std::cout << "comment file: " << (optimized.commentFileWritten ? "written" : "not written")
              << " | optimized results: " << state.OptimizedResultsAvailable << "\n"
              << "== optimized table (" << o.AnalysisPointCount << " rows)\n";
    for (int i = 1; i <= o.AnalysisPointCount; ++i) PrintRow(o, i, false);
    std::cout << "== optimization comments (" << optimized.comments.size() << " lines)\n";
    for (const std::string& line : optimized.comments) std::cout << line << "\n";
    optimizationComments = optimized.comments;
  }
  if (args.graph) {
    const bool optimizedGraph = *args.graph == ProfileMember::Optimized;
    const AnalysisTable& drawn = optimizedGraph ? *session->analysis.optimized : t;
    const ProfileGraphRequest request = GraphRequest(
        state, args, *args.graph, t.EnteredPointFlow[1], session->analysis.si->FlowFactor);
    const draw::FixedTextMetrics metrics;
    PrintGraph(DrawProfileGraph(request, TableGraphData(drawn, *session->analysis.si), metrics),
               *args.graph);
  }
  if (args.closeup) {
    RunCloseups(args, state, *session->analysis.si, t,
                args.presses > 0 ? &*session->analysis.optimized : nullptr);
  }
  if (args.curveGraph == "system" || args.curveGraph == "economic") {
    if (!run.economic) {
      std::cout << "== graph " << args.curveGraph << "\nnot drawn\n";
    } else {
      PrintCurveGraphs(args.curveGraph, state, *run.economic, *session->analysis.si, args);
    }
  }
  PrintSections(args, state, session->analysis, run.comments, optimizationComments);
  return EXIT_SUCCESS;
}

}  // namespace

int Convert(char** argv) {
  const Conversion conversion = ConvertUnits(argv[0], argv[1], argv[2], argv[3]);
  if (conversion.notice) {
    std::cout << "failure: " << conversion.notice->text << " | " << conversion.notice->title
              << "\n";
    return kRefused;
  }
  std::cout << "label: \"" << *conversion.caption << "\"\n";
  return EXIT_SUCCESS;
}

int PressKeys(int count, char** keys) {
  Calculator calculator;
  std::string clipboard;
  for (int k = 0; k < count; ++k) {
    const KeyOutcome outcome = PressKey(calculator, keys[k], [&clipboard] { return clipboard; });
    if (outcome.clear) clipboard.clear();
    if (outcome.text) clipboard = *outcome.text;
    std::cout << keys[k] << " | \"" << calculator.display << "\" | \"" << calculator.memoryMark
              << "\"";
    if (outcome.refused) std::cout << " | refused: " << *outcome.refused;
    std::cout << "\n";
  }
  return EXIT_SUCCESS;
}

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "--convert") {
    if (argc != 6) return Usage("--convert needs GROUP FROM TO VALUE");
    return Convert(argv + 2);
  }
  if (argc >= 2 && std::string_view(argv[1]) == "--keys") return PressKeys(argc - 2, argv + 2);
  Arguments args;
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (arg == "--check") {
      args.check = true;
    } else if (arg == "--burst") {
      args.burst = true;
    } else if (arg == "--drain") {
      args.drain = true;
    } else if (arg == "--economic") {
      args.economic = true;
    } else if (arg == "--optimize") {
      const std::optional<double> presses =
          k + 1 < argc ? text::ParseNumber(argv[k + 1]) : std::nullopt;
      if (!presses || *presses < 1 || *presses > 100 || *presses != std::floor(*presses)) {
        return Usage("--optimize needs a number of presses from 1 to 100");
      }
      ++k;
      args.presses = static_cast<int>(*presses);
    } else if (arg == "--graph") {
      const std::string_view member = k + 1 < argc ? argv[k + 1] : "";
      if (member == "new") {
        args.graph = ProfileMember::New;
      } else if (member == "optimized") {
        args.graph = ProfileMember::Optimized;
      } else if (member == "view") {
        args.graph = ProfileMember::View;
      } else if (member == "pump" || member == "system" || member == "economic") {
        args.curveGraph = member;
      } else {
        return Usage("--graph needs new, optimized, view, pump, system or economic");
      }
      ++k;
    } else if (arg == "--size") {
      const double w = k + 1 < argc ? text::ParseNumber(argv[k + 1]).value_or(0) : 0;
      const double h = k + 2 < argc ? text::ParseNumber(argv[k + 2]).value_or(0) : 0;
      if (w < 1 || h < 1 || w > 32767 || h > 32767) {
        return Usage("--size needs a width and a height from 1 to 32767 twips");
      }
      k += 2;
      args.width = w;
      args.height = h;
    } else if (arg == "--remove" || arg == "--move") {
      const bool move = arg == "--move";
      const int needed = move ? 3 : 2;
      const double point = k + 1 < argc ? text::ParseNumber(argv[k + 1]).value_or(0) : 0;
      const double side = k + 2 < argc ? text::ParseNumber(argv[k + 2]).value_or(0) : 0;
      if (k + needed >= argc || point < 1 || point > MaxAnalysisPoints ||
          point != std::floor(point) || (side != 1 && side != 2)) {
        return Usage(std::string(arg) + " needs a point from 1 to 1000, a side 1 or 2" +
                     (move ? " and a shift caption" : ""));
      }
      args.edits.push_back({move, static_cast<std::int16_t>(point), static_cast<int>(side),
                            move ? argv[k + 3] : ""});
      k += needed;
    } else if (arg == "--closeup") {
      const double point = k + 1 < argc ? text::ParseNumber(argv[k + 1]).value_or(0) : 0;
      const double side = k + 2 < argc ? text::ParseNumber(argv[k + 2]).value_or(0) : 0;
      double shift = 0;
      bool shifted = false;
      if (k + 3 < argc) {
        if (const std::optional<double> v = text::ParseNumber(argv[k + 3])) {
          shift = *v;
          shifted = true;
        }
      }
      if (k + 2 >= argc || point < 1 || point > MaxAnalysisPoints || point != std::floor(point) ||
          (side != 1 && side != 2)) {
        return Usage("--closeup needs a point from 1 to 1000, a side 1 or 2 and perhaps a shift");
      }
      if (!std::isfinite(shift) || std::fabs(shift) > 20) {
        return Usage("--closeup takes a shift from -20 to 20 display units");
      }
      args.closeup = Arguments::Closeup{static_cast<std::int16_t>(point), static_cast<int>(side),
                                        static_cast<float>(shift)};
      k += shifted ? 3 : 2;
    } else if (arg == "--print") {
      const std::size_t before = args.printed.size();
      while (k + 1 < argc && IsPrintSection(argv[k + 1])) {
        args.printed.emplace_back(argv[++k]);
      }
      if (args.printed.size() == before) {
        return Usage(
            "--print needs one or more of general, profile, economic, plot-new, results-new, "
            "comments-new, economic-results, plot-optimized, results-optimized, "
            "comments-optimized, pump-curve, deep-well");
      }
    } else if (arg.starts_with("--")) {
      return Usage("unknown option " + std::string(arg));
    } else if (args.file.empty()) {
      args.file = arg;
    } else {
      return Usage("more than one project file");
    }
  }
  if (args.file.empty()) return Usage("no project file");
  const bool deepWell = args.file.ends_with(".qdw");
  for (const std::string& section : args.printed) {
    if ((section == "deep-well") != deepWell) {
      return Usage("a deep-well project prints only deep-well, a pipeline project not it");
    }
  }
  return Run(args);
}
