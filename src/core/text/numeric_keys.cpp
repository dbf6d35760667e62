#include "core/text/numeric_keys.h"

namespace qkiro {

bool NumericBoxTakes(int character) {
  return (character >= '0' && character <= '9') || character == '.' || character == BackspaceChar ||
         character == EnterChar;
}

}  // namespace qkiro
