#include "app/shell/main_program.h"

// The program: the start-up (splash and agreement), then the main window.
int main(int argc, char** argv) {
  qkiro::MainProgram program(argc, argv);
  program.BeginStartUp();
  return program.Run();
}
