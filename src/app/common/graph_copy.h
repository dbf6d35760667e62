#pragma once
// A right click's copy of a graph: its picture on the clipboard as a bitmap, with the wait
// pointer around the transfer.

namespace qkiro {

struct Platform;
class GraphWidget;

void CopyGraphToClipboard(Platform& platform, const GraphWidget& graph);

}  // namespace qkiro
