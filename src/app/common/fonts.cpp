/*
 * Turns a design family into a usable font through one small table, which gives both the installed
 * family and the style hint.
 */
#include "app/common/fonts.h"

namespace qkiro {
namespace {

struct FamilyMapping {
  const char* design;
  const char* installed;
  QFont::StyleHint hint;
};

constexpr FamilyMapping kFamilies[] = {
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"Courier New", "Liberation Mono", QFont::Monospace},
    {"Bookman Old Style", "DejaVu Serif", QFont::Serif},
};

const FamilyMapping* Find(const QString& designFamily) {
  for (const FamilyMapping& mapping : kFamilies) {
    // Case does not matter, but the whole name must match: "arial" is found, "Arial Narrow" is
    // not.
    if (designFamily.compare(QLatin1String(mapping.design), Qt::CaseInsensitive) == 0) {
      return &mapping;
    }
  }
  return nullptr;
}

}  // namespace

QString InstalledFamily(const QString& designFamily) {
  const FamilyMapping* mapping = Find(designFamily);
  return mapping != nullptr ? QString::fromLatin1(mapping->installed) : designFamily;
}

QFont DesignFont(const QString& designFamily, double pointSize, int weight) {
  QFont font(InstalledFamily(designFamily));
  // The hint guides Qt's substitute if the installed family is absent; a family outside the table
  // gets no hint.
  if (const FamilyMapping* mapping = Find(designFamily)) font.setStyleHint(mapping->hint);
  font.setPointSizeF(pointSize);
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

}  // namespace qkiro
