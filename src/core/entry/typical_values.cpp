/*
 * Holds the typical rupture and roughness of each pipe material and looks them up by list
 * position. TypicalValuesOf does the range check, and TypicalRupture relies on its null result.
 * The table is constant, so the pointers and references handed out stay valid.
 */
#include "core/entry/typical_values.h"

namespace qkiro {
namespace {

// A row's position is its material code, so moving a row changes the values every stored code
// leads to.
constexpr std::array<TypicalPipeValues, PipeMaterialCount> kTable = {{
    {"HDPE", 15, "15 %", "0.03", "0.03 mm", "0.0012", "0.0012''"},
    {"LDPE", 15, "15 %", "0.03", "0.03 mm", "0.0012", "0.0012''"},
    {"uPVC", 15, "15 %", "0.03", "0.03 mm", "0.0012", "0.0012''"},
    {"Fibre cement", 50, "50 %", "0.03", "0.03 mm", "0.0012", "0.0012''"},
    {"GRP", 15, "15 %", "0.04", "0.04 mm", "0.0016", "0.0016''"},
    {"Rubber lined", 15, "15 %", "0.05", "0.05 mm", "0.0020", "0.0020''"},
    {"New steel", 15, "15 %", "0.06", "0.06 mm", "0.0024", "0.0024''"},
    {"Ductile iron", 15, "15 %", "0.15", "0.15 mm", "0.0059", "0.0059''"},
    {"Cast iron", 15, "15 %", "0.3", "0.30 mm", "0.0118", "0.0118''"},
    {"Medium steel", 15, "15 %", "0.3", "0.30 mm", "0.0118", "0.0118''"},
    {"Corroded steel", 15, "15 %", "3.0", "3.00 mm", "0.1181", "0.1181''"},
}};

}  // namespace

const std::array<TypicalPipeValues, PipeMaterialCount>& TypicalPipeValueTable() { return kTable; }

const TypicalPipeValues* TypicalValuesOf(int material) {
  // Checked before the cast, as a negative code would turn into a huge index. Code 3 gives the row
  // with rupture 50; -1 and 11 give null.
  if (material < 0 || material >= PipeMaterialCount) return nullptr;
  return &kTable[static_cast<std::size_t>(material)];
}

std::string_view TypicalRoughnessShown(const TypicalPipeValues& values, int unit) {
  return unit == 0 ? values.millimetresShown : values.inchesShown;
}

std::string_view TypicalRoughnessWritten(const TypicalPipeValues& values, int unit) {
  return unit == 0 ? values.millimetres : values.inches;
}

std::optional<int> TypicalRupture(int material) {
  const TypicalPipeValues* values = TypicalValuesOf(material);
  if (values == nullptr) return std::nullopt;
  return values->rupture;
}

}  // namespace qkiro
