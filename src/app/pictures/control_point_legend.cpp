/*
 * Builds a legend from labels that are children of the given frame, in three separate steps:
 * creating the entries, placing them and filling in the pictures. The array index is the kind
 * throughout, so a kind left out keeps null pointers, which LegendPictures passes on. Pictures
 * fitted to their holders need the placing done first, because the holder's size at that moment
 * sets the scale.
 */
#include "app/pictures/control_point_legend.h"

#include <QLabel>
#include <QPixmap>
#include <string_view>

#include "app/common/twips.h"
#include "app/pictures/picture_catalogue.h"

namespace qkiro {

QString ControlKindText(int kind, KindSpelling spelling) {
  const std::string_view caption = ControlKindCaption(kind, spelling);
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

LegendEntry AddLegendEntry(QWidget& frame, const QString& name, const QString& caption) {
  LegendEntry entry;
  // The frame owns both labels as their parent; the entry only points to them.
  entry.picture = new QLabel(&frame);
  entry.picture->setObjectName(name);
  entry.picture->setAlignment(Qt::AlignCenter);
  if (!caption.isEmpty()) entry.caption = new QLabel(caption, &frame);
  return entry;
}

void PlaceLegendEntry(const LegendEntry& entry, int left, int top, int captionWidth,
                      LegendSpacing spacing) {
  PlaceInTwips(entry.picture, left, top, 405, spacing.pictureHeight);
  // With the default spacing an entry at left 100 has its caption at 100 + 405 + 75 = 580.
  if (entry.caption != nullptr)
    PlaceInTwips(entry.caption, left + spacing.captionLeft, top + 15, captionWidth, 255);
}

ControlPointLegend AddControlPointLegend(QWidget& frame, KindSpelling spelling,
                                         LegendExtras extras) {
  ControlPointLegend legend;
  for (int kind = extras.nothing ? 0 : 1; kind < ControlKindCount; ++kind) {
    LegendEntry& entry = legend[static_cast<std::size_t>(kind)];
    entry = AddLegendEntry(frame, QStringLiteral("imgCP(%1)").arg(kind),
                           ControlKindText(kind, spelling));
    if (extras.tips) entry.picture->setToolTip(ControlKindText(kind, KindSpelling::Listed));
  }
  return legend;
}

std::array<QLabel*, ControlKindCount> LegendPictures(const ControlPointLegend& legend) {
  std::array<QLabel*, ControlKindCount> pictures{};
  for (std::size_t kind = 0; kind < legend.size(); ++kind) pictures[kind] = legend[kind].picture;
  return pictures;
}

void ShowControlPointPictures(const std::array<QLabel*, ControlKindCount>& holders, bool sewage,
                              LegendFit fit) {
  for (int kind = 0; kind < ControlKindCount; ++kind) {
    QLabel* holder = holders[static_cast<std::size_t>(kind)];
    if (holder == nullptr) continue;
    const QPixmap picture = Picture(WindowPicture::ControlPointLegend, kind, sewage);
    // A null picture skips the scaling and simply clears the holder. A 36 by 20 picture fitted to
    // a 27 by 19 holder becomes 27 by 15, as the width is the tighter limit.
    holder->setPixmap(
        fit == LegendFit::OwnSize || picture.isNull()
            ? picture
            : picture.scaled(holder->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
}

}  // namespace qkiro
