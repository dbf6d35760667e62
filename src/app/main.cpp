#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "app/common/project_form.h"
#include "app/common/toolbar_glyphs.h"
#include "app/results/frmanalyse.h"
#include "app/results/frmresults.h"
#include "app/shell/mdiproject.h"
#include "app/shell/project_procedures.h"
#include "app/shell/start_up.h"
#include "core/model/project_state.h"
#include "core/shell/session.h"
#include "platform/qt_platform.h"

namespace {

// Options for the screen tests: they pass the start-up, open or create a project, show one
// window and write a marker file once the windows are on the screen.
struct TestOptions {
  bool skipStartUp = false;
  QString newProject;  // "pumping" or "gravitation"
  QString openFile;
  QString show;  // object name of a window, or a main-window command
  QString readyFile;
  int tab = -1;  // frmResults: the tab to select, and the tab within it
  int subTab = -1;
  bool economic = false;  // frmResults: the economic assessment is ticked too
  QString grabFile;       // frmResults: a picture of the window, written before the marker
  bool optimize = false;  // frmResults: Optimize pressed once the window shows
};

TestOptions ReadTestOptions(const QApplication& app) {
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
  parser.addOptions({skip, newProject, open, show, ready, tab, subTab, economic, grab, optimize});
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
          parser.isSet(optimize)};
}

void WriteMarker(const QString& path) {
  QFile marker(path);
  if (marker.open(QIODevice::WriteOnly)) marker.write("ready\n");
}

// Chooses the results tab asked for, then grabs the window and writes the marker.
void ShowResultsTab(qkiro::frmResults* results, const TestOptions& options) {
  if (options.tab >= 0) {
    results->sstResults->setCurrentIndex(options.tab);
    auto* inner = results->sstResults->currentWidget()->findChild<QTabWidget*>();
    if (inner != nullptr && options.subTab >= 0) inner->setCurrentIndex(options.subTab);
  }
  QTimer::singleShot(700, results, [results = QPointer<qkiro::frmResults>(results), options] {
    if (results != nullptr && !options.grabFile.isEmpty()) results->grab().save(options.grabFile);
    if (!options.readyFile.isEmpty()) WriteMarker(options.readyFile);
  });
}

// Shows the results window of the open project as a user gets there: Analyse in the analysis
// window, then Continue once the summary is ticked; then the chosen tab, then the marker.
void AnalyseOnScreen(qkiro::MDIProject& window, const TestOptions& options) {
  QTimer::singleShot(300, &window, [&window, options] {
    auto* analysis = qobject_cast<qkiro::frmAnalyse*>(QApplication::activeModalWidget());
    if (analysis == nullptr) return;
    if (options.economic) analysis->chkEconomic->setChecked(true);
    analysis->sscAnalyse->click();
    if (analysis->stage() == qkiro::frmAnalyse::Stage::Closed) return;
    if (options.show == QStringLiteral("frmAnalyse-summary")) {
      if (!options.readyFile.isEmpty()) {
        QTimer::singleShot(1000, [file = options.readyFile] { WriteMarker(file); });
      }
      return;
    }
    auto* poll = new QTimer(&window);
    poll->setInterval(100);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, options, analysis, poll] {
      if (!analysis->sscContinue->isEnabled()) return;
      poll->stop();
      poll->deleteLater();
      analysis->sscContinue->click();
      auto* results =
          qobject_cast<qkiro::frmResults*>(window.FormIfLoaded(qkiro::ProjectWindow::Results));
      if (results == nullptr) return;
      if (!options.optimize) {
        ShowResultsTab(results, options);
        return;
      }
      // Optimize, then Continue once the panel's bar is full, so the optimized tabs are open.
      results->sscOptimize->click();
      auto* ready = new QTimer(results);
      ready->setInterval(100);
      QObject::connect(ready, &QTimer::timeout, results, [results, options, ready] {
        if (!results->sscContinueOptimize->isEnabled()) return;
        ready->stop();
        ready->deleteLater();
        results->sscContinueOptimize->click();
        ShowResultsTab(results, options);
      });
      ready->start();
    });
    poll->start();
  });
  window.mnuAnalyse_Click();
}

void RunTestOptions(qkiro::MDIProject& window, const TestOptions& options) {
  qkiro::ProjectState& state = window.state();
  if (!options.newProject.isEmpty()) {
    state.SystemType = options.newProject == QStringLiteral("gravitation") ? 1 : 0;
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
  if (!options.readyFile.isEmpty()) {
    QTimer::singleShot(1500, [file = options.readyFile] { WriteMarker(file); });
  }
  if (show == QStringLiteral("frmGeneral")) window.mnuGeneral_Click();
  if (show == QStringLiteral("frmProfile")) window.mnuProfile_Click();
  if (show == QStringLiteral("frmPG")) window.mnuEconomic_Click();
  if (show == QStringLiteral("frmPref")) window.mnuPreferences_Click();
  if (show == QStringLiteral("frmAbout")) window.mnuAbout_Click();
  if (show == QStringLiteral("frmDisclaimer")) window.mnuDisclaimer_Click();
  if (show == QStringLiteral("frmInfo")) window.mnuInfo_Click();
  if (show == QStringLiteral("frmType")) window.mnuNew_Click();
  if (show == QStringLiteral("frmAnalyse")) window.mnuAnalyse_Click();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quellair Kiro"));
  QApplication::setWindowIcon(QIcon(qkiro::ProductMark(32)));
  const TestOptions options = ReadTestOptions(app);

  qkiro::QtPlatform platform;
  qkiro::ProjectState state;
  qkiro::RecordImages images;
  std::unique_ptr<qkiro::MDIProject> window;
  auto showMainWindow = [&] {
    window = std::make_unique<qkiro::MDIProject>(platform.platform(), state, images);
    window->show();
  };
  qkiro::StartUp startUp(platform.platform(), showMainWindow, [] { QCoreApplication::quit(); });

  if (options.skipStartUp) {
    showMainWindow();
    QTimer::singleShot(0, [&] { RunTestOptions(*window, options); });
  } else {
    startUp.Begin();
    if (!options.readyFile.isEmpty()) {
      QTimer::singleShot(1500, [file = options.readyFile] { WriteMarker(file); });
    }
  }
  return QApplication::exec();
}
