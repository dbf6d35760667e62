#pragma once
// The print images of the two pipelines: the printed plot pages take the last whole-line graph
// of each. Only a whole-line drawing of a results member renews one, its own pipeline's, as it
// was finished by the graph routine, before the window adds anything to it.

#include "core/analysis/analysis_session.h"
#include "core/draw/text_metrics.h"
#include "core/graphs/profile_graph.h"

namespace qkiro {

// The print image of a member's pipeline; nothing for the profile view.
[[nodiscard]] draw::DisplayList* PrintImageOf(AnalysisSession& session, ProfileMember member);

// Keeps a finished drawing as its pipeline's print image when it is a whole-line drawing of
// a results member; any other drawing leaves both images as they are.
void KeepPrintImage(AnalysisSession& session, ProfileMember member, const ProfileDrawing& drawing);

// Draws the whole line of a results member's table into its print image alone: the screen,
// the plotted points and any frame kept by a window stay as they are. The request's stretch
// is ignored. False, the image as it was, when the routine refuses or for the profile view.
[[nodiscard]] bool RenderPrintImage(AnalysisSession& session, ProfileGraphRequest request,
                                    const draw::TextMetrics& metrics);

}  // namespace qkiro
