#include "app/wire.h"

namespace keel::app {
namespace {

// The list.

const Wiring captainList = wiring("ui/heroui/HeroUi").of({
    tabs({
             tab("Image_4/button_all"),
             tab("Image_4/button_car"),
             tab("Image_4/button_counsellor"),
             tab("Image_4/button_cavalryman"),
             tab("Image_4/button_archer"),
             tab("Image_4/button_pikeman"),
         })
        .lighting("bg"),
    rows("panel/right_bg", "ui/heroui/HeroInfoActivated", 3).cell(490, 172).at(-215, -14),
    holds("panel/right_bg", "ui/heroui/HeroInfoLine").at(588, 288),
    rows("panel/right_bg", "ui/heroui/HeroInfoUnactivated", 2).columns(2).cell(180, 516).at(272, -14),
    opens("node2/Button_1", "WUSHENGLVUP"),
});

const Wiring ownedCell = wiring("ui/heroui/HeroInfoActivated").of({opens("bgBox", "HEROATTRIBUI")});
const Wiring unownedCard = wiring("ui/heroui/HeroInfoUnactivated").of({opens("bgBox", "GETHEROSOUL")});

// The detail screen and its pages.

const Wiring detail = wiring("ui/heroui/HeroAttribUI").of({
    hides("node_top/bg_top/Image_name_bg"),
    shows("node_top/bg_top/title_border"),
    holds("Layout/firstNode", "ui/heroui/NodeHero").at(268, 400),
    toggles("node_top/Image_q", "detail"),
    tabs({
             page("panel/Equip_Button", "ui/heroui/HeroAttribRight_UI"),
             page("panel/Jiban_Button", "ui/heroui/HeroJiBan").at(335, 289.5),
             page("panel/Shenqi", "ui/heroui/Shenqi"),
             page("panel/Talent", "ui/heroui/HeroTalent"),
             page("panel/Talent_Copy", "ui/heroui/HeroTupo").at(278, 287),
             page("panel/Zhuanjing", "ui/heroui/HeroZhuanjing"),
         })
        .into("panel/Image_Content")
        .at(340, 24),
});

const Wiring growthTabs = wiring("ui/heroui/HeroAttribRight_UI").of({
    tabs({
             page("Button_xunlian", "ui/heroui/NodeExercise"),
             page("Button_levelup", "ui/heroui/NodeLvUp"),
             page("Button_jineng", "ui/heroui/NodeSkill"),
             page("Button_shengxing", "ui/heroui/NodeStarUp"),
         })
        .into("root/top_bg"),
});

const Wiring card = wiring("ui/heroui/NodeHero").of({opens("hero_box/Image_254", "HEROATTRIBDETAIL")});
const Wiring openCard = wiring("ui/heroui/NodeHero_copy").of({opens("hero_box/Image_shili/Image_wenhao", "HEROATTRIBDETAIL_UI")});
const Wiring counterHelp = wiring("ui/heroui/Chariot2").of({closes("panel")});

const Wiring levelUp = wiring("ui/heroui/NodeLvUp").of({
    opens("hero_bg", "CHARIOT2"),
    opens("Button_shengji", "COSTCONFIRMUI"),
    opens("Image_wenhao", "GETEXPBOOK"),
});

// The row marks the chosen item with frames of its own, in place of the slots'.
std::vector<Wire> choiceOfItems() {
  std::vector<Wire> wires, choices;
  for (const std::string number : {"1", "2", "3", "4"}) {
    const std::string slot = "expItemBox/itemIcon_" + number;
    wires.push_back(hides(slot + "/selected"));
    choices.push_back(tab(slot + "/bg", shows("expItemBox/Image_" + number), holds(slot, "ui/heroui/ShengJiTips")));
  }
  wires.push_back(tabs(choices));
  return wires;
}

const Wiring experienceItems = wiring("ui/heroui/HeroUpLv").of(choiceOfItems());

const Wiring costConfirmation = wiring("ui/heroui/CostConfirmUI").of({
    hides("panel/Text_Achieve"),
    closes("panel/cancel"),
    closes("panel/confirm"),
});

const Wiring starUp = wiring("ui/heroui/NodeStarUp").of({
    opens("Button_add_star", "GETHEROSOUL"),
    opens("Button_levelup_star", "HEROSTARUPSUCCESS"),
    opens("Image_3_an", "HEROSTARSTAGE"),
});

const Wiring breakthrough = wiring("ui/heroui/HeroTupo").of({
    hides("icon/selected"),
    opens("Button_Add", "TUPOINFO"),
    opens("Button_Tupo", "HEROTUPOSUCCESS"),
});

const Wiring stageComparison = wiring("ui/heroui/TupoNode2").of({
    hides("Text_CurT"),
    hides("Image_71"),
    hides("Text_NextT"),
    hides("Text_CurHp"),
    hides("Image_71_Copy"),
    hides("Text_NextHp"),
});

const Wiring breakthroughInformation = wiring("ui/heroui/TupoInfo").of({
    holds("ScrollView", "ui/heroui/SoulGetNode2").scale(0.6).at(3, 530),
    holds("ScrollView", "ui/heroui/SoulGetNode3").scale(0.6).at(3, 378),
    closes(""),
});

// Results.

// The card before the step is built half off the back; it comes in to face the other, and its stars with it.
const Wiring starUpResult = wiring("ui/heroui/HeroStarUpSuccess").of({
    moves("panel/HeadBefore", -226.6, 4),
    moves("panel/NodeStarBefore", -272.6, -127.32),
    closes("panel/BtnConfirm"),
});

const Wiring breakthroughResult = wiring("ui/heroui/HeroTupoSuccess").of({
    moves("panel/HeadBefore", -226.6, 4),
    moves("panel/NodeStarBefore", -272.6, -119),
    hides("panel/TxtPreFight1"),
    closes("panel/BtnConfirm"),
});

// A head is built with its battle marks showing, and the one after the step with spare pips across its portrait.
std::vector<Wire> withPlainHeads(std::vector<Wire> wires) {
  for (int pip = 1; pip <= 5; ++pip) wires.push_back(hides("panel/HeadAfter/ImgCircle" + std::to_string(pip)));
  for (const std::string head : {"panel/HeadBefore/", "panel/HeadAfter/"}) {
    for (const char* mark : {"hpBg", "hpBar", "mpBg", "mpBar", "zhenwang", "Selected", "zizhi"}) wires.push_back(hides(head + mark));
  }
  return wires;
}

const Wiring rankUpResult = wiring("ui/heroui/HeroRankUpSuccess").of(withPlainHeads({
    opens("panel/ImgSkillBorder", "RANKUPRESULTUI"),
    closes("panel/BtnConfirm"),
}));

const Wiring plainRankUpResult = wiring("ui/heroui/RankUpResultUI").of({
    moves("panel", 325, 260),
    shows("panel/skill"),
    shows("panel/skillName"),
    shows("panel/skillInfo"),
    closes(""),
});

// Fragment sources.

const Wiring fragmentSources = wiring("ui/heroui/GetHeroSoul").of({
    hides("panel/icon/selected"),
    holds("panel/back", "ui/heroui/SoulGetNode").at(0, 152),
    holds("panel/back", "ui/heroui/SoulGetNode1").at(0, 8),
});

const Wiring places = wiring("ui/heroui/SoulGetNode1").of({
    rows("ListView", "ui/heroui/CityNode", 1),
    rows("ListView", "ui/heroui/FuBenNode", 1),
});

const Wiring wideSource = wiring("ui/heroui/SoulGetNode2").of({holds("bg", "ui/heroui/SoulGetNode4").centred()});
const Wiring ports = wiring("ui/heroui/SoulGetNode3").of({rows("ListView_1", "ui/heroui/CityNode", 6).cell(100, 110)});

// The star tower.

const Wiring tower = wiring("ui/heroui/HeroStarStage").of({
    goesTo("panel/confirm", "HEROSELECTCAPTAIN"),
    closes("panel/cancel"),
});

const Wiring chooser = wiring("ui/heroui/HeroSelectCaptain").of({
    hides("panel/Image_167"),
    rows("panel/ListView", "ui/heroui/showHeroInfo", 6).columns(3).cell(420, 150).at(60, 0),
});

// The summary writes over the name and the training slots of its cell.
std::vector<Wire> withBareCell(std::vector<Wire> wires) {
  const std::string cell = "ProjectNode_55/";
  wires.push_back(hides(cell + "NameText"));
  for (const char* layer : {"equBlackbg", "qualityBg", "equBg"}) {
    for (int slot = 1; slot <= 4; ++slot) wires.push_back(hides(cell + layer + std::to_string(slot)));
  }
  return wires;
}

const Wiring summary = wiring("ui/heroui/showHeroInfo").of(withBareCell({goesTo("ProjectNode_55/bgBox", "COSTSTARSTAGETIP")}));

const Wiring towerQuestion = wiring("ui/heroui/CostStarStageTip").of({
    hides("panel/Text_opendesp"),
    goesTo("panel/confirm", "HEROSTARUPSUCCESS"),
    closes("panel/cancel"),
});

}  // namespace
}  // namespace keel::app
