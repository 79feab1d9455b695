#include "app/wire.h"
#include "app/wiring/sample_pictures.h"

namespace keel::app {
namespace {

Wire killerStar(int place) { return paints("Node_ShaXing/node" + std::to_string(place), kCaptainPicture, {80, 80}); }

const Wiring bossBar = wiring("ui/boss/NodeBossHead").of({says("Text_Hp", "12")});

const Wiring raid = wiring("ui/boss/BossMapInfo").of({
    over("ui/boss/BossMap"),
    closes("Button_18"),
    opens("Button_Change", "READYTOBATTLE"),
    opens("Button_Inspire", "BOSSINSPIRE"),
    onTap("Button_RankCur", shows("Node_RankInfo")),
    onTap("Node_RankInfo/Image_493/Button_Close", hides("Node_RankInfo")),
    rows("Node_RankInfo/Image_493/Image_Bg", "ui/boss/BossRankItem", 6).cell(996, 60),
    opens("Node_RankInfo/Image_493/Button_ViewReward", "BOSSRANK"),
    // No battle is fought here, so taps on the boss's bar bring about what one would.
    onTap("Node_bossInfo/Image_3", shows("Image_413")),
    onTap("Image_413/Button_27", hides("Image_413")),
    onTap("Image_413/Button_27_Copy", hides("Image_413")),
    toggles("Node_bossInfo/Image_1", "Node_ShaXing"),
    wears("Node_ShaXing/Image_482", "common_bg_5.png"),
    killerStar(1),
    killerStar(2),
    killerStar(3),
    killerStar(4),
    killerStar(5),
    opens("Node_bossInfo/Image_53", "EXTRAAWARD"),
});

const Wiring raidMap = wiring("ui/boss/BossMap").of({
    opens("Text_EndInfo1", "BOSSBOXINFO"),
    opens("Image_177/Text_Killer_0", "BOSSMAP1"),
});

const Wiring olderMap = wiring("ui/boss/BossMap1").of({opens("Image_Click", "BOSSBOXINFO"), closes("Image_1")});

Wire listed(std::string_view row) { return rows("panel/Image_Bg", row, 5).cell(630, 80); }

const Wiring rewards = wiring("ui/boss/BossRank").of({
    says("panel/Text_MyRank", "12"),
    says("panel/Text_MyScore", "1950"),
    paints("panel/Image_role", kFigurePicture, {260, 540}),
    hides("panel/Image_role"),
    tabs({
        tab("panel/Button_1", listed("ui/boss/BossRankDamage"), shows("panel/Image_role")),
        tab("panel/Button_2", listed("ui/boss/BossRankProcess"), shows("panel/Image_gold"), shows("panel/Button_OneKey")),
        tab("panel/Button_3", holds("panel/Image_130", "ui/boss/BossRankKill").at(543, 266), hides("panel/Image_129")),
    }),
});

Wire reward(std::string_view place) { return holds(place, "ui/common/Icon").scale(0.8); }

const Wiring rankBand = wiring("ui/boss/BossRankDamage").of({reward("Node_1"), reward("Node_2"), reward("Node_3")});

const Wiring damageStep = wiring("ui/boss/BossRankProcess").of({reward("Node_1"), reward("Node_2")});

// The last blow's reward stands on its card.
const Wiring killPage = wiring("ui/boss/BossRankKill").of({holds("Image_first", "ui/boss/BossRankKillNode").scale(0.8).at(40, 68)});

// Two cards are drawn already. The draw button turns the third, after which draws cost gold.
std::vector<Wire> cardDrawWires() {
  Wire draw = onTap("panel/Button_1", shows("panel/Image_card3"), shows("panel/ProjectNode_3"));
  std::vector<Wire> wires{closes("panel/Button_2")};
  for (const std::string freeLine : {"Text_4", "Text_5", "Text_6"}) {
    wires.push_back(shows("panel/" + freeLine));
    draw.parts.push_back(hides("panel/" + freeLine));
  }
  for (const std::string costLine : {"Text_7", "Image_16", "Text_10", "Text_8", "Text_9"}) {
    draw.parts.push_back(shows("panel/" + costLine));
  }
  wires.push_back(draw);
  for (int card = 1; card <= 5; ++card) {
    const std::string number = std::to_string(card);
    const std::string face = "panel/Image_card" + number;
    const std::string slot = "panel/ProjectNode_" + number;
    wires.push_back(onTap("panel/Image_card_bg" + number, shows(face), shows(slot)));
    if (card > 2) wires.insert(wires.end(), {hides(face), hides(slot)});
  }
  return wires;
}

const Wiring cardDraw = wiring("ui/extraAward/extraAward").of(cardDrawWires());

}  // namespace
}  // namespace keel::app
