#include "app/results/optimize_call.h"

#include "app/entry/frmgeneral.h"
#include "app/entry/frmprofile.h"
#include "app/shell/mdiproject.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"

namespace qkiro {

OptimisationQuotes QuotedWindowTexts(MDIProject& main) {
  // The unit boxes show the unit lists' texts by their indexes.
  const GeneralFormData general = main.General().Snapshot();
  const ProfileFormData profile = main.Profile().Snapshot();
  OptimisationQuotes quotes;
  quotes.distanceUnit = text::Trim(ProfileLengthUnits().Text(profile.comCoordinatesUnitX));
  quotes.pressure = text::Trim(general.txtDPressure);
  quotes.pressureUnit = text::Trim(PressureUnits().Text(general.comDPressure));
  quotes.fillingVelocity = text::Trim(general.txtFillrate);
  quotes.fillingVelocityUnit = text::Trim(VelocityUnits().Text(general.comFillrate));
  return quotes;
}

bool OptimisationAvailable() { return false; }

std::optional<OptimisationOutcome> RunOptimisation(MDIProject&) { return std::nullopt; }

}  // namespace qkiro
