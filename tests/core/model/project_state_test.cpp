#include "core/model/project_state.h"

#include <gtest/gtest.h>

namespace qkiro {
namespace {

TEST(ProjectState, StartsWithNoProjectAndMetricRandSoundOn) {
  ProjectState state;
  EXPECT_EQ(state.PipelineProjectOpen, 0);
  EXPECT_EQ(state.DeepWellProjectOpen, 0);
  EXPECT_EQ(state.ResultsAvailable, 0);
  EXPECT_TRUE(state.ProjectFileName.empty());
  EXPECT_EQ(state.USUnits, 0);
  EXPECT_EQ(state.CurrencyDollar, 0);
  EXPECT_EQ(state.SoundOff, 0);
  EXPECT_EQ(state.PointDescription[MaxProfilePoints], std::string(PointTextWidth, ' '));
}

TEST(InvalidateResults, ClosesTheResultsWindowOnlyWhileResultsAreShown) {
  struct Case {
    std::int16_t results;
    bool expectClose;
  };
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    ProjectState state;
    state.ResultsAvailable = c.results;
    state.OptimizedResultsAvailable = 1;
    state.PipelineProjectSaved = 1;
    bool closed = false;
    InvalidateResults(state, [&] { closed = true; });
    EXPECT_EQ(closed, c.expectClose);
    EXPECT_EQ(state.ResultsAvailable, 0);
    EXPECT_EQ(state.OptimizedResultsAvailable, 0);
    EXPECT_EQ(state.PipelineProjectSaved, 0) << "an edit always ends the saved state";
  }
}

}  // namespace
}  // namespace qkiro
