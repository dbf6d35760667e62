/*
 * Builds a profile drawing from one set of point arrays, whichever table or project state they
 * came from. DrawProfileGraph checks the data, settles the stretch of points and its level range,
 * and then hands over to a Drawing, which fixes the frame and paints the layers in order. The
 * three members share this path and differ through their MemberConstants. Point arrays are indexed
 * from 1 with slot 0 unused, while the section lists count from 0.
 */
#include "core/graphs/profile_graph.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/draw/canvas.h"
#include "core/model/message_titles.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using draw::Canvas;
using draw::Colour;
using draw::LineStyle;
using draw::PictureId;

// What the three members do differently.
struct MemberConstants {
  int bottomMargin;
  Colour grid;
  std::array<int, 5> unitCaptionTop;  // m, km, ft, yards, miles
  int elevationTop;
  Colour pipeWater;
  Colour pipeSewage;
  bool results;         // risers, plotted points, valve symbols, print image, failures passed over
  bool hangingSymbols;  // isolating and non-return valves hang below the point
  int holderExtra;      // twips the symbol holders exceed their pictures
  bool extraValveCode;  // the optimisation's discarded valves (50) get a symbol
  int staticWidth;
  bool alwaysFromLists;
};

// clang-format off
constexpr MemberConstants NewGraph{
    480, draw::DarkGrey, {1950, 1820, 1880, 1670, 1670}, 2400,
    draw::WaterPipe, draw::SewagePipe, true, false, 0, false, 2, false};
constexpr MemberConstants OptimizedGraph{
    470, draw::DarkGrey, {1950, 1820, 1870, 1670, 1670}, 2400,
    draw::OptimizedWaterPipe, draw::OptimizedSewagePipe, true, false, 0, true, 2, false};
constexpr MemberConstants ProfileView{
    470, draw::Grey, {2050, 1920, 1970, 1770, 1770}, 2500,
    draw::WaterPipe, draw::SewagePipe, false, true, 30, false, 1, true};
// clang-format on

const MemberConstants& ConstantsOf(ProfileMember member) {
  switch (member) {
    case ProfileMember::New:
      return NewGraph;
    case ProfileMember::Optimized:
      return OptimizedGraph;
    case ProfileMember::View:
      return ProfileView;
  }
  // Reached only by a value outside the enumeration; it keeps the returned reference valid.
  return NewGraph;
}

// The circles of the valve codes drawn without a picture.
constexpr Colour CircleWater = draw::WaterPipe;
constexpr Colour CircleSewage = draw::SewagePipe;

// Makes a warning without a new list selection; a caller that wants the lists reset fills in that
// part afterwards.
ProfileRefusal Refusal(std::string text) {
  return {Notice{QuellairErrorTitle, std::move(text), NoticeIcon::Warning}, std::nullopt};
}

// One drawing: the frame and the layers on it.
class Drawing {
 public:
  // The stretch goes to plot_ here, so FirstPoint and LastPoint must be settled before
  // construction. The request, data, constants, drawing and canvas are held by reference and must
  // outlive this object.
  Drawing(const ProfileGraphRequest& request, const ProfileGraphData& data,
          const MemberConstants& member, ProfileDrawing& out, Canvas& canvas)
      : request_(request),
        data_(data),
        member_(member),
        out_(out),
        canvas_(canvas),
        plot_(canvas, out.frame, data, out.scales.FirstPoint, out.scales.LastPoint, false) {}

  // Paints the layers from back to front, so later ones cover earlier ones. After a stage that
  // stopped the canvas the rest is skipped and the drawing is marked incomplete; printImage is set
  // last, so a stopped drawing cannot become a print image.
  void Run() {
    Frame();
    if (canvas_.stopped()) return Stop();
    plot_.ControlPoints(Sewage(), member_.holderExtra, member_.hangingSymbols);
    if (canvas_.stopped()) return Stop();
    canvas_.SetFontSize(8);
    plot_.Grid(Layout(), member_.grid);
    if (canvas_.stopped()) return Stop();
    plot_.Pipeline(PipeColour(), member_.results, false);
    if (canvas_.stopped()) return Stop();
    plot_.Axes(Layout());
    if (canvas_.stopped()) return Stop();
    // This call also records the plotted points, so the profile view, which skips it, leaves that
    // list empty.
    if (member_.results) ValveSymbols();
    Gradelines();
    if (canvas_.stopped()) return Stop();
    out_.printImage = member_.results && !request_.fromLists;
  }

 private:
  void Stop() { out_.completed = false; }

  [[nodiscard]] bool Sewage() const { return request_.sewage; }
  [[nodiscard]] Colour PipeColour() const {
    return Sewage() ? member_.pipeSewage : member_.pipeWater;
  }
  [[nodiscard]] GraphAxes Layout() const {
    return {out_.frame,
            out_.scales,
            {8, 300, member_.unitCaptionTop, member_.elevationTop},
            request_.distanceUnit,
            request_.levelUnit};
  }

  void Frame();
  void ValveSymbols();
  void ValveSymbol(int code, double x, double y, double offset, int side, bool both);
  void Gradelines();

  const ProfileGraphRequest& request_;
  const ProfileGraphData& data_;
  const MemberConstants& member_;
  ProfileDrawing& out_;
  Canvas& canvas_;
  ProfilePlot plot_;
  std::int16_t heldW_ = 0;  // the valve symbols' size, twips
  std::int16_t heldH_ = 0;
};

// The order matters: the edges are placed first, the steps are chosen next, and ScaleFrame then
// works from both. The layers map their points through this frame, so it has to run before them.
void Drawing::Frame() {
  ProfileScales& s = out_.scales;
  GraphFrame& f = out_.frame;
  PlaceFrame(canvas_, request_.width, request_.height, {800, 600, member_.bottomMargin}, f);
  float originX = 0;
  float originY = 0;
  SetSteps(s, ProfileSteps.front(), true, originX, originY);
  ScaleFrame(f, s, originX, originY);
}

constexpr std::array<int, 8> WaterCodes = {1, 3, 4, 6, 8, 21, 23, 24};
constexpr std::array<int, 8> SewageCodes = {2, 3, 5, 7, 9, 22, 23, 25};
constexpr int DiscardedCode = 50;

// Draws one valve code, as a picture if it has one and otherwise as a circle. The offset shifts
// pictures only; circles keep to the point, and side and both merely choose their radius.
void Drawing::ValveSymbol(int code, double x, double y, double offset, int side, bool both) {
  if (const std::optional<PictureId> picture = ValvePicture(code, Sewage())) {
    const SymbolCorner corner = ValveCorner(x, y, offset, heldW_, heldH_);
    canvas_.PaintPicture(*picture, corner.left, corner.top);
    return;
  }
  canvas_.SetDrawStyle(LineStyle::Solid);
  canvas_.SetDrawWidth(2);
  if (code == DiscardedCode) {
    // The circle sits up and to the left of the point: for a point at (1000, 2000) its centre is
    // (980, 1955).
    canvas_.Circle(x - 20, y - 45, 40, PipeColour());
    return;
  }
  int radius = 50;
  // Without the discarded code in play, code 8 on side 1 of a two-valve point shrinks to 30, so a
  // circle of 50 from side 2 still shows around it, and code 9 standing alone gets 40.
  if (!member_.extraValveCode) {
    if (code == 8 && both && side == 1) radius = 30;
    if (code == 9 && !both) radius = 40;
  }
  canvas_.Circle(x, y, radius, code == 8 ? CircleWater : CircleSewage);
}

void Drawing::ValveSymbols() {
  const ProfileScales& s = out_.scales;
  const std::span<const int> fluid = FluidValveCodes(Sewage());
  // Copied because the fluid's list is a fixed array, and the discarded code may have to be added
  // to it.
  std::vector<int> codes(fluid.begin(), fluid.end());
  if (member_.extraValveCode) codes.push_back(DiscardedCode);
  for (int i = s.FirstPoint; i <= s.LastPoint; ++i) {
    const double x = plot_.PointX(i);
    const double y = plot_.PointY(i);
    // Recorded before the test for valves, so points without any are kept too.
    out_.plotted.push_back({i, static_cast<float>(x), static_cast<float>(y)});
    const int side1 = data_.valveCode[i][0];
    const int side2 = data_.valveCode[i][1];
    if (side1 == 0 && side2 == 0) continue;
    if (const std::optional<draw::PixelSize> size =
            canvas_.PictureTwips(ValvePlacement(Sewage()))) {
      heldW_ = static_cast<std::int16_t>(size->width);
      heldH_ = static_cast<std::int16_t>(size->height);
    } else {
      // The loop carries on with the size held from an earlier point, or 0 if none was measured
      // yet.
      canvas_.Fail();
    }
    // With at most one positive code the symbol is centred on the point: codes 1 and 0 give one
    // picture at offset 0. With two, the symbols move 40 twips either way, so codes 1 and 1 give
    // two pictures side by side. A code missing from the list draws nothing.
    if (side1 <= 0 || side2 <= 0) {
      for (const int code : codes) {
        if (code == side1 || code == side2) ValveSymbol(code, x, y, 0, 0, false);
      }
    } else {
      for (const int code : codes) {
        if (code == side1) ValveSymbol(code, x, y, -40, 1, true);
      }
      for (const int code : codes) {
        if (code == side2) ValveSymbol(code, x, y, 40, 2, true);
      }
    }
  }
}

// Draws the chosen gradelines and settles the captions. The profile view empties its roughness
// caption before drawing, so that holds even if the gradeline stops the canvas; without the
// hydraulic line its flow caption stays unset and keeps its text. The static line does not depend
// on the hydraulic one.
void Drawing::Gradelines() {
  if (!member_.results) out_.kValueCaption = "";
  if (request_.hydraulic) {
    plot_.HydraulicGradeline();
    if (canvas_.stopped()) return;
    GradelineCaptions captions =
        HydraulicCaptions(request_.roughness, request_.roughnessUnit, request_.flow,
                          request_.flowFactor, request_.flowUnitText);
    out_.kValueCaption = std::move(captions.kValue);
    out_.flowCaption = std::move(captions.flow);
  } else if (member_.results) {
    out_.kValueCaption = "";
    out_.flowCaption = "";
  }
  if (request_.staticLine) plot_.StaticGradeline(member_.staticWidth);
}

// Sizes the data to at least the point count, so that every index of the stretch reads.
bool Complete(const ProfileGraphData& data) {
  // One more than the count because slot 0 is unused: 5 points need 6 entries. A negative count is
  // taken as 0.
  return HoldsPoints(data, static_cast<std::size_t>(std::max(data.pointCount, 0)) + 1);
}

}  // namespace

GradelineCaptions HydraulicCaptions(float roughness, std::int16_t roughnessUnit, float flow,
                                    float flowFactor, const std::string& flowUnitText) {
  // The flow is divided by the size of its unit: 0.05 m³/s at a factor of 0.001 reads "50.000".
  return {
      "Absolute roughness: " + text::ShortestText(roughness) + (roughnessUnit == 0 ? " mm" : "''"),
      "Flow rate: " + text::Format(flow / flowFactor, "#0.000") + " " + text::Trim(flowUnitText)};
}

namespace {

// Data of n points, every value 0.
ProfileGraphData Sized(int n) {
  // Expects n to be 0 or more, which both callers ensure by clamping; a negative n would turn into
  // a huge size.
  ProfileGraphData d;
  d.pointCount = n;
  const auto size = static_cast<std::size_t>(n) + 1;
  d.distance.assign(size, 0);
  d.level.assign(size, 0);
  d.hydraulic.assign(size, 0);
  d.staticLevel.assign(size, 0);
  d.kind.assign(size, 0);
  d.supplyValue.assign(size, 0);
  d.valveCode.assign(size, {0, 0});
  return d;
}

}  // namespace

// The span points into constant arrays of static lifetime, so callers may keep it.
std::span<const int> FluidValveCodes(bool sewage) {
  if (sewage) return SewageCodes;
  return WaterCodes;
}

std::optional<PictureId> ValvePicture(int code, bool sewage) {
  switch (code) {
    case 1:
    case 21:
      return PictureId::ValveWater;
    case 2:
    case 22:
      return PictureId::ValveSewage;
    case 3:
    case 23:
      return sewage ? PictureId::ValveSewageSpecial : PictureId::ValveWaterSpecial;
    case 4:
    case 24:
      return PictureId::ValveWaterSmallOrifice;
    case 5:
    case 25:
      return PictureId::ValveSewageSmallOrifice;
    case 6:
      return PictureId::ValveWaterRemoved;
    case 7:
      return PictureId::ValveSewageRemoved;
    default:
      // Codes 8, 9 and 50 end here, which is what sends ValveSymbol on to its circles.
      return std::nullopt;
  }
}

ProfileLook ProjectLook(const ProjectState& state) {
  ProfileLook look;
  look.sewage = state.FluidType != 0;
  look.distanceUnit = state.DistanceUnit;
  look.levelUnit = state.LevelUnit;
  look.roughness = state.Roughness;
  look.roughnessUnit = state.RoughnessUnit;
  look.flowUnitText = std::string(FlowUnits().Text(state.FlowRateUnit));
  return look;
}

ProfileGraphRequest ProjectGraphRequest(ProfileMember member, const ProjectState& state) {
  ProfileGraphRequest r;
  // Assigns only the base part, so the stretch fields keep their defaults: no list entry selected
  // and the whole line wanted.
  static_cast<ProfileLook&>(r) = ProjectLook(state);
  r.member = member;
  return r;
}

ProfileGraphData TableGraphData(const AnalysisTable& table, const SIValues& si) {
  // Clamped to the last index of the table's arrays, so a count beyond their size cannot make the
  // loop read past them.
  ProfileGraphData d = Sized(std::clamp<int>(table.AnalysisPointCount, 0, AnalysisArraySize - 1));
  for (std::size_t i = 1; i < d.distance.size(); ++i) {
    // Chainage and level are divided by their unit factors, so 1500 at a factor of 1000 becomes
    // 1.5. The two gradelines are copied undivided and must already be in display units to share
    // the level axis.
    d.distance[i] = static_cast<double>(table.AnalysisChainage[i][1]) / si.DistanceFactor;
    d.level[i] = static_cast<double>(table.AnalysisLevel[i][1]) / si.LevelFactor;
    d.hydraulic[i] = table.HGLDisplay[i];
    d.staticLevel[i] = table.StaticGradeline[i];
    d.kind[i] = table.AnalysisControlKind[i];
    d.supplyValue[i] = table.AnalysisControlValue[i];
    d.valveCode[i] = {table.AnalysisValveCode[i][1], table.AnalysisValveCode[i][2]};
  }
  return d;
}

ProfileGraphData ProfileViewData(const ProjectState& state, const SIValues& si,
                                 const AnalysisTable& gradelines) {
  // The project's values are taken as entered, without conversion, and the valve codes stay 0 from
  // Sized. The gradelines must have been computed for these same points, since rows are matched by
  // index alone.
  ProfileGraphData d = Sized(std::clamp<int>(state.PointCount, 0, ProfileArraySize - 1));
  for (std::size_t i = 1; i < d.distance.size(); ++i) {
    d.distance[i] = state.AccumulatedLength[i];
    d.level[i] = state.InvertLevel[i];
    d.hydraulic[i] = gradelines.HGLDisplay[i];
    d.staticLevel[i] = gradelines.StaticGradeline[i];
    d.kind[i] = state.ControlPointKind[i];
    d.supplyValue[i] = si.SupplyDemandPercent[i];
  }
  return d;
}

ProfileGraphResult DrawProfileGraph(const ProfileGraphRequest& request,
                                    const ProfileGraphData& data,
                                    const draw::TextMetrics& metrics) {
  const MemberConstants& member = ConstantsOf(request.member);
  ProfileGraphResult result;
  if (!Complete(data)) {
    result.refusal = Refusal("Select distance values from the list !");
    return result;
  }
  ProfileScales& s = result.drawing.scales;
  const int count = data.pointCount;
  const auto distance = [&](int i) {
    // Narrowed to float before the comparison below, so two distances that differ only beyond
    // float precision count as equal and are refused.
    return static_cast<float>(data.distance[static_cast<std::size_t>(i)]);
  };
  if (request.fromLists || member.alwaysFromLists) {
    // List entries run from 0 to count - 1, so -1 for no selection fails here; entry 0 stands for
    // point 1, hence the + 1 further down.
    const auto valid = [&](int index) { return index >= 0 && index < count; };
    if (!valid(request.beginIndex) || !valid(request.endIndex)) {
      result.refusal = Refusal("Select distance values from the list !");
      // Resets the lists to the whole line, for example 0 and 4 for five points, or 0 and 0 when
      // there are none.
      result.refusal->lists = std::array<int, 2>{0, std::max(count - 1, 0)};
      return result;
    }
    s.DistanceBegin = distance(request.beginIndex + 1);
    s.DistanceEnd = distance(request.endIndex + 1);
    // Written as a negation so that a distance that is not a number is refused as well.
    if (!(s.DistanceBegin < s.DistanceEnd)) {
      result.refusal = Refusal("The begin distance should be less than the end distance !");
      return result;
    }
    s.FirstPoint = request.beginIndex + 1;
    s.LastPoint = request.endIndex + 1;
  } else {
    if (count < 1) {
      result.refusal = Refusal("Select distance values from the list !");
      return result;
    }
    s.FirstPoint = 1;
    s.LastPoint = count;
    s.DistanceBegin = distance(1);
    s.DistanceEnd = distance(count);
  }

  // Both limits start from a real point of the stretch, not from 0, which would otherwise pull 0
  // into the range of a line lying between 100 and 150.
  s.LevelMin = s.LevelMax = static_cast<float>(data.level[static_cast<std::size_t>(s.FirstPoint)]);
  WidenLevels(data, s.FirstPoint, s.LastPoint, request.hydraulic, request.staticLine, s.LevelMin,
              s.LevelMax);
  s.TickLabelWidth = TickLabelWidth(s.DistanceEnd);

  // For the results members a failing picture does not end the drawing, whereas the profile view
  // stops at its first failure.
  draw::Canvas canvas(result.drawing.list, metrics,
                      member.results ? draw::FailureMode::GoOn : draw::FailureMode::Stop);
  Drawing drawing(request, data, member, result.drawing, canvas);
  drawing.Run();
  return result;
}

void StorePlottedPoints(const ProfileDrawing& drawing, PointArray<float>& x, PointArray<float>& y) {
  for (const PlottedPoint& p : drawing.plotted) {
    // Skips the unused slot 0 and indexes beyond the arrays; x and y have the same type, so one
    // size check covers both.
    if (p.index < 1 || p.index >= static_cast<int>(x.size())) continue;
    x[static_cast<std::size_t>(p.index)] = p.x;
    y[static_cast<std::size_t>(p.index)] = p.y;
  }
}

}  // namespace qkiro
