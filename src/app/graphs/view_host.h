#pragma once
// The profile view's way into the main window: the platform, the project, the print service
// and the windows the view hands over to when it closes.

namespace qkiro {

struct Platform;
struct ProjectState;
class PrintService;

class ViewHost {
 public:
  virtual ~ViewHost() = default;
  virtual Platform& platform() = 0;
  virtual ProjectState& state() = 0;
  virtual PrintService& printing() = 0;
  // The view is the visible project window now.
  virtual void ProfileViewLoaded() = 0;
  // Unloads the view; OK then shows the profile window, the close box nothing.
  virtual void UnloadProfileView() = 0;
  virtual void ShowProfileWindow() = 0;
};

}  // namespace qkiro
