/*
 * Reacts to the mouse and close events the view windows share, turning a close of the frame into
 * the caller's own close function.
 */
#include "app/graphs/view_window_events.h"

#include <QEvent>
#include <utility>

#include "app/common/graph_copy.h"
#include "app/common/graph_widget.h"
#include "app/common/project_form.h"
#include "platform/platform.h"

namespace qkiro {

void CopyGraphOnRightClick(Platform& platform, const GraphWidget& graph, Qt::MouseButton button,
                           std::string copied) {
  if (button != Qt::RightButton) return;
  CopyGraphToClipboard(platform, graph, std::move(copied));
}

bool ViewWindowEvent(const ProjectForm& form, const QWidget& graph, Platform& platform,
                     const QObject* watched, QEvent* event, const std::function<void()>& close) {
  if (watched == form.frame() && event->type() == QEvent::Close) {
    // Ignoring the event keeps Qt from closing the frame by itself, so close() alone decides what
    // becomes of the window.
    event->ignore();
    close();
    return true;
  }
  if (event->type() == QEvent::MouseMove && watched != &graph) {
    platform.pointer.Set(PointerShape::Default);
  }
  return false;
}

}  // namespace qkiro
