#include "app/entry/frmprofile.h"

namespace qkiro {

frmProfile::frmProfile(QMdiArea& area)
    : ProjectForm(area, QStringLiteral("frmProfile"), QStringLiteral("  PROFILE DATA"), 9210,
                  7200) {}

}  // namespace qkiro
