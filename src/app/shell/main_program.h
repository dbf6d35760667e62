#pragma once
// The program as a whole: the Qt application, the platform services, the one session, the
// start-up (splash and agreement) and the main window it leads to. main builds one and runs it;
// the screen tests build the same one and skip the start-up.

#include <QApplication>
#include <memory>

#include "app/shell/start_up.h"
#include "core/shell/session.h"
#include "platform/qt_platform.h"

namespace qkiro {

class MDIProject;

class MainProgram {
 public:
  // argc must outlive the program, as QApplication asks.
  MainProgram(int& argc, char** argv);
  ~MainProgram();
  MainProgram(const MainProgram&) = delete;
  MainProgram& operator=(const MainProgram&) = delete;

  [[nodiscard]] QApplication& application() { return application_; }

  // The splash, then the agreement, then the main window.
  void BeginStartUp();
  // The main window at once, without the start-up.
  MDIProject& ShowMainWindow();
  // The main window once shown, or null.
  [[nodiscard]] MDIProject* mainWindow() const { return window_.get(); }

  // The event loop, until the program ends; its exit code.
  int Run();

 private:
  QApplication application_;
  QtPlatform platform_;
  Session session_;
  std::unique_ptr<MDIProject> window_;
  StartUp startUp_;
};

}  // namespace qkiro
