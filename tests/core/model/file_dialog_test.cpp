/*
 * Tests the file dialogs of the project windows, from the request texts and the handling of
 * extensions to the two flows built on them. SaveAsFlow and OpenFlow show and save nothing
 * themselves: Start returns a step, the caller carries it out and reports back through
 * DialogClosed, Answered, SaveFinished or LoadFinished, and each report returns the next step
 * until one is Done. The file name in ProjectState is set before a save or load is asked for,
 * because those read it there, and it goes back to the earlier name when nothing comes of the
 * attempt.
 */
#include "core/model/file_dialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/deepwell/deep_well_project.h"
#include "core/shell/session.h"
#include "support/core/temp_folder.h"

namespace qkiro {
namespace {

namespace fs = std::filesystem;

const fs::path kProgramFolder = "/opt/quellair";

// The step that gives frmGeneral's file label its caption.
FillStep FileLabelStep(std::string label) {
  FillStep step;
  step.window = ProjectWindow::General;
  step.control = "lblFileName";
  step.action = FillAction::Caption;
  step.text = std::move(label);
  return step;
}

// The strings are compared whole, since the filter list is one text of caption and pattern pairs
// split by bars. Filters count from 1: all files, then qla, then qdw.
TEST(FileDialogRequest, SpellsTitlesFiltersAndFolderExactly) {
  const FileDialogRequest pipeline = SaveProjectAsRequest(kProgramFolder);
  EXPECT_EQ(pipeline, (FileDialogRequest{"SAVE THE QUELLAIR KIRO PROJECT", "/opt/quellair/Projects",
                                         "All Files (*.*)|*.*|Quellair Files (*.qla)|*.qla|"
                                         "Quellair Deep Well Files (*.qdw)|*.qdw",
                                         2, FileDialogKind::Save}));

  FileDialogRequest deepWell = pipeline;
  // A deep-well save differs from a pipeline save in nothing but the filter selected at first, the
  // third instead of the second.
  deepWell.filterIndex = 3;
  EXPECT_EQ(SaveDeepWellProjectAsRequest(kProgramFolder), deepWell);

  // Opening starts on filter 1, all files. Its last caption has no space before the bracket,
  // unlike the save dialog's, so the two filter texts are not interchangeable.
  EXPECT_EQ(OpenProjectRequest(kProgramFolder),
            (FileDialogRequest{"OPEN AN EXISTING QUELLAIR KIRO PROJECT", "/opt/quellair/Projects",
                               "All Files (*.*)|*.*|Quellair Files (*.qla)|*.qla|"
                               "Quellair Deep Well Files(*.qdw)|*.qdw",
                               1, FileDialogKind::Open}));
}

TEST(FileDialogRequest, StartFolderIsJoinedOnceWhateverTheProgramFolderEndsIn) {
  EXPECT_EQ(ProjectsFolder("/opt/quellair/"), fs::path("/opt/quellair/Projects"));
  // Joining the texts without a separator would make the last element "quellairProjects".
  EXPECT_EQ(ProjectsFolder("/opt/quellair").filename(), "Projects");
}

TEST(ChooseLoader, GoesByTheLastThreeCharactersInAnyLetterCase) {
  struct Case {
    const char* name;
    std::optional<ProjectKind> loader;
  };
  // The dot plays no part: "xqdw" is accepted for its last three letters. A trailing blank does
  // count, as "x.qla " ends in "la " and finds no loader, and a name shorter than three characters
  // finds none either.
  const Case cases[] = {
      {"x.qla", ProjectKind::Pipeline},
      {"/home/me/Projects/Main line.qla", ProjectKind::Pipeline},
      {"x.qdw", ProjectKind::DeepWell},
      {"x.QLA", ProjectKind::Pipeline},
      {"x.Qdw", ProjectKind::DeepWell},
      {"x.txt", std::nullopt},
      {"qla", ProjectKind::Pipeline},  // the name is its own last three characters
      {"xqdw", ProjectKind::DeepWell},
      {"la", std::nullopt},
      {"", std::nullopt},
      {"x.qla ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseLoader(c.name), c.loader);
  }
}

TEST(WithProjectExtension, AddsTheExtensionOfTheKindUnlessTheNameEndsInIt) {
  struct Case {
    const char* chosen;
    ProjectKind kind;
    const char* saved;
  };
  // Here the dot is required, so "/p/lineqla" becomes "/p/lineqla.qla" although ChooseLoader would
  // take it as it is. An ending that is not the kind's own is kept and added to: "/p/line.v2"
  // becomes "/p/line.v2.qla".
  const Case cases[] = {
      {"/p/line", ProjectKind::Pipeline, "/p/line.qla"},
      {"/p/line.qla", ProjectKind::Pipeline, "/p/line.qla"},
      {"/p/LINE.QLA", ProjectKind::Pipeline, "/p/LINE.QLA"},
      {"/p/line.v2", ProjectKind::Pipeline, "/p/line.v2.qla"},
      {"/p/lineqla", ProjectKind::Pipeline, "/p/lineqla.qla"},
      {"/p/line.qdw", ProjectKind::Pipeline, "/p/line.qdw.qla"},
      {"/p/well", ProjectKind::DeepWell, "/p/well.qdw"},
      {"/p/well.Qdw", ProjectKind::DeepWell, "/p/well.Qdw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    EXPECT_EQ(WithProjectExtension(c.chosen, c.kind), c.saved);
    // Ties the two functions together: whatever name a save produces must later be opened by the
    // loader of the same kind.
    EXPECT_TRUE(ChooseLoader(WithProjectExtension(c.chosen, c.kind)) == c.kind);
  }
}

// Drives a save-as flow to its end with scripted dialog answers and save results; returns
// every step taken.
std::vector<DialogFlowStep> RunSaveAs(SaveAsFlow& flow, ProjectState& state,
                                      std::deque<std::string> answers,
                                      std::deque<SaveStatus> results) {
  std::vector<DialogFlowStep> steps{flow.Start()};
  // The limit of 20 steps ends the test if a flow goes round without reaching Done.
  while (steps.back().action != DialogFlowAction::Done && steps.size() < 20) {
    // This reference is good only until the push_back below, which may move the elements; nothing
    // reads it after that.
    const DialogFlowStep& step = steps.back();
    if (step.action == DialogFlowAction::ShowDialog) {
      EXPECT_FALSE(answers.empty()) << "dialog shown once more than scripted";
      // An expectation does not end the function, so the loop is left here before front() is
      // called on an empty queue.
      if (answers.empty()) break;
      const std::string answer = answers.front();
      answers.pop_front();
      steps.push_back(flow.DialogClosed(state, answer));
    } else {
      EXPECT_EQ(step.action, DialogFlowAction::Save);
      EXPECT_FALSE(results.empty()) << "saved once more than scripted";
      if (results.empty()) break;
      const SaveStatus result = results.front();
      results.pop_front();
      steps.push_back(flow.SaveFinished(state, result));
    }
  }
  // Anything left over means that the flow ended earlier than the script foresaw.
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(results.empty());
  return steps;
}

// Fields not set here keep their defaults, so comparing a whole step also shows that the flow set
// nothing else.
DialogFlowStep Dialog(const FileDialogRequest& request, std::vector<int> progress) {
  DialogFlowStep step;
  step.action = DialogFlowAction::ShowDialog;
  step.request = request;
  step.progress = std::move(progress);
  return step;
}

DialogFlowStep SaveStep(std::vector<int> progress) {
  DialogFlowStep step;
  step.action = DialogFlowAction::Save;
  step.progress = std::move(progress);
  return step;
}

// An ending that just takes the progress label away. The action is left at its default, which is
// the one that ends a flow.
DialogFlowStep Cancelled() {
  DialogFlowStep step;
  step.hideProgressLabel = true;
  return step;
}

// The end of an open that gave the project before back.
DialogFlowStep GivenBack() {
  DialogFlowStep step = Cancelled();
  step.restoreProject = true;
  return step;
}

TEST(SaveAsFlow, PipelineSaveSetsTheFileNameAndShowsItInTheGeneralWindow) {
  ProjectState state;
  state.ProjectFileName = "/p/earlier.qla";
  SaveAsFlow flow(ProjectKind::Pipeline, kProgramFolder);
  // The answer begins with a blank on purpose: the state keeps the name as chosen, while the label
  // in the General window shows it trimmed.
  const auto steps = RunSaveAs(flow, state, {" /p/new.qla"}, {SaveStatus::Written});

  // A written pipeline project ends like a cancelled one, plus full progress, the new file label
  // and the General window.
  DialogFlowStep done = Cancelled();
  done.progress = {100};
  done.fill.steps = {FileLabelStep("/p/new.qla")};
  done.showGeneral = true;
  EXPECT_EQ(steps,
            (std::vector<DialogFlowStep>{Dialog(SaveProjectAsRequest(kProgramFolder), {0, 10, 70}),
                                         SaveStep({80}), done}));
  EXPECT_EQ(state.ProjectFileName, " /p/new.qla");
}

TEST(SaveAsFlow, CancelHidesTheProgressLabelAndKeepsTheFileName) {
  for (const ProjectKind kind : {ProjectKind::Pipeline, ProjectKind::DeepWell}) {
    ProjectState state;
    state.ProjectFileName = "/p/earlier.qla";
    SaveAsFlow flow(kind, kProgramFolder);
    const auto steps = RunSaveAs(flow, state, {""}, {});
    // Asserted because the two steps are indexed below.
    ASSERT_EQ(steps.size(), 2u);
    // The pipeline flow reports one more progress value, 70, before its dialog than the deep-well
    // flow does.
    const std::vector<int> progress =
        kind == ProjectKind::Pipeline ? std::vector<int>{0, 10, 70} : std::vector<int>{0, 10};
    EXPECT_EQ(steps[0].progress, progress);
    EXPECT_EQ(steps[1], Cancelled());
    EXPECT_EQ(state.ProjectFileName, "/p/earlier.qla");
  }
}

TEST(SaveAsFlow, SaveThatStoresNothingLeavesTheFileNameOfTheProject) {
  struct Case {
    ProjectKind kind;
    SaveStatus result;
  };
  // A failed deep-well save is absent because it does not end the flow; the next test covers it.
  const Case cases[] = {{ProjectKind::Pipeline, SaveStatus::Refused},
                        {ProjectKind::Pipeline, SaveStatus::Failed},
                        {ProjectKind::DeepWell, SaveStatus::Refused}};
  for (const Case& c : cases) {
    ProjectState state;
    // The earlier name differs from the chosen one, so that a name left behind by the attempt
    // would show.
    state.ProjectFileName = "/p/earlier.qdw";
    SaveAsFlow flow(c.kind, kProgramFolder);
    const auto steps = RunSaveAs(flow, state, {"/p/other.qdw"}, {c.result});
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[2], Cancelled());  // no file label, no window
    EXPECT_EQ(state.ProjectFileName, "/p/earlier.qdw");
  }
}

TEST(SaveAsFlow, DeepWellSaveThatFailsShowsTheDialogAgain) {
  ProjectState state;
  state.ProjectFileName = "/p/earlier.qdw";
  SaveAsFlow flow(ProjectKind::DeepWell, kProgramFolder);
  const FileDialogRequest request = SaveDeepWellProjectAsRequest(kProgramFolder);

  auto steps =
      RunSaveAs(flow, state, {"/p/a.qdw", "/p/b.qdw"}, {SaveStatus::Failed, SaveStatus::Written});
  // The second showing starts at progress 10 and not at 0 again, because the flow resumes at the
  // dialog instead of starting over.
  EXPECT_EQ(steps, (std::vector<DialogFlowStep>{Dialog(request, {0, 10}), SaveStep({}),
                                                Dialog(request, {10}), SaveStep({}), Cancelled()}));
  EXPECT_EQ(state.ProjectFileName, "/p/b.qdw");

  state.ProjectFileName = "/p/earlier.qdw";
  // Giving up after a failed save must bring back the name from before the flow, not "/p/a.qdw",
  // which the failed attempt had put in the state.
  steps = RunSaveAs(flow, state, {"/p/a.qdw", ""}, {SaveStatus::Failed});
  EXPECT_EQ(steps.back(), Cancelled());
  EXPECT_EQ(state.ProjectFileName, "/p/earlier.qdw");
}

TEST(SaveAsFlow, DeepWellThatCannotBeReadAsksAgainAndWritesNothing) {
  testing::TempFolder folder("file_dialog_test");
  ProjectState state;
  RecordImages images;
  // The kind is stored in the state before the new project is made from it.
  state.SystemType = Stored(SystemKind::DeepWell);
  (void)NewDeepWellProject(state, images.deepWell, text::Date{2026, 12, 12});
  DeepWellFormData form;
  form.txtProject = "Well";
  form.txtDesigner = "Me";
  // Each number box gets a usable value, so the missing flow unit remains as the one cause of the
  // failure.
  form.txtFlowrate = form.txtHead = form.txtGroundLevel = form.txtWaterRestLevel =
      form.txtOperatingLevel = form.txtPumpLevel = form.txtDiameterDW = "1";
  form.comFlowrate = -1;  // no flow unit: the save fails

  SaveAsFlow flow(ProjectKind::DeepWell, kProgramFolder);
  const std::string chosen = (folder / "well.qdw").string();
  DialogFlowStep step = flow.Start();
  ASSERT_EQ(step.action, DialogFlowAction::ShowDialog);
  // The flow puts the chosen name into the state here, and the save two lines down writes to it.
  step = flow.DialogClosed(state, chosen);
  ASSERT_EQ(step.action, DialogFlowAction::Save);
  const DeepWellSaveOutcome saved = SaveDeepWellProject(state, images.deepWell, form);
  ASSERT_EQ(saved.status, SaveStatus::Failed);
  step = flow.SaveFinished(state, SaveStatus::Failed);
  EXPECT_EQ(step.action, DialogFlowAction::ShowDialog);
  EXPECT_FALSE(fs::exists(chosen));

  form.comFlowrate = 3;
  // The same flow goes on from its second dialog; Start is not called again.
  step = flow.DialogClosed(state, chosen);
  ASSERT_EQ(SaveDeepWellProject(state, images.deepWell, form).status, SaveStatus::Written);
  step = flow.SaveFinished(state, SaveStatus::Written);
  EXPECT_EQ(step, Cancelled());
  // The file has the length of one whole deep-well record, so the first attempt left nothing in
  // front of it.
  EXPECT_EQ(fs::file_size(chosen), 720u);
}

TEST(SaveAsFlow, AnAddedExtensionThatNamesAFileAsksBeforeReplacingIt) {
  testing::TempFolder folder("file_dialog_test");
  // Typed without an extension, so the file to be written is "line.qla", a name the user has not
  // seen in the dialog.
  const std::string typed = (folder / "line").string();
  ProjectState state;
  state.ProjectFileName = "/p/earlier.qla";
  SaveAsFlow flow(ProjectKind::Pipeline, kProgramFolder);
  (void)flow.Start();

  // No file of the name with the extension: saved under it without a question.
  DialogFlowStep step = flow.DialogClosed(state, typed);
  EXPECT_EQ(step, SaveStep({80}));
  EXPECT_EQ(state.ProjectFileName, typed + ".qla");
  step = flow.SaveFinished(state, SaveStatus::Written);
  EXPECT_EQ(step.fill.steps, std::vector<FillStep>{FileLabelStep(typed + ".qla")});

  // Now there is one: No shows the dialog again, Yes saves.
  { std::ofstream(typed + ".qla") << "x"; }
  // Set back to another name, so the checks below can tell whether the flow has changed it.
  state.ProjectFileName = "/p/earlier.qla";
  step = flow.DialogClosed(state, typed);
  EXPECT_EQ(step.action, DialogFlowAction::Ask);
  EXPECT_EQ(step.question, "line.qla already exists.\nDo you want to replace it?");
  // The name is taken over only on a yes. Until then the state still points at the project's own
  // file.
  EXPECT_EQ(state.ProjectFileName, "/p/earlier.qla");
  // A no leads back to the dialog at progress 10 and 70, without the 0 of a first start.
  EXPECT_EQ(flow.Answered(state, false), Dialog(SaveProjectAsRequest(kProgramFolder), {10, 70}));
  step = flow.DialogClosed(state, typed);
  ASSERT_EQ(step.action, DialogFlowAction::Ask);
  EXPECT_EQ(flow.Answered(state, true), SaveStep({80}));
  EXPECT_EQ(state.ProjectFileName, typed + ".qla");
  // Even after a yes, a refused save puts the earlier name back.
  EXPECT_EQ(flow.SaveFinished(state, SaveStatus::Refused), Cancelled());
  EXPECT_EQ(state.ProjectFileName, "/p/earlier.qla");

  // A name typed with its extension is asked about the same way: the dialog asks nothing.
  step = flow.DialogClosed(state, typed + ".qla");
  EXPECT_EQ(step.action, DialogFlowAction::Ask);
  EXPECT_EQ(step.question, "line.qla already exists.\nDo you want to replace it?");
}

TEST(SaveAsFlow, TheReplaceQuestionNamesTheFileWrittenInBothKinds) {
  struct Case {
    ProjectKind kind;
    const char* typed;
    // Files made in the folder before the flow starts.
    std::vector<const char*> existing;
    const char* written;  // the file saved into, and asked about when it exists
  };
  // The question depends on the name after the extension has been added. With "victim.qla" typed
  // for a deep well, the file written is "victim.qla.qdw": an existing "victim.qla" alone raises
  // no question. "well.QDW" already has its extension in other letters, so it is kept and asked
  // about under that name.
  const Case cases[] = {
      // Another kind's name: its own file there is not asked about, the file written is.
      {ProjectKind::DeepWell, "victim.qla", {"victim.qla"}, "victim.qla.qdw"},
      {ProjectKind::DeepWell, "victim.qla", {"victim.qla", "victim.qla.qdw"}, "victim.qla.qdw"},
      {ProjectKind::Pipeline, "victim.qdw", {"victim.qdw"}, "victim.qdw.qla"},
      {ProjectKind::Pipeline, "victim.qdw", {"victim.qdw.qla"}, "victim.qdw.qla"},
      {ProjectKind::DeepWell, "well.QDW", {"well.QDW"}, "well.QDW"},
      {ProjectKind::Pipeline, "line", {}, "line.qla"},
  };
  for (const Case& c : cases) {
    testing::TempFolder folder("file_dialog_test");
    // Each stream is a temporary that closes at the end of the statement, so the file is complete
    // before the flow looks for it.
    for (const char* name : c.existing) std::ofstream(folder / name) << "x";
    const std::string written = (folder / c.written).string();
    // Taken from the disk before the flow runs, and used to decide whether a question is due.
    const bool exists = fs::exists(written);
    ProjectState state;
    SaveAsFlow flow(c.kind, kProgramFolder);
    (void)flow.Start();

    DialogFlowStep step = flow.DialogClosed(state, (folder / c.typed).string());
    if (exists) {
      ASSERT_EQ(step.action, DialogFlowAction::Ask) << c.typed;
      EXPECT_EQ(step.question,
                std::string(c.written) + " already exists.\nDo you want to replace it?");
      // After a yes the flow must arrive at the same Save step as it does without a question.
      step = flow.Answered(state, true);
    }
    EXPECT_EQ(step.action, DialogFlowAction::Save) << c.typed;
    EXPECT_EQ(state.ProjectFileName, written) << c.typed;
  }
}

TEST(OpenFlow, ChosenFileGoesToTheLoaderOfItsEnding) {
  struct Case {
    const char* chosen;
    DialogFlowAction action;
    ProjectKind kind;
  };
  const Case cases[] = {
      {"/p/a.qla", DialogFlowAction::Load, ProjectKind::Pipeline},
      {"/p/a.qdw", DialogFlowAction::Load, ProjectKind::DeepWell},
      {"/p/a.QLA", DialogFlowAction::Load, ProjectKind::Pipeline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    OpenFlow flow(kProgramFolder);
    ProjectState state;
    // Opening reports no progress, hence the empty list.
    EXPECT_EQ(flow.Start(state), Dialog(OpenProjectRequest(kProgramFolder), {}));
    const DialogFlowStep step = flow.DialogClosed(state, c.chosen);
    EXPECT_EQ(step.action, c.action);
    EXPECT_EQ(step.kind, c.kind);
    // The name is in the state by the time the Load step is returned, since the loader reads it
    // from there.
    EXPECT_EQ(state.ProjectFileName, c.chosen);
  }
}

// Only a file that opens replaces the project that was open: every other end gives it back,
// its file name included, so that a later save writes its own file.
TEST(OpenFlow, TheProjectBeforeComesBackUnlessAFileOpens) {
  struct Case {
    const char* name;
    std::vector<std::string> chosen;  // one per showing of the dialog
    std::optional<ProjectKind> failedLoad;
    DialogFlowStep end;
    const char* fileName;
    std::int16_t pipelineOpen;
  };
  // A refused pipeline file brings the dialog back, so its cases script a second choice, while a
  // refused deep-well file ends the flow after one. An ending without a loader also ends it, with
  // no Load step at all. In the last case the pipeline flag stays 0 because no loader runs in this
  // test to set it.
  const Case cases[] = {
      {"cancel", {""}, std::nullopt, GivenBack(), "/p/earlier.qla", 1},
      {"other ending", {"/p/a.txt"}, std::nullopt, GivenBack(), "/p/earlier.qla", 1},
      {"refused, then cancel",
       {"/p/bad.qla", ""},
       ProjectKind::Pipeline,
       GivenBack(),
       "/p/earlier.qla",
       1},
      {"deep well refused",
       {"/p/bad.qdw"},
       ProjectKind::DeepWell,
       GivenBack(),
       "/p/earlier.qla",
       1},
      {"refused, then opened",
       {"/p/bad.qla", "/p/good.qla"},
       ProjectKind::Pipeline,
       Cancelled(),
       "/p/good.qla",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectState state;
    state.ProjectFileName = "/p/earlier.qla";
    state.PipelineProjectOpen = 1;
    OpenFlow flow(kProgramFolder);
    DialogFlowStep step = flow.Start(state);
    // Start closes the project but remembers it; the cases that give it back expect the flag to be
    // 1 again.
    EXPECT_EQ(state.PipelineProjectOpen, 0) << "closed while the dialog is up";
    bool failed = false;
    for (const std::string& chosen : c.chosen) {
      // Checked before each answer, so a flow that ends too early stops the test instead of being
      // fed another name.
      ASSERT_EQ(step.action, DialogFlowAction::ShowDialog);
      step = flow.DialogClosed(state, chosen);
      if (step.action == DialogFlowAction::Load) {
        // The first load fails as the case says; a later one opens (the loader sets the flags).
        const bool loaded = failed || !c.failedLoad;
        // Set after any first load, whatever its result, so that a case with failedLoad fails
        // exactly once.
        failed = true;
        step = flow.LoadFinished(state, step.kind, loaded);
      }
    }
    // Whole steps are compared, so restoreProject must be set when the project is given back and
    // unset when a file has opened.
    EXPECT_EQ(step, c.end);
    EXPECT_EQ(state.ProjectFileName, c.fileName);
    EXPECT_EQ(state.PipelineProjectOpen, c.pipelineOpen);
    EXPECT_EQ(state.DeepWellProjectOpen, 0);
  }
}

}  // namespace
}  // namespace qkiro
