#include "platform/qt_printing.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qkiro {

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

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer, PrintChoice choice)
    : printer_(std::move(printer)), choice_(std::move(choice)) {
  if (printer_->outputFormat() != QPrinter::PdfFormat || printer_->outputFileName().isEmpty()) {
    return;
  }
  pdfTarget_ = printer_->outputFileName();
  // A name of our own beside the target, on the same file system so that the rename at the
  // end replaces the target in one step.
  QTemporaryFile reserved(pdfTarget_ + QStringLiteral(".XXXXXX"));
  reserved.setAutoRemove(false);
  // When no file can be made there, the job cannot begin and the target stays as it is.
  if (!reserved.open()) return;
  pdfTemporary_ = reserved.fileName();
  reserved.close();
  // The finished file is readable as any file the user writes, not only by its owner.
  QFile::setPermissions(pdfTemporary_,
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  printer_->setOutputFileName(pdfTemporary_);
}

QtPrintJob::~QtPrintJob() {
  if (painter_.isActive()) {
    Abort();
  } else if (!ended_) {
    DropPdf();
  }
}

void QtPrintJob::DropPdf() {
  if (!pdfTemporary_.isEmpty() && QFileInfo(pdfTemporary_).isFile()) QFile::remove(pdfTemporary_);
}

QPainter* QtPrintJob::Begin() {
  if (painter_.isActive() || ended_) return nullptr;
  if (!pdfTarget_.isEmpty() && pdfTemporary_.isEmpty()) return nullptr;
  if (!painter_.begin(printer_.get())) return nullptr;
  page_ = 1;
  return &painter_;
}

bool QtPrintJob::NewPage() {
  if (!painter_.isActive() || !printer_->newPage()) return false;
  ++page_;
  return true;
}

bool QtPrintJob::End() {
  if (!painter_.isActive()) return false;
  if (!painter_.end() || printer_->printerState() == QPrinter::Error) {
    DropPdf();
    return false;
  }
  ended_ = true;
  if (pdfTarget_.isEmpty()) return true;
  std::error_code error;
  std::filesystem::rename(std::filesystem::path(pdfTemporary_.toStdU16String()),
                          std::filesystem::path(pdfTarget_.toStdU16String()), error);
  if (!error) return true;
  DropPdf();
  return false;
}

void QtPrintJob::Abort() {
  printer_->abort();
  if (painter_.isActive()) painter_.end();
  // The printer leaves what it wrote of a PDF file.
  DropPdf();
}

std::unique_ptr<PrintJob> QtPrintDialog::StartJob() {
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
  if (dialog.exec() != QDialog::Accepted) return nullptr;

  PrintChoice choice;
  // The program prints every copy itself, so the printer makes one.
  choice.copies = std::max(1, printer->copyCount());
  printer->setCopyCount(1);
  // Qt takes the orientation and the colour mode once per document, not per copy.
  printer->setPageOrientation(QPageLayout::Portrait);
  printer->setColorMode(QPrinter::Color);
  if (printer->outputFormat() == QPrinter::PdfFormat) {
    choice.pdf_file = printer->outputFileName().toStdString();
  } else {
    choice.printer = printer->printerName().toStdString();
    (void)printers_.Select(choice.printer);
  }
  return std::make_unique<QtPrintJob>(std::move(printer), std::move(choice));
}

}  // namespace qkiro
