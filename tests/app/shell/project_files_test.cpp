#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "app/entry/frmpg.h"
#include "app/shell/project_procedures.h"
#include "core/model/form_fill.h"
#include "shell_fixture.h"

namespace qkiro::testing {
namespace {

constexpr char kFixture[] = QKIRO_FIXTURES "/shell/small_project.qla";

class ProjectFilesTest : public ShellTest {
 protected:
  ProjectFilesTest() { scripted_.set_program_folder(folder_.path().toStdString()); }

  std::string PathOf(const char* name) const { return folder_.filePath(name).toStdString(); }

  // Writes a text into a control of the general-data window, as a user edit would.
  void Type(const char* control, const char* text) {
    FillStep step;
    step.window = ProjectWindow::General;
    step.control = control;
    step.action = FillAction::Text;
    step.text = text;
    EXPECT_TRUE(window_.General().ApplyFillStep(step)) << control;
  }

  QTemporaryDir folder_;
};

TEST_F(ProjectFilesTest, SaveAsOpenSaveAndDeleteRunOnTheProjectModel) {
  const std::string file = PathOf("line.qla");
  NewProject(SystemKind::Gravitation);
  Type("txtProject", "Hill line");
  Type("txtDesigner", "Designer");

  // Save: the project has no file yet, so the save dialog asks for one.
  scripted_.QueueSaveFile(file);
  window_.mnuSave->trigger();
  ASSERT_EQ(scripted_.file_dialogs().size(), 1u);
  const FileDialogRequest& saveRequest = scripted_.file_dialogs()[0].request;
  EXPECT_EQ(saveRequest.title, "SAVE THE QUELLAIR KIRO PROJECT");
  EXPECT_EQ(saveRequest.filterIndex, 2);
  EXPECT_TRUE(saveRequest.overwritePrompt);
  EXPECT_EQ(saveRequest.startFolder,
            std::filesystem::path(folder_.path().toStdString()) / "Projects");
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(state_.ProjectFileName, file);
  EXPECT_EQ(window_.General().lblFileName->text().toStdString(), file);
  EXPECT_EQ(state_.PipelineProjectSaved, 1) << "the save reads the project back";
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("  QUELLAIR KIRO PROGRAM (Hill line)"));
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_FALSE(window_.lblProgessBar->isVisibleTo(&window_));

  // Open drops the project, then reads the file back.
  scripted_.QueueOpenFile(file);
  window_.mnuOpen->trigger();
  EXPECT_EQ(scripted_.file_dialogs()[1].request.title, "OPEN AN EXISTING QUELLAIR KIRO PROJECT");
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
  EXPECT_EQ(state_.SystemType, 1);
  EXPECT_EQ(window_.lblSystem->text(), QStringLiteral("GRAVITATION SYSTEM"));
  EXPECT_EQ(window_.General().Snapshot().txtProject, "Hill line");
  EXPECT_FALSE(window_.lblProgessBar->isVisibleTo(&window_));

  // Save now writes the file without a dialog.
  Type("txtDesigner", "A. Engineer");
  window_.sscSave->click();
  EXPECT_EQ(scripted_.file_dialogs().size(), 2u);
  EXPECT_EQ(window_.General().Snapshot().txtDesigner, "A. Engineer");
  EXPECT_EQ(state_.PipelineProjectSaved, 1);

  // Delete asks, removes the file, closes the project, discards its results and empties the
  // banner.
  state_.ResultsAvailable = 1;
  state_.OptimizedResultsAvailable = 1;
  scripted_.ExpectMessage("Are you sure you want to delete the current project ?",
                          MessageAnswer::Yes);
  scripted_.ExpectMessage("The current project was successfully deleted");
  window_.mnuDelete->trigger();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(state_.PipelineProjectOpen, 0);
  EXPECT_EQ(state_.ResultsAvailable, 0) << "no results of a deleted project";
  EXPECT_EQ(state_.OptimizedResultsAvailable, 0);
  EXPECT_FALSE(Shown(ProjectWindow::General));
  EXPECT_TRUE(window_.lblSystem->text().isEmpty());
  scripted_.ExpectMessage("No project has been opened.");
  window_.mnuGeneral->trigger();
}

TEST_F(ProjectFilesTest, SaveAsRefusedAtAnEmptyBoxKeepsTheFileNameAndTheLabel) {
  NewProject();
  state_.ProjectFileName = "/earlier/project.qla";
  Type("txtProject", "");
  scripted_.QueueSaveFile(PathOf("empty.qla"));
  scripted_.ExpectMessage("Enter the project name !");
  window_.mnuSaveAs->trigger();
  EXPECT_EQ(scripted_.messages()[0].title, "Error !");
  EXPECT_EQ(scripted_.messages()[0].icon, MessageIcon::Warning);
  EXPECT_EQ(state_.ProjectFileName, "/earlier/project.qla");
  EXPECT_EQ(window_.General().lblFileName->text(), QStringLiteral("Quellair (New project file)"));
  EXPECT_FALSE(std::filesystem::exists(PathOf("empty.qla")));
  EXPECT_TRUE(Shown(ProjectWindow::General)) << "the window of the empty box comes back";
}

TEST_F(ProjectFilesTest, CancelledSaveDialogWritesNothing) {
  NewProject();
  scripted_.QueueSaveFile("");
  window_.mnuSaveAs->trigger();
  EXPECT_EQ(window_.General().lblFileName->text(), QStringLiteral("Quellair (New project file)"));
  EXPECT_FALSE(window_.lblProgessBar->isVisibleTo(&window_));
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
}

TEST_F(ProjectFilesTest, ARefusedFileIsReportedAndTheDialogComesBack) {
  const std::string broken = PathOf("broken.qla");
  // A whole record whose every code is out of range.
  std::ofstream(broken, std::ios::binary) << std::string(31256, '\xff');
  NewProject();
  state_.ResultsAvailable = 1;
  scripted_.QueueOpenFile(broken);
  scripted_.ExpectMessage(" Can't open project !");
  scripted_.QueueOpenFile("");
  window_.sscOpen->click();
  EXPECT_EQ(scripted_.file_dialogs().size(), 2u);
  ASSERT_EQ(scripted_.messages().size(), 1u);
  EXPECT_EQ(scripted_.messages()[0].title, "QUELLAIR KIRO PROGRAM");
  EXPECT_EQ(state_.PipelineProjectOpen, 0) << "the former project is dropped";
  EXPECT_EQ(state_.ResultsAvailable, 0);
  EXPECT_FALSE(Shown(ProjectWindow::General));
  EXPECT_FALSE(window_.lblProgessBar->isVisibleTo(&window_));
}

TEST_F(ProjectFilesTest, OpenChoosesTheLoaderByTheEndingOfTheName) {
  // Another ending, the same letters in capitals included: nothing is opened, the label stays.
  scripted_.QueueOpenFile(PathOf("LINE.QLA"));
  window_.mnuOpen->trigger();
  EXPECT_EQ(state_.PipelineProjectOpen, 0);
  EXPECT_TRUE(window_.lblProgessBar->isVisibleTo(&window_));
  EXPECT_EQ(window_.lblProgessBar->text(), QStringLiteral("Opening project"));
  // A deep-well file goes to the deep-well loader, which finds no such file.
  scripted_.QueueOpenFile(PathOf("well.qdw"));
  scripted_.ExpectMessage(" Can't open the deep well project !");
  window_.mnuOpen->trigger();
  EXPECT_EQ(state_.DeepWellProjectOpen, 0);
  EXPECT_TRUE(window_.mnuGeneral->isEnabled());
  // The fixture opens.
  scripted_.QueueOpenFile(kFixture);
  window_.mnuOpen->trigger();
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(window_.General().lblFileName->text().toStdString(), std::string(kFixture));
}

TEST_F(ProjectFilesTest, DeleteRefusesWhatItCannotDeleteAndNoKeepsTheProject) {
  scripted_.ExpectMessage("First open the project that you want to delete");
  window_.mnuDelete->trigger();
  EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::Warning);

  NewProject();
  scripted_.ExpectMessage("The project has not been saved and thus cannot be deleted");
  window_.mnuDelete->trigger();
  EXPECT_EQ(scripted_.messages().back().title, "QUELLAIR KIRO PROJECT");
  EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::None);
  EXPECT_TRUE(window_.lblSystem->text().isEmpty()) << "the banner is emptied in every case";

  const std::string file = PathOf("keep.qla");
  ASSERT_TRUE(QFile::copy(kFixture, QString::fromStdString(file)));
  scripted_.QueueOpenFile(file);
  window_.mnuOpen->trigger();
  scripted_.ExpectMessage("Are you sure you want to delete the current project ?",
                          MessageAnswer::No);
  window_.mnuDelete->trigger();
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_TRUE(window_.lblSystem->text().isEmpty());
}

TEST_F(ProjectFilesTest, NewAnsweredYesSavesTheProjectFirst) {
  NewProject();
  Type("txtProject", "First");
  Type("txtDesigner", "Designer");
  scripted_.ExpectMessage("Do you want to save the project ?", MessageAnswer::Yes);
  scripted_.QueueSaveFile(PathOf("first.qla"));
  ChooseSystem(SystemKind::Pumping);
  window_.mnuNew->trigger();
  EXPECT_TRUE(std::filesystem::exists(PathOf("first.qla")));
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
  EXPECT_EQ(window_.General().lblFileName->text(), QStringLiteral("Quellair (New project file)"));
}

TEST_F(ProjectFilesTest, TheInputCheckShowsTheFailingWindow) {
  NewProject();
  Type("txtProject", "Checked");
  Type("txtDesigner", "Designer");
  window_.General().HideForm();
  // A new project has no file of its own: the check fails without a message.
  EXPECT_FALSE(window_.procedures().ValidateAnalysisInput());
  state_.ProjectFileName = PathOf("checked.qla");
  scripted_.QueueSaveFile(state_.ProjectFileName);
  window_.mnuSaveAs->trigger();
  ASSERT_EQ(state_.PipelineProjectSaved, 1);
  window_.General().HideForm();
  scripted_.QueueAnswer(MessageAnswer::Ok);
  const bool passed = window_.procedures().ValidateAnalysisInput();
  EXPECT_FALSE(passed);
  ASSERT_FALSE(scripted_.messages().empty());
  EXPECT_EQ(scripted_.messages().back().title, "Error !");
  // A new project's flow rate is 0.
  EXPECT_EQ(scripted_.messages().back().text,
            "The operating flow rate must be greater than zero !");
  EXPECT_TRUE(Shown(ProjectWindow::General)) << "the window of the failed group";
}

}  // namespace
}  // namespace qkiro::testing
