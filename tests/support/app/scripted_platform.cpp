/*
 * Each nested double holds a reference to the one ScriptedPlatform and works on its queues,
 * records and current values, so what the program does through one interface shows at once in the
 * test's getters. The print job double is the exception: it reports through a shared record. A
 * scripted call is noted first, then takes the front of the queue of its kind; an empty queue adds
 * a failure and gives the program a harmless answer, so the test runs on. Order is kept within a
 * kind, not between kinds: a file name queued before a message answer may be used after it.
 */
#include "support/app/scripted_platform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QDialog>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

#include "app/reports/safe_pdf_files.h"
#include "platform/qt_printing.h"
#include "support/core/full_disk.h"

namespace qkiro {
namespace {

std::string Describe(const Message& message) {
  return "\"" + message.title + "\": \"" + message.text + "\"";
}

// Whether the box has a button for the answer: Cancel fits YesNoCancel but not YesNo. The Ok case
// leaves the switch for the last return, which also serves a value outside the enum.
bool Offers(MessageButtons buttons, MessageAnswer answer) {
  switch (buttons) {
    case MessageButtons::YesNo:
      return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
      return answer != MessageAnswer::Ok;
    case MessageButtons::Ok:
      break;
  }
  return answer == MessageAnswer::Ok;
}

// What a box answers when closed without a choice (Esc).
MessageAnswer ClosedAnswer(MessageButtons buttons) {
  // Each result here is one that Offers accepts for the same buttons, so Present can fall back on
  // it for any box.
  switch (buttons) {
    case MessageButtons::YesNo:
      return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
      return MessageAnswer::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return MessageAnswer::Ok;
}

// The entry of a menu or of its submenus with this object name.
QAction* FindEntry(const QMenu& menu, const std::string& name) {
  // Depth first in menu order, so the first of two equal names wins, and an entry that opens a
  // submenu is compared before its contents. Disabled and hidden entries are found too: the caller
  // has to check for them. An empty name would match the first unnamed entry, which is why
  // RunPopUp returns before asking for one.
  for (QAction* action : menu.actions()) {
    if (action->objectName().toStdString() == name) return action;
    if (action->menu() != nullptr) {
      if (QAction* found = FindEntry(*action->menu(), name)) return found;
    }
  }
  return nullptr;
}

}  // namespace

class ScriptedPlatform::Messages : public MessageBox {
 public:
  explicit Messages(ScriptedPlatform& owner) : owner_(owner) {}

  void RefuseAKey() const {
    // True only while Present runs the looks, so a test has to call this from inside one of them.
    if (!showing_) {
      ADD_FAILURE() << "A key refused with no message box on show";
      return;
    }
    KeyRefused();
  }

 protected:
  MessageAnswer Present(const Message& message) override {
    // Recorded before the queue is looked at, so a box nobody scripted is still in messages().
    owner_.messages_.push_back(message);
    const MessageAnswer fallback = ClosedAnswer(message.buttons);
    if (owner_.answers_.empty()) {
      ADD_FAILURE() << "Unexpected message box " << Describe(message);
      return fallback;
    }
    // Copied and removed before the looks run: a look that makes the program show another box must
    // find the next answer at the front, not this one again.
    const QueuedAnswer queued = owner_.answers_.front();
    owner_.answers_.pop_front();
    // Without a text any message will do; an expected empty text still has to match. A wrong text
    // fails the test, but the queued answer is used all the same.
    if (queued.text && *queued.text != message.text) {
      ADD_FAILURE() << "Expected the message \"" << *queued.text << "\" but got "
                    << Describe(message);
    }
    showing_ = true;
    if (owner_.every_message_) owner_.every_message_();
    if (queued.whileShown) queued.whileShown();
    showing_ = false;
    // An answer without a button never reaches the program: Cancel queued for a YesNo box fails
    // the test and gives No.
    if (!Offers(message.buttons, queued.answer)) {
      ADD_FAILURE() << "The scripted answer is not a button of the message box "
                    << Describe(message);
      return fallback;
    }
    return queued.answer;
  }

 private:
  ScriptedPlatform& owner_;
  bool showing_ = false;
};

class ScriptedPlatform::Files : public FileDialogs {
 public:
  explicit Files(ScriptedPlatform& owner) : owner_(owner) {}


 protected:
  std::string AskOpenFileName(const FileDialogRequest& request) override {
    return Next(FileDialogKind::Open, request, owner_.open_files_);
  }
  std::string AskSaveFileName(const FileDialogRequest& request) override {
    return Next(FileDialogKind::Save, request, owner_.save_files_);
  }

 private:
  std::string Next(FileDialogKind kind, const FileDialogRequest& request,
                   std::deque<std::string>& queue) {
    owner_.file_dialogs_.push_back({kind, request});
    if (queue.empty()) {
      ADD_FAILURE() << "Unexpected " << (kind == FileDialogKind::Open ? "open" : "save")
                    << " file dialog \"" << request.title << "\"";
      return {};
    }
    // Moved out before the pop, which destroys the element. A queued empty name goes back as it
    // is, the same value as for an unexpected dialog but without the failure.
    std::string path = std::move(queue.front());
    queue.pop_front();
    return path;
  }

  ScriptedPlatform& owner_;
};

// Paints into a PDF kept in memory, so that page code runs on a real paged device.
class ScriptedPlatform::PrintJobDouble : public PrintJob {
 public:
  PrintJobDouble(std::shared_ptr<PrintRecord> record, int fail_at_page)
      : record_(std::move(record)), fail_at_page_(fail_at_page), writer_(&buffer_) {
    buffer_.open(QIODevice::WriteOnly);
  }
  // A job dropped between Begin and End counts as aborted. After End or Abort the painter is
  // inactive, so nothing is added, and a job that never began stays unmarked.
  ~PrintJobDouble() override {
    if (painter_.isActive()) Abort();
  }

  const PrintChoice& choice() const override { return record_->choice; }

  QPainter* Begin() override {
    if (painter_.isActive() || record_->failed) return nullptr;
    // The scripted failure is asked for first: with failure at page 1 the painter never starts and
    // the record keeps 0 pages.
    if (Fails(1) || !painter_.begin(&writer_)) return nullptr;
    page_ = 1;
    record_->pages = 1;
    return &painter_;
  }

  bool NewPage() override {
    if (!painter_.isActive() || record_->failed) return false;
    // With failure at page 2, Begin has left page_ at 1, so this asks for page 2, marks the job
    // failed and returns false; the record stays at 1 page.
    if (Fails(page_ + 1) || !writer_.newPage()) return false;
    record_->pages = ++page_;
    return true;
  }

  bool End() override {
    if (!painter_.isActive()) return false;
    // The painter is closed first, whatever the outcome, so the destructor will not abort the job
    // afterwards. A job with a failed page is never recorded as ended.
    const bool ok = painter_.end() && !record_->failed;
    record_->ended = ok;
    return ok;
  }

  void Abort() override {
    if (painter_.isActive()) painter_.end();
    record_->aborted = true;
  }

  int page() const override { return page_; }
  std::string failure() const override { return {}; }

 private:
  // Not a plain question: a match also marks the record failed, which makes Begin and NewPage
  // refuse from then on. Pages count from 1, so a fail_at_page_ of 0 never matches.
  bool Fails(int page) {
    if (page != fail_at_page_) return false;
    record_->failed = true;
    return true;
  }

  // Shared with the owner's print_jobs_, so the test can read the outcome after the program has
  // destroyed the job.
  std::shared_ptr<PrintRecord> record_;
  int fail_at_page_;
  // The order of these three matters: the writer is built on the buffer and the painter paints on
  // the writer, so they must be destroyed in reverse, painter first.
  QBuffer buffer_;
  QPdfWriter writer_;
  QPainter painter_;
  int page_ = 0;
};

class ScriptedPlatform::Printing : public PrintDialog {
 public:
  explicit Printing(ScriptedPlatform& owner) : owner_(owner) {}

 protected:
  std::unique_ptr<PrintJob> AskJob() override {
    // Cancelled and unexpected dialogs count too, while print_jobs_ grows only for accepted ones.
    ++owner_.print_dialogs_;
    if (owner_.print_outcomes_.empty()) {
      ADD_FAILURE() << "Unexpected printer dialog";
      return nullptr;
    }
    const PrintOutcome outcome = owner_.print_outcomes_.front();
    owner_.print_outcomes_.pop_front();
    if (outcome.cancel) return nullptr;
    if (!outcome.choice.printer.empty()) {
      (void)owner_.platform().printers.Select(outcome.choice.printer);
    }
    auto record = std::make_shared<PrintRecord>();
    record->choice = outcome.choice;
    // For a PDF file only the choice in this record is filled: the record is not handed to
    // QtPrintJob, so its pages and flags keep their defaults and a test has to look at the file.
    owner_.print_jobs_.push_back(record);
    if (!outcome.choice.pdf_file.empty()) {
      // Printing to a PDF file goes through the program's own print job.
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(QString::fromStdString(outcome.choice.pdf_file));
      PdfFileStore files = SafePdfFiles();
      if (outcome.pdf_room) {
        // The captures copy the room and the real write function before the assignment replaces
        // it; they are held by value because the job outlives this call. The limit lives until the
        // inner write has returned, so it covers that write alone.
        files.write = [room = *outcome.pdf_room, write = files.write](
                          const std::filesystem::path& file,
                          std::span<const std::uint8_t> document) {
          const testing::FileRoom limit(room);
          return write(file, document);
        };
      }
      return std::make_unique<QtPrintJob>(std::move(printer), outcome.choice, std::move(files));
    }
    return std::make_unique<PrintJobDouble>(record, outcome.fail_at_page);
  }

 private:
  ScriptedPlatform& owner_;
};

class ScriptedPlatform::ClipboardDouble : public Clipboard {
 public:
  explicit ClipboardDouble(ScriptedPlatform& owner) : owner_(owner) {}

  void SetText(const std::string& text) override {
    owner_.clipboard_text_ = text;
    // Text and picture replace each other as the current contents, while the lists of past writes
    // keep both.
    owner_.clipboard_picture_ = QImage();
    owner_.clipboard_texts_.push_back(text);
  }
  std::string Text() const override { return Read(owner_.clipboard_text_); }
  std::string SelectionText() const override { return Read(owner_.selection_text_); }
  void SetPicture(const QImage& picture) override {
    owner_.clipboard_picture_ = picture;
    owner_.clipboard_text_.clear();
    owner_.clipboard_pictures_.push_back(picture);
  }
  QImage Picture() const override { return owner_.clipboard_picture_; }
  void Clear() override {
    owner_.clipboard_text_.clear();
    owner_.clipboard_picture_ = QImage();
    ++owner_.clipboard_clears_;
  }

 private:
  // Takes the text by reference because it may be one of the strings cleared below, hence the copy
  // first. After AnswerOnce the next read gives the text and the one after it an empty string, for
  // clipboard and selection alike. Pictures do not pass through here, so they are neither counted
  // nor cleared.
  std::string Read(std::string& text) const {
    ++owner_.clipboard_reads_;
    std::string read = text;
    if (owner_.answer_once_) {
      owner_.answer_once_ = false;
      owner_.clipboard_text_.clear();
      owner_.selection_text_.clear();
    }
    return read;
  }

  ScriptedPlatform& owner_;
};

class ScriptedPlatform::HelpDouble : public Help {
 public:
  explicit HelpDouble(ScriptedPlatform& owner) : owner_(owner) {}
  void ShowTopic(int topic) override { owner_.help_topics_.push_back(topic); }

 private:
  ScriptedPlatform& owner_;
};

class ScriptedPlatform::ShellDouble : public Shell {
 public:
  explicit ShellDouble(ScriptedPlatform& owner) : owner_(owner) {}
  bool OpenAddress(const std::string& address) override {
    // Noted whatever the result, so a test of a failed opening can still check the address.
    owner_.shell_opens_.push_back(address);
    return owner_.shell_result_;
  }

 private:
  ScriptedPlatform& owner_;
};

class ScriptedPlatform::PrintersDouble : public Printers {
 public:
  explicit PrintersDouble(ScriptedPlatform& owner) : owner_(owner) {}

  std::vector<std::string> InstalledNames() const override { return owner_.installed_printers_; }
  std::string CurrentName() const override { return owner_.current_printer_; }
  std::string DefaultName() const override { return owner_.default_printer_; }
  bool Select(const std::string& name) override {
    const auto& installed = owner_.installed_printers_;
    // Names must match exactly. An unknown one leaves the current printer as it was.
    if (std::find(installed.begin(), installed.end(), name) == installed.end()) return false;
    owner_.current_printer_ = name;
    return true;
  }
  bool RestoreDefault(const std::string& recorded_name) override {
    // Recorded even when empty or not installed, though either gives false. Success changes the
    // current printer, not the default.
    owner_.restored_defaults_.push_back(recorded_name);
    return !recorded_name.empty() && Select(recorded_name);
  }

 private:
  ScriptedPlatform& owner_;
};

class ScriptedPlatform::ScreenDouble : public Screen {
 public:
  explicit ScreenDouble(ScriptedPlatform& owner) : owner_(owner) {}
  ScreenSize Size() const override { return owner_.screen_size_; }

 private:
  ScriptedPlatform& owner_;
};

class ScriptedPlatform::ModalDouble : public Modal {
 public:
  explicit ModalDouble(ScriptedPlatform& owner) : owner_(owner) {}


 protected:
  int RunDialog(QDialog& dialog) override {
    const std::string name = dialog.objectName().toStdString();
    owner_.dialogs_.push_back(name);
    if (owner_.dialog_scripts_.empty()) {
      ADD_FAILURE() << "Unexpected dialog \"" << name << "\"";
      return QDialog::Rejected;
    }
    // Taken off the queue before the script runs, so a dialog opened from within the script gets
    // the next entry.
    QueuedDialog queued = std::move(owner_.dialog_scripts_.front());
    owner_.dialog_scripts_.pop_front();
    if (!queued.object_name.empty() && queued.object_name != name) {
      ADD_FAILURE() << "Expected the dialog \"" << queued.object_name << "\" but got \"" << name
                    << "\"";
    }
    // A dialog object may be run again and still hold its last result; without this, a script that
    // merely hides it could return an old Accepted.
    dialog.setResult(QDialog::Rejected);
    // Shown without an event loop of its own: the script runs straight through, and the dialog has
    // to be closed by the time it returns.
    dialog.show();
    if (queued.script) queued.script(dialog);
    if (dialog.isVisible()) {
      ADD_FAILURE() << "The script left the dialog \"" << name << "\" open";
      // Closes the dialog so that it does not stay on the screen for the rest of the test. A
      // missing script ends here too.
      dialog.reject();
    }
    return dialog.result();
  }

  QAction* RunPopUp(QMenu& menu, const QPoint& screen_position) override {
    // Lists the menu's own entries only; a choice may still name an entry of a submenu. Entries
    // without an object name, as separators usually are, are left out.
    std::vector<std::string> enabled;
    for (const QAction* action : menu.actions()) {
      if (action->isEnabled() && action->isVisible() && !action->objectName().isEmpty()) {
        enabled.push_back(action->objectName().toStdString());
      }
    }
    owner_.pop_ups_.push_back(
        {menu.objectName().toStdString(), screen_position, std::move(enabled)});
    if (owner_.pop_up_choices_.empty()) {
      ADD_FAILURE() << "Unexpected pop-up menu \"" << menu.objectName().toStdString() << "\"";
      return nullptr;
    }
    const std::string choice = std::move(owner_.pop_up_choices_.front());
    owner_.pop_up_choices_.pop_front();
    if (choice.empty()) return nullptr;
    QAction* action = FindEntry(menu, choice);
    // The user could not pick a greyed or hidden entry, so naming one fails the test like naming
    // one that does not exist.
    if (action == nullptr || !action->isEnabled() || !action->isVisible()) {
      ADD_FAILURE() << "The pop-up menu \"" << menu.objectName().toStdString()
                    << "\" offers no entry \"" << choice << "\"";
      return nullptr;
    }
    // The handlers connected directly to the entry have run by the time the caller gets it back.
    action->trigger();
    return action;
  }

 private:
  ScriptedPlatform& owner_;
};

class ScriptedPlatform::PointerDouble : public Pointer {
 public:
  explicit PointerDouble(ScriptedPlatform& owner) : owner_(owner) {}
  PointerShape shape() const override { return owner_.pointer_; }
  void Set(PointerShape shape) override {
    owner_.pointer_ = shape;
    // Setting the shape already in force is recorded as well.
    owner_.pointer_changes_.push_back(shape);
  }

 private:
  ScriptedPlatform& owner_;
};

class ScriptedPlatform::ProgramDouble : public Program {
 public:
  explicit ProgramDouble(ScriptedPlatform& owner) : owner_(owner) {}
  std::string Folder() const override { return owner_.program_folder_; }
  ProgramVersion Version() const override { return owner_.version_; }

 private:
  ScriptedPlatform& owner_;
};

class ScriptedPlatform::BellDouble : public Bell {
 public:
  explicit BellDouble(ScriptedPlatform& owner) : owner_(owner) {}
  void Ring() override { ++owner_.bell_rings_; }

 private:
  ScriptedPlatform& owner_;
};

// The header's order of members, not this list, decides the order of construction: platform_ is
// declared last because it is built from the doubles. Its arguments follow the order of Platform's
// own members, which differs from that of the doubles.
ScriptedPlatform::ScriptedPlatform()
    : messages_double_(std::make_unique<Messages>(*this)),
      files_double_(std::make_unique<Files>(*this)),
      printers_double_(std::make_unique<PrintersDouble>(*this)),
      printing_double_(std::make_unique<Printing>(*this)),
      clipboard_double_(std::make_unique<ClipboardDouble>(*this)),
      help_double_(std::make_unique<HelpDouble>(*this)),
      shell_double_(std::make_unique<ShellDouble>(*this)),
      screen_double_(std::make_unique<ScreenDouble>(*this)),
      modal_double_(std::make_unique<ModalDouble>(*this)),
      pointer_double_(std::make_unique<PointerDouble>(*this)),
      program_double_(std::make_unique<ProgramDouble>(*this)),
      bell_double_(std::make_unique<BellDouble>(*this)),
      platform_(std::make_unique<Platform>(
          Platform{*messages_double_, *files_double_, *printing_double_, *clipboard_double_,
                   *help_double_, *shell_double_, *printers_double_, *screen_double_,
                   *modal_double_, *pointer_double_, *program_double_, *bell_double_})) {}

// A failure added here goes to the test running at that moment, so the double has to be destroyed
// within its test. Two answers queued and one box shown give "1 scripted message answer(s) never
// used".
ScriptedPlatform::~ScriptedPlatform() {
  auto unused = [](std::size_t count, const char* what) {
    if (count > 0) ADD_FAILURE() << count << " scripted " << what << " never used";
  };
  unused(answers_.size(), "message answer(s)");
  unused(open_files_.size(), "open-dialog file name(s)");
  unused(save_files_.size(), "save-dialog file name(s)");
  unused(print_outcomes_.size(), "printer-dialog outcome(s)");
  unused(dialog_scripts_.size(), "dialog script(s)");
  unused(pop_up_choices_.size(), "pop-up choice(s)");
}

void ScriptedPlatform::RefuseAKey() { messages_double_->RefuseAKey(); }

void ScriptedPlatform::QueueAnswer(MessageAnswer answer) {
  answers_.push_back({std::nullopt, answer, {}});
}

void ScriptedPlatform::ExpectMessage(std::string text, MessageAnswer answer) {
  answers_.push_back({std::move(text), answer, {}});
}

void ScriptedPlatform::ExpectMessage(std::string text, std::function<void()> whileShown) {
  // Always answers Ok, so for a box with Yes and No use the overload that takes an answer.
  answers_.push_back({std::move(text), MessageAnswer::Ok, std::move(whileShown)});
}

void ScriptedPlatform::ExpectMessage(std::string text, MessageAnswer answer,
                                     std::function<void()> whileShown) {
  answers_.push_back({std::move(text), answer, std::move(whileShown)});
}

void ScriptedPlatform::QueueOpenFile(std::string path) { open_files_.push_back(std::move(path)); }

void ScriptedPlatform::QueueSaveFile(std::string path) { save_files_.push_back(std::move(path)); }

void ScriptedPlatform::QueuePrint(PrintOutcome outcome) {
  print_outcomes_.push_back(std::move(outcome));
}

// Copies as of this call: a job still running does not update them, so ask again after it ends.
std::vector<PrintRecord> ScriptedPlatform::print_jobs() const {
  std::vector<PrintRecord> records;
  for (const auto& record : print_jobs_) records.push_back(*record);
  return records;
}

void ScriptedPlatform::SetPrinters(std::vector<std::string> installed, std::string default_name) {
  installed_printers_ = std::move(installed);
  default_printer_ = std::move(default_name);
  // Read from the member because default_name has been moved from. The default is not checked
  // against the installed names.
  current_printer_ = default_printer_;
}

void ScriptedPlatform::QueueDialog(std::string object_name, DialogScript script) {
  dialog_scripts_.push_back({std::move(object_name), std::move(script)});
}

void ScriptedPlatform::QueuePopUpChoice(std::string action_name) {
  pop_up_choices_.push_back(std::move(action_name));
}

}  // namespace qkiro
