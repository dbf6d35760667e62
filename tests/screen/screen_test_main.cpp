#include <QTimer>

#include "app/shell/main_program.h"
#include "screen/screen_test.h"

// The program as a user starts it, driven by the screen-test switches.
int main(int argc, char** argv) {
  qkiro::MainProgram program(argc, argv);
  qkiro::WatchTheScreen(program.application());
  const qkiro::ScreenTestOptions options = qkiro::ReadScreenTestOptions(program.application());
  if (options.skipStartUp) {
    qkiro::MDIProject& window = program.ShowMainWindow();
    QTimer::singleShot(0, [&window, &options] { qkiro::RunScreenTest(window, options); });
  } else {
    program.BeginStartUp();
    qkiro::MarkStartUpReady(options);
  }
  return program.Run();
}
