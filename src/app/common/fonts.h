#pragma once
// The windows' fonts by the family names they were designed with, mapped to installed families
// of the same metrics.

#include <QFont>
#include <QString>

namespace qkiro {

// The installed family that stands in for a design family: MS Sans Serif and Arial are
// Liberation Sans, Times New Roman Liberation Serif, Courier New Liberation Mono, Bookman Old
// Style DejaVu Serif; any other name is kept.
[[nodiscard]] QString InstalledFamily(const QString& designFamily);

// A font by its design family, size in points and weight (400 normal, 600 semi-bold, 700 bold).
[[nodiscard]] QFont DesignFont(const QString& designFamily, double pointSize, int weight = 400);

}  // namespace qkiro
