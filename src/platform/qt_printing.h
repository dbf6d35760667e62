#pragma once
// Printers, the printer dialog and print jobs on Qt's print support.
//
// Qt cannot make a printer the system's default printer, so RestoreDefault makes the printer
// recorded at start-up the program's current printer again and reports whether it is still
// installed; the system's default printer is never changed by the program.

#include <QPainter>
#include <QString>
#include <memory>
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

// A job on a QPrinter that the printer dialog has set up (or a test, printing to PDF). A PDF
// file is written beside its target under a temporary name and renamed over the target when
// the job ends, so a failed or aborted job leaves no partial file and an existing one as it was.
class QtPrintJob : public PrintJob {
 public:
  QtPrintJob(std::unique_ptr<QPrinter> printer, PrintChoice choice);
  ~QtPrintJob() override;
  QtPrintJob(const QtPrintJob&) = delete;
  QtPrintJob& operator=(const QtPrintJob&) = delete;

  const PrintChoice& choice() const override { return choice_; }
  QPainter* Begin() override;
  bool NewPage() override;
  bool End() override;
  void Abort() override;
  int page() const override { return page_; }

 private:
  // Removes the temporary PDF file, if any.
  void DropPdf();

  std::unique_ptr<QPrinter> printer_;
  PrintChoice choice_;
  QPainter painter_;
  int page_ = 0;
  bool ended_ = false;
  QString pdfTarget_;     // the chosen PDF file; empty when printing on a printer
  QString pdfTemporary_;  // where the PDF is written until the job ends
};

// The page settings every print job takes, whatever the printer's defaults: A4 (a Letter page
// is too short for the pages' foot), portrait and colour.
void SetUpPrinterPages(QPrinter& printer);

class QtPrintDialog : public PrintDialog {
 public:
  explicit QtPrintDialog(Printers& printers) : printers_(printers) {}
  std::unique_ptr<PrintJob> StartJob() override;

 private:
  Printers& printers_;
};

}  // namespace qkiro
