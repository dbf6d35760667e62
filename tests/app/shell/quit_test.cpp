// Ending the program by Exit or by the main window's close box (or Alt+F4), which ask alike:
// with changes the file does not hold the save question decides, and a save that stores nothing
// keeps the program; without them, the user is asked whether to quit. The start printer goes
// back on every end.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/entry/frmgeneral.h"
#include "app/shell/frmtype.h"
#include "app/shell/mdiproject.h"
#include "core/model/form_fill.h"
#include "core/shell/session.h"
#include "support/app/form_typing.h"
#include "support/app/gtest_qt.h"
#include "support/app/main_window_controls.h"
#include "support/app/scripted_platform.h"

namespace qkiro::testing {
namespace {

// Runs a table of endings through one parameterized test against a real main window on a scripted
// platform. Each case first brings a project into the wanted state, then queues the replies to the
// dialogs that are due, and only then triggers Exit or closes the window, since those replies are
// consumed while the ending runs. Afterwards the test checks the question shown, whether the
// window is still visible, the current printer and the text of the project file. The fixture's
// members hold the window, session and temporary folder that the helpers and the test share.
constexpr char kFixture[] = QKIRO_FIXTURES "/shell/small_project.qla";
// Searched for in the project file after the ending, so the fixture file must not contain this
// text, or cases expecting nothing stored would fail.
constexpr char kTyped[] = "Typed before quitting";

enum class Road { Exit, CloseBox };
// Saved has a file but also a typed change that file lacks. JustSaved is the same project after a
// save, so nothing is pending. ReadOnly loses write permission on its file to make the save fail.
enum class Project { None, Saved, ReadOnly, NeverSaved, DeepWell, JustSaved };

// Binary mode keeps line endings, so texts compare byte for byte. A path that cannot be opened,
// such as an empty one or a file not yet written, reads as empty text instead of failing.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Case {
  const char* what;
  Road road;
  Project project;
  std::optional<MessageAnswer> answer;  // to the question; none when no question is due
  std::optional<std::string> saveAs;    // typed in the save dialog ("" cancels it)
  bool ends;
  bool typedStored;  // the project's file holds what was typed before quitting
};

// GoogleTest finds this overload through the namespace of Case and prints the description on
// failure, which matters because the test names carry only an index.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class QuitTest : public ::testing::TestWithParam<Case> {
 protected:
  QuitTest() { scripted_.set_program_folder(folder_.path().toStdString()); }

  [[nodiscard]] std::string PathOf(const char* name) const {
    return folder_.filePath(name).toStdString();
  }

  // The reply to frmType is queued before the command, because the command is what brings up that
  // dialog. Any kind other than DeepWell picks the pumping option.
  void New(SystemKind kind) {
    scripted_.QueueDialog("frmType", [kind](QDialog& dialog) {
      auto& type = static_cast<frmType&>(dialog);
      (kind == SystemKind::DeepWell ? type.optDeepWell : type.optPumping)->setChecked(true);
      type.sscOK->click();
    });
    window_.mnuNew_Click();
  }

  void Type(const char* control, const char* text) {
    TypeInto(window_.General(), ProjectWindow::General, control, text);
  }

  // The project of the case, open with a typed change; its file, if it has one.
  std::string OpenProject(Project project) {
    switch (project) {
      case Project::Saved:
      case Project::ReadOnly:
      case Project::JustSaved: {
        // Works on a copy, since the cases overwrite the file or change its permissions and the
        // fixture must stay intact for the others.
        const std::string file = PathOf("open.qla");
        EXPECT_TRUE(QFile::copy(kFixture, QString::fromStdString(file)));
        scripted_.QueueOpenFile(file);
        MenuEntry(window_, "mnuOpen").trigger();
        EXPECT_EQ(state_.ProjectFileName, file);
        Type("txtDesigner", kTyped);
        if (project == Project::JustSaved) MenuEntry(window_, "mnuSave").trigger();
        if (project == Project::ReadOnly) {
          // Replaces all permission bits, leaving only the owner's read bit. It comes after
          // opening and typing, so only the save during the ending meets the restriction.
          std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        }
        return file;
      }
      case Project::NeverSaved:
        New(SystemKind::Pumping);
        Type("txtProject", "Unsaved line");
        Type("txtDesigner", kTyped);
        // Nothing exists at this path yet; it is where the save dialog is told to store the
        // project when the case says "typed".
        return PathOf("typed.qla");
      // Nothing is typed here, yet the test expects the save question: a new deep-well project
      // already counts as unsaved. The empty path switches off the file checks.
      case Project::DeepWell:
        New(SystemKind::DeepWell);
        return {};
      case Project::None:
        break;
    }
    return {};
  }

  // Members are built in this order and destroyed in reverse: the platform, its printers and the
  // session must precede the window that takes them, and the folder outlives them all.
  QTemporaryDir folder_;
  ScriptedPlatform scripted_;
  // Before the window records the start printer.
  const bool printersInstalled_ = (scripted_.SetPrinters({"Office", "Plotter"}, "Plotter"), true);
  Session session_;
  ProjectState& state_ = session_.state;
  MDIProject window_{scripted_, session_};
};

TEST_P(QuitTest, TheProgramEndsOnlyWhenNothingTypedIsLostWithoutTheUsersWord) {
  const Case& c = GetParam();
  window_.show();
  const std::string file = OpenProject(c.project);
  // Taken after the setup, so for JustSaved it already includes the typed text.
  const std::string before = FileText(file);
  // Differs from the start printer, "Plotter", so that a restored printer can be told from an
  // untouched one.
  ASSERT_TRUE(scripted_.platform().printers.Select("Office"));
  // Messages from the setup are skipped: the ending's first message has this index.
  const std::size_t shown = scripted_.messages().size();

  const bool projectOpen = c.project != Project::None;
  // Only changes the file does not hold are asked about.
  const bool unsaved = projectOpen && c.project != Project::JustSaved;
  if (c.answer) {
    scripted_.ExpectMessage(
        unsaved ? "Do you want to save the project ?" : "Are you sure you want to quit ?",
        *c.answer);
  }
  // "typed" is a marker replaced by the project's path, while "" goes through unchanged and
  // cancels the dialog.
  if (c.saveAs) scripted_.QueueSaveFile(*c.saveAs == "typed" ? file : *c.saveAs);
  if (c.project == Project::ReadOnly) scripted_.QueueAnswer(MessageAnswer::Ok);  // the failure

  if (c.road == Road::Exit) {
    MenuEntry(window_, "mnuExit").trigger();
  } else {
    // close() reports whether the window accepted closing; Exit gives no such result, so the
    // visibility check below covers both roads.
    EXPECT_EQ(window_.close(), c.ends);
  }

  if (c.answer) {
    ASSERT_GT(scripted_.messages().size(), shown);
    EXPECT_EQ(
        scripted_.messages()[shown],
        (Message{"QUELLAIR KIRO PROGRAM",
                 unsaved ? "Do you want to save the project ?" : "Are you sure you want to quit ?",
                 MessageIcon::Question,
                 unsaved ? MessageButtons::YesNoCancel : MessageButtons::YesNo,
                 unsaved ? std::optional(MessageAnswer::No) : std::nullopt}));
  } else {
    EXPECT_EQ(scripted_.messages().size(), shown) << "no question";
  }
  EXPECT_EQ(window_.isVisible(), !c.ends);
  EXPECT_EQ(scripted_.platform().printers.CurrentName(), c.ends ? "Plotter" : "Office");
  if (!file.empty()) {
    const std::string after = FileText(file);
    EXPECT_EQ(after.find(kTyped) != std::string::npos, c.typedStored);
    // For a cancelled Save As both texts are empty, which shows that nothing was written.
    if (!c.typedStored) {
      EXPECT_EQ(after, before) << "the file is left as it was";
    }
  }
  // A refused ending must also leave the project open, whichever of the two flags its kind uses.
  if (projectOpen && !c.ends) {
    EXPECT_TRUE(state_.PipelineProjectOpen == 1 || state_.DeepWellProjectOpen == 1);
  }
}

const Case kCases[] = {
    {"Exit, Yes: the open project is saved, then the program ends", Road::Exit, Project::Saved,
     MessageAnswer::Yes, std::nullopt, true, true},
    {"close box, Yes", Road::CloseBox, Project::Saved, MessageAnswer::Yes, std::nullopt, true,
     true},
    {"Exit, Yes on a project never saved: Save As, then the end", Road::Exit, Project::NeverSaved,
     MessageAnswer::Yes, "typed", true, true},
    {"Exit, Yes, the save dialog cancelled: the program stays", Road::Exit, Project::NeverSaved,
     MessageAnswer::Yes, "", false, false},
    {"close box, Yes, the save dialog cancelled", Road::CloseBox, Project::NeverSaved,
     MessageAnswer::Yes, "", false, false},
    {"Exit, Yes, the save fails: the program stays", Road::Exit, Project::ReadOnly,
     MessageAnswer::Yes, std::nullopt, false, false},
    {"close box, Yes, the save fails", Road::CloseBox, Project::ReadOnly, MessageAnswer::Yes,
     std::nullopt, false, false},
    {"Exit, No: the end without a save", Road::Exit, Project::Saved, MessageAnswer::No,
     std::nullopt, true, false},
    {"close box, No", Road::CloseBox, Project::Saved, MessageAnswer::No, std::nullopt, true, false},
    {"Exit, Cancel (or Esc): nothing happens", Road::Exit, Project::Saved, MessageAnswer::Cancel,
     std::nullopt, false, false},
    {"close box, Cancel", Road::CloseBox, Project::NeverSaved, MessageAnswer::Cancel, std::nullopt,
     false, false},
    {"Exit with a deep-well project, No", Road::Exit, Project::DeepWell, MessageAnswer::No,
     std::nullopt, true, false},
    {"close box with a deep-well project, Cancel", Road::CloseBox, Project::DeepWell,
     MessageAnswer::Cancel, std::nullopt, false, false},
    {"Exit without a project, Yes", Road::Exit, Project::None, MessageAnswer::Yes, std::nullopt,
     true, false},
    {"Exit without a project, No", Road::Exit, Project::None, MessageAnswer::No, std::nullopt,
     false, false},
    {"close box without a project, Yes", Road::CloseBox, Project::None, MessageAnswer::Yes,
     std::nullopt, true, false},
    {"close box without a project, No", Road::CloseBox, Project::None, MessageAnswer::No,
     std::nullopt, false, false},
    {"Exit right after a save asks only whether to quit, Yes", Road::Exit, Project::JustSaved,
     MessageAnswer::Yes, std::nullopt, true, true},
    {"Exit right after a save, No: the program stays", Road::Exit, Project::JustSaved,
     MessageAnswer::No, std::nullopt, false, true},
    {"close box right after a save asks only whether to quit, Yes", Road::CloseBox,
     Project::JustSaved, MessageAnswer::Yes, std::nullopt, true, true},
    {"close box right after a save, No: the program stays", Road::CloseBox, Project::JustSaved,
     MessageAnswer::No, std::nullopt, false, true},
};

INSTANTIATE_TEST_SUITE_P(Roads, QuitTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Test names allow no spaces or punctuation, so the index stands in for
                           // the description. Inserting a case renumbers those after it.
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace qkiro::testing
