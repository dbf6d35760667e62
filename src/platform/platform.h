#pragma once
// The services of the desktop the program runs on, passed around as one bundle. The program
// uses the Qt ones (QtPlatform); the tests a scripted double.

#include "platform/bell.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/pointer.h"
#include "platform/print_dialog.h"
#include "platform/printers.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "platform/shell.h"

namespace qkiro {

struct Platform {
  MessageBox& messages;
  FileDialogs& files;
  PrintDialog& printing;
  Clipboard& clipboard;
  Help& help;
  Shell& shell;
  Printers& printers;
  Screen& screen;
  Modal& modal;
  Pointer& pointer;
  Program& program;
  Bell& bell;
};

}  // namespace qkiro
