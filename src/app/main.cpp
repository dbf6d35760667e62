#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTimer>
#include <memory>

#include "app/common/project_form.h"
#include "app/shell/mdiproject.h"
#include "app/shell/project_procedures.h"
#include "app/shell/start_up.h"
#include "app/shell/toolbar_glyphs.h"
#include "core/model/project_state.h"
#include "core/model/session.h"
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
};

TestOptions ReadTestOptions(const QApplication& app) {
  QCommandLineParser parser;
  const QCommandLineOption skip(QStringLiteral("test-skip-start-up"));
  const QCommandLineOption newProject(QStringLiteral("test-new"), QString(),
                                      QStringLiteral("kind"));
  const QCommandLineOption open(QStringLiteral("test-open"), QString(), QStringLiteral("file"));
  const QCommandLineOption show(QStringLiteral("test-show"), QString(), QStringLiteral("window"));
  const QCommandLineOption ready(QStringLiteral("test-ready"), QString(), QStringLiteral("file"));
  parser.addOptions({skip, newProject, open, show, ready});
  parser.process(app);
  return {parser.isSet(skip), parser.value(newProject), parser.value(open), parser.value(show),
          parser.value(ready)};
}

void WriteMarker(const QString& path) {
  QFile marker(path);
  if (marker.open(QIODevice::WriteOnly)) marker.write("ready\n");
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
  // Modal windows wait for the user: the marker is written from inside their event loop.
  if (!options.readyFile.isEmpty()) {
    QTimer::singleShot(1500, [file = options.readyFile] { WriteMarker(file); });
  }
  const QString& show = options.show;
  if (show == QStringLiteral("frmGeneral")) window.mnuGeneral_Click();
  if (show == QStringLiteral("frmProfile")) window.mnuProfile_Click();
  if (show == QStringLiteral("frmPG")) window.mnuEconomic_Click();
  if (show == QStringLiteral("frmPref")) window.mnuPreferences_Click();
  if (show == QStringLiteral("frmAbout")) window.mnuAbout_Click();
  if (show == QStringLiteral("frmDisclaimer")) window.mnuDisclaimer_Click();
  if (show == QStringLiteral("frmInfo")) window.mnuInfo_Click();
  if (show == QStringLiteral("frmType")) window.mnuNew_Click();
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
