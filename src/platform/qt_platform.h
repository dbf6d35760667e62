#pragma once
// The platform services on Qt, and QtPlatform, which owns one of each for the program.

#include <QObject>
#include <string>

#include "platform/platform.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_help.h"
#include "platform/qt_printing.h"
#include "platform/question_key_rule.h"

namespace qkiro {

// Message boxes whose keys are judged on a clock (QuestionKeyRule): the program's steady clock,
// or one a test gives. While the service lives, every input event's window-system stamp teaches
// the clock when events really happen, so a key the busy program handles late is judged by when
// it was pressed.
class QtMessageBox : public QObject, public MessageBox {
 public:
  QtMessageBox();
  explicit QtMessageBox(KeyClock& clock);
  ~QtMessageBox() override;
  QtMessageBox(const QtMessageBox&) = delete;
  QtMessageBox& operator=(const QtMessageBox&) = delete;

 protected:
  MessageAnswer Present(const Message& message) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SteadyKeyClock steady_;
  KeyClock* clock_;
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
