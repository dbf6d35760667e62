#pragma once
// The program's half of an analysis run: it stores and checks the inputs, prepares a new
// results window, runs the computing stages with the analysis window showing each progress
// value and notice as it arises, fills the results window from what they return and hands back
// to the analysis window's summary.

#include "core/analysis/analysis_run.h"

namespace qkiro {

class ResultsHost;
class frmAnalyse;

// Called by the analysis window's Analyse with the chosen analyses. On return the analysis
// window shows its summary with its timer running, or it has been closed: after a failed check
// the window of the failing input is shown, after a failed run the general data.
void RunAnalyses(ResultsHost& host, frmAnalyse& window, const AnalysisChoice& choice);

}  // namespace qkiro
