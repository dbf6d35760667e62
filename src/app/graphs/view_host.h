#pragma once
// The profile view's way into the main window: the platform, the project and the windows the
// view hands over to when it closes.

#include <cstdint>
#include <string>

#include "app/common/single_page_print.h"

namespace qkiro {

struct Platform;
struct ProjectState;

class ViewHost {
 public:
  virtual ~ViewHost() = default;
  virtual Platform& platform() = 0;
  virtual ProjectState& state() = 0;
  // The view is the visible project window now.
  virtual void ProfileViewLoaded() = 0;
  // Unloads the view; OK then shows the profile window, the close box nothing.
  virtual void UnloadProfileView() = 0;
  virtual void ShowProfileWindow() = 0;
  // The general-data window's file label: the printed project's own file, or
  // NewProjectFileLabel while it has none.
  [[nodiscard]] virtual std::string ProjectFileLabel() = 0;
  // The page counter of the print document, and the printer's pages of a print job.
  [[nodiscard]] virtual std::int16_t& PrintPageNumber() = 0;
  [[nodiscard]] virtual const PrintJobSurfaceFactory& PrintJobSurfaces() = 0;
};

}  // namespace qkiro
