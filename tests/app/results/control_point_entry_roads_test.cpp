// An entry typed in the profile window's control-point panel and left there without its OK is
// not dropped: Save, Save As and Analyse take it as the OK would (a save leaving the panel open),
// the panel's own refusal stopping them with nothing else done, and Exit asks about it first.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "app/entry/frmprofile.h"
#include "core/model/project_state.h"
#include "results_fixture.h"

namespace qkiro::testing {
namespace {

constexpr char kRefusal[] = "The drainage valve diameter must be entered.";
constexpr char kSaveQuestion[] = "Do you want to save the project ?";

enum class Command { Save, SaveAs, Analyse, Exit };

struct Case {
  const char* what;
  Command command;
  const char* typed;  // the drainage valve diameter typed in the panel
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class PanelEntryTest : public ResultsTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Drainage chosen on the first point without a control point and the diameter typed; the
  // panel's OK is not pressed.
  void TypeIntoThePanel(const char* typed) {
    frmProfile& profile = window_.Profile();
    window_.mnuProfile_Click();
    for (int row = 2; row < profile.msgProfile->LastRow(); ++row) {
      if (state_.ControlPointKind[row] == Stored(ControlKind::Nothing)) {
        point_ = row;
        break;
      }
    }
    ASSERT_GT(point_, 0);
    profile.msgProfile->SetCell(point_, 5);
    profile.msgProfile_DblClick();
    ASSERT_FALSE(profile.sspControlPoint->isHidden());
    profile.optCP[1]->click();
    QTest::keyClicks(profile.txtDrainage, typed);
  }

  int point_ = 0;
};

TEST_P(PanelEntryTest, ARoadThatReadsTheDataTakesThePanelsEntryOrItsRefusal) {
  const Case& c = GetParam();
  Open();
  const std::string before = FileText(Path("project.qla"));
  TypeIntoThePanel(c.typed);
  const bool valid = *c.typed != '\0';
  // What was typed is the project's, not yet in its file.
  EXPECT_TRUE(HoldsUnsavedChanges(state_));
  const std::size_t shown = scripted_.messages().size();
  const std::size_t dialogs = scripted_.dialogs().size();
  const std::size_t fileDialogs = scripted_.file_dialogs().size();
  frmProfile& profile = window_.Profile();

  if (c.command == Command::Exit) scripted_.ExpectMessage(kSaveQuestion, MessageAnswer::Yes);
  if (!valid) scripted_.ExpectMessage(kRefusal);
  switch (c.command) {
    case Command::Save:
      MenuEntry(window_, "mnuSave").trigger();
      break;
    case Command::SaveAs:
      if (valid) scripted_.QueueSaveFile(Path("copy.qla").string());
      MenuEntry(window_, "mnuSaveAs").trigger();
      break;
    case Command::Analyse:
      if (valid) {
        AnalyseAndContinue();
      } else {
        MenuEntry(window_, "mnuAnalyse").trigger();
      }
      break;
    case Command::Exit:
      MenuEntry(window_, "mnuExit").trigger();
      break;
  }

  const std::size_t asked = c.command == Command::Exit ? 1 : 0;
  // Save As writes the entry under the name chosen.
  const std::filesystem::path written =
      Path(c.command == Command::SaveAs ? "copy.qla" : "project.qla");
  if (valid) {
    EXPECT_EQ(scripted_.messages().size(), shown + asked) << "the entry is taken without a word";
    if (c.command == Command::Analyse) {
      EXPECT_TRUE(profile.sspControlPoint->isHidden());
    } else {
      // A save keeps the panel open with what it holds, for the user to go on in it.
      EXPECT_FALSE(profile.sspControlPoint->isHidden());
      EXPECT_EQ(profile.txtDrainage->text(), QStringLiteral("150"));
    }
    // The file holds the entry as the panel's OK writes it.
    EXPECT_NE(FileText(written), before);
    EXPECT_EQ(state_.ControlPointKind[point_], Stored(ControlKind::Drainage));
    EXPECT_EQ(state_.ControlPointValue[point_], 150.0f);
    EXPECT_FALSE(HoldsUnsavedChanges(state_));
    if (c.command == Command::Analyse) {
      EXPECT_EQ(state_.ResultsAvailable, 1);
    }
  } else {
    // The panel's refusal once, and nothing else: no file written, no run, the program on.
    ASSERT_EQ(scripted_.messages().size(), shown + asked + 1);
    EXPECT_EQ(scripted_.messages().back().text, kRefusal);
    EXPECT_EQ(FileText(Path("project.qla")), before);
    EXPECT_EQ(scripted_.dialogs().size(), dialogs) << "no analysis window";
    EXPECT_EQ(scripted_.file_dialogs().size(), fileDialogs) << "no file dialog";
    EXPECT_FALSE(profile.sspControlPoint->isHidden());
    EXPECT_TRUE(Shown(ProjectWindow::Profile));
    EXPECT_EQ(profile.focusWidget(), profile.txtDrainage) << "the next keys go into the entry";
    EXPECT_EQ(state_.PipelineProjectOpen, 1);
    EXPECT_TRUE(HoldsUnsavedChanges(state_));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, PanelEntryTest,
    ::testing::Values(Case{"Save takes the entry", Command::Save, "150"},
                      Case{"Save stops at the panel's refusal", Command::Save, ""},
                      Case{"Save As takes the entry", Command::SaveAs, "150"},
                      Case{"Save As stops at the panel's refusal", Command::SaveAs, ""},
                      Case{"Analyse takes the entry", Command::Analyse, "150"},
                      Case{"Analyse stops at the panel's refusal", Command::Analyse, ""},
                      Case{"Exit asks, and its save takes the entry", Command::Exit, "150"},
                      Case{"Exit asks, and its save stops at the panel's refusal", Command::Exit,
                           ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace qkiro::testing
