#pragma once
// The unit converter's tables and its conversion: six unit groups, each an ordered list of units
// with the value of one unit in the group's base unit. A value converts as value × factor of the
// source unit ÷ factor of the target unit.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/notice.h"

namespace qkiro {

struct ConverterUnit {
  std::string_view text;  // the list text, also the key the conversion finds the factor by
  double factor = 0;      // base units in one of this unit
};

struct UnitGroup {
  std::string_view name;
  std::span<const ConverterUnit> units;
};

// "Area", "Flow rate", "Length", "Pressure", "Time", "Volume", in list order.
[[nodiscard]] std::span<const UnitGroup> UnitGroups();

// The group names, to fill the group list.
[[nodiscard]] std::vector<std::string> UnitGroupNames();

// The unit texts of the group whose name equals the text without its surrounding blanks (letter
// case counting); none for any other text.
[[nodiscard]] std::vector<std::string> UnitTexts(std::string_view groupText);

// The caption of the result label before any conversion and after every edit.
inline constexpr std::string_view ConverterPending = "=";

struct [[nodiscard]] Conversion {
  std::optional<std::string> caption;  // " = " and the result
  std::optional<Notice> notice;        // the value could not be converted; the label stays
};

// Converts the value text from one unit to another of the group, each list text taken without its
// surrounding blanks. A unit text the group does not hold has the factor 0; a value that is no
// number, a target factor of 0, or a result beyond the double range is a failure.
Conversion ConvertUnits(std::string_view groupText, std::string_view fromText,
                        std::string_view toText, std::string_view valueText);

}  // namespace qkiro
