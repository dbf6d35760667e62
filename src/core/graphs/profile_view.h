#pragma once
// The profile view's own working values: it converts the entered profile and computes its
// gradelines into tables of its own, never those of the analysis, so opening the view leaves
// the results of the last run as they were.

#include <memory>
#include <string>
#include <vector>

#include "core/engine/analysis_table.h"
#include "core/engine/gradeline.h"
#include "core/engine/optimized_table.h"
#include "core/engine/si_values.h"
#include "core/graphs/profile_graph.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"

namespace qkiro {

struct ProfileViewTables {
  // The tables are large, so they live on the heap.
  std::unique_ptr<SIValues> si = std::make_unique<SIValues>();
  std::unique_ptr<AnalysisTable> table = std::make_unique<AnalysisTable>();
  std::unique_ptr<OptimizedTable> optimized = std::make_unique<OptimizedTable>();
  std::unique_ptr<GradelineValues> gradeline = std::make_unique<GradelineValues>();
  bool gradelines = false;  // computed; without them the view draws none
};

struct ProfileViewSetup {
  std::vector<std::string> lists;  // each entered distance, "#0.000", for both lists
  int beginIndex = 0;
  int endIndex = -1;
  Notices notices;  // the gradeline's messages, or the warning that there are none
};

inline constexpr const char* NoGradelinesText =
    "The gradelines of this profile could not be computed.";

// Converts the entered profile and computes its gradelines into the view's tables; the lists
// select the first and the last point. A failure of either leaves the view without gradelines
// and says so.
[[nodiscard]] ProfileViewSetup InitProfileView(ProjectState& state, ProfileViewTables& tables);

// The drawing request of the view: the lists' stretch with the gradelines not hidden, when
// there are any, captioned with the flow the gradeline was computed for.
struct ProfileViewChoice {
  int beginIndex = -1;
  int endIndex = -1;
  bool hideHGL = false;
  bool hideStatic = false;
  double width = 0;  // the picture's inner size, twips
  double height = 0;
};
[[nodiscard]] ProfileGraphRequest ProfileViewRequest(const ProjectState& state,
                                                     const ProfileViewTables& tables,
                                                     const ProfileViewChoice& choice);

}  // namespace qkiro
