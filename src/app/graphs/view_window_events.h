#pragma once
// What the two view windows do alike with the pointer and their close box.

#include <QtCore/qnamespace.h>
#include <functional>
#include <string>

class QEvent;
class QObject;
class QWidget;

namespace qkiro {

struct Platform;
class GraphWidget;
class ProjectForm;

// A right click on the graph copies it, then says what was copied.
void CopyGraphOnRightClick(Platform& platform, const GraphWidget& graph, Qt::MouseButton button,
                           std::string copied);

// The close box runs the window's own close instead of hiding the window; a move away from the
// graph gives the pointer its default shape again. True when the event was the close box's.
[[nodiscard]] bool ViewWindowEvent(const ProjectForm& form, const QWidget& graph,
                                   Platform& platform, const QObject* watched, QEvent* event,
                                   const std::function<void()>& close);

}  // namespace qkiro
