#include "core/text/box_number.h"

#include <cmath>
#include <limits>

#include "core/text/format.h"

namespace qkiro {
namespace {

std::optional<float> ToSingle(double value) {
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(value);
}

}  // namespace

std::optional<float> ReadSingle(std::string_view text) {
  const std::optional<double> value = text::ParseNumber(text);
  if (!value) return std::nullopt;
  return ToSingle(*value);
}

std::optional<float> LeadingSingle(std::string_view text) {
  return ToSingle(text::LeadingNumber(text));
}

}  // namespace qkiro
