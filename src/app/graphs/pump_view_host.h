#pragma once
// The pump view's way into the main window: the platform, the project, the print service and
// the pump data window the view hands back to when it closes.

namespace qkiro {

struct Platform;
struct ProjectState;
class PrintService;

class PumpViewHost {
 public:
  virtual ~PumpViewHost() = default;
  virtual Platform& platform() = 0;
  virtual ProjectState& state() = 0;
  virtual PrintService& printing() = 0;
  // The view is the visible project window now.
  virtual void PumpViewLoaded() = 0;
  // Unloads the view and shows the pump data window again.
  virtual void ClosePumpView() = 0;
};

}  // namespace qkiro
