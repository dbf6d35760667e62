/*
 * Prepares the view's tables and builds its drawing request from them. InitProfileView must run
 * first: it converts the inputs, computes the gradelines from the result, and sets the flag that
 * ProfileViewRequest checks before asking for either gradeline.
 */
#include "core/graphs/profile_view.h"

#include <algorithm>

#include "core/engine/si_conversion.h"
#include "core/model/message_titles.h"
#include "core/text/format.h"

namespace qkiro {

ProfileViewSetup InitProfileView(ProjectState& state, ProfileViewTables& tables) {
  ProfileViewSetup setup;
  // Cleared first, so tables used before cannot keep a true flag when this run fails.
  tables.gradelines = false;
  const EngineResult converted =
      ConvertInputsToSI(state, *tables.si, *tables.table, *tables.optimized);
  // Point numbers start at 1, so the highest usable index is ProfileArraySize - 1.
  const int count = std::clamp<int>(state.PointCount, 0, ProfileArraySize - 1);
  for (int i = 1; i <= count; ++i) {
    setup.lists.push_back(
        text::Format(state.AccumulatedLength[static_cast<std::size_t>(i)], "#0.000"));
  }
  // List positions start at 0: five points give 4, and none gives -1.
  setup.endIndex = count - 1;
  setup.notices = converted.notices;
  if (converted.ok()) {
    EngineResult computed =
        CalculateHydraulicGradeline(state, *tables.si, *tables.table, *tables.gradeline);
    setup.notices.insert(setup.notices.end(), computed.notices.begin(), computed.notices.end());
    tables.gradelines = computed.ok();
  }
  if (!tables.gradelines) {
    setup.notices.push_back(Notice{ProgramTitle, NoGradelinesText, NoticeIcon::Warning});
  }
  return setup;
}

ProfileGraphRequest ProfileViewRequest(const ProjectState& state, const ProfileViewTables& tables,
                                       const ProfileViewChoice& choice) {
  ProfileGraphRequest r = ProjectGraphRequest(ProfileMember::View, state);
  r.fromLists = true;
  r.beginIndex = choice.beginIndex;
  r.endIndex = choice.endIndex;
  // The hide choice can only remove a computed line.
  r.hydraulic = tables.gradelines && !choice.hideHGL;
  r.staticLine = tables.gradelines && !choice.hideStatic;
  r.width = choice.width;
  r.height = choice.height;
  // The view captions the flow its gradeline was computed for, lowered or not.
  r.flow = tables.si->OperatingFlowSI[1];
  r.flowFactor = tables.si->FlowFactor;
  return r;
}

}  // namespace qkiro
