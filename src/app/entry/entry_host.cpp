#include "app/entry/entry_host.h"

#include "app/entry/frmprofile.h"
#include "core/model/project_state.h"

namespace qkiro {

void EntryHost::ShowResultsOrAnalysis() {
  const bool results = state().ResultsAvailable == 1;
  // The analysis reads the data: the panel's open entry first, as its OK would take it.
  if (!results && !Profile().TakeControlPointEntry()) return;
  if (results) ShowResultsWindow();
  Hide(ProjectWindow::General);
  Hide(ProjectWindow::Profile);
  Hide(ProjectWindow::Economic);
  if (!results) ShowAnalysisWindow();
}

}  // namespace qkiro
