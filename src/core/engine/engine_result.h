#pragma once
// What an engine procedure hands back: the messages to show, in order, and a failure the
// analysis run reports when the inputs make the computation impossible. The input check
// refuses such inputs, so a failure here means a value slipped past it.

#include <optional>
#include <string>

#include "core/model/notice.h"

namespace qkiro {

struct EngineFailure {
  std::string text;
  friend bool operator==(const EngineFailure&, const EngineFailure&) = default;
};

struct EngineResult {
  Notices notices;
  std::optional<EngineFailure> failure;
  [[nodiscard]] bool ok() const { return !failure.has_value(); }
};

}  // namespace qkiro
