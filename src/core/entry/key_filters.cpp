/*
 * Decides character by character what a profile grid cell accepts, and applies that same decision
 * to whole texts. GridColumnTakes is the shared rule: TypeableGridText replays a text through it
 * from the left, and KeptGridText filters text columns with it. Nothing is remembered between
 * calls, so the caller passes in the text the cell keeps.
 */
#include "core/entry/key_filters.h"

#include <utility>

#include "core/entry/grid_moves.h"
#include "core/model/project_state.h"
#include "core/text/fixed_text.h"

namespace qkiro {
namespace {

constexpr int kInvertLevelColumn = 3;

}  // namespace

bool SupplyDemandBoxTakes(int character, std::string_view kept) {
  return NumericBoxTakes(character, kept) || character == '+' || character == '-';
}

bool IsNumericGridColumn(int column) {
  return column == 2 || column == kInvertLevelColumn || column == 4 || column == 8 || column == 9;
}

bool NumericGridColumnTakes(int character, std::string_view kept) {
  return NumericBoxTakes(character, kept) || character == EscChar;
}

bool GridColumnTakes(int column, int character, std::string_view kept, std::size_t position) {
  // A description keeps only what the file's code page holds; control keys act as ever.
  if (IsPaddedTextColumn(column)) {
    return character < SpaceChar || text::IsCodePageCharacter(static_cast<char32_t>(character));
  }
  if (!IsNumericGridColumn(column)) return true;
  if (NumericGridColumnTakes(character, kept)) return true;
  // With "5" kept, a minus at position 0 is taken and gives "-5"; with "-5" kept, a second one is
  // refused.
  return column == kInvertLevelColumn && character == '-' && position == 0 &&
         kept.find('-') == std::string_view::npos;
}

std::string_view GridColumnHint(int column) {
  if (IsPaddedTextColumn(column)) return text::CodePageHint;
  if (column == kInvertLevelColumn) {
    return "Type digits, one decimal point and a minus sign in front";
  }
  return NumericBoxHint;
}

bool TypeableGridText(int column, std::string_view text) {
  if (!IsNumericGridColumn(column)) return true;
  return TypeableText(text, [column](int character, std::string_view before) {
    return GridColumnTakes(column, character, before, before.size());
  });
}

int GridColumnMaxLength(int column) { return IsPaddedTextColumn(column) ? PointTextWidth : 0; }

KeptCellText KeptGridText(int column, std::string_view text) {
  if (IsNumericGridColumn(column)) return {std::string(text), {}, {}};
  // GridColumnTakes lets control keys through for typing, so the test against SpaceChar is what
  // drops a tab or line end here.
  text::KeptCharacters kept = text::KeepCharacters(text, [column](char32_t c) {
    return c >= SpaceChar && GridColumnTakes(column, static_cast<int>(c));
  });
  // A save trims the cell: blanks a left-out character leaves at an end are not kept.
  KeptCellText cell{text::Trim(kept.text), std::move(kept.left), {}};
  const int width = GridColumnMaxLength(column);
  // Trimming came first, so leading blanks use up none of the width. A text of 30 characters keeps
  // 25 and reports the other 5 in cut; a blank ending the kept part is trimmed without being
  // reported.
  if (width > 0 && text::CharacterCount(cell.text) > static_cast<std::size_t>(width)) {
    const std::string whole = std::move(cell.text);
    cell.text = text::TrimRight(text::FixedWidth(whole, static_cast<std::size_t>(width)));
    cell.cut = whole.substr(text::FixedWidth(whole, static_cast<std::size_t>(width)).size());
  }
  return cell;
}

}  // namespace qkiro
