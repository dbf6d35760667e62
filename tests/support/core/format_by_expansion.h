#pragma once
// Pattern formatting read straight off the rule: the value's exact decimal expansion, rounded
// on its digits, then laid out by the pattern. Slow, and kept so that the tests hold the fast
// Format against it.

#include <string>
#include <string_view>

namespace qkiro::test {

[[nodiscard]] std::string FormatByExpansion(double value, std::string_view pattern);

}  // namespace qkiro::test
