/*
 * Lays out the server merging celebration: a main screen with three picture tabs and three nested
 * pages for rankings, recharges and goods, plus the rows for the ranking lists. The number of a
 * tab matches that of its page, `tian1` with `ProjectNode_1` and so on, and the ranking page is
 * the one not hidden at the start. Pages are nested by path, so a path must be changed in both
 * places. Player rows and column heads share one set of column distances.
 */
#include "ui/activity/event_shapes.h"
#include "ui/activity/festival_shapes.h"

namespace keel::ui {
namespace {

// `words` is the file name of a picture with lettering, not text to be shown.
Element sideTab(int number, const std::string& picture, std::string_view words) {
  // Owned strings are needed here: the names are joined at run time and have to outlive this line.
  // For "rank" they give activity_btn_rank1.png and, when lit, activity_btn_rank2.png.
  const std::string face = "activity_btn_" + picture, lit = face + "2.png";
  // Tabs stand at y 565, 370 and 175. Keep the 760.0: an int worked out from `number` would be a
  // narrowing conversion inside the braces and would not compile.
  const Vec2 place{150, 760.0 - 195 * number};
  return twoFacedButton(numbered("tian", number), face + "1.png", lit).size(172, 175).at(place).children({
      image(numbered("Image_", number), words).size(130, 38).at(86, 28),
  });
}

// The celebration that follows the merging of servers.
const Layout celebration("ui/activity/Hefu", [] {
  // Two pages are laid out around their own middle and go straight to this point. The ranking page
  // counts from near its lower left corner and has its middle at 466, 245, so that much is taken
  // off, which puts its origin at 319, 65.
  constexpr Vec2 kPageMiddle{785, 310};
  return screen({
      backdropSlot(),
      pictureTabStrip("Image_qi").at(0, 709).children({
          sideTab(1, "rank", "artText_hefuRank1.png"),
          sideTab(2, "charge", "artText_hefuSprise1.png"),
          sideTab(3, "shop", "artText_hefuShop1.png"),
      }),
      image("panel").size(1269, 630).at(kScreenCentre).children({
          pictureHolder("Image_bottom").at(634.5, 315),
          pictureHolder("Image_role").mirrored().at(1120, 315),
          nested("ProjectNode_3", "ui/activity/HefuRankNode_copy1").at(kPageMiddle).hidden(),
          nested("ProjectNode_2", "ui/activity/HefuRankNode_copy2").at(kPageMiddle).hidden(),
          nested("ProjectNode_1", "ui/activity/HefuRankNode").at(kPageMiddle - Vec2{466, 245}),
          plate("Image_flag", "", 996, 46).at(634.5, 0).children({label("Text_3", "").at(498, 23)}),
      }),
      topBar(),
  });
});

// A bare origin, for the game to fill.
const Layout emptyRecharge("ui/activity/HefuRecharge", [] { return node({}); });

// The left edge of the list of players, and its columns' distances from that edge.
constexpr double kBoardLeft = -9;
// A head adds these to `kBoardLeft`, while a player row uses them as they are, from its own left
// edge. The rank head is thus at 41 on the page, and the rank at 50 within the row. The two agree
// as long as rows start at `kBoardLeft`.
constexpr double kRankX = 50, kNameX = 180, kLevelX = 320, kPowerX = 440;

// Button 1 stands at x 60 and button 5 at 628, in steps of 142.
Element boardButton(int number, std::string_view title) {
  return raisedTab(numbered("Button_", number)).title(title).titleSize(22).titleColour(kCream).at(142 * number - 82, 518);
}

// Continues the numbering after the five boards but starts hidden. Its caller puts it at x 557,
// midway between buttons 4 and 5.
Element spareBoardButton() {
  constexpr std::string_view kLit = "common_biaoqiandown.png";
  return twoFacedButton("Button_6", "common_biaoqianup.png", kLit).title("Button").size(100, 46).hidden();
}

// Marks out a region more than it shows one: an opacity of 7 is hardly seen beside the 127 of the
// page backs. The place given is its lower left corner.
Element faintArea(std::string_view name, double width, double height) {
  return image(name).size(width, height).opacity(7).anchor(0, 0);
}

// The five boards: the players at the left, what their places win at the right.
const Layout rankingPage("ui/activity/HefuRankNode", [] {
  // `kRewardsX` is the middle of the right part. The plate starts half its width of 404 before it,
  // the faint area half of 390, and the ornaments stand 135 to either side.
  constexpr double kHeadsY = 471, kRewardsX = 739, kFootY = -24;
  // Placed twice; the second is renamed and mirrored so that the pair faces both ways under
  // separate names.
  const Element ornament = image("Image_106", "common2_saiji_zhuangshi.png").size(110, 16);
  return node({
      plate("panel", "common_new_diban_01.png", 970, 490).at(466, 245),
      plate("bgRef_Copy", "", 404, 395).anchor(0, 1).at(kRewardsX - 202, 440),
      image("Image_105", "artText_hefuList.png").size(140, 34).at(kRewardsX, 464),
      ornament.at(kRewardsX - 135, 464),
      ornament.named("Image_107").mirrored().at(kRewardsX + 135, 464),
      rankingHead("Text_1", "排名").at(kBoardLeft + kRankX, kHeadsY),
      rankingHead("Text_2", "玩家姓名").at(kBoardLeft + kNameX, kHeadsY),
      rankingHead("Text_4", "战力").at(kBoardLeft + kPowerX, kHeadsY),
      rankingHead("Text_3", "等级").at(kBoardLeft + kLevelX, kHeadsY),
      faintArea("Image_Bg", 390, 379).at(kRewardsX - 195, 53),
      captionedValue(tanLabel("Text_39", "我的排名："), creamLabel("Text_dengji", "20"), {100, kFootY}),
      label("Text_41", "活动结束后邮件领取奖励").colour(kIvory).at(400, kFootY),
      label("Text_time", "活动剩余时间：99天22小时").colour(kGreen).anchorRight().at(935, kFootY),
      moreRowsArrow("Image_124").at(kRewardsX, 28),
      boardButton(1, "竞技榜"),
      boardButton(2, "杀敌榜"),
      boardButton(3, "船长榜"),
      boardButton(4, "战力榜"),
      boardButton(5, "充值榜"),
      spareBoardButton().at(557, 513),
      faintArea("Image_Bg_Copy", 530, 451).at(kBoardLeft, 3),
      label("rest", "---").anchorRight().at(925, 66).hidden(),
  });
});

// A player on a board. `factionname` holds the level and `grade` the power.
const Layout playerRow("ui/activity/HefuRankNode_copy", [] {
  // The row is 530 wide, like the faint area on the ranking page that begins at `kBoardLeft`.
  return node({
      blockBack("an", 530, 60),
      rankBadge("Image_rankNum_bg").at(kRankX, 30),
      label("rankNum", "-", 24).at(kRankX, 30),
      label("name", "玩家名字").at(kNameX, 30),
      label("factionname", "99").at(kLevelX, 30),
      creamLabel("grade", "1234567890").at(kPowerX, 30),
  });
});

// A band of places with its rewards. The back lies under the rewards alone.
const Layout bandRow("ui/activity/HefuRankNode1", [] {
  // The slots stand at 155, 245 and 335, so the middle one shares the centre of the back. Wheel,
  // wording and label lie on one point at the left, the label on top.
  return node({
      plate("Image_13", "worldMapUI_yuchang2.png", 290, 116).rotated(180).at(245, 58),
      rewardWheel("Image_61").at(50, 58),
      placeWording("Image_160").at(50, 58),
      label("Text_251", "", 22).colour(kGold).anchorLeft().at(50, 58),
      itemSlots("p", 3, {155, 58}, 90).scale(0.9),
  });
});

// Centred on the page's origin, so a height of 470 reaches from -235 to 235. Notes and figures are
// placed by these edges and have to follow a change of height.
Element pageBack(double height) { return plate("Image_5", "common_new_diban_01.png", 970, height).opacity(127); }

Element resetNote(std::string_view name) { return label(name, "每日凌晨5点重置奖励").colour(kIvory); }

// Anchored at its lower right corner, so pictures of differing sizes keep that corner and grow up
// and to the left.
Element figure(std::string_view name) { return pictureHolder(name).anchor(1, 0); }

// The middle of the list on the two pages that keep their right part for a figure.
constexpr double kListX = -150;

// The day's recharge milestones.
const Layout rechargePage("ui/activity/HefuRankNode_copy2", [] {
  // `bg` is fully transparent and just marks the area of the list. The figure stands at y -235,
  // the lower edge of the 470 high back.
  return node({
      pageBack(470),
      image("bg").size(620, 461).opacity(0).at(kListX, 0),
      resetNote("Text_1").at(kListX, 252),
      label("Text_2", "3014年12月29日12时开始，3014年12月30日9时结束").colour(kGreen).at(kListX, -254),
      image("Image_3", "artText_hefuDes.png").size(496, 39).at(kListX, 292),
      figure("Image_4").mirrored().at(190, -235),  // Mirrored, it grows to the right of its anchor.
      label("Text_1_0", "（合区当日“充值惊喜”计算时间为合区后开始计算，合区前累计充值不计入。）", 18).colour(kIvory).at(kListX, -282),
  });
});

// The goods on sale.
const Layout shopPage("ui/activity/HefuRankNode_copy1", [] {
  // The figure's corner at 485, -245 is the lower right corner of the 970 by 490 back. The note
  // above and the button below lie outside that back.
  return node({
      pageBack(490),
      image("bg").size(660, 481).opacity(0).at(kListX, 0),
      resetNote("Text_2").at(kListX, 264),
      offerButton("Button_bug").allStates().at(kListX, -286).children({
          image("Image_3", "artText_hefuBuy.png").size(60, 32).at(90, 33),
      }),
      figure("body").at(485, -245),
      sprite("hefu01_1").opacity(112).at(kListX, 0),
  });
});

}  // namespace
}  // namespace keel::ui
