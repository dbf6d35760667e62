/*
 * Checks the rules around ProjectState: the values a new one starts with, when results may be
 * dropped, when an open project counts as unsaved, and which edits mark it so. Each test builds a
 * new state, sets the fields its question depends on and calls one free function that reads or
 * changes it. DiscardResults also gets callbacks for the question, the window and the step, and
 * the test records their calls to check the order.
 */
#include "core/model/project_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/model/general_form.h"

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
  // The index MaxProfilePoints itself is used, so the array needs one slot more than that number.
  // A description starts as PointTextWidth blanks, not as an empty string.
  EXPECT_EQ(state.PointDescription[MaxProfilePoints], std::string(PointTextWidth, ' '));
}

// The one road that drops the results: it asks only when results on show hold valve edits, and
// a No leaves the results, their edits and the window as they were. A command's step runs
// after the question, and the results go only once it went through; the project's saved
// state is then the step's own, where an edit ends it.
enum class Step { None, GoesThrough, Fails };

TEST(DiscardResults, AsksOnlyForValveEditsAndANoKeepsEverything) {
  struct Case {
    const char* what;
    std::int16_t results;
    bool valvesEdited;
    bool answer;
    bool expectAsked;
    bool expectGone;
    // The rows that leave this out pass no step at all, which differs from a step that goes
    // through: without one, the drop itself has to end the saved state.
    Step step = Step::None;
  };
  for (const Case c : {
           Case{"results without edits", 1, false, true, false, true},
           Case{"results with edits, Yes", 1, true, true, true, true},
           Case{"results with edits, No", 1, true, false, true, false},
           Case{"no results, edits of former ones", 0, true, false, false, true},
           Case{"no results", 0, false, false, false, true},
           Case{"a step, results with edits, Yes", 1, true, true, true, true, Step::GoesThrough},
           Case{"a step, results with edits, No", 1, true, false, true, false, Step::GoesThrough},
           Case{"a step that fails after a Yes", 1, true, true, true, false, Step::Fails},
           Case{"a step that fails, no edits", 1, false, true, false, false, Step::Fails},
       }) {
    SCOPED_TRACE(c.what);
    ProjectState state;
    state.ResultsAvailable = c.results;
    state.OptimizedResultsAvailable = 1;
    state.PipelineProjectSaved = 1;
    bool edited = c.valvesEdited;
    bool closed = false;
    bool stepRan = false;
    std::vector<Notice> asked;
    // Stays empty for Step::None. Calling an empty std::function throws, so DiscardResults has to
    // test it first.
    std::function<bool()> step;
    if (c.step != Step::None) {
      step = [&] {
        stepRan = true;
        // Catches a window closed too early: if the step then failed, the results would still be
        // there with their window gone.
        EXPECT_FALSE(closed) << "the results go only after the step";
        return c.step == Step::GoesThrough;
      };
    }
    const bool gone = DiscardResults(
        state, edited,
        [&](const Notice& question) {
          asked.push_back(question);
          return c.answer;
        },
        [&] { closed = true; }, step);
    EXPECT_EQ(gone, c.expectGone);
    // The step runs when there is one and nothing stood in its way. With edits and a No,
    // expectAsked is true and answer false, so stepRan must be false; without edits nothing is
    // asked, and the step runs straight away.
    EXPECT_EQ(stepRan, c.step != Step::None && (!c.expectAsked || c.answer))
        << "a No keeps the step from running";
    ASSERT_EQ(asked.size(), c.expectAsked ? 1U : 0U);
    if (c.expectAsked) {
      EXPECT_EQ(asked[0], (Notice{"QUELLAIR KIRO PROGRAM",
                                  "The analysis results and your valve edits will be discarded. "
                                  "Continue ?",
                                  NoticeIcon::Question}));
    }
    if (c.expectGone) {
      EXPECT_TRUE(closed) << "the window goes with the results, also one left by a failed run";
      EXPECT_EQ(state.ResultsAvailable, 0);
      EXPECT_EQ(state.OptimizedResultsAvailable, 0);
      // The step of this test leaves the saved flag alone, so a 1 after it shows that
      // DiscardResults does not clear the flag on top of a step.
      EXPECT_EQ(state.PipelineProjectSaved, c.step == Step::None ? 0 : 1)
          << "an edit always ends the saved state";
      EXPECT_FALSE(edited);
    } else {
      EXPECT_FALSE(closed);
      EXPECT_EQ(state.ResultsAvailable, 1);
      EXPECT_EQ(state.OptimizedResultsAvailable, 1);
      EXPECT_EQ(state.PipelineProjectSaved, 1);
      EXPECT_EQ(edited, c.valvesEdited);
    }
  }
}

TEST(HoldsUnsavedChanges, AnOpenProjectThatIsEditedOrHasNoFileYet) {
  struct Case {
    const char* what;
    bool pipeline;
    bool open;
    bool edited;
    bool hasFile;
    bool expected;
  };
  // The last row has both marks of unsaved work, yet expects false because no project is open.
  const Case cases[] = {
      {"pipeline as opened", true, true, false, true, false},
      {"pipeline edited", true, true, true, true, true},
      {"new pipeline without a file", true, true, false, false, true},
      {"deep well as saved", false, true, false, true, false},
      {"deep well edited", false, true, true, true, true},
      {"new deep well without a file", false, true, false, false, true},
      {"no project, edits left behind", true, false, true, false, false},
  };
  for (const Case& c : cases) {
    ProjectState state;
    (c.pipeline ? state.PipelineProjectOpen : state.DeepWellProjectOpen) = c.open ? 1 : 0;
    const std::string label = c.hasFile ? "/projects/line.qla" : std::string(NewProjectFileLabel);
    (c.pipeline ? state.GeneralFileLabel : state.DeepWellFileLabel) = label;
    // The other kind's label never counts.
    (c.pipeline ? state.DeepWellFileLabel : state.GeneralFileLabel) = NewProjectFileLabel;
    state.UnsavedEdits = c.edited;
    EXPECT_EQ(HoldsUnsavedChanges(state), c.expected) << c.what;
  }
}

// UnsavedEdits is one flag for both kinds, so an edit reported for the kind that is not open must
// not touch it: with a deep well open, a Pipeline edit leaves it false.
TEST(MarkEdited, MarksOnlyTheKindOfProjectThatIsOpen) {
  struct Case {
    std::int16_t pipelineOpen;
    std::int16_t deepWellOpen;
    ProjectKind edited;
    bool marked;
  };
  for (const Case c : {Case{1, 0, ProjectKind::Pipeline, true},
                       Case{0, 1, ProjectKind::DeepWell, true},
                       Case{0, 1, ProjectKind::Pipeline, false},
                       Case{1, 0, ProjectKind::DeepWell, false},
                       Case{0, 0, ProjectKind::Pipeline, false}}) {
    ProjectState state;
    state.PipelineProjectOpen = c.pipelineOpen;
    state.DeepWellProjectOpen = c.deepWellOpen;
    MarkEdited(state, c.edited);
    EXPECT_EQ(state.UnsavedEdits, c.marked);
  }
}

}  // namespace
}  // namespace qkiro
