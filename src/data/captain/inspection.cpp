/*
 * Lays pages from the top down in coordinates that grow upwards.
 */
#include "data/captain/inspection.h"

#include <algorithm>
#include <numeric>

namespace keel::data {

SectionStack stackSections(const std::vector<double>& heights) {
  constexpr double kViewportHeight = 570;
  SectionStack stack{std::max(kViewportHeight, std::accumulate(heights.begin(), heights.end(), 0.0)), {}};
  // Heights 400 and 300 give tops 700 and 300; 200 and 300 give 570 and 370.
  double top = stack.innerHeight;
  for (const double height : heights) {
    stack.tops.push_back(top);
    top -= height;
  }
  return stack;
}

}  // namespace keel::data
