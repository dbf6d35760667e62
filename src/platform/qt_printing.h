#pragma once
// Printers, the printer dialog and print jobs on Qt's print support.
//
// Qt cannot make a printer the system's default printer, so RestoreDefault makes the printer
// recorded at start-up the program's current printer again and reports whether it is still
// installed; the system's default printer is never changed by the program.

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/print_dialog.h"
#include "platform/printers.h"

class QPrinter;

namespace qkiro {

class QtPrinters : public Printers {
 public:
  QtPrinters();  // the current printer starts as the system's default printer
  std::vector<std::string> InstalledNames() const override;
  std::string CurrentName() const override;
  std::string DefaultName() const override;
  bool Select(const std::string& name) override;
  bool RestoreDefault(const std::string& recorded_name) override;

 private:
  std::string current_;
};

// How a finished PDF document reaches its file, given by the program (its safe replacement of
// a whole file), so that the platform writes no file of its own. Each answers why it failed,
// naming the file, or nothing when it did not.
struct PdfFileStore {
  // Whether the file could be replaced, asked before the first page is painted; changes nothing.
  std::function<std::optional<std::string>(const std::filesystem::path& file)> check;
  // Puts the document into the file, whole or not at all: on failure the old file stays as it
  // was and nothing is left beside it.
  std::function<std::optional<std::string>(const std::filesystem::path& file,
                                           std::span<const std::uint8_t> document)>
      write;
};

// A job on a QPrinter that the printer dialog has set up (or a test, printing to PDF). A PDF
// file is painted into memory with the printer's page settings and handed whole to `files`
// when the job ends, so that every write is checked: a full disk, a read-only file or an
// aborted job leave an existing file as it was. A file that cannot be replaced refuses the job
// before its first page.
class QtPrintJob : public PrintJob {
 public:
  QtPrintJob(std::unique_ptr<QPrinter> printer, PrintChoice choice, PdfFileStore files);
  ~QtPrintJob() override;
  QtPrintJob(const QtPrintJob&) = delete;
  QtPrintJob& operator=(const QtPrintJob&) = delete;

  const PrintChoice& choice() const override { return choice_; }
  QPainter* Begin() override;
  bool NewPage() override;
  bool End() override;
  void Abort() override;
  int page() const override { return page_; }
  std::string failure() const override { return failure_; }

 private:
  // The in-memory PDF document, set up as the printer's pages.
  QPaintDevice* OpenPdf();
  // Drops the in-memory PDF document, if any.
  void DropPdf();

  std::unique_ptr<QPrinter> printer_;
  PrintChoice choice_;
  PdfFileStore files_;
  QString pdfTarget_;  // the chosen PDF file; empty when printing on a printer
  QBuffer pdfBytes_;
  std::unique_ptr<QPdfWriter> pdf_;  // the PDF document while it is painted
  QPainter painter_;
  int page_ = 0;
  bool ended_ = false;
  std::string failure_;
};

// The page settings every print job takes, whatever the printer's defaults: A4 (a Letter page
// is too short for the pages' foot), portrait and colour.
void SetUpPrinterPages(QPrinter& printer);

class QtPrintDialog : public PrintDialog {
 public:
  QtPrintDialog(Printers& printers, PdfFileStore pdfFiles)
      : printers_(printers), pdfFiles_(std::move(pdfFiles)) {}

 protected:
  std::unique_ptr<PrintJob> AskJob() override;

 private:
  Printers& printers_;
  PdfFileStore pdfFiles_;
};

}  // namespace qkiro
