/*
 * Checks the fixed table of typical pipe values: the name, rupture and roughness texts behind a
 * material code, and the answer to a code that is not in the table. TypicalValuesOf turns a code
 * into an entry, and the roughness functions then read that entry by unit position, 0 for
 * millimetres.
 */
#include "core/entry/typical_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/general_form.h"

namespace qkiro {
namespace {

struct MaterialCase {
  int code;
  const char* name;
  int rupture;
  // The written text and the shown one differ in decimals as well as in the unit: 0.3 is written
  // "0.3" but shown as "0.30 mm". The inch texts are the millimetres over 25.4 at four decimals,
  // so 0.3 gives 0.0118.
  const char* mmWritten;
  const char* mmShown;
  const char* inWritten;
  const char* inShown;
};

TEST(TypicalPipeValues, HoldTheTextsOfEveryMaterial) {
  const MaterialCase cases[] = {
      {0, "HDPE", 15, "0.03", "0.03 mm", "0.0012", "0.0012''"},
      {3, "Fibre cement", 50, "0.03", "0.03 mm", "0.0012", "0.0012''"},
      {4, "GRP", 15, "0.04", "0.04 mm", "0.0016", "0.0016''"},
      {5, "Rubber lined", 15, "0.05", "0.05 mm", "0.0020", "0.0020''"},
      {6, "New steel", 15, "0.06", "0.06 mm", "0.0024", "0.0024''"},
      {7, "Ductile iron", 15, "0.15", "0.15 mm", "0.0059", "0.0059''"},
      {8, "Cast iron", 15, "0.3", "0.30 mm", "0.0118", "0.0118''"},
      {9, "Medium steel", 15, "0.3", "0.30 mm", "0.0118", "0.0118''"},
      {10, "Corroded steel", 15, "3.0", "3.00 mm", "0.1181", "0.1181''"},
  };
  for (const MaterialCase& c : cases) {
    const TypicalPipeValues* values = TypicalValuesOf(c.code);
    // Ends the test on a missing entry, since the checks below dereference the pointer.
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->panelName, c.name);
    EXPECT_EQ(values->ruptureShown, std::to_string(c.rupture) + " %");
    EXPECT_EQ(TypicalRupture(c.code), c.rupture);
    EXPECT_EQ(TypicalRoughnessWritten(*values, 0), c.mmWritten);
    EXPECT_EQ(TypicalRoughnessShown(*values, 0), c.mmShown);
    EXPECT_EQ(TypicalRoughnessWritten(*values, 1), c.inWritten);
    EXPECT_EQ(TypicalRoughnessShown(*values, 1), c.inShown);
    // Any position but 0 reads as inches, "no unit" included.
    EXPECT_EQ(TypicalRoughnessWritten(*values, -1), c.inWritten);
  }
}

TEST(TypicalPipeValues, FollowTheMaterialListAndOnlyIt) {
  const std::vector<std::string> items = PipeMaterialItems();
  ASSERT_EQ(items.size(), TypicalPipeValueTable().size());
  // Position 2 stands in for the order of the whole list.
  EXPECT_EQ(TypicalPipeValueTable()[2].panelName, items[2]);
  for (int code : {-1, 11, 99}) {
    EXPECT_EQ(TypicalValuesOf(code), nullptr);
    EXPECT_EQ(TypicalRupture(code), std::nullopt);
  }
}

}  // namespace
}  // namespace qkiro
