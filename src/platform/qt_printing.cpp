/*
 * Keeps the name of a current printer, asks for a print job with Qt's dialog and runs that job on
 * a printer or into a PDF held in memory. AskJob starts from the current printer and makes the one
 * accepted in the dialog current. A job runs as Begin, NewPage between pages, then End or Abort,
 * and an active painter_ marks a document in progress. PDF bytes are handed to the store's write
 * function only in End.
 */
#include "platform/qt_printing.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace qkiro {

namespace {

// Goes through UTF-16 so that the name keeps its characters whatever the platform's narrow
// encoding is.
std::filesystem::path FilePath(const QString& name) {
  return std::filesystem::path(name.toStdU16String());
}

}  // namespace

QtPrinters::QtPrinters() : current_(QPrinterInfo::defaultPrinterName().toStdString()) {}

std::vector<std::string> QtPrinters::InstalledNames() const {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    names.push_back(name.toStdString());
  }
  return names;
}

std::string QtPrinters::CurrentName() const { return current_; }

std::string QtPrinters::DefaultName() const {
  return QPrinterInfo::defaultPrinterName().toStdString();
}

bool QtPrinters::Select(const std::string& name) {
  // The name must match an installed one exactly; otherwise current_ stays as it was.
  const std::vector<std::string> installed = InstalledNames();
  if (std::find(installed.begin(), installed.end(), name) == installed.end()) return false;
  current_ = name;
  return true;
}

bool QtPrinters::RestoreDefault(const std::string& recorded_name) {
  return !recorded_name.empty() && Select(recorded_name);
}

void SetUpPrinterPages(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setColorMode(QPrinter::Color);
}

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer, PrintChoice choice, PdfFileStore files)
    : printer_(std::move(printer)), choice_(std::move(choice)), files_(std::move(files)) {
  // Read once here; from then on an empty pdfTarget_ means that the pages are painted straight
  // onto the QPrinter.
  if (printer_->outputFormat() == QPrinter::PdfFormat) pdfTarget_ = printer_->outputFileName();
}

QtPrintJob::~QtPrintJob() {
  // A job dropped while painting is aborted; one that never began or has ended has no active
  // painter.
  if (painter_.isActive()) Abort();
}

QPaintDevice* QtPrintJob::OpenPdf() {
  pdfBytes_.setData(QByteArray());
  pdfBytes_.open(QIODevice::WriteOnly);
  pdf_ = std::make_unique<QPdfWriter>(&pdfBytes_);
  pdf_->setPdfVersion(printer_->pdfVersion());
  // With the printer's resolution and layout, a page measures the same in device pixels here as on
  // the printer.
  pdf_->setResolution(printer_->resolution());
  pdf_->setPageLayout(printer_->pageLayout());
  pdf_->setTitle(printer_->docName());
  if (!printer_->creator().isEmpty()) pdf_->setCreator(printer_->creator());
  return pdf_.get();
}

void QtPrintJob::DropPdf() {
  // The writer goes before the buffer it writes to is closed, and the buffer is closed before it
  // is emptied, since QBuffer ignores setData while open.
  pdf_.reset();
  pdfBytes_.close();
  pdfBytes_.setData(QByteArray());
}

QPainter* QtPrintJob::Begin() {
  // Refuses a second start while painting and any start after a successful End, which alone sets
  // ended_.
  if (painter_.isActive() || ended_) return nullptr;
  QPaintDevice* device = printer_.get();
  if (!pdfTarget_.isEmpty()) {
    // Told before a page is painted rather than after the whole document.
    if (const std::optional<std::string> refusal = files_.check(FilePath(pdfTarget_))) {
      failure_ = *refusal;
      return nullptr;
    }
    device = OpenPdf();
  }
  if (!painter_.begin(device)) {
    DropPdf();
    return nullptr;
  }
  page_ = 1;
  return &painter_;
}

bool QtPrintJob::NewPage() {
  if (!painter_.isActive()) return false;
  // page_ moves on only once the device has given the page, so after a failure it still names the
  // last one opened.
  if (!(pdf_ ? pdf_->newPage() : printer_->newPage())) return false;
  ++page_;
  return true;
}

bool QtPrintJob::End() {
  if (!painter_.isActive()) return false;
  const bool painted = painter_.end();
  if (pdf_ == nullptr) {
    if (!painted || printer_->printerState() == QPrinter::Error) return false;
    ended_ = true;
    return true;
  }
  pdf_.reset();  // the document is whole in memory now
  if (painted) {
    // The span below points into the buffer's own bytes, so DropPdf has to wait until the write
    // has returned.
    const QByteArray& document = pdfBytes_.data();
    const std::optional<std::string> failed = files_.write(
        FilePath(pdfTarget_), std::span(reinterpret_cast<const std::uint8_t*>(document.constData()),
                                        static_cast<std::size_t>(document.size())));
    if (failed) failure_ = *failed;
    ended_ = !failed;
  }
  DropPdf();
  // Begin let the job start with ended_ false, so this is true only if the write succeeded.
  return ended_;
}

void QtPrintJob::Abort() {
  // Comes before the painter ends, which would otherwise finish the print run as a normal
  // document.
  if (pdfTarget_.isEmpty()) printer_->abort();
  if (painter_.isActive()) painter_.end();
  // Nothing of a PDF document reached its file.
  DropPdf();
}

std::unique_ptr<PrintJob> QtPrintDialog::AskJob() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const QString current = QString::fromStdString(printers_.CurrentName());
  if (!current.isEmpty()) printer->setPrinterName(current);
  printer->setDocName(QStringLiteral("Quellair Kiro"));
  SetUpPrinterPages(*printer);

  QPrintDialog dialog(printer.get(), QApplication::activeWindow());
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  // Cancelling leaves the current printer unchanged.
  if (dialog.exec() != QDialog::Accepted) return nullptr;

  PrintChoice choice;
  // The program prints every copy itself, so the printer makes one.
  choice.copies = std::max(1, printer->copyCount());
  // Reset only after the count was read: 3 asked for gives choice.copies = 3 and a printer count
  // of 1.
  printer->setCopyCount(1);
  // Qt takes the orientation and the colour mode once per document, not per copy.
  printer->setPageOrientation(QPageLayout::Portrait);
  // Orientation and colour are set again because the dialog may have changed them; the page size
  // is not.
  printer->setColorMode(QPrinter::Color);
  if (printer->outputFormat() == QPrinter::PdfFormat) {
    choice.pdf_file = printer->outputFileName().toStdString();
  } else {
    choice.printer = printer->printerName().toStdString();
    (void)printers_.Select(choice.printer);
  }
  // The job gets its own copy of the store, so pdfFiles_ stays whole for the next job.
  return std::make_unique<QtPrintJob>(std::move(printer), std::move(choice), pdfFiles_);
}

}  // namespace qkiro
