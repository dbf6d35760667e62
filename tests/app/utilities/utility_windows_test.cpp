#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/common/list_box.h"
#include "app/shell/shell_fixture.h"
#include "app/utilities/frmcalculator.h"
#include "app/utilities/frmconverter.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

class UtilityWindowsTest : public ShellTest {
 protected:
  // The converter from the Help menu, with a project window open behind it.
  void Converter(std::function<void(frmConverter&)> script) {
    scripted_.QueueDialog("frmConverter", [this, script](QDialog& dialog) {
      EXPECT_FALSE(Shown(ProjectWindow::General)) << "the project windows are hidden";
      script(static_cast<frmConverter&>(dialog));
    });
    MenuEntry(window_, "mnuConverter").trigger();
  }

  void Calculator(std::function<void(frmCalculator&)> script) {
    scripted_.QueueDialog("frmCalculator", [this, script](QDialog& dialog) {
      EXPECT_FALSE(Shown(ProjectWindow::General));
      script(static_cast<frmCalculator&>(dialog));
    });
    MenuEntry(window_, "mnuCalculator").trigger();
  }
};

TEST_F(UtilityWindowsTest, ConverterOpensOnAreaAndConverts) {
  NewProject();
  Converter([this](frmConverter& c) {
    EXPECT_EQ(c.windowTitle(), QStringLiteral("  Unit converter"));
    EXPECT_FALSE(c.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(c.lstUnit->count(), 6);
    EXPECT_EQ(c.lstUnit->currentItem()->text(), QStringLiteral("Area"));
    EXPECT_EQ(c.comUnit[0]->currentText(), QStringLiteral("meter squared (m²)"));
    EXPECT_EQ(c.comUnit[1]->currentText(), QStringLiteral("meter squared (m²)"));
    EXPECT_EQ(c.txtConvert->text(), QStringLiteral("0"));
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral("="));
    EXPECT_EQ(c.focusWidget(), c.sscConvert);
    c.sscConvert->click();
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral(" = 0"));

    // Another group refills both lists and the label waits again.
    c.lstUnit->setCurrentRow(2);
    ASSERT_EQ(c.comUnit[0]->count(), 8);
    EXPECT_EQ(c.comUnit[1]->currentText(), QStringLiteral("millimetre (mm)"));
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral("="));
    c.comUnit[0]->SetListIndex(4);  // inch
    c.txtConvert->setText(QStringLiteral("1"));
    c.sscConvert->click();
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral(" = 25.4"));
    c.sscConvert->click();
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral(" = 25.4"));
    c.comUnit[1]->SetListIndex(2);
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral("="));

    c.sscHelp->click();
    c.sscExit->click();
  });
  EXPECT_EQ(scripted_.help_topics(), std::vector<int>{3000});
  EXPECT_TRUE(Shown(ProjectWindow::General)) << "Exit shows the project window again";
}

// Tab goes round each window as it reads: the converter's group list on the left, then its
// right-hand column from the top; the calculator's keys row by row.
TEST_F(UtilityWindowsTest, TabFollowsTheReadingOrder) {
  using Names = std::vector<std::string>;
  Converter([](frmConverter& c) {
    EXPECT_EQ(TabChain(*c.lstUnit, c), (Names{"lstUnit", "txtConvert", "sscHelp", "comUnit(0)",
                                              "comUnit(1)", "sscConvert", "sscExit"}));
    c.sscExit->click();
  });
  Calculator([](frmCalculator& calc) {
    EXPECT_EQ(
        TabChain(*calc.keys.at(QStringLiteral("Backspace")), calc),
        (Names{
            "BackSpace", "CancelEntry", "Cancel",                                                //
            "mc",        "Number(7)",   "Number(8)",     "Number(9)", "division", "SquareRoot",  //
            "mr",        "Number(4)",   "Number(5)",     "Number(6)", "multiply", "Percent",     //
            "ms",        "Number(1)",   "Number(2)",     "Number(3)", "minus",    "DividedByX",  //
            "mPlus",     "Number(0)",   "PlusOverMinus", "Decimal",   "plus",     "equal",
        }));
    calc.mnuExit->trigger();
  });
}

TEST_F(UtilityWindowsTest, EveryControlThatTabReachesShowsTheFocus) {
  Converter([](frmConverter& c) {
    EXPECT_EQ(ControlsWithoutFocusMark(c), std::vector<std::string>{}) << "the unit list too";
    c.sscExit->click();
  });
  Calculator([](frmCalculator& calc) {
    EXPECT_EQ(ControlsWithoutFocusMark(calc), std::vector<std::string>{});
    calc.mnuExit->trigger();
  });
}

// Each window opens with the focus on the button Enter presses, and the button shows it has it.
TEST_F(UtilityWindowsTest, EachWindowOpensOnAButtonThatShowsTheFocus) {
  Converter([](frmConverter& c) {
    Activate(c);
    EXPECT_EQ(QApplication::focusWidget(), c.sscConvert);
    EXPECT_TRUE(ShowsFocusMark(*c.sscConvert));
    c.sscExit->click();
  });
  Calculator([](frmCalculator& calc) {
    Activate(calc);
    QPushButton* backspace = calc.keys.at(QStringLiteral("Backspace"));
    EXPECT_EQ(QApplication::focusWidget(), backspace);
    EXPECT_TRUE(ShowsFocusMark(*backspace));
    calc.mnuExit->trigger();
  });
}

TEST_F(UtilityWindowsTest, ConverterTakesOnlyDigitsAndAPointAndEveryEditWaits) {
  scripted_.QueueAnswer(MessageAnswer::Ok);
  scripted_.QueueAnswer(MessageAnswer::Ok);
  Converter([this](frmConverter& c) {
    c.txtConvert->clear();
    c.sscConvert->click();
    QTest::keyClicks(c.txtConvert, "1a-2,5,");  // a comma is the point while the box has none
    EXPECT_EQ(c.txtConvert->text(), QStringLiteral("12.5"));
    c.sscConvert->click();
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral(" = 12.5"));
    QTest::keyClick(c.txtConvert, Qt::Key_X);
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral("=")) << "a refused key waits too";
    c.sscConvert->click();
    QTest::keyClick(c.txtConvert, Qt::Key_Home);
    QTest::keyClick(c.txtConvert, Qt::Key_Delete);
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral("="));
    c.txtConvert->setText(QStringLiteral("1.2.3"));  // a paste
    c.sscConvert->click();
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral("=")) << "a failure keeps the label";
    QTest::keyClick(c.txtConvert, Qt::Key_Escape);
    EXPECT_EQ(c.result(), 0) << "Esc closes nothing";
    c.sscExit->click();
  });
  ASSERT_EQ(scripted_.messages().size(), 2u);
  EXPECT_EQ(scripted_.messages()[0].text,
            "There was an error converting the value.  Please ensure it is a valid number");
  EXPECT_EQ(scripted_.messages()[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(scripted_.clipboard_texts().empty());
}

// The converter's number box takes a decimal comma as its point, typed or pasted, on a desktop
// that writes a point and on one that writes a comma; a paste two readings take for different
// numbers is refused. The calculator computes with the number it shows.
TEST_F(UtilityWindowsTest, AConverterAndCalculatorTakeADecimalCommaAsThePoint) {
  const QLocale before;
  struct Case {
    QLocale desktop;
    const char* text;
    bool paste;
    const char* shown;      // in the converter's box, which held "7"
    const char* converted;  // the same unit's conversion
    const char* computed;   // the calculator's "+ 1 =" after the text is pasted into it
  };
  const QLocale point(QLocale::English, QLocale::UnitedStates);
  const QLocale comma(QLocale::German, QLocale::Germany);
  const Case cases[] = {
      {point, "1,5", false, "1.5", " = 1.5", "2.5"},
      {comma, "1,5", false, "1.5", " = 1.5", "2.5"},
      {point, "1,5", true, "1.5", " = 1.5", "2.5"},
      {comma, "1.204,5", true, "1204.5", " = 1204.5", "1205.5"},
      {point, "1,750", true, "7", " = 7", "1"},  // refused; the calculator keeps its empty display
      {comma, "1,750", true, "7", " = 7", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.desktop == comma ? " on a decimal-comma desktop" : ""));
    QLocale::setDefault(c.desktop);
    scripted_.platform().clipboard.SetText(c.text);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
    Converter([&c](frmConverter& converter) {
      converter.txtConvert->setFocus();
      converter.txtConvert->setText(QStringLiteral("7"));
      converter.txtConvert->selectAll();
      if (c.paste) {
        QTest::keyClick(converter.txtConvert, Qt::Key_V, Qt::ControlModifier);
      } else {
        QTest::keyClicks(converter.txtConvert, QString::fromLatin1(c.text));
      }
      EXPECT_EQ(converter.txtConvert->text().toStdString(), c.shown);
      converter.sscConvert->click();
      EXPECT_EQ(converter.lblConvert->text().toStdString(), c.converted);
      converter.sscExit->click();
    });
    if (!c.paste) continue;
    Calculator([&c](frmCalculator& calculator) {
      for (const char* key : {"Paste", "+", "1", "="}) calculator.Press(QString::fromLatin1(key));
      EXPECT_EQ(calculator.display->text().toStdString(), c.computed);
      calculator.mnuExit->trigger();
    });
  }
  QLocale::setDefault(before);
}

TEST_F(UtilityWindowsTest, ConverterIgnoresEscapeAndEnterPressesTheFocusedButton) {
  NewProject(SystemKind::DeepWell);
  ASSERT_TRUE(Shown(ProjectWindow::DeepWell));
  Converter([this](frmConverter& c) {
    EXPECT_FALSE(Shown(ProjectWindow::DeepWell));
    c.reject();
    // The whole text selected, as Tab into the box leaves it.
    c.txtConvert->selectAll();
    QTest::keyClicks(c.txtConvert, "3");
    QTest::keyClick(c.txtConvert, Qt::Key_Return);
    EXPECT_EQ(c.result(), 0);
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral("=")) << "Enter in the box presses nothing";
    QTest::keyClick(c.sscConvert, Qt::Key_Return);
    EXPECT_EQ(c.lblConvert->text(), QStringLiteral(" = 3"));
    QTest::keyClick(c.sscExit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(c.result(), QDialog::Accepted);
  });
  EXPECT_TRUE(Shown(ProjectWindow::DeepWell)) << "the deep-well window comes back";
}

// Another program may answer one read of the clipboard only: the keys before the Paste leave it
// unread, and the Paste takes the copied spreadsheet cell.
TEST_F(UtilityWindowsTest, CalculatorReadsTheClipboardOnlyForPasteAndRecall) {
  NewProject();
  scripted_.platform().clipboard.SetText("12.5\r\n");
  scripted_.AnswerOnce();
  Calculator([this](frmCalculator& calc) {
    const int reads = scripted_.clipboard_reads();
    for (const char* key : {"7", "+", "MS"}) calc.keys.at(QString::fromLatin1(key))->click();
    EXPECT_EQ(scripted_.clipboard_reads(), reads);
    // MS stored the 7 on the clipboard: the one answer is given again.
    scripted_.platform().clipboard.SetText("12.5\r\n");
    scripted_.AnswerOnce();
    calc.paste->trigger();
    EXPECT_EQ(scripted_.clipboard_reads(), reads + 1);
    EXPECT_EQ(calc.display->text(), QStringLiteral("12.5"));
    calc.keys.at(QStringLiteral("="))->click();
    EXPECT_EQ(calc.display->text(), QStringLiteral("19.5"));
    calc.mnuExit->trigger();
  });
}

TEST_F(UtilityWindowsTest, CalculatorKeysMemoryAndEdit) {
  NewProject();
  Calculator([this](frmCalculator& calc) {
    EXPECT_EQ(calc.windowTitle(), QStringLiteral("Calculator"));
    EXPECT_EQ(calc.display->text(), QString());
    for (const char* key : {"1", "2", "+", "3", "="})
      calc.keys.at(QString::fromLatin1(key))->click();
    EXPECT_EQ(calc.display->text(), QStringLiteral("15"));
    calc.keys.at(QStringLiteral("MS"))->click();
    EXPECT_EQ(calc.Label1->text(), QStringLiteral(" M"));
    calc.keys.at(QStringLiteral("C"))->click();
    calc.keys.at(QStringLiteral("MR"))->click();
    EXPECT_EQ(calc.display->text(), QStringLiteral("15"));
    calc.Number[4]->click();
    calc.copy->trigger();
    calc.keys.at(QStringLiteral("MC"))->click();
    EXPECT_EQ(calc.Label1->text(), QStringLiteral(" "));
    int rings = scripted_.bell_rings();
    calc.paste->trigger();
    EXPECT_EQ(calc.display->text(), QStringLiteral("4"))
        << "MC emptied the clipboard: nothing to paste over the number shown";
    EXPECT_EQ(scripted_.bell_rings() - rings, 1);
    EXPECT_EQ(window_.Hint(), QStringLiteral("The clipboard holds no text to paste."));
    rings = scripted_.bell_rings();
    calc.keys.at(QStringLiteral("MR"))->click();
    EXPECT_EQ(calc.display->text(), QStringLiteral("4")) << "the memory is empty";
    EXPECT_EQ(scripted_.bell_rings() - rings, 1);
    EXPECT_EQ(window_.Hint(), QStringLiteral("The memory is empty."));
    calc.standard->trigger();
    calc.mnuExit->trigger();
  });
  EXPECT_EQ(scripted_.clipboard_texts(), (std::vector<std::string>{"15", "4"}));
  EXPECT_EQ(scripted_.clipboard_clears(), 3);
  EXPECT_TRUE(Shown(ProjectWindow::General));
}

// Paste (the Edit menu's, by its access keys) and MR take a number from the clipboard and
// nothing else: what is no number, or reads as two, is refused with the bell and its reason in
// the status bar, and the number shown stays to be computed with. A clipboard without text
// (empty, blanks, a picture) is refused too, saying so.
TEST_F(UtilityWindowsTest, CalculatorTakesOnlyANumberFromTheClipboardAndSaysWhyItRefuses) {
  struct Case {
    std::string copied;
    const char* shown;     // over the 42 typed
    const char* computed;  // after "+ 4 ="
    std::string refused;   // the status bar after "The pasted text" or "The memory"
    bool nothing = false;  // no text on the clipboard: the status bar says so instead
    bool picture = false;  // the clipboard holds a picture and no text
  };
  const Case cases[] = {
      {"12.5\r\n", "12.5", "16.5", ""},
      {"1,5", "1.5", "5.5", ""},
      {"-3", "-3", "1", ""},
      {"Mr Hyde", "42", "46", " (\"Mr Hyde\") is not a number."},
      {"1,750", "42", "46",
       " (\"1,750\") reads as 1750 with a decimal point and a comma between thousands, and as "
       "1.75 with its comma as the decimal point."},
      {"Cannot divide by zero", "42", "46", " (\"Cannot divide by zero\") is not a number."},
      {"", "42", "46", "", true},
      {" \r\n", "42", "46", "", true},
      {"", "42", "46", "", true, true},
  };
  const auto click = [](frmCalculator& calc, const char* key) {
    QTest::mouseClick(calc.keys.at(QString::fromLatin1(key)), Qt::LeftButton);
  };
  const auto paste = [](frmCalculator& calc) {
    QTest::keyClick(&calc, Qt::Key_E, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_EQ(menu, calc.edit);
    QTest::keyClick(menu, Qt::Key_P);
  };
  NewProject();
  for (const Case& c : cases) {
    for (const bool recall : {false, true}) {
      SCOPED_TRACE(c.copied + (recall ? ", MR" : ", Paste"));
      Calculator([&](frmCalculator& calc) {
        Activate(calc);
        click(calc, "4");
        click(calc, "2");
        if (c.picture) {
          QImage picture(8, 8, QImage::Format_RGB32);
          picture.fill(Qt::white);
          scripted_.platform().clipboard.SetPicture(picture);
        } else {
          scripted_.platform().clipboard.SetText(c.copied);
        }
        window_.SetHint(QString());
        const int rings = scripted_.bell_rings();
        if (recall) {
          click(calc, "MR");
        } else {
          paste(calc);
        }
        EXPECT_EQ(calc.display->text().toStdString(), c.shown);
        std::string why;
        if (c.nothing) {
          why = recall ? "The memory is empty." : "The clipboard holds no text to paste.";
        } else if (!c.refused.empty()) {
          why = (recall ? "The memory" : "The pasted text") + c.refused;
        }
        EXPECT_EQ(scripted_.bell_rings() - rings, why.empty() ? 0 : 1);
        EXPECT_EQ(window_.Hint().toStdString(), why);
        for (const char* key : {"+", "4", "="}) click(calc, key);
        EXPECT_EQ(calc.display->text().toStdString(), c.computed);
        calc.mnuExit->trigger();
      });
    }
  }
}

TEST_F(UtilityWindowsTest, EveryWayOutOfTheCalculatorShowsTheProjectWindow) {
  NewProject();
  const std::pair<const char*, std::function<void(frmCalculator&)>> ways[] = {
      {"Exit", [](frmCalculator& c) { c.mnuExit->trigger(); }},
      {"Esc", [](frmCalculator& c) { QTest::keyClick(&c, Qt::Key_Escape); }},
      {"close box", [](frmCalculator& c) { c.close(); }},
  };
  for (const auto& [name, way] : ways) {
    Calculator([&way](frmCalculator& c) {
      c.show();
      way(c);
      EXPECT_FALSE(c.isVisible());
    });
    EXPECT_TRUE(Shown(ProjectWindow::General)) << name;
  }
}

TEST_F(UtilityWindowsTest, TheCalculatorStartsAfreshEachTime) {
  Calculator([](frmCalculator& c) {
    c.Number[9]->click();
    c.mnuExit->trigger();
  });
  Calculator([](frmCalculator& c) {
    EXPECT_EQ(c.display->text(), QString());
    EXPECT_EQ(c.machine().FirstOperand, 0);
    c.mnuExit->trigger();
  });
}

}  // namespace
}  // namespace qkiro::testing
