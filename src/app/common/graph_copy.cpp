#include "app/common/graph_copy.h"

#include "app/common/graph_widget.h"
#include "core/model/message_titles.h"
#include "platform/platform.h"

namespace qkiro {

void CopyGraphToClipboard(Platform& platform, const GraphWidget& graph, std::string copied) {
  {
    const PointerGuard wait(platform.pointer, PointerShape::Wait);
    draw::DisplayList picture = graph.displayList();
    // A graph not drawn yet is copied blank at its size.
    if (picture.items.empty()) {
      picture.width = graph.innerWidthTwips();
      picture.height = graph.innerHeightTwips();
    }
    platform.clipboard.Clear();
    // With the pictures the graph shows.
    platform.clipboard.SetPicture(DisplayListImage(picture, graph.pictures()));
  }
  platform.messages.Show(Notice{ProgramTitle, std::move(copied), NoticeIcon::Information});
}

}  // namespace qkiro
