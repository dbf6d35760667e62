#pragma once
// What the analysis and results windows use of the program around them: the platform, the
// project state and the analysis session, the MDI area the results window lives in, notices,
// hints, the data windows (shown, and read as snapshots), the project procedures and the
// registration of the results window. The main window provides it in the program.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/model/general_form.h"
#include "core/model/pipeline_project.h"
#include "core/model/profile_form.h"
#include "core/model/project_window.h"

class QMdiArea;

namespace qkiro {

struct AnalysisSession;
struct Notice;
struct Platform;
struct ProjectState;
class HintSink;
class PrintService;
class ProjectForm;
class ResultsDrawings;

class ResultsHost {
 public:
  virtual ~ResultsHost() = default;

  virtual Platform& platform() = 0;
  virtual ProjectState& state() = 0;
  // The analyses' working values and tables, and the choice of the last run.
  virtual AnalysisSession& analysis() = 0;
  // The main window's client area that holds the project windows.
  virtual QMdiArea& mdiArea() = 0;

  // A message the core returned.
  virtual void ShowNotice(const Notice& notice) = 0;
  // The hint panel of the main window's status bar.
  virtual HintSink& hints() = 0;

  // A data window (General, Profile or Economic), created on first use: at top 0, left 0 of the
  // client area, or where it stands.
  virtual void ShowAtTopLeft(ProjectWindow window) = 0;
  virtual void Show(ProjectWindow window) = 0;
  // The data windows as they stand.
  [[nodiscard]] virtual GeneralFormData GeneralSnapshot() = 0;
  [[nodiscard]] virtual ProfileFormData ProfileSnapshot() = 0;

  // The project procedures: the inputs stored (nothing for a cancelled save dialog), and checked
  // for an analysis (false when the check failed).
  [[nodiscard]] virtual SaveStatus SaveProject() = 0;
  [[nodiscard]] virtual std::optional<SaveStatus> SaveProjectAs() = 0;
  [[nodiscard]] virtual bool ValidateAnalysisInput() = 0;

  // The drawings of a new results window's graphs.
  [[nodiscard]] virtual std::unique_ptr<ResultsDrawings> CreateResultsDrawings() = 0;

  // The program's printing.
  virtual PrintService& printing() = 0;

  // The results window: registered as loaded, or the one loaded (nullptr when none is).
  virtual void SetResultsWindow(ProjectForm& window) = 0;
  [[nodiscard]] virtual ProjectForm* ResultsWindowIfLoaded() = 0;
};

}  // namespace qkiro
