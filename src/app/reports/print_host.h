#pragma once
// What the print window uses of the program around it: the platform, the project and its
// analyses, the hint panel, the page counter and printed pages of a print job, what the
// general-data and results windows hold for the pages, and the project windows it hands back to.

#include <cstdint>
#include <string>
#include <vector>

#include "app/common/single_page_print.h"
#include "core/model/project_window.h"

namespace qkiro {

struct AnalysisSession;
struct Platform;
struct ProjectState;
class HintSink;

class PrintHost {
 public:
  virtual ~PrintHost() = default;
  virtual Platform& platform() = 0;
  virtual ProjectState& state() = 0;
  virtual AnalysisSession& analysis() = 0;
  virtual HintSink& hints() = 0;
  // The page counter of the print document, and the printer's pages of a print job.
  [[nodiscard]] virtual std::int16_t& PrintPageNumber() = 0;
  [[nodiscard]] virtual const PrintJobSurfaceFactory& PrintJobSurfaces() = 0;
  // The general-data window's file label: the printed project's own file, or
  // NewProjectFileLabel while it has none.
  [[nodiscard]] virtual std::string ProjectFileLabel() = 0;
  // The comment lines the results window shows for the theoretic or the optimized pipeline;
  // none while no results window is loaded.
  [[nodiscard]] virtual std::vector<std::string> ResultsComments(bool optimized) = 0;
  // The general-data window's frame back to its normal state; a hidden window stays hidden.
  virtual void GeneralWindowNormal() = 0;
  // A project window shown where it stands.
  virtual void Show(ProjectWindow window) = 0;
  // The project window the last hide recorded, shown again.
  virtual void RestoreProjectForm() = 0;
};

}  // namespace qkiro
