/*
 * Lays out the expedition itself: the HUD, the sea with its city anchors, one city, the morale
 * button and the notice before the opening. The HUD nests the morale button by its layout path,
 * and the HUD and the map each carry a hidden end notice built by the same function. Marks that
 * depend on the state of the war are built in place but hidden, so that they only have to be
 * shown.
 */
#include "ui/kuafuzhan/cross_server_shapes.h"

namespace keel::ui {
namespace {

Element expeditionGold(std::string_view name) { return image(name, "kuafuzhan_huangjin.png").size(32, 25); }

constexpr std::string_view kEnded = "이번 서버통합 원정이 종료되었습니다.";

// The caller makes the text, because the map wants it boxed and centred while the HUD takes it
// plain. Colour and place are set here, at x 225, the middle of the 450 wide plate.
Element endNotice(const Element& words) {
  return plate("Image_Mask", "common_mingchengdi.png", 450, 120).hidden().children({
      words.colour(kOrange).at(225, 90),
      steadyTextButton("Button_13", "정보 보기").at(225, 33),
  });
}

// The HUD.

Element textBand(std::string_view name, double stretch) {
  return image(name, "common_wenzidi1.png").size(164, 23).scale(stretch, 1);
}

// Captions and values have fixed left edges, so a long value runs towards the next piece.
// `Text_38` is held by its right edge at 610 and grows to the left.
Element infoLine(double y) {
  return group({
      kRightCamp.flagImage("Image_Flag").scale(0.4).at(30, y),
      text("Text_7", "점령 중:").anchorLeft().at(60, y),
      text("Text_7_Copy", "5번 항구").colour(kYellow).anchorLeft().at(136, y),
      text("Text_7_Copy_0", "황금 획득:").anchorLeft().at(260, y),
      expeditionGold("Image_35").at(368, y),
      text("Text_7_Copy_Copy", "100").colour(kYellow).anchorLeft().at(388, y),
      text("Text_38", "-----").colour(kGreen).anchorRight().at(610, y),
  });
}

constexpr Vec2 kColumnTop{60, 420};
constexpr double kColumnPitch = 73;
// This is the spot of the third column button in screen coordinates: 420 - 2 × 73 = 274. It must
// follow any change in the order of the buttons.
constexpr Vec2 kOfficials{kColumnTop.x, kColumnTop.y - 2 * kColumnPitch};
constexpr Vec2 kOfficialsBadge{kOfficials.x + 48, kOfficials.y + 24};

Element columnButton(int number, std::string_view face) {
  // The place counts from `Node_Left`, which stands at `kColumnTop`, so the four buttons lie at 0,
  // -73, -146 and -219.
  return button(numbered("Button_", number), face).allStates().size(112, 69).at(0, -kColumnPitch * (number - 1));
}

// The player's camp and gains, and the ways to the expedition's popups. It lies over the map.
const Layout hud("ui/kuafuzhan/KuaFuUI", [] {
  // The badge and the effect over the third button are siblings of `Node_Left`, not its children.
  // They need screen coordinates, and moving the container alone would leave them behind.
  return oldScreen({
      nested("ProjectNode_1", "ui/common/CommonBack"),
      textBand("Image_32", 3.79).at(315, 612),
      textBand("Image_32_Copy", 0.79).at(68, 486),
      infoLine(612),
      container("Node_Left").at(kColumnTop).children({
          columnButton(1, "faction_paihang.png"),
          columnButton(2, "faction_buduixinxiup.png"),
          columnButton(3, "faction_guanweixinxiup.png"),
          columnButton(4, "faction_shangcheng.png"),
      }),
      ChatStrip{}.bareButton(111, 103).at(55.5, 51.5),
      container("Node_chat").at(92, 71),
      nested("ProjectNode_27", "ui/kuafuzhan/ShiQiNode").at(68, 500),
      button("Button_97", "home_xiaoditudown.png").allStates().size(97, 84).at(908, 594),
      effect(100156).scale(0.6).at(kOfficialsBadge).hidden(),
      tickBox("Image_615").size(34, 34).at(kOfficialsBadge).hidden(),
      label("num", "1").at(kOfficialsBadge).hidden(),
      endNotice(text("Text_40", kEnded)).at(kOldScreenCentre),
      effect(100157).at(kOfficials).hidden(),
      button("Button_Shadi", "faction_shadibangup.png").size(97, 84).scale(0.8).at(812, 594),
  });
});

// The morale of the player's camp, under the button that compares it with the others'.
const Layout moraleButton("ui/kuafuzhan/ShiQiNode", [] {
  // The text falls on a band that the HUD draws: the HUD puts this node at (68, 500), and 500 - 14
  // = 486 is the height of `Image_32_Copy`.
  return node({
      pictureButton("Button_1", "kuafuzhan_shiqi.png").size(90, 78).at(0, 40),
      text("Text_Info", "----").fontSize(18).colour(kGreen).at(0, -14),
  });
});

// The map.

Element tile(int number, double width, double height) {
  // All four tiles bear the same node name; only the picture file takes the number.
  return imageFile("Image_1G", numbered("mapField/kuafu_0x", number, ".png")).size(width, height);
}

// Cities 1 to 18 are the outer ring, clockwise from the lower left; 19 to 22 ring the centre city, 23.
// clang-format off
constexpr Vec2 kCitySpots[] = {
    {651, 278}, {388, 432}, {383, 600}, {488, 900}, {395, 1055}, {648, 1038},
    {901, 990}, {1136, 970}, {1301, 895}, {1468, 1020}, {1757, 985}, {1506, 798},
    {1596, 510}, {1658, 320}, {1488, 188}, {1278, 350}, {1071, 187}, {886, 343},
    {740, 616}, {1034, 832}, {1366, 700}, {1124, 538}, {1020, 673},
};
// clang-format on

// The sea of the expedition, about twice its root each way, with an anchor for each city.
const Layout map("ui/kuafuzhan/KuaFuMap", [] {
  // The tiles meet near (1023, 319) and overlap by one or two units, so no gap opens between them:
  // tile 0 ends at x 1023.79, while tile 1 starts at 1470.80 - 448 = 1022.80. The city anchors
  // count from 1 and the table from 0, so `Image_5` stands at `kCitySpots[4]`, (395, 1055).
  return oldScreen({
      tile(0, 1024, 1024).anchorRight().at(1023.7883, 830.2942),
      tile(1, 896, 1024).anchor(0.5, 0).at(1470.801, 319.1215),
      tile(2, 1024, 317).anchor(0, 0).at(-0.2192, 2.2891),
      tile(3, 896, 317).anchor(0.5, 1).at(1470.8009, 321.1191),
      each(1, 23, [](int city) { return pictureHolder(numbered("Image_", city)).at(kCitySpots[city - 1]); }),
      endNotice(text("Text_37", kEnded).box(300, 80).centred()).at(1012.7527, 662.0071),
  });
});

// One city of the map, with the marks of who holds it and how it fares.
const Layout city("ui/kuafuzhan/KuaFuMapNode", [] {
  // The places are 86, 129 and 172; the step equals a crown's width, so the crowns touch.
  const auto crown = [](int slot) { return kMiddleCamp.crownImage(numbered("Image_huangdi", slot)).at(43 + 43 * slot, 0); };
  // The bar and its track are separate nodes, both hidden, and must be shown together. The track
  // is squeezed to about 10 high (28 × 0.36) to frame the bar's 8.
  return node({
      image("Image_City", "kuafuzhan_cheng2.png").size(172, 119),
      image("Image_3", "worldMapUI_chengchimingcheng.png").size(137, 33).scale(1.08, 1.1).anchorLeft().at(-10, -52),
      kMiddleCamp.flagImage("Image_Flag").scale(0.45).at(-4, -56).hidden(),
      text("Text_Name", "성도").at(64, -52),
      text("Text_RestTime", "10:00:00").fontSize(18).colour(kRed).at(64, -83).hidden(),
      image("Image_24", "common2_jindu.png").size(99, 28).scale(1, 0.36).at(10, -24).hidden(),
      progressBar("LoadingBar", "common2_jindutiao1.png").size(94, 8).percent(100).colour(140, 215, 255).at(10, -24).hidden(),
      expeditionGold("Image_Gold").scale(0.8).at(-48, -24).hidden(),
      each(1, 3, crown).hidden(),
      image("Image_Broken", "kuafu_beigongpo.png").size(136, 62).at(0, 20).hidden(),
  });
});

// Counts down to the opening, and can be put away for the rest of the day.
const Layout openingNotice("ui/kuafuzhan/KuaFuTips", [] {
  const Element cross = twoFacedButton("Button_Close", "kuafu_guanbi2.png", "kuafu_guanbi1.png");
  // Places count from the lower left corner of the parent. `Image_1` is 1251 wide, so its children
  // centre on 625.5, while it is itself centred on the panel at 615 and juts out about 10 on
  // either side.
  return screen({
      image("panel", "kuafu_bg_kfzbg.jpg").size(1230, 440).at(667, 337.5).children({
          pictureHolder("Image_4").at(-24, 220),
          image("Image_1", "kuafu_duo.png").size(1251, 293).anchor(0.5, 0).at(615, 0).children({
              label("time", "24:10:13 후 오픈", 28).colour(kGreen).at(625.5, 240),
              image("Image_2").size(204, 52).at(625.5, 180),
              image("Image_3").size(214, 75).at(625.5, 105),
          }),
          label("Text_2", "금일 보지않기", 24).anchorLeft().at(1055, 45),
          tickBox("Image_5").at(1020, 45).children({
              tickMark("Image_6").at(25, 25).hidden(),
          }),
          cross.nineSlice().size(65, 65).at(1190, 400),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
