/*
 * Runs print commands from the printer choice to the failure message. PrintPipelinePage wraps the
 * caller's page with the project's head and foot and passes it to PrintSinglePage, which starts
 * the job, draws the copies on one surface and reports a failure. The page counter is shared
 * through PageNumber and is 0 again once the document is done.
 */
#include "app/reports/qt_print_service.h"

#include "app/reports/qt_page_surface.h"
#include "core/model/message_titles.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"
#include "core/reports/page_writer.h"
#include "core/reports/print_job.h"
#include "core/text/short_date.h"
#include "platform/platform.h"

namespace qkiro {

namespace {

Notice Cancelled() { return {KiroTitle, "You cancelled the print box !", NoticeIcon::Warning}; }

}  // namespace

std::unique_ptr<PrintJobSurface> QtPrintService::Surface(PrintJob& job) {
  return MakeQtPageSurface(job);
}

std::string QtPrintService::FileLabel() const { return state_.GeneralFileLabel; }

reports::PageFoot QtPrintService::Foot() const {
  const ProgramVersion version = platform_.program.Version();
  return {version.major, version.minor, version.revision};
}

void QtPrintService::PrintSinglePage(const SinglePageCommand& command, const SinglePage& page) {
  std::unique_ptr<PrintJob> job = platform_.printing.StartJob();
  if (!job) {
    if (command.cancelTold) platform_.messages.Show(Cancelled());
    return;
  }
  // Declared after the job because the surface holds a reference to it and must be destroyed
  // first.
  const std::unique_ptr<PrintJobSurface> surface = Surface(*job);
  const int copies = job->choice().copies;
  const reports::DocumentResult result =
      reports::PrintDocumentPages(*surface, [&](reports::PageWriter& writer) {
        // Copies are drawn one after another into the same document, each numbered from 1; a
        // printer failure ends the loop early.
        for (int copy = 0; copy < copies && !surface->failed(); ++copy) {
          pageNumber_ = 1;
          page(writer, pageNumber_);
        }
      });
  pageNumber_ = 0;
  if (result != reports::DocumentResult::Printed) {
    platform_.messages.Show(reports::WithFailureReason(
        Notice{ProgramTitle, command.failureText, NoticeIcon::Warning}, job->failure()));
  }
}

void QtPrintService::PrintPipelinePage(const SinglePageCommand& command, const PipelinePage& page) {
  // Foot, date and label are taken once, before the job starts, so the copies agree even if
  // printing runs past midnight.
  const reports::PageFoot foot = Foot();
  const text::Date today = text::Today();
  const std::string fileLabel = FileLabel();
  PrintSinglePage(command, [&](reports::PageWriter& writer, int pageNumber) {
    page(writer, reports::PipelinePageHead(state_, fileLabel, pageNumber, today), foot);
  });
}

}  // namespace qkiro
