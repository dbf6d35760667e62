// Every road that stores the windows (Save, Analyse, View profile, Print's save) runs the save's
// one check first: a refused cell or box stops the road before anything is written, says so once
// and leaves the user on it.
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "results_fixture.h"
#include "support/app/import_wizard.h"

namespace qkiro::testing {
namespace {

std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RefusedInputsTest : public ResultsTest {
 protected:
  struct Road {
    const char* name;
    std::function<void(RefusedInputsTest&)> run;
    bool asksFirst = false;  // Print asks to save the changes first, and is answered Yes
  };

  static std::vector<Road> Roads() {
    return {
        {"Save", [](RefusedInputsTest& t) { MenuEntry(t.window_, "mnuSave").trigger(); }},
        {"Analyse",
         [](RefusedInputsTest& t) {
           t.Analyse([](frmAnalyse& analysis) { analysis.sscAnalyse->click(); });
         }},
        {"View profile",
         [](RefusedInputsTest& t) {
           t.window_.mnuProfile_Click();
           t.window_.Profile().sscView->click();
         }},
        {"Print", [](RefusedInputsTest& t) { MenuEntry(t.window_, "mnuPrint").trigger(); }, true},
    };
  }

  // What keeps a save from writing: a file the save may not replace, or a record the open
  // would then refuse.
  struct Cause {
    const char* name;
    std::function<void(RefusedInputsTest&)> make;
    std::string reason;  // on the message's second line
  };
  static std::vector<Cause> SaveFailures() {
    return {
        {"a read-only file",
         [](RefusedInputsTest& t) {
           std::filesystem::permissions(t.Path("project.qla"), std::filesystem::perms::owner_read);
           t.window_.General().txtDesigner->setText(QStringLiteral("A. Edit"));  // a change to save
         },
         "the file is read-only"},
        // A text no box lets through, as an import of a word processor's line break once did.
        {"a description the file cannot take back",
         [](RefusedInputsTest& t) {
           t.window_.Profile().msgProfile->SetTextMatrix(2, 1, QStringLiteral("High\vpoint"));
         },
         "The file would not open again (PointDescription(2) holds the byte 11, no character of a "
         "text)."},
    };
  }

  // The question of a road that asks before it saves, answered Yes.
  void Answer(const Road& road) {
    if (road.asksFirst) {
      scripted_.ExpectMessage(
          "The printout shows the project as last saved. Save your changes first ?",
          MessageAnswer::Yes);
    }
  }

  // The road ran and stopped at the refusal: one message (after the question of a road that
  // asks), the file as it was, no run, no view, nothing printed.
  void ExpectStoppedWithNothingWritten(const Road& road, const std::vector<char>& before,
                                       std::size_t messages) {
    EXPECT_EQ(scripted_.messages().size(), messages + (road.asksFirst ? 2 : 1));
    EXPECT_TRUE(scripted_.print_jobs().empty());
    EXPECT_EQ(scripted_.print_dialogs(), 0);
    for (const std::string& dialog : scripted_.dialogs()) EXPECT_NE(dialog, "frmPrint");
    EXPECT_EQ(FileBytes(Path("project.qla")), before);
    EXPECT_EQ(Results(), nullptr);
    EXPECT_EQ(state_.ResultsAvailable, 0);
    EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::ProfileView), nullptr);
    EXPECT_EQ(state_.AnalysisState, 0);
  }
};

TEST_F(RefusedInputsTest, ABadCellStopsEveryRoadAtTheCell) {
  struct Cell {
    int row;
    int column;
    const char* text;
    std::string message;
  };
  const std::string at2 = "There is an error in the profile data at point 2. ";
  const std::string at3 = "There is an error in the profile data at point 3. ";
  const Cell cells[] = {
      {2, 3, "-", at2 + "\"-\" is not a number."},
      {3, 2, ".", at3 + "\".\" is not a number."},
      {2, 3, "0.6.1", at2 + "\"0.6.1\" is not a number."},
      {3, 2, "12abc", at3 + "\"12abc\" is not a number."},
      {2, 4, "1e400", at2 + "\"1e400\" is too large."},
      {2, 3, "1,5", at2 + "\"1,5\" is not a number."},
      {3, 2, "1d3", at3 + "\"1d3\" is not a number."},
      {2, 3, "", at2 + "The pipe invert level is empty."},
      {3, 4, " ", at3 + "The pipe diameter is empty."},
  };
  for (const Road& road : Roads()) {
    for (const Cell& cell : cells) {
      SCOPED_TRACE(std::string(road.name) + ": " + cell.text);
      Open();
      const std::vector<char> before = FileBytes(Path("project.qla"));
      frmProfile& profile = window_.Profile();
      profile.msgProfile->SetTextMatrix(cell.row, cell.column, QString::fromLatin1(cell.text));
      profile.msgProfile->SetCell(1, 1);
      const std::size_t messages = scripted_.messages().size();
      Answer(road);
      scripted_.ExpectMessage(cell.message);
      road.run(*this);
      ExpectStoppedWithNothingWritten(road, before, messages);
      EXPECT_TRUE(Shown(ProjectWindow::Profile));
      EXPECT_EQ(profile.msgProfile->Row(), cell.row);
      EXPECT_EQ(profile.msgProfile->Col(), cell.column);
      EXPECT_EQ(profile.focusWidget(), profile.msgProfile);
    }
  }
}

TEST_F(RefusedInputsTest, ABadBoxStopsEveryRoadAtTheBoxWithItsMessageOnce) {
  struct Box {
    ProjectWindow window;
    const char* name;
    const char* text;
    std::string message;
  };
  const Box boxes[] = {
      {ProjectWindow::General, "txtFlowrate", "",
       "Enter the operating flow rate (must be greater than zero) !"},
      {ProjectWindow::General, "txtFlowrate", "12abc",
       "Enter the operating flow rate (must be greater than zero) !"},
      {ProjectWindow::Economic, "txtEscalation", "1..5", "Enter the escalation rate !"},
      {ProjectWindow::Economic, "txtDiscountRate", "1d3", "Enter the discount rate !"},
      // Two readings of it differ: 1.75 as typed, 1750 with a comma between thousands.
      {ProjectWindow::Economic, "txtEnergyCost", "1,750",
       "Enter the average energy cost per kWh !"},
  };
  for (const Road& road : Roads()) {
    for (const Box& box : boxes) {
      SCOPED_TRACE(std::string(road.name) + ": " + box.name + " = " + box.text);
      Open();
      const std::vector<char> before = FileBytes(Path("project.qla"));
      ProjectForm& form = box.window == ProjectWindow::General
                              ? static_cast<ProjectForm&>(window_.General())
                              : static_cast<ProjectForm&>(window_.PG());
      auto* control = form.findChild<QLineEdit*>(QString::fromLatin1(box.name));
      ASSERT_NE(control, nullptr);
      control->setText(QString::fromLatin1(box.text));
      const std::size_t messages = scripted_.messages().size();
      Answer(road);
      scripted_.ExpectMessage(box.message);
      road.run(*this);
      ExpectStoppedWithNothingWritten(road, before, messages);
      EXPECT_TRUE(Shown(box.window));
      EXPECT_EQ(form.focusWidget(), control);
    }
  }
}

// A save that cannot write (a file the save may not replace, or a record the open would then
// refuse): its message once, and the run or the view does not go on to write or to say it again.
TEST_F(RefusedInputsTest, AFailedSaveIsSaidOnceAndStopsTheRoad) {
  for (const Road& road : Roads()) {
    for (const Cause& cause : SaveFailures()) {
      SCOPED_TRACE(std::string(road.name) + ": " + cause.name);
      Open();
      const std::filesystem::path file = Path("project.qla");
      const std::vector<char> before = FileBytes(file);
      const std::size_t messages = scripted_.messages().size();
      cause.make(*this);
      Answer(road);
      scripted_.QueueAnswer(MessageAnswer::Ok);
      road.run(*this);
      std::filesystem::permissions(file, std::filesystem::perms::owner_all);
      ExpectStoppedWithNothingWritten(road, before, messages);
      ASSERT_GT(scripted_.messages().size(), messages);
      const std::string& text = scripted_.messages().back().text;
      EXPECT_EQ(text.rfind(" Can't save the project !\n", 0), 0u) << text;
      EXPECT_NE(text.find(cause.reason), std::string::npos) << text;
      // The project stays open with what was entered, for the user to correct.
      EXPECT_EQ(state_.PipelineProjectOpen, 1);
    }
  }
}

// An imported description keeps what the file holds and says what it left out; Save and Analyse
// then write a file that opens again.
TEST_F(RefusedInputsTest, AnImportedLineBreakIsLeftOutAndTheSavedFileOpensAgain) {
  Open();
  // This program folder holds no wizard pictures.
  scripted_.ExpectMessage("Could not load the intro graphics. Please check the graphics folder.");
  scripted_.ExpectMessage(
      "A point description keeps only the characters a project file holds, no control "
      "character, and at most 25 of them. The import leaves out:\n"
      "Row 2: control character 11\n"
      "Row 3: \"\u0141\", \"\u017A\"");
  ImportProfile(scripted_, window_,
                "Pump station\t0\t100\t300\n"
                "High\vpoint\t850\t131\t300\n"
                "\u0141\u00F3d\u017A crossing\t1700\t96\t250\n"
                "Reservoir\t2600\t140\t250\n");
  ASSERT_EQ(state_.PointCount, 4);
  EXPECT_EQ(window_.Profile().msgProfile->TextMatrix(2, 1).trimmed(), QStringLiteral("Highpoint"));

  MenuEntry(window_, "mnuSave").trigger();
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
  EXPECT_EQ(state_.PointDescription[2], "Highpoint" + std::string(16, ' '));
  EXPECT_EQ(state_.PointDescription[3], "\u00F3d crossing" + std::string(14, ' '));

  AnalyseAndContinue();
  EXPECT_EQ(state_.ResultsAvailable, 1);
  window_.procedures().OpenProjectFile(Path("project.qla").string());
  EXPECT_EQ(state_.PipelineProjectOpen, 1);
  EXPECT_EQ(state_.PointDescription[3], "\u00F3d crossing" + std::string(14, ' '));
}

}  // namespace
}  // namespace qkiro::testing
