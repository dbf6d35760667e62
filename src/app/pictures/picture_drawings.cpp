/*
 * Paints fixed pictures in code, each function filling a fresh pixmap of its own size and
 * returning it. The steps run from back to front, since each shape covers what was painted before
 * it, and the coordinates are plain pixels of that one picture. DrawBubble, AirValve and Dimension
 * are shared parts that paint on the caller's painter. AirValve and Dimension give back the
 * painter's pen, brush and font as they found them, whereas DrawBubble leaves its own pen and
 * brush set. The deep-well functions derive most positions from a few base lines, so moving one of
 * these moves the parts that hang on it.
 */
#include "app/pictures/picture_drawings.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <tuple>
#include <utility>

#include "app/common/display_list_painter.h"
#include "app/common/fonts.h"
#include "core/draw/colours.h"

namespace qkiro {
namespace {

// The navy of the titles and outlines, the colour table's dark blue.
const QColor kNavy = ColourOf(draw::DarkBlue);

// The highlight sits up and to the left of the centre, by 0.35 of the radius each way. Opacity
// falls from alpha to a half and then a third of it: 150 gives 150, 75 and 50. The far rim lies
// about 1.5 radii from the highlight, beyond the gradient's 1.2, and there the last colour simply
// goes on. The caller's pen and brush are replaced, so set them again before drawing anything
// else.
void DrawBubble(QPainter& p, QPointF centre, double radius, int alpha) {
  QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.2);
  shine.setColorAt(0, QColor(255, 255, 255, alpha));
  shine.setColorAt(0.6, QColor(200, 225, 255, alpha / 2));
  shine.setColorAt(1, QColor(120, 170, 230, alpha / 3));
  p.setBrush(shine);
  p.setPen(QPen(QColor(255, 255, 255, alpha), 1));
  p.drawEllipse(centre, radius, radius);
}

}  // namespace

// One flat colour, and no bubble crosses an edge, so that the tile repeats without a seam.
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
  // Each spot is x, y, radius and opacity. A new one needs its centre more than a radius from each
  // edge, or the tile shows a cut bubble: the largest, at (28, 214) with radius 13, reaches down
  // to 227 of 240.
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
  // A negative sweep runs clockwise in Qt, so this half turn goes from the right side of the box
  // through its bottom at y 56 to the left side at (8, 38). A positive one would cut through the
  // top of the drop.
  drop.arcTo(8, 20, 40, 36, 0, -180);
  drop.cubicTo(8, 32, 16, 22, 28, 6);
  QLinearGradient blue(0, 6, 0, 56);
  blue.setColorAt(0, QColor(64, 128, 224));
  blue.setColorAt(1, kNavy);
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawPath(drop);
  DrawBubble(p, {24, 40}, 8, 230);
  QFont name(QStringLiteral("DejaVu Serif"));
  // Sizes in pixels, not points, keep the text in proportion to the drawing whatever the
  // resolution of the screen.
  name.setPixelSize(15);
  name.setWeight(QFont::DemiBold);
  p.setFont(name);
  p.setPen(kNavy);
  // The text starts 4 pixels right of the drop, which ends at x 48, and its box ends at 52 + 98 =
  // 150, the picture's edge. A longer name needs a smaller font or a wider picture.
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
  const QColor rings[] = {QColor(200, 30, 30), kNavy, QColor(230, 150, 0)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(rings[i], 3));
    // Without a fill, each ring leaves the ones before it visible. The centres at x 29, 45 and 61
    // are 16 apart, less than the 22 of a diameter, so neighbours overlap by 6.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(29 + 16 * i, 20), 11, 11);
  }
  QFont initials(QStringLiteral("Liberation Sans"));
  initials.setPixelSize(17);
  initials.setBold(true);
  p.setFont(initials);
  p.setPen(kNavy);
  p.drawText(QRectF(0, 34, 90, 24), Qt::AlignCenter, QStringLiteral("KTR"));
  return picture;
}

QPixmap DrawWizardHat() {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath hat;
  hat.moveTo(6, 27);
  hat.lineTo(15, 4);
  hat.lineTo(20, 15);
  hat.lineTo(24, 27);
  hat.closeSubpath();
  p.setPen(QPen(QColor(0, 0, 96), 1));
  p.setBrush(QColor(40, 60, 170));
  p.drawPath(hat);
  p.setBrush(QColor(0, 0, 96));
  // The brim comes after the cone to cover its lower edge at y 27.
  p.drawRoundedRect(QRectF(3, 25, 25, 4), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 40));
  // The first two dots lie on the cone, the third in the clear space to its right.
  for (const QPointF& star : {QPointF(13, 15), QPointF(17, 21), QPointF(26, 8)}) {
    p.drawEllipse(star, 1.6, 1.6);
  }
  return picture;
}

QPixmap DrawPasteGlyph() {
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 60, 20), 1));
  p.setBrush(QColor(190, 140, 70));
  p.drawRoundedRect(QRectF(3.5, 3.5, 15, 19), 2, 2);
  p.setBrush(QColor(160, 160, 160));
  p.drawRect(QRectF(7.5, 1.5, 7, 4));
  p.setPen(QPen(kNavy, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(10.5, 9.5, 11, 13));
  // Five lines of writing, at y 12.5 to 20.5, inside the sheet that spans 9.5 to 22.5.
  for (int y = 12; y <= 20; y += 2) p.drawLine(QPointF(12.5, y + 0.5), QPointF(19.5, y + 0.5));
  return picture;
}

QPixmap DrawLoudspeaker() {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath speaker;
  speaker.moveTo(4, 12);
  speaker.lineTo(10, 12);
  speaker.lineTo(18, 5);
  speaker.lineTo(18, 27);
  speaker.lineTo(10, 20);
  speaker.lineTo(4, 20);
  speaker.closeSubpath();
  p.setPen(QPen(kNavy, 1.5));
  p.setBrush(QColor(96, 128, 200));
  p.drawPath(speaker);
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree from three o'clock, so both arcs span 60 degrees
  // either side of it and open to the right. Both boxes are centred on y 16, the axis of the
  // speaker.
  p.drawArc(QRectF(16, 10, 8, 12), -60 * 16, 120 * 16);
  p.drawArc(QRectF(16, 6, 14, 20), -60 * 16, 120 * 16);
  return picture;
}

QPixmap DrawMark(bool tick) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // The round caps reach 1.25 pixels past the end points, which therefore keep well inside the 16
  // pixels.
  p.setPen(QPen(tick ? QColor(0, 140, 0) : QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  if (tick) {
    p.drawPolyline(QPolygonF({{3, 8.5}, {6.5, 12}, {13, 4}}));
  } else {
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
  }
  return picture;
}

// ---- The deep-well window's drawings
namespace {

const QColor kSoil(196, 164, 120);
const QColor kWater(150, 200, 255);
const QColor kSteel(120, 120, 130);
const QColor kValve(0, 0, 200);

QFont SmallFont(int pixels) {
  QFont font = DesignFont(QStringLiteral("Arial"), 7);
  // Replaces the size the font was made with, so that the lettering fits the pixel coordinates
  // around it.
  font.setPixelSize(pixels);
  return font;
}

// A double-acting air valve standing on a branch: body, bonnet and outlet.
void AirValve(QPainter& p, const QPointF& base, double scale) {
  // The base is the middle of the valve's foot, and the valve grows upwards from it, 17 units high
  // and 10 wide. At scale 1.6 that is 27.2 by 16 pixels.
  p.save();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kValve);
  p.drawRect(QRectF(base.x() - 5 * scale, base.y() - 12 * scale, 10 * scale, 12 * scale));
  p.drawRect(QRectF(base.x() - 3 * scale, base.y() - 17 * scale, 6 * scale, 5 * scale));
  p.restore();
}

// A dimension line between two points with arrow heads and its letter beside the middle.
void Dimension(QPainter& p, const QPointF& from, const QPointF& to, const QString& letter,
               const QPointF& letterOffset) {
  p.save();
  p.setPen(QPen(Qt::red, 1));
  p.drawLine(from, to);
  const QLineF line(from, to);
  // The two points must differ, because this divides by the distance between them.
  const QPointF unit = (to - from) / line.length();
  const QPointF normal(-unit.y(), unit.x());
  // The direction is turned round at the far end, so both heads point outwards but lie along the
  // line. From (84, 70) down to (84, 236) the unit is (0, 1), and the first head has its tip at
  // (84, 70) and its back corners at (81, 76) and (87, 76).
  for (const auto& [tip, direction] : {std::pair{from, unit}, std::pair{to, -unit}}) {
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + 6 * direction + 3 * normal);
    head.lineTo(tip + 6 * direction - 3 * normal);
    head.closeSubpath();
    p.fillPath(head, Qt::red);
  }
  p.setFont(SmallFont(13));
  // The point given is the left end of the letter's baseline, not its centre, which the callers'
  // offsets allow for.
  p.drawText((from + to) / 2 + letterOffset, letter);
  p.restore();
}

}  // namespace

QPixmap DrawDeepWellInstallation(int kind) {
  const QSize size = DeepWellInstallationSize;
  QPixmap picture(size);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const int ground = 52;
  const int left = 78;
  const int right = 108;
  const int waterLevel = 118;
  const int foot = size.height() - 6;

  // Soil with the well bored through it, water standing in the well.
  p.fillRect(QRect(0, ground, size.width(), foot - ground), kSoil);
  // The white bore covers the soil and the water then covers the bore from its level down, so the
  // white left between y 52 and 118 is the empty part of the well.
  p.fillRect(QRect(left, ground, right - left, foot - ground), Qt::white);
  p.fillRect(QRect(left, waterLevel, right - left, foot - waterLevel), kWater);
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(0, ground, left, ground);
  p.drawLine(right, ground, size.width(), ground);
  p.drawLine(left, ground - 4, left, foot);
  p.drawLine(right, ground - 4, right, foot);

  // The column from the pump to the well head, and the pump itself.
  const int column = (left + right) / 2;
  p.setPen(QPen(kSteel, 4));
  // Kind 0 puts the motor above ground; any other value draws the submersible pump. In both, the
  // column ends 2 pixels inside the pump, which is painted afterwards and hides the joint.
  if (kind == 0) {
    p.drawLine(column, ground - 10, column, foot - 36);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(90, 130, 90));
    p.drawRect(QRect(column - 14, 8, 28, 26));  // motor at the well head
    p.setBrush(kSteel);
    p.drawRect(QRect(column - 9, foot - 38, 18, 30));  // bowls
  } else {
    p.drawLine(column, ground - 10, column, foot - 58);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kSteel);
    p.drawRect(QRect(column - 9, foot - 60, 18, 24));  // pump
    p.setBrush(QColor(90, 130, 90));
    p.drawRect(QRect(column - 9, foot - 36, 18, 28));  // motor below it
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    // The cable runs at x 104, between the pump's side at 102 and the well's wall at 108.
    p.drawLine(column + 11, ground - 6, column + 11, foot - 36);  // cable
  }

  // The discharge pipe with the collector and its air valve.
  const int pipe = ground - 12;
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kSteel);
  p.drawRect(QRect(column - 3, pipe - 4, size.width() - column - 2, 8));
  // The height makes the collector end at y 36, the top of the pipe: 10 + (40 - 14).
  const QRect collector(140, 10, 16, pipe - 14);
  p.setBrush(QColor(200, 200, 210));
  p.drawRect(collector);
  p.drawLine(collector.right(), collector.top() + 8, collector.right() + 10, collector.top() + 8);
  // The scaled body is 8 wide, so its left side falls at 169 - 4 = 165, where the branch line from
  // the collector ends.
  AirValve(p, QPointF(collector.right() + 14, collector.top() + 12), 0.8);

  p.setPen(Qt::black);
  p.setFont(SmallFont(10));
  p.drawText(QPoint(4, ground - 4), QStringLiteral("Ground level"));
  p.drawText(QPoint(right + 6, waterLevel + 4), QStringLiteral("Water level"));
  p.drawText(
      QRect(0, foot - 30, left - 4, 28), Qt::AlignRight | Qt::TextWordWrap,
      kind == 0 ? QStringLiteral("Vertical turbine pump") : QStringLiteral("Submersible pump"));
  return picture;
}

QPixmap DrawDeepWellResults(int kind) {
  const QSize size = DeepWellResultsSize;
  QPixmap picture(size);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);

  const double pipeTop = 236;
  const QRectF collector(104, 70, 48, pipeTop - 70);
  const double branch = collector.top() + 40;

  // The well head below the discharge pipe: a motor for the turbine pump, a plain head otherwise.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kSteel);
  p.drawRect(QRectF(12, pipeTop, size.width() - 24, 16));
  p.setBrush(kind == 0 ? QColor(90, 130, 90) : QColor(170, 170, 180));
  p.drawRect(QRectF(24, pipeTop + 16, 40, kind == 0 ? 44 : 20));

  p.setBrush(QColor(200, 200, 210));
  p.drawRect(collector);
  p.setBrush(kSteel);
  // The branch reaches far enough for the valve to stand clear of the letter C beside the
  // collector.
  p.drawRect(QRectF(collector.right(), branch - 4, 52, 8));
  // The valve's body spans x 188 to 204, flush with the end of the branch, and stands on the
  // branch's upper side.
  AirValve(p, QPointF(collector.right() + 44, branch - 4), 1.6);

  // The dimensions come after the shapes so that their lines stay on top. C ends on the axis of
  // the branch, 40 pixels below the collector's top.
  Dimension(p, {collector.left() - 20, collector.top()}, {collector.left() - 20, pipeTop},
            QStringLiteral("A"), {-16, 4});
  Dimension(p, {collector.left(), collector.top() - 16}, {collector.right(), collector.top() - 16},
            QStringLiteral("B"), {-4, -6});
  Dimension(p, {collector.right() + 8, collector.top()}, {collector.right() + 8, branch},
            QStringLiteral("C"), {6, 4});

  p.setPen(Qt::black);
  p.setFont(SmallFont(11));
  p.drawText(QRectF(0, size.height() - 20, size.width(), 18), Qt::AlignCenter,
             QStringLiteral("Air collector on the discharge pipe"));
  return picture;
}

QPixmap DrawValveDetail(bool sewage) {
  QPixmap picture(ValveDetailSize);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor fluid = sewage ? QColor(0, 128, 0) : QColor(0, 0, 255);
  const QColor wall(80, 80, 90);
  // The pipe cut open along its axis, full of the fluid but for the air at its crown.
  const QRectF pipe(4, 62, 160, 30);
  p.setPen(Qt::NoPen);
  // lighter() scales brightness. The dark green rises from 128 to about 205, but the blue is
  // already at its full brightness and loses saturation instead, which turns it pale.
  p.setBrush(fluid.lighter(sewage ? 160 : 175));
  p.drawRect(pipe);
  p.setBrush(QColor(235, 245, 255));
  QPainterPath pocket;
  pocket.moveTo(54, 62);
  // The curve dips to y 69.5 at x 84, three quarters of the way to its control points, and the
  // closing line follows the pipe's crown.
  pocket.cubicTo(66, 72, 102, 72, 114, 62);
  pocket.closeSubpath();
  p.drawPath(pocket);
  for (const auto& [x, y, r] :
       {std::tuple{30.0, 80.0, 3.0}, {46.0, 72.0, 2.0}, {126.0, 78.0, 2.5}, {142.0, 70.0, 2.0}}) {
    DrawBubble(p, {x, y}, r, 220);
  }
  p.setPen(QPen(wall, 3));
  // The upper wall is left out from x 74 to 94, where the riser stands. The riser, flange, body
  // and outlet share the centre line x 84.
  p.drawLine(QPointF(4, 62), QPointF(74, 62));
  p.drawLine(QPointF(94, 62), QPointF(164, 62));
  p.drawLine(QPointF(4, 92), QPointF(164, 92));
  // The riser, its isolating flange and the valve body on top.
  p.setPen(QPen(wall, 2));
  p.setBrush(QColor(200, 200, 205));
  p.drawRect(QRectF(76, 40, 16, 22));
  p.drawRect(QRectF(70, 38, 28, 5));
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(fluid);
  p.drawRoundedRect(QRectF(64, 14, 40, 24), 5, 5);
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(QRectF(79, 8, 10, 6));
  // The air let out at the top.
  p.setPen(QPen(QColor(90, 140, 220), 1.5));
  for (const double x : {78.0, 84.0, 90.0}) {
    QPainterPath wisp;
    wisp.moveTo(x, 7);
    wisp.cubicTo(x - 3, 4, x + 3, 2, x, 0);
    p.setBrush(Qt::NoBrush);
    p.drawPath(wisp);
  }
  return picture;
}

}  // namespace qkiro
