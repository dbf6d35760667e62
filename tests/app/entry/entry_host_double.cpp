/*
 * Plays the main window for the general-data and profile windows: it builds each on first use,
 * carries out or records their requests, and keeps the state they work on. An edit travels from a
 * window's InputEdited signal to DataEdited, which drops the results through the core rule and
 * marks the project as unsaved. Questions and menus go to the scripted platform, so a test can
 * answer them. The list calls keeps the order of the recorded requests.
 */
#include "entry_host_double.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include "app/common/fill_apply.h"
#include "core/model/form_fill.h"
#include "platform/user_place.h"

namespace qkiro {
namespace {

// Gives the text written into calls; a window other than these two is recorded as frmPG.
const char* Name(ProjectWindow window) {
  switch (window) {
    case ProjectWindow::General:
      return "frmGeneral";
    case ProjectWindow::Profile:
      return "frmProfile";
    default:
      return "frmPG";
  }
}

// Runs an action whenever one control receives one type of event. The control is its QObject
// parent and deletes it, which is why the callers keep no pointer.
class Hook : public QObject {
 public:
  Hook(QWidget& control, QEvent::Type type, std::function<void()> action)
      : QObject(&control), type_(type), action_(std::move(action)) {
    control.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == type_) action_();
    // False lets the event go on to the control, so watching does not change its behaviour.
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> action_;
};

}  // namespace

EntryHostDouble::EntryHostDouble() {
  // As the main window does as it starts: the home of the user's place follows the keyboard, and
  // tells a box's checks when the user leaves it.
  FollowUserPlace();
  HintsFollowFocus(area, hintPanel_, &area);
  mnuFile.setObjectName(QStringLiteral("mnuFile"));
  mnuFGridRows.setObjectName(QStringLiteral("mnuFGridRows"));
  // The action looks up the profile window when triggered, so building the menu does not create
  // it.
  auto entry = [this](const char* name, const char* caption, std::function<void()> run) {
    QAction* action = mnuFGridRows.addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    QObject::connect(action, &QAction::triggered, [run] { run(); });
  };
  entry("mnuFGridAddRow", "Add a row at the end of the profile",
        [this] { Profile().AddProfileRow(); });
  entry("mnuFGridInsRow", "Insert a row before the current row",
        [this] { Profile().InsertProfileRow(); });
  entry("mnuFGridDelRow", "Delete the last row of the profile",
        [this] { Profile().DeleteLastProfileRow(); });
  entry("mnuFGridExtrRow", "Delete the current row", [this] { Profile().DeleteProfileRow(); });
}

// The windows go while the area, the state and the platform they were built on still exist.
EntryHostDouble::~EntryHostDouble() {
  profile_.reset();
  general_.reset();
}

// The edit has already been made, so the answer to a question does not matter here and the project
// counts as unsaved either way.
void EntryHostDouble::DataEdited() {
  (void)DiscardResults();
  projectState.UnsavedEdits = true;
}

bool EntryHostDouble::DiscardResults(const std::function<void()>& beforeQuestion) {
  // Read before the core call, which may clear the flag; otherwise a real loss of results could
  // not be told from having none.
  const bool shown = projectState.ResultsAvailable == 1;
  const bool goes = qkiro::DiscardResults(projectState, valveEdits, [&](const Notice& question) {
    // The callback is optional, and calling an empty std::function would throw. It runs only when
    // the core rule has a question to ask.
    if (beforeQuestion) beforeQuestion();
    return scripted.platform().messages.Ask(question.title, question.text);
  });
  if (goes && shown) ++invalidations;
  return goes;
}

void EntryHostDouble::HintOnPointer(QWidget& control) {
  // Without tracking, Qt reports moves only while a mouse button is held.
  control.setMouseTracking(true);
  new Hook(control, QEvent::MouseMove, [this, &control] { hint = control.toolTip(); });
}

void EntryHostDouble::HintOnBackground(QWidget& window, const QString& text) {
  window.setMouseTracking(true);
  // The text is captured by value, since the hook outlives the caller's string.
  new Hook(window, QEvent::MouseMove, [this, text] { hint = text; });
}

void EntryHostDouble::PopUpFileMenu(const QPoint& screenPosition) {
  scripted.platform().modal.PopUp(mnuFile, screenPosition);
}

void EntryHostDouble::PopUpGridRowsMenu(const QPoint& screenPosition) {
  scripted.platform().modal.PopUp(mnuFGridRows, screenPosition);
}

frmGeneral& EntryHostDouble::General() {
  if (!general_) {
    general_ = std::make_unique<frmGeneral>(area, *this);
    // Connected only when the window is made; connecting on each call would report one edit
    // several times.
    QObject::connect(general_.get(), &ProjectForm::InputEdited, [this] { DataEdited(); });
  }
  return *general_;
}

frmProfile& EntryHostDouble::Profile() {
  if (!profile_) {
    profile_ = std::make_unique<frmProfile>(area, *this);
    QObject::connect(profile_.get(), &ProjectForm::InputEdited, [this] { DataEdited(); });
  }
  return *profile_;
}

void EntryHostDouble::Show(ProjectWindow window) {
  if (window == ProjectWindow::General) General().ShowForm();
  if (window == ProjectWindow::Profile) Profile().ShowForm();
}

void EntryHostDouble::ShowAtTopLeft(ProjectWindow window) {
  // Recorded for the economic window too, although this host has none to show.
  calls.push_back(std::string("Show ") + Name(window));
  if (window == ProjectWindow::General) General().ShowAtTopLeft();
  if (window == ProjectWindow::Profile) Profile().ShowAtTopLeft();
}

void EntryHostDouble::Hide(ProjectWindow window) {
  calls.push_back(std::string("Hide ") + Name(window));
  // Looks at the pointer instead of calling General(), so hiding does not create a window that was
  // never used.
  if (window == ProjectWindow::General && general_) general_->HideForm();
  if (window == ProjectWindow::Profile && profile_) profile_->HideForm();
}

bool EntryHostDouble::SaveProject() {
  calls.push_back("SaveProject");
  return saveWrites;
}

bool EntryHostDouble::SaveProjectAs() {
  calls.push_back("SaveProjectAs");
  if (onSaveProjectAs) onSaveProjectAs();
  // True only when writing is allowed and the project has a file name by now, which
  // onSaveProjectAs may have set; a label still equal to NewProjectFileLabel counts as cancelled.
  return saveWrites && projectState.GeneralFileLabel != NewProjectFileLabel;
}

void EntryHostDouble::ValidateAnalysisInput() {
  calls.push_back("ValidateAnalysisInput");
  if (onValidate) onValidate();
}

void EntryHostDouble::ApplyFill(const FormFill& fill) {
  for (const FillStep& step : fill.steps) {
    // Flag steps go to the state whatever window they name. Other steps run in their given order,
    // and those for the economic window are passed over.
    if (step.action == FillAction::Flags) {
      ApplyFlags(step.flags, projectState);
    } else if (step.window == ProjectWindow::General) {
      EXPECT_TRUE(General().ApplyFillStep(step)) << step.control;
    } else if (step.window == ProjectWindow::Profile) {
      EXPECT_TRUE(Profile().ApplyFillStep(step)) << step.control;
    }
  }
}

}  // namespace qkiro
