/*
 * Turns the rows of an analysis table into two blocks of text lines appended to the caller's list:
 * first levels, pressures and valve classes, then the air valves on both sides of each point. Both
 * loops run over the same clamped row count, so a row number means the same point in either block.
 * Stored lengths are divided by the display factors just before printing, and the table itself is
 * not changed.
 */
#include "core/analysis/gradeline_tables.h"

#include <algorithm>
#include <string>

#include "core/engine/single.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using engine_detail::RoundToSingle;

// A level or distance as the tables show it.
CommentLine& Number(CommentLine& line, double value, std::size_t width) {
  // Rounding to single comes before formatting, so the three decimals printed are those of a
  // single and not of the double quotient passed in.
  return line.Number(RoundToSingle(value), "#0.000", width);
}

}  // namespace

void ListGradelineResults(const SIValues& si, const AnalysisTable& table, CommentList& comments) {
  // The clamp keeps both loops inside the table whatever count is stored; a count of zero or less
  // prints titles and headings without rows.
  const int n = std::clamp<int>(table.AnalysisPointCount, 0, MaxAnalysisPoints);
  const double distanceFactor = si.DistanceFactor;
  const double levelFactor = si.LevelFactor;

  AddSectionTitle(comments, "HYDRAULIC AND STATIC GRADELINE CALCULATIONS");
  comments.push_back(JoinFields({{"Number", 6},
                                 {"Distance", 12},
                                 {"Invert level", 12},
                                 {"HGL", 11},
                                 {"Pressure", 11},
                                 {"Valve class", 11},
                                 {"Static pressure", 15}}));
  comments.push_back(std::string(99, '-'));
  for (int i = 1; i <= n; ++i) {
    const double x = table.AnalysisChainage[i][1];
    const double z = table.AnalysisLevel[i][1];
    const double hgl = table.HGL[i];
    CommentLine line;
    line.Number(i, "0", 6);
    Number(line, x / distanceFactor, 12);
    Number(line, z / levelFactor, 12);
    Number(line, hgl / levelFactor, 11);
    Number(line, (hgl - z) / levelFactor, 11);
    line.Field(text::FormatText(table.ValveClassText[i][1], "#0.000"), 11);
    // StaticGradeline is multiplied by the level factor before z is taken off, so it counts as a
    // display-unit level, unlike HGL. With a factor of 0.3048, a static level of 100 and z = 15.24
    // give (30.48 - 15.24) / 0.3048 = 50.
    Number(line, (levelFactor * table.StaticGradeline[i] - z) / levelFactor, 15);
    comments.push_back(line.Take());
  }
  for (const char* line :
       {"The static pressures were calculated based on the maximum static gradeline of the "
        "pipeline",
        "system. Additional surge analysis is required to obtain dynamic pressure envelopes. "
        "Valve",
        "class selection was however based on normal operating pressures. The static gradeline "
        "is the",
        "supply reservoir water level if it is a gravity system and maximum HGL in case of a "
        "pumping",
        "system. The cut-off head of the pump curve could however be a higher pressure."}) {
    comments.emplace_back(line);
  }
  comments.emplace_back();

  comments.emplace_back("REQUIRED AIR VALVES ON PIPELINE ");
  comments.emplace_back();
  // The closing " |" is added here and again in each row below; change the two together or the
  // right edge no longer lines up.
  comments.push_back(JoinFields({{"Number", 6},
                                 {"Description (US)", 28},
                                 {"Description (DS)", 28},
                                 {"Size (US)", 9},
                                 {"Size (DS)", 9}}) +
                     " |");
  comments.push_back(std::string(95, '-'));
  for (int i = 1; i <= n; ++i) {
    comments.push_back(CommentLine()
                           .Number(i, "0", 6)
                           .Field(text::TrimView(table.ValveDescription[i][1]), 28)
                           .Field(text::TrimView(table.ValveDescription[i][2]), 28)
                           .Field(table.ValveSizeText[i][1], 9)
                           .Field(table.ValveSizeText[i][2], 9)
                           .Append(" |")
                           .Take());
  }
  comments.emplace_back();
}

}  // namespace qkiro
