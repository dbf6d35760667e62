#pragma once
// The printed pages of the curve graphs: the economic results page of a pumping system, with
// the economic comparison as last drawn, and the pump view's pump curve page.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/draw/display_list.h"
#include "core/draw/text_metrics.h"
#include "core/reports/page_frame.h"

namespace qkiro::reports {

// Width of each printed cell of the comparison table: a longer text is cut, a shorter one
// padded with blanks.
inline constexpr std::size_t ComparisonCellWidth = 19;

// Where the economic comparison prints, millimetres, under a head of one line a text.
inline constexpr PageRect CostGraphRect{8, 122, 105, 75};

// The economic comparison drawn anew for a rectangle of the given size in twips with the page's
// text metrics: the page paints texts at their own size, so a drawing squeezed from the
// window's picture would put its value labels over the axis.
using CostGraphDrawing =
    std::function<draw::DisplayList(double width, double height, const draw::TextMetrics& metrics)>;

struct EconomicResultsPage {
  std::int16_t systemType = 0;  // only a pumping system (0) has the page
  std::int16_t economicPeriod = 0;
  float escalationRate = 0;  // percent
  float discountRate = 0;
  draw::DisplayList costGraph;                 // the economic comparison as last drawn
  CostGraphDrawing drawCostGraph;              // when set, printed in place of costGraph
  std::array<std::string, 4> escalationTexts;  // lblEscalationRates 0 to 3
  std::string savingCaption;                   // lblSaving
  std::vector<std::vector<std::string>> grid;  // the economic grid, row 0 its titles
};

// One page, from the head to the foot, which ends it; head.pageNumber goes up by 1 first, and
// by 1 more for a next page a grown head leaves what does not fit. A system other than pumping,
// or an empty grid, prints nothing and counts no page.
void PrintEconomicResults(PageWriter& page, PageHead& head, const PageFoot& foot,
                          const EconomicResultsPage& results);

// One page, from the head to the foot: the pump view's graph as it shows it, with its legend;
// under a grown head what does not fit goes on on a next page, numbered one more.
void PrintPumpCurve(PageWriter& page, const PageHead& head, const PageFoot& foot,
                    const draw::DisplayList& graph);

}  // namespace qkiro::reports
