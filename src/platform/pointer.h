#pragma once
// The mouse pointer shared by all windows of the program.

namespace qkiro {

enum class PointerShape { Default, Cross, Wait };

class Pointer {
 public:
  virtual ~Pointer() = default;
  [[nodiscard]] virtual PointerShape shape() const = 0;
  virtual void Set(PointerShape shape) = 0;
};

// Sets a pointer for the time of a scope and puts the previous one back on every road out.
class PointerGuard {
 public:
  PointerGuard(Pointer& pointer, PointerShape shape) : pointer_(pointer), saved_(pointer.shape()) {
    pointer_.Set(shape);
  }
  ~PointerGuard() { pointer_.Set(saved_); }
  PointerGuard(const PointerGuard&) = delete;
  PointerGuard& operator=(const PointerGuard&) = delete;

 private:
  Pointer& pointer_;
  PointerShape saved_;
};

}  // namespace qkiro
