#pragma once

#include <vector>

namespace keel::data {

/// How the section pages of the captain inspection view lie in its scroll area.
struct SectionStack {
  double innerHeight;
  std::vector<double> tops;  ///< Each page's y from the bottom of the inner container. Its x is 0.
};

/// Stacks pages of these heights downwards without a gap. A stack shorter than the viewport starts at its top.
SectionStack stackSections(const std::vector<double>& heights);

}  // namespace keel::data
