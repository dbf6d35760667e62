#pragma once
// The program's printing, one service for every window that prints: a page surface on a print
// job's document, the page counter the page heads print, the printed project's file label and
// the single-page road of the view windows and the deep-well report. The main window owns the
// one the program uses (app/reports); the windows reach it through their hosts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reports/page_frame.h"
#include "core/reports/page_surface.h"

namespace qkiro {

class PrintJob;

// A page surface on a print job's document, which remembers a failure of the printer.
using PrintJobSurface = reports::PrintDocument;

// Writes one whole page, the head carrying the page number given.
using SinglePage = std::function<void(reports::PageWriter&, int pageNumber)>;

// Writes one whole pipeline page under the head and foot given.
using PipelinePage =
    std::function<void(reports::PageWriter&, const reports::PageHead&, const reports::PageFoot&)>;

// How a single-page print command speaks.
struct SinglePageCommand {
  std::string failureText;  // "Could not print the ... !"
  bool cancelTold = true;   // a cancelled dialog says so
};

class PrintService {
 public:
  virtual ~PrintService() = default;

  // A page surface on the job's document, painted on its printer.
  [[nodiscard]] virtual std::unique_ptr<PrintJobSurface> Surface(PrintJob& job) = 0;
  // The page counter of the document being printed; 0 between documents.
  [[nodiscard]] virtual std::int16_t& PageNumber() = 0;
  // The printed pipeline project's own file as its page heads name it, or NewProjectFileLabel
  // while it has none.
  [[nodiscard]] virtual std::string FileLabel() const = 0;
  // The foot of every printed page: the running program's version.
  [[nodiscard]] virtual reports::PageFoot Foot() const = 0;

  // The printer dialog, one page per chosen copy numbered 1, all in one document, the counter
  // back to 0 and the document ended. A cancelled dialog is told unless the command cancels
  // quietly; a printer refusal or failure drops the whole job (nothing half printed reaches
  // the printer) and is told with the command's own words.
  virtual void PrintSinglePage(const SinglePageCommand& command, const SinglePage& page) = 0;
  // The same for a pipeline page, its head naming the printed project by its file label.
  virtual void PrintPipelinePage(const SinglePageCommand& command, const PipelinePage& page) = 0;
};

}  // namespace qkiro
