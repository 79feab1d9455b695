#include "app/wire.h"

namespace keel::app {
namespace {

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
    opens("Node_bossInfo/Image_53", "EXTRAAWARD"),
});

const Wiring raidMap = wiring("ui/boss/BossMap").of({
    opens("Text_EndInfo1", "BOSSBOXINFO"),
    opens("Image_177/Text_Killer_0", "BOSSMAP1"),
});

const Wiring olderMap = wiring("ui/boss/BossMap1").of({opens("Image_Click", "BOSSBOXINFO")});

const Wiring rewards = wiring("ui/boss/BossRank").of({
    tabs({
        tab("panel/Button_1", rows("panel/Image_Bg", "ui/boss/BossRankDamage", 5).cell(630, 80)),
        tab("panel/Button_2", rows("panel/Image_Bg", "ui/boss/BossRankProcess", 5).cell(630, 80), shows("panel/Image_gold"), shows("panel/Button_OneKey")),
        tab("panel/Button_3", holds("panel/Image_130", "ui/boss/BossRankKill").at(543, 266), hides("panel/Image_129")),
    }),
});

Wire reward(std::string_view place) { return holds(place, "ui/common/Icon").scale(0.8); }

const Wiring rankBand = wiring("ui/boss/BossRankDamage").of({reward("Node_1"), reward("Node_2"), reward("Node_3")});

const Wiring damageStep = wiring("ui/boss/BossRankProcess").of({reward("Node_1"), reward("Node_2")});

// The last blow's reward stands on its card.
const Wiring killPage = wiring("ui/boss/BossRankKill").of({holds("Image_first", "ui/boss/BossRankKillNode").scale(0.8).at(40, 68)});

std::vector<Wire> cardDrawWires() {
  std::vector<Wire> wires{shows("panel/Text_4"), shows("panel/Text_5"), shows("panel/Text_6"), closes("panel/Button_2")};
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
