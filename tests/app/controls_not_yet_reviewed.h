#pragma once

// What the check of the controls found when it was first written, and that nobody has yet read against what the game
// does with it: each entry is "layout path", grouped by the layouts' folders. Take an entry out once it is mended, or
// marked in its feature's wiring with `madeTouchable` or `unanswered` and the reason; the check says when an entry is
// no longer found.

#include <set>
#include <string>

namespace keel::app {

/// Nodes that their layouts leave untouchable and that the wiring makes answer a touch.
inline const std::set<std::string> kTapsNotYetReviewed = {
    // ui/Qublichouse
    "ui/Qublichouse/AcqHeroInfoUI ",
    "ui/Qublichouse/QublichouseUI panel/Image_22",
    "ui/Qublichouse/QublichouseUI panel/Image_23",
    "ui/Qublichouse/QublichouseUI panel/Image_intro",
    // ui/heroui
    "ui/heroui/HeroInfoActivated bgBox",
    "ui/heroui/HeroInfoUnactivated bgBox",
    "ui/heroui/MingjiangNodeHero hero_box",
    "ui/heroui/NodeExercise equip_1",
    "ui/heroui/NodeExercise equip_2",
    "ui/heroui/NodeExercise equip_3",
    "ui/heroui/NodeExercise equip_4",
    "ui/heroui/NodeHero hero_box/Image_254",
    "ui/heroui/NodeLvUp Image_wenhao",
    "ui/heroui/NodeLvUp hero_bg",
    "ui/heroui/NodeSkill skill_box_1",
    "ui/heroui/NodeSkill skill_box_2",
    "ui/heroui/NodeSkill skill_box_3",
    "ui/heroui/NodeSkill skill_box_4",
    "ui/heroui/RankUpResultUI ",
    "ui/heroui/Shenqi w1",
    "ui/heroui/Shenqi w2",
    "ui/heroui/Shenqi w3",
    "ui/heroui/Shenqi w4",
    "ui/heroui/Shenqi w5",
    "ui/heroui/Shenqi w6",
    "ui/heroui/Shenqi w7",
    "ui/heroui/Shenqi w8",
    "ui/heroui/TupoInfo ",
    "ui/heroui/ZhuanJingTips Image_2",
    // ui/inn
    "ui/inn/innmain panel/Image_493",
    "ui/inn/innnode Image_1",
    // ui/mission
    "ui/mission/MissionUI panel/wenhao",
    // ui/season
    "ui/season/ItemShow Image_Content",
    "ui/season/SeasonShop Node_reward/Image_card1",
    "ui/season/SeasonShop Node_reward/Image_card2",
    "ui/season/SeasonShop Node_reward/Image_card3",
    "ui/season/SeasonTaskNode icon_bg",
    // ui/shop
    "ui/shop/ShopItem8 Image_2",
};

/// Nodes that take touches and answer none.
inline const std::set<std::string> kUnansweredNotYetReviewed = {
    // ui/heroui
    "ui/heroui/CostConfirmUI block",
    "ui/heroui/CostStarStageTip panel/box_upstar",
    "ui/heroui/GetHeroSoul panel/back",
    "ui/heroui/HeroAttribDetail_UI Image_1",
    "ui/heroui/HeroEquipActive Image_14/active",
    "ui/heroui/HeroEquipActive Image_14/getequip",
    "ui/heroui/HeroEquipActive Image_64",
    "ui/heroui/HeroSelectZhuanJing Image_1",
    "ui/heroui/HeroSelectZhuanJing Image_652",
    "ui/heroui/HeroSkillLvUp panel/GoGet_Button",
    "ui/heroui/HeroSkillLvUp_copy panel/GoGet_Button",
    "ui/heroui/HeroSkillLvUp_copy panel/LvUp_Button",
    "ui/heroui/HeroTalentInfo panel/Image_652",
    "ui/heroui/HeroTalentInfo panel/Image_652_0",
    "ui/heroui/HeroTalentInfo panel/Image_652_0_0",
    "ui/heroui/HeroTrainGet Image_14",
    "ui/heroui/HeroUi Image_4",
    "ui/heroui/HeroZhuanJingAttribute Image_652",
    "ui/heroui/HeroZhuanJingLvUp panel/Button_2",
    "ui/heroui/HeroZhuanJingLvUp panel/Button_3",
    "ui/heroui/NewHeroGetEquip panel/Image_259",
    "ui/heroui/NodeLvUp Button_before",
    "ui/heroui/NodeLvUp Button_next",
    "ui/heroui/NodeLvUp Button_shengji",
    "ui/heroui/WuShengNode Button_1",
    // ui/mission
    "ui/mission/MissionUI panel/Image_185",
    "ui/mission/MissionUI panel/tableviewParent",
    // ui/season
    "ui/season/SeasonAward Layout/secondNode/Occlusion",
    "ui/season/SeasonAward Layout/secondNode/Occlusion/Image_flag_sec",
    "ui/season/SeasonShop Node_reward/Image_mask",
    // ui/shop
    "ui/shop/BuyItems panel/add",
    "ui/shop/BuyItems panel/add10",
    "ui/shop/BuyItems panel/sub",
    "ui/shop/BuyItems panel/sub10",
    "ui/shop/ShopKuafu button1",
    "ui/shop/ShopKuafu button2",
    "ui/shop/ShopKuafu button3",
    "ui/shop/ShopKuafu button4",
    "ui/shop/ShopKuafu button5",
    "ui/shop/ShopKuafu button6",
    "ui/shop/ShopUI1 panel/button3",
    "ui/shop/ShopUI1 panel/button4",
    "ui/shop/ShopUIButton Button_1",
};

}  // namespace keel::app
