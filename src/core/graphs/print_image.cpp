/*
 * Picks the session's image for a pipeline and replaces it only with a drawing flagged as a
 * whole-line result. RenderPrintImage draws into a local result first, so a refused drawing never
 * touches the kept image.
 */
#include "core/graphs/print_image.h"

namespace qkiro {

draw::DisplayList* PrintImageOf(AnalysisSession& session, ProfileMember member) {
  switch (member) {
    case ProfileMember::New:
      return &session.picPrintNew;
    case ProfileMember::Optimized:
      return &session.picPrintOptimized;
    case ProfileMember::View:
      break;
  }
  return nullptr;
}

void KeepPrintImage(AnalysisSession& session, ProfileMember member, const ProfileDrawing& drawing) {
  if (!drawing.printImage) return;
  if (draw::DisplayList* image = PrintImageOf(session, member)) *image = drawing.list;
}

bool RenderPrintImage(AnalysisSession& session, ProfileGraphRequest request,
                      const draw::TextMetrics& metrics) {
  if (PrintImageOf(session, request.member) == nullptr) return false;
  // The request is a by-value copy, so forcing the whole line here leaves the caller's own
  // selection alone; without it the drawing would not be flagged for printing.
  request.fromLists = false;
  const AnalysisTable& table =
      request.member == ProfileMember::Optimized ? *session.optimized : *session.table;
  const ProfileGraphResult result =
      DrawProfileGraph(request, TableGraphData(table, *session.si), metrics);
  if (!result.drawn()) return false;
  KeepPrintImage(session, request.member, result.drawing);
  return true;
}

}  // namespace qkiro
