/*
 * Checks the search for a printer by name and the decision to restore a recorded printer. Names
 * must match exactly, including case and trailing blanks, and an empty name finds nothing.
 */
#include "core/shell/printer_choice.h"

#include <gtest/gtest.h>

namespace qkiro {
namespace {

TEST(SelectPrinter, MatchesTheFirstExactNameOnly) {
  // "Plotter" stands twice to show that the lower index, 1, is returned.
  const std::vector<std::string> installed = {"Office", "Plotter", "office", "Plotter"};
  struct Case {
    const char* name;
    std::optional<std::size_t> index;
  };
  const Case cases[] = {
      {"Office", 0},
      {"office", 2},
      {"Plotter", 1},
      {"OFFICE", std::nullopt},
      {"Office ", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SelectPrinter(installed, c.name), c.index) << c.name;
  EXPECT_EQ(SelectPrinter({}, "Office"), std::nullopt);
}

TEST(PrinterRestoreDue, OnlyForARecordedPrinterThatIsNoLongerCurrent) {
  EXPECT_TRUE(PrinterRestoreDue("Office", "Plotter"));
  EXPECT_FALSE(PrinterRestoreDue("Office", "Office"));
  EXPECT_FALSE(PrinterRestoreDue("", "Plotter"));
}

}  // namespace
}  // namespace qkiro
