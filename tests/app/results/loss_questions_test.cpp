// Every question whose Yes loses the user's work, as its road puts it, on the program's real
// message box: No is its default, and it is answered Yes only on purpose. A letter typed
// through it, or a key typed as it appears or before it could be read, answers nothing; Enter
// answers No and Alt+Y answers Yes.
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/entry/frmgeneral.h"
#include "app/entry/frmprofile.h"
#include "platform/qt_platform.h"
#include "results_fixture.h"
#include "support/app/keys_on_a_box.h"

namespace qkiro::testing {
namespace {

enum class Road {
  DataTyped,       // a key typed in the general data after a valve edit
  DeleteProject,   // File > Delete Project
  DeleteRow,       // a profile row holding data deleted
  Quit,            // File > Exit with valve edits on the results
  SaveAsReplaces,  // Save As onto a file that exists
  ExportReplaces,  // the results exported over a file that exists
  ValveDelete,     // a valve deleted on the results plot
  ValveMove,       // a valve moved on the results plot
};

struct Question {
  const char* what;
  Road road;
  const char* text;
};

void PrintTo(const Question& q, std::ostream* os) { *os << q.what; }

class LossQuestionTest : public ResultsTest, public ::testing::WithParamInterface<Question> {
 protected:
  // The road taken up to its question, which the double answers No: the message it put.
  Message Asked(Road road) {
    Open();
    if (road != Road::DeleteProject && road != Road::DeleteRow && road != Road::SaveAsReplaces) {
      AnalyseAndContinue();
      if (road != Road::ValveDelete && road != Road::ValveMove) (void)RemoveAValve();
    }
    const std::size_t before = scripted_.messages().size();
    scripted_.QueueAnswer(MessageAnswer::No);
    switch (road) {
      case Road::DataTyped:
        window_.mnuGeneral_Click();
        QTest::keyClicks(window_.General().txtProject, " ");
        break;
      case Road::DeleteProject:
        MenuEntry(window_, "mnuDelete").trigger();
        break;
      case Road::DeleteRow:
        window_.mnuProfile_Click();
        window_.Profile().msgProfile->SetCell(2, 3);
        window_.Profile().DeleteProfileRow();
        break;
      case Road::Quit:
        MenuEntry(window_, "mnuExit").trigger();
        break;
      case Road::SaveAsReplaces:
        std::filesystem::copy_file(Path("project.qla"), Path("other.qla"));
        scripted_.QueueSaveFile(Path("other.qla").string());
        scripted_.QueueSaveFile("");  // the dialog again after the No: cancelled
        MenuEntry(window_, "mnuSaveAs").trigger();
        break;
      case Road::ExportReplaces:
        std::ofstream(Path("report.csv")) << "old\r\n";
        scripted_.QueueSaveFile(Path("report").string());
        scripted_.QueueSaveFile("");
        Results()->ExportNewResults();
        break;
      case Road::ValveDelete:
      case Road::ValveMove: {
        frmResults& results = *Results();
        const AnalysisTable& table = *window_.analysis().table;
        std::int16_t p = 2;
        while (p < table.AnalysisPointCount && !IsEditableValve(table.AnalysisValveCode[p][1])) ++p;
        const double x = (*window_.analysis().GraphPointX)[p];
        const double y = (*window_.analysis().GraphPointY)[p];
        results.picGraph_MouseMove(x, y);
        results.picGraph_MouseUp(x, y, Qt::LeftButton);
        if (road == Road::ValveDelete) {
          results.sscDelete->click();
        } else {
          results.hscMoveDistance->setValue(results.hscMoveDistance->value() + 150);
          results.sscMove->click();
        }
        break;
      }
    }
    QCoreApplication::processEvents();
    if (scripted_.messages().size() != before + 1) {
      ADD_FAILURE() << "the road asked " << scripted_.messages().size() - before << " times";
      return {};
    }
    return scripted_.messages().back();
  }
};

TEST_P(LossQuestionTest, DefaultsToNoAndIsAnsweredYesOnlyOnPurpose) {
  const Question& q = GetParam();
  const Message asked = Asked(q.road);
  EXPECT_EQ(asked.text, q.text);

  constexpr int read = QuestionKeyPauseMs + 50;  // once the box could be read
  struct Keys {
    const char* what;
    std::vector<TimedKey> keys;
    bool answered;
    MessageAnswer answer;
  };
  const Keys cases[] = {
      {"y", {{read, Qt::Key_Y}}, false, {}},
      {"Y", {{read, Qt::Key_Y, Qt::ShiftModifier}}, false, {}},
      {"Alt+Y", {{read, Qt::Key_Y, Qt::AltModifier}}, true, MessageAnswer::Yes},
      {"Enter", {{read, Qt::Key_Return}}, true, MessageAnswer::No},
      {"Alt+Y as it appears", {{0, Qt::Key_Y, Qt::AltModifier}}, false, {}},
      {"Alt+Y well before it could be read", {{300, Qt::Key_Y, Qt::AltModifier}}, false, {}},
  };
  QtMessageBox real;
  for (const Keys& c : cases) {
    SCOPED_TRACE(c.what);
    const KeysOnABox seen = TypeOnTheBox(real, asked, c.keys);
    EXPECT_EQ(seen.defaultButton, QMessageBox::No);
    EXPECT_EQ(seen.answered, c.answered);
    if (c.answered) {
      EXPECT_EQ(seen.answer, c.answer);
    }
  }
}

const Question kQuestions[] = {
    {"A key typed in the data after a valve edit", Road::DataTyped, kDiscardQuestion},
    {"Delete Project", Road::DeleteProject,
     "Are you sure you want to delete the current project ?"},
    {"A profile row holding data deleted", Road::DeleteRow,
     "There is data in row 2 ! Do you want to delete the row anyway?"},
    {"Exit with valve edits", Road::Quit,
     "Are you sure you want to quit ?\n\nYour valve edits on the analysis results will be lost."},
    {"Save As onto a file that exists", Road::SaveAsReplaces,
     "other.qla already exists.\nDo you want to replace it?"},
    {"The results exported over a file that exists", Road::ExportReplaces,
     "report.csv already exists.\nDo you want to replace it?"},
    {"A valve deleted on the plot", Road::ValveDelete,
     "Are you sure you want to delete this valve from the results? This change cannot be "
     "undone."},
    {"A valve moved on the plot", Road::ValveMove,
     "Are you sure you want to move this valve to the selected position? The valve cannot be "
     "moved again or moved back."},
};

INSTANTIATE_TEST_SUITE_P(Questions, LossQuestionTest, ::testing::ValuesIn(kQuestions),
                         [](const ::testing::TestParamInfo<Question>& info) {
                           return "Question" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace qkiro::testing
