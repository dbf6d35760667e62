// Every window opened as a user meets it, in the installed fonts, its lists holding the longest
// texts they can hold: each visible drop-down list, list and one-line label has the room its
// texts need, measured in the control's own font with its style's frame and arrow.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <functional>
#include <string>
#include <vector>

#include "app/entry/entry_host.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/graphs/frmview.h"
#include "app/results/results_fixture.h"
#include "core/text/format.h"

namespace qkiro::testing {
namespace {

int Widest(const QFontMetrics& metrics, const QStringList& texts) {
  int widest = 0;
  for (const QString& text : texts) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
    }
  }
  return widest;
}

// The text room of a closed drop-down list: the style's edit field, less the pixel the label
// keeps on either side.
int Room(const QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  option.rect = combo.rect();
  return combo.style()
             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
             .width() -
         2;
}

int Room(const QLabel& label) {
  int indent = label.indent();
  if (indent < 0)
    indent =
        label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  return label.contentsRect().width() - 2 * label.margin() - indent;
}

int Room(const QListWidget& list) {
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  return list.viewport()->width() - 2 * margin;
}

// "control: text (needs N, has M)" for each visible control whose texts do not fit.
std::vector<std::string> Clipped(const QWidget& window) {
  std::vector<std::string> clipped;
  auto check = [&](const QWidget& control, const QStringList& texts, int room) {
    const int needs = Widest(QFontMetrics(control.font()), texts);
    if (needs > room) {
      clipped.push_back(control.objectName().toStdString() + ": " +
                        texts.join(QLatin1Char('|')).left(60).toStdString() + " (needs " +
                        std::to_string(needs) + ", has " + std::to_string(room) + ")");
    }
  };
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
      QStringList items;
      for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
      check(*combo, items, Room(*combo));
    } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
      QStringList items;
      for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
      check(*list, items, Room(*list));
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
      if (label->wordWrap() || Qt::mightBeRichText(label->text())) continue;
      check(*label, {label->text()}, Room(*label));
    }
  }
  return clipped;
}

class NoClippedTextTest : public ResultsTest {
 protected:
  void ExpectNothingClipped(const QWidget& window) {
    for (const std::string& control : Clipped(window)) ADD_FAILURE() << control;
    checked_ = true;
  }
  ProjectForm& Form(ProjectWindow which) {
    ProjectForm* form = window_.FormIfLoaded(which);
    EXPECT_NE(form, nullptr);
    return *form;
  }
  // A modal window opened by a command, checked while it is open.
  void CheckDialog(const char* name, void (MDIProject::*command)()) {
    scripted_.QueueDialog(name, [this](QDialog& dialog) {
      ExpectNothingClipped(dialog);
      // Closed past the windows' own handlers, some of which ignore Escape.
      dialog.QDialog::done(QDialog::Rejected);
    });
    (window_.*command)();
  }
  bool checked_ = false;
};

// The Begin and End lists hold the project's chainages and the longest one they can show.
void FillChainages(QComboBox* begin, QComboBox* end, const ProjectState& state) {
  QStringList items;
  for (int i = 1; i <= state.PointCount; ++i) {
    items << QString::fromStdString(
        text::Format(state.AccumulatedLength[static_cast<std::size_t>(i)], "#0.000"));
  }
  items << QString::fromStdString(text::Format(1000000.0F, "#0.000"));
  for (QComboBox* list : {begin, end}) {
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(list->count() - 1);
  }
}

struct WindowCase {
  const char* name;
  const char* example;
  std::function<void(NoClippedTextTest&)> open;
};

class EveryWindow : public NoClippedTextTest, public ::testing::WithParamInterface<WindowCase> {
 public:
  using NoClippedTextTest::CheckDialog;
  using NoClippedTextTest::ExpectNothingClipped;
  using NoClippedTextTest::Form;
  using NoClippedTextTest::window_;
  ProjectState& state() { return state_; }
};

const WindowCase kWindows[] = {
    {"GeneralData", "Gravitation example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.window_.mnuGeneral_Click();
       e.ExpectNothingClipped(e.Form(ProjectWindow::General));
     }},
    {"ProfileView", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.window_.General().HideForm();
       ASSERT_TRUE(e.window_.entryHost().OpenProfileView());
       auto& view = static_cast<frmView&>(e.Form(ProjectWindow::ProfileView));
       view.tmrView.stop();
       FillChainages(view.comBegin, view.comEnd, e.state());
       e.ExpectNothingClipped(view);
     }},
    {"ProfileData", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.window_.mnuProfile_Click();
       e.ExpectNothingClipped(e.Form(ProjectWindow::Profile));
     }},
    {"EconomicData", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.window_.mnuEconomic_Click();
       e.ExpectNothingClipped(e.Form(ProjectWindow::Economic));
     }},
    {"PumpView", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.window_.mnuEconomic_Click();
       e.window_.PG().sscView_Click();
       e.ExpectNothingClipped(e.Form(ProjectWindow::PumpView));
     }},
    {"Preferences", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmPref", &MDIProject::mnuPreferences_Click);
     }},
    {"Information", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmInfo", &MDIProject::mnuInfo_Click);
     }},
    {"About", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmAbout", &MDIProject::mnuAbout_Click);
     }},
    {"Converter", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmConverter", &MDIProject::mnuConverter_Click);
     }},
    {"Calculator", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmCalculator", &MDIProject::mnuCalculator_Click);
     }},
    {"SystemType", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmType", &MDIProject::mnuNew_Click);
     }},
    {"Print", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmPrint", &MDIProject::mnuPrint_Click);
     }},
    {"Analysis", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmAnalyse", &MDIProject::mnuAnalyse_Click);
     }},
};

TEST_P(EveryWindow, ShowsEveryTextOfItsListsAndLabelsInFull) {
  if (GetParam().example != nullptr) Open(Example(GetParam().example).string());
  GetParam().open(*this);
  EXPECT_TRUE(checked_);
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qkiro::testing
