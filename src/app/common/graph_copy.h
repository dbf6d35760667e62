#pragma once
// A right click's copy of a graph: its picture on the clipboard as a bitmap, with the wait
// pointer around the transfer, then the information that says what was copied.

#include <string>

namespace qkiro {

struct Platform;
class GraphWidget;

void CopyGraphToClipboard(Platform& platform, const GraphWidget& graph, std::string copied);

}  // namespace qkiro
