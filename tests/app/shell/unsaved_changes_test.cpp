// New and Open let the open project go only once the user agreed: Cancel (and Esc) at the save
// question, a Yes whose save stores nothing and Cancel in the next window leave it open as it
// was. The save questions are asked only about changes the project's file does not hold, and
// every road that changes what the file holds marks the project.
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "app/common/list_box.h"
#include "app/deepwell/frmdeepwell.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/shell/frmpref.h"
#include "shell_fixture.h"
#include "support/app/form_typing.h"
#include "support/app/import_wizard.h"

namespace qkiro::testing {
namespace {

constexpr char kPipelineFixture[] = QKIRO_FIXTURES "/shell/small_project.qla";
constexpr char kDeepWellFixture[] = QKIRO_FIXTURES "/deep-well.qdw";
constexpr char kSaveQuestion[] = "Do you want to save the project ?";
constexpr char kTyped[] = "Typed, not yet saved";

// Reads in binary so that the comparison before and after a command is byte for byte, line endings
// included.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class Command { New, Open };
// ReadOnly is an edited project whose file can no longer be written, NeverSaved has no file at
// all, and AsOpened has a file and no change since it was opened.
enum class Project { Edited, ReadOnly, NeverSaved, DeepWell, AsOpened };
// What follows the save question: nothing asked, Cancel (Esc answers Cancel in a Yes/No/Cancel
// box), No, Yes with a save that fails, Yes with the save dialog cancelled.
enum class Answer { NotAsked, Cancel, No, YesSaveFails, YesSaveAsCancelled };

struct Case {
  const char* what;
  Command command;
  Project project;
  Answer answer;
};

// GoogleTest finds this overload through the namespace of Case, so it has to stay beside the type.
// A failing case then prints its description instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class KeepProjectTest : public ShellTest, public ::testing::WithParamInterface<Case> {
 protected:
  // The program folder is a temporary one, so whatever the program writes there disappears with
  // the fixture.
  KeepProjectTest() { scripted_.set_program_folder(folder_.path().toStdString()); }

  [[nodiscard]] std::string PathOf(const char* name) const {
    return folder_.filePath(name).toStdString();
  }

  // The project of the case, open with a typed change unless it is as opened; its file.
  std::string OpenCaseProject(Project project) {
    // A project without a file returns an empty path, which the test takes as the sign to leave
    // out the file comparison.
    if (project == Project::NeverSaved) {
      NewProject();
      TypeInto(window_.General(), ProjectWindow::General, "txtDesigner", kTyped);
      return {};
    }
    const bool deepWell = project == Project::DeepWell;
    const std::string file = PathOf(deepWell ? "well.qdw" : "line.qla");
    // The test works on a copy, so a save can never alter the fixture. EXPECT is used because an
    // ASSERT needs a function that returns void.
    EXPECT_TRUE(
        QFile::copy(deepWell ? kDeepWellFixture : kPipelineFixture, QString::fromStdString(file)));
    window_.procedures().OpenProjectFile(file);
    if (project == Project::AsOpened) return file;
    // The two windows are different classes, so both branches are cast to their common base to
    // give the conditional one type.
    ProjectForm& form = deepWell ? static_cast<ProjectForm&>(window_.DeepWell())
                                 : static_cast<ProjectForm&>(window_.General());
    // The deep-well window is brought up explicitly, since the test requires the project's front
    // window to be in view before the command runs.
    if (deepWell) form.ShowAtTopLeft();
    TypeInto(form, deepWell ? ProjectWindow::DeepWell : ProjectWindow::General, "txtDesigner",
             kTyped);
    if (project == Project::ReadOnly) {
      // The permissions are replaced only after the file was opened and the text typed, so the
      // later save is the first step that meets a read-only file.
      std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    }
    return file;
  }

  // Reads the designer back from the window it was typed in, so a comparison before and after
  // shows whether the typed text survived the command.
  [[nodiscard]] std::string Designer(Project project) {
    return project == Project::DeepWell ? window_.DeepWell().txtDesigner->text().toStdString()
                                        : window_.General().Snapshot().txtDesigner;
  }

  QTemporaryDir folder_;
};

TEST_P(KeepProjectTest, TheOpenProjectStaysAsItWasUntilTheUserLetsItGo) {
  const Case& c = GetParam();
  window_.show();
  // For example, New with No on an edited project: the question is answered No, the system-type
  // window is rejected, one message and one dialog are added, and the project is still open with
  // its typed text.
  const std::string file = OpenCaseProject(c.project);
  const std::string fileBefore = file.empty() ? std::string() : FileText(file);
  const std::string designerBefore = Designer(c.project);
  // This is a copy, because the program goes on changing state_ itself and a reference would only
  // compare the state with itself.
  const ProjectState before = state_;
  const QString caption = window_.windowTitle();
  const QString label = ToolbarLabel(window_, "lblSystem").text();
  const ProjectWindow front =
      c.project == Project::DeepWell ? ProjectWindow::DeepWell : ProjectWindow::General;
  ASSERT_TRUE(Shown(front));
  // An empty label would make the later comparison pass even if the command had wiped the text.
  ASSERT_FALSE(label.isEmpty());
  // Opening the project may already have shown something, so the checks below count from here and
  // not from zero.
  const std::size_t shown = scripted_.messages().size();
  const std::size_t dialogs = scripted_.dialogs().size();

  // Every answer has to be queued before the menu entry is triggered, because the boxes open and
  // are answered inside that one call.
  switch (c.answer) {
    case Answer::NotAsked:
    case Answer::No:
      if (c.answer == Answer::No) scripted_.ExpectMessage(kSaveQuestion, MessageAnswer::No);
      // The next window, cancelled.
      if (c.command == Command::New) {
        // Rejecting the system-type window is the last chance to back out of New; the answer No
        // alone must not have closed the project yet.
        scripted_.QueueDialog("frmType", [](QDialog& dialog) { dialog.reject(); });
      } else {
        scripted_.QueueOpenFile("");
      }
      break;
    case Answer::Cancel:
      scripted_.ExpectMessage(kSaveQuestion, MessageAnswer::Cancel);
      break;
    case Answer::YesSaveFails:
      scripted_.ExpectMessage(kSaveQuestion, MessageAnswer::Yes);
      scripted_.QueueAnswer(MessageAnswer::Ok);  // why the save failed
      break;
    case Answer::YesSaveAsCancelled:
      scripted_.ExpectMessage(kSaveQuestion, MessageAnswer::Yes);
      // A project without a file sends the Yes on to the save dialog, so a second answer is needed
      // there.
      scripted_.QueueSaveFile("");
      break;
  }
  MenuEntry(window_, c.command == Command::New ? "mnuNew" : "mnuOpen").trigger();

  if (c.answer == Answer::NotAsked) {
    EXPECT_EQ(scripted_.messages().size(), shown) << "nothing to ask about";
  } else {
    // This has to be an ASSERT, since the next line reads the message at that index.
    ASSERT_GT(scripted_.messages().size(), shown);
    // The whole message is compared, so the box must offer Cancel and have No as its default
    // button.
    EXPECT_EQ(scripted_.messages()[shown],
              (Message{"QUELLAIR KIRO PROGRAM", kSaveQuestion, MessageIcon::Question,
                       MessageButtons::YesNoCancel, MessageAnswer::No}));
  }
  const bool secondWindow = c.answer == Answer::NotAsked || c.answer == Answer::No;
  // Only the system-type window is counted among the dialogs. The file dialogs are queued
  // separately, so Open leaves the count unchanged even when its dialog was reached.
  EXPECT_EQ(scripted_.dialogs().size() - dialogs,
            secondWindow && c.command == Command::New ? 1u : 0u)
      << "the system-type window only after No or without a question";
  EXPECT_EQ(state_.PipelineProjectOpen, before.PipelineProjectOpen);
  EXPECT_EQ(state_.DeepWellProjectOpen, before.DeepWellProjectOpen);
  EXPECT_EQ(state_.SystemType, before.SystemType);
  EXPECT_EQ(state_.ProjectFileName, before.ProjectFileName);
  // The mark must survive the answer No as well: the user gave the changes up for a next project
  // that never came, so they are still unsaved.
  EXPECT_EQ(HoldsUnsavedChanges(state_), HoldsUnsavedChanges(before));
  EXPECT_EQ(window_.windowTitle(), caption);
  EXPECT_EQ(ToolbarLabel(window_, "lblSystem").text(), label);
  EXPECT_EQ(Designer(c.project), designerBefore) << "what was typed stays in its window";
  EXPECT_TRUE(Shown(front));
  if (!file.empty()) {
    // This holds after a failed save too, so a save that cannot finish must not leave a shortened
    // or partly written file.
    EXPECT_EQ(FileText(file), fileBefore) << "the file is left as it was";
  }
}

// Project and answer go in pairs: ReadOnly with a failing save, NeverSaved with the cancelled save
// dialog, AsOpened with no question. A new case has to keep to that, because the test queues its
// answers by the answer alone and does not check that the project leads to them.
const Case kCases[] = {
    {"New, Cancel or Esc at the question", Command::New, Project::Edited, Answer::Cancel},
    {"Open, Cancel or Esc at the question", Command::Open, Project::Edited, Answer::Cancel},
    {"New, No, then Cancel in the system-type window", Command::New, Project::Edited, Answer::No},
    {"Open, No, then the open dialog cancelled", Command::Open, Project::Edited, Answer::No},
    {"New, Yes, the save fails", Command::New, Project::ReadOnly, Answer::YesSaveFails},
    {"Open, Yes, the save fails", Command::Open, Project::ReadOnly, Answer::YesSaveFails},
    {"New, Yes on a project without a file, the save dialog cancelled", Command::New,
     Project::NeverSaved, Answer::YesSaveAsCancelled},
    {"Open, Yes on a project without a file, the save dialog cancelled", Command::Open,
     Project::NeverSaved, Answer::YesSaveAsCancelled},
    {"New on a deep well, Cancel at the question", Command::New, Project::DeepWell, Answer::Cancel},
    {"New on a deep well, No, then Cancel in the system-type window", Command::New,
     Project::DeepWell, Answer::No},
    {"Open on a deep well, No, then the open dialog cancelled", Command::Open, Project::DeepWell,
     Answer::No},
    {"New on a project as opened: no question, Cancel in the system-type window", Command::New,
     Project::AsOpened, Answer::NotAsked},
    {"Open on a project as opened: no question, the open dialog cancelled", Command::Open,
     Project::AsOpened, Answer::NotAsked},
};

INSTANTIATE_TEST_SUITE_P(Roads, KeepProjectTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // descriptions cannot serve. The index gives Case0, Case1 and so on,
                           // and moving a row therefore renames the tests after it.
                           return "Case" + std::to_string(info.index);
                         });

// Adds a temporary program folder to the shell fixture and is also the base of EditRoadsTest
// below, so both groups of tests work on copies.
class UnsavedChangesTest : public ShellTest {
 protected:
  UnsavedChangesTest() { scripted_.set_program_folder(folder_.path().toStdString()); }

  [[nodiscard]] std::string PathOf(const char* name) const {
    return folder_.filePath(name).toStdString();
  }

  QTemporaryDir folder_;
};

// The steps form one session and each starts from the state the one before it left, so they cannot
// be reordered or run alone. Marking and clearing steps alternate, so a mark that sticks or never
// appears shows at the next check.
TEST_F(UnsavedChangesTest, EveryEditMarksTheProjectAndOpensAndSavesClearIt) {
  const std::string line = PathOf("line.qla");
  const std::string well = PathOf("well.qdw");
  ASSERT_TRUE(QFile::copy(kPipelineFixture, QString::fromStdString(line)));
  ASSERT_TRUE(QFile::copy(kDeepWellFixture, QString::fromStdString(well)));
  struct Step {
    const char* what;
    std::function<void()> run;
    bool changed;
  };
  // Filled in by the step that first enters a profile cell and used by the later profile steps,
  // which hold it by reference. Those steps must come after it.
  frmProfile* profile = nullptr;
  const Step steps[] = {
      {"Open of a pipeline file", [&] { window_.procedures().OpenProjectFile(line); }, false},
      {"a general box typed",
       [this] { TypeInto(window_.General(), ProjectWindow::General, "txtDesigner", kTyped); },
       true},
      {"Save", [this] { MenuEntry(window_, "mnuSave").trigger(); }, false},
      {"a profile cell entered, nothing typed",
       [&] {
         // Moving to a cell only selects it. Without this step, a program that marked the project
         // on mere selection would pass unnoticed.
         profile = &window_.Profile();
         profile->msgProfile->SetCell(1, 2);
       },
       false},
      {"a profile cell typed", [&] { profile->msgProfile->SetText(QStringLiteral("1207")); }, true},
      {"Save As",
       [&] {
         // The new path is queued first, because the save dialog takes it while the menu entry is
         // still running.
         scripted_.QueueSaveFile(PathOf("other.qla"));
         MenuEntry(window_, "mnuSaveAs").trigger();
       },
       false},
      {"an economic box typed", [this] { window_.PG().txtDiscountRate->setText("7.5"); }, true},
      {"Save", [this] { MenuEntry(window_, "mnuSave").trigger(); }, false},
      {"a profile row added", [&] { profile->AddProfileRow(); }, true},
      {"Open of a deep-well file, No to the question",
       [&] {
         // The row added just before is unsaved, so the question comes; No drops that change, and
         // the opened file starts without a mark.
         scripted_.ExpectMessage(kSaveQuestion, MessageAnswer::No);
         scripted_.QueueOpenFile(well);
         MenuEntry(window_, "mnuOpen").trigger();
       },
       false},
      {"a deep-well box typed", [this] { window_.DeepWell().txtFlowrate->setText("12"); }, true},
      {"Save of the deep well", [this] { MenuEntry(window_, "mnuSave").trigger(); }, false},
      {"a new project, which has no file", [this] { NewProject(); }, true},
  };
  for (const Step& step : steps) {
    // The check is an EXPECT, so the remaining steps still run after a failure, each reported with
    // its own description.
    step.run();
    EXPECT_EQ(HoldsUnsavedChanges(state_), step.changed) << step.what;
  }
}

// Every road that changes what the project's file holds marks the project, so that Exit, New and
// Open ask before they let it go; a road that changes nothing of it marks nothing.
enum class Road {
  GeneralBox,
  GeneralList,
  GeneralDate,
  GeneralRupture,
  ProfileCell,
  ProfileRow,
  ProfileUnits,
  // The entry counts as a change while it is still being typed, before the panel's OK takes it
  // over.
  PanelEntry,
  Import,
  EconomicBox,
  EconomicList,
  EconomicOption,
  EconomicPeriod,
  Preferences,
  // The one road that must leave the project unmarked; it takes the same path as Preferences
  // except for the change itself.
  PreferencesUnchanged,
  DeepWellBox,
  DeepWellList,
};

// Pairs a road with whether it has to mark the project; the same flag decides which questions the
// test expects afterwards.
struct RoadCase {
  const char* what;
  Road road;
  bool marks;
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.what; }

class EditRoadsTest : public UnsavedChangesTest, public ::testing::WithParamInterface<RoadCase> {
 protected:
  // Carries out one road as a user would, on a project just opened. Each branch must really change
  // a value, because setting what is already there would give the program nothing to notice.
  void Take(Road road) {
    switch (road) {
      case Road::GeneralBox:
        QTest::keyClicks(window_.General().txtDesigner, "x");
        break;
      case Road::GeneralList: {
        ListBox& list = *window_.General().comFlowrate;
        // Picks entry 1 when entry 0 is chosen and entry 0 otherwise, so the choice changes
        // whatever the file held.
        list.SetListIndex(list.currentIndex() == 0 ? 1 : 0);
        break;
      }
      case Road::GeneralDate: {
        QDateEdit& date = *window_.General().dtpDate;
        date.setDate(date.date().addDays(1));
        break;
      }
      case Road::GeneralRupture: {
        QScrollBar& rupture = *window_.General().vscRupture;
        // Jumps to whichever end the bar is not at, so the value changes from any start as long as
        // the two ends differ.
        rupture.setValue(rupture.value() == rupture.minimum() ? rupture.maximum()
                                                              : rupture.minimum());
        break;
      }
      case Road::ProfileCell:
        window_.Profile().msgProfile->SetCell(1, 2);
        window_.Profile().msgProfile->SetText(QStringLiteral("1207"));
        break;
      case Road::ProfileRow:
        window_.Profile().AddProfileRow();
        break;
      case Road::ProfileUnits: {
        ListBox& list = *window_.Profile().comCoordinatesUnitX;
        list.SetListIndex(list.currentIndex() == 0 ? 1 : 0);
        break;
      }
      case Road::PanelEntry: {
        // Typed in the control-point panel, its OK not pressed.
        frmProfile& profile = window_.Profile();
        window_.mnuProfile_Click();
        profile.msgProfile->SetCell(1, 5);
        // A double click on this cell opens the control-point panel, so the cell has to be
        // selected first.
        profile.msgProfile_DblClick();
        // A failed ASSERT leaves only Take, not the test that called it; the checks there still
        // run and report the missing mark.
        ASSERT_FALSE(profile.sspControlPoint->isHidden());
        profile.optCP[6]->click();
        QTest::keyClicks(profile.txtReservoir, "5");
        break;
      }
      case Road::Import:
        EXPECT_TRUE(RunImportWizard(scripted_, window_, kImportedProfile));
        break;
      case Road::EconomicBox:
        QTest::keyClicks(window_.PG().txtDiscountRate, "1");
        break;
      case Road::EconomicList: {
        ListBox& list = *window_.PG().comHeadUnits;
        list.SetListIndex(list.currentIndex() == 0 ? 1 : 0);
        break;
      }
      case Road::EconomicOption: {
        // Clicking the radio button already chosen would change nothing, so the other one of the
        // pair is clicked.
        frmPG& pg = window_.PG();
        (pg.optYes->isChecked() ? pg.optNo : pg.optYes)->click();
        break;
      }
      case Road::EconomicPeriod:
        // A scroll bar holds its value within its range, so this changes something only because
        // the opened project's period lies above the minimum.
        window_.PG().vscPeriod->setValue(window_.PG().vscPeriod->value() - 1);
        break;
      case Road::Preferences:
      case Road::PreferencesUnchanged:
        // The handler is queued before the menu entry runs and acts while the dialog is open. It
        // takes road by value, so it does not depend on this call's variables.
        scripted_.QueueDialog("frmPref", [road](QDialog& dialog) {
          auto& preferences = static_cast<frmPref&>(dialog);
          // Both roads press OK, so the difference between them shows that a changed preference
          // marks the project and the button does not.
          if (road == Road::Preferences) preferences.optUS->setChecked(true);
          preferences.sscOK->click();
        });
        MenuEntry(window_, "mnuPreferences").trigger();
        break;
      case Road::DeepWellBox:
        QTest::keyClicks(window_.DeepWell().txtFlowrate, "1");
        break;
      case Road::DeepWellList: {
        ListBox& list = *window_.DeepWell().comFluidType;
        list.SetListIndex(list.currentIndex() == 0 ? 1 : 0);
        break;
      }
    }
  }
};

TEST_P(EditRoadsTest, EveryChangeToTheFilesDataMarksTheProjectAndExitNewOpenAsk) {
  const RoadCase& c = GetParam();
  const bool deepWell = c.road == Road::DeepWellBox || c.road == Road::DeepWellList;
  const std::string file = PathOf(deepWell ? "well.qdw" : "line.qla");
  ASSERT_TRUE(
      QFile::copy(deepWell ? kDeepWellFixture : kPipelineFixture, QString::fromStdString(file)));
  window_.procedures().OpenProjectFile(file);
  // A project already marked would make every road seem to work, so the test stops here unless the
  // open left it clear.
  ASSERT_FALSE(HoldsUnsavedChanges(state_));

  Take(c.road);
  EXPECT_EQ(HoldsUnsavedChanges(state_), c.marks) << c.what;

  // Cancel at each question keeps the project, so the next command meets it as it was.
  for (const char* command : {"mnuExit", "mnuNew", "mnuOpen"}) {
    // Counted anew for each command, since the messages of the earlier commands stay in the list.
    const std::size_t shown = scripted_.messages().size();
    if (c.marks) {
      scripted_.ExpectMessage(kSaveQuestion, MessageAnswer::Cancel);
    } else if (std::string(command) == "mnuExit") {
      // Exit asks before quitting even with nothing to save, so an unmarked project still needs an
      // answer here, and No keeps the program running.
      scripted_.ExpectMessage("Are you sure you want to quit ?", MessageAnswer::No);
    } else if (std::string(command) == "mnuNew") {
      // With nothing to save, New goes straight to its system-type window and Open to its file
      // dialog; both are cancelled to keep the project.
      scripted_.QueueDialog("frmType", [](QDialog& dialog) { dialog.reject(); });
    } else {
      scripted_.QueueOpenFile("");
    }
    MenuEntry(window_, command).trigger();
    if (c.marks) {
      // Exactly one message may come, and the ASSERT also guards the index read on the next line.
      ASSERT_EQ(scripted_.messages().size(), shown + 1) << command;
      EXPECT_EQ(scripted_.messages()[shown].text, kSaveQuestion) << command;
    }
    EXPECT_EQ(state_.ProjectFileName, file) << command;
  }
  // Three cancelled commands must neither clear the mark nor set one.
  EXPECT_EQ(HoldsUnsavedChanges(state_), c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, EditRoadsTest,
    ::testing::Values(
        RoadCase{"a general box typed", Road::GeneralBox, true},
        RoadCase{"a general list chosen", Road::GeneralList, true},
        RoadCase{"the project date changed", Road::GeneralDate, true},
        RoadCase{"the rupture rate scrolled", Road::GeneralRupture, true},
        RoadCase{"a profile cell typed", Road::ProfileCell, true},
        RoadCase{"a profile row added", Road::ProfileRow, true},
        RoadCase{"a profile unit chosen", Road::ProfileUnits, true},
        RoadCase{"a control-point panel entry typed, its OK not pressed", Road::PanelEntry, true},
        RoadCase{"a profile imported", Road::Import, true},
        RoadCase{"an economic box typed", Road::EconomicBox, true},
        RoadCase{"an economic unit chosen", Road::EconomicList, true},
        RoadCase{"the economic option switched", Road::EconomicOption, true},
        RoadCase{"the economic period scrolled", Road::EconomicPeriod, true},
        RoadCase{"a preference changed", Road::Preferences, true},
        RoadCase{"the preferences' OK with nothing changed", Road::PreferencesUnchanged, false},
        RoadCase{"a deep-well box typed", Road::DeepWellBox, true},
        RoadCase{"a deep-well list chosen", Road::DeepWellList, true}),
    [](const ::testing::TestParamInfo<RoadCase>& info) {
      // The names come from the position in the list above. That list is not derived from the
      // enum, so a new Road is tested only once it has a RoadCase there.
      return "Case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace qkiro::testing
