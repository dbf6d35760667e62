#include "screen/screen_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "app/common/project_form.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/results/frmanalyse.h"
#include "app/results/frmresults.h"
#include "app/shell/mdiproject.h"
#include "app/shell/project_procedures.h"
#include "core/analysis/analysis_session.h"
#include "core/editing/valve_edit.h"
#include "core/editing/valve_selection.h"
#include "core/model/project_state.h"
#include "platform/modifier_keys.h"
#include "support/app/title_bar.h"

namespace qkiro {
namespace {

// What the marker and the state report wait on, seen from every event of the program: which
// windows have been painted since they were last shown, and how many keys the program has taken.
class ScreenWatch : public QObject {
 public:
  using QObject::QObject;

  // Every shown window (a top-level window with its window exposed, or a project window in
  // sight) painted since it was last shown; and at least one window shown.
  [[nodiscard]] bool AllPainted() const {
    bool any = false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      any = true;
      const QWindow* handle = top->windowHandle();
      if (handle == nullptr || !handle->isExposed() || !painted_.contains(top)) return false;
      for (const QMdiSubWindow* frame : top->findChildren<QMdiSubWindow*>()) {
        // A project window wholly under others has nothing to paint.
        if (frame->isVisible() && !frame->visibleRegion().isEmpty() && !painted_.contains(frame))
          return false;
      }
    }
    return any;
  }

  [[nodiscard]] int keysTaken() const { return keysTaken_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (IsWatchedWindow(watched)) painted_.remove(watched);
        break;
      case QEvent::Paint:
        // A window is painted when any part of it is: it may be covered by its controls. A
        // project window's frame painting its title alone is not the window painted.
        for (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr;
             widget = widget->parentWidget()) {
          if (IsWatchedWindow(widget) && (widget->isWindow() || widget != watched))
            painted_.insert(widget);
          if (widget->isWindow()) break;
        }
        break;
      // A key press comes to a window, or as a shortcut to what it triggers instead: counted
      // once it and what it posted are done.
      case QEvent::KeyPress:
        if (watched->isWindowType() && IsCountedKey(*static_cast<QKeyEvent*>(event))) CountKey();
        break;
      case QEvent::Shortcut:
        CountKey();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void CountKey() {
    QMetaObject::invokeMethod(
        this, [this] { ++keysTaken_; }, Qt::QueuedConnection);
  }

  // Shift, Ctrl, Alt and the like go with another key: a key of their own is that key.
  static bool IsCountedKey(const QKeyEvent& key) {
    return !IsModifierKey(key.key()) && !key.isAutoRepeat();
  }

  static bool IsWatchedWindow(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr && (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget));
  }

  QSet<const QObject*> painted_;  // a window shown again leaves it before it can be painted
  int keysTaken_ = 0;
};

ScreenWatch* watch = nullptr;

// Calls `then` once `holds`, asked every 50 ms: also while a modal window runs its own loop.
void WhenHolds(QObject* context, std::function<bool()> holds, std::function<void()> then) {
  auto* poll = new QTimer(context);
  QObject::connect(poll, &QTimer::timeout, context,
                   [poll, holds = std::move(holds), then = std::move(then)] {
                     if (!holds()) return;
                     poll->stop();
                     poll->deleteLater();
                     then();
                   });
  poll->start(50);
}

bool AllPainted() { return watch != nullptr && watch->AllPainted(); }

// Whole or not at all for the script that waits for it.
void WriteMarker(const QString& path, const QByteArray& more = {}) {
  QSaveFile marker(path);
  if (!marker.open(QIODevice::WriteOnly)) return;
  marker.write("ready\n" + more);
  (void)marker.commit();
}

// The shown control of the name, or none.
QWidget* ShownControl(MDIProject& window, const QString& name) {
  for (QWidget* control : window.findChildren<QWidget*>(name)) {
    if (control->isVisible()) return control;
  }
  return nullptr;
}

// The control's centre on the screen, "x y".
QByteArray Centre(const QWidget& control) {
  const QPoint centre = control.mapToGlobal(control.rect().center());
  return QByteArray::number(centre.x()) + ' ' + QByteArray::number(centre.y()) + '\n';
}

// A point of a frame, "x y" on the screen.
QByteArray OnScreen(const QWidget& frame, QPoint at) {
  const QPoint global = frame.mapToGlobal(at);
  return QByteArray::number(global.x()) + ' ' + QByteArray::number(global.y()) + '\n';
}

// A project window's frame is located by the close box of its title bar, then by its caption.
QByteArray Located(const QWidget& control) {
  const auto* frame = qobject_cast<const QMdiSubWindow*>(&control);
  if (frame == nullptr) return Centre(control);
  return OnScreen(*frame, testing::CloseBox(*frame)) +
         OnScreen(*frame, testing::TitleBarCaption(*frame));
}

// The shown control of the name takes the keyboard; its centre, then the located controls'.
QByteArray FocusControl(MDIProject& window, const ScreenTestOptions& options) {
  QWidget* control = ShownControl(window, options.focus);
  if (control == nullptr) return {};
  control->activateWindow();
  control->setFocus(Qt::OtherFocusReason);
  QByteArray lines = Centre(*control);
  for (const QString& name : options.locate) {
    if (QWidget* located = ShownControl(window, name)) lines += Located(*located);
  }
  return lines;
}

// "<what> x y width height": the part of the widget at that place and of that size on the
// screen, in the screen's pixels; the whole widget unless told.
QByteArray Place(const QByteArray& what, const QWidget& widget, QPoint from = {}, QSize size = {}) {
  const double scale = widget.devicePixelRatioF();
  const QPoint at = widget.mapToGlobal(from);
  if (!size.isValid()) size = widget.size();
  const auto pixels = [scale](int logical) {
    return QByteArray::number(static_cast<int>(std::lround(logical * scale)));
  };
  return what + ' ' + pixels(at.x()) + ' ' + pixels(at.y()) + ' ' + pixels(size.width()) + ' ' +
         pixels(size.height()) + '\n';
}

// The work area, the project window in front (named as its frame is, "...Frame"), the part of
// the window in sight, its scroll bars where they show ("across", "down"), its shown buttons, and
// the row of each shown tab control with its tabs ("tabs <name>", "tab <name> <index>").
QByteArray Places(MDIProject& window) {
  const QMdiArea& mdi = *window.mdiArea();
  QByteArray places = Place("area", *mdi.viewport());
  const QMdiSubWindow* frame = mdi.activeSubWindow();
  // A window closed with its close box stays the area's active one while hidden.
  if (frame == nullptr || !frame->isVisible()) return places;
  const auto* page = qobject_cast<QScrollArea*>(frame->widget());
  if (page == nullptr || page->widget() == nullptr) return places;
  places += Place("window " + frame->objectName().toUtf8(), *frame);
  places += Place("sight", *page->viewport());
  if (page->horizontalScrollBar()->isVisible())
    places += Place("across", *page->horizontalScrollBar());
  if (page->verticalScrollBar()->isVisible()) places += Place("down", *page->verticalScrollBar());
  for (const QWidget* button : page->widget()->findChildren<QWidget*>()) {
    if ((qobject_cast<const QPushButton*>(button) || qobject_cast<const QToolButton*>(button)) &&
        button->isVisible() && !button->objectName().isEmpty()) {
      places += Place("control " + button->objectName().toUtf8(), *button);
    }
  }
  for (const QTabWidget* tabs : page->widget()->findChildren<QTabWidget*>()) {
    const QTabBar& row = *tabs->tabBar();
    if (!row.isVisible() || tabs->objectName().isEmpty()) continue;
    const QByteArray name = tabs->objectName().toUtf8();
    places += Place("tabs " + name, row);
    for (int tab = 0; tab < row.count(); ++tab) {
      const QRect rect = row.tabRect(tab);
      places +=
          Place("tab " + name + ' ' + QByteArray::number(tab), row, rect.topLeft(), rect.size());
    }
  }
  return places;
}

// The pointer brought over the plot's first movable valve past the start and clicked there, as
// a user does; then the move slider half-way to its downstream end, so the close-up previews
// the shift.
void ClickValve(const AnalysisSession& session, frmResults& results) {
  const AnalysisTable& table = *session.table;
  for (int p = 2; p <= table.AnalysisPointCount; ++p) {
    const auto k = static_cast<std::size_t>(p);
    if (!IsEditableValve(table.AnalysisValveCode[k][static_cast<std::size_t>(MovingSide(p))]))
      continue;
    // The graph takes the pointer in pixels of 15 twips.
    const QPointF at((*session.GraphPointX)[k] / 15, (*session.GraphPointY)[k] / 15);
    const QPointF global = results.picGraph->mapToGlobal(at);
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(results.picGraph, &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(results.picGraph, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(results.picGraph, &release);
    QScrollBar* slider = results.hscMoveDistance;
    slider->setValue((slider->value() + slider->maximum()) / 2);
    return;
  }
}

// The marker, once every window on the screen has been painted and the control to focus shows
// (it may be on a window the user opens from here): the control takes the keyboard, and the
// marker's next lines are its centre and the located control's.
void MarkReady(MDIProject& window, const ScreenTestOptions& options) {
  if (options.readyFile.isEmpty()) return;
  WhenHolds(
      &window,
      [&window, options] {
        return (options.focus.isEmpty() || ShownControl(window, options.focus) != nullptr) &&
               AllPainted();
      },
      [&window, options] {
        WriteMarker(options.readyFile,
                    options.focus.isEmpty() ? QByteArray() : FocusControl(window, options));
      });
}

// Chooses the results tab asked for; once the window is painted, clicks and grabs it, then the
// marker.
void ShowResultsTab(MDIProject& window, frmResults* results, const ScreenTestOptions& options) {
  if (options.tab >= 0) {
    results->sstResults->setCurrentIndex(options.tab);
    auto* inner = results->sstResults->currentWidget()->findChild<QTabWidget*>();
    if (inner != nullptr && options.subTab >= 0) inner->setCurrentIndex(options.subTab);
  }
  WhenHolds(results, AllPainted, [&window, results = QPointer<frmResults>(results), options] {
    if (results != nullptr && options.clickValve) {
      ClickValve(window.analysis(), *results);
      QApplication::processEvents();
      // The question waits for the user's answer on the screen.
      if (options.deleteValve) results->sscDelete->click();
    }
    if (results != nullptr && !options.grabFile.isEmpty()) {
      QWidget* picture = results;
      if (!options.grabWidget.isEmpty()) picture = results->findChild<QWidget*>(options.grabWidget);
      if (picture != nullptr) picture->grab().save(options.grabFile);
    }
    MarkReady(window, options);
  });
}

// Shows the results window of the open project as a user gets there: Analyse in the analysis
// window once it is painted, then Continue once the summary is ticked; then the chosen tab,
// then the marker.
void AnalyseOnScreen(MDIProject& window, const ScreenTestOptions& options) {
  const auto shown = [] {
    return qobject_cast<frmAnalyse*>(QApplication::activeModalWidget()) != nullptr && AllPainted();
  };
  WhenHolds(&window, shown, [&window, options] {
    QPointer<frmAnalyse> analysis = qobject_cast<frmAnalyse*>(QApplication::activeModalWidget());
    if (options.economic) analysis->chkEconomic->setChecked(true);
    analysis->sscAnalyse->click();
    if (analysis == nullptr || analysis->stage() == frmAnalyse::Stage::Closed) return;
    const auto ticked = [analysis] {
      return analysis != nullptr && analysis->sscContinue->isEnabled() && AllPainted();
    };
    if (options.show == QStringLiteral("frmAnalyse-summary")) {
      if (!options.readyFile.isEmpty()) {
        WhenHolds(&window, ticked, [file = options.readyFile] { WriteMarker(file); });
      }
      return;
    }
    WhenHolds(&window, ticked, [&window, options, analysis] {
      analysis->sscContinue->click();
      auto* results = qobject_cast<frmResults*>(window.FormIfLoaded(ProjectWindow::Results));
      if (results == nullptr) return;
      if (!options.optimize) {
        ShowResultsTab(window, results, options);
        return;
      }
      // Optimize, then Continue once the panel's bar is full, so the optimized tabs are open.
      results->sscOptimize->click();
      WhenHolds(
          results, [results] { return results->sscContinueOptimize->isEnabled(); },
          [&window, results, options] {
            results->sscContinueOptimize->click();
            ShowResultsTab(window, results, options);
          });
    });
  });
  window.mnuAnalyse_Click();
}

}  // namespace

ScreenTestOptions ReadScreenTestOptions(const QApplication& app) {
  QCommandLineParser parser;
  const QCommandLineOption skip(QStringLiteral("test-skip-start-up"));
  const QCommandLineOption newProject(QStringLiteral("test-new"), QString(),
                                      QStringLiteral("kind"));
  const QCommandLineOption open(QStringLiteral("test-open"), QString(), QStringLiteral("file"));
  const QCommandLineOption show(QStringLiteral("test-show"), QString(), QStringLiteral("window"));
  const QCommandLineOption ready(QStringLiteral("test-ready"), QString(), QStringLiteral("file"));
  const QCommandLineOption tab(QStringLiteral("test-tab"), QString(), QStringLiteral("index"));
  const QCommandLineOption subTab(QStringLiteral("test-subtab"), QString(),
                                  QStringLiteral("index"));
  const QCommandLineOption economic(QStringLiteral("test-economic"));
  const QCommandLineOption grab(QStringLiteral("test-grab"), QString(), QStringLiteral("png"));
  const QCommandLineOption optimize(QStringLiteral("test-optimize"));
  const QCommandLineOption grabWidget(QStringLiteral("test-grab-widget"), QString(),
                                      QStringLiteral("name"));
  const QCommandLineOption clickValve(QStringLiteral("test-click-valve"));
  const QCommandLineOption focus(QStringLiteral("test-focus"), QString(), QStringLiteral("name"));
  const QCommandLineOption deleteValve(QStringLiteral("test-delete-valve"));
  const QCommandLineOption stateFile(QStringLiteral("test-state"), QString(),
                                     QStringLiteral("file"));
  const QCommandLineOption locate(QStringLiteral("test-locate"), QString(), QStringLiteral("name"));
  const QCommandLineOption places(QStringLiteral("test-places"), QString(), QStringLiteral("file"));
  parser.addOptions({skip, newProject, open, show, ready, tab, subTab, economic, grab, optimize,
                     grabWidget, clickValve, focus, deleteValve, stateFile, locate, places});
  parser.process(app);
  return {parser.isSet(skip),
          parser.value(newProject),
          parser.value(open),
          parser.value(show),
          parser.value(ready),
          parser.isSet(tab) ? parser.value(tab).toInt() : -1,
          parser.isSet(subTab) ? parser.value(subTab).toInt() : -1,
          parser.isSet(economic),
          parser.value(grab),
          parser.isSet(optimize),
          parser.value(grabWidget),
          parser.isSet(clickValve),
          parser.value(focus),
          parser.isSet(deleteValve),
          parser.value(stateFile),
          parser.values(locate),
          parser.value(places)};
}

void WatchTheScreen(QApplication& app) {
  watch = new ScreenWatch(&app);
  app.installEventFilter(watch);
}

void MarkStartUpReady(const ScreenTestOptions& options) {
  if (!options.readyFile.isEmpty()) {
    WhenHolds(QApplication::instance(), AllPainted,
              [file = options.readyFile] { WriteMarker(file); });
  }
}

void RunScreenTest(MDIProject& window, const ScreenTestOptions& options) {
  ProjectState& state = window.state();
  if (!options.stateFile.isEmpty()) {
    // Also while a question or a dialog runs its own event loop.
    auto* report = new QTimer(&window);
    QObject::connect(report, &QTimer::timeout, &window, [&window, file = options.stateFile] {
      // Replaced whole: a script reading it meanwhile never finds it empty or half written.
      QSaveFile out(file);
      if (!out.open(QIODevice::WriteOnly)) return;
      const QWidget* focus = QApplication::focusWidget();
      // The general data window's outer size, "0x0" before it is made.
      const ProjectForm* general = window.FormIfLoaded(ProjectWindow::General);
      const QSize generalSize = general != nullptr ? general->frame()->size() : QSize(0, 0);
      const QString line =
          QStringLiteral(
              "results=%1 optimized=%2 edits=%3 window=%4 focus=%5 general=%6x%7 keys=%8 "
              "painted=%9\n")
              .arg(window.state().ResultsAvailable)
              .arg(window.state().OptimizedResultsAvailable)
              .arg(window.analysis().table->ValvesEdited ? 1 : 0)
              .arg(window.FormIfLoaded(ProjectWindow::Results) != nullptr ? 1 : 0)
              .arg(focus != nullptr ? focus->objectName() : QString())
              .arg(generalSize.width())
              .arg(generalSize.height())
              .arg(watch != nullptr ? watch->keysTaken() : 0)
              .arg(AllPainted() ? 1 : 0);
      out.write(line.toUtf8());
      (void)out.commit();
    });
    report->start(200);
  }
  if (!options.placesFile.isEmpty()) {
    auto* report = new QTimer(&window);
    QObject::connect(report, &QTimer::timeout, &window, [&window, file = options.placesFile] {
      // Whole or not at all for the script that reads it.
      QSaveFile out(file);
      if (!out.open(QIODevice::WriteOnly)) return;
      out.write(Places(window));
      (void)out.commit();
    });
    report->start(200);
  }
  if (!options.newProject.isEmpty()) {
    const SystemKind kind = options.newProject == QStringLiteral("gravitation")
                                ? SystemKind::Gravitation
                                : SystemKind::Pumping;
    state.SystemType = Stored(kind);
    window.ShowProgressLabel(QStringLiteral("New project"));
    window.procedures().NewPipelineProject();
  }
  if (!options.openFile.isEmpty()) {
    window.procedures().OpenProjectFile(options.openFile.toStdString());
  }
  const QString& show = options.show;
  if (show == QStringLiteral("frmResults") || show == QStringLiteral("frmAnalyse-summary")) {
    AnalyseOnScreen(window, options);
    return;
  }
  // Modal windows wait for the user: the marker is written from inside their event loop.
  MarkReady(window, options);
  if (show == QStringLiteral("frmGeneral")) window.mnuGeneral_Click();
  if (show == QStringLiteral("frmProfile")) window.mnuProfile_Click();
  if (show == QStringLiteral("frmPG")) window.mnuEconomic_Click();
  if (show == QStringLiteral("frmPref")) window.mnuPreferences_Click();
  if (show == QStringLiteral("frmAbout")) window.mnuAbout_Click();
  if (show == QStringLiteral("frmDisclaimer")) window.mnuDisclaimer_Click();
  if (show == QStringLiteral("frmInfo")) window.mnuInfo_Click();
  if (show == QStringLiteral("frmPrint")) window.mnuPrint_Click();
  if (show == QStringLiteral("frmType")) window.mnuNew_Click();
  if (show == QStringLiteral("frmAnalyse")) window.mnuAnalyse_Click();
  // The opened deep well, sized: the window widened to its results.
  if (show == QStringLiteral("frmDeepWell")) window.mnuAnalyse_Click();
  if (show == QStringLiteral("frmConverter")) window.mnuConverter_Click();
  if (show == QStringLiteral("frmCalculator")) window.mnuCalculator_Click();
  // The opened project's view, straight from the host: View would save the file first.
  if (show == QStringLiteral("frmView")) {
    window.General().HideForm();
    (void)window.entryHost().OpenProfileView();
  }
  // The opened project's pump points, viewed from its pump data window.
  if (show == QStringLiteral("frmPumpView")) {
    window.mnuEconomic_Click();
    window.PG().sscView_Click();
  }
}

}  // namespace qkiro
