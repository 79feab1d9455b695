// The cards of captains who are still to be won. They share the events' large frame, and hide the combat values.

#include "ui/heroui/captain_card.h"

namespace keel::ui {
namespace {

// Half of the frame's width, 365 / 2 = 182.5. If `eventFrame` gets another width, this must
// follow, or the centred parts drift to one side.
constexpr double kMiddle = 182.5;

Element eventFrame() { return cardBody("activity_mingshilu3.png", 365, 556); }

Element hiddenValues() { return group({cardPowerStrip().at(kMiddle, 80), cardValues({kMiddle, 126})}).hidden(); }

// Hidden twice, the strip and the caption inside it, so showing the strip alone still leaves the
// caption hidden. The caption's name differs between the two cards, hence the parameter.
Element hiddenDetails(std::string_view caption) {
  return cardDetailsStrip(cardDetailsCaption(caption).hidden()).at(kMiddle, 46).hidden();
}

const Layout limitedDrawCard("ui/activity/TimeLimitShenJiangHeroNode", [] {
  const Element body = eventFrame().children({
      cardHelpMark().at(24, 582),
      cardCampStrip().at(50, 520).hidden(),
      cardStars({50, 440}),
      hiddenValues(),
      cardAptitude().anchorRight().at(345, 500),
      label("name_txt", "에드먼드 +2", 24).at(kMiddle, 170),
      hiddenDetails("Text_63_20"),
      cardSeasonBadge("Image_s_32", "Image_num_34").at(312, 64),
      cardGoldenOverlay().at(kMiddle, 278),
      cardCampBadge().at(50, 492),
  });
  // The quality picture is visible from the start here; the famous captain's card passes it
  // hidden.
  return captainCard(cardQualityImage(), body);
});

// A famous captain in the event's grid, with the player's fragments where other cards have their values.
const Layout famousCaptainCard("ui/heroui/MingjiangNodeHero", [] {
  // The trough, the bar and its text share `kBar` and so move together: the 256×14 bar leaves 1.5
  // at each end of the 259×18 trough, and 2 above and below. `Image_95` takes just the height from
  // it, so its x has to be moved by hand.
  constexpr Vec2 kBadge{36, 506}, kBar{200, 47};
  const Element body = eventFrame().children({
      cardHelpMark().at(24, 582),
      plate("Image_shili", "heroui_bg_cw_czxxd.png", 24, 152).at(36, 408),
      cardStars({36, 460}),
      plate("Image_4", "heroui_bg_cw_mzd.png", 342, 110).at(kMiddle, 83),
      hiddenValues(),
      cardAptitude().at(kMiddle, 124),
      plate("Image_3", "heroui_qqq1.png", 342, 31).at(kMiddle, 82),
      label("name_txt", "에드먼드 +1", 22).at(kMiddle, 82),
      hiddenDetails("Text_63"),
      cardGoldenOverlay().at(kMiddle, 278),
      image("kuang", "heroui_qq_q1.png").size(35, 44).at(kBadge),
      image("country_type", "heroui_czxl_5.png").size(35, 35).at(kBadge),
      image("Image_95", "heroui_sp.png").size(35, 35).at(46, kBar.y),
      plate("Image_96", "common_bg_jingdutiao.png", 259, 18).at(kBar),
      progressBar("LoadingBar", "common_bar_lan.png").nineSlice().size(256, 14).percent(100).at(kBar),
      label("Text_bar", "9999", 16).at(kBar),
      cardSeasonBadge().at(312, 64),
  });
  return captainCard(cardQualityImage().hidden(), body);
});

}  // namespace
}  // namespace keel::ui
