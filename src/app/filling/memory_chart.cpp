/*
 * Samples the process's resident memory and the canvas's picture memory, and redraws a curve for
 * each. A watcher on the chart adds up the time and calls one reading function, which appends to
 * each curve's own window of readings and rebuilds its points. The watcher shares ownership of
 * both windows, so they outlast the function that builds the chart.
 */
#include "app/filling/memory_chart.h"

#include <unistd.h>

#include <fstream>
#include <memory>

#include "platform/scene/widgets.h"

namespace keel::app {

using namespace scene;

namespace {

constexpr double kBytesInAMegabyte = 1024.0 * 1024.0;

struct Series {
  std::deque<double> megabytes;
  // Must be set before the first `take`.
  CurveNode* curve = nullptr;

  void take(double reading) {
    megabytes.push_back(reading);
    while (megabytes.size() > kMemoryChartReadings) megabytes.pop_front();
    // Rebuilt whole, since dropping the oldest reading moves each of the others one step left.
    curve->points = memoryCurve(megabytes);
  }
};

CurveNode& curveIn(Node& chart, std::string_view name, const Node& legend) {
  constexpr double kLineWidth = 3;
  auto& curve = chart.add(std::make_unique<CurveNode>(NodeRecord{.name = std::string(name), .colour = legend.colour},
                                                      CurveRecord{.width = kLineWidth}));
  return *curve.as<CurveNode>();
}

}  // namespace

std::optional<double> residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long total = 0;
  long resident = 0;
  // Both figures count pages; the total is read only to reach the second.
  if (!(statm >> total >> resident)) return std::nullopt;
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return std::nullopt;
  // With pages of 4096 bytes, 25600 of them give 100.
  return static_cast<double>(resident) * static_cast<double>(page) / kBytesInAMegabyte;
}

std::vector<Vec2> memoryCurve(const std::deque<double>& megabytes) {
  std::vector<Vec2> points;
  points.reserve(megabytes.size());
  // The oldest reading kept stands at 0, so 90 readings end at 890.
  double x = 0;
  for (const double reading : megabytes) {
    points.push_back({x, reading});
    x += kMemoryChartStep;
  }
  return points;
}

Node& chartMemory(Preview& preview, Node& screen, Vec2 place, double scale) {
  Node& chart = screen.add(preview.build("ui/common/CheckMemory"));
  chart.position = place;
  chart.scale = {scale, scale};
  auto program = std::make_shared<Series>();
  auto pictures = std::make_shared<Series>();
  program->curve = &curveIn(chart, "programCurve", chart.at("Text_6"));
  pictures->curve = &curveIn(chart, "pictureCurve", chart.at("Text_6_Copy"));
  const auto read = [&preview, program, pictures] {
    // Without a figure the program's curve stays as it is, while the pictures' still takes its
    // reading.
    if (const auto held = residentMegabytes()) program->take(*held);
    pictures->take(static_cast<double>(preview.canvas().pictureBytes()) / kBytesInAMegabyte);
  };
  // The first reading comes with the first second, not as the chart is built: what a screen draws as it opens is the
  // screen's alone, the same in every run and among any other screens, and not the memory that the process holds.
  auto waited = std::make_shared<double>(0);
  preview.watch(chart, [read, waited](double seconds) {
    *waited += seconds;
    if (*waited < kMemoryChartSeconds) return false;
    *waited = 0;
    read();
    return true;
  });
  return chart;
}

}  // namespace keel::app
