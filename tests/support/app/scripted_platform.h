#pragma once
// The platform double of the app tests. It answers from queues that a test fills beforehand
// (message answers, file names, printer-dialog outcomes, dialog scripts, pop-up choices),
// records every call, and fails the test on a message box or dialog nobody scripted and on
// scripted answers left unused at its end.

#include <QImage>
#include <QPoint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace qkiro {

// What the printer dialog does when the program shows it next.
struct PrintOutcome {
  bool cancel = false;
  PrintChoice choice;
  int fail_at_page = 0;  // N > 0: starting page N fails (1: the job cannot begin)
  // Printing to a PDF file: the most bytes a file may take on its disk; none: no limit.
  std::optional<std::size_t> pdf_room;

  static PrintOutcome Cancelled() {
    PrintOutcome outcome;
    outcome.cancel = true;
    return outcome;
  }
  static PrintOutcome Printed(int copies = 1) {
    PrintOutcome outcome;
    outcome.choice.copies = copies;
    return outcome;
  }
  // The user chose printing to a PDF file: the program's own print job writes it.
  static PrintOutcome ToPdfFile(std::string path) {
    PrintOutcome outcome;
    outcome.choice.pdf_file = std::move(path);
    return outcome;
  }
  // Printing to a PDF file on a disk with room for `room` bytes of a file: a longer document
  // fails as it is written, as when the disk fills during its last page.
  static PrintOutcome ToFullDisk(std::string path, std::size_t room) {
    PrintOutcome outcome = ToPdfFile(std::move(path));
    outcome.pdf_room = room;
    return outcome;
  }
  static PrintOutcome FailingAt(int page, int copies = 1) {
    PrintOutcome outcome = Printed(copies);
    outcome.fail_at_page = page;
    return outcome;
  }
};

// What became of one print job.
struct PrintRecord {
  PrintChoice choice;
  int pages = 0;        // pages opened successfully
  bool failed = false;  // the printer failed a page
  bool ended = false;   // End succeeded: the document was printed
  bool aborted = false;
};

struct FileDialogCall {
  FileDialogKind kind = FileDialogKind::Open;
  FileDialogRequest request;
};

struct PopUpCall {
  std::string menu;  // object name of the menu
  QPoint position;
  std::vector<std::string> enabled;  // object names of the entries that can be chosen
};

class ScriptedPlatform {
 public:
  ScriptedPlatform();
  ~ScriptedPlatform();  // fails the test when scripted answers were left unused
  ScriptedPlatform(const ScriptedPlatform&) = delete;
  ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

  Platform& platform() { return *platform_; }
  operator Platform&() { return *platform_; }  // NOLINT: lets a test pass the double as is

  // Message boxes: each one takes the next answer; an expected text is checked too.
  void QueueAnswer(MessageAnswer answer);
  void ExpectMessage(std::string text, MessageAnswer answer = MessageAnswer::Ok);
  // The same, with a look at the program while the message is on show (what it has shown yet).
  void ExpectMessage(std::string text, std::function<void()> whileShown);
  void ExpectMessage(std::string text, MessageAnswer answer, std::function<void()> whileShown);
  const std::vector<Message>& messages() const { return messages_; }
  // From a look while a message is on show: the box refuses a key the user typed on, as the
  // real box does with one typed before the keyboard rested, and tells the program so.
  void RefuseAKey();
  // Runs while every message is on show, before its own look: a stand-in window that takes the
  // keyboard as a real message box does.
  void WhileEveryMessageShown(std::function<void()> action) { every_message_ = std::move(action); }

  // File dialogs: each one takes the next file name; an empty name is a cancel.
  void QueueOpenFile(std::string path);
  void QueueSaveFile(std::string path);
  const std::vector<FileDialogCall>& file_dialogs() const { return file_dialogs_; }

  // The printer dialog: each one takes the next outcome. A chosen printer becomes current.
  void QueuePrint(PrintOutcome outcome);
  int print_dialogs() const { return print_dialogs_; }
  std::vector<PrintRecord> print_jobs() const;  // one per accepted dialog, in order

  // Clipboard: the double holds its contents; every write is kept too.
  // The desktop's selection, which a middle click pastes; empty: no program holds one.
  void SetSelection(std::string text) { selection_text_ = std::move(text); }
  // The next read of the clipboard's or the selection's text is the last to find it, as when
  // the program that copied answers one request and goes.
  void AnswerOnce() { answer_once_ = true; }
  // The reads of the clipboard's and the selection's text.
  int clipboard_reads() const { return clipboard_reads_; }
  const std::vector<std::string>& clipboard_texts() const { return clipboard_texts_; }
  const std::vector<QImage>& clipboard_pictures() const { return clipboard_pictures_; }
  int clipboard_clears() const { return clipboard_clears_; }

  const std::vector<int>& help_topics() const { return help_topics_; }

  const std::vector<std::string>& shell_opens() const { return shell_opens_; }
  void set_shell_result(bool opened) { shell_result_ = opened; }

  // Printers: none at the start; the current printer starts as the default.
  void SetPrinters(std::vector<std::string> installed, std::string default_name);
  const std::vector<std::string>& restored_defaults() const { return restored_defaults_; }

  void set_screen_size(ScreenSize size) { screen_size_ = size; }

  // Modal dialogs: the script stands in for the user and must close the dialog (accept,
  // reject or a click on a closing button). A non-empty name is checked against the
  // dialog's object name.
  using DialogScript = std::function<void(QDialog&)>;
  void QueueDialog(std::string object_name, DialogScript script);
  const std::vector<std::string>& dialogs() const { return dialogs_; }

  // Pop-up menus: each one picks the entry of the next object name, or nothing for "".
  void QueuePopUpChoice(std::string action_name);
  const std::vector<PopUpCall>& pop_ups() const { return pop_ups_; }

  // Every pointer change, in order.
  const std::vector<PointerShape>& pointer_changes() const { return pointer_changes_; }

  // The times the warning sound rang.
  int bell_rings() const { return bell_rings_; }

  void set_program_folder(std::string folder) { program_folder_ = std::move(folder); }
  void set_version(ProgramVersion version) { version_ = version; }

 private:
  class Messages;
  class Files;
  class Printing;
  class PrintJobDouble;
  class ClipboardDouble;
  class HelpDouble;
  class ShellDouble;
  class PrintersDouble;
  class ScreenDouble;
  class ModalDouble;
  class PointerDouble;
  class ProgramDouble;
  class BellDouble;

  struct QueuedAnswer {
    std::optional<std::string> text;
    MessageAnswer answer;
    std::function<void()> whileShown;
  };
  struct QueuedDialog {
    std::string object_name;
    DialogScript script;
  };

  std::deque<QueuedAnswer> answers_;
  std::function<void()> every_message_;
  std::vector<Message> messages_;
  std::deque<std::string> open_files_;
  std::deque<std::string> save_files_;
  std::vector<FileDialogCall> file_dialogs_;
  std::deque<PrintOutcome> print_outcomes_;
  int print_dialogs_ = 0;
  std::vector<std::shared_ptr<PrintRecord>> print_jobs_;
  std::string clipboard_text_;
  std::string selection_text_;
  bool answer_once_ = false;
  int clipboard_reads_ = 0;
  QImage clipboard_picture_;
  std::vector<std::string> clipboard_texts_;
  std::vector<QImage> clipboard_pictures_;
  int clipboard_clears_ = 0;
  std::vector<int> help_topics_;
  std::vector<std::string> shell_opens_;
  bool shell_result_ = true;
  std::vector<std::string> installed_printers_;
  std::string default_printer_;
  std::string current_printer_;
  std::vector<std::string> restored_defaults_;
  ScreenSize screen_size_{1280, 800};
  std::deque<QueuedDialog> dialog_scripts_;
  std::vector<std::string> dialogs_;
  std::deque<std::string> pop_up_choices_;
  std::vector<PopUpCall> pop_ups_;
  int bell_rings_ = 0;
  PointerShape pointer_ = PointerShape::Default;
  std::vector<PointerShape> pointer_changes_;
  std::string program_folder_ = "/opt/quellair";
  ProgramVersion version_{QKIRO_VERSION_MAJOR, QKIRO_VERSION_MINOR, QKIRO_VERSION_REVISION};

  std::unique_ptr<Messages> messages_double_;
  std::unique_ptr<Files> files_double_;
  std::unique_ptr<PrintersDouble> printers_double_;
  std::unique_ptr<Printing> printing_double_;
  std::unique_ptr<ClipboardDouble> clipboard_double_;
  std::unique_ptr<HelpDouble> help_double_;
  std::unique_ptr<ShellDouble> shell_double_;
  std::unique_ptr<ScreenDouble> screen_double_;
  std::unique_ptr<ModalDouble> modal_double_;
  std::unique_ptr<PointerDouble> pointer_double_;
  std::unique_ptr<ProgramDouble> program_double_;
  std::unique_ptr<BellDouble> bell_double_;
  std::unique_ptr<Platform> platform_;
};

}  // namespace qkiro
