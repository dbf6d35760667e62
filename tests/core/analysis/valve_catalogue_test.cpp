/*
 * Checks the list of air valves built for a fluid, from which entries are read by number with
 * their size, family, name and capacity. The Catalogue helper puts the settings in place and
 * builds once, as the capacities are worked out during the build for the allowable vacuum. Without
 * a standardised size the list holds single valves and then multiples of the larger ones; with one
 * it holds 1 to 50 valves of that size. The entries lie in parallel arrays that count from 1, and
 * a size of 0 marks an unused entry.
 */
#include "core/analysis/valve_catalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/text/fixed_text.h"

namespace qkiro {
namespace {

// The settings must be written before BuildValveCatalogue runs. A later change to state or si has
// no effect on the entries until the catalogue is built again, as the rebuild test does.
struct Catalogue {
  Catalogue(Fluid fluid, int standardised, float vacuum) {
    state.FluidType = static_cast<std::int16_t>(fluid);
    state.StandardisedSize = static_cast<std::int16_t>(standardised);
    si->AllowableVacuum = vacuum;
    BuildValveCatalogue(state, *si, catalogue);
  }
  // Counts up to the first size of 0, so it relies on entries being filled without gaps. The bound
  // is tested before the read, which keeps a full catalogue from being read past its last entry.
  int Filled() const {
    int count = 0;
    while (count < ValveCatalogueSize && catalogue.ValveEntrySize[count + 1] != 0) ++count;
    return count;
  }
  ProjectState state;
  std::unique_ptr<SIValues> si = std::make_unique<SIValues>();
  ValveCatalogue catalogue;
};

// Names are stored padded to a fixed width, so the name of an unused entry is a field of blanks
// and not an empty string.
std::string Name(std::string_view name) { return text::FixedWidth(name, ValveEntryNameWidth); }

struct CapacityCase {
  Fluid fluid;
  float vacuum;  // bar
  int entry;
  float capacity;  // m³/s
  friend void PrintTo(const CapacityCase& c, std::ostream* os) {
    *os << (c.fluid == Fluid::Water ? "water" : "sewage") << " entry " << c.entry << " at "
        << c.vacuum << " bar";
  }
};

class CatalogueCapacity : public testing::TestWithParam<CapacityCase> {};

// At the three table pressures the entry holds its figure; below 0.1 and above 0.35 bar the
// nearest figure; between them a straight line.
TEST_P(CatalogueCapacity, IsInterpolatedAtTheAllowableDifferentialPressure) {
  const CapacityCase& c = GetParam();
  // Size 0 selects the list of mixed sizes, to which the entry numbers of the cases refer.
  const Catalogue built(c.fluid, 0, c.vacuum);
  EXPECT_FLOAT_EQ(built.catalogue.ValveEntryCapacity[c.entry], c.capacity);
}

// 0.15 bar lies halfway between the figures at 0.1 and 0.2 bar: (0.03243 + 0.04307) / 2 = 0.03775.
// Nothing is extrapolated, so 0.05 bar gives the figure of 0.1 bar and 0.5 bar that of 0.35 bar.
// For an entry of several valves the capacity is that of the whole group.
INSTANTIATE_TEST_SUITE_P(BothFamilies, CatalogueCapacity,
                         testing::Values(CapacityCase{Fluid::Water, 0.05f, 1, 0.03243f},
                                         CapacityCase{Fluid::Water, 0.1f, 1, 0.03243f},
                                         CapacityCase{Fluid::Water, 0.15f, 1,
                                                      0.03775f},  // 37.75 l/s
                                         CapacityCase{Fluid::Water, 0.2f, 1, 0.04307f},
                                         CapacityCase{Fluid::Water, 0.35f, 1, 0.05095f},
                                         CapacityCase{Fluid::Water, 0.5f, 1, 0.05095f},
                                         CapacityCase{Fluid::Water, 0.2f, 8, 6.20141f},
                                         // 6 x 8 in at 0.1 bar: 6 × 2075.32 l/s.
                                         CapacityCase{Fluid::Water, 0.1f, 13, 12.45192f},
                                         CapacityCase{Fluid::Sewage, 0.1f, 1, 0.095f},
                                         // 4 in at 0.3 bar: 0.1 × (515 - 452.4) / 0.15 + 452.4 l/s.
                                         CapacityCase{Fluid::Sewage, 0.3f, 3, 0.4941333f},
                                         CapacityCase{Fluid::Sewage, 0.35f, 5, 2.063f},
                                         CapacityCase{Fluid::Sewage, 0.2f, 10, 6 * 1.8125f}));

TEST(BuildValveCatalogue, WaterHoldsItsEightSizesThenTheMultiples) {
  const Catalogue built(Fluid::Water, 0, 0.1f);
  const ValveCatalogue& c = built.catalogue;
  EXPECT_EQ(built.Filled(), 13);
  // Element 0 is a filler. After the 12 in valve come 2 x 6, 2 x 8, 4 x 6, 4 x 8 and 6 x 8 in, so
  // a size alone does not identify an entry.
  const int sizes[] = {0, 1, 2, 3, 4, 6, 8, 10, 12, 6, 8, 6, 8, 8};
  for (int k = 1; k <= 13; ++k) {
    EXPECT_EQ(c.ValveEntrySize[k], sizes[k]) << k;
    EXPECT_EQ(c.ValveEntryFamily[k], 1) << k;
  }
  EXPECT_EQ(c.ValveEntryName[1], Name("TDA Double Acting air valve"));
  EXPECT_EQ(c.ValveEntryName[9], Name("2 x TDA Double Acting air valve"));
  EXPECT_EQ(c.ValveEntryName[12], Name("4 x TDA Double Acting air valve"));
  EXPECT_EQ(c.ValveEntryName[13], Name("6 x TDA Double Acting air valve"));
  // A group holds the single figure times its count at the table pressures as well: 2 × 1.55035 =
  // 3.1007 m³/s.
  EXPECT_FLOAT_EQ(c.ValveEntryCapacity02[9], 2 * 1.55035f);
  EXPECT_FLOAT_EQ(c.ValveEntryCapacity035[10], 2 * 3.26064f);
  // Not in ascending order: the multiples of 6 and 8 in start below the 12 in valve, and
  // 4 x 6 in falls short of it by 0.01 l/s at 0.2 bar.
  EXPECT_LT(c.ValveEntryCapacity[9], c.ValveEntryCapacity[8]);
  // Equal at 0.1 bar but not at 0.2 bar, so the order of these two entries by capacity depends on
  // the pressure.
  EXPECT_FLOAT_EQ(c.ValveEntryCapacity01[11], c.ValveEntryCapacity01[8]);
  // Near 6.2 a single has steps of about 0.0000005, so the small difference of 0.00001 is inexact
  // and needs an absolute tolerance.
  EXPECT_NEAR(c.ValveEntryCapacity02[8] - c.ValveEntryCapacity02[11], 0.00001f, 1e-6f);
  EXPECT_EQ(c.ValveEntryName[14], Name(""));
  EXPECT_EQ(c.ValveEntryCapacity[14], 0);
}

TEST(BuildValveCatalogue, SewageHoldsItsFiveSizesThenTheMultiplesInAscendingCapacity) {
  const Catalogue built(Fluid::Sewage, 0, 0.2f);
  const ValveCatalogue& c = built.catalogue;
  EXPECT_EQ(built.Filled(), 10);
  const int sizes[] = {0, 2, 3, 4, 6, 8, 6, 8, 6, 8, 8};
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(c.ValveEntrySize[k], sizes[k]) << k;
    EXPECT_EQ(c.ValveEntryFamily[k], 2) << k;
    // Starts at the second entry, because entry 0 is not part of the list. The test is strict:
    // equal neighbours would fail.
    if (k > 1) {
      EXPECT_GT(c.ValveEntryCapacity[k], c.ValveEntryCapacity[k - 1]) << k;
    }
  }
  EXPECT_EQ(c.ValveEntryName[5], Name("TDS Double Acting air valve"));
  EXPECT_EQ(c.ValveEntryName[6], Name("2 x TDS Double Acting air valve"));
  EXPECT_EQ(c.ValveEntryName[10], Name("6 x TDS Double Acting air valve"));
}

TEST(BuildValveCatalogue, AStandardisedSizeGivesOneToFiftyValvesOfThatSize) {
  const Catalogue built(Fluid::Water, 3, 0.1f);
  const ValveCatalogue& c = built.catalogue;
  EXPECT_EQ(built.Filled(), 50);
  // A single valve carries its count here, whereas the first entry of the mixed list has no such
  // prefix.
  EXPECT_EQ(c.ValveEntryName[1], Name("1 x TDA Double Acting air valve"));
  EXPECT_EQ(c.ValveEntryName[50], Name("50 x TDA Double Acting air valve"));
  for (int i = 1; i <= 50; ++i) {
    EXPECT_EQ(c.ValveEntrySize[i], 3) << i;
    EXPECT_FLOAT_EQ(c.ValveEntryCapacity[i], static_cast<float>(i) * 0.33205f) << i;
  }
}

// Water offers sizes 1 to 6 and sewage 1 to 5; anything else builds the catalogue of sizes
// not standardised instead of reading past the family's table.
TEST(BuildValveCatalogue, AStandardisedSizeOutsideTheFluidsListCountsAsNotStandardised) {
  struct Case {
    Fluid fluid;
    int size;
    int filled;
  };
  // The count tells which list was built: 50 for a standardised size, 13 or 10 for the mixed list
  // of water or sewage. Size 6 is accepted for water and ignored for sewage, so the limit depends
  // on the fluid.
  for (const Case& c :
       {Case{Fluid::Water, 6, 50}, Case{Fluid::Water, 7, 13}, Case{Fluid::Water, 9, 13},
        Case{Fluid::Water, -1, 13}, Case{Fluid::Sewage, 5, 50}, Case{Fluid::Sewage, 6, 10}}) {
    const Catalogue built(c.fluid, c.size, 0.2f);
    EXPECT_EQ(built.Filled(), c.filled) << c.size;
    EXPECT_EQ(EffectiveStandardisedSize(built.state), c.filled == 50 ? c.size : 0) << c.size;
  }
}

TEST(BuildValveCatalogue, ARebuildClearsTheEntriesTheNewFamilyDoesNotFill) {
  Catalogue built(Fluid::Water, 0, 0.2f);
  // The same catalogue object is used again. Sewage fills 10 entries where water filled 13, so
  // without clearing, entries 11 to 13 would still offer water valves after the sewage list.
  built.state.FluidType = 1;
  BuildValveCatalogue(built.state, *built.si, built.catalogue);
  for (int k = 11; k <= 13; ++k) {
    EXPECT_EQ(built.catalogue.ValveEntryName[k], Name("")) << k;
    EXPECT_EQ(built.catalogue.ValveEntrySize[k], 0) << k;
    EXPECT_EQ(built.catalogue.ValveEntryCapacity[k], 0) << k;
  }
}

// The metric size is looked up and not calculated: 3 in is 80 mm although 1 in is 25 mm. A size
// without an entry, such as 5 or 0, gives a dash in either unit. The inch mark is two single
// quotes.
TEST(NominalSizeText, IsMetricByTheSizeTableOrTheInchesWithTheInchMark) {
  EXPECT_EQ(NominalSizeText(1, false), "25 mm");
  EXPECT_EQ(NominalSizeText(3, false), "80 mm");
  EXPECT_EQ(NominalSizeText(12, false), "300 mm");
  EXPECT_EQ(NominalSizeText(4, true), "4''");
  EXPECT_EQ(NominalSizeText(10, true), "10''");
  EXPECT_EQ(NominalSizeText(5, false), "-");
  EXPECT_EQ(NominalSizeText(0, true), "-");
}

}  // namespace
}  // namespace qkiro
