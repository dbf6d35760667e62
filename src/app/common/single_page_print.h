#pragma once
// The single-page print commands of the view windows and the deep-well report: the printer
// dialog, one page per chosen copy numbered 1, all in one document, the counter back to 0 and
// the document ended. A cancelled dialog is told unless the command cancels quietly; a printer
// refusal or failure drops the whole job (nothing half printed reaches the printer) and is told
// with the command's own words.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reports/page_frame.h"
#include "core/reports/page_surface.h"

namespace qkiro {

struct Platform;
struct ProjectState;
class PrintJob;

// A page surface on a print job's document, which remembers a failure of the printer.
using PrintJobSurface = reports::PrintDocument;

using PrintJobSurfaceFactory = std::function<std::unique_ptr<PrintJobSurface>(PrintJob&)>;

// Writes one whole page, the head carrying the page number given.
using SinglePage = std::function<void(reports::PageWriter&, int pageNumber)>;

struct SinglePagePrint {
  Platform& platform;
  const PrintJobSurfaceFactory& surfaces;
  std::int16_t& pageNumber;  // the program's page counter
  std::string failureText;   // "Could not print the ... !"
  bool cancelTold = true;    // a cancelled dialog says so
};

void PrintSinglePage(const SinglePagePrint& print, const SinglePage& page);

// Writes one whole pipeline page under the head and foot given.
using PipelinePage =
    std::function<void(reports::PageWriter&, const reports::PageHead&, const reports::PageFoot&)>;

// A pipeline page per copy, its head naming the printed project by the general-data window's
// file label, its foot the running program.
void PrintPipelinePage(const SinglePagePrint& print, const ProjectState& state,
                       const std::string& fileLabel, const PipelinePage& page);

// The foot's version of the running program.
[[nodiscard]] reports::PageFoot ProgramPageFoot(const Platform& platform);

}  // namespace qkiro
