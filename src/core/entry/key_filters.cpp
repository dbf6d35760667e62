#include "core/entry/key_filters.h"

namespace qkiro {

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
