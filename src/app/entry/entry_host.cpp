#include "app/entry/entry_host.h"

#include "core/model/project_state.h"

namespace qkiro {

void EntryHost::ShowResultsOrAnalysis() {
  const bool results = state().ResultsAvailable == 1;
  if (results) ShowResultsWindow();
  Hide(ProjectWindow::General);
  Hide(ProjectWindow::Profile);
  Hide(ProjectWindow::Economic);
  if (!results) ShowAnalysisWindow();
}

}  // namespace qkiro
