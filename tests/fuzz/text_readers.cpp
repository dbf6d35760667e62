// Every text reader of the text kit on arbitrary bytes: none may crash, hang or give a
// non-finite number, and the code page conversion must give every byte back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/fixed_text.h"
#include "core/text/format.h"
#include "core/text/short_date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (const auto value = qkiro::text::ParseNumber(bytes)) {
    if (!std::isfinite(*value)) __builtin_trap();
    (void)qkiro::text::Format(*value, "###,###,###,###,##0");
    (void)qkiro::text::GeneralText(*value);
  }
  const double leading = qkiro::text::LeadingNumber(bytes);
  if (!std::isfinite(leading)) __builtin_trap();
  (void)qkiro::text::Format(leading, "#0.000");

  const std::string utf8 = qkiro::text::Cp1252ToUtf8(bytes);
  if (qkiro::text::Utf8ToCp1252(utf8) != bytes) __builtin_trap();
  (void)qkiro::text::Utf8ToCp1252(bytes);

  const std::size_t width = size > 0 ? data[0] : 0;
  const std::string fixed = qkiro::text::FixedWidth(bytes, width);
  if (qkiro::text::CharacterCount(fixed) != width) __builtin_trap();
  (void)qkiro::text::Trim(bytes);

  if (const auto date = qkiro::text::ParseShortDate(bytes)) {
    if (qkiro::text::ParseShortDate(qkiro::text::ShortDateText(*date)) != date) __builtin_trap();
  }
  return 0;
}
