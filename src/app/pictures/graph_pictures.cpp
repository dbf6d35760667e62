/*
 * Paints the graph pictures as opaque images on a white ground, and decides from the picture id
 * which helper does it. Two runs of eight ids, one for each fluid, are turned into an index for
 * ControlPoint; the other known ids are listed one by one with their arguments. The helpers get
 * their image from Blank, so draw::PictureSize sets the dimensions and most shapes are laid out
 * from the image's width and height. Much of the geometry counts single pixels, and only Marker
 * turns antialiasing on.
 */
#include "app/pictures/graph_pictures.h"

#include <QPainter>
#include <QPolygon>
#include <QTransform>

#include "app/common/fonts.h"

namespace qkiro {
namespace {

using draw::PictureId;

const QColor Outline(0, 0, 0);
const QColor Detail(255, 255, 0);
// Sewage is green here, unlike the brown of the legend pictures in control_point_pictures.
QColor Fill(bool sewage) { return sewage ? QColor(0, 128, 0) : QColor(0, 0, 255); }

QImage Blank(PictureId id) {
  const draw::PixelSize size = draw::PictureSize(id);
  // The format has no transparency and a new image is uninitialised, so the white fill is part of
  // the picture: it covers whatever the graph has drawn beneath.
  QImage image(size.width, size.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// A black stem from the top middle down to a star-shaped wheel with a yellow centre pixel.
void StemAndWheel(QPainter& p, int width, int top, int bottom) {
  const int middle = width / 2;
  // The stem stops 5 rows short of the bottom and the wheel is centred 3 above it. From top 0 to
  // bottom 24 the stem fills rows 0 to 18, and the wheel rows 18 to 23 around a centre at 21.
  p.fillRect(middle - 1, top, 3, bottom - top - 5, Outline);
  const int cy = bottom - 3;
  p.setPen(Outline);
  p.drawLine(middle - 3, cy, middle + 3, cy);
  p.drawLine(middle, cy - 3, middle, cy + 2);
  p.drawLine(middle - 2, cy - 2, middle + 2, cy + 2);
  p.drawLine(middle - 2, cy + 2, middle + 2, cy - 2);
  // The centre comes last because all four strokes of the wheel cross it.
  p.setPen(Detail);
  p.drawPoint(middle, cy);
}

// Two filled triangles on black bars at the left and right edges, meeting tip to tip.
void Isolating(QPainter& p, int width, int height, bool sewage) {
  p.fillRect(0, 0, 2, height, Outline);
  p.fillRect(width - 2, 0, 2, height, Outline);
  // The height is the caller's, not the image's, so the valve can be confined to the upper rows of
  // a taller picture. The triangles start in the columns right beside the bars, 2 and width - 3,
  // as the bars take two columns each.
  const int mid = height / 2;
  p.setPen(Outline);
  p.setBrush(Fill(sewage));
  p.drawPolygon(QPolygon({QPoint(2, 1), QPoint(width / 2, mid), QPoint(2, height - 2)}));
  p.drawPolygon(
      QPolygon({QPoint(width - 3, 1), QPoint(width / 2, mid), QPoint(width - 3, height - 2)}));
}

void Arrow(QPainter& p, int width, int height, bool up, bool sewage) {
  const int middle = width / 2;
  QPolygon arrow;
  // The shaft is 5 pixels wide and the head 6 rows deep. In a picture 20 high the upward head runs
  // from row 0 to 6 and the downward one from row 13 to 19. The corners stop at width - 1 and
  // height - 1 because the outline is painted on the corner pixels themselves.
  if (up) {
    arrow = QPolygon({QPoint(middle, 0), QPoint(width - 1, 6), QPoint(middle + 2, 6),
                      QPoint(middle + 2, height - 1), QPoint(middle - 2, height - 1),
                      QPoint(middle - 2, 6), QPoint(0, 6)});
  } else {
    arrow = QPolygon({QPoint(middle - 2, 0), QPoint(middle + 2, 0), QPoint(middle + 2, height - 7),
                      QPoint(width - 1, height - 7), QPoint(middle, height - 1),
                      QPoint(0, height - 7), QPoint(middle - 2, height - 7)});
  }
  p.setPen(Outline);
  p.setBrush(Fill(sewage));
  p.drawPolygon(arrow);
}

// The index counts from 1 to 8 within one fluid's run of ids; any other value leaves the picture
// white.
QImage ControlPoint(PictureId id, int index, bool sewage) {
  QImage image = Blank(id);
  QPainter p(&image);
  const int w = image.width();
  const int h = image.height();
  switch (index) {
    case 1:
      StemAndWheel(p, w, 0, h);
      break;
    case 2:
      Isolating(p, w, h, sewage);
      break;
    case 3:
      // The isolating valve takes the top 9 rows, 0 to 8, and the stem begins right below it at
      // row 9.
      Isolating(p, w, 9, sewage);
      StemAndWheel(p, w, 9, h);
      break;
    case 4:
      // A single triangle points right, its tip at column w - 2 touching the thin bar in the last
      // column.
      p.fillRect(0, 0, 2, h, Outline);
      p.fillRect(w - 1, 0, 1, h, Outline);
      p.setPen(Outline);
      p.setBrush(Fill(sewage));
      p.drawPolygon(QPolygon({QPoint(2, 1), QPoint(w - 2, h / 2), QPoint(2, h - 2)}));
      break;
    case 5:
    case 8:
      // The two indexes share one shape: 5 points down and 8 points up.
      Arrow(p, w, h, index == 8, sewage);
      break;
    case 6:
      // The liquid fits exactly between the walls and on the floor. In a picture 20 high it fills
      // rows 4 to 17, the floor takes rows 18 and 19, and the rows above 4 stay white to show a
      // free surface.
      p.fillRect(2, 4, w - 4, h - 6, Fill(sewage));
      p.fillRect(0, 0, 2, h, Outline);
      p.fillRect(w - 2, 0, 2, h, Outline);
      p.fillRect(0, h - 2, w, 2, Outline);
      break;
    case 7: {
      // The two pipe ends, top right and bottom left, are painted before the circle so that it
      // covers where they meet it. The circle and its yellow lines, which form a P, have fixed
      // positions; only the pipes follow the picture's size.
      p.fillRect(9, 0, w - 9, 3, Outline);
      p.fillRect(0, h - 3, 9, 3, Outline);
      p.setPen(Outline);
      p.setBrush(Fill(sewage));
      p.drawEllipse(QRect(3, 0, 11, 11));
      p.setPen(Detail);
      p.drawLine(7, 3, 7, 8);
      p.drawLine(8, 3, 10, 3);
      p.drawLine(10, 4, 10, 5);
      p.drawLine(8, 5, 9, 5);
      break;
    }
    default:
      break;
  }
  return image;
}

// The highlight of the selected valve: a red body on a yellow ground.
const QColor HighlightGround(255, 255, 0);
const QColor HighlightFill(255, 0, 0);

// A valve body on its riser; special, small-orifice and removed valves by their marks.
QImage Valve(PictureId id, bool sewage, int kind, bool highlighted = false) {
  // Kind 0 is a plain body, 1 carries an S, 2 has a narrower body and 3 is a white body crossed
  // out in red.
  QImage image = Blank(id);
  if (highlighted) image.fill(HighlightGround);
  QPainter p(&image);
  const int w = image.width();
  const int h = image.height();
  // The taller sewage body still tells the fluids apart when both are highlighted and so have the
  // same red fill.
  const int bodyHeight = sewage ? 20 : 12;
  const int bodyTop = 3;
  // The riser runs from under the body to the last row, so the picture must be higher than bodyTop
  // + bodyHeight: 15 for water and 23 for sewage.
  p.fillRect(w / 2 - 1, bodyTop + bodyHeight, 3, h - bodyTop - bodyHeight, Outline);
  p.setPen(Outline);
  // Kind 3 is tested first, so its body would stay white even if highlighted.
  p.setBrush(kind == 3 ? QColor(Qt::white) : highlighted ? HighlightFill : Fill(sewage));
  const int inset = kind == 2 ? 4 : 1;
  // A one-pixel outline covers one column more than the width given, hence the extra 1 taken off.
  // In a picture 13 wide an inset of 1 paints columns 1 to 11, and an inset of 4 columns 4 to 8.
  p.drawRect(inset, bodyTop, w - 1 - 2 * inset, bodyHeight);
  p.fillRect(w / 2 - 2, 0, 5, bodyTop, Outline);
  if (kind == 1) {
    p.setPen(Detail);
    p.setFont(DesignFont(QStringLiteral("MS Sans Serif"), 6, 700));
    p.drawText(QRect(inset, bodyTop, w - 2 * inset, bodyHeight), Qt::AlignCenter,
               QStringLiteral("S"));
  }
  if (kind == 3) {
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawLine(1, bodyTop, w - 2, bodyTop + bodyHeight);
    p.drawLine(1, bodyTop + bodyHeight, w - 2, bodyTop);
  }
  return image;
}

// A caption turned a quarter, reading from bottom to top.
QImage Caption(PictureId id, const QString& text, const QString& family, bool bold) {
  QImage image = Blank(id);
  QPainter p(&image);
  p.setPen(Outline);
  p.setFont(DesignFont(family, 8, bold ? 700 : 400));
  // The origin moves to the bottom left corner before the turn, after which x runs up the picture
  // and y to the right. That is why the text box swaps the sides: a picture 12 wide and 60 high
  // gives a box 60 long and 12 high. Turning first would move the text off the picture.
  p.translate(0, image.height());
  p.rotate(-90);
  p.drawText(QRect(0, 0, image.height(), image.width()), Qt::AlignCenter, text);
  return image;
}

// A filled blue disc on white, the pump points' marker.
QImage Marker(PictureId id) {
  QImage image = Blank(id);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Without a pen the disc fills the picture exactly; an outline would spill over its edges.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 255));
  p.drawEllipse(QRectF(0, 0, image.width(), image.height()));
  return image;
}

// A short piece of a curve as the graph draws it, one pixel wide across the middle.
QImage CurveSample(PictureId id, const QColor& colour) {
  QImage image = Blank(id);
  QPainter p(&image);
  p.setPen(QPen(colour, 1));
  // Two white columns remain at either end: in a picture 20 wide the line covers columns 2 to 17.
  p.drawLine(2, image.height() / 2, image.width() - 3, image.height() / 2);
  return image;
}

}  // namespace

QImage DrawGraphPicture(PictureId id) {
  // The arithmetic relies on the eight ids of each fluid following one another from SymbolWater1
  // and SymbolSewage1 in the order of ControlPoint's cases. The fifth water id, for example, gives
  // index 5, the downward arrow. An id put in between would shift the symbols after it.
  const int n = static_cast<int>(id);
  const int water = static_cast<int>(PictureId::SymbolWater1);
  const int sewage = static_cast<int>(PictureId::SymbolSewage1);
  if (n >= water && n < water + 8) return ControlPoint(id, n - water + 1, false);
  if (n >= sewage && n < sewage + 8) return ControlPoint(id, n - sewage + 1, true);
  const QString sans = QStringLiteral("MS Sans Serif");
  const QString serif = QStringLiteral("Times New Roman");
  switch (id) {
    case PictureId::ValveWater:
      return Valve(id, false, 0);
    case PictureId::ValveWaterSpecial:
      return Valve(id, false, 1);
    case PictureId::ValveWaterSmallOrifice:
      return Valve(id, false, 2);
    case PictureId::ValveWaterRemoved:
      return Valve(id, false, 3);
    case PictureId::ValveSewage:
      return Valve(id, true, 0);
    case PictureId::ValveSewageSpecial:
      return Valve(id, true, 1);
    case PictureId::ValveSewageSmallOrifice:
      return Valve(id, true, 2);
    case PictureId::ValveSewageRemoved:
      return Valve(id, true, 3);
    case PictureId::ValveWaterSelected:
      return Valve(id, false, 0, true);
    case PictureId::ValveWaterSpecialSelected:
      return Valve(id, false, 1, true);
    case PictureId::ValveWaterSmallOrificeSelected:
      return Valve(id, false, 2, true);
    case PictureId::ValveSewageSelected:
      return Valve(id, true, 0, true);
    case PictureId::ValveSewageSpecialSelected:
      return Valve(id, true, 1, true);
    case PictureId::ValveSewageSmallOrificeSelected:
      return Valve(id, true, 2, true);
    case PictureId::CaptionElevation:
      return Caption(id, QStringLiteral("Elevation"), sans, true);
    case PictureId::CaptionMetres:
      return Caption(id, QStringLiteral("( m )"), sans, false);
    case PictureId::CaptionKilometres:
      return Caption(id, QStringLiteral("( km )"), sans, false);
    case PictureId::CaptionFeet:
      return Caption(id, QStringLiteral("( ft )"), sans, false);
    case PictureId::CaptionYards:
      return Caption(id, QStringLiteral("( yards )"), QStringLiteral("Times New Roman"), false);
    case PictureId::CaptionMiles:
      return Caption(id, QStringLiteral("( miles )"), sans, false);
    case PictureId::PumpMarker:
      return Marker(id);
    case PictureId::CaptionHeadMetres:
      return Caption(id, QStringLiteral("Head (m)"), serif, true);
    case PictureId::CaptionHeadFeet:
      return Caption(id, QStringLiteral("Head (ft)"), serif, true);
    case PictureId::CaptionEfficiency:
      return Caption(id, QStringLiteral("Efficiency"), serif, true);
    case PictureId::CaptionCostRand:
      return Caption(id, QStringLiteral("NPV Energy cost (R)"), serif, true);
    case PictureId::CaptionCostDollar:
      return Caption(id, QStringLiteral("NPV Energy cost ($)"), serif, true);
    case PictureId::CaptionIncomeRand:
      return Caption(id, QStringLiteral("NPV Income (R)"), serif, true);
    case PictureId::CaptionIncomeDollar:
      return Caption(id, QStringLiteral("NPV Income ($)"), serif, true);
    case PictureId::PumpCurveSample:
      return CurveSample(id, QColor(0, 0, 255));
    case PictureId::EfficiencyCurveSample:
      return CurveSample(id, QColor(0, 255, 0));
    // An unknown id gives a null image, which a caller can tell by isNull().
    default:
      return {};
  }
}

}  // namespace qkiro
