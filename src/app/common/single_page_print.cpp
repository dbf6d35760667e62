/*
 * Carries a print command from the printer dialog to the ended document. PrintPipelinePage wraps
 * its page writer in one that adds head and foot, then hands it to PrintSinglePage, which handles
 * the job, the copies and the messages.
 */
#include "app/common/single_page_print.h"

#include "core/model/notice.h"
#include "core/reports/page_writer.h"
#include "core/reports/print_job.h"
#include "core/text/short_date.h"
#include "platform/platform.h"

namespace qkiro {

namespace {

Notice Cancelled() {
  return {"QUELLAIR KIRO", "You cancelled the print box !", NoticeIcon::Warning};
}

}  // namespace

void PrintSinglePage(const SinglePagePrint& print, const SinglePage& page) {
  std::unique_ptr<PrintJob> job = print.platform.printing.StartJob();
  // No job counts as a cancelled dialog; the page counter is left untouched.
  if (!job) {
    if (print.cancelTold) print.platform.messages.Show(Cancelled());
    return;
  }
  // Declared after the job, so it is destroyed before the job it writes to.
  const std::unique_ptr<PrintJobSurface> surface = print.surfaces(*job);
  const int copies = job->choice().copies;
  const reports::DocumentResult result =
      reports::PrintDocumentPages(*surface, [&](reports::PageWriter& writer) {
        for (int copy = 0; copy < copies && !surface->failed(); ++copy) {
          // Set anew for each copy: three copies give three pages numbered 1, not 1 to 3.
          print.pageNumber = 1;
          page(writer, print.pageNumber);
        }
      });
  // Reset before the result is tested, so a failed print leaves 0 too.
  print.pageNumber = 0;
  if (result != reports::DocumentResult::Printed) {
    print.platform.messages.Show(
        Notice{"QUELLAIR KIRO PROGRAM", print.failureText, NoticeIcon::Warning});
  }
}

void PrintPipelinePage(const SinglePagePrint& print, const ProjectState& state,
                       const std::string& fileLabel, const PipelinePage& page) {
  const reports::PageFoot foot = ProgramPageFoot(print.platform);
  // Taken once, so copies printed across midnight carry the same date.
  const text::Date today = text::Today();
  PrintSinglePage(print, [&](reports::PageWriter& writer, int pageNumber) {
    page(writer, reports::PipelinePageHead(state, fileLabel, pageNumber, today), foot);
  });
}

reports::PageFoot ProgramPageFoot(const Platform& platform) {
  const ProgramVersion version = platform.program.Version();
  return {version.major, version.minor, version.revision};
}

}  // namespace qkiro
