// Takes arbitrary bytes as the record of an opened deep-well file (a short file reads its
// missing bytes as zeros). A refused record changes nothing; an opened one fills every list with
// an index inside the list and saves back to the same bytes, but for zero bytes of its texts,
// which read as blanks.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/deepwell/deep_well_project.h"
#include "core/model/units.h"
#include "core/shell/session.h"

namespace {

int ListSize(const std::string& control) {
  if (control == "comFlowrate") return qkiro::FlowUnits().size();
  if (control == "comHeadUnits" || control == "comLevelUnits") return qkiro::HeadUnits().size();
  if (control == "comDiameterUnits") return qkiro::DiameterUnits().size();
  if (control == "comFluidType") return static_cast<int>(qkiro::FluidTexts.size());
  if (control == "comInstallation") return static_cast<int>(qkiro::InstallationTexts.size());
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, qkiro::DeepWellRecordLength> bytes{};
  std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
  const qkiro::DeepWellRecord record = qkiro::DecodeDeepWellRecord(bytes);

  qkiro::ProjectState state;
  qkiro::RecordImages images;
  const qkiro::DeepWellRecord before = qkiro::DeepWellRecordFromState(state);
  const qkiro::DeepWellOpenOutcome outcome =
      qkiro::OpenDeepWellRecord(record, state, images.deepWell);
  if (!outcome.opened) {
    if (!(qkiro::DeepWellRecordFromState(state) == before) || state.DeepWellProjectOpen != 0 ||
        !(images.deepWell == qkiro::DeepWellRecord{})) {
      __builtin_trap();
    }
    return 0;
  }
  for (const qkiro::FillStep& step : outcome.fill.steps) {
    if (step.action == qkiro::FillAction::ListIndex &&
        (step.value < 0 || step.value >= ListSize(step.control))) {
      __builtin_trap();
    }
  }
  const auto again = qkiro::EncodeDeepWellRecord(qkiro::DeepWellRecordFromState(state));
  for (std::size_t i = 0; i < again.size(); ++i) {
    if (again[i] != bytes[i] && !(bytes[i] == 0 && again[i] == ' ' && i < 680)) __builtin_trap();
  }
  return 0;
}
