// The world boss: the raid, its rankings and the card draw after it.

#include "app/wiring/shared.h"

namespace keel::app {
namespace {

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
    paints("Node_ShaXing/Image_482", kPopupBack),
    each(1, 5, paints("Node_ShaXing/node#", kCaptainPicture, {80, 80})),
    opens("Node_bossInfo/Image_53", "EXTRAAWARD"),
});

// The boss has fallen: the chests are counted and the raid is closing.
Wire closesSoon() { return group({says("Text_123", "00:04:59 후 종료"), shows("Text_123")}); }

const Wiring raidMap = wiring("ui/boss/BossMap").of({
    fills("Text_EndInfo1", "30"),
    fills("Text_EndInfo2", "3"),
    shows("Text_EndInfo2"),
    closesSoon(),
    fills("Image_177/Text_Killer", "제독 이름"),
    opens("Text_EndInfo1", "BOSSBOXINFO"),
    opens("Image_177/Text_Killer_0", "BOSSMAP1"),
});

const Wiring olderMap = wiring("ui/boss/BossMap1").of({
    fills("Text_EndInfo1", "30"),
    fills("Text_EndInfo2", "00:30"),
    closesSoon(),
    fills("Image_177/Text_Killer", "제독 이름"),
    opens("Image_Click", "BOSSBOXINFO"),
    closes("Image_1"),
});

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

const Wiring rankBand = wiring("ui/boss/BossRankDamage").of({each(1, 3, itemIn("Node_#").scale(0.8))});

const Wiring damageStep = wiring("ui/boss/BossRankProcess").of({each(1, 2, itemIn("Node_#").scale(0.8))});

// The last blow's reward stands on its card.
const Wiring killPage = wiring("ui/boss/BossRankKill").of({holds("Image_first", "ui/boss/BossRankKillNode").scale(0.8).at(40, 68)});

Wire drawsCostGold() { return group({each(4, 6, hides("panel/Text_#")), each(7, 10, shows("panel/Text_#")), shows("panel/Image_16")}); }

// Two cards are drawn already. The draw button turns the third, after which draws cost gold.
const Wiring cardDraw = wiring("ui/extraAward/extraAward").of({
    each(3, 5, group({hides("panel/Image_card#"), hides("panel/ProjectNode_#")})),
    each(1, 5, onTap("panel/Image_card_bg#", shows("panel/Image_card#"), shows("panel/ProjectNode_#"))),
    each(4, 6, shows("panel/Text_#")),
    onTap("panel/Button_1", shows("panel/Image_card3"), shows("panel/ProjectNode_3"), drawsCostGold()),
    closes("panel/Button_2"),
});

const Wiring morale = wiring("ui/boss/BossInspire").of({fills("panel/Text_Buff", "1")});

}  // namespace
}  // namespace keel::app
