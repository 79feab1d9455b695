#include "app/filling/memory_chart.h"

#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

using scene::Vec2;

// A reading stands at its megabytes, one point each upwards, and the readings run from the left a step apart.
TEST(MemoryChart, AReadingStandsAtItsMegabytes) {
  EXPECT_EQ(memoryCurve({50, 400, 520}), (std::vector<Vec2>{{0, 50}, {10, 400}, {20, 520}}));
  EXPECT_TRUE(memoryCurve({}).empty());
}

/// Turns the memory chart's setting on in the shipped tables for as long as it lives.
class MemoryShown {
 public:
  MemoryShown() : settings_(test::shippedTables().edit(data::Config_Sys)), before_(settings_) {
    settings_.showMemory = 1;
  }
  MemoryShown(const MemoryShown&) = delete;
  MemoryShown& operator=(const MemoryShown&) = delete;
  ~MemoryShown() { settings_ = before_; }

 private:
  data::SystemSettings& settings_;
  data::SystemSettings before_;
};

using MemoryCharts = test::Playing;

// With the setting on, the login's chart draws the program's memory and the pictures' in the colours of their legends,
// a reading a second, and keeps the last readings that span its width.
TEST_F(MemoryCharts, TheLoginsChartTakesAReadingEverySecondAndScrolls) {
  EXPECT_EQ(preview.open("LOGIN").search("programCurve"), nullptr);
  preview.close(top());
  const MemoryShown shown;
  scene::Node& login = preview.open("LOGIN");
  auto& program = *login.search("programCurve")->as<scene::CurveNode>();
  auto& pictures = *login.search("pictureCurve")->as<scene::CurveNode>();
  EXPECT_EQ(program.colour, login.search("Text_6")->colour);
  EXPECT_EQ(pictures.colour, login.search("Text_6_Copy")->colour);
  // Opened, it holds no reading yet: the screen's picture is its own, whatever memory the process holds.
  EXPECT_TRUE(program.points.empty());
  EXPECT_TRUE(pictures.points.empty());
  preview.advance(0.5);
  EXPECT_TRUE(program.points.empty());
  preview.advance(0.6);
  ASSERT_EQ(program.points.size(), 1U);
  const auto held = residentMegabytes();
  ASSERT_TRUE(held);
  EXPECT_GT(program.points[0].y, 1);
  EXPECT_LE(program.points[0].y, *held + 1);
  // A sketch decodes no pictures.
  EXPECT_EQ(pictures.points, (std::vector<Vec2>{{0, 0}}));
  preview.advance(kMemoryChartSeconds);
  EXPECT_EQ(program.points.size(), 2U);
  for (std::size_t second = 0; second < kMemoryChartReadings + 5; ++second) preview.advance(kMemoryChartSeconds);
  EXPECT_EQ(program.points.size(), kMemoryChartReadings);
  EXPECT_EQ(pictures.points.back().x, kMemoryChartStep * (kMemoryChartReadings - 1));
}

}  // namespace
}  // namespace keel::app
