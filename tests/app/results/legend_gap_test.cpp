// The legends of the results plot and of the profile view as drawn on the screen: each sample
// keeps the same clear room before its caption.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/entry/entry_host.h"
#include "app/entry/frmgeneral.h"
#include "app/graphs/frmview.h"
#include "results_fixture.h"

namespace qkiro::testing {
namespace {

// Clear pixels between the last drawn pixel of each picture and the first drawn pixel of the
// caption beside it (the nearest label to its right on its row), by the picture's name, on the
// frame as drawn.
std::map<std::string, int> InkGaps(QWidget& frame, const std::vector<QLabel*>& pictures) {
  const QImage image = frame.grab().toImage();
  const QColor ground = frame.palette().color(QPalette::Window);
  const auto ink = [&](int x, int y) {
    const QColor p = image.pixelColor(x, y);
    return std::max({std::abs(p.red() - ground.red()), std::abs(p.green() - ground.green()),
                     std::abs(p.blue() - ground.blue())}) > 48;
  };
  std::map<std::string, int> gaps;
  for (const QLabel* picture : pictures) {
    const QRect p = picture->geometry();
    const QLabel* caption = nullptr;
    for (const QLabel* label : frame.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      const QRect g = label->geometry();
      if (label->text().isEmpty() || g.left() <= p.left() || g.top() > p.bottom() ||
          g.bottom() < p.top())
        continue;
      if (caption == nullptr || g.left() < caption->geometry().left()) caption = label;
    }
    if (caption == nullptr) continue;
    const QRect c = caption->geometry();
    int text = c.right();
    int sample = p.left();
    for (int y = std::max(p.top(), c.top()); y <= std::min(p.bottom(), c.bottom()); ++y) {
      for (int x = c.left(); x < text; ++x) {
        if (ink(x, y)) text = x;
      }
      for (int x = c.left() - 1; x > sample; --x) {
        if (ink(x, y)) sample = x;
      }
    }
    gaps[picture->objectName().toStdString()] = text - sample - 1;
  }
  return gaps;
}

TEST_F(ResultsTest, TheResultsLegendKeepsTheProfileViewsGapBeforeEachCaption) {
  Open();
  AnalyseAndContinue();
  frmResults& results = *Results();
  std::vector<QLabel*> pictures(results.imgCP.begin() + 1, results.imgCP.end());
  pictures.push_back(results.imgAirvalve);
  pictures.push_back(results.imgAirValveSmallOrifice);
  const std::map<std::string, int> plot = InkGaps(*results.fraNew, pictures);
  ASSERT_EQ(plot.size(), pictures.size()) << "each picture has its caption";

  results.HideForm();
  window_.General().HideForm();
  ASSERT_TRUE(window_.entryHost().OpenProfileView());
  auto& view = static_cast<frmView&>(*window_.FormIfLoaded(ProjectWindow::ProfileView));
  pictures.assign(view.imgCP.begin() + 1, view.imgCP.end());
  pictures.insert(pictures.end(), {view.imgPipeline, view.imgGradeline, view.imgStatic});
  const std::map<std::string, int> profile = InkGaps(*view.fraNew, pictures);
  ASSERT_EQ(profile.size(), pictures.size());

  int viewGap = 1000;
  for (const auto& [name, gap] : profile) viewGap = std::min(viewGap, gap);
  EXPECT_GE(viewGap, 4) << "the profile view's samples stand clear of their captions";
  for (const auto& [name, gap] : plot) EXPECT_GE(gap, viewGap) << name;
}

}  // namespace
}  // namespace qkiro::testing
