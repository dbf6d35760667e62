#include "app/common/single_page_print.h"

#include "core/model/notice.h"
#include "core/reports/page_writer.h"
#include "platform/platform.h"

namespace qkiro {

namespace {

Notice Cancelled() {
  return {"QUELLAIR KIRO", "You cancelled the print box !", NoticeIcon::Warning};
}

}  // namespace

void PrintSinglePage(const SinglePagePrint& print, const SinglePage& page) {
  std::unique_ptr<PrintJob> job = print.platform.printing.StartJob();
  if (!job) {
    if (print.cancelTold) print.platform.messages.Show(Cancelled());
    return;
  }
  const std::unique_ptr<PrintJobSurface> surface = print.surfaces(*job);
  reports::PageWriter writer(*surface);
  bool printed = true;
  for (int copy = 0; copy < job->choice().copies && printed; ++copy) {
    print.pageNumber = 1;
    page(writer, print.pageNumber);
    printed = !surface->failed();
  }
  print.pageNumber = 0;
  if (printed) {
    writer.EndDocument();
    printed = !surface->failed();
  }
  if (!printed) {
    job->Abort();
    print.platform.messages.Show(
        Notice{"QUELLAIR KIRO PROGRAM", print.failureText, NoticeIcon::Warning});
  }
}

reports::PageFoot ProgramPageFoot(const Platform& platform) {
  const ProgramVersion version = platform.program.Version();
  return {version.major, version.minor, version.revision};
}

}  // namespace qkiro
