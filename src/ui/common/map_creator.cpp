#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The developers' map creator.
const Layout mapCreator("ui/common/creatorMap", [] {
  return oldScreen({
      button("Button_1").tag(282).title("Button").titleSize(14).size(46, 36).at(61, 577),
  });
});

}  // namespace
}  // namespace keel::ui
