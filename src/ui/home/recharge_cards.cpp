#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// A bonus of a product: its words, and under them an amount of gold.
Element bonusBadge(std::string_view name, std::string_view art) {
  return image(name, art).size(160, 32).at(120, 205).hidden().children({
      label("yuanbao", "999", 22).colour(kGold).align(HAlign::Right).anchorRight().at(78, -16),
      image("jinbi", "artText_chongzhi7.png").size(52, 26).anchorLeft().at(78, -16),
  });
}

Element daysLeft() { return label("timeleft", "30일").colour(kGreen); }

// A top-up of gold, or a week or month pass. The game shows at most one of the badges.
const Layout product("ui/home/PayNode", [] {
  constexpr Vec2 kPicture{120, 305};
  return node({
      image("Image_1", "home_chongzhibg.png").size(240, 450).anchor(0, 0),
      creamLabel("Text_1", "---", 24).at(120, 415),
      pictureHolder("tu").at(kPicture),
      pictureHolder("Image_7").at(kPicture),
      bonusBadge("shouci", "artText_chongzhi6.png"),
      bonusBadge("meiri", "artText_chongzhi5.png"),
      bonusBadge("ewai", "artText_chongzhi4.png"),
      daysLeft().at(120, 140),
      label("price", "90원", 26).colour(kGold).at(120, 107),
      offerButton("Button_5", "home_chongzhibtn.png").allStates().at(120, 50).children({
          image("Image_2", "artText_chongzhigoumai.png").size(130, 34).at(90, 33),
      }),
  });
});

Element cardName() { return creamLabel("name", "--", 22).centred(); }

Element unseenHint(std::string_view words) { return text("text4", words).fontSize(18).opacity(0); }

Element packIcon() { return group({image("Image_32", "common2_icon1.png"), image("Image_2", "common2_libao.png")}).size(88, 88); }

Element figureLine(std::string_view captionName, std::string_view caption, const Element& figure, Vec2 joint) {
  return group({
      captionLabel(captionName, caption).at(joint),
      figure.anchorLeft().at(joint + Vec2{4, 0}),
  });
}

// A gift pack that can be bought a few times, for a time. The limit's count stands in the blanks of its line.
const Layout limitedPack("ui/home/PayNode1", [] {
  const Element frame = image("Image_35", "home_tequan1.png").size(330, 230).anchor(0, 0);
  return node({
      frame.named("Image_1").opacity(0),
      frame,
      image("Image_29", "home_tequan2.png").size(330, 60).at(165, 200),
      gemPair("Image_294", "Image_295", {165, 200}, 90),
      cardName().at(165, 200),
      unseenHint("터치해서 보기").at(68, 84),
      daysLeft().at(34, 200).hidden(),
      packIcon().at(68, 120),
      label("xiangou", "한정 구매      회").anchorLeft().at(130, 140).children({label("text", "12").colour(kGreen).at(95, 12)}),
      label("text3", "23:11:12").colour(kGreen).anchorLeft().at(130, 102),
      figureLine("Text_18", "현가: ", label("price", "90원").colour(kGold), {72, 54}),
      figureLine("Text_20", "원가: ", label("oriprice", "000"), {72, 26}),
      text("Text_19", "—").colour(kRed).scale(6.8, 0.6).at(72, 26),
      steadyActionButton("Button_4", "구매").nineSlice().at(240, 40),
  });
});

// An item for points. It is chosen by a tap, and bought with its screen's button.
const Layout pointsItem("ui/home/PayNode2", [] {
  const Element frame = blockBack("Image_35", 284, 144);
  return node({
      frame.named("Image_1").opacity(0).hidden(),
      frame,
      plate("Image_3", "common__diban04.png", 284, 36).at(142, 126),
      cardName().at(142, 126),
      unseenHint("터치 후 보기").at(58, 14),
      daysLeft().at(40, 158).hidden(),
      packIcon().at(58, 55),
      figureLine("Text_18", "포인트:", label("price", "90원").colour(kGold), {186, 72}),
      figureLine("Text_1", "수량:", label("num", "11111"), {186, 38}),
      plate("Image_liang", "business_kuang_yellow.png", 284, 144).anchor(0, 0).hidden(),
  });
});

}  // namespace
}  // namespace keel::ui
