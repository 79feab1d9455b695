/*
 * Rebuilds a text node from marked-up runs, appending them in order.
 */
#include "app/filling/markup.h"

namespace keel::app {
namespace {

scene::Colour colourOf(std::uint32_t rgb) {
  // The cast keeps the low eight bits: 0xFF8000 gives 255, 128, 0.
  const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
  return {byte(16), byte(8), byte(0)};
}

}  // namespace

void setRuns(scene::TextNode& node, std::span<const data::MarkupRun> runs) {
  node.setText("");
  for (const data::MarkupRun& run : runs)
    node.append(run.text, run.rgb ? std::optional(colourOf(*run.rgb)) : std::nullopt);
}

}  // namespace keel::app
