#pragma once
// The one place where the results window's Optimize reaches the optimisation of the optimized
// table: the window texts its comment lines quote, the call, and what it returns to the window.

#include <optional>
#include <string>

#include "core/analysis/comment_list.h"
#include "core/model/notice.h"

namespace qkiro {

class MDIProject;

// The texts of the windows the optimisation's comments quote, each without blanks at its ends:
// the profile's distance unit, the allowable differential pressure and its unit, the filling
// velocity and its unit.
struct OptimisationQuotes {
  std::string distanceUnit;
  std::string pressure;
  std::string pressureUnit;
  std::string fillingVelocity;
  std::string fillingVelocityUnit;
  friend bool operator==(const OptimisationQuotes&, const OptimisationQuotes&) = default;
};

[[nodiscard]] OptimisationQuotes QuotedWindowTexts(MDIProject& main);

struct OptimisationOutcome {
  CommentList comments;  // the optimized pipeline's comment lines
  Notices notices;       // to show, in order
};

// The optimisation is part of the program.
[[nodiscard]] bool OptimisationAvailable();

// Optimises the optimized table of the main window's analysis session as the previous press
// left it; nothing when the optimisation is not available.
[[nodiscard]] std::optional<OptimisationOutcome> RunOptimisation(MDIProject& main);

}  // namespace qkiro
