#include "platform/qt_printing.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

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

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer, PrintChoice choice)
    : printer_(std::move(printer)), choice_(std::move(choice)) {}

QtPrintJob::~QtPrintJob() {
  if (painter_.isActive()) Abort();
}

QPainter* QtPrintJob::Begin() {
  if (painter_.isActive() || !painter_.begin(printer_.get())) return nullptr;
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
  return painter_.end() && printer_->printerState() != QPrinter::Error;
}

void QtPrintJob::Abort() {
  printer_->abort();
  if (painter_.isActive()) painter_.end();
}

std::unique_ptr<PrintJob> QtPrintDialog::StartJob() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const QString current = QString::fromStdString(printers_.CurrentName());
  if (!current.isEmpty()) printer->setPrinterName(current);
  printer->setDocName(QStringLiteral("Quellair Kiro"));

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
  if (printer->outputFormat() == QPrinter::PdfFormat) {
    choice.pdf_file = printer->outputFileName().toStdString();
  } else {
    choice.printer = printer->printerName().toStdString();
    (void)printers_.Select(choice.printer);
  }
  return std::make_unique<QtPrintJob>(std::move(printer), std::move(choice));
}

}  // namespace qkiro
