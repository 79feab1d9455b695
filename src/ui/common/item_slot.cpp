#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element namePlate(std::string_view name) { return image(name, "common_tiantuming.png").size(112, 36).hidden(); }

Element fragmentMark(std::string_view name) { return image(name, "common2_suipian.png").size(70, 70).hidden(); }

// One item, reward or resource. A fresh slot shows its selection frame until the game hides it.
const Layout slot("ui/common/Icon", [] {
  constexpr Vec2 kStrip{0, -29};
  return node({
      iconBack("bg").touch(),
      iconLight("qualityBg"),
      pictureHolder("icon"),
      iconFrame("quality"),
      text("itemNum").fontSize(18).box(75, 20).align(HAlign::Right).colour(kOffWhite).anchorRight().at(33.9451, -27),
      namePlate("nameBg2").at(0, -62),
      image("Image_19", "common_shuzikuang.png").size(82, 21).at(kStrip).hidden(),
      label("name2", "Name", 18).at(0, -62).hidden(),
      fragmentMark("suipian"),
      namePlate("nameBg1").at(0, 62),
      label("name1", "").at(0, 62),
      image("rank", "common2_jieduan1.png").size(37, 22).at(22, 30).hidden(),
      // The level and the second value take turns on the number strip.
      text("lv", "Lv.120").fontSize(18).colour(255, 232, 197).at(kStrip).hidden(),
      text("talentLv", "100/10").fontSize(18).colour(226, 204, 190).at(kStrip).hidden(),
      image("potential", "common_gaopinzhi.png").size(91, 91).hidden(),
      image("img_hun", "common2_hun.png").size(33, 32).at(-26, 26).hidden(),
      selectionFrame("selected"),
      doubledBadge("Image_Double").anchor(0, 1).at(-48, 48).hidden(),
      fragmentMark("Image_suipian"),
  });
});

// A captain's head with a name and a count under it.
const Layout captainCell("ui/common/ItemIcon1", [] {
  constexpr Colour kInk{68, 48, 59};
  return node({
      text("num", "300/400").colour(kInk).at(44, 10),
      compactHead("icon").at(44, 96),
      text("name", "선장 이름").colour(kInk).at(44, 36),
  });
});

}  // namespace
}  // namespace keel::ui
