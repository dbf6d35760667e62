// Every road that drops the results drops all of them at once, through one gate, and only at
// the moment the project really changes: the results, the optimized results, the valve edits,
// the results window and the print window's offer of them go together. A road cancelled
// before its change drops nothing and asks nothing; a No to the question keeps everything,
// the file included; a Yes carries the road through. A save that fails changes nothing.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/common/list_box.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmimport.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/reports/frmprint.h"
#include "app/shell/frmpref.h"
#include "app/shell/frmtype.h"
#include "core/reports/print_job.h"
#include "results_fixture.h"
#include "support/app/import_wizard.h"
#include "support/app/patience.h"

namespace qkiro::testing {
namespace {

enum class Road {
  Save,
  SaveAs,
  Open,
  New,
  DeleteProject,
  Import,
  Analyse,
  AnalysisCancel,
  FailedRun,
  Preferences,
  View,
  ViewPumpCurve,
  DeepWellOpen,
};

// How far the user takes the road.
enum class Go {
  Cancelled,  // called off at its own step before the project changes
  Through,    // carried through (a Yes where the question comes)
  No,         // the question answered No
};

struct Case {
  std::string what;
  Road road;
  bool edited;  // a valve removed on the results plot first
  Go go;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class GateTest : public ResultsTest {
 protected:
  // Optimizes the results on show, as the user does: the button, the bar, Continue.
  void Optimize() {
    frmResults& results = *Results();
    results.sscOptimize->click();
    for (int tick = 1; tick <= 20; ++tick) results.tmrOptimize_Timer();
    results.sscContinueOptimize->click();
    ASSERT_EQ(state_.OptimizedResultsAvailable, 1);
  }

  [[nodiscard]] bool OptimizedOnOffer() const {
    return reports::PrintWindowEnabled(state_, window_.analysis()).optimizedFrame;
  }
};

class ResultsGateTest : public GateTest, public ::testing::WithParamInterface<Case> {
 protected:
  // The road, with the question (when due) answered as the case says.
  void Take(const Case& c) {
    const bool asks = c.edited && c.go != Go::Cancelled;
    const bool through = c.go == Go::Through;
    const auto question = [&] {
      if (asks)
        scripted_.ExpectMessage(kDiscardQuestion, through ? MessageAnswer::Yes : MessageAnswer::No);
    };
    switch (c.road) {
      case Road::Save:
        question();
        MenuEntry(window_, "mnuSave").trigger();
        break;
      case Road::SaveAs:
        scripted_.QueueSaveFile(c.go == Go::Cancelled ? std::string() : Path("other.qla").string());
        question();
        MenuEntry(window_, "mnuSaveAs").trigger();
        break;
      case Road::Open:
      case Road::DeepWellOpen: {
        const bool deepWell = c.road == Road::DeepWellOpen;
        const std::filesystem::path other = Path(deepWell ? "well.qdw" : "other.qla");
        std::filesystem::copy_file(deepWell
                                       ? std::filesystem::path(QKIRO_FIXTURES) / "deep-well.qdw"
                                       : Path("project.qla"),
                                   other);
        scripted_.QueueOpenFile(c.go == Go::Cancelled ? std::string() : other.string());
        question();
        MenuEntry(window_, "mnuOpen").trigger();
        break;
      }
      case Road::New:
        scripted_.QueueDialog("frmType", [&c](QDialog& dialog) {
          auto& type = static_cast<frmType&>(dialog);
          type.optGravitation->setChecked(true);
          (c.go == Go::Cancelled ? type.sscCancel : type.sscOK)->click();
        });
        question();
        MenuEntry(window_, "mnuNew").trigger();
        break;
      case Road::DeleteProject:
        // Its own question first: No is its cancel.
        scripted_.QueueAnswer(c.go == Go::Cancelled ? MessageAnswer::No : MessageAnswer::Yes);
        question();
        if (through) scripted_.QueueAnswer(MessageAnswer::Ok);  // it is deleted
        MenuEntry(window_, "mnuDelete").trigger();
        break;
      case Road::Import: {
        question();
        if (c.go == Go::Cancelled) {
          scripted_.set_program_folder(QKIRO_FIXTURES "/../../resources");
          frmImport wizard(window_, window_.entryHost());
          wizard.sscCancel->click();
        } else {
          (void)RunImportWizard(scripted_, window_, kImportedProfile);
        }
        break;
      }
      case Road::Analyse:
      case Road::AnalysisCancel:
      case Road::FailedRun:
        question();
        if (c.road == Road::FailedRun) {
          window_.analysis().runOptions.economicStage = [](const ProjectState&, const SIValues&,
                                                           AnalysisTable&) {
            EconomicStageResult stage;
            stage.assessment.failure = EngineFailure{"a value beyond single range"};
            return stage;
          };
          if (through) scripted_.ExpectMessage("The analysis could not be completed !");
        }
        if (c.go == Go::No) {
          MenuEntry(window_, "mnuAnalyse").trigger();
          break;
        }
        Analyse([&c](frmAnalyse& analysis) {
          if (c.road == Road::AnalysisCancel) {
            analysis.sscCancel->click();
            return;
          }
          analysis.chkEconomic->setChecked(c.road == Road::FailedRun);
          analysis.sscAnalyse->click();
          if (c.road == Road::Analyse) TickAndContinue(analysis);
        });
        break;
      case Road::Preferences:
        scripted_.QueueDialog("frmPref", [&c](QDialog& dialog) {
          auto& preferences = static_cast<frmPref&>(dialog);
          preferences.optDollars->setChecked(true);
          if (c.go == Go::Cancelled) {
            preferences.sscCancel->click();
            return;
          }
          preferences.sscOK->click();
          // A No leaves the window open with the choice made; the user then cancels it.
          if (preferences.isVisible() || preferences.result() == 0) {
            preferences.sscCancel->click();
          }
        });
        question();
        MenuEntry(window_, "mnuPreferences").trigger();
        break;
      case Road::View:
        window_.mnuProfile_Click();
        question();
        window_.Profile().sscView->click();
        break;
      case Road::ViewPumpCurve:
        window_.mnuEconomic_Click();
        question();
        window_.PG().sscView->click();
        break;
    }
  }
};

TEST_P(ResultsGateTest, ARoadDropsEveryResultAtOnceAndOnlyWhenItGoesThrough) {
  const Case& c = GetParam();
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  // The optimisation of the results as edited.
  if (c.edited) (void)RemoveAValve();
  Optimize();
  ASSERT_EQ(window_.analysis().table->ValvesEdited, c.edited);
  ASSERT_EQ(state_.OptimizedResultsAvailable, 1);
  ASSERT_TRUE(OptimizedOnOffer());
  const frmResults* resultsBefore = Results();
  const std::string file = FileText(Path("project.qla"));
  const std::size_t shown = scripted_.messages().size();

  Take(c);
  QCoreApplication::processEvents();

  std::size_t questions = 0;
  for (std::size_t m = shown; m < scripted_.messages().size(); ++m) {
    if (scripted_.messages()[m].text == kDiscardQuestion) {
      ++questions;
      EXPECT_EQ(scripted_.messages()[m].losingAnswer, MessageAnswer::Yes)
          << "Enter keeps the edits";
    }
  }
  EXPECT_EQ(questions, c.edited && c.go != Go::Cancelled ? 1u : 0u) << "asked once, when due";

  if (c.go != Go::Through) {
    EXPECT_EQ(state_.ResultsAvailable, 1);
    EXPECT_EQ(state_.OptimizedResultsAvailable, 1);
    EXPECT_EQ(window_.analysis().table->ValvesEdited, c.edited);
    EXPECT_EQ(Results(), resultsBefore) << "the same results window";
    EXPECT_TRUE(OptimizedOnOffer());
    EXPECT_EQ(FileText(Path("project.qla")), file);
    EXPECT_FALSE(std::filesystem::exists(Path("other.qla")) && c.road == Road::SaveAs);
    EXPECT_EQ(state_.PipelineProjectOpen, 1);
    EXPECT_EQ(state_.ProjectFileName, Path("project.qla").string());
    EXPECT_FALSE(HoldsUnsavedChanges(state_));
    return;
  }
  EXPECT_EQ(state_.OptimizedResultsAvailable, 0) << "no optimisation of another run";
  EXPECT_FALSE(OptimizedOnOffer());
  EXPECT_FALSE(window_.analysis().table->ValvesEdited);
  if (c.road == Road::Analyse && c.go == Go::Through) {
    // A new run's results, in a window of their own.
    EXPECT_EQ(state_.ResultsAvailable, 1);
    EXPECT_NE(Results(), nullptr);
  } else {
    EXPECT_EQ(state_.ResultsAvailable, 0);
    EXPECT_EQ(Results(), nullptr) << "the results window goes with them";
  }
  switch (c.road) {
    case Road::SaveAs:
      EXPECT_TRUE(std::filesystem::exists(Path("other.qla")));
      break;
    case Road::Open:
      EXPECT_EQ(state_.ProjectFileName, Path("other.qla").string());
      break;
    case Road::DeepWellOpen:
      EXPECT_EQ(state_.DeepWellProjectOpen, 1);
      EXPECT_EQ(state_.PipelineProjectOpen, 0);
      break;
    case Road::New:
      EXPECT_TRUE(Is(state_.SystemType, SystemKind::Gravitation));
      break;
    case Road::DeleteProject:
      EXPECT_FALSE(std::filesystem::exists(Path("project.qla")));
      break;
    case Road::Preferences:
      EXPECT_EQ(state_.CurrencyDollar, 1);
      EXPECT_TRUE(HoldsUnsavedChanges(state_));
      break;
    case Road::Import:
      EXPECT_TRUE(HoldsUnsavedChanges(state_));
      break;
    default:
      break;
  }
}

// View pump curve on a pump table the program refuses goes no further than its message: the
// results and their edits stay, and nothing is asked.
TEST_F(GateTest, APumpTableRefusedForItsViewDropsNothing) {
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  (void)RemoveAValve();
  window_.mnuEconomic_Click();
  {
    // A table left incomplete before the results, not an edit now.
    const QSignalBlocker quiet(*window_.PG().txtH[1]);
    window_.PG().txtH[1]->clear();
  }
  scripted_.ExpectMessage("The pump curve data must be completed before it can be viewed.");
  window_.PG().sscView->click();
  QCoreApplication::processEvents();

  EXPECT_EQ(state_.ResultsAvailable, 1);
  EXPECT_TRUE(window_.analysis().table->ValvesEdited);
  EXPECT_NE(Results(), nullptr);
  for (const auto& message : scripted_.messages()) EXPECT_NE(message.text, kDiscardQuestion);
}

// The item already chosen, chosen again in the open list with a click, as a user does: the
// click reaches the list through the event loop, and changes nothing: no question, the
// results and their edits stay, nothing is marked as changed.
TEST_F(GateTest, TheSameListItemClickedAgainDropsNothing) {
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  (void)RemoveAValve();
  window_.mnuGeneral_Click();
  ListBox& list = *window_.General().comFlowrate;
  const int was = list.currentIndex();
  ASSERT_GE(was, 0);
  const std::size_t shown = scripted_.messages().size();
  int activations = 0;
  QObject::connect(&list, &QComboBox::activated, [&activations] { ++activations; });

  list.showPopup();
  QAbstractItemView& view = *list.view();
  ASSERT_TRUE(WaitUntilExposed(*view.window()));
  const QPoint item = view.visualRect(list.model()->index(was, 0)).center();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, item);
  // The list closes and reports the choice through the event loop.
  EXPECT_TRUE(WaitUntil([&] { return activations > 0 && !view.window()->isVisible(); }));

  EXPECT_EQ(activations, 1) << "the click reached the list";
  EXPECT_FALSE(view.window()->isVisible());
  EXPECT_EQ(list.currentIndex(), was);
  EXPECT_EQ(scripted_.messages().size(), shown) << "no question";
  EXPECT_EQ(state_.ResultsAvailable, 1);
  EXPECT_NE(Results(), nullptr);
  EXPECT_TRUE(window_.analysis().table->ValvesEdited);
  EXPECT_FALSE(HoldsUnsavedChanges(state_));
}

// A Save to a read-only file after the user agreed to lose the valve edits writes nothing and
// so drops nothing: the results, the optimized results and the edit stay, the project is as
// before the attempt, and the question came once (also with the description left empty, which
// the save shows as a blank).
class FailedSaveTest : public GateTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FailedSaveTest, AFailedSaveKeepsTheResultsAfterAYes) {
  const bool emptyDescription = GetParam();
  Open();
  if (emptyDescription) window_.General().txtDescription->clear();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  (void)RemoveAValve();
  Optimize();
  const ProjectState before = state_;
  const std::string file = FileText(Path("project.qla"));
  std::filesystem::permissions(Path("project.qla"), std::filesystem::perms::owner_read);
  const std::size_t shown = scripted_.messages().size();
  scripted_.ExpectMessage(kDiscardQuestion, MessageAnswer::Yes);
  scripted_.QueueAnswer(MessageAnswer::Ok);  // why the save failed
  MenuEntry(window_, "mnuSave").trigger();
  QCoreApplication::processEvents();

  ASSERT_EQ(scripted_.messages().size(), shown + 2) << "the question, then the failure";
  EXPECT_EQ(scripted_.messages()[shown + 1].text.rfind(" Can't save the project !", 0), 0u);
  EXPECT_EQ(state_.ResultsAvailable, 1);
  EXPECT_EQ(state_.OptimizedResultsAvailable, 1);
  EXPECT_TRUE(window_.analysis().table->ValvesEdited);
  EXPECT_NE(Results(), nullptr);
  EXPECT_TRUE(OptimizedOnOffer());
  EXPECT_EQ(state_.Designer, before.Designer);
  EXPECT_EQ(state_.PipelineProjectSaved, before.PipelineProjectSaved);
  EXPECT_EQ(state_.UnsavedEdits, before.UnsavedEdits);
  EXPECT_EQ(FileText(Path("project.qla")), file);
  std::filesystem::permissions(Path("project.qla"), std::filesystem::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, FailedSaveTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "EmptyDescription" : "ADescription";
                         });

std::vector<Case> AllCases() {
  struct Named {
    const char* what;
    Road road;
    bool cancellable;  // the road has a step of its own to call off before its change
  };
  const Named roads[] = {
      {"Save", Road::Save, false},
      {"Save As", Road::SaveAs, true},
      {"Open", Road::Open, true},
      {"New", Road::New, true},
      {"Delete Project", Road::DeleteProject, true},
      {"The import's Finish", Road::Import, true},
      // The analysis window opens on no results: its Cancel leaves none.
      {"Analyse", Road::Analyse, false},
      {"The analysis window's Cancel", Road::AnalysisCancel, false},
      {"A failed run", Road::FailedRun, false},
      {"Preferences", Road::Preferences, true},
      {"View", Road::View, false},
      {"View pump curve", Road::ViewPumpCurve, false},
      {"A deep-well file opened", Road::DeepWellOpen, true},
  };
  std::vector<Case> cases;
  for (const Named& r : roads) {
    for (const bool edited : {false, true}) {
      const std::string with = std::string(r.what) + (edited ? " after an edit" : " without edits");
      if (r.cancellable) cases.push_back({with + ", called off", r.road, edited, Go::Cancelled});
      cases.push_back(
          {with + (edited ? ", Yes" : ", carried through"), r.road, edited, Go::Through});
      if (edited) cases.push_back({with + ", No", r.road, edited, Go::No});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Roads, ResultsGateTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace qkiro::testing
