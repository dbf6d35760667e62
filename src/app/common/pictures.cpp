/*
 * Supplies pictures from two sources: bitmaps drawn afresh at each ResourcePicture call, and image
 * files, where PicturePath builds the path and LoadPicture reads it. A name or file that gives no
 * picture comes back as a null pixmap, which Tiled accepts. QPixmap needs a running
 * QGuiApplication, so these calls must wait until it exists.
 */
#include "app/common/pictures.h"

#include <QFont>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace qkiro {
namespace {

// The light sits up and left of the centre: for radius 10 it is 3.5 pixels off each way. Integer
// division thins the alpha, so 150 gives 150, 75 and 50. The painter keeps this brush and pen
// afterwards.
void DrawBubble(QPainter& p, QPointF centre, double radius, int alpha) {
  QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.2);
  shine.setColorAt(0, QColor(255, 255, 255, alpha));
  shine.setColorAt(0.6, QColor(200, 225, 255, alpha / 2));
  shine.setColorAt(1, QColor(120, 170, 230, alpha / 3));
  p.setBrush(shine);
  p.setPen(QPen(QColor(255, 255, 255, alpha), 1));
  p.drawEllipse(centre, radius, radius);
}

// A tile of water with bubbles that repeats without a seam: one flat colour, and no bubble
// crosses an edge.
QPixmap DrawBubbles() {
  QPixmap picture(120, 240);
  picture.fill(QColor(204, 226, 249));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // Fixed places, so that the picture is the same every time.
  struct Spot {
    double x, y, r;
    int alpha;
  };
  // A bubble needs its radius and half the outline as room to each edge: the lowest, at y 214 with
  // radius 13, ends at 227.5 of 240.
  const Spot spots[] = {{28, 214, 13, 150}, {58, 168, 8, 130},  {36, 126, 5, 120},
                        {62, 92, 3.5, 110}, {92, 204, 10, 140}, {96, 142, 6, 120},
                        {84, 60, 4, 110},   {30, 40, 7, 120},   {100, 18, 3, 100}};
  for (const Spot& s : spots) DrawBubble(p, {s.x, s.y}, s.r, s.alpha);
  return picture;
}

QPixmap DrawProductLogo() {
  QPixmap picture(150, 60);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // A drop of water holding a bubble, then the name.
  QPainterPath drop;
  drop.moveTo(28, 6);
  drop.cubicTo(40, 22, 48, 32, 48, 40);
  // The lower half of an ellipse, clockwise from (48, 38) through (28, 56) to (8, 38); the
  // gradient ends at that same 56.
  drop.arcTo(8, 20, 40, 36, 0, -180);
  drop.cubicTo(8, 32, 16, 22, 28, 6);
  QLinearGradient blue(0, 6, 0, 56);
  blue.setColorAt(0, QColor(64, 128, 224));
  blue.setColorAt(1, QColor(0, 0, 128));
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawPath(drop);
  DrawBubble(p, {24, 40}, 8, 230);
  QFont name(QStringLiteral("DejaVu Serif"));
  name.setPixelSize(15);
  name.setWeight(QFont::DemiBold);
  p.setFont(name);
  // DrawBubble left its white pen on the painter, which would not show on the white ground.
  p.setPen(QColor(0, 0, 128));
  p.drawText(QRectF(52, 12, 98, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QUELLAIR"));
  QFont small(QStringLiteral("Liberation Sans"));
  small.setPixelSize(10);
  p.setFont(small);
  p.setPen(QColor(64, 96, 160));
  p.drawText(QRectF(53, 36, 97, 14), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("air valves"));
  return picture;
}

QPixmap DrawGroupLogo() {
  QPixmap picture(90, 60);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // Three interlocking rings over the group's initials.
  const QColor rings[] = {QColor(200, 30, 30), QColor(0, 0, 128), QColor(230, 150, 0)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(rings[i], 3));
    p.setBrush(Qt::NoBrush);
    // Centres 16 apart with radius 11 overlap by 6, and the row from 18 to 72 lies centred in the
    // 90 pixels.
    p.drawEllipse(QPointF(29 + 16 * i, 20), 11, 11);
  }
  QFont initials(QStringLiteral("Liberation Sans"));
  initials.setPixelSize(17);
  initials.setBold(true);
  p.setFont(initials);
  p.setPen(QColor(0, 0, 128));
  p.drawText(QRectF(0, 34, 90, 24), Qt::AlignCenter, QStringLiteral("KTR"));
  return picture;
}

}  // namespace

QPixmap ResourcePicture(std::string_view name) {
  if (name == "Bubble") return DrawBubbles();
  if (name == "logo") return DrawProductLogo();
  if (name == "KTR") return DrawGroupLogo();
  return {};
}

QString PicturePath(const std::string& programFolder, std::string_view file) {
  // A string_view need not end in a zero, so its length goes along.
  return QString::fromStdString(programFolder) + QStringLiteral("/Graphics/") +
         QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

QPixmap LoadPicture(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap Tiled(const QPixmap& tile, const QSize& size) {
  QPixmap picture(size);
  picture.fill(Qt::white);
  if (tile.isNull()) return picture;
  QPainter p(&picture);
  // Tiles at the right and bottom are cut: a 120 by 240 tile over 300 by 300 starts columns at 0,
  // 120 and 240, the last 60 wide.
  p.drawTiledPixmap(picture.rect(), tile);
  return picture;
}

}  // namespace qkiro
