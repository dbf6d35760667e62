#pragma once
// The program's print service: Qt page surfaces on the platform's print jobs, the page counter
// of the document being printed, and the project's file label from the project state.

#include "app/common/print_service.h"

namespace qkiro {

struct Platform;
struct ProjectState;

class QtPrintService final : public PrintService {
 public:
  QtPrintService(Platform& platform, const ProjectState& state)
      : platform_(platform), state_(state) {}

  [[nodiscard]] std::unique_ptr<PrintJobSurface> Surface(PrintJob& job) override;
  [[nodiscard]] std::int16_t& PageNumber() override { return pageNumber_; }
  [[nodiscard]] std::string FileLabel() const override;
  [[nodiscard]] reports::PageFoot Foot() const override;
  void PrintSinglePage(const SinglePageCommand& command, const SinglePage& page) override;
  void PrintPipelinePage(const SinglePageCommand& command, const PipelinePage& page) override;

 private:
  Platform& platform_;
  const ProjectState& state_;
  std::int16_t pageNumber_ = 0;
};

}  // namespace qkiro
