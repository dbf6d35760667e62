#pragma once
// The pump view's way into the main window: the platform, the project, the pump data window
// the view hands back to when it closes, and the print document's page counter.

#include <cstdint>
#include <string>

#include "app/common/single_page_print.h"

namespace qkiro {

struct Platform;
struct ProjectState;

class PumpViewHost {
 public:
  virtual ~PumpViewHost() = default;
  virtual Platform& platform() = 0;
  virtual ProjectState& state() = 0;
  // The view is the visible project window now.
  virtual void PumpViewLoaded() = 0;
  // Unloads the view and shows the pump data window again.
  virtual void ClosePumpView() = 0;
  // The page counter of the print document, and the printer's pages of a print job.
  [[nodiscard]] virtual std::int16_t& PrintPageNumber() = 0;
  [[nodiscard]] virtual const PrintJobSurfaceFactory& PrintJobSurfaces() = 0;
  // The general-data window's file label: the printed project's own file, or
  // NewProjectFileLabel while it has none.
  [[nodiscard]] virtual std::string ProjectFileLabel() = 0;
};

}  // namespace qkiro
