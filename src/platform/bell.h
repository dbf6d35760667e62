#pragma once
// The desktop's warning sound.

namespace qkiro {

class Bell {
 public:
  virtual ~Bell() = default;
  virtual void Ring() = 0;
};

}  // namespace qkiro
