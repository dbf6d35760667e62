// Takes arbitrary bytes as the record of an opened deep-well file (a short file reads its
// missing bytes as zeros): a record the check lets through must reach the working variables and
// the window fill with every list index inside its list and every text at its width.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/model/deep_well_project.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"

namespace {

bool Inside(int index, int count) { return index >= 0 && index < count; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, qkiro::DeepWellRecordLength> bytes{};
  std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
  const qkiro::DeepWellRecord record = qkiro::DecodeDeepWellRecord(bytes);
  if (qkiro::ValidateDeepWellRecord(record)) return 0;

  qkiro::ProjectState state;
  qkiro::CopyDeepWellRecordToState(record, state);
  const qkiro::DeepWellFormFill fill = qkiro::DeepWellFillFromState(state, "x.qdw");
  if (!qkiro::FlowUnits().Contains(fill.comFlowrate) ||
      !qkiro::HeadUnits().Contains(fill.comHeadUnits) ||
      !Inside(fill.comFluidType, static_cast<int>(qkiro::FluidTexts.size())) ||
      !qkiro::HeadUnits().Contains(fill.comLevelUnits) ||
      !qkiro::DiameterUnits().Contains(fill.comDiameterUnits) ||
      !Inside(fill.comInstallation, static_cast<int>(qkiro::InstallationTexts.size()))) {
    __builtin_trap();
  }
  if (qkiro::text::CharacterCount(state.DeepWellProjectName) != qkiro::ProjectNameWidth ||
      qkiro::text::CharacterCount(state.DeepWellDescription) != qkiro::DescriptionWidth ||
      state.DeepWellProjectName.find('\0') != std::string::npos) {
    __builtin_trap();
  }
  // What was opened saves back to the same bytes, but for the zero bytes that became blanks.
  const auto again = qkiro::EncodeDeepWellRecord(qkiro::DeepWellRecordFromState(state));
  for (std::size_t i = 0; i < again.size(); ++i) {
    if (again[i] != bytes[i] && !(bytes[i] == 0 && again[i] == ' ' && i < 680)) __builtin_trap();
  }
  return 0;
}
