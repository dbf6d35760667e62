// A number from outside (a paste into a box, a drop, an import cell) on arbitrary bytes under a
// point, a comma and a blank-grouping desktop: the reading never crashes, and a refusal names two
// readings that differ. The first input and every hundredth after it are read again repeated to
// the length of a long paste, so a reading that grows faster than its text runs past the
// fuzzer's time limit at once, and again when that input is run alone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/number_format.h"

namespace {

constexpr std::size_t LongPaste = std::size_t{128} * 1024;

void Read(std::string_view text, const qkiro::text::NumberFormat& desktop) {
  const qkiro::text::OutsideNumber read = qkiro::text::ReadOutsideNumber(text, desktop);
  if (read.text) return;
  if (!std::isfinite(read.first.value) || !std::isfinite(read.second.value)) __builtin_trap();
  if (read.first.value == read.second.value) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using qkiro::text::NumberFormat;
  static const NumberFormat desktops[] = {qkiro::text::PointFormat, NumberFormat{",", "."},
                                          NumberFormat{",", "\u202F"}};
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const NumberFormat& desktop = desktops[size > 0 ? data[0] % 3 : 0];
  Read(bytes, desktop);
  static unsigned calls = 0;
  if (size == 0 || calls++ % 100 != 0) return 0;
  std::string paste;
  paste.reserve(LongPaste);
  while (paste.size() < LongPaste) paste += bytes;
  Read(paste, desktop);
  return 0;
}
