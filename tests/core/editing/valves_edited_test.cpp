// The table's mark of valve edits: set by an edit that changed a valve, never by one that was
// refused or warned, and kept through later edits.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/editing/valve_combine.h"
#include "core/editing/valve_edit.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"
#include "editing_fixture.h"

namespace qkiro {
namespace {

using test::EditTable;

TEST(ValvesEdited, OnlyAnEditThatChangedAValveMarksTheTable) {
  struct Case {
    const char* what;
    std::function<void(const ProjectState&, const SIValues&, AnalysisTable&)> edit;
    bool edited;
  };
  const Case cases[] = {
      {"remove", [](auto&, auto&, AnalysisTable& t) { (void)RemoveAirValve(t, 2, 1, 0); }, true},
      {"remove of a side without a valve",
       [](auto&, auto&, AnalysisTable& t) { (void)RemoveAirValve(t, 1, 1, 0); }, false},
      {"move",
       [](auto& s, auto& si, AnalysisTable& t) { (void)MoveAirValve(s, si, t, 2, "5.00 m"); },
       true},
      {"move of an inner point by nothing",
       [](auto& s, auto& si, AnalysisTable& t) { (void)MoveAirValve(s, si, t, 2, "0.00 m"); },
       false},
      {"move of a valve moved before",
       [](auto& s, auto& si, AnalysisTable& t) { (void)MoveAirValve(s, si, t, 3, "1.00 m"); },
       false},
      {"combine", [](auto&, auto&, AnalysisTable& t) { (void)CombineAirValves(t, 2, 0, 0); }, true},
      {"combine beyond the distance limit",
       [](auto&, auto&, AnalysisTable& t) { (void)CombineAirValves(t, 4, 0, 0); }, false},
      {"combine on a gravitation line",
       [](auto&, auto&, AnalysisTable& t) { (void)CombineAirValves(t, 2, 1, 0); }, false},
  };
  const auto state = std::make_unique<ProjectState>();
  const auto si = std::make_unique<SIValues>();
  for (const Case& c : cases) {
    // A pumping line: point 3 holds a valve moved there, point 4 stands 500 m further on.
    auto t = EditTable({{0, 0, 0, 0, 1}, {50, 2, 0, 1}, {60, 3, 0, 21}, {560, 3, 0, 1}});
    ASSERT_FALSE(t->ValvesEdited);
    c.edit(*state, *si, *t);
    EXPECT_EQ(t->ValvesEdited, c.edited) << c.what;
    // A refused edit after an accepted one leaves the mark.
    if (c.edited) {
      (void)RemoveAirValve(*t, 1, 1, 0);
      EXPECT_TRUE(t->ValvesEdited) << c.what;
    }
  }
}

}  // namespace
}  // namespace qkiro
