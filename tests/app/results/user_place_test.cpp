// The user's place: the control they are in keeps its text, caret and selection, and the
// keyboard, whatever question, save, refill or window the program shows meanwhile.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <string>
#include <vector>

#include "app/entry/frmgeneral.h"
#include "results_fixture.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

constexpr char kDiscard[] =
    "The analysis results and your valve edits will be discarded. Continue ?";

// A question on screen as a real one stands: a window of its own that takes the keyboard from
// the window behind it, until it closes.
void QuestionTakesTheKeyboard() {
  QMessageBox question(QMessageBox::Question, QString(), QStringLiteral("?"),
                       QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  Activate(question);
  ASSERT_TRUE(question.isAncestorOf(QApplication::focusWidget()));
  question.hide();
  QCoreApplication::processEvents();
}

// Keys as the user types them, into the control that has the keyboard; "^A" is Ctrl+A, "<end>"
// and "<home>" the keys of those names.
void Type(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the keyboard before " << key;
    ASSERT_TRUE(focus->window()->isActiveWindow()) << FocusName();
    QWidget& box = *focus;
    if (key == "^A") {
      QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    } else if (key == "<end>") {
      QTest::keyClick(&box, Qt::Key_End);
    } else if (key == "<home>") {
      QTest::keyClick(&box, Qt::Key_Home);
    } else {
      QTest::keyClicks(&box, QString::fromStdString(key));
    }
  }
}

class UserPlaceTest : public ResultsTest {
 protected:
  // Results holding a valve edit, and the general data on screen with the flow rate at 250.
  frmGeneral& EditedResultsAndFlowRate() {
    Open();
    frmGeneral& general = window_.General();
    general.txtFlowrate->setText(QStringLiteral("250"));
    AnalyseAndContinue();
    (void)RemoveAValve();
    EXPECT_TRUE(window_.analysis().table->ValvesEdited);
    MenuEntry(window_, "mnuGeneral").trigger();
    Activate(*general.txtFlowrate);
    general.txtFlowrate->setFocus();
    QCoreApplication::processEvents();
    return general;
  }
};

// A key that would drop the valve edits asks first; whatever the answer, the keys that follow
// go where the caret stood, and a selection the key replaced comes back on No.
TEST_F(UserPlaceTest, KeysAfterTheValveEditQuestionGoWhereTheCaretStood) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<MessageAnswer> answers;  // to the questions the keys bring, in order
    const char* text;
  };
  constexpr auto Yes = MessageAnswer::Yes;
  constexpr auto No = MessageAnswer::No;
  const Case cases[] = {
      {{"<end>", "5", "6"}, {Yes}, "25056"},
      {{"<end>", "5", "7", "8", "9"}, {No, Yes}, "250789"},
      {{"<home>", "5", "6"}, {Yes}, "56250"},
      {{"^A", "5", "7"}, {No, Yes}, "7"},
      {{"^A", "5", "7"}, {Yes}, "57"},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const std::string& key : c.keys) name += key + " ";
    SCOPED_TRACE(name);
    frmGeneral& general = EditedResultsAndFlowRate();
    QLineEdit& box = *general.txtFlowrate;
    ASSERT_EQ(QApplication::focusWidget(), &box) << FocusName();
    for (const MessageAnswer answer : c.answers) {
      scripted_.ExpectMessage(kDiscard, answer, [] { QuestionTakesTheKeyboard(); });
    }
    Type(c.keys);
    EXPECT_EQ(box.text().toStdString(), c.text);
  }
}

}  // namespace
}  // namespace qkiro::testing
