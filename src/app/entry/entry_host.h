#pragma once
// What the economic-data window and the import wizard need of the program around them: the
// project state, the platform services, the hint panel, the results flags and the other
// project windows.

#include <QString>

namespace qkiro {

struct Platform;
struct ProjectState;

class EntryHost {
 public:
  virtual ~EntryHost() = default;

  virtual ProjectState& State() = 0;
  virtual Platform& Services() = 0;
  // Panel 3 of the main window's status bar.
  virtual void SetHint(const QString& text) = 0;
  // Discards the results after an input edit (closes the results window while it shows them).
  virtual void InvalidateResults() = 0;
  // Shows the general-data or the profile window where it stands.
  virtual void ShowGeneral() = 0;
  virtual void ShowProfile() = 0;
  // The results window when results of the current inputs exist, otherwise the analysis; the
  // host hides the data windows when it shows either.
  virtual void ShowResultsOrAnalysis() = 0;
  // The pump view of the curve just copied into the state.
  virtual void ShowPumpView() = 0;
  // The profile grid rebuilt from the profile arrays.
  virtual void ShowProfileGrid() = 0;
};

}  // namespace qkiro
