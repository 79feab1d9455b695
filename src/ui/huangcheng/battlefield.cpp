// The main screen of the guilds' contest for the royal city.

#include "ui/huangcheng/contest_shapes.h"

namespace keel::ui {
namespace {

// The gates.

struct Gate {
  // From 1 to 5, and one more than the gate's index in kGates. It also ends the names of the
  // gate's nodes and is added to the tags of its effects.
  int number;
  // The middle of the gate's picture, counted like the other places from the battlefield's
  // lower-left corner.
  Vec2 centre;
  // Where the gate's effects play, 20 to 25 to the right of the centre and slightly below it.
  Vec2 anchor;
  // The lower-left corner of the card's back. The defenders' plate hangs below this point, so the
  // card as a whole reaches about 65 further down.
  Vec2 cardCorner;
  // Differs from gate to gate, so code that looks up the back by name needs the gate's own entry.
  std::string_view cardBackName;
  std::string_view name;
  // The type size of the name, 18 or 20.
  int nameSize;
  std::string_view guild;
  // The type size of the count of defenders, set apart from that of the name.
  int defendersSize;
};

// Must stay sorted by number without gaps, because atGates finds gate 4 at index 3.
constexpr Gate kGates[] = {
    {1, {650.5, 120.2}, {674.7, 111.6}, {699.3, 133.3}, "Image_46_Copy_Copy", "쳥명문", 18, "----", 18},
    {2, {1056, 332.2}, {1078, 325.2}, {1102.3, 354.3}, "Image_46_Copy_Copy_Copy", "쳥명문", 18, "----", 20},
    {3, {325.6, 241.1}, {347.6, 238.2}, {393.1, 251.5}, "Image_46_Copy", "항구 이름", 18, "XXX길드", 18},
    {4, {914.7, 599.7}, {935.1, 589.5}, {966.5, 559.3}, "Image_46_Copy_Copy_Copy_Copy", "쳥명문", 20, "---", 20},
    {5, {289.1, 495.9}, {310.9, 488.6}, {340.7, 512.7}, "Image_46", "쳥명문", 18, "---", 20},
};

// Makes one part for each listed gate, in the order of the list, which is also the order of
// drawing. Numbers must be from 1 to 5, as the index is not checked. `make` is a plain function
// pointer, so a lambda with captures will not do.
Element atGates(std::initializer_list<int> numbers, Element (*make)(const Gate&)) {
  return each(numbers, [&](int number) { return make(kGates[number - 1]); });
}

Element gatePicture(const Gate& gate) {
  return plate(numbered("chengmen", gate.number), "worldMap_31.png", 234, 156).at(gate.centre);
}

// All five counts are aligned to the centre, but only gates 4 and 5 also take centred(). gateCard
// puts both kinds at the same spot, so the choice here alone decides how the count sits there.
Element defendersLeft(const Gate& gate) {
  const Element count = label("restArmy", "156", gate.defendersSize).colour(kBlue).align(HAlign::Centre);
  return gate.number >= 4 ? count.centred() : count;
}

// Who stands at a gate, and how many defenders it has left.
Element gateCard(const Gate& gate) {
  // The arrow is built for each gate, but only gate 1 keeps it, and hidden. Its name is also that
  // of gate 2's card back, so the two are told apart by the card they belong to. The flag comes
  // after its ornament at the same point to lie on top. The mark isMine is wider at gate 2 and
  // anchored at its left edge, so the extra 17 extend to the right.
  const Element direction = image("Image_46_Copy_Copy_Copy", "huangcheng_fangxiang.png").size(48, 31).skew(180, 180);
  return container(numbered("node", gate.number)).at(gate.cardCorner).children({
      plate(gate.cardBackName, "common_camp_bg.png", 177, 88).at(88.5, 44),
      when(gate.number == 1, direction.at(177, 44).hidden()),
      shortLine("Image_47").scale(0.45, 1).at(118, 44),
      contestFlagBack("Image_48").scale(0.5).at(34, 44),
      creamLabel("name", gate.name, gate.nameSize).at(118, 62),
      label("factionName", gate.guild, 18).at(118, 26),
      guildFlag("flag").scale(0.5).at(34, 44),
      plate("Image_49", "huangcheng_defender.png", 194, 56).scale(0.7085, 1).at(108, -31),
      image("Image_50", "huangcheng_vs.png").size(91, 75).at(10, -28),
      defendersLeft(gate).at(112, -44),
      image("Image_51", "artText_defender.png").size(82, 22).at(112, -18),
      image("isMine", "artText_huangcheng8.png").size(gate.number == 2 ? 98 : 81, 31).anchorLeft().at(0, 100),
      effect(100200).at(177, 88),
  });
}

// An empty node at the spot of the effects; whatever is hung on it is drawn at this node's turn
// among them.
Element gateAnchor(const Gate& gate) { return container(numbered("pos", gate.number)).at(gate.anchor); }

// The effects bear the same names at every gate; their tags tell the gates apart.
Element lowerEffects(const Gate& gate) {
  // For gate 4 the tags are 11004 and 21004, beside 1004 for the top effect. The bases lie 10000
  // apart, so adding a gate number cannot make two tags meet.
  return group({
      effect(100098).tag(11000 + gate.number).scale(0.7).at(gate.anchor),
      effect(100100).tag(21000 + gate.number).at(gate.anchor),
  });
}

// Kept apart from the lower effects so that other nodes can be drawn between them.
Element topEffect(const Gate& gate) { return effect(100099).tag(1000 + gate.number).at(gate.anchor); }

// The order is the depth. All cards lie over all gate pictures and the castle, and the effects lie
// over the cards. At gates 1, 2, 3 and 5 the anchor comes between the lower effects and the top
// one, while at gate 4 it comes before all three. Each part must name each gate once over its
// lists, or that gate goes without it.
Element battlefield() {
  return image("Image_1", "huangcheng_zhengdouzhan.jpg").size(1344, 750).anchor(0, 0).touch().children({
      each(kGates, gatePicture),
      image("zhu", "worldMap_41.png").size(342, 228).at(645.1, 390),
      atGates({4, 5, 1, 3, 2}, gateCard),
      atGates({4}, gateAnchor),
      atGates({4}, lowerEffects),
      atGates({4}, topEffect),
      atGates({5, 3, 1, 2}, lowerEffects),
      atGates({3, 2, 1, 5}, gateAnchor),
      atGates({2, 1, 3, 5}, topEffect),
  });
}

// What lies over the battlefield.

Element rankingButton() {
  return pictureButton("Button_Rank", "home_bangdan.png").size(70, 69).children({
      image("Image_3", "artText_rank.png").size(56, 26).at(35, 13),
  });
}

// The round that is being prepared, and what it pays every minute.
Element roundStatus() {
  // The countdown is centred at 305 with 57 free on either side: the words before it end at 248
  // and those after it begin at 362. The two amounts are hidden on their own, so showing the panel
  // does not yet show them.
  constexpr Vec2 kMiddle{264.5, 130};
  return plate("status", "", 529, 260).children({
      plate("Image_181", "huangcheng_notice_bg.jpg", 457, 220).at(kMiddle),
      plate("Image_182", "huangcheng_yinhang6.png", 529, 260).at(kMiddle),
      plate("Image_183", "common_bg_12.png", 440, 200).at(kMiddle),
      parchmentText("status1", "2라운드 준비 중", 24).anchorRight().at(248, 180),
      text("time", "00:00:00").fontSize(22).colour(kDarkGreen).at(305, 180),
      parchmentText("status3", "후 시작", 24).anchorLeft().at(362, 180),
      text("status4", "        성지 수비군 전멸 또는 쟁탈전 종료 시 성지 수비군 ").fontSize(18).colour(186, 63, 63).at(252, 122),
      parchmentText("status5", "참회에서 매분마다 획득", 18).anchorRight().at(285, 84),
      goldIcon("status6").scale(0.8).at(305, 84),
      parchmentText("gold", "10", 18).anchorLeft().at(320, 84).hidden(),
      image("status8", "icons_item30013.png").size(80, 80).scale(0.35).at(378, 84),
      parchmentText("exp", "100", 18).anchorLeft().at(396, 84).hidden(),
  });
}

// The flag falls on the ornament that the board already has at kOutcomeFlagPlace, and the name
// shares its height. The heading stays hidden until it is shown separately; 370 is the width on
// which its ornaments are spaced.
Element winner() {
  return outcomeBoard("Image_293").children({
      guildFlag("flag").at(kOutcomeFlagPlace),
      label("name", "상회 이름", 22).at(400, kOutcomeFlagPlace.y),
      outcomeHeading("본 라운드 쟁탈회이 종료되었습니다.", 370).hidden(),
      steadyTextButton("Button_29", "가서 알현하기").nineSlice().size(184, 58).at(332, 71),
  });
}

// The bar along the top: the main screens' names in a taller bar, with two yields under the stocks.

constexpr double kUpperRow = 45;
// Like kUpperRow, a height above the lower edge of the 65-high bar. The yields and the experience
// bar share it.
constexpr double kLowerRow = 16;

// The left edge of the silver's (1), the food's (2) or the gold's (3) field.
constexpr double fieldLeft(int field) { return 316 + 212 * field; }

// Starts 30 into the field to clear the icon, whose middle is 12 from the edge. The food's amount
// stands at 740 + 30 = 770.
Element amount(std::string_view name, int field) {
  return valueLabel(name, "99/99").at(fieldLeft(field) + 30, kUpperRow);
}

// `back` and `plus` are patterns: each copy gets its own name, Image_113 to Image_115 and b1 to
// b3. The backs come first so that amounts, buttons and icons lie over them. A field is 200 wide
// and the next begins 212 further on, which leaves 12 between them. The touch area is a child of
// the button, so the scale of 0.9 shrinks its 50 to 45.
Element stocks() {
  const Element back = plate("Image", "common_top_dikuang.png", 200, 26);
  const Element plus = button("b", "common_jiacishuup.png").size(34, 34).scale(0.9).children({touchArea(50, 50).at(17, 17)});
  return group({
      each(1, 3, [&](int n) { return back.named(numbered("Image_", 112 + n)).at(fieldLeft(n) + 100, kUpperRow); }),
      amount("lbl_money", 1),
      amount("lbl_food", 2),
      amount("lbl_gold", 3),
      each(1, 3, [&](int n) { return plus.named(numbered("b", n)).at(fieldLeft(n) + 186, kUpperRow); }),
      coinIcon("Image_Money").at(fieldLeft(1) + 12, kUpperRow),
      foodIcon("Image_Food").at(fieldLeft(2) + 12, kUpperRow),
      goldIcon("Image_Gold").at(fieldLeft(3) + 12, kUpperRow),
  });
}

// The avatar's mask hangs from the bar's upper-left corner and, being 109 high, reaches 44 below
// the bar; the level at -16 relies on that. The two empty containers mark the places beside the
// power word and on the VIP button.
Element standing() {
  return group({
      effect(100046).size(240, 90).at(400, kUpperRow).hidden(),
      powerWord("Image_FightPoint").at(408, kUpperRow),
      container("Node_FightPos").at(436, kUpperRow),
      valueLabel("lbl_name", "알 수 없는 목표", 22).at(138, kUpperRow),
      image("Image_Privilege", "common_huangguan.png").size(34, 30).scale(0.8182).at(120, kUpperRow),
      image("img_mask", "common_avatar_mask.png").size(477, 109).anchor(0, 1).at(0, 65),
      progressBar("LoadingBar_Exp", "common_zhugongjingyantiao.png").size(352, 14).percent(100).anchorLeft().at(104, kLowerRow),
      button("Button_Vip", "common_vip_bg.png").allStates().size(74, 29).at(338, kUpperRow),
      container("Node_VipPos").at(353, kUpperRow),
      experienceBonus().at(54, kUpperRow),
      creamLabel("Text_Level", "99", 14).at(84, -16),
  });
}

// The caption ends at `joint` and the value is placed there too, so a longer caption grows
// leftwards and does not push the value. For the silver the joint is 528 + 108 = 636 and the
// caption is named Text_CoinYieldHint.
Element yieldLine(const std::string& name, std::string_view caption, double joint) {
  return group({
      creamLabel(name + "Hint", caption).align(HAlign::Right).anchorRight().at(joint, kLowerRow),
      valueLabel(name, "123466/h\t").at(joint, kLowerRow),
  });
}

// Hangs from the screen's upper-left corner, and its children count from its own lower-left
// corner. The head icon comes before standing(), whose mask has to lie over it.
Element statusBar() {
  return plate("node_top", "common_bg_top.png", 1334, 65).touch().anchor(0, 1).at(0, 750).children({
      image("Image_HeadIcon", "heroHead2_1000.png").size(80, 80).scale(1.1).at(54, 13),
      stocks(),
      standing(),
      yieldLine("Text_CoinYield", "은화 생산량:", fieldLeft(1) + 108),
      yieldLine("Text_FoodYield", "랭킹 보상", fieldLeft(2) + 108),
  });
}

// The castle and its five gates, with the spectators' seats, the state of the round and the winner over them.
const Layout contest("ui/huangcheng/huangChengMain", [] {
  // Later entries lie over earlier ones, so the return button must follow the status bar whose
  // right end it covers. The state of the round and the winner's board both stand in the middle of
  // the screen, and only the former starts hidden. The second help mark is renamed so that the two
  // can be told apart.
  return screen({
      battlefield(),
      helpMark("wenhao").at(690, 425),
      nested("watchNode", "ui/huangcheng/watchNode"),
      text("time_Copy").fontSize(22).colour(80, 255, 0).align(HAlign::Right).anchorRight().at(682, 549),
      text("status3_Copy").fontSize(24).colour(kContestPaleGold).anchorLeft().at(687, 549),
      rankingButton().at(54, 600),
      helpMark("wenhao").named("wenhao1").at(1294, 640),
      image("Image_290", "common_bg_name.png").size(162, 64).at(667, 606),
      label("Text_119", "종료", 24).at(667, 606),
      image("Button_LiaoTian").size(96, 83).anchor(0, 0).at(2, 34).hidden(),
      roundStatus().at(667, 345).hidden(),
      winner(),
      statusBar(),
      returnButton("Button_Close").disabled("common_return_down.png").nineSlice().size(170, 65).anchor(1, 1).at(1334, 750),
  });
});

}  // namespace
}  // namespace keel::ui
