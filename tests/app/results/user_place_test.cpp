// The user's place: the control they are in keeps its text, caret and selection, and the
// keyboard, whatever question, save, refill or window the program shows meanwhile.
#include "platform/user_place.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/deepwell/frmdeepwell.h"
#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/results/frmanalyse.h"
#include "app/shell/frmpref.h"
#include "app/utilities/frmcalculator.h"
#include "app/utilities/frmconverter.h"
#include "results_fixture.h"
#include "support/app/key_presses.h"
#include "support/app/patience.h"
#include "support/app/title_bar.h"

namespace qkiro::testing {
namespace {

constexpr char kSaveQuestion[] = "Do you want to save the project ?";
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
 public:
  using ResultsTest::AnalyseAndContinue;
  using ResultsTest::folder_;
  using ResultsTest::Open;
  using ResultsTest::OpenWell;
  using ResultsTest::Path;
  using ResultsTest::Results;
  using ResultsTest::scripted_;
  using ResultsTest::state_;
  using ResultsTest::window_;
  // The control the user is in as the road starts.
  QPointer<QWidget> place_;

 protected:
  // A click on the first editable valve of the results plot: its details open.
  void PickAValve() {
    frmResults& results = *Results();
    const AnalysisTable& table = *window_.analysis().table;
    for (std::int16_t p = 2; p < table.AnalysisPointCount; ++p) {
      if (!IsEditableValve(table.AnalysisValveCode[p][1])) continue;
      results.picGraph_MouseMove((*window_.analysis().GraphPointX)[p],
                                 (*window_.analysis().GraphPointY)[p]);
      results.picGraph_MouseUp((*window_.analysis().GraphPointX)[p],
                               (*window_.analysis().GraphPointY)[p], Qt::LeftButton);
      ASSERT_TRUE(results.sspDetails->isVisible());
      return;
    }
    FAIL() << "no editable valve";
  }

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
      {{"<end>", "5", "6"}, {Yes}, "25056"},  {{"<end>", "5", "7", "8", "9"}, {No, Yes}, "250789"},
      {{"<home>", "5", "6"}, {Yes}, "56250"}, {{"^A", "5", "7"}, {No, Yes}, "7"},
      {{"^A", "5", "7"}, {Yes}, "57"},
  };
  // A row that fails stops there; the next goes on.
  const auto row = [this](const Case& c) {
    frmGeneral& general = EditedResultsAndFlowRate();
    QLineEdit& box = *general.txtFlowrate;
    ASSERT_EQ(QApplication::focusWidget(), &box) << FocusName();
    for (const MessageAnswer answer : c.answers) {
      scripted_.ExpectMessage(kDiscard, answer, [] { QuestionTakesTheKeyboard(); });
    }
    Type(c.keys);
    EXPECT_EQ(box.text().toStdString(), c.text);
  };
  for (const Case& c : cases) {
    std::string name;
    for (const std::string& key : c.keys) name += key + " ";
    SCOPED_TRACE(name);
    row(c);
  }
}

// Where the user is when the road starts.
enum class Place {
  FlowBox,        // the general data's flow rate, part of its number selected, changed since
                  // the analysis
  AnalysedFlow,   // the same as the analysis took it
  ProfileCell,    // a cell of the profile grid
  ProfileEditor,  // the profile grid's cell editor, part of its text selected
  ProfilePanel,   // the control-point panel's drainage value, part of it selected
  EconomicBox,    // the economic data's pumping hours, part of them selected
  Begin,          // the results window's Begin list
  Tabs,           // the results window's tabs, then a valve picked on the plot
  DeepWellBox,    // the deep well's pump head, part of its number selected
};

struct Road {
  const char* name;
  Place place;
  std::function<void(UserPlaceTest&)> take;
  bool valveEdits = false;     // the results hold a valve edit before the road
  const char* hint = nullptr;  // the hint afterwards, when not the control's own
  // Where the keyboard goes when the window the user was in is gone with the road.
  std::function<QWidget*(UserPlaceTest&)> then = nullptr;
};

// The project window the control lies in.
ProjectForm& FormOf(QWidget& control) {
  for (QWidget* w = &control; w != nullptr; w = w->parentWidget()) {
    if (auto* form = qobject_cast<ProjectForm*>(w)) return *form;
  }
  throw std::logic_error("not in a project window");
}

// A box the user is not in shows its text from the start, a number box or a text box, whatever
// set it: a long project name shows its first letters.
TEST_F(UserPlaceTest, ABoxTheUserIsNotInShowsItsTextFromTheStart) {
  Open();
  frmGeneral& general = window_.General();
  MenuEntry(window_, "mnuGeneral").trigger();
  Activate(general);
  general.txtFlowrate->setFocus(Qt::MouseFocusReason);
  general.txtProject->setText(QStringLiteral("A project name much longer than its box"));
  for (QLineEdit* box : {general.txtProject, general.txtDesigner, general.txtFillrate}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_EQ(box->cursorPosition(), 0);
  }
  // The user leaves the box for another: it shows its start again.
  Type({"<end>"});
  general.txtFillrate->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(general.txtFlowrate->cursorPosition(), 0);
}

// The status bar names the control with the keyboard, in every window, however it came there.
TEST_F(UserPlaceTest, TheHintNamesTheControlWithTheKeyboard) {
  struct Case {
    const char* name;
    std::function<QWidget*(UserPlaceTest&)> show;  // the window, and the control the user enters
  };
  const Case cases[] = {
      {"the deep well's head",
       [](UserPlaceTest& t) -> QWidget* {
         t.window_.procedures().NewDeepWellProject();
         return t.window_.DeepWell().txtHead;
       }},
      {"the results' Begin",
       [](UserPlaceTest& t) -> QWidget* {
         t.Open();
         t.AnalyseAndContinue();
         return t.Results()->comBegin;
       }},
      {"the profile grid",
       [](UserPlaceTest& t) -> QWidget* {
         t.Open();
         MenuEntry(t.window_, "mnuProfile").trigger();
         return t.window_.Profile().msgProfile;
       }},
  };
  // A row that fails stops there; the next goes on.
  const auto row = [this](const Case& c) {
    QWidget* control = c.show(*this);
    Activate(*control);
    control->clearFocus();
    window_.SetHint(QStringLiteral("an old hint"));
    control->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), control) << FocusName();
    EXPECT_EQ(window_.Hint(), control->toolTip());
    // Hidden for a while, as a command does: the main window holds the keys and the status bar
    // names no control; shown again, the control has the keys and its name back.
    window_.HideProjectForms();
    EXPECT_EQ(window_.Hint(), QString());
    window_.RestoreProjectForm();
    EXPECT_EQ(QApplication::focusWidget(), control) << FocusName();
    EXPECT_EQ(window_.Hint(), control->toolTip());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row(c);
  }
}

// A window of its own that writes no hints (the analyses, a tool) leaves the status bar naming no
// control behind it; back in the box, the box is named again.
TEST_F(UserPlaceTest, AWindowWithoutHintsNamesNoControlBehindIt) {
  Open();
  frmGeneral& general = window_.General();
  MenuEntry(window_, "mnuGeneral").trigger();
  Activate(general);
  general.txtFlowrate->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(window_.Hint(), general.txtFlowrate->toolTip());
  QString inTheAnalyses = QStringLiteral("not looked at");
  Analyse([this, &inTheAnalyses](frmAnalyse& analysis) {
    Activate(analysis);
    analysis.chkNBurst->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    inTheAnalyses = window_.Hint();
    analysis.sscCancel->click();
  });
  EXPECT_EQ(inTheAnalyses, QString()) << "the flow rate's hint is no hint of the analyses";
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), general.txtFlowrate) << FocusName();
  EXPECT_EQ(window_.Hint(), general.txtFlowrate->toolTip());
}

// Every road that shows a question, a dialog or a window, or sets the box's text, while the user
// is in a control: afterwards the same control has the keyboard in the active window, with the
// same caret and selection, and the next key lands there.
TEST_F(UserPlaceTest, EveryRoadGivesTheUserTheirPlaceBack) {
  const auto menu = [](const char* entry) {
    return [entry](UserPlaceTest& t) { MenuEntry(t.window_, entry).trigger(); };
  };
  const auto dialog = [](const char* entry, const char* name,
                         std::function<void(QDialog&)> script) {
    return [=](UserPlaceTest& t) {
      t.scripted_.QueueDialog(name, script);
      MenuEntry(t.window_, entry).trigger();
    };
  };
  const auto deleteRow = [](std::vector<MessageAnswer> answers) {
    return [answers](UserPlaceTest& t) {
      const CellGrid& grid = *t.window_.Profile().msgProfile;
      t.scripted_.ExpectMessage("There is data in row " + std::to_string(grid.Row()) +
                                    " ! Do you want to delete the row anyway?",
                                answers[0]);
      if (answers.size() > 1) t.scripted_.ExpectMessage(kDiscard, answers[1]);
      t.scripted_.QueuePopUpChoice("mnuFGridExtrRow");
      t.window_.PopUpGridRowsMenu(QPoint(10, 10));
    };
  };
  const auto closeBox = [](UserPlaceTest& t) { FormOf(*t.place_).frame()->close(); };
  const auto ctrlF4 = [](UserPlaceTest& /*t*/) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
  };
  const auto mainWindow = [](UserPlaceTest& t) -> QWidget* { return &t.window_; };
  const auto throughResults = [](const char* button) {
    return [button](UserPlaceTest& t) {
      MenuEntry(t.window_, "mnuResults").trigger();
      t.Results()->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    };
  };
  const Road roads[] = {
      {"File > Save", Place::FlowBox, menu("mnuSave")},
      {"File > Save from the profile", Place::ProfileCell, menu("mnuSave")},
      {"the toolbar's Save", Place::FlowBox,
       [](UserPlaceTest& t) {
         QTest::mouseClick(t.window_.findChild<QToolButton*>(QStringLiteral("sscSave")),
                           Qt::LeftButton);
       }},
      {"Save As", Place::FlowBox,
       [](UserPlaceTest& t) {
         t.scripted_.QueueSaveFile(t.Path("copy.qla").string());
         MenuEntry(t.window_, "mnuSaveAs").trigger();
       }},
      {"Open, Cancel at the save question", Place::FlowBox,
       [](UserPlaceTest& t) {
         t.scripted_.ExpectMessage(kSaveQuestion, MessageAnswer::Cancel);
         MenuEntry(t.window_, "mnuOpen").trigger();
       }},
      {"Open, the file dialog cancelled", Place::FlowBox,
       [](UserPlaceTest& t) {
         t.scripted_.ExpectMessage(kSaveQuestion, MessageAnswer::No);
         t.scripted_.QueueOpenFile("");
         MenuEntry(t.window_, "mnuOpen").trigger();
       }},
      {"a refused key", Place::FlowBox,
       [](UserPlaceTest& /*t*/) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_X); }, false,
       "Type digits and one decimal point"},
      {"the preferences, Cancel", Place::FlowBox,
       dialog("mnuPreferences", "frmPref",
              [](QDialog& d) { static_cast<frmPref&>(d).sscCancel->click(); })},
      {"the preferences, OK", Place::Begin,
       dialog("mnuPreferences", "frmPref",
              [](QDialog& d) { static_cast<frmPref&>(d).sscOK->click(); })},
      {"the preferences' OK dropping the valve edits, Yes", Place::Begin,
       [](UserPlaceTest& t) {
         t.scripted_.ExpectMessage(kDiscard, MessageAnswer::Yes);
         t.scripted_.QueueDialog("frmPref", [](QDialog& d) {
           auto& preferences = static_cast<frmPref&>(d);
           (preferences.optDollars->isChecked() ? preferences.optRand : preferences.optDollars)
               ->setChecked(true);
           preferences.sscOK->click();
         });
         MenuEntry(t.window_, "mnuPreferences").trigger();
       },
       true, nullptr,
       // The results are gone: the general data open afresh.
       [](UserPlaceTest& t) -> QWidget* { return t.window_.General().txtProject; }},
      {"Info", Place::Begin, dialog("mnuInfo", "frmInfo", [](QDialog& d) { d.reject(); })},
      {"Info from a box", Place::FlowBox,
       dialog("mnuInfo", "frmInfo", [](QDialog& d) { d.reject(); })},
      {"the converter", Place::Begin,
       dialog("mnuConverter", "frmConverter",
              [](QDialog& d) { static_cast<frmConverter&>(d).sscExit->click(); })},
      {"the calculator", Place::Begin,
       dialog("mnuCalculator", "frmCalculator",
              [](QDialog& d) { static_cast<frmCalculator&>(d).mnuExit->trigger(); })},
      {"View > Results", Place::Begin, menu("mnuResults")},
      {"Delete row, No", Place::ProfileCell, deleteRow({MessageAnswer::No})},
      {"Delete row, Yes, the valve edits' Yes", Place::ProfileCell,
       deleteRow({MessageAnswer::Yes, MessageAnswer::Yes}), true},
      {"Delete row, Yes, the valve edits' No", Place::ProfileCell,
       deleteRow({MessageAnswer::Yes, MessageAnswer::No}), true},
      // The valve's details close with it: back to where the user came from.
      {"a valve's Delete, Yes", Place::Tabs,
       [](UserPlaceTest& t) {
         t.scripted_.QueueAnswer(MessageAnswer::Yes);
         t.Results()->sscDelete->setFocus(Qt::MouseFocusReason);
         t.Results()->sscDelete->click();
       }},
      // The window the user is in closed by its own close box, by Ctrl+F4 or by the program:
      // the main window holds the keys, the status bar names no control, and no key reaches the
      // hidden window.
      {"the general data's close box", Place::FlowBox, closeBox, false, "", mainWindow},
      {"the economic data's close box", Place::EconomicBox, closeBox, false, "", mainWindow},
      {"the economic data's Ctrl+F4", Place::EconomicBox, ctrlF4, false, "", mainWindow},
      {"the profile's close box, its editor open", Place::ProfileEditor, closeBox, false, "",
       mainWindow},
      {"the profile's close box, its panel open", Place::ProfilePanel, closeBox, false, "",
       mainWindow},
      {"the results' close box", Place::Begin, closeBox, false, "", mainWindow},
      {"the results' Ctrl+F4", Place::Begin, ctrlF4, false, "", mainWindow},
      {"a command hiding the general data", Place::FlowBox,
       [](UserPlaceTest& t) { t.window_.HideProjectForms(); }, false, "", mainWindow},
      // Shown again, by its button, the View menu or the window in front closing: the keyboard
      // is back where the user left it.
      {"View > Results, the results' General Data", Place::AnalysedFlow,
       throughResults("sscProject")},
      {"View > Results, the results' Economic Data", Place::EconomicBox,
       throughResults("sscEconomics")},
      {"View > Results, the results' Profile Data", Place::ProfileCell,
       throughResults("sscProfile")},
      {"View > Results, the results' Profile Data, the editor open", Place::ProfileEditor,
       throughResults("sscProfile")},
      {"View > Profile Data, View > General Data", Place::FlowBox,
       [](UserPlaceTest& t) {
         MenuEntry(t.window_, "mnuProfile").trigger();
         MenuEntry(t.window_, "mnuGeneral").trigger();
       }},
      {"the profile's General Data, the general data's Profile Data", Place::ProfilePanel,
       [](UserPlaceTest& t) {
         t.window_.Profile().sscProject->click();
         t.window_.General().sscProfile->click();
       }},
      {"Import Profile cancelled", Place::Begin,
       [](UserPlaceTest& t) {
         // The wizard's pictures.
         t.scripted_.set_program_folder(QKIRO_FIXTURES "/../../resources");
         t.scripted_.QueueDialog("frmImport", [](QDialog& d) { d.reject(); });
         MenuEntry(t.window_, "mnuImport").trigger();
         t.scripted_.set_program_folder(t.folder_.path().toStdString());
       }},
      // Last: the deep well stays open.
      {"the deep well's Save", Place::DeepWellBox, menu("mnuSave")},
      {"the deep well's close box", Place::DeepWellBox, closeBox, false, "", mainWindow},
  };
  scripted_.WhileEveryMessageShown([] { QuestionTakesTheKeyboard(); });
  // A road that fails stops there; the next goes on.
  const auto take = [this](const Road& road) {
    // The valve edits a road before left go as another project opens.
    if (state_.ResultsAvailable == 1 && window_.analysis().table->ValvesEdited) {
      scripted_.ExpectMessage(kDiscard, MessageAnswer::Yes);
    }
    frmGeneral& general = window_.General();
    if (road.place == Place::DeepWellBox) {
      const std::filesystem::path well = Path("well.qdw");
      std::filesystem::copy_file(std::filesystem::path(QKIRO_FIXTURES) / "deep-well.qdw", well,
                                 std::filesystem::copy_options::overwrite_existing);
      if (HoldsUnsavedChanges(state_)) scripted_.ExpectMessage(kSaveQuestion, MessageAnswer::No);
      scripted_.QueueOpenFile(well.string());
      MenuEntry(window_, "mnuOpen").trigger();
      window_.DeepWell().txtHead->setText(QStringLiteral("55.5"));
    } else {
      Open();
      general.txtFlowrate->setText(QStringLiteral("250"));
      AnalyseAndContinue();
      if (road.valveEdits) (void)RemoveAValve();
      // The flow rate typed after the analysis: a change the file does not hold yet.
      if (road.place == Place::FlowBox) general.txtFlowrate->setText(QStringLiteral("310.25"));
    }

    QWidget* control = nullptr;
    switch (road.place) {
      case Place::FlowBox:
      case Place::AnalysedFlow:
        MenuEntry(window_, "mnuGeneral").trigger();
        control = general.txtFlowrate;
        break;
      case Place::ProfileCell:
        MenuEntry(window_, "mnuProfile").trigger();
        control = window_.Profile().msgProfile;
        window_.Profile().msgProfile->SetCell(3, 3);
        break;
      case Place::ProfileEditor: {
        MenuEntry(window_, "mnuProfile").trigger();
        CellGrid& grid = *window_.Profile().msgProfile;
        grid.SetCell(3, 3);
        Activate(grid);
        grid.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&grid, Qt::Key_F2);
        control = window_.Profile().txtCell;
        break;
      }
      case Place::ProfilePanel: {
        MenuEntry(window_, "mnuProfile").trigger();
        frmProfile& profile = window_.Profile();
        for (int row = 2; row < profile.msgProfile->LastRow(); ++row) {
          if (state_.ControlPointKind[row] == Stored(ControlKind::Nothing)) {
            profile.msgProfile->SetCell(row, 5);
            break;
          }
        }
        profile.msgProfile_DblClick();
        ASSERT_TRUE(profile.sspControlPoint->isVisible());
        profile.optCP[1]->click();
        QTest::keyClicks(profile.txtDrainage, QStringLiteral("80.5"));
        control = profile.txtDrainage;
        break;
      }
      case Place::EconomicBox:
        MenuEntry(window_, "mnuEconomic").trigger();
        control = window_.PG().txtPumphours;
        break;
      case Place::Begin:
        control = Results()->comBegin;
        break;
      case Place::Tabs:
        control = Results()->sstResults;
        break;
      case Place::DeepWellBox:
        control = window_.DeepWell().txtHead;
        break;
    }
    Activate(*control);
    control->setFocus(Qt::MouseFocusReason);
    auto* box = qobject_cast<QLineEdit*>(control);
    if (box != nullptr) box->setSelection(1, 2);
    QCoreApplication::processEvents();
    // A control whose keys go to a part of it (the tabs to their bar).
    QWidget* keyed = control->focusProxy() != nullptr ? control->focusProxy() : control;
    ASSERT_EQ(QApplication::focusWidget(), keyed) << FocusName();
    const QString text = box != nullptr ? box->text() : QString();
    // The valve's details take the keyboard as they open.
    if (road.place == Place::Tabs) {
      ASSERT_NO_FATAL_FAILURE(PickAValve());
    }

    place_ = control;
    road.take(*this);
    QCoreApplication::processEvents();
    // The box the user left behind in a window the road took away.
    QLineEdit* leftBehind = nullptr;
    if (road.then) {
      control = road.then(*this);
      keyed = control;
      leftBehind = box;
      box = nullptr;
    }

    ASSERT_NE(QApplication::activeWindow(), nullptr) << "no window has the keyboard";
    EXPECT_EQ(QApplication::activeWindow(), &window_);
    EXPECT_EQ(QApplication::focusWidget(), keyed) << FocusName();
    EXPECT_EQ(window_.Hint(),
              road.hint != nullptr ? QString::fromUtf8(road.hint) : control->toolTip())
        << "the hint names the control in use";
    if (box != nullptr && QApplication::focusWidget() == control) {
      EXPECT_EQ(box->text(), text);
      EXPECT_EQ(box->selectionStart(), 1);
      EXPECT_EQ(box->selectedText(), text.mid(1, 2));
      Type({"7"});
      EXPECT_EQ(box->text(), text.left(1) + QStringLiteral("7") + text.mid(3));
    }
    if (leftBehind != nullptr && !leftBehind->isVisible()) {
      Type({"7"});
      EXPECT_EQ(leftBehind->text(), text) << "a key reached a box not on screen";
    }
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    take(road);
  }
}

// File's menu opened by its key and walked by the letters of its entries, as the user does; the
// last letter chooses (Esc closes the menu without a choice).
void FileMenuKeys(MDIProject& window, const std::vector<Qt::Key>& keys) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  for (const Qt::Key key : keys) {
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }))
        << "no menu for the key";
    QTest::keyClick(QApplication::activePopupWidget(), key);
  }
  QCoreApplication::processEvents();
  // The offscreen platform leaves the main window inactive as its menu closes, where a window
  // manager gives it back.
  Activate(window);
}

// A spot of the window where no control lies, in sight.
QPoint EmptySpot(ProjectForm& form) {
  const QRect sight(form.mapFrom(form.frame(), QPoint(0, 0)), form.frame()->size());
  for (int y = sight.top() + 40; y < sight.bottom(); y += 4) {
    for (int x = sight.left() + 8; x < sight.right(); x += 4) {
      if (form.rect().contains(x, y) && form.childAt(x, y) == nullptr) return {x, y};
    }
  }
  ADD_FAILURE() << "no empty spot in " << form.objectName().toStdString();
  return {};
}

// A kind of control the user types into, in its window: how they get there, what they type to
// leave a place in it, and what the keys typed after a way out and back store.
struct Kind {
  const char* name;
  // Shows the control's window, the control with the keyboard, as the user gets there.
  std::function<QWidget*(UserPlaceTest&)> open;
  // File > View's letter that shows the window again.
  Qt::Key view;
  // The user's place: the keys typed into the control.
  std::function<void(QWidget&)> place;
  // The place is still there, and the next keys go where it stood.
  std::function<void(UserPlaceTest&, QWidget&)> next;
  // The window's own buttons: one to another window, and that window's one back.
  std::function<std::vector<QWidget*>(MDIProject&)> buttons = nullptr;
};

// "250" typed, End, and the "50" selected leftwards: the caret stands after the 2.
void SelectLeftwards(QWidget& control) {
  QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&control, QStringLiteral("250"));
  QTest::keyClick(&control, Qt::Key_End);
  QTest::keyClick(&control, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(&control, Qt::Key_Left, Qt::ShiftModifier);
}

// The selection is still the "50" made leftwards: one more Shift+Left takes the 2 in, and the 9
// typed replaces the whole.
void SelectionGrowsLeftwards(UserPlaceTest& /*t*/, QWidget& control) {
  auto& box = static_cast<QLineEdit&>(control);
  EXPECT_EQ(box.text(), QStringLiteral("250"));
  EXPECT_EQ(box.selectedText(), QStringLiteral("50"));
  EXPECT_EQ(box.cursorPosition(), 1);
  QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(&box, Qt::Key_9);
  EXPECT_EQ(box.text(), QStringLiteral("9"));
}

// The profile alone on screen, the user on a cell of its fifth row.
frmProfile& OnACell(UserPlaceTest& t, int column) {
  t.Open();
  t.window_.HideProjectForms();
  frmProfile& profile = t.window_.Profile();
  profile.ShowAtTopLeft();
  profile.msgProfile->SetCell(5, column);
  Activate(*profile.msgProfile);
  profile.msgProfile->setFocus(Qt::MouseFocusReason);
  return profile;
}

// A project window's state changed by the user's hand on its frame: a click or a double click
// on a place of its title bar, or of the menu bar's controls while it is maximised, or its own
// menu opened there and an entry chosen by its letter.
struct FrameStep {
  enum Touch { Click, DoubleClick, MenuLetter } touch;
  // The control that lies there, and the place in it; none while it is not on screen.
  std::function<std::pair<QWidget*, QPoint>(QMdiSubWindow&)> where;
  Qt::WindowState state;  // the window's state afterwards
  Qt::Key letter = Qt::Key_unknown;
};

// A part of the frame's title bar.
std::function<std::pair<QWidget*, QPoint>(QMdiSubWindow&)> OnTitleBar(QStyle::SubControl part) {
  return [part](QMdiSubWindow& frame) {
    return std::pair<QWidget*, QPoint>(&frame, TitleBarPart(frame, part));
  };
}

// A button at the right of the menu bar, while the frame is maximised.
std::function<std::pair<QWidget*, QPoint>(QMdiSubWindow&)> OnMenuBar(QStyle::SubControl button) {
  return [button](QMdiSubWindow& frame) {
    QWidget* buttons = MenuBarButtons(frame);
    if (buttons == nullptr || !buttons->isVisible()) return std::pair<QWidget*, QPoint>();
    return std::pair<QWidget*, QPoint>(buttons, MenuBarButton(frame, *buttons, button));
  };
}

// The window's menu icon at the left of the menu bar, while the frame is maximised.
std::pair<QWidget*, QPoint> MenuBarIcon(QMdiSubWindow& frame) {
  QWidget* icon = MenuBarSystemMenu(frame);
  if (icon == nullptr || !icon->isVisible()) return {};
  return {icon, icon->rect().center()};
}

// The frame is maximised, minimised or neither, as the state says.
bool InState(const QMdiSubWindow& frame, Qt::WindowState state) {
  return (frame.windowState() & ~Qt::WindowActive) == state;
}

// The steps taken one after the other on the control's project window.
std::function<void(UserPlaceTest&, ProjectForm&, QWidget&)> FrameSteps(
    std::vector<FrameStep> steps) {
  return [steps](UserPlaceTest&, ProjectForm& form, QWidget&) {
    QMdiSubWindow& frame = *form.frame();
    for (const FrameStep& step : steps) {
      const auto [control, at] = step.where(frame);
      ASSERT_NE(control, nullptr) << "nothing to touch on screen";
      if (step.touch == FrameStep::DoubleClick) {
        DoubleClickAt(*control, at);
      } else {
        ClickAt(*control, at);
      }
      if (step.touch == FrameStep::MenuLetter) {
        ASSERT_TRUE(WaitUntil([] {
          return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        })) << "no menu for the icon";
        QTest::keyClick(QApplication::activePopupWidget(), step.letter);
      }
      ASSERT_TRUE(WaitUntil([&] { return InState(frame, step.state); }))
          << "the window's state is " << static_cast<int>(frame.windowState());
    }
  };
}

// A way of leaving the control and coming back to it, by the mouse and the keys at their places.
struct Way {
  const char* name;
  std::function<void(UserPlaceTest&, ProjectForm&, QWidget&)> go;
  bool deepWell = true;  // the deep-well window takes this way too
  // The user went on to another control of the window (a button the mouse pressed): the keyboard
  // comes back to that control, and the box the user left keeps no selection.
  bool leaves = false;
};

// Every project window, every kind of control in it, and every way a user leaves it and comes
// back, by a click, a key or a command, with the mouse and the keys at their places on the screen:
// the control has the keyboard again with its caret, selection or section, and the next key goes
// where it would have gone.
TEST_F(UserPlaceTest, EveryWayOutAndBackKeepsEveryKindOfControlsPlace) {
  const auto dataBox = [](ProjectWindow window, const char* name) {
    return [=](UserPlaceTest& t) -> QWidget* {
      t.Open();
      t.window_.HideProjectForms();
      ProjectForm& form = *t.window_.DataForm(window);
      form.ShowAtTopLeft();
      return form.findChild<QLineEdit*>(QString::fromUtf8(name));
    };
  };
  const auto generalButtons = [](MDIProject& w) -> std::vector<QWidget*> {
    return {w.General().sscEconomic, w.PG().sscProject};
  };
  const auto profileButtons = [](MDIProject& w) -> std::vector<QWidget*> {
    return {w.Profile().sscProject, w.General().sscProfile};
  };
  const Kind kinds[] = {
      {"number box", dataBox(ProjectWindow::General, "txtFlowrate"), Qt::Key_G, SelectLeftwards,
       SelectionGrowsLeftwards, generalButtons},
      {"text box", dataBox(ProjectWindow::General, "txtProject"), Qt::Key_G, SelectLeftwards,
       SelectionGrowsLeftwards, generalButtons},
      {"date box",
       [](UserPlaceTest& t) -> QWidget* {
         t.Open();
         t.window_.HideProjectForms();
         t.window_.General().ShowAtTopLeft();
         return t.window_.General().dtpDate;
       },
       Qt::Key_G,
       [](QWidget& control) {
         // Tabbed into from the control before it, the year is selected; four digits fill it,
         // and the month is selected.
         QWidget* before = control.previousInFocusChain();
         while (before->focusPolicy() == Qt::NoFocus || !before->isVisible()) {
           before = before->previousInFocusChain();
         }
         before->setFocus(Qt::TabFocusReason);
         QTest::keyClick(before, Qt::Key_Tab);
         ASSERT_EQ(QApplication::focusWidget(), &control) << FocusName();
         QTest::keyClicks(&control, QStringLiteral("2024"));
         ASSERT_EQ(static_cast<DateBox&>(control).currentSection(), QDateTimeEdit::MonthSection);
       },
       [](UserPlaceTest& /*t*/, QWidget& control) {
         auto& date = static_cast<DateBox&>(control);
         EXPECT_EQ(date.currentSection(), QDateTimeEdit::MonthSection);
         QTest::keyClicks(&date, QStringLiteral("07"));
         EXPECT_EQ(date.date().year(), 2024);
         EXPECT_EQ(date.date().month(), 7);
       },
       generalButtons},
      {"economic box", dataBox(ProjectWindow::Economic, "txtPumphours"), Qt::Key_E, SelectLeftwards,
       SelectionGrowsLeftwards,
       [](MDIProject& w) -> std::vector<QWidget*> {
         return {w.PG().sscProject, w.General().sscEconomic};
       }},
      {"deep-well box",
       [](UserPlaceTest& t) -> QWidget* {
         t.OpenWell();
         return t.window_.DeepWell().txtHead;
       },
       Qt::Key_R, SelectLeftwards, SelectionGrowsLeftwards},
      {"grid's current cell",
       [](UserPlaceTest& t) -> QWidget* {
         t.Open();
         t.window_.HideProjectForms();
         t.window_.Profile().ShowAtTopLeft();
         t.window_.Profile().msgProfile->SetCell(5, 3);
         return t.window_.Profile().msgProfile;
       },
       Qt::Key_P, [](QWidget& /*control*/) {},
       [](UserPlaceTest& t, QWidget& control) {
         CellGrid& grid = *t.window_.Profile().msgProfile;
         EXPECT_EQ(grid.Row(), 5);
         EXPECT_EQ(grid.Col(), 3);
         QTest::keyClick(&control, Qt::Key_7);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         EXPECT_EQ(grid.TextMatrix(5, 3), QStringLiteral("7"));
       },
       profileButtons},
      {"grid's cell editor",
       [](UserPlaceTest& t) -> QWidget* {
         frmProfile& profile = OnACell(t, 3);
         QTest::keyClick(profile.msgProfile, Qt::Key_F2);
         return profile.txtCell->isVisible() ? profile.txtCell : nullptr;
       },
       Qt::Key_P, SelectLeftwards, SelectionGrowsLeftwards, profileButtons},
      {"control-point panel",
       [](UserPlaceTest& t) -> QWidget* {
         frmProfile& profile = OnACell(t, 5);
         QTest::keyClick(profile.msgProfile, Qt::Key_Space);
         if (!profile.sspControlPoint->isVisible()) return nullptr;
         ClickAt(*profile.optCP[1], profile.optCP[1]->rect().center());
         return profile.txtDrainage->isVisible() ? profile.txtDrainage : nullptr;
       },
       Qt::Key_P, SelectLeftwards, SelectionGrowsLeftwards, profileButtons},
  };
  const auto viewAgain = [](UserPlaceTest& t, const Kind& kind) {
    FileMenuKeys(t.window_, {Qt::Key_W, kind.view});
  };
  const Kind* kind = nullptr;
  const auto closedBy = [&](Qt::Key key) {
    return [&, key](UserPlaceTest& t, ProjectForm& form, QWidget& control) {
      QTest::keyClick(&control, key, Qt::ControlModifier);
      ASSERT_TRUE(WaitUntil([&] { return !form.IsShown(); }));
      viewAgain(t, *kind);
    };
  };
  const Way ways[] = {
      {"a click on the title bar",
       [](UserPlaceTest&, ProjectForm& form, QWidget&) {
         ClickAt(*form.frame(), TitleBarCaption(*form.frame()));
       }},
      {"a click on the window's background",
       [](UserPlaceTest&, ProjectForm& form, QWidget&) { ClickAt(form, EmptySpot(form)); }},
      {"a click on another window, then on this one's title bar",
       [](UserPlaceTest& t, ProjectForm& form, QWidget&) {
         ProjectForm& other = form.objectName() == QStringLiteral("frmGeneral")
                                  ? static_cast<ProjectForm&>(t.window_.PG())
                                  : t.window_.General();
         other.ShowForm();
         const QWidget& area = *t.window_.mdiArea()->viewport();
         other.frame()->move(area.width() / 3, area.height() / 2);
         ClickAt(*other.frame(), TitleBarCaption(*other.frame()));
         ASSERT_EQ(t.window_.mdiArea()->activeSubWindow(), other.frame());
         ClickAt(*form.frame(), TitleBarCaption(*form.frame()));
       },
       false},
      {"the close box, File > View",
       [&](UserPlaceTest& t, ProjectForm& form, QWidget&) {
         ClickAt(*form.frame(), CloseBox(*form.frame()));
         ASSERT_TRUE(WaitUntil([&] { return !form.IsShown(); }));
         viewAgain(t, *kind);
       }},
      {"Ctrl+W, File > View", closedBy(Qt::Key_W)},
      {"Ctrl+F4, File > View", closedBy(Qt::Key_F4)},
      {"the window's own buttons",
       [&](UserPlaceTest& t, ProjectForm&, QWidget&) {
         for (QWidget* button : kind->buttons(t.window_)) {
           ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
           ClickAt(*button, button->rect().center());
         }
       },
       false, true},
      {"File > Save",
       [](UserPlaceTest& t, ProjectForm&, QWidget&) { FileMenuKeys(t.window_, {Qt::Key_S}); }},
      {"File's menu closed by Esc",
       [](UserPlaceTest& t, ProjectForm&, QWidget&) { FileMenuKeys(t.window_, {Qt::Key_Escape}); }},
      // The window maximised and restored, or minimised and restored, by its title bar, its
      // buttons (the frame's, and the menu bar's while it is maximised) and its menu's keys.
      {"maximised by a double click on the title bar, restored by the menu bar's button",
       FrameSteps(
           {{FrameStep::DoubleClick, OnTitleBar(QStyle::SC_TitleBarLabel), Qt::WindowMaximized},
            {FrameStep::Click, OnMenuBar(QStyle::SC_MdiNormalButton), Qt::WindowNoState}})},
      {"maximised by its button, restored by the menu bar's button",
       FrameSteps(
           {{FrameStep::Click, OnTitleBar(QStyle::SC_TitleBarMaxButton), Qt::WindowMaximized},
            {FrameStep::Click, OnMenuBar(QStyle::SC_MdiNormalButton), Qt::WindowNoState}})},
      {"maximised, minimised by the menu bar's button, restored by its button",
       FrameSteps(
           {{FrameStep::Click, OnTitleBar(QStyle::SC_TitleBarMaxButton), Qt::WindowMaximized},
            {FrameStep::Click, OnMenuBar(QStyle::SC_MdiMinButton), Qt::WindowMinimized},
            {FrameStep::Click, OnTitleBar(QStyle::SC_TitleBarNormalButton), Qt::WindowNoState}})},
      {"minimised by its button, restored by its button",
       FrameSteps(
           {{FrameStep::Click, OnTitleBar(QStyle::SC_TitleBarMinButton), Qt::WindowMinimized},
            {FrameStep::Click, OnTitleBar(QStyle::SC_TitleBarNormalButton), Qt::WindowNoState}})},
      {"minimised by its button, restored by a double click on the title bar",
       FrameSteps(
           {{FrameStep::Click, OnTitleBar(QStyle::SC_TitleBarMinButton), Qt::WindowMinimized},
            {FrameStep::DoubleClick, OnTitleBar(QStyle::SC_TitleBarLabel), Qt::WindowNoState}})},
      {"maximised by the window menu's x, restored by its r from the menu bar",
       FrameSteps({{FrameStep::MenuLetter, OnTitleBar(QStyle::SC_TitleBarSysMenu),
                    Qt::WindowMaximized, Qt::Key_X},
                   {FrameStep::MenuLetter, MenuBarIcon, Qt::WindowNoState, Qt::Key_R}})},
      {"minimised by the window menu's n, restored by its r",
       FrameSteps({{FrameStep::MenuLetter, OnTitleBar(QStyle::SC_TitleBarSysMenu),
                    Qt::WindowMinimized, Qt::Key_N},
                   {FrameStep::MenuLetter, OnTitleBar(QStyle::SC_TitleBarSysMenu),
                    Qt::WindowNoState, Qt::Key_R}})},
      {"File > Delete's question or refusal",
       [](UserPlaceTest& t, ProjectForm&, QWidget&) {
         if ((t.state_.PipelineProjectOpen == 1 && t.state_.PipelineProjectSaved == 0) ||
             (t.state_.DeepWellProjectOpen == 1 && t.state_.DeepWellProjectSaved == 0)) {
           t.scripted_.ExpectMessage("The project has not been saved and thus cannot be deleted");
         } else {
           t.scripted_.ExpectMessage("Are you sure you want to delete the current project ?",
                                     MessageAnswer::No);
         }
         FileMenuKeys(t.window_, {Qt::Key_D});
       }},
  };
  scripted_.WhileEveryMessageShown([] { QuestionTakesTheKeyboard(); });
  // One row: the user's place made, the way out and back taken, and the place judged. A row that
  // fails stops there and the next goes on, so a fault shows every row it reaches.
  const auto row = [&](const Kind& k, const Way& way) {
    QWidget* control = k.open(*this);
    ASSERT_NE(control, nullptr);
    ProjectForm& form = FormOf(*control);
    Activate(*control);
    if (!control->hasFocus()) control->setFocus(Qt::MouseFocusReason);
    ASSERT_NO_FATAL_FAILURE(k.place(*control));
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), control) << FocusName();

    ASSERT_NO_FATAL_FAILURE(way.go(*this, form, *control));
    QCoreApplication::processEvents();
    ASSERT_TRUE(form.IsShown());
    EXPECT_EQ(form.FrameState(), Qt::WindowNoState);
    EXPECT_EQ(window_.mdiArea()->activeSubWindow(), form.frame());
    if (way.leaves) {
      EXPECT_EQ(QApplication::focusWidget(), k.buttons(window_).front()) << FocusName();
      const QLineEdit* text = TypedText(*control);
      if (text != nullptr) {
        EXPECT_FALSE(text->hasSelectedText());
      }
      return;
    }
    ASSERT_EQ(QApplication::focusWidget(), control) << FocusName();
    k.next(*this, *control);
  };
  for (const Kind& k : kinds) {
    kind = &k;
    for (const Way& way : ways) {
      if (way.name == std::string("the window's own buttons") && !k.buttons) continue;
      if (!way.deepWell && k.view == Qt::Key_R) continue;
      SCOPED_TRACE(std::string(k.name) + ", " + way.name);
      row(k, way);
      // A window a failed row left maximised or minimised starts the next row restored.
      for (QMdiSubWindow* frame : window_.mdiArea()->subWindowList()) {
        if ((frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) != 0) {
          frame->setWindowState(Qt::WindowNoState);
        }
      }
    }
  }
}

}  // namespace
}  // namespace qkiro::testing
