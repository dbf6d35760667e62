/*
 * Checks the caption ControlKindCaption gives for each control kind, 0 to 7, in each spelling.
 * Four spellings share all names but two, so they are tested against one common list, while the
 * panel's options and tips have tables of their own. A kind outside the range gives an empty
 * caption.
 */
#include "core/model/control_kind_captions.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qkiro {
namespace {

// The spellings differ only in the kinds 3 and 5; every other kind reads the same everywhere.
TEST(ControlKindCaption, EachSpellingNamesIsolatingDrainageAndSupplyItsOwnWay) {
  struct Case {
    KindSpelling spelling;
    std::string_view isolatingDrainage;
    std::string_view supplyDemand;
  };
  const Case cases[] = {
      {KindSpelling::Grid, "Isolating + Drainage", "Supply/demand"},
      {KindSpelling::Listed, "Isolating + Drainage", "Off-take"},
      {KindSpelling::ViewLegend, "Isolating & Drainage", "Off-take"},
      {KindSpelling::ResultsLegend, "Isolating & Drainage", "Supply/ Demand"},
  };
  // Indexed by kind. The entries at 3 and 5 stay empty as they depend on the spelling, and the
  // loop below leaves those two kinds out.
  constexpr std::string_view others[] = {"Nothing",    "Drainage", "Isolating", "",
                                         "Non-return", "",         "Reservoir", "Pumpstation"};
  for (const Case& c : cases) {
    // Cast to a number so that a failing line can print which spelling it was.
    const int spelling = static_cast<int>(c.spelling);
    EXPECT_EQ(ControlKindCaption(3, c.spelling), c.isolatingDrainage) << spelling;
    EXPECT_EQ(ControlKindCaption(5, c.spelling), c.supplyDemand) << spelling;
    for (int kind : {0, 1, 2, 4, 6, 7}) {
      EXPECT_EQ(ControlKindCaption(kind, c.spelling), others[kind]) << spelling << " " << kind;
    }
    // Just below and just above the valid range: both must give an empty text and not read past a
    // table.
    EXPECT_EQ(ControlKindCaption(-1, c.spelling), "") << spelling;
    EXPECT_EQ(ControlKindCaption(8, c.spelling), "") << spelling;
  }
}

// The panel's options read like the grid's names, spaced where a caption wraps; their tips name
// each kind in full.
TEST(ControlKindCaption, ThePanelWordsItsOptionsAndTipsItsOwnWay) {
  struct Case {
    std::string_view option;
    std::string_view tip;
  };
  constexpr Case cases[] = {
      {"Nothing", "No control point"},    {"Drainage", "Drainage valve"},
      {"Isolating", "Isolating valve"},   {"Isolating +  drainage", "Isolating and drainage valve"},
      {"Non-return", "Non-return valve"}, {"Supply /      demand", "Off-take point"},
      {"Reservoir", "Reservoir"},         {"Pumpstation", "Pumpstation"},
  };
  // The kind is the index into the table, so the order of the rows above matters.
  for (int kind = 0; kind < 8; ++kind) {
    EXPECT_EQ(ControlKindCaption(kind, KindSpelling::PanelOption), cases[kind].option) << kind;
    EXPECT_EQ(ControlKindCaption(kind, KindSpelling::PanelTip), cases[kind].tip) << kind;
  }
  EXPECT_EQ(ControlKindCaption(8, KindSpelling::PanelTip), "");
}

}  // namespace
}  // namespace qkiro
