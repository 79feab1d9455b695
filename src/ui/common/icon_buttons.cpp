#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr std::string_view kFace = "common_btn_1.png";

// A button with a picture for its label. The picture is its sibling, so it stays when the button is hidden.
Element iconButton(const Element& styled, Vec2 labelCentre) {
  return node({
      styled.anchor(0, 0),
      image("Icon", kFace).size(117, 46).at(labelCentre),
  });
}

const Layout small("ui/common/IconButton", [] {
  return iconButton(pictureButton("Button", kFace).titleSize(14).size(117, 46), {60, 25});
});

const Layout medium("ui/common/IconButton2", [] {
  return iconButton(fixedTextButton("Button", "").size(140, 57), {72.0001, 28});
});

const Layout wide("ui/common/IconButton3", [] {
  return iconButton(button("Button", kFace).allStates().titleSize(14).size(186, 57), {95.5021, 27.9983});
});

}  // namespace
}  // namespace keel::ui
