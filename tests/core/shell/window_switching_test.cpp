/*
 * Checks how the project windows are hidden and one of them brought back. HideProjectForms takes
 * the project state, the windows shown and the earlier record, and returns a plan with the windows
 * to hide or unload and the new record. RestoreProjectForm later turns that record and the state
 * into the window to show, or none, so the record is what links the two calls.
 */
#include "core/shell/window_switching.h"

#include <gtest/gtest.h>

namespace qkiro {
namespace {

ProjectState Flags(int pipeline, int deepWell, int results) {
  ProjectState state;
  state.PipelineProjectOpen = static_cast<std::int16_t>(pipeline);
  state.DeepWellProjectOpen = static_cast<std::int16_t>(deepWell);
  state.ResultsAvailable = static_cast<std::int16_t>(results);
  return state;
}

TEST(HideProjectForms, RecordsTheLastVisibleWindowInOrderOrKeepsTheRecord) {
  struct Case {
    const char* name;
    ProjectWindowsShown shown;
    std::int16_t before;
    std::int16_t after;
  };
  // Where several windows are shown, the highest record number wins: general 0, profile 1,
  // economic 2, results 3, deep well 6. The deep well row records 6 although its project flag is
  // 0, so the record goes by the windows shown and not by the project state.
  const Case cases[] = {
      {"general only", {.general = true}, 5, 0},
      {"general and profile", {.general = true, .profile = true}, 0, 1},
      {"economic and results", {.economic = true, .results = true}, 0, 3},
      {"deep well wins", {.general = true, .deepWell = true}, 0, 6},
      {"none keeps a view's record", {}, 4, 4},
      {"a view alone is not recorded", {.profileView = true}, 5, 5},
      {"nothing at start", {}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HideProjectForms(Flags(1, 0, 1), c.shown, c.before).VisibleProjectForm, c.after)
        << c.name;
  }
}

TEST(HideProjectForms, HidesOnlyWindowsWhoseProjectOrResultsExist) {
  const ProjectWindowsShown views{.general = true, .profileView = true, .pumpView = true};
  struct Case {
    const char* name;
    ProjectState state;
    ProjectWindowsShown shown;
    HidePlan plan;
  };
  // The hide flags follow the project state: an open pipeline project hides general, profile and
  // economic even if just one of them is shown. A view is unloaded only when it is shown and a
  // pipeline project is open.
  const Case cases[] = {
      {"no project", Flags(0, 0, 0), {}, {}},
      {"pipeline",
       Flags(1, 0, 0),
       {.profile = true},
       {.VisibleProjectForm = 1, .hideGeneral = true, .hideProfile = true, .hideEconomic = true}},
      {"pipeline with both views open",
       Flags(1, 0, 0),
       views,
       {.VisibleProjectForm = 0,
        .hideGeneral = true,
        .hideProfile = true,
        .hideEconomic = true,
        .unloadProfileView = true,
        .unloadPumpView = true}},
      {"views without a pipeline stay", Flags(0, 0, 0), views, {.VisibleProjectForm = 0}},
      {"pipeline with results",
       Flags(1, 0, 1),
       {.results = true},
       {.VisibleProjectForm = 3,
        .hideGeneral = true,
        .hideProfile = true,
        .hideEconomic = true,
        .hideResults = true}},
      {"deep well",
       Flags(0, 1, 0),
       {.deepWell = true},
       {.VisibleProjectForm = 6, .hideDeepWell = true}},
  };
  for (const Case& c : cases) EXPECT_EQ(HideProjectForms(c.state, c.shown, 0), c.plan) << c.name;
}

TEST(RestoreProjectForm, ShowsTheRecordedWindowWhileItsGuardHolds) {
  using W = ProjectWindow;
  struct Case {
    std::int16_t record;
    ProjectState state;
    std::optional<W> shown;
  };
  // Record 3 needs results as well as a pipeline project; with the project alone it falls back to
  // the general window. Records 4 and 5 stand for views and also lead there, and a number outside
  // 0 to 6 shows nothing.
  const Case cases[] = {
      {0, Flags(1, 0, 0), W::General},   {0, Flags(0, 0, 0), std::nullopt},
      {1, Flags(1, 0, 0), W::Profile},   {2, Flags(1, 0, 0), W::Economic},
      {2, Flags(0, 1, 0), std::nullopt}, {3, Flags(1, 0, 1), W::Results},
      {3, Flags(1, 0, 0), W::General},   {3, Flags(0, 0, 0), std::nullopt},
      {3, Flags(0, 1, 0), std::nullopt}, {4, Flags(1, 0, 0), W::General},
      {5, Flags(1, 0, 0), W::General},   {5, Flags(0, 0, 0), std::nullopt},
      {6, Flags(0, 1, 0), W::DeepWell},  {6, Flags(1, 0, 0), std::nullopt},
      {7, Flags(1, 1, 1), std::nullopt}, {-1, Flags(1, 1, 1), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RestoreProjectForm(c.state, c.record), c.shown) << "record " << c.record;
  }
}

TEST(WindowSwitching, AViewClosedByAHideBringsBackTheGeneralDataWindow) {
  const ProjectState state = Flags(1, 0, 0);
  // The profile view opened (record 4) is the only visible window.
  const HidePlan plan = HideProjectForms(state, {.profileView = true}, 4);
  // The plan still carries record 4, because a view alone does not change the record. The view
  // itself is unloaded, so restoring has to map 4 to the general window.
  EXPECT_TRUE(plan.unloadProfileView);
  EXPECT_EQ(RestoreProjectForm(state, plan.VisibleProjectForm), ProjectWindow::General);
}

}  // namespace
}  // namespace qkiro
