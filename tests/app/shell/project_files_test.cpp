/*
 * Drives the New, Open, Save, Save As and Delete commands, and the opening of a file named at
 * start-up, against real files in a temporary folder. Each test queues the file choices and
 * message answers in scripted_ first, then triggers a menu entry or toolbar button, which uses
 * them up in order. The outcome is read from three places: the flags and file name in state_, the
 * windows and labels of window_, and the bytes on disk. Much of the checking concerns commands
 * that fail or are cancelled, which must leave the open project, its file and the visible window
 * as they were.
 */
#include <unistd.h>

#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/entry/frmpg.h"
#include "app/shell/project_procedures.h"
#include "core/model/form_fill.h"
#include "shell_fixture.h"
#include "support/app/form_typing.h"

namespace qkiro::testing {
namespace {

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// vector, not an error, so a comparison of two results means something only when the file is known
// to exist.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// QKIRO_FIXTURES has to expand to a string literal, because the path is formed by joining adjacent
// literals.
constexpr char kFixture[] = QKIRO_FIXTURES "/shell/small_project.qla";
// The one message of a pipeline file whose every byte is 0xff.
constexpr char kCantOpenBroken[] =
    " Can't open project !\nThe file is no pipeline project or it is damaged (SystemType -1).";

// Gives each test its own folder, which also serves as the program folder, so the start folder of
// the save dialog can be predicted. folder_ is constructed before the constructor body runs, so
// its path is valid there, and QTemporaryDir deletes the folder with its contents when the test
// object goes.
class ProjectFilesTest : public ShellTest {
 protected:
  ProjectFilesTest() { scripted_.set_program_folder(folder_.path().toStdString()); }

  std::string PathOf(const char* name) const { return folder_.filePath(name).toStdString(); }

  // The New command, answering No to saving the project that is open where it holds changes.
  void NewProjectWithoutSaving() {
    if (HoldsUnsavedChanges(state_)) {
      scripted_.ExpectMessage("Do you want to save the project ?", MessageAnswer::No);
    }
    NewProject();
  }

  // Writes a text into a control of the general-data window, as a user edit would.
  void Type(const char* control, const char* text) {
    TypeInto(window_.General(), ProjectWindow::General, control, text);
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
  MenuEntry(window_, "mnuSave").trigger();
  // Stops the test here if no dialog was recorded, since the next line indexes the first entry.
  ASSERT_EQ(scripted_.file_dialogs().size(), 1u);
  const FileDialogRequest& saveRequest = scripted_.file_dialogs()[0].request;
  EXPECT_EQ(saveRequest.title, "SAVE THE QUELLAIR KIRO PROJECT");
  EXPECT_EQ(saveRequest.filterIndex, 2);
  EXPECT_EQ(saveRequest.startFolder,
            std::filesystem::path(folder_.path().toStdString()) / "Projects");
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(state_.ProjectFileName, file);
  EXPECT_EQ(window_.General().lblFileName->text().toStdString(), file);
  EXPECT_EQ(state_.PipelineProjectSaved, 1) << "the save reads the project back";
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("  QUELLAIR KIRO PROGRAM (Hill line)"));
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));

  // Just saved: Open asks nothing about the project that is open, and reads the file back.
  scripted_.QueueOpenFile(file);
  MenuEntry(window_, "mnuOpen").trigger();
  EXPECT_EQ(scripted_.file_dialogs()[1].request.title, "OPEN AN EXISTING QUELLAIR KIRO PROJECT");
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
  EXPECT_EQ(state_.SystemType, 1);
  EXPECT_EQ(ToolbarLabel(window_, "lblSystem").text(), QStringLiteral("GRAVITATION SYSTEM"));
  EXPECT_EQ(window_.General().Snapshot().txtProject, "Hill line");
  EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));

  // Save now writes the file without a dialog.
  Type("txtDesigner", "A. Engineer");
  ToolbarButton(window_, "sscSave").click();
  // The count is still 2, one save dialog and one open dialog, which proves that this save asked
  // for no name.
  EXPECT_EQ(scripted_.file_dialogs().size(), 2u);
  EXPECT_EQ(window_.General().Snapshot().txtDesigner, "A. Engineer");
  EXPECT_EQ(state_.PipelineProjectSaved, 1);

  // Delete asks, removes the file, closes the project, discards its results and empties the
  // banner.
  state_.ResultsAvailable = 1;
  state_.OptimizedResultsAvailable = 1;
  // The two messages are queued in the order the command raises them: first the question, then the
  // confirmation once the file is gone.
  scripted_.ExpectMessage("Are you sure you want to delete the current project ?",
                          MessageAnswer::Yes);
  scripted_.ExpectMessage("The current project was successfully deleted");
  MenuEntry(window_, "mnuDelete").trigger();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(state_.PipelineProjectOpen, 0);
  EXPECT_EQ(state_.ResultsAvailable, 0) << "no results of a deleted project";
  EXPECT_EQ(state_.OptimizedResultsAvailable, 0);
  EXPECT_FALSE(Shown(ProjectWindow::General));
  EXPECT_TRUE(ToolbarLabel(window_, "lblSystem").text().isEmpty());
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("  QUELLAIR KIRO PROGRAM"))
      << "the deleted project's name leaves the caption";
  for (const ProjectWindow shown : {ProjectWindow::General, ProjectWindow::Profile,
                                    ProjectWindow::Economic, ProjectWindow::Results}) {
    EXPECT_FALSE(Shown(shown)) << static_cast<int>(shown);
  }
  scripted_.ExpectMessage("No project has been opened.");
  MenuEntry(window_, "mnuGeneral").trigger();
  // Asks for the project window explicitly, to show that the delete left no remembered window that
  // a later restore could bring back.
  window_.RestoreProjectForm();
  EXPECT_FALSE(Shown(ProjectWindow::General)) << "nothing of it comes back";
}

TEST_F(ProjectFilesTest, SaveAsRefusedAtAnEmptyBoxKeepsTheFileNameAndTheLabel) {
  NewProject();
  // Set by hand so that the refused save has an earlier name to preserve. The label was not
  // touched and still carries the text of a new project, so name and label can be checked
  // separately.
  state_.ProjectFileName = "/earlier/project.qla";
  Type("txtProject", "");
  scripted_.QueueSaveFile(PathOf("empty.qla"));
  scripted_.ExpectMessage("Enter the project name !");
  MenuEntry(window_, "mnuSaveAs").trigger();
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
  MenuEntry(window_, "mnuSaveAs").trigger();
  EXPECT_EQ(window_.General().lblFileName->text(), QStringLiteral("Quellair (New project file)"));
  EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
}

TEST_F(ProjectFilesTest, ARefusedFileIsReportedAndTheDialogComesBack) {
  const std::string broken = PathOf("broken.qla");
  // A whole record whose every code is out of range.
  std::ofstream(broken, std::ios::binary) << std::string(31256, '\xff');
  scripted_.QueueOpenFile(broken);
  scripted_.ExpectMessage(kCantOpenBroken);
  // The refusal brings the dialog back, so a second choice has to be waiting to end the command.
  // That is why two file dialogs are expected but one message.
  scripted_.QueueOpenFile("");
  ToolbarButton(window_, "sscOpen").click();
  EXPECT_EQ(scripted_.file_dialogs().size(), 2u);
  ASSERT_EQ(scripted_.messages().size(), 1u);
  EXPECT_EQ(scripted_.messages()[0].title, "QUELLAIR KIRO PROGRAM");
  EXPECT_EQ(state_.PipelineProjectOpen, 0);
  EXPECT_FALSE(Shown(ProjectWindow::General));
  EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));
}

// A cancelled open, a refused file and a name of another ending all leave the project that was
// open as it was: flags, file name and label, its results and the window the user was in.
TEST_F(ProjectFilesTest, AnOpenThatOpensNothingGivesTheProjectBack) {
  const std::string own = PathOf("own.qla");
  const std::string broken = PathOf("broken.qla");
  std::ofstream(broken, std::ios::binary) << std::string(31256, '\xff');
  NewProject();
  Type("txtProject", "Own line");
  Type("txtDesigner", "Designer");
  scripted_.QueueSaveFile(own);
  MenuEntry(window_, "mnuSaveAs").trigger();
  ASSERT_EQ(state_.PipelineProjectSaved, 1);
  // Kept as the baseline for the end of the test, where the project's own file must differ from
  // it.
  const std::vector<std::uint8_t> saved = FileBytes(own);

  struct Case {
    const char* name;
    // The choices in the order the dialogs appear, one for each time the dialog is shown. The
    // refused file needs two, because the dialog returns after the message.
    std::vector<std::string> chosen;
    int messages;  // kCantOpenBroken
  };
  const Case cases[] = {
      {"cancel", {""}, 0},
      {"refused, then cancel", {broken, ""}, 1},
      {"another ending", {PathOf("notes.txt")}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Moves away from the general-data window first. If the test stayed there, a command that
    // simply showed that window at the end could not be told from one that restored the user's
    // window.
    MenuEntry(window_, "mnuProfile").trigger();
    ASSERT_TRUE(Shown(ProjectWindow::Profile));
    // The edit makes the project hold unsaved changes, so each round brings up the save question.
    // It is answered No, yet the typed text must survive, because no other project took its place.
    // As nothing is saved inside the loop, the same text still counts as unsaved in the next
    // round.
    Type("txtDesigner", "Typed, not saved");
    state_.ResultsAvailable = 1;
    state_.OptimizedResultsAvailable = 1;
    scripted_.ExpectMessage("Do you want to save the project ?", MessageAnswer::No);
    for (const std::string& chosen : c.chosen) scripted_.QueueOpenFile(chosen);
    for (int i = 0; i < c.messages; ++i) scripted_.ExpectMessage(kCantOpenBroken);
    MenuEntry(window_, "mnuOpen").trigger();

    EXPECT_EQ(state_.PipelineProjectOpen, 1);
    EXPECT_EQ(state_.ProjectFileName, own);
    EXPECT_EQ(window_.General().lblFileName->text().toStdString(), own);
    EXPECT_EQ(state_.ResultsAvailable, 1);
    EXPECT_EQ(state_.OptimizedResultsAvailable, 1);
    EXPECT_TRUE(Shown(ProjectWindow::Profile)) << "the window the user was in";
    EXPECT_FALSE(Shown(ProjectWindow::General));
    EXPECT_EQ(window_.General().Snapshot().txtDesigner, "Typed, not saved");
    EXPECT_EQ(ToolbarLabel(window_, "lblSystem").text(), QStringLiteral("PUMPING SYSTEM"));
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("  QUELLAIR KIRO PROGRAM (Own line)"));
    EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));
    EXPECT_TRUE(ToolbarLabel(window_, "lblProgessBar").text().isEmpty());
  }

  // A later save writes the project's own file, never the refused one.
  const std::vector<std::uint8_t> refused = FileBytes(broken);
  MenuEntry(window_, "mnuSave").trigger();
  EXPECT_EQ(FileBytes(broken), refused);
  // The file was last written with the designer "Designer" and is now saved with "Typed, not
  // saved", so its bytes have to change. This proves that the save reached the project's own file
  // and did not merely spare the refused one.
  EXPECT_NE(FileBytes(own), saved);
  EXPECT_EQ(window_.General().Snapshot().txtDesigner, "Typed, not saved");
}

TEST_F(ProjectFilesTest, OpenAsksToSaveTheProjectThatIsOpenFirst) {
  for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
    SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
    const std::string own = PathOf("edited.qla");
    // Both rounds use the same name. Without the removal, the second Save As would meet the file
    // of the first round.
    std::filesystem::remove(own);
    NewProjectWithoutSaving();
    Type("txtProject", "Edited");
    Type("txtDesigner", "Before");
    scripted_.QueueSaveFile(own);
    MenuEntry(window_, "mnuSaveAs").trigger();
    // Changes the project after its file was written, so that file and window differ: the file
    // holds "Before", the window "After". The answer to the save question decides which of the two
    // is kept.
    Type("txtDesigner", "After");

    scripted_.ExpectMessage("Do you want to save the project ?", answer);
    scripted_.QueueOpenFile(kFixture);
    MenuEntry(window_, "mnuOpen").trigger();
    EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::Question);
    EXPECT_EQ(scripted_.messages().back().title, "QUELLAIR KIRO PROGRAM");
    EXPECT_EQ(state_.ProjectFileName, kFixture);

    // The edited project as its file holds it now; the fixture as opened holds no changes.
    scripted_.QueueOpenFile(own);
    MenuEntry(window_, "mnuOpen").trigger();
    // Reading the file back shows what the answer did: Yes wrote "After" before the fixture was
    // opened, while No left "Before" on disk.
    EXPECT_EQ(window_.General().Snapshot().txtDesigner,
              answer == MessageAnswer::Yes ? "After" : "Before");
  }
}

TEST_F(ProjectFilesTest, SaveAsAddsTheExtensionSoTheFileOpensAgain) {
  struct Case {
    const char* typed;
    const char* saved;
  };
  // Only the first name lacks the ending and gains it. The last one shows that the ending is
  // recognised whatever its case, so the name does not become "CAPITALS.QLA.qla".
  const Case cases[] = {
      {"plain", "plain.qla"}, {"dotted.qla", "dotted.qla"}, {"CAPITALS.QLA", "CAPITALS.QLA"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    NewProjectWithoutSaving();
    Type("txtProject", c.typed);
    Type("txtDesigner", "Designer");
    scripted_.QueueSaveFile(PathOf(c.typed));
    MenuEntry(window_, "mnuSaveAs").trigger();
    EXPECT_EQ(state_.ProjectFileName, PathOf(c.saved));
    EXPECT_EQ(window_.General().lblFileName->text().toStdString(), PathOf(c.saved));
    EXPECT_TRUE(std::filesystem::exists(PathOf(c.saved)));
    // Goes through std::string so that characters are compared, not pointers. Where both names are
    // equal the file is supposed to exist, so the absence check applies to "plain" alone.
    if (std::string(c.typed) != c.saved) {
      EXPECT_FALSE(std::filesystem::exists(PathOf(c.typed)));
    }

    scripted_.QueueOpenFile(PathOf(c.saved));
    MenuEntry(window_, "mnuOpen").trigger();
    EXPECT_EQ(state_.PipelineProjectOpen, 1);
    EXPECT_EQ(window_.General().Snapshot().txtProject, c.typed);
  }

  // The name with the extension is there already: asked about, and No asks for a name again.
  NewProjectWithoutSaving();
  Type("txtProject", "Again");
  Type("txtDesigner", "Designer");
  const std::vector<std::uint8_t> before = FileBytes(PathOf("plain.qla"));
  // The name "plain" becomes "plain.qla", which the first case above left in the folder. The
  // replace question therefore concerns the completed name, not the one that was typed. After No
  // the dialog returns and takes the second queued choice.
  scripted_.QueueSaveFile(PathOf("plain"));
  scripted_.ExpectMessage("plain.qla already exists.\nDo you want to replace it?",
                          MessageAnswer::No);
  scripted_.QueueSaveFile("");
  MenuEntry(window_, "mnuSaveAs").trigger();
  EXPECT_EQ(FileBytes(PathOf("plain.qla")), before);
  EXPECT_EQ(window_.General().lblFileName->text(), QStringLiteral("Quellair (New project file)"));
  EXPECT_TRUE(Shown(ProjectWindow::General)) << "the cancel gives the window back";
  EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));
}

// A save that cannot write gives the system's reason, leaves the old file and brings back the
// window the user typed in, with what was typed.
TEST_F(ProjectFilesTest, AFailedSaveSaysWhyAndHidesNothing) {
  const std::string lockedFile = PathOf("locked.qla");
  const std::filesystem::path lockedFolder = PathOf("locked");
  std::filesystem::create_directory(lockedFolder);
  ASSERT_TRUE(QFile::copy(kFixture, QString::fromStdString(lockedFile)));
  // Both copies are made before the permissions are tightened, since afterwards the folder would
  // accept no new file from an ordinary user.
  ASSERT_TRUE(QFile::copy(kFixture, QString::fromStdString((lockedFolder / "in.qla").string())));
  std::filesystem::permissions(lockedFile, std::filesystem::perms::owner_read);
  // Execute permission is kept so that the file inside can still be reached and opened; without
  // write permission no entry can be created, renamed or removed in the folder.
  std::filesystem::permissions(
      lockedFolder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root writes into any folder; only the read-only file refuses everyone.
  const bool folderLocked = ::access(lockedFolder.c_str(), W_OK) != 0;

  struct Case {
    std::string file;
    const char* reason;
  };
  std::vector<Case> cases = {{lockedFile, "the file is read-only"}};
  // The permissions of in.qla itself are not changed, so here the folder causes the refusal, not
  // the file. For root, access() reports the folder as writable in spite of its mode, folderLocked
  // is false and the case is left out.
  if (folderLocked) cases.push_back({(lockedFolder / "in.qla").string(), "Permission denied"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // From the second round on, the project of the previous round is still open with its unsaved
    // text, because its save failed. Opening the next file then raises the save question.
    if (state_.PipelineProjectOpen == 1) {
      scripted_.ExpectMessage("Do you want to save the project ?", MessageAnswer::No);
    }
    scripted_.QueueOpenFile(c.file);
    MenuEntry(window_, "mnuOpen").trigger();
    ASSERT_EQ(state_.ProjectFileName, c.file);
    const std::vector<std::uint8_t> old = FileBytes(c.file);
    MenuEntry(window_, "mnuEconomic").trigger();
    Type("txtDesigner", "Typed before the save");

    // Queued without an expected text, because the wording is checked in parts below: the first
    // line exactly, the reason only as a substring.
    scripted_.QueueAnswer(MessageAnswer::Ok);
    MenuEntry(window_, "mnuSave").trigger();
    ASSERT_FALSE(scripted_.messages().empty());
    const Message& message = scripted_.messages().back();
    EXPECT_EQ(message.title, "QUELLAIR KIRO PROGRAM");
    EXPECT_EQ(message.icon, MessageIcon::Warning);
    // Takes the text up to the first line break. For a message of one line, find returns npos and
    // substr gives the whole text, so the comparison still works.
    EXPECT_EQ(message.text.substr(0, message.text.find('\n')), " Can't save the project !");
    EXPECT_NE(message.text.find(c.reason), std::string::npos) << message.text;
    EXPECT_EQ(FileBytes(c.file), old);
    EXPECT_TRUE(Shown(ProjectWindow::Economic)) << "the window the user was in";
    EXPECT_EQ(window_.General().Snapshot().txtDesigner, "Typed before the save");
    EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));
    EXPECT_TRUE(ToolbarLabel(window_, "lblProgessBar").text().isEmpty());
  }
  // Gives the folder its write permission back. Without it an ordinary user could not remove
  // in.qla, and QTemporaryDir could not clear the folder at the end of the test.
  std::filesystem::permissions(lockedFolder, std::filesystem::perms::owner_all);
}

// "153.2.1" is no number: the save refuses it as it refuses an empty box, with the box's own
// message, window and focus, and writes nothing.
TEST_F(ProjectFilesTest, ABoxThatIsNoNumberIsNamedByTheSave) {
  struct Case {
    ProjectWindow window;
    const char* control;
    // The index within a group of controls that share a name, or -1 for a control that stands
    // alone.
    int element;
    const char* message;
  };
  const Case cases[] = {
      {ProjectWindow::General, "txtFlowrate", -1,
       "Enter the operating flow rate (must be greater than zero) !"},
      {ProjectWindow::General, "txtTemperature", -1,
       "Enter the average temperature of the fluid !"},
      {ProjectWindow::Economic, "txtEnergyCost", -1, "Enter the average energy cost per kWh !"},
      {ProjectWindow::Economic, "txtH", 3, "Enter the pump head !"},
  };
  const std::string file = PathOf("numbers.qla");
  ASSERT_TRUE(QFile::copy(kFixture, QString::fromStdString(file)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // The refused save of the previous round leaves its project open with unsaved changes, so
    // every round but the first has to answer the save question.
    if (state_.PipelineProjectOpen == 1) {
      scripted_.ExpectMessage("Do you want to save the project ?", MessageAnswer::No);
    }
    scripted_.QueueOpenFile(file);
    MenuEntry(window_, "mnuOpen").trigger();
    ASSERT_EQ(state_.SystemType, 0) << "a pumping project";
    const std::vector<std::uint8_t> old = FileBytes(file);
    Type("txtDesigner", "Designer");
    FillStep step;
    step.window = c.window;
    step.control = c.control;
    step.element = c.element;
    step.action = FillAction::Text;
    step.text = "153.2.1";
    // Type reaches only the general-data window and takes no index, so the step is applied to the
    // chosen form directly. A step that is not applied ends the test, since the save would then
    // have no bad value to refuse.
    ASSERT_TRUE(window_.DataForm(c.window)->ApplyFillStep(step));

    scripted_.ExpectMessage(c.message);
    MenuEntry(window_, "mnuSave").trigger();
    EXPECT_EQ(scripted_.messages().back().title, "Error !");
    ProjectForm& form = *window_.DataForm(c.window);
    EXPECT_TRUE(form.IsShown());
    // Builds the object name of the control that must have the focus: txtH with element 3 gives
    // "txtH(3)", while txtFlowrate with -1 keeps its plain name.
    const std::string name =
        c.element < 0 ? c.control : std::string(c.control) + "(" + std::to_string(c.element) + ")";
    // The next line dereferences the focus widget, so a form without one has to stop the test
    // here.
    ASSERT_NE(form.focusWidget(), nullptr);
    EXPECT_EQ(form.focusWidget()->objectName().toStdString(), name);
    EXPECT_EQ(FileBytes(file), old);
    EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));
  }
}

// A file of either kind that does not open says why in one message, the refusal's words first
// and the reason on the second line, from the Open dialog and from a file named at start-up.
TEST_F(ProjectFilesTest, AFileThatDoesNotOpenSaysWhyInOneMessage) {
  struct Kind {
    const char* ending;
    const char* words;
    // The size in bytes of a whole project record of this kind. The damaged file is written at
    // exactly this length so that it is refused for its contents and does not open as a short
    // file.
    std::size_t recordLength;
    const char* damage;  // the reason a record of 0xff bytes gets
  };
  const Kind kinds[] = {
      {"qla", " Can't open project !", 31256,
       "The file is no pipeline project or it is damaged (SystemType -1)."},
      {"qdw", " Can't open the deep well project !", 720,
       "The file is no deep-well project or it is damaged (the flow unit -1 is not one of the 13 "
       "entries of its list)."},
  };
  enum class File { Missing, Unreadable, Damaged };
  for (const Kind& kind : kinds) {
    for (const File file : {File::Missing, File::Unreadable, File::Damaged}) {
      for (const bool atStartUp : {false, true}) {
        const std::string path = PathOf("refused.") + kind.ending;
        // The path is reused by every round of a kind, and the round before may have left a folder
        // or a file there. remove_all clears either and accepts that nothing exists. Without it
        // the Missing case would find something, and create_directory or the file stream would
        // meet the wrong kind of entry.
        std::filesystem::remove_all(path);
        std::string reason;
        switch (file) {
          case File::Missing:
            reason = "Cannot open \"" + path + "\": No such file or directory.";
            break;
          case File::Unreadable:  // a folder of that name: no file to read, even for root
            std::filesystem::create_directory(path);
            reason = "Not a file: \"" + path + "\".";
            break;
          case File::Damaged:
            std::ofstream(path, std::ios::binary) << std::string(kind.recordLength, '\xff');
            reason = kind.damage;
            break;
        }
        SCOPED_TRACE(path + (atStartUp ? " at start-up" : " from the Open dialog") + ": " + reason);
        // The messages pile up over all twelve rounds, two kinds by three faults by two ways of
        // opening, so the new ones are counted from here.
        const std::size_t before = scripted_.messages().size();
        scripted_.ExpectMessage(std::string(kind.words) + "\n" + reason);
        if (atStartUp) {
          // Opening by name shows no dialog, so no file choice is queued on this path.
          window_.procedures().OpenProjectFile(path);
        } else {
          scripted_.QueueOpenFile(path);
          // A refused pipeline file brings the dialog back.
          if (std::string(kind.ending) == "qla") scripted_.QueueOpenFile("");
          MenuEntry(window_, "mnuOpen").trigger();
        }
        ASSERT_EQ(scripted_.messages().size(), before + 1) << "one message per refusal";
        EXPECT_EQ(scripted_.messages().back().title, "QUELLAIR KIRO PROGRAM");
        EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::Warning);
        EXPECT_EQ(state_.PipelineProjectOpen, 0);
        EXPECT_EQ(state_.DeepWellProjectOpen, 0);
        EXPECT_FALSE(Shown(ProjectWindow::General));
        EXPECT_FALSE(Shown(ProjectWindow::DeepWell));
      }
    }
  }
}

// A file that holds less than its record opens, the missing bytes read as zero, and the user is
// told before any window of it shows; a whole file opens without a word.
TEST_F(ProjectFilesTest, AShortOrEmptyFileSaysSoBeforeItsWindowsShow) {
  // Starts in the middle of a sentence, because each case puts its own numbers in front: "(20000
  // of 31256" is completed to "(20000 of 31256 bytes): the values it lacks were set to zero."
  const std::string zeroed =
      " bytes): the values it lacks were set to zero. Check the data before you save.";
  const std::filesystem::path examples = std::filesystem::path(QKIRO_FIXTURES) / ".." / "..";
  struct Case {
    const char* example;
    std::size_t length;
    std::string message;  // empty: none
  };
  const Case cases[] = {
      {"Pumping example.qla", 20000,
       "The file is shorter than a project record (20000 of 31256" + zeroed},
      {"Pumping example.qla", 0, "The file is empty: a blank project was opened."},
      {"Pumping example.qla", 31256, ""},
      {"Deep well example.qdw", 300,
       "The file is shorter than a project record (300 of 720" + zeroed},
      {"Deep well example.qdw", 0, "The file is empty: a blank project was opened."},
      {"Deep well example.qdw", 720, ""},
  };
  for (const Case& c : cases) {
    for (const bool atStartUp : {false, true}) {
      SCOPED_TRACE(std::string(c.example) + " cut to " + std::to_string(c.length) +
                   (atStartUp ? " at start-up" : " from the Open dialog"));
      const std::filesystem::path source = examples / "examples" / c.example;
      const bool deepWell = source.extension() == ".qdw";
      const std::string path = PathOf(deepWell ? "cut.qdw" : "cut.qla");
      std::ifstream in(source, std::ios::binary);
      const std::string whole((std::istreambuf_iterator<char>(in)), {});
      // The same name is written again in later rounds, so trunc drops the earlier contents. A
      // length of 0 writes an empty file, and substr cuts at the end of the text if the length
      // reaches beyond it.
      std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.substr(0, c.length);
      const ProjectWindow shown = deepWell ? ProjectWindow::DeepWell : ProjectWindow::General;

      // Each open starts with no project open, as at start-up.
      window_.HideProjectForms();
      state_.PipelineProjectOpen = state_.DeepWellProjectOpen = 0;
      const std::size_t before = scripted_.messages().size();
      if (!c.message.empty()) {
        // The callback runs while the message is up, which is the only moment when the order can
        // be observed. After the command the window is shown in either case.
        scripted_.ExpectMessage(c.message, [this, shown] {
          EXPECT_FALSE(Shown(shown)) << "the message comes before the windows";
        });
      }
      if (atStartUp) {
        window_.procedures().OpenProjectFile(path);
      } else {
        scripted_.QueueOpenFile(path);
        MenuEntry(window_, "mnuOpen").trigger();
      }
      EXPECT_EQ(scripted_.messages().size(), before + (c.message.empty() ? 0 : 1));
      EXPECT_TRUE(Shown(shown)) << "the file opens";
      EXPECT_EQ(deepWell ? state_.DeepWellProjectOpen : state_.PipelineProjectOpen, 1);
      if (!deepWell) {
        // Only the uncut file yields the stored values 0.1 and 1. With 20000 bytes both are
        // already expected to be zero, so these fields come from the part that was cut off, and
        // they show that missing bytes do not keep values from the project opened before.
        EXPECT_FLOAT_EQ(state_.Roughness, c.length == 31256 ? 0.1f : 0.0f);
        EXPECT_EQ(state_.EconomicDataActive, c.length == 31256 ? 1 : 0);
      }
    }
  }
}

TEST_F(ProjectFilesTest, OpenChoosesTheLoaderByTheEndingOfTheName) {
  // Another ending: nothing is opened and nothing is said.
  scripted_.QueueOpenFile(PathOf("line.txt"));
  MenuEntry(window_, "mnuOpen").trigger();
  EXPECT_EQ(state_.PipelineProjectOpen, 0);
  EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));
  // The ending in capitals opens as well.
  ASSERT_TRUE(QFile::copy(kFixture, QString::fromStdString(PathOf("LINE.QLA"))));
  scripted_.QueueOpenFile(PathOf("LINE.QLA"));
  MenuEntry(window_, "mnuOpen").trigger();
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
  // A deep-well file goes to the deep-well loader, which finds no such file.
  scripted_.QueueOpenFile(PathOf("well.qdw"));
  scripted_.ExpectMessage(" Can't open the deep well project !\nCannot open \"" +
                          PathOf("well.qdw") + "\": No such file or directory.");
  MenuEntry(window_, "mnuOpen").trigger();
  EXPECT_EQ(state_.DeepWellProjectOpen, 0);
  EXPECT_EQ(state_.PipelineProjectOpen, 1) << "the project before is back";
  EXPECT_EQ(state_.ProjectFileName, PathOf("LINE.QLA"));
  EXPECT_TRUE(MenuEntry(window_, "mnuGeneral").isEnabled());
  // The fixture opens; the project as opened holds no changes to ask about.
  scripted_.QueueOpenFile(kFixture);
  MenuEntry(window_, "mnuOpen").trigger();
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(window_.General().lblFileName->text().toStdString(), std::string(kFixture));
}

TEST_F(ProjectFilesTest, DeleteRefusesWhatItCannotDeleteAndNoKeepsTheProject) {
  scripted_.ExpectMessage("First open the project that you want to delete");
  MenuEntry(window_, "mnuDelete").trigger();
  EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::Warning);

  NewProject();
  scripted_.ExpectMessage("The project has not been saved and thus cannot be deleted");
  MenuEntry(window_, "mnuDelete").trigger();
  EXPECT_EQ(scripted_.messages().back().title, "QUELLAIR KIRO PROJECT");
  EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::None);
  EXPECT_TRUE(ToolbarLabel(window_, "lblSystem").text().isEmpty())
      << "the banner is emptied in every case";

  const std::string file = PathOf("keep.qla");
  ASSERT_TRUE(QFile::copy(kFixture, QString::fromStdString(file)));
  // The refused delete left the new project open and unsaved, so opening another file still raises
  // the save question.
  scripted_.ExpectMessage("Do you want to save the project ?", MessageAnswer::No);
  scripted_.QueueOpenFile(file);
  MenuEntry(window_, "mnuOpen").trigger();
  scripted_.ExpectMessage("Are you sure you want to delete the current project ?",
                          MessageAnswer::No);
  MenuEntry(window_, "mnuDelete").trigger();
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_TRUE(ToolbarLabel(window_, "lblSystem").text().isEmpty());
}

TEST_F(ProjectFilesTest, NewAnsweredYesSavesTheProjectFirst) {
  NewProject();
  Type("txtProject", "First");
  Type("txtDesigner", "Designer");
  scripted_.ExpectMessage("Do you want to save the project ?", MessageAnswer::Yes);
  // The project has no file yet, so the answer Yes leads on to the save dialog, and a name must be
  // queued for it.
  scripted_.QueueSaveFile(PathOf("first.qla"));
  ChooseSystem(SystemKind::Pumping);
  MenuEntry(window_, "mnuNew").trigger();
  EXPECT_TRUE(std::filesystem::exists(PathOf("first.qla")));
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
  // The label belongs to the new project. It would read first.qla if the command had saved the old
  // project but gone no further.
  EXPECT_EQ(window_.General().lblFileName->text(), QStringLiteral("Quellair (New project file)"));
}

TEST_F(ProjectFilesTest, TheInputCheckShowsTheFailingWindow) {
  NewProject();
  Type("txtProject", "Checked");
  Type("txtDesigner", "Designer");
  // Hidden so that finding the window shown at the end can only be the work of the commands that
  // follow.
  window_.General().HideForm();
  // A new project has no file of its own: the check fails without a message.
  EXPECT_FALSE(window_.procedures().ValidateAnalysisInput());
  state_.ProjectFileName = PathOf("checked.qla");
  scripted_.QueueSaveFile(state_.ProjectFileName);
  MenuEntry(window_, "mnuSaveAs").trigger();
  ASSERT_EQ(state_.PipelineProjectSaved, 1);
  // Hidden a second time because a completed save shows the window again. Only then does the last
  // expectation prove that the input check itself brought it up.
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
