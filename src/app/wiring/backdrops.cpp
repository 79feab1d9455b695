// The full screens whose layouts leave their backdrop to the game, and the result popups whose screen-sized backdrop
// slot is the game's to fill (a captain or items acquired, a level reached, a battle's result and rewards): each shows
// the common background behind it.

#include "app/wire.h"
#include "app/wiring/shared.h"

namespace keel::app {
namespace {

Wiring behind(std::string_view layout, std::string_view slot = "Image_bg") { return wiring(layout).of({backdrop(slot)}); }

const Wiring backdrops[] = {
    behind("ui/PlayerInfo/FuKuUI"),
    behind("ui/PlayerInfo/PlayerInfoUI"),
    behind("ui/Qublichouse/QublichouseUI"),
    behind("ui/activity/ActivityUI"),
    behind("ui/activity/DeadTreasure"),
    behind("ui/activity/GameForActivity"),
    behind("ui/activity/Hefu"),
    behind("ui/activity/JiJinReward"),
    behind("ui/activity/Kestrane"),
    behind("ui/activity/KingdomFortress"),
    behind("ui/activity/LimitActivity", "backGround"),
    behind("ui/activity/LvUpShop"),
    behind("ui/activity/MingJiang"),
    behind("ui/activity/MingJiangDetail"),
    behind("ui/activity/MingMen"),
    behind("ui/activity/Nianshou"),
    behind("ui/activity/RankActivity"),
    behind("ui/activity/SanJunYanWu", "BackGround"),
    behind("ui/activity/ShenJiang"),
    behind("ui/activity/ThreeDayDes"),
    behind("ui/activity/TreasureHouse"),
    behind("ui/bag/BagUI"),
    behind("ui/battle/BattleResult"),
    behind("ui/battle/BattleReward2"),
    behind("ui/business/BusinessRouteUI"),
    behind("ui/business/BusinessTradeUI"),
    behind("ui/common/AcquireHero"),
    behind("ui/common/AcquireItems"),
    behind("ui/common/HeroInfo"),
    behind("ui/common/LevelUp"),
    behind("ui/common/OtherPlayerHeroInfo"),
    behind("ui/common/OtherPlayerInfo"),
    behind("ui/faction/FactionInfo"),
    behind("ui/heroui/HeroUi"),
    behind("ui/home/Mail"),
    behind("ui/home/PlayerSys"),
    behind("ui/home/PlayerSysJobLvUpLayer"),
    behind("ui/home/VipAndPay"),
    behind("ui/inn/innmain"),
    behind("ui/instanceMapUI/PrepareForBattle"),
    behind("ui/instanceMapUI/ReadyToBattle"),
    behind("ui/mission/MissionUI"),
    behind("ui/palace/NewPalaceUI"),
    behind("ui/palace/Palace"),
    behind("ui/season/Season"),
    behind("ui/shop/ShopUI"),
};

}  // namespace
}  // namespace keel::app
