/*
 * Takes a small pumping project from its tables to a finished drawing. InitProfileView fills the
 * tables the caller owns and returns the list entries and notices, ProfileViewRequest combines
 * state, tables and choices into a request, and DrawProfileGraph draws that. The tables must be
 * filled first, since the request and the drawing both read them. The second test spoils one input
 * to follow the path on which no gradeline exists.
 */
#include "core/graphs/profile_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/pipeline_builder.h"

namespace qkiro {
namespace {

using test::PipelineBuilder;

// A pump station lifting over a summit to a reservoir, 2.5 km.
ProjectState RisingMain() {
  return PipelineBuilder()
      .Point(0, 100, 500, ControlKind::Pumpstation, 0, "Pumps")
      .Point(1000, 130, 500, ControlKind::Nothing, 0, "Summit")
      .Point(2500, 120, 500, ControlKind::Reservoir, 125, "Reservoir")
      .Flow(0.25F)
      .Build();
}

TEST(InitProfileView, ListsEveryEnteredDistanceAndComputesTheGradelinesInItsOwnTables) {
  ProjectState state = RisingMain();
  ProfileViewTables tables;
  const ProfileViewSetup setup = InitProfileView(state, tables);
  EXPECT_EQ(setup.lists, (std::vector<std::string>{"0.000", "1000.000", "2500.000"}));
  EXPECT_EQ(setup.beginIndex, 0);
  EXPECT_EQ(setup.endIndex, 2);
  EXPECT_TRUE(tables.gradelines);
  // Other notices are allowed here; just the one about missing gradelines must be absent.
  for (const Notice& n : setup.notices) EXPECT_NE(n.text, NoGradelinesText);
  // A lower bound is enough to show that the table was filled, without fixing the computed head.
  EXPECT_GT(tables.table->HGLDisplay[1], 100);
  EXPECT_FLOAT_EQ(tables.si->OperatingFlowSI[1], 0.25F);

  const ProfileGraphRequest r = ProfileViewRequest(state, tables, {0, 2, false, true, 9000, 5000});
  EXPECT_EQ(r.member, ProfileMember::View);
  EXPECT_TRUE(r.fromLists);
  EXPECT_TRUE(r.hydraulic);
  EXPECT_FALSE(r.staticLine);
  EXPECT_FLOAT_EQ(r.flow, 0.25F);
  EXPECT_EQ(r.flowUnitText, FlowUnits().Text(state.FlowRateUnit));
  const ProfileGraphResult drawn = DrawProfileGraph(
      r, ProfileViewData(state, *tables.si, *tables.table), draw::FixedTextMetrics{});
  ASSERT_TRUE(drawn.drawn());
  EXPECT_TRUE(drawn.drawing.flowCaption.has_value());
}

TEST(InitProfileView, AFailedGradelineDrawsNoneAndWarns) {
  ProjectState state = RisingMain();
  state.Roughness = 0;  // refused by the gradeline
  ProfileViewTables tables;
  const ProfileViewSetup setup = InitProfileView(state, tables);
  EXPECT_FALSE(tables.gradelines);
  ASSERT_FALSE(setup.notices.empty());
  EXPECT_EQ(setup.notices.back(),
            (Notice{"QUELLAIR KIRO PROGRAM", NoGradelinesText, NoticeIcon::Warning}));
  // The distances are listed even without a gradeline, one for each of the three points.
  EXPECT_EQ(setup.lists.size(), 3U);
  const ProfileGraphRequest r = ProfileViewRequest(state, tables, {0, 2, false, false, 9000, 5000});
  EXPECT_FALSE(r.hydraulic);
  EXPECT_FALSE(r.staticLine);
}

}  // namespace
}  // namespace qkiro
