#pragma once
// The platform services on Qt, and QtPlatform, which owns one of each for the program.

#include <string>

#include "platform/platform.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_help.h"
#include "platform/qt_printing.h"

namespace qkiro {

// How long a message box is up before a key answers it: a quick typist's keys typed as it
// appeared were meant for the box they were typing in.
inline constexpr int QuestionKeyPauseMs = 400;

class QtMessageBox : public MessageBox {
 protected:
  MessageAnswer Present(const Message& message) override;
};

class QtClipboard : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string Text() const override;
  std::string SelectionText() const override;
  void SetPicture(const QImage& picture) override;
  QImage Picture() const override;
  void Clear() override;
};

class QtShell : public Shell {
 public:
  bool OpenAddress(const std::string& address) override;
};

class QtScreen : public Screen {
 public:
  ScreenSize Size() const override;  // the primary screen, in logical pixels
};

class QtModal : public Modal {
 protected:
  int RunDialog(QDialog& dialog) override;
  QAction* RunPopUp(QMenu& menu, const QPoint& screen_position) override;
};

// The pointer as one override cursor: Default removes it, any other shape sets or changes it.
class QtPointer : public Pointer {
 public:
  ~QtPointer() override;
  PointerShape shape() const override { return shape_; }
  void Set(PointerShape shape) override;

 private:
  PointerShape shape_ = PointerShape::Default;
};

class QtProgram : public Program {
 public:
  std::string Folder() const override;
  ProgramVersion Version() const override;
};

class QtBell : public Bell {
 public:
  void Ring() override;
};

class QtPlatform {
 public:
  // Help pages come from the folder "Help" beside the program. PDF files are written through
  // the store the program gives.
  explicit QtPlatform(PdfFileStore pdfFiles);
  QtPlatform(std::string help_folder, PdfFileStore pdfFiles);
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  Platform& platform() { return platform_; }

 private:
  QtMessageBox messages_;
  QtFileDialogs files_;
  QtPrinters printers_;
  QtPrintDialog printing_;
  QtClipboard clipboard_;
  QtHelp help_;
  QtShell shell_;
  QtScreen screen_;
  QtModal modal_;
  QtPointer pointer_;
  QtProgram program_;
  QtBell bell_;
  Platform platform_;
};

}  // namespace qkiro
