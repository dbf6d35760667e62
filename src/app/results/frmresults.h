#pragma once
// The results window: the outcome of an analysis run in four tabs (profile plot, result grids,
// comments, economics) with its commands. Every run builds a new one, hidden; the analysis
// window's Continue shows it. Its controls are members under their own names, because the run,
// the fills and later the graphs and the valve editing work on them.

#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/graph_widget.h"
#include "app/common/project_form.h"
#include "app/common/results_drawings.h"
#include "core/analysis/analysis_run.h"
#include "core/editing/valve_selection.h"
#include "core/graphs/graph_frame.h"
#include "core/results/csv_export.h"
#include "core/results/results_window_state.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QToolButton;

namespace qkiro {

class ResultsHost;
class TextGridView;
struct AnalysisSession;

class frmResults : public ProjectForm {
  Q_OBJECT
 public:
  explicit frmResults(ResultsHost& host);
  ~frmResults() override;

  // The graphs the window asks for.
  [[nodiscard]] ResultsDrawings& drawings() { return *drawings_; }
  // The profile plot of the theoretic or of the optimized pipeline, the stretch as
  // GraphFromLists says; a refusal is shown.
  void DrawNewGraph();
  void DrawOptimizedGraph();

  // What the analysis run does to the window: its states before the stages (tabs and options
  // disabled, comment lists cleared, the fluid's pictures), then everything the run returned.
  void PrepareForRun(bool sewage);
  void ShowRun(const AnalysisRunResult& run);

  // The fills.
  void FillResultsGrid();
  void FillOptimizedResultsGrid();
  void FillDistanceLists();
  void FillDistanceListsOptimized();
  void ShowDutyPoints();
  void ShowEconomicParameters();
  // The legend's escalation captions of the economic comparison.
  void ShowEscalationRates();
  // The economic grid, saving and legend captions of an assessment.
  void ShowEconomicResults(const EconomicResult& economic);
  // The legend's control-point pictures of the fluid.
  void SetResultsPictures(bool sewage);

  // The exports of the two grids.
  void ExportNewResults();
  void ExportOptimizedResults();

  // Event handlers.
  void Form_Load();
  void chkHydraulic_Click();
  void chkStatic_Click();
  void sscView_Click();
  void optNew_Click();
  void optOptimized_Click();
  void picGraph_MouseDown(Qt::MouseButton button);
  void picMoveGraph_MouseDown(Qt::MouseButton button);
  // The valve editing: the pointer over the plot, the details panel and its commands.
  void picGraph_MouseMove(double x, double y);
  // A left release opens the point under the pointer, found as the pointer's move finds it.
  void picGraph_MouseUp(double x, double y, Qt::MouseButton button);
  void optUP_Click();
  void optDown_Click();
  void sscPrevious_Click();
  void sscNext_Click();
  void sscCancel_Click();
  void sscDelete_Click();
  void sscMove_Click();
  void sscCombine_Click();
  void sscCombineLeft_Click();
  void sscOK_Click();
  void sscCancelCombine_Click();
  void hscMoveDistance_Change();
  // The details panel as the last details left it.
  [[nodiscard]] const DetailsPanel& details() const { return details_; }
  void picSystemCurve_MouseDown(Qt::MouseButton button);
  void picCost_MouseDown(Qt::MouseButton button);
  void picSystemCurve_MouseMove(double x, double y);
  void sscComment_Click();
  void sscOptimize_Click();
  void tmrOptimize_Timer();
  void sscContinueOptimize_Click();
  void sscPrintView_Click();
  void sscProject_Click();
  void sscProfile_Click();
  void sscEconomics_Click();
  void sscHelp_Click();
  void sscExportNewToFile_Click();
  void sscExportOptimizeToFile_Click();

  // The time the optimisation bar shows, in ms.
  std::int16_t OptimizeElapsed = 0;

  // Tabs.
  QTabWidget* sstResults = nullptr;
  QTabWidget* sstCalculatedResults = nullptr;
  QTabWidget* sstComments = nullptr;
  QTabWidget* sstEconomics = nullptr;

  // "Profile Plot".
  QFrame* fraPlot = nullptr;
  GraphWidget* picGraph = nullptr;
  QCheckBox* chkHydraulic = nullptr;
  QCheckBox* chkStatic = nullptr;
  QLabel* lblKValue = nullptr;
  QLabel* lblFlow = nullptr;
  QGroupBox* Frame1 = nullptr;
  QComboBox* comBegin = nullptr;
  QComboBox* comEnd = nullptr;
  QPushButton* sscView = nullptr;
  QPushButton* sscPrintView = nullptr;
  QGroupBox* fraNew = nullptr;
  std::array<QLabel*, 8> imgCP{};  // 1 to 7
  QLabel* imgAirvalve = nullptr;
  QLabel* imgAirValveSmallOrifice = nullptr;
  QPushButton* sscOptimize = nullptr;
  QGroupBox* Frame7 = nullptr;
  QLabel* lblX = nullptr;
  QLabel* lblY = nullptr;
  QGroupBox* Frame10 = nullptr;
  QRadioButton* optNew = nullptr;
  QRadioButton* optOptimized = nullptr;
  // The optimisation panel.
  QFrame* sspOp = nullptr;
  QFrame* sspOptimize = nullptr;
  QProgressBar* proOptimize = nullptr;
  QPushButton* sscContinueOptimize = nullptr;
  std::array<QLabel*, 4> lblOptimize{};
  QTimer tmrOptimize;
  // The position-details panel of the valve editing.
  QFrame* sspDetails = nullptr;
  GraphWidget* picMoveGraph = nullptr;
  QLabel* lblSelected = nullptr;
  QRadioButton* optDown = nullptr;
  QRadioButton* optUP = nullptr;
  QLabel* lblDetailX = nullptr;
  QLabel* lblDetailY = nullptr;
  QLabel* lblDetailDescription = nullptr;
  QLabel* imgDetails = nullptr;
  QPushButton* sscCombine = nullptr;
  QPushButton* sscMove = nullptr;
  QPushButton* sscDelete = nullptr;
  QPushButton* sscPrevious = nullptr;
  QPushButton* sscNext = nullptr;
  QPushButton* sscCancel = nullptr;
  QScrollBar* hscMoveDistance = nullptr;
  QLabel* lblMove = nullptr;
  QLabel* lblMoveDistance = nullptr;
  // The combine panel inside the details panel.
  QFrame* sspCombine = nullptr;
  QLabel* lblCombine = nullptr;
  QPushButton* sscCombineLeft = nullptr;
  QPushButton* sscCombineRight = nullptr;
  QPushButton* sscOK = nullptr;
  QPushButton* sscCancelCombine = nullptr;

  // "Calculated Results".
  QLabel* lblAnalysesNew = nullptr;
  TextGridView* msgResultsNew = nullptr;
  TextGridView* msgResultsOptimize = nullptr;
  QPushButton* sscExportNewToFile = nullptr;
  QPushButton* sscExportOptimizeToFile = nullptr;

  // "Comments".
  QPlainTextEdit* rtbCommentsNew = nullptr;
  QPlainTextEdit* rtbCommentsOptimize = nullptr;
  QListWidget* lstCommentsNew = nullptr;
  QListWidget* lstCommentsOptimize = nullptr;

  // "Economics".
  GraphWidget* picCost = nullptr;
  TextGridView* msgEconomic = nullptr;
  std::array<QLabel*, 4> lblABCD{};  // lblA to lblD
  std::array<QLabel*, 4> lblEscalationRates{};
  QLabel* lblPeriod = nullptr;
  QLabel* lblEscalation = nullptr;
  QLabel* lblDiscountRate = nullptr;
  QGroupBox* fraEnergySaving = nullptr;
  QLabel* lblChange = nullptr;
  QLabel* lblSaving = nullptr;
  GraphWidget* picSystemCurve = nullptr;
  QLabel* lblH = nullptr;
  QLabel* lblQ = nullptr;
  QPushButton* sscComment = nullptr;
  TextGridView* msgDutyPoint = nullptr;

  // Navigation.
  QGroupBox* Frame2 = nullptr;
  QPushButton* sscProject = nullptr;
  QPushButton* sscProfile = nullptr;
  QPushButton* sscEconomics = nullptr;
  QToolButton* sscHelp = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreatePlotTab(QWidget* page);
  // The plot: the request from the window's own controls, drawn and its outcome shown.
  [[nodiscard]] ProfileGraphRequest PlotRequest(ProfileMember member) const;
  void DrawPlot(ProfileMember member);
  void RedrawFromLists();
  // The plot on show drawn again, its stretch kept whatever the lists hold; false (nothing shown,
  // the lists untouched) when no plot of the member is on show or it cannot be drawn.
  bool RedrawShownPlot(ProfileMember member);
  void KeepShownPlot(ProfileMember member, const ProfileDrawing& drawing);
  // A graph's picture on the clipboard, confirmed by its message.
  void CopyGraph(const GraphWidget& graph, const char* message);
  void CreateDetailsPanel();
  void CreateCombinePanel();
  // The panel's texts, controls and slider for the point and side chosen, then the close-up.
  void ShowPositionDetails();
  // The same without the close-up: of the pipeline on show, and the optimized pipeline's own.
  void FillPositionDetails();
  void FillPositionDetailsOptimized();
  // The side texts of the panel from the table of the pipeline shown.
  void ShowSideTexts(const AnalysisTable& table, std::int16_t point, int side);
  // The slider and its caption from the panel's state.
  void ShowSlider();
  // How the panel's commands leave it: sides off and disabled, editing disabled.
  void DetailsReset();
  // The close-up graph of the selected valve from the panel's state and the window's own
  // controls, with the captions under the graphs.
  [[nodiscard]] CloseupRequest MoveGraphRequest(bool optimized) const;
  void DrawMoveGraph(bool optimized);
  void DrawNewMoveGraph();
  [[nodiscard]] int ShownSide() const;
  // What an edit did to the theoretic table: a valve changed in place, or the line rebuilt.
  enum class TableEdit { ValveInPlace, LineRebuilt };
  // The one road after an edit: the plot, its print image, the grid, the lists and the close-up
  // each renewed once, in that order.
  void TableChanged(TableEdit edit);
  void CreateOptimizePanel(QWidget* page);
  void CreateResultsTab(QWidget* page);
  void CreateCommentsTab(QWidget* page);
  void CreateEconomicsTab(QWidget* page);
  void CreateNavigation();
  void ApplyStates(const ResultsWindowStates& states);
  void ShowComments(QListWidget* list, QPlainTextEdit* box, const CommentList& lines);
  void Export(ResultTable table);
  // The optimisation of the optimized table and its comments; false when it could not run.
  [[nodiscard]] bool OptimizeAirValvePositions();

  ResultsHost& host_;
  AnalysisSession& session_;
  std::unique_ptr<ResultsDrawings> drawings_;
  // The plot on show, for the pointer and the click: its pipeline, its frame and the first and
  // last point of its stretch; none before the first drawing.
  struct ShownPlot {
    ProfileMember member = ProfileMember::New;
    GraphFrame frame;
    int first = 0;
    int last = 0;
  };
  std::optional<ShownPlot> plotShown_;
  // Where a pointer position lies on the plot on show: inside the data area across and up, and
  // the point of the stretch nearest across (the current one where the pointer is outside across).
  struct PointerHit {
    bool across = false;
    bool within = false;
    std::int16_t point = 0;
  };
  [[nodiscard]] PointerHit HitOnShownPlot(double x, double y, std::int16_t current) const;
  DetailsPanel details_;
  bool showingSlider_ = false;  // the slider is set from code: no redraw of its own
};

}  // namespace qkiro
