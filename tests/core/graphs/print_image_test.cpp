/*
 * Checks which profile drawings replace the print images held in the session. Each case builds a
 * session with two different tables, draws from one of them and compares the resulting display
 * list with picPrintNew or picPrintOptimized. KeepPrintImage takes over a drawing already made,
 * while RenderPrintImage makes its own whole-line drawing and must leave the screen's state as it
 * was. The two tables differ in length and levels, so an image taken from the wrong one would not
 * match.
 */
#include "core/graphs/print_image.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "core/draw/text_metrics.h"

namespace qkiro {
namespace {

// A session whose theoretic table holds three points over 600 m and whose optimized table
// holds two over 300 m.
AnalysisSession TwoTables() {
  AnalysisSession s;
  const auto fill = [](AnalysisTable& t, std::initializer_list<std::array<float, 2>> points) {
    t.AnalysisPointCount = static_cast<std::int16_t>(points.size());
    // Points are stored from index 1, so the first point given lands in slot 1 and the count
    // equals the last used index.
    std::size_t i = 1;
    for (const auto& p : points) {
      t.AnalysisChainage[i][1] = p[0];
      t.AnalysisLevel[i][1] = p[1];
      t.HGLDisplay[i] = p[1] + 10;
      t.StaticGradeline[i] = p[1] + 20;
      ++i;
    }
  };
  fill(*s.table, {{0, 0}, {300, 50}, {600, 20}});
  fill(*s.optimized, {{0, 5}, {300, 40}});
  return s;
}

ProfileGraphRequest Request(ProfileMember member, bool fromLists) {
  ProfileGraphRequest r;
  r.member = member;
  r.fromLists = fromLists;
  r.beginIndex = 0;
  // The list indexes count from 0: entries 0 and 1 are points 1 and 2. In the three-point table
  // they cover 0 to 300 m of 600 m, so a stretch and the whole line give different drawings.
  r.endIndex = 1;
  r.width = 9000;
  r.height = 5000;
  return r;
}

const draw::FixedTextMetrics metrics;

ProfileDrawing Drawn(AnalysisSession& s, const ProfileGraphRequest& r) {
  const AnalysisTable& t = r.member == ProfileMember::Optimized ? *s.optimized : *s.table;
  ProfileGraphResult result = DrawProfileGraph(r, TableGraphData(t, *s.si), metrics);
  EXPECT_TRUE(result.drawn());
  return result.drawing;
}

TEST(KeepPrintImage, OnlyAWholeLineDrawingRenewsTheImageOfItsOwnPipeline) {
  const struct {
    ProfileMember member;
    bool fromLists;
    bool renewsNew;
    bool renewsOptimized;
  } cases[] = {
      {ProfileMember::New, false, true, false},  {ProfileMember::Optimized, false, false, true},
      {ProfileMember::New, true, false, false},  {ProfileMember::Optimized, true, false, false},
      {ProfileMember::View, true, false, false},
  };
  for (const auto& c : cases) {
    AnalysisSession s = TwoTables();
    const ProfileDrawing drawing = Drawn(s, Request(c.member, c.fromLists));
    KeepPrintImage(s, c.member, drawing);
    // The drawing has items, so an image that was not renewed stays empty and compares unequal to
    // it.
    EXPECT_EQ(s.picPrintNew == drawing.list, c.renewsNew) << static_cast<int>(c.member);
    EXPECT_EQ(s.picPrintOptimized == drawing.list, c.renewsOptimized);
    EXPECT_EQ(s.picPrintNew.items.empty(), !c.renewsNew);
    EXPECT_EQ(s.picPrintOptimized.items.empty(), !c.renewsOptimized);
  }
}

TEST(RenderPrintImage, DrawsTheWholeLineIntoTheImageAloneWhateverTheStretch) {
  AnalysisSession s = TwoTables();
  (*s.GraphPointX)[1] = 77;
  (*s.GraphPointY)[2] = 88;
  s.GraphFromLists = 1;
  // The request asks for the lists' stretch, yet the image must equal the drawing made with
  // fromLists off.
  ASSERT_TRUE(RenderPrintImage(s, Request(ProfileMember::New, true), metrics));
  EXPECT_EQ(s.picPrintNew, Drawn(s, Request(ProfileMember::New, false)).list);
  EXPECT_NE(s.picPrintNew, Drawn(s, Request(ProfileMember::New, true)).list);
  EXPECT_TRUE(s.picPrintOptimized.items.empty());
  // The pointer's points and the flag stay as the screen left them.
  EXPECT_EQ((*s.GraphPointX)[1], 77);
  EXPECT_EQ((*s.GraphPointY)[2], 88);
  EXPECT_EQ((*s.GraphPointX)[2], 0);
  EXPECT_EQ(s.GraphFromLists, 1);

  ASSERT_TRUE(RenderPrintImage(s, Request(ProfileMember::Optimized, false), metrics));
  EXPECT_EQ(s.picPrintOptimized, Drawn(s, Request(ProfileMember::Optimized, false)).list);
}

TEST(RenderPrintImage, ARefusalOrTheProfileViewKeepsTheImage) {
  AnalysisSession s = TwoTables();
  ASSERT_TRUE(RenderPrintImage(s, Request(ProfileMember::New, false), metrics));
  const draw::DisplayList before = s.picPrintNew;
  // A table without points is refused.
  s.table->AnalysisPointCount = 0;
  // A refused drawing returns false and must not clear the image made just before.
  EXPECT_FALSE(RenderPrintImage(s, Request(ProfileMember::New, false), metrics));
  EXPECT_EQ(s.picPrintNew, before);
  EXPECT_FALSE(RenderPrintImage(s, Request(ProfileMember::View, true), metrics));
  EXPECT_EQ(s.picPrintNew, before);
  EXPECT_TRUE(s.picPrintOptimized.items.empty());
}

}  // namespace
}  // namespace qkiro
