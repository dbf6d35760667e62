#pragma once
// The "PROFILE PLOT:" pages: the profile view's page and the results window's page. Both print
// the graph as last drawn with its stretch and a legend between the page head and foot; they
// differ in their columns, the heading's emphasis, the graph's rectangle and the legend's words.

#include <cstdint>
#include <string>

#include "core/draw/display_list.h"
#include "core/engine/analysis_table.h"
#include "core/reports/page_frame.h"

namespace qkiro::reports {

struct ProfileViewPage {
  draw::DisplayList graph;  // the view's persistent image
  float begin = 0;          // the lists' chosen distances
  float end = 0;
  std::int16_t distanceUnit = 0;
  bool hideHGL = false;
  float roughness = 0;
  std::int16_t roughnessUnit = 0;
  std::string flowCaption;  // as the view shows it
  bool sewage = false;
};

struct ResultsGraphPage {
  draw::DisplayList graph;  // the plot as the results window shows it
  std::string beginText;    // the lists' texts
  std::string endText;
  std::int16_t distanceUnit = 0;
  bool newPipeline = true;  // the theoretic pipeline is shown, not the optimized one
  std::string analysesText;
  bool sewage = false;
};

// One page each, from the head to the foot, which ends it. Under a grown head what does not
// fit goes on on a next page, numbered one more (for the results page: head.pageNumber goes
// up by 1).
void PrintProfileView(PageWriter& page, const PageHead& head, const PageFoot& foot,
                      const ProfileViewPage& view);
void PrintResultsGraph(PageWriter& page, PageHead& head, const PageFoot& foot,
                       const ResultsGraphPage& results);

// The results page of a whole-line graph as the last drawing stored it (the print job's new
// and optimized plots): the distances of the table's first and last points in the display
// unit (metres per unit: distanceFactor), in their general text. A table without points
// prints no distances.
[[nodiscard]] ResultsGraphPage StoredGraphPage(const draw::DisplayList& graph,
                                               const AnalysisTable& table, float distanceFactor,
                                               std::int16_t distanceUnit, bool newPipeline,
                                               std::string analysesText, bool sewage);

// The unit after a printed distance: "m", "km", "ft", "yards" or "miles"; empty for another code.
[[nodiscard]] std::string DistanceUnitText(std::int16_t code);

}  // namespace qkiro::reports
