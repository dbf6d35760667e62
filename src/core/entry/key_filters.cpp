#include "core/entry/key_filters.h"

namespace qkiro {
namespace {

bool IsDigit(int character) { return character >= '0' && character <= '9'; }

}  // namespace

bool NumericBoxTakes(int character) {
  return IsDigit(character) || character == '.' || character == BackspaceChar ||
         character == EnterChar;
}

bool SupplyDemandBoxTakes(int character) {
  return NumericBoxTakes(character) || character == '+' || character == '-';
}

bool IsNumericGridColumn(int column) {
  return column == 2 || column == 3 || column == 4 || column == 8 || column == 9;
}

bool NumericGridColumnTakes(int character) {
  return NumericBoxTakes(character) || character == EscChar;
}

}  // namespace qkiro
