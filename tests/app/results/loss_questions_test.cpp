// Every question whose answer loses the user's work (the Yes of a drop, the No of the save
// question), as its road puts it, on the program's real message box, with the time of each key
// set by the test: the answer that keeps the work is its default, and the losing one is given
// only on purpose. A letter typed through it, a key typed as it appears or before it could be
// read, and any run of keys typed on at a typing pace (Tab, arrows, Space, Enter) answer
// nothing; after a pause Enter keeps the work and Alt with the losing answer's letter gives it.
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <cstdint>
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
  SaveBeforeExit,  // File > Exit with changes the file does not hold
  SaveBeforeNew,   // File > New with changes the file does not hold
  SaveBeforeOpen,  // File > Open with changes the file does not hold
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

// The roads whose question is the save question: the changes the file does not hold go with
// its No.
bool AsksToSave(Road road) {
  return road == Road::SaveBeforeExit || road == Road::SaveBeforeNew ||
         road == Road::SaveBeforeOpen;
}

class LossQuestionTest : public ResultsTest, public ::testing::WithParamInterface<Question> {
 protected:
  // The road taken up to its question, which the double answers without loss: the message it
  // put.
  Message Asked(Road road) {
    Open();
    if (road != Road::DeleteProject && road != Road::DeleteRow && road != Road::SaveAsReplaces &&
        !AsksToSave(road)) {
      AnalyseAndContinue();
      if (road != Road::ValveDelete && road != Road::ValveMove) (void)RemoveAValve();
    }
    if (AsksToSave(road)) {
      window_.mnuGeneral_Click();
      QTest::keyClick(window_.General().txtProject, Qt::Key_End);
      QTest::keyClicks(window_.General().txtProject, " rev B");
    }
    const std::size_t before = scripted_.messages().size();
    // Cancel calls the command off: no project is made, no file dialog shows.
    scripted_.QueueAnswer(AsksToSave(road) ? MessageAnswer::Cancel : MessageAnswer::No);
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
      case Road::SaveBeforeExit:
        MenuEntry(window_, "mnuExit").trigger();
        break;
      case Road::SaveBeforeNew:
        MenuEntry(window_, "mnuNew").trigger();
        break;
      case Road::SaveBeforeOpen:
        MenuEntry(window_, "mnuOpen").trigger();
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

// What a box did with the keys.
enum class Outcome {
  Nothing,  // still up
  Keeps,    // answered, the work kept
  Loses,    // answered with the answer that loses it
};

// Stand for the letters of the question's answers: the one that loses the work and the one that
// keeps it.
constexpr Qt::Key kLosingLetter = Qt::Key_F34;
constexpr Qt::Key kKeepingLetter = Qt::Key_F35;

TEST_P(LossQuestionTest, KeepsTheWorkByDefaultAndLosesItOnlyOnPurpose) {
  const Question& q = GetParam();
  const Message asked = Asked(q.road);
  EXPECT_EQ(asked.text, q.text);
  ASSERT_TRUE(asked.losingAnswer.has_value());
  const MessageAnswer losing = *asked.losingAnswer;
  const auto letter = [losing](Qt::Key key) {
    const bool yesLoses = losing == MessageAnswer::Yes;
    if (key == kLosingLetter) return yesLoses ? Qt::Key_Y : Qt::Key_N;
    if (key == kKeepingLetter) return yesLoses ? Qt::Key_N : Qt::Key_Y;
    return key;
  };

  constexpr std::int64_t read = LossKeyPauseMs + 50;  // once the keyboard has rested
  // The figures typed on after the one that raised the question, at `pace` ms a key.
  const auto figures = [](std::int64_t pace) {
    return Typed(pace, pace, {Qt::Key_4, Qt::Key_Tab, Qt::Key_3, Qt::Key_Return});
  };
  struct Keys {
    const char* what;
    std::vector<TimedKey> keys;
    Outcome outcome;
  };
  const Keys cases[] = {
      {"the losing letter", {{read, kLosingLetter}}, Outcome::Nothing},
      {"the losing letter with Shift",
       {{read, kLosingLetter, Qt::ShiftModifier}},
       Outcome::Nothing},
      {"the keeping letter", {{read, kKeepingLetter}}, Outcome::Nothing},
      {"Alt and the losing letter", {{read, kLosingLetter, Qt::AltModifier}}, Outcome::Loses},
      {"Enter", {{read, Qt::Key_Return}}, Outcome::Keeps},
      {"Alt and the losing letter as it appears",
       {{0, kLosingLetter, Qt::AltModifier}},
       Outcome::Nothing},
      {"Alt and the losing letter well before it could be read",
       {{300, kLosingLetter, Qt::AltModifier}},
       Outcome::Nothing},
      {"Alt and the losing letter inside the guard's time",
       {{LossKeyPauseMs - 100, kLosingLetter, Qt::AltModifier}},
       Outcome::Nothing},
      // After a pause, a key is taken, but not the next one typed on after it.
      {"Tab then Enter", Typed(read, 300, {Qt::Key_Tab, Qt::Key_Return}), Outcome::Nothing},
      {"an arrow key then Enter", Typed(read, 300, {Qt::Key_Left, Qt::Key_Return}),
       Outcome::Nothing},
      {"Tab then Space", Typed(read, 250, {Qt::Key_Tab, Qt::Key_Space}), Outcome::Nothing},
      {"Space as it appears", {{0, Qt::Key_Space}}, Outcome::Nothing},
      {"4, Tab, 3, Enter at 200 ms a key", figures(200), Outcome::Nothing},
      {"4, Tab, 3, Enter at 300 ms a key", figures(300), Outcome::Nothing},
      {"4, Tab, 3, Enter at 400 ms a key", figures(400), Outcome::Nothing},
      // A second's rest is the promise, whatever the constant: a slow typist's keys at 600 or
      // 900 ms are typing still; a key a second after the last is taken.
      {"4, Tab, 3, Enter at 600 ms a key", figures(600), Outcome::Nothing},
      {"4, Tab, 3, Enter at 900 ms a key", figures(900), Outcome::Nothing},
      {"a key, then Alt and the losing letter 900 ms after it",
       {{1'100, Qt::Key_4}, {2'000, kLosingLetter, Qt::AltModifier}},
       Outcome::Nothing},
      {"a key, then Alt and the losing letter a second after it",
       {{1'100, Qt::Key_4}, {2'100, kLosingLetter, Qt::AltModifier}},
       Outcome::Loses},
      {"a word with an n at 400 ms a key",
       Typed(400, 400, {Qt::Key_A, Qt::Key_N, Qt::Key_D, Qt::Key_Space}), Outcome::Nothing},
      {"Tab, a pause, then Alt and the losing letter",
       {{read, Qt::Key_Tab}, {2 * read, kLosingLetter, Qt::AltModifier}},
       Outcome::Loses},
  };
  for (const Keys& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TimedKey> keys = c.keys;
    for (TimedKey& key : keys) key.key = letter(key.key);
    const KeysOnABox seen = TypeOnTheBox(asked, keys);
    ASSERT_TRUE(seen.active);
    EXPECT_EQ(seen.defaultButton,
              losing == MessageAnswer::Yes ? QMessageBox::No : QMessageBox::Yes);
    const Outcome outcome = !seen.answered          ? Outcome::Nothing
                            : seen.answer == losing ? Outcome::Loses
                                                    : Outcome::Keeps;
    EXPECT_EQ(outcome, c.outcome);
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
    {"Exit with changes the file does not hold", Road::SaveBeforeExit,
     "Do you want to save the project ?"},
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
    {"New with changes the file does not hold", Road::SaveBeforeNew,
     "Do you want to save the project ?"},
    {"Open with changes the file does not hold", Road::SaveBeforeOpen,
     "Do you want to save the project ?"},
};

// A key the question refuses (the box tells of each one, as the real box does of a key typed
// before the keyboard rested) rings the bell at once, once for each key, while the sound
// preference is on; with the sound off it is silent, as a number box's refused key is.
class RefusedQuestionKeyTest : public ResultsTest {};

TEST_F(RefusedQuestionKeyTest, RingsTheBellWhileTheSoundIsOn) {
  Open();
  window_.mnuGeneral_Click();
  QTest::keyClick(window_.General().txtProject, Qt::Key_End);
  QTest::keyClicks(window_.General().txtProject, " rev B");
  for (const std::int16_t soundOff : {std::int16_t{0}, std::int16_t{1}}) {
    SCOPED_TRACE(soundOff == 0 ? "sound on" : "sound off");
    state_.SoundOff = soundOff;
    const int before = scripted_.bell_rings();
    scripted_.ExpectMessage("Do you want to save the project ?", MessageAnswer::Cancel, [this] {
      scripted_.RefuseAKey();
      scripted_.RefuseAKey();
    });
    MenuEntry(window_, "mnuNew").trigger();
    EXPECT_EQ(scripted_.bell_rings() - before, soundOff == 0 ? 2 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Questions, LossQuestionTest, ::testing::ValuesIn(kQuestions),
                         [](const ::testing::TestParamInfo<Question>& info) {
                           return "Question" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace qkiro::testing
