#include "app/entry/frmprofile.h"

namespace qkiro {

frmProfile::frmProfile(QMdiArea& area)
    : ProjectForm(area, QStringLiteral("frmProfile"), QStringLiteral("  PROFILE DATA"), 9210,
                  7200) {}

void frmProfile::ApplyControlStep(const FillStep& step) { last_.Apply(step); }

ProfileFormData frmProfile::Snapshot() const {
  ProfileFormData data;
  data.rows = last_.GridRows();
  data.comDiameterUnits = last_.Index("comDiameterUnits");
  data.comCoordinatesUnitX = last_.Index("comCoordinatesUnitX");
  data.comCoordinatesUnitY = last_.Index("comCoordinatesUnitY");
  data.comAD = last_.Index("comAD");
  data.optDiameter = last_.Selected("optDiameter", false);
  data.optArea = !data.optDiameter;
  data.optExisting = last_.Selected("optExisting", false) && !last_.Selected("optNew", true);
  data.optNew = !data.optExisting;
  return data;
}

}  // namespace qkiro
