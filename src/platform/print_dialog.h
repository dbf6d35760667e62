#pragma once
// The printer dialog and the print job it starts.

#include <memory>
#include <string>

#include "platform/keyboard_return.h"

class QPainter;

namespace qkiro {

struct PrintChoice {
  int copies = 1;        // the program prints each copy itself
  std::string printer;   // device name of the chosen printer; empty when printing to a file
  std::string pdf_file;  // the PDF file chosen instead of a printer
  friend bool operator==(const PrintChoice&, const PrintChoice&) = default;
};

// One printed document. Pages are painted with the painter Begin returns; the document goes
// to the printer when End succeeds. A job dropped before End is aborted.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual const PrintChoice& choice() const = 0;
  // Opens the document on its first page; nullptr when the printer refuses the job.
  [[nodiscard]] virtual QPainter* Begin() = 0;
  // Closes the current page and opens the next; false when the printer fails.
  [[nodiscard]] virtual bool NewPage() = 0;
  // Finishes the document; false when the job failed.
  [[nodiscard]] virtual bool End() = 0;
  // Drops the job after a failure; nothing more is printed.
  virtual void Abort() = 0;
  // Number of the page being painted, from 1; 0 before Begin.
  virtual int page() const = 0;
  // Why Begin or End failed, naming the file as a failed save does ("Cannot write ..."); empty
  // when the printer gave no reason.
  [[nodiscard]] virtual std::string failure() const = 0;
};

class PrintDialog {
 public:
  virtual ~PrintDialog() = default;
  // Shows the printer dialog (printers, copies, printing to a PDF file); nullptr when the user
  // cancels. A chosen printer becomes the program's current printer.
  [[nodiscard]] std::unique_ptr<PrintJob> StartJob() {
    const KeyboardReturn back;
    return AskJob();
  }

 protected:
  virtual std::unique_ptr<PrintJob> AskJob() = 0;
};

}  // namespace qkiro
