/*
 * Builds the pieces of a captain card and two cards made from them, one framed and one for
 * full-screen previews. Each piece fixes its node names and sizes and mostly leaves its position
 * to the card, while `captainCard` stacks the portrait, quality picture, body and model anchor.
 * Places inside the body count from its lower left corner, but those of the quality picture count
 * from the middle of the card.
 */
#include "ui/heroui/captain_card.h"

#include "ui/heroui/captain_shapes.h"

namespace keel::ui {
namespace {

// A caption and its value, meeting at a point.
Element cardValue(std::string_view caption, std::string_view words, std::string_view value, std::string_view sample,
                  Vec2 joint) {
  return group({
      captionLabel(caption, words, 18).at(joint),
      valueLabel(value, sample, 18).at(joint),
  });
}

// The node name does not tell which value is shown: `bing` carries the HP picture beside
// `tong_txt`, just as `cardValues` captions that pair as HP.
Element picturedValue(std::string_view picture, std::string_view word, std::string_view value, double x) {
  return group({
      attributeMark(picture, word).at(x, -88),
      valueLabel(value, "9999").at(x + 24, -88),
  });
}

// A captain at a glance, with everything inside a frame.
const Layout framedCard("ui/heroui/NodeHero", [] {
  // The camp strip is hidden here, so the stars and the badge are its siblings and stay visible
  // without it. The strip would hang from 490 down to 241, behind the badge at 460 and the stars
  // from 410 to 306.
  const Element body = cardBody("heroui_frame.png", 340, 498).children({
      cardHelpMark().at(24, 526),
      cardCampStrip().at(38, 490).hidden(),
      cardStars({38, 410}),
      cardPowerStrip().at(170, 52),
      cardValues({170, 98}),
      cardAptitude().at(276, 466),
      label("name_txt", "에드먼드 +2", 24).at(170, 144),
      cardDetailsStrip(cardDetailsCaption()).at(170, 18),
      cardSeasonBadge().at(300, 36),
      cardGoldenOverlay().at(170, 249),
      cardCampBadge().at(38, 460),
  });
  return captainCard(cardQualityImage().hidden(), body);
});

// The card of the full-screen previews: no frame, the name above the portrait and the values in a row below it.
const Layout openCard("ui/heroui/NodeHero_copy", [] {
  // Here the stars and the badge are children of the camp strip, so hiding or moving the strip
  // takes them along. Their places count from its corner: 24.5 is the middle of its width of 49.
  const Element body = cardBody("", 340, 498).children({
      cardCampStrip().at(-50, 585).children({
          detailsMark("Image_wenhao").at(24.5, -26),
          cardStars({24.5, 150}),
          cardCampBadge().at(24.5, 204),
      }),
      plate("Image_153", "common_chuanzhangsuxing.png", 591, 170).at(196, -44),
      image("Image_261", "heroui_bg_czxl_zhanlidi.png").size(329, 65).at(130, -33).children({
          image("Image_391", "artText_czxl_zhanli.png").size(71, 34).at(70, 32),
      }),
      picturedValue("gong", "gong", "wu_txt", -50),
      picturedValue("bing", "xue", "tong_txt", 85),
      picturedValue("fang", "fang", "zhi_txt", 220),
      picturedValue("haojin", "hao", "food", 355),
      cardAptitude().at(380, -33),
      image("Image_pai").size(35, 35).at(62, 600),
      label("name_txt", "에드먼드 +4", 22).at(170, 600),
      pictureHolder("Image_lv").anchorRight().at(170, 24),
  });
  // This `Image_q` is the backing of the name. The body is 498 high around the origin, so
  // `name_txt` at (170, 600) in it lies at (0, 351) from the card's middle, exactly here.
  return captainCard(image("Image_q").size(217, 31).at(0, 351), body);
});

}  // namespace

Element captainCard(const Element& qualityImage, const Element& body) {
  // The order is the drawing order, back to front: the body must come after the quality picture,
  // or that picture would cover the texts laid over it.
  return node({pictureHolder("hero_img"), qualityImage, body, container("Node_Sprite")});
}

// Covers -248 to -88 from the card's middle, so it ends 1 above the lower edge of a body 498 high.
Element cardQualityImage() { return image("Image_q", "heroui_q_3.png").size(340, 160).at(0, -168); }

Element cardBody(std::string_view frame, double width, double height) { return plate("hero_box", frame, width, height); }

Element cardHelpMark() { return helpMark("Image_wenhao").hidden(); }

Element cardCampStrip() { return image("Image_shili", "common_shili.png").size(49, 249).anchor(0.5, 1); }

// Both pictures sit on the group's own origin, so placing the group keeps the emblem centred on
// its backing.
Element cardCampBadge() { return group({image("kuang", "heroui_slbg.png").size(65, 65), image("country_type").size(38, 38)}); }

Element cardStars(Vec2 first) {
  // From (38, 410), for example, `star5` ends up at 306, four steps of 26 lower.
  return each(1, 5, [&](int n) { return captainStar(numbered("star", n)).at(first.x, first.y - 26 * (n - 1)); });
}

Element cardPowerStrip() {
  return image("Image_261", "heroui_zl_bg.png").size(210, 32).children({
      powerWord("Image_391").at(45, 16),
  });
}

Element cardValues(Vec2 middle) {
  // These are the points where caption and value meet, not text edges. Around (170, 98) they are x
  // 70 and 255 and heights 111 and 85.
  const double left = middle.x - 100, right = middle.x + 85, upper = middle.y + 13, lower = middle.y - 13;
  return group({
      cardValue("gong", "공: ", "wu_txt", "200", {left, upper}),
      cardValue("fang", "방: ", "zhi_txt", "200", {right, upper}),
      cardValue("bing", "HP: ", "tong_txt", "200", {left, lower}),
      cardValue("haojin", "식빵 소모: ", "food", "95600", {right, lower}),
  });
}

Element cardAptitude() { return image("zizhi", "common_zizhi_12.png").size(74, 32).scale(1.5); }

Element cardDetailsStrip(const Element& caption) {
  return plate("Image_254", "common_city_name_bg.png", 270, 26).children({caption});
}

// (135, 13) is the middle of the 270×26 strip, so the two sizes belong together.
Element cardDetailsCaption(std::string_view name) { return creamLabel(name, "자세한 정보", 18).at(135, 13); }

Element cardSeasonBadge(std::string_view letter, std::string_view number) {
  // Letter and number are both turned by 315 degrees and lie 14 right and 14 up from each other,
  // so they read as one slanted line. The scale of 0.6 brings the number to about 17×23, close to
  // the letter's 18×24.
  return image("Image_season", "heroui_season_bg.png").size(79, 71).hidden().children({
      image(letter, "heroui_s.png").size(18, 24).rotated(315).at(44, 19),
      image(number, "artText_uiNum132.png").size(28, 38).scale(0.6).rotated(315).at(58, 33),
  });
}

Element cardGoldenOverlay() { return image("potential", "common2_jinsewenli.png").size(374, 530).hidden(); }

}  // namespace keel::ui
