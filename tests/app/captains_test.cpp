#include <fmt/format.h>

#include <tuple>

#include "app/filling/captains.h"
#include "app/filling/rewards.h"
#include "app/wiring/shared.h"
#include "data/captain/bonds.h"
#include "data/captain/card_art.h"
#include "data/captain/exclusive_items.h"
#include "data/captain/fleet_bonuses.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/masteries.h"
#include "data/captain/ship_types.h"
#include "data/captain/talents.h"
#include "data/captain/training.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/economy/vip.h"
#include "data/startup.h"
#include "data/text/notices.h"
#include "data/text/placeholders.h"
#include "data/world/adventure_book.h"
#include "data/world/instances.h"
#include "data/world/port_visits.h"
#include "data/world/ports.h"
#include "data/world/voyage_trials.h"
#include "layout/catalogue.h"
#include "platform/scene/node.h"
#include "platform/scene/scrolling.h"
#include "support/player.h"

namespace keel::app {
namespace {

using scene::Node;
using testing::ElementsAre;

using CaptainScreens = test::Playing;

/// Opens every mastery to every captain in a set of tables, which ship asking for a level and an aptitude that no
/// sample captain has, for as long as it lives.
class MasteriesOpen {
 public:
  explicit MasteriesOpen(data::Tables& tables = test::shippedTables()) : tables_(tables) {
    for (data::Mastery& mastery : tables_.edit(data::Config_SoldierMastery)) {
      needs_.emplace_back(mastery.needHeroLv, mastery.needHeroQuality);
      mastery.needHeroLv = 0;
      mastery.needHeroQuality = 0;
    }
  }
  MasteriesOpen(const MasteriesOpen&) = delete;
  MasteriesOpen& operator=(const MasteriesOpen&) = delete;
  ~MasteriesOpen() {
    std::size_t n = 0;
    for (data::Mastery& mastery : tables_.edit(data::Config_SoldierMastery)) {
      std::tie(mastery.needHeroLv, mastery.needHeroQuality) = needs_.at(n++);
    }
  }

 private:
  data::Tables& tables_;
  std::vector<std::pair<int, int>> needs_;
};

// A mastery that the captain's level or aptitude does not reach yet can be neither chosen nor raised: the choice's
// buttons and the grade's level-up are grey, and a tap on them changes nothing.
TEST_F(CaptainScreens, AMasteryNotOpenToTheCaptainIsNeitherChosenNorRaised) {
  Sample& sample = preview.sample();
  const data::Hero& captain = test::shipped(data::Config_Hero).at(sample.captain.id);
  const data::Mastery& first = test::shipped(data::Config_SoldierMastery).at(captain.soldierMasteryId[0]);
  ASSERT_FALSE(data::masteryOpenTo(first, sample.captain.level, captain.showPotential));
  sample.items[30076] = 100;
  const std::int64_t silver = sample.player.silver;
  preview.open("HEROATTRIBUI");
  tap("panel/Zhuanjing");
  Node& page = *top().search("Node_xian_left")->parent();
  tap(*page.search("Button_31"));
  ASSERT_EQ(screen(), "ui/heroui/HeroSelectZhuanJing");
  for (const char* button : {"Button_3", "Button_4"}) {
    EXPECT_FALSE(top().at<scene::ButtonNode>(button).enabled) << button;
    top().at(button).onTap();
  }
  EXPECT_EQ(sample.captain.mastery, std::nullopt);
  preview.close(top());
  // The page tints the shut mastery's track grey, and its level-up says what it waits for.
  EXPECT_NE(page.at("Node_xian_left/btn_gonghzong1/Text_1_Copy").colour, scene::Colour{});
  EXPECT_NE(page.at("Node_xian_left/btn_gonghzong2/Image_371_Copy_Copy").colour, scene::Colour{});
  tap(page.at("Node_xian_left/btn_gonghzong1"));
  ASSERT_EQ(screen(), "ui/heroui/HeroZhuanJingLvUp");
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/Button_3").enabled);
  EXPECT_EQ(test::textAt(top(), "panel/Node_1/need"), "마스터리 미오픈: 선장 Lv74 · 자질 11 필요");
  top().at("panel/Button_3").onTap();
  EXPECT_EQ(sample.captain.masteryLevels[0], 0);
  EXPECT_EQ(sample.player.silver, silver);
  preview.close(top());
  const MasteriesOpen open;
  tap(page.at("Node_xian_left/btn_gonghzong1"));
  EXPECT_EQ(top().find("panel/Node_1/need"), nullptr);
  EXPECT_TRUE(top().at<scene::ButtonNode>("panel/Button_3").enabled) << "the grade in progress";
  preview.close(top());
  // A grade still ahead shows its first level's price, and its level-up waits for the grades before it.
  tap(page.at("Node_xian_left/btn_gonghzong5"));
  ASSERT_EQ(screen(), "ui/heroui/HeroZhuanJingLvUp");
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/Button_3").enabled) << "a grade still ahead";
}

// The mastery tab's dot and a captain's cell follow the level-up's own refusal: with the silver and items for a level
// held, a mastery that the captain cannot follow yet marks nothing, at the end as in the middle; open, it does.
TEST_F(CaptainScreens, AMasteryNotOpenToTheCaptainMarksNoDot) {
  Sample& sample = preview.sample();
  sample = test::stateOf(test::State::end);
  sample.captain.masteryLevels[0] = sample.captain.masteryLevels[1] = 0;
  sample.items[30076] = 100;
  sample.player.silver = 100'000'000;
  const auto dots = [&] {
    std::vector<bool> shown;
    Node& detail = preview.open("HEROATTRIBUI");
    shown.push_back(detail.at("panel/Zhuanjing/tishi").visible);
    preview.close(detail);
    Node& list = preview.open("ui/heroui/HeroUi");
    scene::walk(list.at("panel/right_bg"), [&](Node& node) {
      if (node.name == "tishi" && node.parent() && node.parent()->find("bgBox")) shown.push_back(node.visible);
    });
    preview.close(list);
    return shown;
  };
  const std::vector<bool> closed = dots();
  ASSERT_GE(closed.size(), 2U);
  EXPECT_EQ(std::ranges::count(closed, true), 0);
  const MasteriesOpen open;
  const std::vector<bool> opened = dots();
  EXPECT_TRUE(opened.front()) << "the tab's dot";
  EXPECT_TRUE(opened.at(1)) << "the first cell's dot";
}

// The captain list is reached from the main menu, and an owned captain's cell leads to its detail screen.
TEST_F(CaptainScreens, TheMenuLeadsThroughTheListToACaptainsDetail) {
  tap(preview.open("ui/common/CommonMenu").at("Button_Hero"));
  ASSERT_EQ(screen(), "ui/heroui/HeroUi");
  Node& list = top();
  Node* cell = list.search("bgBox");
  ASSERT_NE(cell, nullptr);
  int cells = 0;
  scene::walk(list.at("panel/right_bg"), [&](Node& node) { cells += node.name == "bgBox" ? 1 : 0; });
  EXPECT_GE(cells, 3);

  tap(*cell);
  EXPECT_EQ(screen(), "ui/heroui/HeroAttribUI");
  tap("node_top/bg_top/Button_Close");
  EXPECT_EQ(screen(), "ui/heroui/HeroUi");
}

// The list holds a cell for each captain held, the shown one first, with its level and stars; then the divider; then
// a card for each captain that the game shows and the player does not hold, in the table's order, with its fragments
// held against what its star takes. It runs past the area and scrolls sideways; a tab keeps its ship type's captains.
TEST_F(CaptainScreens, TheListHoldsEveryCaptainHeldAndThenEveryOther) {
  const auto& heroes = test::shipped(data::Config_Hero);
  const auto& stars = test::shipped(data::Config_HeroStar);
  // 1004 has not broken through; the others stand at their first breakthrough stage.
  preview.sample().otherCaptains = {{.id = 1004, .level = 8, .star = 2, .stage = 0},
                                    {.id = 1005, .level = 6, .star = 1, .stage = 1},
                                    {.id = 1006, .level = 3, .star = 1, .stage = 1}};
  preview.sample().captain.star = 3;
  preview.sample().captain.stage = 1;
  preview.open("ui/heroui/HeroUi");
  const auto entries = [&] {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : top().at("panel/right_bg/list").children()) {
      const Node* name = entry->search("NameText");
      found.emplace_back(name ? name->as<scene::TextNode>()->text : "", entry->search("soulNumText") ? "card" : "");
    }
    return found;
  };
  std::size_t shown = 0;
  for (const data::Hero& hero : heroes)
    shown += hero.isShow != 0 && hero.id != 1001 && (hero.id < 1004 || hero.id > 1006);
  auto all = entries();
  ASSERT_EQ(all.size(), 4 + 1 + shown);
  EXPECT_EQ(all[0].first, heroes.at(1001).name);
  EXPECT_EQ(all[3].first, heroes.at(1006).name);
  EXPECT_EQ(all[4].first, "");  // the divider
  EXPECT_EQ(all[5], std::pair(heroes.at(1002).name, std::string("card")));
  EXPECT_EQ(all[6].first, heroes.at(1003).name);
  Node& list = top().at("panel/right_bg/list");
  Node& second = *list.children()[1];
  EXPECT_EQ(second.at<scene::TextNode>("Node_Head/level_bg/level").text, "8");
  EXPECT_TRUE(second.at("Node_Head/star2").visible);
  EXPECT_FALSE(second.at("Node_Head/star3").visible);
  EXPECT_EQ(second.at<scene::ImageNode>("Node_Head/star1").texture.name, "common2_xiaoxingshu.png");
  // A captain past a breakthrough shows a moon for each stage, whatever its stars.
  Node& first = *list.children()[0];
  EXPECT_TRUE(first.at("Node_Head/star1").visible);
  EXPECT_FALSE(first.at("Node_Head/star2").visible);
  EXPECT_EQ(first.at<scene::ImageNode>("Node_Head/star1").texture.name, "common2_zhongyueliang.png");
  EXPECT_EQ(list.children()[5]->at<scene::TextNode>("Node_Head/Image_jdt/soulNumText").text,
            "0/" + std::to_string(stars.at(heroes.at(1002).star).soul));
  auto& scrolling = *list.as<scene::ScrollNode>();
  EXPECT_GT(scrolling.range(), 0);
  scrolling.drag({-400, 0});
  scrolling.release();
  EXPECT_GT(scrolling.offset(), 0);
  // A card opens the sources of its own captain's fragments, counted as the card counts them.
  // It stands past the area until the list is scrolled.
  scrolling.scrollTo(500);
  tap(list.children()[5]->at("bgBox"));
  ASSERT_EQ(screen(), "ui/heroui/GetHeroSoul");
  EXPECT_EQ(test::textAt(top(), "panel/Text_24"), "0/" + std::to_string(stars.at(heroes.at(1002).star).soul));
  EXPECT_EQ(top().at<scene::ImageNode>("panel/icon/icon").texture.name,
            "icons_item" + std::to_string(heroes.at(1002).needSoul) + ".png");
  preview.close(top());

  // The archer tab keeps type 3, the first captain's; the cavalryman tab type 1, 1004's.
  tap(top().at("Image_4/button_archer"));
  all = entries();
  EXPECT_EQ(all[0].first, heroes.at(1001).name);
  EXPECT_EQ(all[1].first, "");
  for (std::size_t card = 2; card < all.size(); ++card) {
    const auto hero = std::ranges::find(heroes, all[card].first, &data::Hero::name);
    ASSERT_NE(hero, heroes.end());
    EXPECT_EQ(hero->job, 3);
  }
  tap(top().at("Image_4/button_cavalryman"));
  EXPECT_EQ(entries()[0].first, heroes.at(1004).name);
  // A tab with none of its type held opens on the divider at the list's left, with no empty column before it.
  tap(top().at("Image_4/button_car"));
  ASSERT_EQ(entries()[0].first, "");
  EXPECT_LT(top().at("panel/right_bg/list").children()[0]->bounds(canvas).x, 40);
  tap(top().at("Image_4/button_all"));
  EXPECT_EQ(entries().size(), 4 + 1 + shown);
}

// A captain's cell, a card of one not held and the detail screen's card, each opened by itself, stand for the first of
// their screens: the list's first cell and first card, and the detail screen's captain in view. The cell opens that
// captain's details.
TEST_F(CaptainScreens, ACaptainsCellOrCardAloneIsItsScreensFirst) {
  preview.open("ui/heroui/HeroUi");
  Node& list = top().at("panel/right_bg/list");
  const Node* firstCard = nullptr;
  for (const auto& entry : list.children()) {
    if (!firstCard && entry->search("soulNumText")) firstCard = entry.get();
  }
  ASSERT_NE(firstCard, nullptr);
  const std::string cell = test::looksOf(*list.children().front());
  const std::string card = test::looksOf(*firstCard);
  preview.close(top());
  preview.open("ui/heroui/HeroAttribUI");
  const std::string detail = test::looksOf(top().at("Layout/firstNode/card"));
  preview.close(top());

  EXPECT_EQ(test::looksOf(preview.open("ui/heroui/HeroInfoUnactivated")), card);
  preview.close(top());
  EXPECT_EQ(test::looksOf(preview.open("ui/heroui/NodeHero")), detail);
  preview.close(top());
  Node& alone = preview.open("ui/heroui/HeroInfoActivated");
  EXPECT_EQ(test::looksOf(alone), cell);
  tap(alone.at("bgBox"));
  EXPECT_EQ(screen(), "ui/heroui/HeroAttribUI");
}

// not-cleared mark, and then the stages that yield the fragments.
TEST_F(CaptainScreens, TheFragmentSourcesListThePortsOfTheCaptain) {
  const auto& ports = test::shipped(data::Config_City);
  const auto& stages = test::shipped(data::Config_InstanceData);
  const int fragment = test::shipped(data::Config_Hero).at(1001).needSoul;
  std::vector<const data::City*> own;
  for (const data::City& port : ports) {
    if (port.heroId == 1001) own.push_back(&port);
  }
  ASSERT_GE(own.size(), 2u);
  Node& popup = preview.open("GETHEROSOUL");
  Node* list = popup.search("ListView");
  ASSERT_NE(list, nullptr);
  const auto& cells = list->children();
  ASSERT_EQ(cells.size(), own.size() + data::instancesYielding(stages, fragment).size());
  EXPECT_EQ(cells[0]->at<scene::TextNode>("Text_CityId").text, own[0]->name);
  EXPECT_FALSE(cells[0]->at("Image_2/Text_UnPass").visible);
  EXPECT_TRUE(cells[1]->at("Image_2/Text_UnPass").visible);
  // A port's count left is that of the day's visits to its captain, as the port's own screen counts them.
  const data::VipLevel& vip = *data::vipLevelFor(test::shipped(data::Config_Vip), preview.sample().player.vipExp);
  const int visits = data::captainVisitsLeft(vip, 0);
  ASSERT_GT(visits, 0);
  EXPECT_EQ(cells[0]->at<scene::TextNode>("Text_Rest").text, fmt::format("남은 방문 {}", visits));
  EXPECT_EQ(cells[1]->at<scene::TextNode>("Text_Rest").text, "") << "a port not opened has no visits to pay";
  preview.sample().portVisits.visitsToday[1001] = 1;
  EXPECT_EQ(test::textAt(*preview.open("GETHEROSOUL").search("ListView")->children()[0], "Text_Rest"),
            fmt::format("남은 방문 {}", visits - 1));

  // A row for each of the captain's three ways, in their order, the last past the area's foot until it scrolls.
  const auto& rows = popup.at("panel/back/rows").children();
  ASSERT_EQ(rows.size(), test::shipped(data::Config_Hero).at(1001).SoulAcquire.size());
  EXPECT_EQ(test::textAt(*rows[0], "title"), "여관 획득");
  // The inn's row tells of the inn in the broadcast hint that names it.
  EXPECT_EQ(test::textAt(*rows[0], "info"), test::shipped(data::Config_BroadTips).at(7).con);
  EXPECT_NE(rows[1]->find("ListView"), nullptr);
  EXPECT_EQ(test::textAt(*rows[2], "title"), "원정 상점");
  EXPECT_GT(popup.at("panel/back/rows").as<scene::ScrollNode>()->range(), 0);
}

// The popup's arrows follow its rows: at the top only the lower one shows, for the row past the foot; scrolled to the
// foot, only the upper one. A row of one source shows its source's picture in its slot, as its wide row does.
TEST_F(CaptainScreens, TheFragmentSourcesArrowsAndPicturesFollowTheirRows) {
  Node& popup = preview.open("GETHEROSOUL");
  const auto arrows = [&popup] {
    return std::pair(popup.at("panel/upArrow").visible, popup.at("panel/downArrow").visible);
  };
  EXPECT_EQ(arrows(), std::pair(false, true));
  preview.wheel(pointOf(popup.at("panel/back")), 1000);
  preview.advance(0.1);
  EXPECT_EQ(arrows(), std::pair(true, false));
  const auto& rows = popup.at("panel/back/rows").children();
  ASSERT_EQ(rows.size(), 3U);
  for (const auto& [row, source] : {std::pair{0, kInnSource}, {2, kExpeditionShopSource}}) {
    const auto& picture = rows[static_cast<std::size_t>(row)]->at<scene::ImageNode>("bg1/picture");
    EXPECT_EQ(picture.texture.name, data::fragmentSourcePictures(source)->picture) << row;
  }
}

// The talent bonus popup sums what the activated talents raise, attribute by attribute; with none activated each
// total is 0 and no special attribute is listed.
TEST_F(CaptainScreens, TheTalentBonusSumsTheActivatedTalents) {
  Node& none = preview.open("ui/heroui/HeroTalentInfo");
  EXPECT_EQ(none.at<scene::TextNode>("panel/atk").text, "공격 +0");
  EXPECT_EQ(none.at<scene::TextNode>("panel/sv/text").text, "");
  preview.close(none);
  // The first stage: attack and defence twice at 35, HP twice, critical and toughness once at 5, and one talent that
  // heals, which is special.
  preview.sample().captain.talentsActivated = 9;
  Node& stage = preview.open("ui/heroui/HeroTalentInfo");
  EXPECT_EQ(stage.at<scene::TextNode>("panel/atk").text, "공격 +70");
  EXPECT_EQ(stage.at<scene::TextNode>("panel/def").text, "방어 +70");
  EXPECT_EQ(stage.at<scene::TextNode>("panel/criValue").text, "크리티컬 +5");
  EXPECT_EQ(stage.at<scene::TextNode>("panel/toughValue").text, "근성 +5");
  EXPECT_EQ(stage.at<scene::TextNode>("panel/dodgeValue").text, "회피 +0");
  EXPECT_NE(stage.at<scene::TextNode>("panel/sv/text").text.find("HP를 회복"), std::string::npos);
}

// The talent bonus popup's two breakthrough lines show once the captain has broken through, with the pair of its
// stage's talentBuff: the same talent bonus that the breakthrough page gives that stage.
TEST_F(CaptainScreens, TheTalentBonusGivesTheBreakthroughsPair) {
  const data::Hero& captain = test::shipped(data::Config_Hero).at(preview.sample().captain.id);
  preview.sample().captain.stage = 0;
  Node& before = preview.open("ui/heroui/HeroTalentInfo");
  EXPECT_FALSE(before.at("panel/Text_SJ1").visible);
  EXPECT_FALSE(before.at("panel/Text_SJ2").visible);
  preview.close(before);
  for (const int stage : {1, data::kBreakthroughStages}) {
    preview.sample().captain.stage = stage;
    const data::TalentBuff buff = data::breakthroughOf(captain, stage)->buff;
    Node& popup = preview.open("ui/heroui/HeroTalentInfo");
    preview.follow();
    ASSERT_TRUE(popup.at("panel/Text_SJ2").visible);
    EXPECT_EQ(test::textAt(popup, "panel/Text_SJ1"), "신장 보너스: HP " + signedPercent(buff.hp));
    EXPECT_EQ(test::textAt(popup, "panel/Text_SJ2"), "선장 특성 능력치 보너스: " + signedPercent(buff.talent));
    preview.close(popup);
  }
}

// Each side tab shows its page in the page area, and only that one; the growth tab has pages of its own.
TEST_F(CaptainScreens, TheDetailTabsShowTheirPagesInThePageArea) {
  // Below the breakthrough's level its tab says that level; at it, the last of the side tabs' features to open, every
  // tab opens its page.
  preview.sample().player.level = 50;
  tap(preview.open("HEROATTRIBUI").at("panel/Talent_Copy"));
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "돌파 시스템 Lv60 오픈");
  preview.close(top());
  preview.close(top());
  preview.sample().player.level = 60;
  Node& detail = preview.open("HEROATTRIBUI");
  Node& area = detail.at("panel/Image_Content");
  const std::pair<const char*, const char*> tabs[] = {
      {"panel/Jiban_Button", "labOpenDesp"},
      {"panel/Shenqi", "submit"},
      {"panel/Talent", "active"},
      {"panel/Talent_Copy", "Button_Tupo"},
      {"panel/Zhuanjing", "Node_xian_left"},
      {"panel/Equip_Button", "Button_xunlian"},
  };
  for (const auto& [tab, control] : tabs) {
    SCOPED_TRACE(tab);
    this->tap(tab);
    ASSERT_EQ(area.children().size(), 1U);
    EXPECT_NE(area.search(control), nullptr);
    EXPECT_THAT(preview.openLayouts(), ElementsAre("ui/heroui/HeroAttribUI"));
  }

  const std::pair<const char*, const char*> growth[] = {
      {"Button_levelup", "nodeExp"},
      {"Button_jineng", "Button_OneKeySkills"},
      {"Button_shengxing", "Button_levelup_star"},
      {"Button_xunlian", "Button_equip_once"},
  };
  for (const auto& [tab, control] : growth) {
    SCOPED_TRACE(tab);
    this->tap(*area.search(tab));
    EXPECT_NE(area.search(control), nullptr);
    EXPECT_EQ(area.search("Button_equip_once") != nullptr, std::string_view(control) == "Button_equip_once");
  }
}

// Below the level at which its feature opens, a side tab says which and leaves the page on show as it is; at that
// level it opens its page.
TEST_F(CaptainScreens, TheSideTabsOpenAtTheirFeaturesLevels) {
  constexpr const char* kFloat = "ui/common/FloatMessage";
  test::playApart(*this, {
                             {"HEROATTRIBUI", {"panel/Talent"}, kFloat, "TxtMsg", "선장 특성 시스템 Lv50 오픈"},
                             {"HEROATTRIBUI", {"panel/Jiban_Button"}, kFloat, "TxtMsg", "인연 시스템 Lv22 오픈"},
                             {"HEROATTRIBUI", {"panel/Shenqi"}, kFloat, "TxtMsg", "전용 시스템 Lv39 오픈"},
                         });
  Node& detail = preview.open("HEROATTRIBUI");
  Node& area = detail.at("panel/Image_Content");
  tap(detail.at("panel/Shenqi"));
  EXPECT_EQ(area.search("submit"), nullptr);
  EXPECT_NE(area.search("Button_xunlian"), nullptr);
  // The level is the one at the tap: reached while the screen stands open, the tab opens.
  preview.sample().player.level = 39;
  tap(detail.at("panel/Shenqi"));
  EXPECT_NE(area.search("submit"), nullptr);
  tap(detail.at("panel/Jiban_Button"));
  EXPECT_NE(area.search("labOpenDesp"), nullptr);
  tap(detail.at("panel/Talent"));
  EXPECT_EQ(area.search("active"), nullptr);
}

// Whichever filter tab is chosen, it alone shows its back and a lit label.
TEST_F(CaptainScreens, OneListTabAtATimeIsLit) {
  Node& tabs = preview.open("HEROUI").at("Image_4");
  const auto lit = [&] {
    std::vector<std::string> found;
    for (const auto& tab : tabs.children()) {
      if (tab->name.starts_with("button_") && tab->at("bg").visible) found.push_back(tab->name);
      if (Node* label = tab->find("Image_mz"); label && label->as<scene::ImageNode>()->texture.name.ends_with("02.png"))
        found.push_back(tab->name + "/Image_mz");
    }
    return found;
  };
  EXPECT_THAT(lit(), ElementsAre("button_all", "button_all/Image_mz"));
  tap("Image_4/button_car");
  EXPECT_THAT(lit(), ElementsAre("button_car", "button_car/Image_mz"));
  EXPECT_EQ(tabs.at<scene::ImageNode>("button_all/Image_mz").texture.name, "artText_tab_all01.png");
  tap("Image_4/button_all");
  EXPECT_THAT(lit(), ElementsAre("button_all", "button_all/Image_mz"));
}

// The arrows bring the next captain's card and name, and take them back, without leaving the screen.
TEST_F(CaptainScreens, TheArrowsStepBetweenCaptains) {
  preview.open("HEROATTRIBUI");
  const auto band = [&] { return top().at("node_top/Image_q/name_txt").as<scene::TextNode>()->text; };
  ASSERT_TRUE(top().at("Layout/firstNode").visible);
  ASSERT_FALSE(top().at("Layout/secondNode").visible);
  const std::string shown = band();
  const auto& heroes = test::shipped(data::Config_Hero);
  EXPECT_EQ(shown, heroes.at(preview.sample().captain.id).name);

  // The screen is filled again for the captain brought into view, whose card stands in front.
  tap("Layout/Button_Right");
  EXPECT_NE(band(), shown);
  EXPECT_EQ(band(), top().at<scene::TextNode>("Layout/firstNode/card/hero_box/name_txt").text);
  EXPECT_EQ(band(), heroes.at(preview.sample().otherCaptains.front().id).name);

  tap("Layout/Button_Left");
  EXPECT_TRUE(top().at("Layout/firstNode").visible);
  EXPECT_FALSE(top().at("Layout/secondNode").visible);
  EXPECT_EQ(band(), shown);
  EXPECT_THAT(preview.openLayouts(), ElementsAre("ui/heroui/HeroAttribUI"));
}

// The page in view, and what it opens, follow the captain that the arrows bring into view; the list's cells open the
// screen on their own captain, and past the last captain the arrow leads round to the first.
TEST_F(CaptainScreens, ThePagesFollowTheCaptainInView) {
  const auto& heroes = test::shipped(data::Config_Hero);
  // A player who has reached the star-up, the later of the two pages.
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("starUp").lv;
  preview.open("HEROATTRIBUI");
  const auto detail = [&]() -> Node& { return *preview.findOpen("ui/heroui/HeroAttribUI"); };
  const auto level = [&] { return test::textAt(*detail().search("Image_dengji"), "hero_level_txt"); };
  tap(*detail().search("Button_levelup"));
  ASSERT_EQ(level(), "레벨: 10");
  tap("Layout/Button_Right");
  EXPECT_EQ(level(), "레벨: 8");
  ASSERT_NE(detail().search("Button_levelup"), nullptr);
  EXPECT_TRUE(detail().search("Button_levelup")->as<scene::ButtonNode>()->lit);
  tap(detail().at("Layout/firstNode/card/hero_box/Image_254"));
  EXPECT_EQ(test::textAt(top(), "panel/wu_txt"), data::numberText(heroes.at(1004).force));
  preview.close(top());
  tap(*detail().search("Button_shengxing"));
  EXPECT_EQ(detail().search("starPercent")->as<scene::TextNode>()->text, "0/60");
  tap("Layout/Button_Right");
  tap("Layout/Button_Right");
  EXPECT_EQ(detail().at<scene::TextNode>("node_top/Image_q/name_txt").text, heroes.at(1001).name);
  EXPECT_EQ(detail().search("starPercent")->as<scene::TextNode>()->text, "15/30");
  preview.close(detail());

  preview.open("HEROUI");
  tap(*top().at("panel/right_bg/list").children()[2]->search("bgBox"));
  ASSERT_EQ(screen(), "ui/heroui/HeroAttribUI");
  EXPECT_EQ(top().at<scene::TextNode>("node_top/Image_q/name_txt").text, heroes.at(1005).name);
  EXPECT_EQ(top().at<scene::TextNode>("Layout/firstNode/card/hero_box/name_txt").text, heroes.at(1005).name);
}

// The name band's tip shows the camp of the captain in view, as the help on camps words it.
TEST_F(CaptainScreens, TheCampTipShowsTheCampOfTheCaptainInView) {
  test::playApart(*this, {
                             {"HEROATTRIBUI",
                              {"node_top/Image_q"},
                              {},
                              "detail/des",
                              "해: 해적, 누구의 법도 따르지 않는 바다의 무법자",
                              true},
                             {"HEROATTRIBUI",
                              {"Layout/Button_Right", "node_top/Image_q"},
                              {},
                              "detail/des",
                              "상: 상인, 이익이 있는 곳이라면 어느 바다든 건너는 장사꾼",
                              true},
                             {"HEROATTRIBUI",
                              {"node_top/Image_q", "Layout/Button_Left"},
                              {},
                              "detail/des",
                              "해: 해군, 규율과 명예로 항로를 지키는 수호자"},
                         });
}

// The last star leaves no star ahead: the count is then the fragments left, and the star-up button greys.
TEST_F(CaptainScreens, TheFifthStarLeavesTheFragmentsHeld) {
  const int fragment = test::shipped(data::Config_Hero).at(1001).needSoul;
  const auto needed = data::fragmentsForNextStar(test::shipped(data::Config_HeroStar), 4);
  ASSERT_TRUE(needed);
  preview.sample().captain.star = 4;
  preview.sample().items[fragment] = *needed + 3;
  preview.sample().player.silver = test::shipped(data::Config_HeroStar).at(5).cost;
  test::play(*this, {
                        {"ui/heroui/NodeStarUp", {"Button_levelup_star"}, "ui/heroui/HeroStarUpSuccess"},
                        {"ui/heroui/NodeStarUp", {}, {}, "starPercent", "3"},
                        {"ui/heroui/NodeStarUp", {}, {}, "Image_5_liang", {}, true},
                        {"ui/heroui/NodeStarUp", {"Button_levelup_star"}},
                    });
  EXPECT_EQ(preview.sample().captain.star, 5);
  EXPECT_EQ(preview.sample().items.at(fragment), 3);
  auto& button = preview.open("ui/heroui/NodeStarUp").at<scene::ButtonNode>("Button_levelup_star");
  EXPECT_FALSE(button.enabled);
  EXPECT_EQ(button.colour, (scene::Colour{128, 128, 128}));
  preview.sample().captain.star = 4;
  preview.follow();
  EXPECT_TRUE(top().at<scene::ButtonNode>("Button_levelup_star").enabled);
}

// A star-up pays the next star's price in silver besides its fragments, as a table edit of the price shows; short of
// the silver it raises nothing and spends nothing, and the star-up's dot stays off.
TEST(StarUp, PaysTheNextStarsPriceInSilver) {
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  test::Player player(tables);
  Sample& sample = player.preview.sample();
  const int fragment = tables.load(data::Config_Hero).at(sample.captain.id).needSoul;
  const int needed = tables.load(data::Config_HeroStar).at(sample.captain.star + 1).soul;
  tables.edit(data::Config_HeroStar).at(sample.captain.star + 1).cost = 1000;
  tables.edit(data::Config_GameData).newBie.openLvs.at("starUp").lv = sample.player.level;
  sample.items[fragment] = 2 * needed;
  sample.player.silver = 999;
  const auto starUp = [&] {
    player.preview.open("ui/heroui/NodeStarUp");
    player.tap("Button_levelup_star");
    while (!player.screen().empty()) player.preview.close(player.top());
  };
  EXPECT_FALSE(player.preview.open("ui/heroui/HeroAttribRight_UI").at("Button_shengxing/Image_red").visible);
  player.preview.close(player.top());
  starUp();
  EXPECT_EQ(sample.captain.star, 1);
  EXPECT_EQ(sample.player.silver, 999);
  EXPECT_EQ(sample.items.at(fragment), 2 * needed);

  sample.player.silver = 1500;
  EXPECT_TRUE(player.preview.open("ui/heroui/HeroAttribRight_UI").at("Button_shengxing/Image_red").visible);
  player.preview.close(player.top());
  starUp();
  EXPECT_EQ(sample.captain.star, 2);
  EXPECT_EQ(sample.player.silver, 500);
  EXPECT_EQ(sample.items.at(fragment), needed);
}

// The growth sub-tabs' red dots show what can be done for the captain in view, and the detail screen's card follows a
// star-up and a promotion made on its pages.
TEST_F(CaptainScreens, TheDetailScreenShowsWhatCanBeDoneAndFollowsTheGrowth) {
  data::Tables& tables = preview.tables();
  preview.sample().player.level = tables.load(data::Config_GameData).newBie.openLvs.at("starUp").lv;  // star-up is open
  const data::Hero& captain = tables.load(data::Config_Hero).at(1001);
  preview.sample().items[captain.needSoul] = 37;
  // The screens are looked up afresh after each action, as they are built again when the state changes.
  const auto detail = [&]() -> Node& { return *preview.findOpen("ui/heroui/HeroAttribUI"); };
  const auto dot = [&](const char* subTab) { return detail().search(subTab)->at("Image_red").visible; };
  const auto card = [&](const char* name) -> Node& { return *detail().at("Layout/firstNode").search(name); };
  preview.open("HEROATTRIBUI");
  ASSERT_NE(detail().search("Button_shengxing"), nullptr);
  EXPECT_TRUE(dot("Button_shengxing"));
  EXPECT_FALSE(dot("Button_xunlian"));
  EXPECT_FALSE(card("star2").visible);

  tap(*detail().search("Button_shengxing"));
  tap(*detail().search("Button_levelup_star"));
  ASSERT_EQ(screen(), "ui/heroui/HeroStarUpSuccess");
  preview.close(top());
  EXPECT_TRUE(card("star2").visible);
  EXPECT_EQ(card("food").as<scene::TextNode>()->text, std::to_string(captain.cost[1]));
  EXPECT_FALSE(dot("Button_shengxing"));  // 7 held of the next star's 60
  preview.close(detail());

  const data::HeroRank& rank = tables.load(data::Config_HeroQuality).at(1);
  const data::TrainingSet* set = data::trainingSetOf(tables.load(data::Config_HeroEquPolicy), rank, captain.job);
  ASSERT_NE(set, nullptr);
  for (const data::TrainingSlot& training : data::slotsOf(*set))
    preview.sample().items[training.material.itemId] += training.material.count;
  // The list under the screen, on its archer tab, follows the promotion.
  preview.open("HEROUI");
  const auto cells = [&]() -> Node& { return preview.findOpen("ui/heroui/HeroUi")->at("panel/right_bg/list"); };
  tap(preview.findOpen("ui/heroui/HeroUi")->at("Image_4/button_archer"));
  EXPECT_FALSE(cells().children().front()->at("Node_Head/rank2").visible);
  tap(cells().children().front()->at("bgBox"));
  ASSERT_EQ(screen(), "ui/heroui/HeroAttribUI");
  EXPECT_TRUE(dot("Button_xunlian"));
  tap(*detail().search("Button_equip_once"));
  ASSERT_EQ(screen(), "ui/heroui/HeroRankUpSuccess");
  EXPECT_EQ(preview.sample().captain.rank, 2);
  const auto promoted = attributesOf(preview, captain, heldAs(preview.sample().captain));
  ASSERT_TRUE(promoted);
  EXPECT_EQ(card("wu_txt").as<scene::TextNode>()->text, data::numberText(promoted->atk));
  EXPECT_EQ(card("tong_txt").as<scene::TextNode>()->text, data::numberText(promoted->hp));
  EXPECT_FALSE(dot("Button_xunlian"));
  EXPECT_TRUE(cells().children().front()->at("Node_Head/rank2").visible);
  EXPECT_EQ(cells().children()[1]->search("NameText"), nullptr);  // the divider: 1001 alone
}

// A side tab's red dot shows while its page has something to do for the captain in view, once the player's level opens
// the tab: a talent to activate, a bond to raise, an exclusive item to advance, a mastery level to reach, a stage to
// break through to. An activation that spends the last fragments that a talent takes clears its dot.
TEST_F(CaptainScreens, TheSideTabsRedDotsShowWhatTheirPagesCanDo) {
  const std::string talent = "panel/Talent/tishi", bond = "panel/Jiban_Button/tishi2", item = "panel/Shenqi/tishi";
  const std::string mastery = "panel/Zhuanjing/tishi", breakthrough = "panel/Talent_Copy/tishi";
  // The shipped masteries ask for an aptitude grade that the captain lacks: here they are open to him.
  const MasteriesOpen open;
  Sample& sample = preview.sample();
  sample.items.clear();
  sample.player.silver = 0;
  std::vector<test::TapCase> cases;
  for (const std::string& dot : {talent, bond, item, mastery, breakthrough})
    cases.push_back({"HEROATTRIBUI", {}, {}, dot, {}, false});
  test::playApart(*this, cases);

  for (const data::Item& row : test::shipped(data::Config_Item)) sample.items[row.id] = 1'000'000;
  const int fragment = test::shipped(data::Config_Hero).at(sample.captain.id).needSoul;
  sample.items[fragment] = 1'000'000;
  sample.player.silver = 100'000'000;
  sample.captain.level = 120;
  sample.captain.star = 5;
  sample.player.level = 21;  // below every gated tab's level: only the mastery's dot shows
  test::playApart(*this, {
                             {"HEROATTRIBUI", {}, {}, talent, {}, false},
                             {"HEROATTRIBUI", {}, {}, bond, {}, false},
                             {"HEROATTRIBUI", {}, {}, item, {}, false},
                             {"HEROATTRIBUI", {}, {}, mastery, {}, true},
                         });
  sample.player.level = 120;
  // A bond is raised only once its members are promoted.
  test::promoteBondMembers(
      sample,
      test::shipped(data::Config_HeroYuan).at(test::shipped(data::Config_Hero).at(sample.captain.id).heroYuan[0]));
  test::playApart(*this, {
                             {"HEROATTRIBUI", {}, {}, talent, {}, true},
                             {"HEROATTRIBUI", {}, {}, bond, {}, true},
                             {"HEROATTRIBUI", {}, {}, item, {}, true},
                             {"HEROATTRIBUI", {}, {}, mastery, {}, true},
                             {"HEROATTRIBUI", {}, {}, breakthrough, {}, true},
                         });
  sample.captain.stage = data::kBreakthroughStages;
  test::playApart(*this, {{"HEROATTRIBUI", {}, {}, breakthrough, {}, false}});
  sample.captain.stage = app::Sample{}.captain.stage;

  sample.items[fragment] = test::shipped(data::Config_TalentCost).at(1).costSoul;
  preview.open("HEROATTRIBUI");
  EXPECT_TRUE(top().at(talent).visible);
  tap("panel/Talent");
  tap(*top().search("active"));
  EXPECT_EQ(sample.captain.talentsActivated, 1);
  EXPECT_FALSE(preview.findOpen("ui/heroui/HeroAttribUI")->at(talent).visible);
}

// An owned cell's red dot shows while any tab of the captain's detail screen would show one, for that captain and not
// only the one in view: here a star table that asks the five fragments held of the second captain for its next star,
// once the star-up's level is reached.
TEST(CaptainList, ACellsRedDotShowsWhatItsCaptainsDetailCanDo) {
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  test::Player player(tables);
  Sample& sample = player.preview.sample();
  sample.items.clear();
  sample.player.silver = 0;
  const auto dots = [&] {
    std::vector<bool> shown;
    Node& list = player.preview.open("HEROUI").at("panel/right_bg/list");
    for (const auto& entry : list.children()) {
      if (Node* dot = entry->find("tishi"); dot && entry->find("equBg1")) {
        shown.push_back(dot->visible);
      }
    }
    player.preview.close(player.top());
    return shown;
  };
  EXPECT_THAT(dots(), ElementsAre(false, false, false));

  const Sample::Captain second = sample.otherCaptains.front();
  sample.items[tables.load(data::Config_Hero).at(second.id).needSoul] = 5;
  EXPECT_THAT(dots(), ElementsAre(false, false, false));
  tables.edit(data::Config_HeroStar).at(second.star + 1).soul = 5;
  tables.edit(data::Config_HeroStar).at(second.star + 1).cost = 0;
  ASSERT_LT(sample.player.level, tables.load(data::Config_GameData).newBie.openLvs.at("starUp").lv);
  EXPECT_THAT(dots(), ElementsAre(false, false, false));
  tables.edit(data::Config_GameData).newBie.openLvs.at("starUp").lv = sample.player.level;
  EXPECT_THAT(dots(), ElementsAre(false, true, false));
  EXPECT_EQ(sample.captainInView, 0U);

  // The detail screen, on that captain, lights the star-up's dot.
  sample.captainInView = 1;
  Node& detail = player.preview.open("HEROATTRIBUI");
  EXPECT_TRUE(detail.search("Button_shengxing")->at("Image_red").visible);
}

// A held captain's cell holds the trainings of his rank: one done shows its item in the item's quality frames, one
// still to do its slot's marker; and every band, on a cell's head as on a card's portrait, wears its captain's
// quality.
TEST(CaptainList, ACellsSlotsHoldItsRanksTrainingsAndItsBandsItsQuality) {
  test::Player player;
  Sample& sample = player.preview.sample();
  sample.captain.trained = {1, 3};
  const auto& heroes = test::shipped(data::Config_Hero);
  const data::Hero& captain = heroes.at(sample.captain.id);
  const data::TrainingSet& set =
      *data::trainingSetOf(test::shipped(data::Config_HeroEquPolicy),
                           test::shipped(data::Config_HeroQuality).at(sample.captain.rank), captain.job);
  Node& list = player.preview.open("HEROUI").at("panel/right_bg/list");
  Node& cell = *list.children().front();
  ASSERT_EQ(cell.at<scene::TextNode>("NameText").text, captain.name);
  const std::array<int, 4> items = {set.equ1, set.equ2, set.equ3, set.equ4};
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    const std::string number = std::to_string(slot);
    const bool done = sample.captain.trained.contains(slot);
    EXPECT_EQ(cell.at("equ" + number).visible, done);
    EXPECT_EQ(cell.at("slot" + number).visible, !done);
    if (!done) continue;
    const int item = items[static_cast<std::size_t>(slot - 1)];
    const int quality = test::shipped(data::Config_Item).at(item).quality;
    EXPECT_EQ(cell.at<scene::ImageNode>("equ" + number).texture.name, fmt::format("icons_item{}.png", item));
    EXPECT_EQ(cell.at<scene::ImageNode>("qualityBg" + number).texture.name,
              fmt::format("common_quality_{}.png", quality));
    EXPECT_EQ(cell.at<scene::ImageNode>("equBg" + number).texture.name, fmt::format("common2_icon{}.png", quality));
  }

  const auto& ranks = test::shipped(data::Config_HeroQuality);
  int heads = 0, cards = 0;
  for (const auto& entry : list.children()) {
    const std::string name = entry->find("NameText") ? entry->at<scene::TextNode>("NameText").text : "";
    const auto shown = std::ranges::find(heroes, name, &data::Hero::name);
    if (shown == heroes.end()) continue;
    const std::string band = entry->at<scene::ImageNode>("Node_Head/q_bg").texture.name;
    if (entry->find("equBg1")) {
      int held = sample.captain.rank;
      for (const Sample::Captain& other : sample.otherCaptains)
        if (other.id == shown->id) held = other.rank;
      EXPECT_EQ(band, data::headBandFrame(ranks.at(held))) << name;
      ++heads;
    } else {
      EXPECT_EQ(band, data::portraitBandFrame(ranks.at(1))) << name;
      ++cards;
    }
  }
  EXPECT_EQ(heads, 1 + static_cast<int>(sample.otherCaptains.size()));
  EXPECT_GT(cards, 0);
  // The bands run from green to the red that the head is built with, as the rank's colour rises.
  data::HeroRank rank = ranks.at(1);
  for (const auto& [colour, head, portrait] : {std::tuple{0, "common2_bg_cw_green.png", "heroui_qqq1.png"},
                                               {1, "common2_bg_cw_green.png", "heroui_qqq1.png"},
                                               {4, "common2_bg_cw_orange.png", "heroui_qqq4.png"},
                                               {5, "common2_bg_cw_red.png", "heroui_qqq5.png"},
                                               {9, "common2_bg_cw_red.png", "heroui_qqq5.png"}}) {
    rank.color = colour;
    EXPECT_EQ(data::headBandFrame(rank), head) << colour;
    EXPECT_EQ(data::portraitBandFrame(rank), portrait) << colour;
  }
}

// A head's band is the quality of the rank that its captain holds, so a promotion changes it, and the summary's
// quality beside it tells the same rank.
TEST(CaptainList, AHeadsBandFollowsItsCaptainsRank) {
  test::Player player;
  Sample& sample = player.preview.sample();
  const auto& ranks = test::shipped(data::Config_HeroQuality);
  std::set<std::string> bands;
  for (const int rank : ranks.keys()) {
    SCOPED_TRACE(rank);
    sample.captain.rank = rank;
    Node& list = player.preview.open("HEROUI").at("panel/right_bg/list");
    const std::string band = list.children().front()->at<scene::ImageNode>("Node_Head/q_bg").texture.name;
    EXPECT_EQ(band, data::headBandFrame(ranks.at(rank)));
    bands.insert(band);
    player.preview.close(list);
    Node& chooser = player.preview.open("HEROSELECTCAPTAIN");
    Node* summary = nullptr;
    scene::walk(chooser.at("panel/ListView"), [&](Node& node) {
      if (!summary && node.find("Text_CurExp") && node.visible) summary = &node;
    });
    ASSERT_NE(summary, nullptr);
    ASSERT_EQ(test::textAt(*summary, "Text_Name"), test::shipped(data::Config_Hero).at(sample.captain.id).name);
    EXPECT_EQ(test::textAt(*summary, "Text_quality"), "품질 " + std::to_string(ranks.at(rank).quality));
    EXPECT_EQ(summary->at<scene::ImageNode>("ProjectNode_55/Node_Head/q_bg").texture.name, band);
    player.preview.close(chooser);
  }
  EXPECT_GT(bands.size(), 1u);
}

// The level-up page's first slot holds the item of captain experience, counted as held, and the sources popup shows
// that item's picture, quality and description.
TEST_F(CaptainScreens, TheExperienceItemFillsItsSlotAndItsSources) {
  const data::Item& item = test::shipped(data::Config_Item).at(30013);
  constexpr const char* kSlot = "nodeExp/expItemBox/itemIcon_1/itemNum";
  test::playApart(
      *this, {
                 {"ui/heroui/NodeLvUp", {}, {}, kSlot, "0"},
                 {"ui/heroui/NodeLvUp", {"Image_wenhao"}, "ui/heroui/GetExpBook", "panel/expicon/subscript", item.Desc},
             });
  preview.sample().items[30013] = 12;
  Node& page = preview.open("ui/heroui/NodeLvUp");
  EXPECT_EQ(test::textAt(page, kSlot), "12");
  EXPECT_EQ(page.at<scene::ImageNode>("nodeExp/expItemBox/itemIcon_1/icon").texture.name, "icons_item30013.png");
  EXPECT_EQ(page.at<scene::ImageNode>("nodeExp/expItemBox/itemIcon_1/quality").texture.name,
            "common2_icon" + std::to_string(item.quality) + ".png");
  Node& sources = preview.open("GETEXPBOOK");
  EXPECT_EQ(sources.at<scene::ImageNode>("panel/expicon/Image_1").texture.name,
            "common2_icon" + std::to_string(item.quality) + ".png");
}

// The detail card's help mark opens the ship types' counter help, and shows beside a captain whose ship type stands in
// its triangle only, captain after captain.
TEST(CaptainDetail, TheCardsHelpMarkOpensTheCounterHelpForATypeInTheTriangle) {
  test::Player player(test::State::end);
  const auto& heroes = test::shipped(data::Config_Hero);
  const auto& types = test::shipped(data::Config_HeroJob);
  Node& detail = player.preview.open("HEROATTRIBUI");
  const auto mark = [&]() -> Node& {
    Node& anchor = detail.at(detail.at("Layout/firstNode").visible ? "Layout/firstNode" : "Layout/secondNode");
    return anchor.at("card/hero_box/Image_wenhao");
  };
  std::set<bool> seen;
  for (std::size_t step = 0; step <= player.preview.sample().otherCaptains.size(); ++step) {
    const int job = heroes.at(player.preview.sample().viewedCaptain().id).job;
    EXPECT_EQ(mark().visible, data::inCounterTriangle(types, job)) << "ship type " << job;
    seen.insert(mark().visible);
    if (mark().visible) {
      player.tap(mark());
      EXPECT_EQ(player.screen(), "ui/heroui/Chariot2");
      player.tap(player.top().at("panel"));
      EXPECT_EQ(player.screen(), "ui/heroui/HeroAttribUI");
    }
    player.tap(detail.at("Layout/Button_Right"));
  }
  EXPECT_EQ(seen, (std::set<bool>{false, true}));
}

// Each wide source row leads to its own source's screen once that is open, and wears that screen's title: the inn's
// row, whose screen has no title art, the inn's name in words, and the expedition shop's row the shop's own art.
TEST(FragmentSources, EachWideRowLeadsToItsOwnSourceUnderItsTitle) {
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  auto& openings = tables.edit(data::Config_GameData).newBie.openLvs;
  struct Case {
    int source;
    const char* feature;
    const char* screen;
    const char* art;  ///< Or none, where the title is in words.
    const char* words;
  };
  const Case cases[] = {
      {kInnSource, "inn", "ui/inn/innmain", "", "여관"},
      {kExpeditionShopSource, "yuanzheng", "ui/shop/ShopKuafu", "playerSys_kuafushangdian.png", ""},
  };
  const data::Hero& captain = tables.load(data::Config_Hero).at(1001);
  for (const Case& wanted : cases) {
    SCOPED_TRACE(wanted.feature);
    test::Player player(tables);
    std::vector<std::unique_ptr<scene::Node>> rows = fragmentSourceRows(player.preview, captain, SourceRows::Wide);
    const auto at = std::ranges::find(captain.SoulAcquire, wanted.source) - captain.SoulAcquire.begin();
    ASSERT_LT(at, std::ssize(rows));
    scene::Node& row = *rows[static_cast<std::size_t>(at)];
    const auto& title = row.at<scene::ImageNode>("title");
    EXPECT_EQ(title.visible, *wanted.art != '\0');
    if (title.visible) {
      EXPECT_EQ(title.texture.name, wanted.art);
    }
    scene::Node* words = row.find("titleWords");
    EXPECT_EQ(words ? words->as<scene::TextNode>()->text : "", wanted.words);
    // Below its open level the row's source refuses with its own words, and above it opens.
    openings.at(wanted.feature).lv = 99;
    row.at("Button_1").onTap();
    EXPECT_EQ(test::textAt(player.top(), "TxtMsg"), openings.at(wanted.feature).name + " Lv99 오픈");
    player.preview.close(player.top());
    openings.at(wanted.feature).lv = 1;
    row.at("Button_1").onTap();
    EXPECT_EQ(player.screen(), wanted.screen);
  }
}

// The ship-type name at the top of the level-up page only shows: a tap on it opens nothing.
TEST_F(CaptainScreens, TheLevelUpPagesShipTypeNameOpensNothing) {
  Node& detail = preview.open("HEROATTRIBUI");
  tap(*detail.search("Button_levelup"));
  Node* name = detail.search("jobtxt");
  ASSERT_NE(name, nullptr);
  const std::vector<std::string> open = preview.openLayouts();
  tap(*name);
  EXPECT_EQ(preview.openLayouts(), open);
}

// A use spends one experience item for its experience, and the page shows the captain's new level and experience;
// past a level's need the rest carries into the next, below the player's level. Holding none, the use tells where the
// items come from.
TEST_F(CaptainScreens, AUseOfExperienceRaisesTheCaptain) {
  const auto& levels = test::shipped(data::Config_HeroLv);
  constexpr const char* kSlot = "nodeExp/expItemBox/itemIcon_1/itemNum";
  Sample::Captain& captain = preview.sample().viewedCaptain();
  const int need = levels.at(captain.level).exp;
  const int before = captain.level;
  preview.sample().player.level = before + 1;
  captain.levelExp = need - 10;
  preview.sample().items[data::kCaptainExperienceItem] = 2;
  Node& page = preview.open("ui/heroui/NodeLvUp");
  tap("Button_shengji");
  EXPECT_EQ(captain.level, before + 1);
  EXPECT_EQ(captain.levelExp, data::kExperiencePerItem - 10);
  EXPECT_EQ(test::textAt(page, "Image_dengji/hero_level_txt"), "레벨: " + std::to_string(before + 1));
  EXPECT_EQ(test::textAt(page, "Text_3"),
            fmt::format("{}/{}", data::kExperiencePerItem - 10, levels.at(before + 1).exp));
  EXPECT_EQ(test::textAt(page, kSlot), "1");
  tap("Button_shengji");
  tap("Button_shengji");
  EXPECT_EQ(test::textAt(page, kSlot), "0");
  EXPECT_EQ(screen(), "ui/heroui/GetExpBook");
}

// A captain rises no higher than the player's level: there his experience fills to the level's need and stops, the use
// button greys and takes no further tap, so nothing more is spent, and the level-up's dots go, on the sub-tab and on
// his cell in the list.
TEST_F(CaptainScreens, ACaptainRisesNoHigherThanThePlayer) {
  const auto& levels = test::shipped(data::Config_HeroLv);
  Sample& sample = preview.sample();
  Sample::Captain& captain = sample.viewedCaptain();
  ASSERT_EQ(captain.level, sample.player.level);
  const int need = levels.at(captain.level).exp;
  captain.levelExp = need - 10;
  sample.items[data::kCaptainExperienceItem] = 3;
  Node& page = preview.open("ui/heroui/NodeLvUp");
  tap("Button_shengji");
  EXPECT_EQ(std::pair(captain.level, captain.levelExp), std::pair(sample.player.level, need));
  EXPECT_EQ(test::textAt(page, "Text_3"), fmt::format("{}/{}", need, need));
  Node& use = top().at("Button_shengji");
  EXPECT_FALSE(use.touch);
  EXPECT_NE(use.colour, scene::Colour{});
  EXPECT_NE(use.at("Image_154").colour, scene::Colour{});
  EXPECT_EQ(sample.items.at(data::kCaptainExperienceItem), 2);
  EXPECT_EQ(captain.level, sample.player.level);
  preview.close(page);
  Node* subTab = preview.open("HEROATTRIBUI").search("Button_levelup");
  ASSERT_NE(subTab, nullptr);
  EXPECT_FALSE(subTab->at("Image_red").visible);
  // A level up of the player's lets him rise again.
  ++sample.player.level;
  subTab = preview.open("HEROATTRIBUI").search("Button_levelup");
  EXPECT_TRUE(subTab->at("Image_red").visible);
}

// The row's first slot holds the experience item and the others none: the tip tells of the item over its slot alone,
// and a use spends the chosen slot's item, so that with an empty slot chosen nothing is spent and the sources open.
TEST_F(CaptainScreens, TheExperienceRowActsOnTheChosenSlot) {
  constexpr const char* kRow = "nodeExp/expItemBox/";
  preview.sample().items[data::kCaptainExperienceItem] = 2;
  const Sample::Captain before = preview.sample().viewedCaptain();
  Node& page = preview.open("ui/heroui/NodeLvUp");
  tap(std::string(kRow) + "itemIcon_2/bg");
  EXPECT_EQ(page.at(std::string(kRow) + "itemIcon_2").search("Text_1_0"), nullptr) << "a tip over an empty slot";
  tap("Button_shengji");
  EXPECT_EQ(screen(), "ui/heroui/GetExpBook");
  EXPECT_EQ(preview.sample().items.at(data::kCaptainExperienceItem), 2);
  EXPECT_EQ(preview.sample().viewedCaptain().level, before.level);
  EXPECT_EQ(preview.sample().viewedCaptain().levelExp, before.levelExp);
  preview.close(top());

  tap(std::string(kRow) + "itemIcon_1/bg");
  EXPECT_NE(page.at(std::string(kRow) + "itemIcon_1").search("Text_1_0"), nullptr);
  tap("Button_shengji");
  EXPECT_EQ(preview.sample().items.at(data::kCaptainExperienceItem), 1);
  const Sample::Captain& after = preview.sample().viewedCaptain();
  EXPECT_GT(std::pair(after.level, after.levelExp), std::pair(before.level, before.levelExp));
}

// Every head and cell that stands by itself shows the captain on view alike: its level and name, a cell its fragments
// against what its next star takes (at the last star, what is held alone), a card head its HP at full.
TEST(CaptainHeads, StandingAloneShowTheCaptainOnView) {
  for (const test::State state : test::kStates) {
    test::Player player(state);
    Preview& preview = player.preview;
    const Sample::Captain& viewed = preview.sample().viewedCaptain();
    const data::Hero& captain = test::shipped(data::Config_Hero).at(viewed.id);
    const std::string level = std::to_string(viewed.level);
    for (const char* head : {"ui/common/CharHeadNode2", "ui/common/CharHeadNode4", "ui/common/CharHeadNode5"}) {
      EXPECT_EQ(test::textAt(preview.open(head), "lv"), level) << head << " at " << test::nameOf(state);
    }
    Node& framed = preview.open("ui/common/CharHeadNode3");
    EXPECT_EQ(test::textAt(framed, "Node_Head/Text_Lv"), level);
    EXPECT_EQ(test::textAt(framed, "Node_Head/Text_Name"), captain.name);
    Node& cell = preview.open("ui/common/ItemIcon1");
    EXPECT_EQ(test::textAt(cell, "name"), captain.name);
    const auto found = preview.sample().items.find(captain.needSoul);
    const std::string held = std::to_string(found == preview.sample().items.end() ? 0 : found->second);
    const auto next = data::fragmentsForNextStar(test::shipped(data::Config_HeroStar), viewed.star);
    EXPECT_EQ(test::textAt(cell, "num"), next ? held + "/" + std::to_string(*next) : held) << test::nameOf(state);
    const auto attributes = attributesOf(preview, captain, heldAs(viewed));
    ASSERT_TRUE(attributes);
    EXPECT_EQ(test::textAt(preview.open("ui/common/CharHeadNode"), "hp"), data::numberText(attributes->hp));
  }
}

// At an exclusive skill's last level the popup shows the level reached and its effect, with no next level, arrow or
// price, and its button raises nothing.
TEST(ExclusiveSkill, AtTheLastLevelShowsTheLevelReachedAlone) {
  test::Player player(test::State::end);
  const int level = player.preview.sample().viewedCaptain().exclusiveSkillLevels[0];
  ASSERT_EQ(test::shipped(data::Config_artiFactSkillLv).find(level + 1), nullptr);
  Node& popup = player.preview.open("WUHUNLVUP");
  for (const char* next : {"panel/NextSkill", "panel/NextLvText", "panel/NextDes", "panel/CountDown", "panel/tip"}) {
    EXPECT_FALSE(popup.at(next).visible) << next;
  }
  EXPECT_EQ(test::textAt(popup, "panel/CurLvText"), std::to_string(level));
  EXPECT_TRUE(popup.at("panel/CurDes").visible);
  EXPECT_NE(test::textAt(popup, "panel/CurDes"), "\n");
  EXPECT_FALSE(popup.at<scene::ButtonNode>("panel/LvUp_Button").enabled);
}

TEST(CaptainExperience, RisesLevelByLevelAndStopsFullAtTheLast) {
  const auto& levels = test::shipped(data::Config_HeroLv);
  const int last = std::prev(levels.end())->lv;
  const int two = levels.at(1).exp + levels.at(2).exp;
  EXPECT_EQ(data::gainExperience(levels, {1, 0}, two + 3), (data::LevelProgress{3, 3}));
  EXPECT_EQ(data::gainExperience(levels, {last, 0}, 1'000'000'000), (data::LevelProgress{last, levels.at(last).exp}));
  EXPECT_FALSE(data::canGainExperience(levels, {last, levels.at(last).exp}));
  EXPECT_TRUE(data::canGainExperience(levels, {last, 0}));
  EXPECT_EQ(data::gainExperience(levels, {0, 5}, 100), (data::LevelProgress{0, 5}));  // no row: stays
  // The player's level stops him as the last row does.
  EXPECT_EQ(data::gainExperience(levels, {1, 0}, two + 3, 2), (data::LevelProgress{2, levels.at(2).exp}));
  EXPECT_FALSE(data::canGainExperience(levels, {2, levels.at(2).exp}, 2));
  EXPECT_TRUE(data::canGainExperience(levels, {2, 0}, 2));
  EXPECT_FALSE(data::canGainExperience(levels, {3, 0}, 2));
}

// The growth pages lead to their popups and show what the tables give, and the star tower's question names the
// captain.
TEST_F(CaptainScreens, ControlsDoWhatTheCaptainScreensSay) {
  constexpr const char* kStarUp = "ui/heroui/NodeStarUp";
  constexpr const char* kLevelUp = "ui/heroui/NodeLvUp";
  constexpr const char* kStages = "ui/heroui/TupoNode2";
  constexpr const char* kBreakthrough = "ui/heroui/HeroTupoSuccess";
  test::play(
      *this,
      {
          {"HEROUI", {"node2/Button_1"}, "ui/heroui/WuShengLvUp"},
          {"HEROUI", {}, {}, "node2/process", "10390/11100"},
          {"ui/heroui/WuShengLvUp", {}, {}, "panel/node1/panel/Node_Left/atk", "+4"},
          {"ui/heroui/WuShengLvUp", {}, {}, "panel/node1/panel/Node_Right/maxHp", "+80"},
          {"HEROATTRIBUI", {"node_top/Image_q"}, {}, "detail", {}, true},
          // The card is the shown captain's at its level, rank and one star, with the food of its first grade; the
          // arrow brings the next captain's card, at its two stars.
          {"HEROATTRIBUI", {}, {}, "Layout/firstNode/card/hero_box/wu_txt", "935"},
          {"HEROATTRIBUI", {}, {}, "Layout/firstNode/card/hero_box/tong_txt", "80809"},
          {"HEROATTRIBUI", {}, {}, "Layout/firstNode/card/hero_box/food", "50"},
          {"HEROATTRIBUI", {}, {}, "Layout/firstNode/card/hero_box/star1", {}, true},
          {"HEROATTRIBUI", {}, {}, "Layout/firstNode/card/hero_box/star2", {}, false},
          {"HEROATTRIBUI", {"Layout/Button_Right"}, {}, "Layout/firstNode/card/hero_box/star2", {}, true},
          // Opened again, the screen shows the captain last in view, and the other arrow brings the first back.
          {"HEROATTRIBUI", {}, {}, "Layout/firstNode/card/hero_box/star3", {}, false},
          {"HEROATTRIBUI", {"Layout/Button_Left"}, {}, "Layout/secondNode/card/hero_box/star2", {}, false},
          {"ui/heroui/NodeHero", {"hero_box/Image_254"}, "ui/heroui/HeroAttribDetail"},
          // The captain's own stats and story, in both forms of the popup.
          {"HEROATTRIBDETAIL", {}, {}, "panel/wu_txt", "85"},
          {"HEROATTRIBDETAIL", {}, {}, "panel/provision", "10"},
          {"HEROATTRIBDETAIL", {}, {}, "panel/def", "0"},
          {"HEROATTRIBDETAIL_UI", {}, {}, "mou_txt", "85"},
          {"HEROATTRIBDETAIL_UI",
           {},
           {},
           "herointro",
           "작은 항구의 견습 선원으로 시작해 상선단을 이끌게 된 선장. 싸움보다 흥정에 능하지만 물러선 적은 없다."},

          // A captain of one star, with the fragments that the second star takes.
          {kStarUp, {}, {}, "starPercent", "15/30"},
          {kStarUp, {}, {}, "Image_1_liang", {}, true},
          {kStarUp, {}, {}, "Image_2_liang", {}, false},
          {kStarUp, {"Button_add_star"}, "ui/heroui/GetHeroSoul"},
          {kStarUp, {"Button_add_star"}, "ui/heroui/GetHeroSoul", "panel/Text_24", "15/30"},
          // Short of fragments, the star-up raises nothing and leads to their sources.
          {kStarUp, {"Button_levelup_star"}, "ui/heroui/GetHeroSoul"},
          {kStarUp, {"Button_levelup_star"}, "ui/heroui/GetHeroSoul", "panel/Text_24", "15/30"},
          // By itself the wide row is the expedition shop's, which opens at its own level, above the sample player's.
          {"ui/heroui/SoulGetNode2", {"Button_1"}, "ui/common/FloatMessage", "TxtMsg", "원정 상점 Lv35 오픈"},
          {"ui/heroui/HeroStarUpSuccess", {}, {}, "panel/NodeStarBefore/ImgStar2", {}, false},
          {"ui/heroui/HeroStarUpSuccess", {}, {}, "panel/NodeStarAfter/ImgStar2", {}, true},
          {"ui/heroui/HeroStarUpSuccess", {}, {}, "panel/NodeStarAfter/ImgStar3", {}, false},
          // Its cards show the captain at the star before the step and at the star after it.
          {"ui/heroui/HeroStarUpSuccess", {}, {}, "panel/HeadBefore/hero_box/star2", {}, false},
          {"ui/heroui/HeroStarUpSuccess", {}, {}, "panel/HeadAfter/hero_box/star2", {}, true},
          {"ui/heroui/HeroStarUpSuccess", {}, {}, "panel/HeadBefore/hero_box/food", "50"},
          {"ui/heroui/HeroStarUpSuccess", {}, {}, "panel/HeadAfter/hero_box/food", "75"},
          {"ui/heroui/HeroStarUpSuccess", {}, {}, "panel/HeadAfter/hero_box/name_txt", "에드먼드"},

          // The first captain before any breakthrough, which adds nothing, beside its first stage, and the step between
          // them.
          {kStages, {}, {}, "Text_L4", "+0%"},
          {kStages, {}, {}, "Text_R4", "+12%"},
          {kStages, {}, {}, "Text_L1", "0"},
          {kStages, {}, {}, "Text_R3", "4883"},
          {kStages, {}, {}, "Image_ZX1", {}, true},
          {kStages, {}, {}, "Image_ZX2", {}, false},
          {kStages, {}, {}, "Image_YX1", {}, true},
          {kStages, {}, {}, "Image_YX2", {}, false},
          {kBreakthrough, {}, {}, "panel/NodeAttri/TxtPreAtk", "0"},
          {kBreakthrough, {}, {}, "panel/NodeAttri/TxtHp", "4883"},
          {kBreakthrough, {}, {}, "panel/TxtFight", "+12%"},
          {kBreakthrough, {}, {}, "panel/HeadAfter/hero_box/name_txt", "에드먼드"},
          {kBreakthrough, {}, {}, "panel/HeadBefore/hero_box/wu_txt", "935"},
          {kBreakthrough, {}, {}, "panel/HeadBefore/hero_box/star2", {}, false},
          {"ui/heroui/HeroZhuanjing", {}, {}, "Node_xian_left/btn_gonghzong3/Text_2_Copy", "0"},
          // Each stage's special attribute is a skill of the captain's at a level, as its formula
          // words it: the first stage's is a morale recovery of +3, the second stage's attack +8%.
          {"ui/heroui/HeroTupo", {}, {}, "Text_sx2", "공격 +8%"},
          {kBreakthrough, {}, {}, "panel/TxtFight1", "사기 회복 속도 +3"},
          {"ui/heroui/HeroRankUpSuccess", {"panel/ImgSkillBorder"}, "ui/heroui/HeroRankUpSuccess"},
          // The captain's values at level 10 under its first rank, as his card shows him with no training done, and
          // under its second, by its ship type's growth figures with what the first rank's four trainings grant, and
          // the second skill, which the second rank opens.
          {"ui/heroui/HeroRankUpSuccess", {}, {}, "panel/TxtPreAtk", "935"},
          {"ui/heroui/HeroRankUpSuccess", {}, {}, "panel/TxtAtk", "1059"},
          {"ui/heroui/HeroRankUpSuccess", {}, {}, "panel/hpPer", "+10%"},
          {"ui/heroui/HeroRankUpSuccess", {}, {}, "panel/HeadAfter/lv", "10"},
          {"ui/heroui/HeroRankUpSuccess", {}, {}, "panel/TxtSkillName", "기선 제압"},
          {"ui/heroui/RankUpResultUI", {}, {}, "panel/def", "285"},
          {"ui/heroui/RankUpResultUI", {}, {}, "panel/skillName", "기선 제압"},

          // The captain's ship type, level and experience in the level.
          {kLevelUp, {}, {}, "hero_bg/jobtxt", "무장 상선"},
          {kLevelUp, {}, {}, "Image_dengji/hero_level_txt", "레벨: 10"},
          {kLevelUp, {}, {}, "Text_3", "80/160"},
          // Holding no experience item, a use tells where they come from; the chosen slot alone shows its frame.
          {kLevelUp, {"Button_shengji"}, "ui/heroui/GetExpBook"},
          {kLevelUp, {"nodeExp/expItemBox/itemIcon_3/bg"}, {}, "nodeExp/expItemBox/Image_3", {}, true},
          {kLevelUp, {"nodeExp/expItemBox/itemIcon_3/bg"}, {}, "nodeExp/expItemBox/Image_1", {}, false},
          {kLevelUp, {"Image_wenhao"}, "ui/heroui/GetExpBook"},
          {"ui/heroui/NodeSkill",
           {"Button_OneKeySkills"},
           "ui/common/FloatMessage",
           "TxtMsg",
           "빠른 스킬 레벨업 Lv30 오픈"},

          {"ui/heroui/HeroStarStage", {"panel/confirm"}, "ui/heroui/HeroSelectCaptain"},
          // Before a captain is chosen, the popup is the notice of the tower found, and leads to the tower.
          {"ui/heroui/CostStarStageTip", {}, {}, "panel/Text_opendesp", {}, true},
          {"ui/heroui/CostStarStageTip", {}, {}, "panel/box_upstar", {}, false},
          {"ui/heroui/CostStarStageTip", {"panel/confirm"}, "ui/heroui/HeroStarStage"},
      });
}

// The detail screen stands on the screens' common backdrop, and its name band wears the frame of the quality of the
// captain in view, as the captain's card does, and follows the arrows.
TEST_F(CaptainScreens, TheNameBandWearsTheQualityOfTheCaptainInView) {
  const auto& heroes = test::shipped(data::Config_Hero);
  Node& detail = preview.open("HEROATTRIBUI");
  EXPECT_EQ(detail.at<scene::ImageNode>("Image_bg").texture.name, kScreenBackdrop);
  const auto band = [&] {
    return preview.findOpen("ui/heroui/HeroAttribUI")->at<scene::ImageNode>("node_top/Image_q").texture.name;
  };
  EXPECT_EQ(band(), data::qualityBandFrame(heroes.at(preview.sample().captain.id)));
  tap(detail.at("Layout/Button_Right"));
  EXPECT_EQ(band(), data::qualityBandFrame(heroes.at(preview.sample().otherCaptains[0].id)));
}

// The breakthrough's dot, on its tab and on the captain's cell in the list, shows only while the next stage can be
// paid for: short of its fragments the button leads to where they are found, and the dot stays off.
TEST_F(CaptainScreens, TheBreakthroughsDotWaitsForItsFragments) {
  Sample& sample = preview.sample();
  sample.items.clear();
  sample.player.silver = 0;
  sample.player.level = 60;
  const int fragment = test::shipped(data::Config_Hero).at(sample.captain.id).needSoul;
  const auto dots = [&] {
    const bool tab = preview.open("HEROATTRIBUI").at("panel/Talent_Copy/tishi").visible;
    preview.close(top());
    const bool cell = preview.open("HEROUI").at("panel/right_bg/list").children().front()->at("tishi").visible;
    preview.close(top());
    return std::pair{tab, cell};
  };
  sample.items[fragment] = *data::breakthroughFragments(1) - 1;
  EXPECT_EQ(dots(), std::pair(false, false));
  sample.items[fragment] = *data::breakthroughFragments(1);
  EXPECT_EQ(dots(), std::pair(true, true));
}

// Each breakthrough moves the captain in view one stage on; its result shows the step just made, and the page, the
// captain's card and the fleet's power show the new stage. At the last stage the button is grey and makes none.
TEST_F(CaptainScreens, ABreakthroughStepsTheStageAndTheScreensFollowIt) {
  const data::Hero& captain = test::shipped(data::Config_Hero).at(preview.sample().captain.id);
  // Before the first breakthrough a captain has no stage's amounts.
  const auto amount = [&](int stage, std::size_t attribute) -> std::string {
    if (stage == 0) return "0";
    return data::numberText(std::floor(data::breakthroughOf(captain, stage)->attributes[attribute].amount));
  };
  preview.sample().player.level = 60;
  tap(preview.open("HEROATTRIBUI").at("panel/Talent_Copy"));
  const auto page = [&]() -> Node& {
    return *preview.findOpen("ui/heroui/HeroAttribUI")->at("panel/Image_Content").search("Button_Tupo")->parent();
  };
  const auto cardAttack = [&] {
    return std::stoi(
        test::textAt(*preview.findOpen("ui/heroui/HeroAttribUI"), "Layout/firstNode/card/hero_box/wu_txt"));
  };
  // The material is the captain's own fragments, 20 for each stage: short of the first step's 20, the button leads
  // to where they are found and makes no step.
  auto& fragments = preview.sample().items[captain.needSoul];
  fragments = 19;
  preview.follow();
  EXPECT_EQ(test::textAt(page(), "Text_Per"), "19/20");
  EXPECT_EQ(page().at<scene::ProgressBarNode>("LoadingBar").percent, 95);
  tap(page().at("Button_Tupo"));
  EXPECT_EQ(screen(), "ui/heroui/TupoInfo");
  preview.close(top());
  EXPECT_EQ(preview.sample().captain.stage, 0);
  EXPECT_EQ(preview.sample().items.at(captain.needSoul), 19);
  preview.sample().items[captain.needSoul] = 20 + 40 + 60 + 80 + 100;
  preview.follow();

  ASSERT_EQ(preview.sample().captain.stage, 0);
  for (int stage = 0; stage < data::kBreakthroughStages; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_EQ(preview.sample().captain.stage, stage);
    ASSERT_TRUE(page().at<scene::ButtonNode>("Button_Tupo").enabled);
    const std::int64_t held = preview.sample().items.at(captain.needSoul);
    EXPECT_EQ(test::textAt(page(), "Text_Per"), fmt::format("{}/{}", held, 20 * (stage + 1)));
    EXPECT_EQ(test::textAt(page(), "icon/itemNum"), std::to_string(20 * (stage + 1)));
    // The lines of the stages reached are lit, and the next is not.
    if (stage > 0) {
      EXPECT_GT(page().at("Text_sx" + std::to_string(stage)).opacity, page().at("Text_sx5").opacity);
    }
    const int attack = cardAttack();
    const std::int64_t power = fleetPower(preview);
    tap(page().at("Button_Tupo"));
    ASSERT_EQ(screen(), "ui/heroui/HeroTupoSuccess");
    EXPECT_EQ(preview.sample().captain.stage, stage + 1);
    EXPECT_EQ(test::textAt(top(), "panel/NodeAttri/TxtPreAtk"), amount(stage, 0));
    EXPECT_EQ(test::textAt(top(), "panel/NodeAttri/TxtAtk"), amount(stage + 1, 0));
    EXPECT_TRUE(top().at("panel/NodeStarAfter/ImgStar" + std::to_string(stage + 1)).visible);
    EXPECT_FALSE(top().at("panel/NodeStarBefore/ImgStar" + std::to_string(stage + 1)).visible);
    // The note says what the step took.
    EXPECT_EQ(test::textAt(top(), "panel/Text_79"), fmt::format("{} 조각 {}개 사용", captain.name, 20 * (stage + 1)));
    if (stage == 1) {
      EXPECT_EQ(test::textAt(top(), "panel/NodeAttri/TxtPreAtk"), "563");
      EXPECT_EQ(test::textAt(top(), "panel/NodeAttri/TxtHp"), "12208");
      EXPECT_EQ(test::textAt(top(), "panel/TxtFight"), "+18%");
    }
    tap("panel/BtnConfirm");
    ASSERT_EQ(screen(), "ui/heroui/HeroAttribUI");
    EXPECT_EQ(test::textAt(page(), "ProjectNode_91/Text_L1"), amount(stage + 1, 0));
    EXPECT_EQ(cardAttack() - attack, std::stoi(amount(stage + 1, 0)) - std::stoi(amount(stage, 0)));
    EXPECT_GT(fleetPower(preview), power);
  }
  // The last stage: nothing ahead, so the right side shows it too, every line is lit, the count is what is left
  // over a full bar, the slot names no amount needed, and the button refuses.
  EXPECT_FALSE(preview.sample().items.contains(captain.needSoul));
  EXPECT_EQ(test::textAt(page(), "Text_Per"), "0");
  EXPECT_FALSE(page().at("icon/itemNum").visible);
  EXPECT_EQ(page().at("Text_sx5").opacity, page().at("Text_sx1").opacity);
  EXPECT_EQ(test::textAt(page(), "ProjectNode_91/Text_R1"), amount(data::kBreakthroughStages, 0));
  EXPECT_FALSE(page().at<scene::ButtonNode>("Button_Tupo").enabled);
  tap(page().at("Button_Tupo"));
  EXPECT_EQ(screen(), "ui/heroui/HeroAttribUI");
  EXPECT_EQ(preview.sample().captain.stage, data::kBreakthroughStages);
}

// The tower's chooser lists the captains held whose aptitude lies in the tower's range and whose star can rise; the
// one chosen is the one that the question names and the tower raises, once.
TEST_F(CaptainScreens, TheStarTowerRaisesTheCaptainChosen) {
  // The star-up page leads to no tower: its star marks are no controls.
  Node& page = preview.open("ui/heroui/NodeStarUp");
  for (int star = 1; star <= 5; ++star) EXPECT_FALSE(page.at("Image_" + std::to_string(star) + "_an").onTap);
  preview.close(page);
  const auto& heroes = test::shipped(data::Config_Hero);
  Sample& sample = preview.sample();
  ASSERT_EQ(heroes.at(sample.otherCaptains[1].id).showPotential, 7);  // below the tower's range
  Node& chooser = preview.open("HEROSELECTCAPTAIN");
  std::vector<Node*> shown;
  scene::walk(chooser.at("panel/ListView"), [&](Node& node) {
    if (node.find("Text_CurExp") && node.visible) shown.push_back(&node);
  });
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FALSE(chooser.at("panel/Image_167").visible);
  // The summary's name starts clear of its cell's ship-type icon, which stays to tell the ship type.
  for (Node* summary : shown) {
    const Node& icon = summary->at("ProjectNode_55/IconJob");
    ASSERT_TRUE(icon.visible);
    ASSERT_TRUE(icon.as<scene::ImageNode>()->texture);
    const auto onScreen = [&](const Node& node) { return node.toWorld(canvas)(scene::Rect::of(node.extent(canvas))); };
    EXPECT_GE(onScreen(summary->at("Text_Name")).x, onScreen(icon).right());
  }
  EXPECT_EQ(test::textAt(*shown[1], "Text_Name"), heroes.at(1004).name);
  EXPECT_EQ(test::textAt(*shown[1], "Text_LV"), "Lv.8");
  // The quality is the number of the rank's quality, the frame that the cell shows.
  const int quality = test::shipped(data::Config_HeroQuality).at(sample.otherCaptains[0].rank).quality;
  EXPECT_EQ(test::textAt(*shown[1], "Text_quality"), "품질 " + std::to_string(quality));
  tap(shown[1]->at("ProjectNode_55/bgBox"));
  ASSERT_EQ(screen(), "ui/heroui/CostStarStageTip");
  EXPECT_EQ(test::textAt(top(), "panel/box_upstar/Text_Title").substr(0, heroes.at(1004).name.size()),
            heroes.at(1004).name);
  tap("panel/confirm");
  EXPECT_EQ(screen(), "ui/heroui/HeroStarUpSuccess");
  EXPECT_EQ(sample.otherCaptains[0].star, 3);
  EXPECT_EQ(sample.captain.star, 1);
  EXPECT_EQ(test::textAt(top(), "panel/HeadAfter/hero_box/name_txt"), heroes.at(1004).name);
  preview.close(top());

  // The tower is gone.
  Node& again = preview.open("HEROSELECTCAPTAIN");
  EXPECT_TRUE(again.at("panel/Image_167").visible);
}

// The card layouts are filled through the same names, found anywhere below their roots, each once.
// With the fragments that the next star takes, the star-up spends them and raises the star, and the page and the
// result show the new grade for the rest of the run. The fragments are the items that the bag holds of them.
TEST_F(CaptainScreens, AStarUpWithEnoughFragmentsRaisesTheStar) {
  const int fragment = test::shipped(data::Config_Hero).at(1001).needSoul;
  preview.sample().items[fragment] = 37;
  constexpr const char* kStarUp = "ui/heroui/NodeStarUp";
  test::play(*this, {
                        {kStarUp, {"Button_levelup_star"}, "ui/heroui/HeroStarUpSuccess"},
                        {"ui/heroui/HeroStarUpSuccess", {}, {}, "panel/NodeStarBefore/ImgStar2", {}, false},
                        {"ui/heroui/HeroStarUpSuccess", {}, {}, "panel/NodeStarAfter/ImgStar2", {}, true},
                        {kStarUp, {}, {}, "starPercent", "7/60"},
                        {kStarUp, {}, {}, "Image_2_liang", {}, true},
                        {kStarUp, {"Button_levelup_star"}, "ui/heroui/GetHeroSoul"},
                    });
  EXPECT_EQ(preview.sample().captain.star, 2);
  EXPECT_EQ(preview.sample().items.at(fragment), 7);
}

// The exclusive item page shows the captain's item at its stage: all eight skills locked at none, and the first
// stage's price, which a captain of level 10 cannot pay yet. A slot's popup says which stage its skill waits for.
TEST_F(CaptainScreens, TheExclusiveItemPageShowsTheCaptainsItem) {
  constexpr const char* kPage = "ui/heroui/Shenqi";
  constexpr const char* kSkill = "ui/heroui/WuHunLvUp";
  test::play(*this, {
                        {kPage, {}, {}, "name", "상인의 나침반"},
                        // Not yet made, the item gives nothing, and has no power.
                        {kPage, {}, {}, "atk", "0"},
                        {kPage, {}, {}, "hp", "0"},
                        {kPage, {}, {}, "zhanli", "0"},
                        {kPage, {}, {}, "w1/kaiqi", {}, true},
                        {kPage, {}, {}, "w8/lv", {}, false},
                        {kPage, {}, {}, "Text_mat1", "초급 운석"},
                        {kPage, {}, {}, "icon2", {}, false},
                        {kPage, {"w1"}, kSkill, "panel/SkillName", "날카로움"},
                        {kPage, {"w1"}, kSkill, "panel/CountDown", "5000"},
                        // The slot opens at the tenth stage, later than its skill's first level asks.
                        {kPage, {"w1"}, kSkill, "panel/tip/text", "필요한 전용무기 단계: 10"},
                        {kPage, {"w1"}, kSkill, "panel/tip", {}, true},
                    });
  preview.open("ui/heroui/Shenqi");
  EXPECT_FALSE(top().at<scene::ButtonNode>("submit").enabled);
  // Below the stage's captain level no stone can help: the stone's dot stays off.
  EXPECT_FALSE(top().at("Image_221/Image_red").visible);
  preview.close(top());

  // At the level that the first stage needs, the advance asks for universal stones in the place of the material that
  // is lacking, and names it, one stone for each unit that it lacks, and the stone's dot calls for them; with the
  // material held it pays it and raises the item's stage.
  Sample& sample = preview.sample();
  sample.captain.level = 40;
  sample.items[30052] = 30;
  Node& page = preview.open("ui/heroui/Shenqi");
  ASSERT_TRUE(page.at<scene::ButtonNode>("submit").enabled);
  EXPECT_TRUE(page.at("Image_221/Image_red").visible);
  tap(page.at("submit"));
  ASSERT_EQ(screen(), "ui/heroui/Layer");
  EXPECT_EQ(test::textAt(top(), "panel/Text_Name"), "초급 운석");
  EXPECT_EQ(test::textAt(top(), "panel/Text_Num"), "70");
  // The cancel spends nothing. The confirmation pays the 30 held and 70 of the 100 stones, and raises the item.
  tap("panel/Button_Cancel");
  EXPECT_EQ(screen(), "ui/heroui/Shenqi");
  EXPECT_EQ(sample.captain.exclusiveItemStage, 0);
  tap(page.at("submit"));
  tap("panel/Button_Submit");
  EXPECT_EQ(screen(), "ui/heroui/Shenqi");
  EXPECT_EQ(sample.captain.exclusiveItemStage, 1);
  EXPECT_EQ(sample.items[30052], 0);
  EXPECT_EQ(sample.universalStones, 30);
  // The second stage's 105 are all lacking: the dot calls for the stones again, and the 30 left are too few, so the
  // confirmation says so and spends nothing.
  EXPECT_TRUE(top().at("Image_221/Image_red").visible);
  tap(top().at("submit"));
  ASSERT_EQ(screen(), "ui/heroui/Layer");
  EXPECT_EQ(test::textAt(top(), "panel/Text_Num"), "105");
  tap("panel/Button_Submit");
  EXPECT_EQ(sample.captain.exclusiveItemStage, 1);
  EXPECT_EQ(sample.universalStones, 30);
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "만능석이 부족합니다.");
  // With the material held, the advance pays it and needs no stone.
  preview.close(top());
  tap("panel/Button_Cancel");
  sample.items[30052] = 150;
  tap(top().at("submit"));
  EXPECT_EQ(screen(), "ui/heroui/Shenqi");
  EXPECT_EQ(sample.captain.exclusiveItemStage, 2);
  EXPECT_EQ(sample.items[30052], 45);
  EXPECT_EQ(sample.universalStones, 30);
}

// Opened alone, the universal stone question says "short" only of a material that is lacking: with the price held it
// says the material is enough, and at the last stage that the item has reached it; neither asks for a stone.
TEST(CaptainsAlone, TheStoneQuestionSaysShortOnlyOfAMaterialLacking) {
  const auto line = [](test::Player& player) {
    scene::Node& question = player.preview.open("LAYER");
    return test::textAt(question, "panel/Text_Name") + " " + test::textAt(question, "panel/Text_9") + " / " +
           test::textAt(question, "panel/Text_Num");
  };
  test::Player lacking;
  EXPECT_EQ(line(lacking), "초급 운석 부족합니다. 만능석을 소모하시겠습니까? / 100");
  // Under the line stands the universal stone, by its own picture, with the stones held.
  scene::Node& stone = lacking.preview.open("LAYER").at("panel/icon");
  EXPECT_EQ(stone.at<scene::ImageNode>("icon").texture.name, "common2_wannengshi.png");
  EXPECT_EQ(test::textAt(stone, "itemNum"), std::to_string(lacking.preview.sample().universalStones));
  EXPECT_FALSE(stone.at("selected").visible);
  test::Player held;
  held.preview.sample().items[30052] = 100;
  EXPECT_EQ(line(held), "초급 운석 충분합니다. / 0");
  test::Player end(test::State::end);
  const std::string ending = line(end);
  EXPECT_EQ(ending.find("부족"), std::string::npos) << ending;
  EXPECT_NE(ending.find("최고 단계입니다."), std::string::npos) << ending;
  EXPECT_TRUE(ending.ends_with("/ 0")) << ending;
}

// Opened alone, the skill page's level-up panel shows the captain's first skill, as the page does when it opens: its
// level, and the silver of the next (750 for the eleventh). Its button raises that skill.
TEST(CaptainsAlone, TheSkillPanelShowsAndRaisesTheFirstSkill) {
  test::Player player;
  player.preview.sample().viewedCaptain().level = 20;
  player.preview.open("ui/heroui/HeroSkillLvUp_copy");
  EXPECT_EQ(test::textAt(player.top(), "panel/CurLvText"), "10");
  EXPECT_EQ(test::textAt(player.top(), "panel/CountDown"), "750");
  player.tap("panel/LvUp_Button");
  EXPECT_EQ(player.preview.sample().viewedCaptain().skillLevels[0], 11);
  EXPECT_EQ(test::textAt(player.top(), "panel/CurLvText"), "11");
  EXPECT_EQ(test::textAt(player.top(), "panel/CountDown"), "800");
}

// Opened alone, the training half shows the first slot's training: 30 attack for 200 of material 40000, none held,
// and 500 silver. Short of the material it leads to the popup with the sources; with it, it trains the slot.
TEST(CaptainsAlone, TheTrainingHalfShowsAndTrainsTheFirstSlot) {
  test::Player player;
  player.preview.open("ui/heroui/HeroEquipActive");
  const std::string material = "Image_14/Image_265_Copy/";
  EXPECT_EQ(test::textAt(player.top(), "Image_14/Image_265/ability"), "+30");
  EXPECT_EQ(test::textAt(player.top(), material + "needNum"), "200");
  EXPECT_EQ(test::textAt(player.top(), material + "curNum"), "0");
  EXPECT_EQ(test::textAt(player.top(), material + "cost"), "500");
  EXPECT_FALSE(player.top().at("Image_14/active").visible);
  player.tap("Image_14/getequip");
  EXPECT_EQ(player.screen(), "ui/heroui/NewHeroGetEquip");

  test::Player rich;
  rich.preview.sample().items[40000] = 200;
  rich.preview.open("ui/heroui/HeroEquipActive");
  EXPECT_EQ(test::textAt(rich.top(), material + "curNum"), "200");
  rich.tap("Image_14/active");
  EXPECT_TRUE(rich.preview.sample().viewedCaptain().trained.contains(1));
  EXPECT_EQ(rich.preview.sample().items[40000], 0);
}

// Opened alone, the mastery level-up stands for the captain's first mastery, at the grade of its next level: the
// first, whose levels cost 100000 silver and 10 items each. Paid for, it raises the level. At the end, past the last
// level, its cost line goes.
TEST(CaptainsAlone, TheMasteryLevelUpRaisesTheGradeAtWork) {
  const MasteriesOpen open;
  test::Player player;
  player.preview.sample().items[30076] = 10;
  player.preview.sample().player.silver = 100000;
  player.preview.open("HEROZHUANJINGLVUP");
  EXPECT_EQ(test::textAt(player.top(), "panel/Text_23_Copy_0"), "100000");
  EXPECT_EQ(test::textAt(player.top(), "panel/Text_23_Copy"), "10");
  EXPECT_EQ(test::textAt(player.top(), "panel/Text_23"), "10");
  player.tap("panel/Button_3");
  EXPECT_EQ(player.preview.sample().viewedCaptain().masteryLevels[0], 1);
  EXPECT_EQ(test::textAt(player.top(), "panel/Text_23"), "0");
  EXPECT_TRUE(player.top().at<scene::ButtonNode>("panel/Button_5_Copy1").enabled);
  EXPECT_FALSE(player.top().at<scene::ButtonNode>("panel/Button_5_Copy2").enabled);

  test::Player last(test::State::end);
  last.preview.open("HEROZHUANJINGLVUP");
  EXPECT_FALSE(last.top().at("panel/Text_23_Copy_0").visible);
  EXPECT_FALSE(last.top().at<scene::ButtonNode>("panel/Button_3").enabled);
}

// "정수" is lit only where its tap raises a level, and where it is grey the popup says why over its cost line: the
// silver or the item short, or the grades before still to finish. The central picture is the mastery's own.
TEST(CaptainsAlone, TheMasteryLevelUpSaysWhyItRaisesNothing) {
  const MasteriesOpen open;
  struct Case {
    std::int64_t silver;
    std::int64_t items;
    int grade;
    std::string said;  ///< "" where a tap raises a level.
  };
  const data::Hero& captain = test::shipped(data::Config_Hero).at(Sample{}.captain.id);
  const data::Mastery& first = test::shipped(data::Config_SoldierMastery).at(captain.soldierMasteryId[0]);
  for (const Case& c : {Case{100000, 10, 1, ""}, Case{99999, 10, 1, "은화가 부족합니다."},
                        Case{100000, 9, 1, "함선 전문서가 부족합니다."},
                        Case{100000, 10, 3, data::masteryGradeTitle(first, 2) + " 완료 필요"}}) {
    SCOPED_TRACE(c.said);
    test::Player player;
    Sample& sample = player.preview.sample();
    sample.player.silver = c.silver;
    sample.items[30076] = c.items;
    sample.captain.masteryLevels[0] = 0;
    player.preview.open("HEROATTRIBUI");
    player.tap("panel/Zhuanjing");
    Node& page = *player.top().search("Node_xian_left")->parent();
    player.tap(page.at("Node_xian_left/btn_gonghzong" + std::to_string(c.grade)));
    ASSERT_EQ(player.screen(), "ui/heroui/HeroZhuanJingLvUp");
    EXPECT_EQ(player.top().at<scene::ImageNode>("panel/Image_61").texture.name,
              "heroui_bingzhong" + first.icon + ".png");
    EXPECT_EQ(player.top().at<scene::ButtonNode>("panel/Button_3").enabled, c.said.empty());
    const Node* need = player.top().find("panel/Node_1/need");
    EXPECT_EQ(need ? need->as<scene::TextNode>()->text : "", c.said);
    player.top().at("panel/Button_3").onTap();
    EXPECT_EQ(sample.captain.masteryLevels[0], c.said.empty() ? 1 : 0);
  }
}

// A change to the other mastery costs its gold: paid, the captain follows the other; short of it, he keeps his own.
TEST(CaptainsAlone, AChangeOfMasteryPaysItsGold) {
  const MasteriesOpen open;
  for (const std::int64_t gold : {std::int64_t{200}, std::int64_t{199}}) {
    test::Player player;
    player.preview.sample().viewedCaptain().mastery = 0;
    player.preview.sample().player.gold = gold;
    player.preview.open("ui/heroui/HeroSelectZhuanJing");
    EXPECT_EQ(test::textAt(player.top(), "Node_4/Text_902_2"), "200");
    player.tap("Node_4/Button_2");
    EXPECT_EQ(player.preview.sample().viewedCaptain().mastery, gold == 200 ? 1 : 0);
    EXPECT_EQ(player.preview.sample().player.gold, gold == 200 ? 0 : gold);
  }
}

// The stone slot shows the universal stones held, at every state; with none held, as at the beginning, it gives way to
// the empty frame and its plus sign.
TEST(CaptainsAlone, TheExclusiveItemsStoneSlotShowsTheStonesHeld) {
  for (const test::State state : test::kStates) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player(state);
    const std::int64_t held = player.preview.sample().universalStones;
    scene::Node& page = player.preview.open("ui/heroui/Shenqi");
    EXPECT_EQ(page.at("icon3").visible, held > 0);
    if (held == 0) continue;
    EXPECT_EQ(page.at<scene::ImageNode>("icon3/icon").texture.name, "common2_wannengshi.png");
    EXPECT_EQ(test::textAt(page, "icon3/itemNum"), std::to_string(held));
  }
  EXPECT_EQ(test::stateOf(test::State::beginning).universalStones, 0);
}

// A locked slot names the stage that opens it, from the slots' table, before its label's "단계 / 오픈"; below the
// captain level that the next stage needs, a line says which level it is; at the last stage there is no price, and the
// cost slots and their names go, the universal stone's staying.
TEST(CaptainsAlone, TheExclusiveItemPageSaysWhatTheNextStageWaitsFor) {
  const auto& slots = test::shipped(data::Config_artiFactOpenSkill);
  test::Player player;
  Sample& sample = player.preview.sample();
  const auto& stages = test::shipped(data::Config_artiFactLv);
  const int needed = stages.at(sample.viewedCaptain().exclusiveItemStage + 1).needHeroLv;
  ASSERT_LT(sample.viewedCaptain().level, needed);
  scene::Node& page = player.preview.open("ui/heroui/Shenqi");
  for (const int slot : {1, 8}) {
    EXPECT_EQ(test::textAt(page, fmt::format("w{}/kaiqi/stage", slot)), std::to_string(slots.at(slot).needArtifactLv));
  }
  ASSERT_NE(page.find("levelNeeded"), nullptr);
  EXPECT_TRUE(page.at("levelNeeded").visible);
  EXPECT_EQ(test::textAt(page, "levelNeeded"), fmt::format("선장 Lv{} 필요", needed));
  player.preview.close(page);
  sample.viewedCaptain().level = needed;
  EXPECT_FALSE(player.preview.open("ui/heroui/Shenqi").at("levelNeeded").visible);

  test::Player end(test::State::end);
  ASSERT_EQ(stages.find(end.preview.sample().viewedCaptain().exclusiveItemStage + 1), nullptr);
  scene::Node& last = end.preview.open("ui/heroui/Shenqi");
  for (const char* gone : {"icon1", "icon2", "Text_mat1", "Text_mat2"}) EXPECT_FALSE(last.at(gone).visible) << gone;
  EXPECT_TRUE(last.at("Text_mat3").visible);
  EXPECT_FALSE(last.at<scene::ButtonNode>("submit").enabled);
  EXPECT_FALSE(last.at("w8/kaiqi").visible);
}

// At its tenth stage the item gives ten times its row's amounts, and its power is the captains' rule over those:
// 46 attack, 21 defence and 400 HP make 46 + 1.5 × 21 + 400 / 50 = 85.5.
TEST_F(CaptainScreens, TheExclusiveItemPagesValuesFollowTheStage) {
  preview.sample().viewedCaptain().exclusiveItemStage = 10;
  scene::Node& page = preview.open("ui/heroui/Shenqi");
  EXPECT_EQ(test::textAt(page, "atk"), "46");
  EXPECT_EQ(test::textAt(page, "tough"), "4.3");
  EXPECT_EQ(test::textAt(page, "zhanli"), "85");
}

// Before the stage that opens its slot, a skill rises to no level, though the level table's own stage is reached: the
// button is grey, a held finger raises nothing, and the condition names the slot's stage.
TEST_F(CaptainScreens, AnExclusiveSkillWaitsForItsSlotToOpen) {
  Sample& sample = preview.sample();
  sample.captain.exclusiveItemStage = 1;
  const std::int64_t silver = sample.player.silver;
  tap(preview.open("ui/heroui/Shenqi").at("w1"));
  ASSERT_EQ(screen(), "ui/heroui/WuHunLvUp");
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/LvUp_Button").enabled);
  hold("panel/LvUp_Button", 2);
  EXPECT_EQ(sample.captain.exclusiveSkillLevels[0], 0);
  EXPECT_EQ(sample.player.silver, silver);
  EXPECT_EQ(test::textAt(top(), "panel/tip/text"), "필요한 전용무기 단계: 10");
}

// At a stage that opens the first slot, the skill's popup raises it for its silver.
TEST_F(CaptainScreens, AnOpenExclusiveSkillRisesForItsSilver) {
  preview.sample().captain.exclusiveItemStage = 10;
  const std::int64_t silver = preview.sample().player.silver;
  test::play(*this, {
                        {"ui/heroui/Shenqi", {}, {}, "w1/kaiqi", {}, false},
                        {"ui/heroui/Shenqi", {}, {}, "w2/kaiqi", {}, true},
                        {"WUHUNLVUP", {}, {}, "panel/tip", {}, false},
                        {"WUHUNLVUP", {"panel/LvUp_Button"}, {}, "panel/CurLvText", "1"},
                        {"ui/heroui/Shenqi", {}, {}, "w1/lv", "1"},
                    });
  EXPECT_EQ(preview.sample().player.silver, silver - 5000);
}

// A level-up button held down raises a level a step, each step paying its own price, and stops at what refuses the
// next: the exclusive item's stage, the captain's level, or the silver.
TEST_F(CaptainScreens, AHeldLevelUpButtonRaisesLevelAfterLevelUntilARefusal) {
  Sample& sample = preview.sample();
  const std::int64_t silver = sample.player.silver;
  // The item's tenth stage opens the first slot, and its skill up to level 20.
  sample.captain.exclusiveItemStage = 10;
  sample.captain.exclusiveSkillLevels[0] = 16;
  preview.open("WUHUNLVUP");
  hold("panel/LvUp_Button", 3);
  EXPECT_EQ(test::textAt(top(), "panel/CurLvText"), "20");
  EXPECT_TRUE(top().at("panel/tip").visible);
  EXPECT_EQ(sample.player.silver, silver - (8200 + 8400 + 8600 + 8800));
  preview.close(top());

  // A captain five levels above his skills, of a rank that holds three: the main skill rises to his level, and the
  // other skills stay.
  sample.captain.level = 15;
  sample.captain.rank = 4;
  const auto& levels = preview.tables().load(data::Config_HeroSkillLv);
  sample.player.silver = silver;
  Node& page = preview.open("ui/heroui/NodeSkill");
  hold("ProjectNode_1/panel/LvUp_Button", 3);
  EXPECT_EQ(test::textAt(page, "skill_box_1/num_txt"), "15");
  EXPECT_EQ(test::textAt(page, "skill_box_2/num_txt"), "10");
  EXPECT_FALSE(page.at("ProjectNode_1/panel/LvUp_Button").visible);
  EXPECT_EQ(sample.player.silver, silver - data::skillRaiseCost(levels, 10, 15));

  // With the silver of two levels and a little over, the second skill rises by two, and its button greys.
  sample.player.silver = data::skillRaiseCost(levels, 10, 12) + 1;
  tap(page.at("skill_box_2"));
  hold("ProjectNode_1/panel/LvUp_Button", 3);
  EXPECT_EQ(test::textAt(page, "skill_box_2/num_txt"), "12");
  EXPECT_FALSE(page.at<scene::ButtonNode>("ProjectNode_1/panel/LvUp_Button").enabled);
  EXPECT_TRUE(page.at("ProjectNode_1/panel/GoGet_Button").visible);
  EXPECT_EQ(sample.player.silver, 1);
}

// Once open, the one-key level-up raises the skills that the captain's rank holds, the lowest first, as far as his
// level and the silver allow; with nothing to raise it names the captain level that the next level waits for, and
// short of silver alone it leads to the bank.
TEST_F(CaptainScreens, TheOneKeyLevelUpRaisesTheOpenSkills) {
  Sample& sample = preview.sample();
  const auto& levels = test::shipped(data::Config_HeroSkillLv);
  sample.player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("oneKeySkills").lv;
  sample.captain.level = 12;
  sample.captain.rank = 4;  // three skills open
  sample.captain.skillLevels = {10, 11, 10, 10};
  const std::int64_t silver = sample.player.silver;
  Node& page = preview.open("ui/heroui/NodeSkill");
  tap("Button_OneKeySkills");
  EXPECT_THAT(sample.captain.skillLevels, ElementsAre(12, 12, 12, 10));
  EXPECT_EQ(test::textAt(page, "skill_box_3/num_txt"), "12");
  EXPECT_EQ(sample.player.silver,
            silver - 2 * data::skillRaiseCost(levels, 10, 12) - data::skillRaiseCost(levels, 11, 12));
  test::playApart(*this, {
                             {"ui/heroui/NodeSkill",
                              {"Button_OneKeySkills"},
                              "ui/common/FloatMessage",
                              "TxtMsg",
                              "요구 영웅 레벨: " + std::to_string(levels.at(13).heroLv)},
                         });
  sample.captain.level = 13;
  sample.player.silver = 0;
  test::playApart(*this, {{"ui/heroui/NodeSkill", {"Button_OneKeySkills"}, "ui/PlayerInfo/FuKuUI"}});
}

// The foot of the level-up shows one control: the level-up button while the next level can be had, the go button while
// only its silver is lacking, which leads to the bank where silver is had, and the condition while the captain's level
// is short. The popup offers its buy button alike, and keeps its condition line over a grey level-up button.
TEST_F(CaptainScreens, ASkillShortOfItsSilverLeadsToTheBank) {
  Sample& sample = preview.sample();
  sample.captain.level = 15;
  const int price = test::shipped(data::Config_HeroSkillLv).at(sample.captain.skillLevels[0] + 1).cost;
  const std::string foot = "ProjectNode_1/panel/";
  sample.player.silver = price - 1;
  test::playApart(*this, {
                             {"ui/heroui/NodeSkill", {}, {}, foot + "GoGet_Button", {}, true},
                             {"ui/heroui/NodeSkill", {}, {}, foot + "LvUp_Button", {}, false},
                             {"ui/heroui/NodeSkill", {}, {}, foot + "tip", {}, false},
                             {"ui/heroui/NodeSkill", {foot + "GoGet_Button"}, "ui/PlayerInfo/FuKuUI"},
                             {"HEROSKILLLVUP", {}, {}, "panel/GoGet_Button", {}, true},
                             {"HEROSKILLLVUP", {}, {}, "panel/LvUp_Button", {}, false},
                             {"HEROSKILLLVUP", {"panel/GoGet_Button"}, "ui/PlayerInfo/FuKuUI"},
                         });
  sample.player.silver = price;
  test::playApart(*this, {
                             {"ui/heroui/NodeSkill", {}, {}, foot + "GoGet_Button", {}, false},
                             {"ui/heroui/NodeSkill", {}, {}, foot + "LvUp_Button", {}, true},
                             {"HEROSKILLLVUP", {}, {}, "panel/GoGet_Button", {}, false},
                         });
  // Short of both, the captain's level is what the foot names.
  sample.captain.level = app::Sample{}.captain.level;
  sample.player.silver = 0;
  test::playApart(*this, {
                             {"ui/heroui/NodeSkill", {}, {}, foot + "GoGet_Button", {}, false},
                             {"ui/heroui/NodeSkill", {}, {}, foot + "tip", {}, true},
                             {"HEROSKILLLVUP", {}, {}, "panel/GoGet_Button", {}, false},
                             {"HEROSKILLLVUP", {}, {}, "panel/tip", {}, true},
                         });
}

// The level-up's red dot shows while an experience item is held and the captain can take it, and the growth bar's loose
// dot while any sub-tab's does; the card of a captain not yet held calls once its fragments reach what its star takes.
TEST_F(CaptainScreens, TheLevelUpAndRecruitDotsFollowWhatCanBeDone) {
  Sample& sample = preview.sample();
  sample.player.silver = 0;  // no training, skill level or star can be paid for
  const auto dots = [this] {
    Node& bar = preview.open("ui/heroui/HeroAttribRight_UI");
    const std::pair shown{bar.at("Button_levelup/Image_red").visible, bar.at("tishi").visible};
    preview.close(bar);
    return shown;
  };
  sample.items[data::kCaptainExperienceItem] = 1;
  EXPECT_EQ(dots(), std::pair(true, true));
  sample.items[data::kCaptainExperienceItem] = 0;
  EXPECT_EQ(dots(), std::pair(false, false));
  sample.items[data::kCaptainExperienceItem] = 1;
  const auto& levels = test::shipped(data::Config_HeroLv);
  sample.captain.level = levels.keys().back();
  sample.captain.levelExp = levels.at(sample.captain.level).exp;
  EXPECT_EQ(dots(), std::pair(false, false));

  const data::Hero& unheld = test::shipped(data::Config_Hero).at(1002);
  const int needed = test::shipped(data::Config_HeroStar).at(unheld.star).soul;
  const auto cardDot = [&] {
    Node& list = preview.open("ui/heroui/HeroUi").at("panel/right_bg/list");
    for (const auto& entry : list.children()) {
      const Node* name = entry->search("NameText");
      if (entry->search("soulNumText") && name && name->as<scene::TextNode>()->text == unheld.name)
        return entry->at("tishi").visible;
    }
    ADD_FAILURE() << "no card of " << unheld.name;
    return false;
  };
  sample.items[unheld.needSoul] = needed - 1;
  EXPECT_FALSE(cardDot());
  sample.items[unheld.needSoul] = needed;
  EXPECT_TRUE(cardDot());
}

// A skill's red dot, and the skill tab's, show while a level of an open skill can be had now: the captain's level and
// the silver allow it. A shut skill shows none, and raising the skill to the captain's level clears both.
TEST_F(CaptainScreens, ASkillsRedDotShowsALevelThatCanBeHad) {
  Sample& sample = preview.sample();
  sample.captain.level = 12;
  const std::string tab = "Button_jineng/Image_red";
  test::playApart(*this, {
                             {"ui/heroui/NodeSkill", {}, {}, "skill_box_1/Image_2", {}, true},
                             {"ui/heroui/NodeSkill", {}, {}, "skill_box_2/Image_2", {}, false},  // shut at rank 1
                             {"ui/heroui/HeroAttribRight_UI", {}, {}, tab, {}, true},
                             {"ui/heroui/HeroAttribRight_UI", {}, {}, "Button_xunlian/Image_red", {}, false},
                         });
  sample.player.silver = 0;
  test::playApart(*this, {
                             {"ui/heroui/NodeSkill", {}, {}, "skill_box_1/Image_2", {}, false},
                             {"ui/heroui/HeroAttribRight_UI", {}, {}, tab, {}, false},
                         });
  sample.player.silver = app::Sample{}.player.silver;
  sample.captain.rank = 2;  // which holds the second skill
  Node& page = preview.open("ui/heroui/NodeSkill");
  EXPECT_TRUE(page.at("skill_box_2/Image_2").visible);
  hold("ProjectNode_1/panel/LvUp_Button", 3);
  EXPECT_EQ(test::textAt(page, "skill_box_1/num_txt"), "12");
  EXPECT_FALSE(page.at("skill_box_1/Image_2").visible);
  EXPECT_TRUE(page.at("skill_box_2/Image_2").visible);
  tap(page.at("skill_box_2"));
  hold("ProjectNode_1/panel/LvUp_Button", 3);
  EXPECT_FALSE(page.at("skill_box_2/Image_2").visible);
  test::playApart(*this, {{"ui/heroui/HeroAttribRight_UI", {}, {}, tab, {}, false}});
  sample.captain.skillLevels[1] = 10;
  test::playApart(*this, {{"ui/heroui/HeroAttribRight_UI", {}, {}, tab, {}, true}});
}

// What a training grants joins the captain's values at once: its card and the fleet's power show it, and the
// information shows the toughness that a training of the fourth rank grants.
TEST_F(CaptainScreens, ATrainingsBonusJoinsTheCaptainsValues) {
  Sample& sample = preview.sample();
  ASSERT_TRUE(test::holdTrainingMaterials(preview));
  const std::int64_t fleet = fleetPower(preview);
  preview.open("HEROATTRIBUI");
  const auto card = [&](const char* name) {
    return test::textAt(preview.findOpen("ui/heroui/HeroAttribUI")->at("Layout/firstNode/card/hero_box"), name);
  };
  EXPECT_EQ(card("wu_txt"), "935");
  tap(*top().search("equip_1"));
  EXPECT_EQ(test::textAt(top(), "panel/node1/Image_14/Image_265/ability"), "+30");
  tap("panel/node1/Image_14/active");
  EXPECT_EQ(card("wu_txt"), "965");
  EXPECT_EQ(fleetPower(preview), fleet + 30);
  preview.close(top());

  const data::Hero& captain = test::shipped(data::Config_Hero).at(sample.captain.id);
  const auto toughness = [&] { return test::textAt(preview.open("HEROATTRIBDETAIL"), "panel/def"); };
  EXPECT_EQ(toughness(), data::numberText(captain.toughValue));
  sample.captain.rank = 4;
  sample.captain.trained = {4};
  EXPECT_EQ(toughness(), data::numberText(captain.toughValue + 10));
}

// The rank-up tells what the skill that it opens does at that skill's own level, as the skill page does, not at the
// main skill's.
TEST_F(CaptainScreens, TheRankUpDescribesTheSkillItOpensAtItsOwnLevel) {
  Sample& sample = preview.sample();
  sample.captain.rank = 2;
  sample.captain.skillLevels = {10, 3, 10, 10};
  Node& page = preview.open("ui/heroui/NodeSkill");
  tap(page.at("skill_box_2"));
  const std::string atItsLevel = test::textAt(page, "ProjectNode_1/panel/CurDes");
  tap(page.at("skill_box_1"));
  preview.close(page);
  Node& result = preview.open("ui/heroui/RankUpResultUI");
  EXPECT_EQ(test::textAt(result, "panel/skillName"), "기선 제압");
  EXPECT_EQ(test::textAt(result, "panel/skillInfo"), atItsLevel);
  sample.captain.skillLevels[1] = 10;
  Node& again = preview.open("ui/heroui/RankUpResultUI");
  EXPECT_NE(test::textAt(again, "panel/skillInfo"), atItsLevel);
}

// The talent page shows the stage of the next talent, each talent's effect in the formula book's words, and the next
// one's price; the activation waits for the stage's level and star, then spends the price.
TEST_F(CaptainScreens, TheTalentPageActivatesTheNextTalentWithinItsLimits) {
  constexpr const char* kPage = "ui/heroui/HeroTalent";
  test::play(*this, {
                        {kPage, {}, {}, "lv", "1"},
                        {kPage, {}, {}, "att1", "공격 +35"},
                        // An effect too long for the room beside its slot goes by the talent's name.
                        {kPage, {}, {}, "att9", "흡수"},
                        {kPage, {}, {}, "soulcost", "15/5"},
                        {kPage, {}, {}, "goldcost", "50000"},
                    });
  preview.open(kPage);
  EXPECT_FALSE(top().at<scene::ButtonNode>("active").enabled);

  preview.sample().captain.level = 50;
  preview.sample().captain.star = 4;
  preview.open(kPage);
  // The slots tell the activated talents from those still ahead: one look for each, the same over the stage.
  const auto looks = [this] {
    std::vector<std::string> seen;
    for (int slot = 1; slot <= data::kTalentsPerTier; ++slot) {
      Node& frame = top().at("t" + std::to_string(slot));
      seen.push_back(fmt::format("{} {} {}", frame.opacity, frame.at("icon").opacity,
                                 top().at("att" + std::to_string(slot)).opacity));
    }
    return seen;
  };
  const std::vector<std::string> none = looks();
  EXPECT_THAT(none, testing::Each(none[0]));
  tap("active");
  EXPECT_EQ(preview.sample().captain.talentsActivated, 1);
  EXPECT_EQ(test::textAt(top(), "soulcost"), "10/5");
  const std::vector<std::string> one = looks();
  EXPECT_NE(one[0], none[0]);
  EXPECT_EQ(std::vector(one.begin() + 1, one.end()), std::vector(none.begin() + 1, none.end()));
  // With every talent activated, the last stage shows all nine in the activated look.
  preview.sample().captain.talentsActivated = data::kTalentSteps;
  preview.open(kPage);
  EXPECT_THAT(looks(), testing::Each(one[0]));
}

// The rank-up result's heads are the captain in view before the step and after it, each with its rank's quality
// frame and pips, and its skill line the skill that the step opens. After a promotion the result shows the step just
// made; a step that opens no skill shows no skill line.
TEST_F(CaptainScreens, TheRankUpResultShowsTheCaptainBeforeAndAfterTheStep) {
  const auto texture = [](Node& root, std::string_view path) { return root.at<scene::ImageNode>(path).texture.name; };
  Node& result = preview.open("HERORANKUPSUCCESS");
  EXPECT_EQ(test::textAt(result, "panel/HeadBefore/TxtName"), "에드먼드");
  EXPECT_TRUE(result.at("panel/HeadBefore/TxtName").visible);
  EXPECT_EQ(texture(result, "panel/HeadBefore/Quality"), "common_qm1.png");
  EXPECT_EQ(texture(result, "panel/HeadAfter/Quality"), "common_qm2.png");
  EXPECT_EQ(texture(result, "panel/HeadAfter/ImgArmType"), "heroui_icon_job3.png");
  EXPECT_EQ(texture(result, "panel/HeadAfter/Layout/Image_Head"), "heroHead2_1001.png");
  EXPECT_FALSE(result.at("panel/HeadBefore/j2").visible);
  EXPECT_TRUE(result.at("panel/HeadAfter/j2").visible);
  EXPECT_FALSE(result.at("panel/HeadAfter/j3").visible);
  EXPECT_EQ(texture(result, "panel/ImgSkill"), "icons_skill2001.png");
  EXPECT_EQ(texture(result, "panel/ImgSkillBg"), "common_quality_1.png");
  // The power before and after the step, by the captains' rule: before it as his card shows him, with no training
  // done; after it with what the four trainings of the first rank grant (attack 30, defence 44, HP 430).
  EXPECT_EQ(test::textAt(result, "panel/TxtPreFight"), "2879");
  EXPECT_EQ(test::textAt(result, "panel/TxtFight"), "3450");
  preview.close(result);

  preview.sample().captain.rank = 2;
  Node& promoted = preview.open("HERORANKUPSUCCESS");
  EXPECT_EQ(test::textAt(promoted, "panel/TxtPreAtk"), "965");
  EXPECT_EQ(test::textAt(promoted, "panel/TxtAtk"), "1059");
  EXPECT_FALSE(promoted.at("panel/HeadBefore/j2").visible);
  EXPECT_TRUE(promoted.at("panel/HeadAfter/j2").visible);
  Node& plain = preview.open("ui/heroui/RankUpResultUI");
  EXPECT_EQ(test::textAt(plain, "panel/formerRank"), "1");
  EXPECT_EQ(test::textAt(plain, "panel/rank"), "2");

  // From the second rank to the third no skill opens.
  preview.sample().captain.rank = 3;
  Node& third = preview.open("HERORANKUPSUCCESS");
  EXPECT_FALSE(third.at("panel/TxtSkillName").visible);
  EXPECT_FALSE(third.at("panel/ImgSkill").visible);
  EXPECT_FALSE(preview.open("ui/heroui/RankUpResultUI").at("panel/skillName").visible);
}

// Two promotions in a row: the second result shows the second step, from the second rank to the third, and not the
// first again; the card behind shows the power of the rank reached.
TEST_F(CaptainScreens, EachPromotionsResultShowsTheStepJustMade) {
  preview.sample().captain.level = 40;  // where the second rank's trainings are open
  Node& detail = preview.open("HEROATTRIBUI");
  tap(*detail.search("Button_xunlian"));
  const auto promote = [this] {
    ASSERT_TRUE(test::holdTrainingMaterials(preview));
    tap(*preview.findOpen("ui/heroui/HeroAttribUI")->search("Button_equip_once"));
    ASSERT_EQ(screen(), "ui/heroui/HeroRankUpSuccess");
  };
  promote();
  const std::string first = test::textAt(top(), "panel/TxtPreFight");
  EXPECT_TRUE(top().at("panel/HeadAfter/j2").visible);
  EXPECT_FALSE(top().at("panel/HeadAfter/j3").visible);
  preview.close(top());
  promote();
  EXPECT_EQ(preview.sample().captain.rank, 3);
  EXPECT_NE(test::textAt(top(), "panel/TxtPreFight"), first);
  EXPECT_TRUE(top().at("panel/HeadBefore/j2").visible);
  EXPECT_TRUE(top().at("panel/HeadAfter/j3").visible);
  EXPECT_FALSE(top().at("panel/TxtSkillName").visible);  // the third rank opens no skill
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/heroui/HeroAttribUI"), "Layout/firstNode/card/hero_box/Image_261/power"),
            test::textAt(top(), "panel/TxtFight"));
}

// At the last rank, its trainings done, the one-tap training is grey and promotes nobody: no rank follows the last.
TEST_F(CaptainScreens, TheLastRankIsPromotedNoFurther) {
  const int last = preview.tables().load(data::Config_HeroQuality).keys().back();
  preview.sample().captain.rank = last;
  preview.sample().captain.trained = {1, 2, 3, 4};
  Node& detail = preview.open("HEROATTRIBUI");
  tap(*detail.search("Button_xunlian"));
  auto& once = *preview.findOpen("ui/heroui/HeroAttribUI")->search("Button_equip_once");
  EXPECT_FALSE(once.as<scene::ButtonNode>()->enabled);
  tap(once);
  EXPECT_EQ(preview.sample().captain.rank, last);
  EXPECT_EQ(screen(), "ui/heroui/HeroAttribUI");
}

// Wherever a captain head stands, it shows its own captain as held: the second captain held (로렌조, ship type 1,
// level 8, two stars, first rank) in the second place of every line-up, and each bond member by its own head.
TEST_F(CaptainScreens, EveryKindOfHeadShowsItsOwnCaptain) {
  preview.sample().otherCaptains[0].rank = 2;
  // The battles show the captains that sailed: the first team, as the automatic choice makes it up.
  preview.open("READYTOBATTLE");
  tap("panel/BtnOneKey");
  preview.close(top());
  struct Look {
    const char* screen;
    std::vector<std::string> taps;
    std::string head;
    std::string picture;  ///< The head's picture, under the head.
    std::string quality;  ///< The quality frame's path and picture, under the head.
    std::string qualityPicture;
    std::string level;
    std::string pips;  ///< The prefix of the head's rank pips.
  };
  const Look looks[] = {
      {"ui/instanceMapUI/ReadyToBattle", {}, "", "Layout/Image_Head", "Quality", "common_qm2.png", "lv", "j"},
      {"PREPAREFORBATTLE", {}, "", "Layout/Image_Head", "Quality", "common_qm2.png", "lv", "j"},
      {"ui/battle/BattleUI", {}, "Node_2", "Layout/Image_Head", "Image_Quality", "common_qm2.png", "Text_Lv", "rank"},
      {"ui/battle/SetAutoSkillUI",
       {},
       "role_2/Node_Head",
       "Layout/Image_Head",
       "Image_Quality",
       "common_qm2.png",
       "Text_Lv",
       "rank"},
      {"ui/battle/BattleResult",
       {},
       "panel/node_role_2/Node_Head",
       "Layout/Image_Head",
       "Image_Quality",
       "common_qm2.png",
       "Text_Lv",
       "rank"},
      {"HERODES", {}, "panel/h2", "Layout/Image_Head", "Quality", "common_qm2.png", "lv", "j"},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.screen);
    Node& root = preview.open(look.screen);
    Node* head = nullptr;
    if (look.head.empty()) {
      // A list of heads: the second that the list holds.
      const auto heads = rowsOf(root.at("panel/ImgTableContent/captains"));
      ASSERT_GE(heads.size(), 2U);
      head = heads[1];
    } else {
      // A head that a wire holds stands under a holder of its own.
      head = &root.at(look.head);
      if (!head->find(look.picture)) head = head->search(look.level)->parent();
    }
    EXPECT_EQ(head->at<scene::ImageNode>(look.picture).texture.name, "heroHead2_1004.png");
    EXPECT_EQ(head->at<scene::ImageNode>(look.quality).texture.name, look.qualityPicture);
    EXPECT_EQ(test::textAt(*head, look.level), "8");
    EXPECT_TRUE(head->at(look.pips + "2").visible);
    EXPECT_FALSE(head->at(look.pips + "3").visible);
    EXPECT_TRUE(head->at("star2").visible);
    EXPECT_FALSE(head->at("star3").visible);
    preview.close(root);
    preview.advance(0);
  }
  // The card of the preparation list bears its ship type on its badge; the formation's head, its icon.
  EXPECT_EQ(rowsOf(preview.open("PREPAREFORBATTLE").at("panel/ImgTableContent/captains"))[1]
                ->at<scene::ImageNode>("ImgArmType")
                .texture.name,
            "heroui_czxl_1.png");
  Node& goals = preview.open("HERODES");
  EXPECT_EQ(test::textAt(goals, "panel/h2/TxtName"), "로렌조");
  EXPECT_TRUE(goals.at("panel/h2/TxtName").visible);
  // The captain list's cell of the captain.
  Node& cell = *preview.open("HEROUI").at("panel/right_bg/list").children().at(1);
  EXPECT_EQ(test::textAt(cell, "NameText"), "로렌조");
  EXPECT_EQ(cell.at<scene::ImageNode>("Node_Head/Layout/Image_Head").texture.name, "heroHead2_1004.png");
  EXPECT_TRUE(cell.at("Node_Head/rank2").visible);
  EXPECT_FALSE(cell.at("Node_Head/rank3").visible);
  EXPECT_EQ(test::textAt(cell, "Node_Head/level_bg/level"), "8");
  // The first card of a captain not held stands that captain's figure, after the three cells and the divider.
  const auto& heroes = preview.tables().load(data::Config_Hero);
  const auto shownNotHeld = std::ranges::find_if(heroes, [this](const data::Hero& captain) {
    return captain.isShow != 0 && !holdsCaptain(preview.sample(), captain.id);
  });
  ASSERT_NE(shownNotHeld, heroes.end());
  Node& card = *cell.parent()->children().at(4);
  EXPECT_EQ(test::textAt(card, "NameText"), shownNotHeld->name);
  EXPECT_EQ(card.at<scene::ImageNode>("Node_Head/Layout/Image_Head_2").texture.name,
            "heroBodyBig_" + std::to_string(shownNotHeld->id) + ".png");
  // The port panel's portrait is the port's own captain's.
  preview.sample().portInView = 2;
  const int portCaptain = preview.tables().load(data::Config_City).at(2).heroId;
  EXPECT_EQ(preview.open("PORTFRAME").at<scene::ImageNode>("panel/Image_165/headImg").texture.name,
            "heroHead2_" + std::to_string(portCaptain) + ".png");
  // The information popup holds the captain's own head.
  EXPECT_EQ(preview.open("HEROATTRIBDETAIL").at<scene::ImageNode>("panel/head").texture.name, "heroHead2_1001.png");
}

// An item's larger box heads the captains held whose training at their rank takes the item, each by its own head, and
// none for an item that no training takes.
TEST_F(CaptainScreens, AnItemsBoxListsTheCaptainsThatTrainWithIt) {
  data::Tables& tables = preview.tables();
  const data::Hero& captain = tables.load(data::Config_Hero).at(preview.sample().captain.id);
  const data::TrainingSet* set = data::trainingSetOf(tables.load(data::Config_HeroEquPolicy),
                                                     tables.load(data::Config_HeroQuality).at(1), captain.job);
  ASSERT_NE(set, nullptr);
  const int material = data::slotsOf(*set)[0].material.itemId;
  Node& box = preview.open("ui/common/ItemInfo");
  fillItemInfo(preview, box, {data::RewardType::Item, material, 1});
  const auto heads = rowsOf(box.at("Image_150"));
  ASSERT_FALSE(heads.empty());
  EXPECT_EQ(test::textAt(*heads.front(), "Text_Name"), captain.name);
  EXPECT_EQ(test::textAt(*heads.front(), "Text_Lv"), "10");
  fillItemInfo(preview, box, {data::RewardType::Item, captain.needSoul, 1});
  EXPECT_TRUE(rowsOf(box.at("Image_150")).empty());
}

// With each training's material and silver held, the one-tap training spends them and promotes the captain.
TEST_F(CaptainScreens, TheOneTapTrainingPromotesOnceEachTrainingIsPaid) {
  data::Tables& tables = preview.tables();
  const data::Hero& captain = tables.load(data::Config_Hero).at(preview.sample().captain.id);
  const data::HeroRank& rank = tables.load(data::Config_HeroQuality).at(preview.sample().captain.rank);
  const data::TrainingSet* set = data::trainingSetOf(tables.load(data::Config_HeroEquPolicy), rank, captain.job);
  ASSERT_NE(set, nullptr);
  for (const data::TrainingSlot& training : data::slotsOf(*set))
    preview.sample().items[training.material.itemId] += training.material.count;
  preview.open("ui/heroui/NodeExercise");
  EXPECT_TRUE(top().at("equip_1/status").visible);
  tap("Button_equip_once");
  EXPECT_EQ(screen(), "ui/heroui/HeroRankUpSuccess");
  EXPECT_EQ(preview.sample().captain.rank, 2);
}

// The star tower's road: the notice of the tower found leads to the tower, the tower to the chooser, and a captain
// chosen to the question of its star, in place of the notice.
TEST_F(CaptainScreens, TheTowersNoticeLeadsToTheQuestionThroughTheTower) {
  test::play(*this, {
                        {"COSTSTARSTAGETIP", {"panel/confirm"}, "ui/heroui/HeroStarStage"},
                        {"ui/heroui/HeroStarStage", {"panel/confirm"}, "ui/heroui/HeroSelectCaptain"},
                    });
  preview.sample().starTower.chosen = 0;
  Node& question = preview.open("COSTSTARSTAGETIP");
  EXPECT_FALSE(question.at("panel/Text_opendesp").visible);
  EXPECT_TRUE(question.at("panel/box_upstar").visible);
  EXPECT_EQ(test::textAt(question, "panel/box_upstar/Text_Title"), "에드먼드 선장의 별 등급을 1성 향상하시겠습니까?");
  tap(question.at("panel/confirm"));
  EXPECT_EQ(screen(), "ui/heroui/HeroStarUpSuccess");
}

// The sources of a training's material lead where they say: a pirate hunt's cell to that hunt's battle, a voyage
// trial's cell to the voyage trials, or its opening level while it is locked; the first cell open to the player is the
// recommended one. The shop stands where the market sells the material, and opens it.
TEST_F(CaptainScreens, TheTrainingsSourcesLeadWhereTheySay) {
  const int material = [&] {
    const data::Hero& captain = test::shipped(data::Config_Hero).at(preview.sample().captain.id);
    const data::TrainingSet* set = data::trainingSetOf(test::shipped(data::Config_HeroEquPolicy),
                                                       test::shipped(data::Config_HeroQuality).at(1), captain.job);
    return data::slotsOf(*set)[0].material.itemId;
  }();
  const auto hunts = data::instancesYielding(test::shipped(data::Config_InstanceData), material);
  ASSERT_FALSE(hunts.empty());
  ASSERT_FALSE(data::trialsYielding(test::shipped(data::Config_HeroTrialsInst), material).empty());
  const std::string half = "panel/node2/";
  preview.open("NEWHEROGETEQUIP");
  tap("panel/node1/Image_14/getequip");
  EXPECT_TRUE(top().at(half + "node1/tuijian").visible);
  EXPECT_FALSE(top().at(half + "icon1/tuijian").visible);
  EXPECT_FALSE(top().at(half + "shop").visible);  // no offer of the market sells it
  tap(half + "icon1/bg");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "Lv20 오픈");
  preview.close(top());
  tap(half + "node1/bg");
  EXPECT_EQ(screen(), "ui/instanceMapUI/ReadyToBattle");
  EXPECT_EQ(preview.sample().hunts.chosen, hunts[0]->id);
  preview.close(top());
  // Below the pirate hunts' level a hunt's cell is locked as a trial's is, and its tap says at which level they open.
  const data::GameData::Feature huntsOpen = test::shipped(data::Config_GameData).opening("jiaofei").value();
  preview.sample().player.level = huntsOpen.lv - 1;
  preview.sample().hunts.chosen.reset();
  preview.follow();
  tap("panel/node1/Image_14/getequip");
  const std::string opensAt = "Lv" + std::to_string(huntsOpen.lv) + " 오픈";
  EXPECT_TRUE(top().at(half + "node1/suo").visible);
  EXPECT_EQ(test::textAt(top(), half + "node1/limit"), opensAt);
  EXPECT_FALSE(top().at(half + "node1/tuijian").visible);
  tap(half + "node1/bg");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), huntsOpen.name + " " + opensAt);
  EXPECT_FALSE(preview.sample().hunts.chosen);
  preview.close(top());
  preview.sample().player.level = 60;
  preview.follow();
  tap("panel/node1/Image_14/getequip");
  tap(half + "icon1/bg");
  EXPECT_EQ(screen(), "ui/worldWar/HeroTrialUI");

  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_ShopDropItem.json", "\"itemId\": 30002", "\"itemId\": " + std::to_string(material));
  data::Tables tables{folder.path()};
  data::startUp(tables);
  test::Player player{tables};
  player.preview.sample().player.level = 60;
  player.preview.open("NEWHEROGETEQUIP");
  player.tap("panel/node1/Image_14/getequip");
  ASSERT_TRUE(player.top().at(half + "shop").visible);
  player.tap(half + "shop");
  EXPECT_EQ(player.screen(), "ui/shop/ShopUI");
}

// A captain at the last star leaves the star tower's confirmation nothing to do: it greys.
TEST(StarTower, TheConfirmationGreysAtTheLastStar) {
  test::Player middle;
  middle.preview.sample().starTower.chosen = 0;
  EXPECT_TRUE(middle.preview.open("COSTSTARSTAGETIP").at<scene::ButtonNode>("panel/confirm").enabled);
  test::Player end(test::State::end);
  end.preview.sample().starTower.chosen = 0;
  EXPECT_FALSE(end.preview.open("COSTSTARSTAGETIP").at<scene::ButtonNode>("panel/confirm").enabled);
}

// The plus beside a mastery's cost item leads to the daily quests, whose activity chests pay it, on their tab.
TEST_F(CaptainScreens, ThePlusBesideTheMasteryItemLeadsToTheDailyQuests) {
  const auto& daily = test::shipped(data::Config_GameData).newBie.openLvs.at("dailyQuest");
  test::playApart(*this, {{"HEROZHUANJINGLVUP",
                           {"panel/Button_2"},
                           "ui/common/FloatMessage",
                           "TxtMsg",
                           daily.name + " Lv" + std::to_string(daily.lv) + " 오픈"}});
  preview.sample().player.level = daily.lv;
  test::playApart(*this, {{"HEROZHUANJINGLVUP", {"panel/Button_2"}, "ui/mission/MissionUI"}});
}

// Below the promotion's level the trainings of a rank are taken but the last, which would promote the captain: it,
// and the one-tap training, say at which level the promotion opens and spend nothing.
TEST(CaptainPromotion, TheLastTrainingOfARankWaitsForThePromotionsLevel) {
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  test::Player player(tables);
  Sample& sample = player.preview.sample();
  tables.edit(data::Config_GameData).newBie.openLvs.at("heroRankUp").lv = sample.player.level + 1;
  ASSERT_TRUE(test::holdTrainingMaterials(player.preview));
  const std::string tip = "선장 진급 Lv" + std::to_string(sample.player.level + 1) + " 오픈";

  Node& page = player.preview.open("ui/heroui/NodeExercise");
  const Sample before = sample;
  player.tap(page.at("Button_equip_once"));
  ASSERT_EQ(player.screen(), "ui/common/FloatMessage");
  EXPECT_EQ(test::textAt(player.top(), "TxtMsg"), tip);
  EXPECT_TRUE(sample.captain.trained.empty());
  EXPECT_EQ(sample.items, before.items);
  EXPECT_EQ(sample.player.silver, before.player.silver);
  player.preview.close(player.top());

  Node& detail = player.preview.open("HEROATTRIBUI");
  for (int slot = 1; slot <= 4; ++slot) {
    player.tap(*detail.search("equip_" + std::to_string(slot)));
    ASSERT_EQ(player.screen(), "ui/heroui/NewHeroGetEquip");
    player.tap(player.top().at("panel/node1/Image_14/active"));
  }
  ASSERT_EQ(player.screen(), "ui/common/FloatMessage");
  EXPECT_EQ(test::textAt(player.top(), "TxtMsg"), tip);
  EXPECT_EQ(sample.captain.trained, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(sample.captain.rank, 1);
  EXPECT_TRUE(std::ranges::none_of(player.preview.openLayouts(),
                                   [](const std::string& open) { return open == "ui/heroui/HeroRankUpSuccess"; }));
}

// A grade's level-up pays the next level's silver and items and reaches it, shown in the popup and on the page; with
// too few items, or from a grade that the next level is not in, it reaches none.
TEST_F(CaptainScreens, AMasteryGradeRaisesTheNextLevelForItsPrice) {
  const MasteriesOpen open;
  Sample& sample = preview.sample();
  preview.open("HEROATTRIBUI");
  tap("panel/Zhuanjing");
  const auto track = [&]() -> Node& { return *preview.findOpen("ui/heroui/HeroAttribUI")->search("Node_xian_left"); };
  tap(track().at("btn_gonghzong1"));
  ASSERT_EQ(screen(), "ui/heroui/HeroZhuanJingLvUp");
  tap("panel/Button_3");
  EXPECT_EQ(sample.captain.masteryLevels[0], 0);
  // Once the items are held, the grade opened again is lit.
  preview.close(top());
  sample.items[30076] = 10;
  tap(track().at("btn_gonghzong1"));
  const std::int64_t silver = sample.player.silver;
  tap("panel/Button_3");
  EXPECT_EQ(sample.captain.masteryLevels[0], 1);
  EXPECT_EQ(sample.items[30076], 0);
  EXPECT_EQ(sample.player.silver, silver - 100000);
  EXPECT_TRUE(top().at<scene::ButtonNode>("panel/Button_5_Copy1").enabled);
  EXPECT_EQ(test::textAt(track(), "btn_gonghzong1/Text_2_Copy"), "1");
  preview.close(top());
  sample.items[30076] = 20;
  tap(track().at("btn_gonghzong2"));
  tap("panel/Button_3");
  EXPECT_EQ(sample.captain.masteryLevels[0], 1);
}

// A training's own button pays it and marks it done, and the page no longer offers it; the last of the four promotes
// the captain.
TEST_F(CaptainScreens, EachTrainingIsDoneOnceAndTheFourthPromotes) {
  data::Tables& tables = preview.tables();
  Sample& sample = preview.sample();
  const data::Hero& captain = tables.load(data::Config_Hero).at(sample.captain.id);
  const data::TrainingSet* set =
      data::trainingSetOf(tables.load(data::Config_HeroEquPolicy),
                          tables.load(data::Config_HeroQuality).at(sample.captain.rank), captain.job);
  ASSERT_NE(set, nullptr);
  const auto slots = data::slotsOf(*set);
  for (const data::TrainingSlot& training : slots) sample.items[training.material.itemId] += training.material.count;
  const std::int64_t silver = sample.player.silver;
  Node& detail = preview.open("HEROATTRIBUI");
  for (int slot = 1; slot <= 3; ++slot) {
    tap(*detail.search("equip_" + std::to_string(slot)));
    ASSERT_EQ(screen(), "ui/heroui/NewHeroGetEquip");
    tap("panel/node1/Image_14/active");
    EXPECT_EQ(screen(), "ui/heroui/HeroAttribUI");
  }
  EXPECT_EQ(sample.captain.trained, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(sample.player.silver, silver - slots[0].price - slots[1].price - slots[2].price);
  EXPECT_FALSE(detail.search("equip_1")->at("status").visible);
  EXPECT_FALSE(detail.search("equip_1")->at("status1").visible);
  tap(*detail.search("equip_1"));
  EXPECT_FALSE(top().at("panel/node1/Image_14/active").visible);
  EXPECT_FALSE(top().at("panel/node1/Image_14/getequip").visible);
  preview.close(top());

  tap(*detail.search("equip_4"));
  tap("panel/node1/Image_14/active");
  EXPECT_EQ(screen(), "ui/heroui/HeroRankUpSuccess");
  EXPECT_EQ(sample.captain.rank, 2);
  EXPECT_TRUE(sample.captain.trained.empty());
}

// The promotion's result shows the step from the rank that the captain had, to where the result opened before it
// showed it going; the detail screen under it, filled again, shows the captain at its new rank, and after a star-up at
// its new star.
TEST_F(CaptainScreens, ResultsShowTheStepMadeAndTheDetailScreenFollowsIt) {
  data::Tables& tables = preview.tables();
  preview.sample().player.level = tables.load(data::Config_GameData).newBie.openLvs.at("starUp").lv;  // star-up is open
  Sample& sample = preview.sample();
  const data::Hero& captain = tables.load(data::Config_Hero).at(sample.captain.id);
  const data::TrainingSet* set =
      data::trainingSetOf(tables.load(data::Config_HeroEquPolicy),
                          tables.load(data::Config_HeroQuality).at(sample.captain.rank), captain.job);
  ASSERT_NE(set, nullptr);
  for (const data::TrainingSlot& training : data::slotsOf(*set))
    sample.items[training.material.itemId] += training.material.count;
  const std::vector<std::string> rows = {"TxtPreAtk", "TxtPreHp", "TxtAtk", "TxtHp"};
  const auto step = [&] {
    std::vector<std::string> texts;
    for (const std::string& row : rows) texts.push_back(test::textAt(top(), "panel/" + row));
    return texts;
  };
  preview.open("HERORANKUPSUCCESS");
  const std::vector<std::string> ahead = step();
  preview.close(top());

  preview.open("HEROATTRIBUI");
  const auto card = [&]() -> Node& {
    return preview.findOpen("ui/heroui/HeroAttribUI")->at("Layout/firstNode/card/hero_box");
  };
  const std::string attack = test::textAt(card(), "wu_txt");
  for (int slot = 1; slot <= 4; ++slot) {
    tap(*top().search("equip_" + std::to_string(slot)));
    tap("panel/node1/Image_14/active");
  }
  ASSERT_EQ(screen(), "ui/heroui/HeroRankUpSuccess");
  ASSERT_EQ(sample.captain.rank, 2);
  // The step ends where it was seen to end; it starts from the captain with the four trainings done, where the step
  // seen ahead started from him with none.
  const std::vector<std::string> made = step();
  EXPECT_EQ(std::vector(made.begin() + 2, made.end()), std::vector(ahead.begin() + 2, ahead.end()));
  EXPECT_NE(made[0], ahead[0]);
  EXPECT_NE(test::textAt(card(), "wu_txt"), attack);
  preview.close(top());

  sample.items[captain.needSoul] = 30;
  tap(*top().search("Button_shengxing"));
  tap(*top().search("Button_levelup_star"));
  ASSERT_EQ(screen(), "ui/heroui/HeroStarUpSuccess");
  EXPECT_TRUE(card().at("star2").visible);
}

// A bond's upgrade shows what the player holds beside what the next level costs, green where it covers the price and
// red where not; it is grey while too little is held, and once enough is, a tap pays and raises that bond alone. The
// sixth level is the first that takes materials.
TEST_F(CaptainScreens, ABondRisesOnlyWhenItsPriceIsHeld) {
  data::Tables& tables = preview.tables();
  const data::Hero& captain = tables.load(data::Config_Hero).at(preview.sample().captain.id);
  const data::Bond& bond = tables.load(data::Config_HeroYuan).at(captain.heroYuan[0]);
  preview.sample().captain.bondLevels[bond.id] = 5;
  const auto next = data::bondLevel(bond, 6);
  ASSERT_TRUE(next);
  Node& popup = preview.open("HEROYUAN");
  EXPECT_EQ(test::textAt(popup, "panel/owngold"), std::to_string(preview.sample().player.silver));
  EXPECT_EQ(test::textAt(popup, "panel/materialNum1"), "100");
  EXPECT_EQ(test::textAt(popup, "panel/ownmaterialNum1"), "0");
  EXPECT_FALSE(popup.at<scene::ButtonNode>("panel/Button_2").enabled);
  constexpr scene::Colour kMet{79, 243, 41};
  constexpr scene::Colour kUnmet{255, 0, 0};
  EXPECT_EQ(popup.at("panel/owngold").colour, kMet);
  EXPECT_EQ(popup.at("panel/ownmaterialNum1").colour, kUnmet);
  preview.sample().player.silver = next->silver - 1;
  EXPECT_EQ(preview.open("HEROYUAN").at("panel/owngold").colour, kUnmet);
  preview.sample().player.silver = next->silver;
  preview.sample().items[next->materials.front().itemId] = next->materials.front().count;
  EXPECT_EQ(preview.open("HEROYUAN").at("panel/owngold").colour, kMet);
  EXPECT_EQ(preview.open("HEROYUAN").at("panel/ownmaterialNum1").colour, kMet);
  preview.sample().items[next->materials.front().itemId] = 0;

  for (const data::MaterialCost& cost : next->materials) preview.sample().items[cost.itemId] += cost.count;
  test::promoteBondMembers(preview.sample(), bond);
  const std::int64_t silver = preview.sample().player.silver;
  tap(preview.open("HEROYUAN").at("panel/Button_2"));
  EXPECT_EQ(preview.sample().captain.bondLevels.at(bond.id), 6);
  EXPECT_EQ(preview.sample().player.silver, silver - next->silver);
  EXPECT_EQ(preview.sample().captain.bondLevels.size(), 1U);
}

// The upgrade's five grade lines are the bond's star grades, reached at its first level, its last and evenly between:
// each shows the bonus of the level that reaches it in its own attribute, and the grades reached are marked. An HP
// bond's lines say HP and show no attack icon.
TEST_F(CaptainScreens, TheBondUpgradeShowsEachGradesBonus) {
  preview.sample().captain.bondLevels[1] = 10;
  Node& popup = preview.open("HEROYUAN");
  const std::tuple<const char*, const char*, bool> kGrades[] = {
      {"+39", "공격+0%", true},     {"+260", "공격+0%", true},    {"+3240", "공격+5%", true},
      {"+6240", "공격+10%", false}, {"+9240", "공격+15%", false},
  };
  for (std::size_t at = 0; at < std::size(kGrades); ++at) {
    const auto& [amount, bonus, reached] = kGrades[at];
    const std::string grade = std::to_string(at + 1);
    SCOPED_TRACE(grade);
    EXPECT_EQ(test::textAt(popup, "panel/s" + grade), amount);
    EXPECT_EQ(test::textAt(popup, "panel/labadd" + grade), bonus);
    EXPECT_TRUE(popup.at("panel/imgAdd" + grade).visible);
    EXPECT_EQ(popup.at("panel/i" + grade).visible, reached);
  }
  preview.close(popup);

  Node& page = preview.open("ui/heroui/HeroJiBan");
  Node* hpRow = page.at("Image_364/bonds").children().front()->children()[1].get();
  ASSERT_EQ(test::textAt(*hpRow, "labadd"), "HP+0%");
  EXPECT_FALSE(hpRow->at("imgAdd").visible);
  tap(hpRow->at("Button_1"));
  ASSERT_EQ(screen(), "ui/heroui/HeroYuan");
  EXPECT_EQ(test::textAt(top(), "panel/labadd5"), "HP+15%");
  EXPECT_EQ(test::textAt(top(), "panel/s3"), "+32400");
  EXPECT_FALSE(top().at("panel/imgAdd1").visible);
}

// A bond row shows the star grade that its level reaches, in words and in stars, and its flat bonus as the upgrade's
// grade lines do; a bond whose members are not all held says that it is not activated. Raised by its popup to the
// fifth level, the first bond stands at its second grade on the page beneath, and its bond skill at that level.
TEST_F(CaptainScreens, ABondRowShowsItsGradeEffectAndActivation) {
  const auto& bonds = preview.tables().load(data::Config_HeroYuan);
  const data::Bond& first = bonds.at(1);
  preview.sample().captain.bondLevels[first.id] = 4;
  Node& page = preview.open("ui/heroui/HeroJiBan");
  const auto rowAt = [&page](std::size_t at) { return rowsOf(page.at("Image_364/bonds"))[at]; };
  const auto starsOf = [](Node& row) {
    int shown = 0;
    for (const char* star : {"s1", "s2", "s3", "s4", "s5"}) shown += row.at(star).visible ? 1 : 0;
    return shown;
  };
  EXPECT_EQ(test::textAt(*rowAt(0), "dengji"), "1성 인연:");
  EXPECT_EQ(test::textAt(*rowAt(0), "effect"), "공격 +" + data::numberText(data::bondLevel(first, 4)->bonus.flat));
  EXPECT_EQ(starsOf(*rowAt(0)), 1);
  // 바스티안 and 라시드 are not held; 로렌조 is, so the old comrades are activated.
  EXPECT_TRUE(rowAt(0)->at("inactive").visible);
  EXPECT_FALSE(rowAt(2)->at("inactive").visible);
  EXPECT_NE(test::textAt(page, "labOpenDesp"), "");
  EXPECT_EQ(test::textAt(page, "skill_box_1/num_txt"), "4");
  EXPECT_EQ(test::textAt(page, "skill_box_2/num_txt"), "1");

  const auto next = data::bondLevel(first, 5);
  ASSERT_TRUE(next);
  for (const data::MaterialCost& cost : next->materials) preview.sample().items[cost.itemId] += cost.count;
  test::promoteBondMembers(preview.sample(), first);
  tap(rowAt(0)->at("Button_1"));
  ASSERT_EQ(screen(), "ui/heroui/HeroYuan");
  tap(top().at("panel/Button_2"));
  ASSERT_EQ(preview.sample().captain.bondLevels.at(first.id), 5);
  EXPECT_EQ(test::textAt(*rowAt(0), "dengji"), "2성 인연:");
  EXPECT_EQ(test::textAt(*rowAt(0), "effect"), "공격 +260");
  EXPECT_EQ(starsOf(*rowAt(0)), 2);
  EXPECT_EQ(test::textAt(page, "skill_box_1/num_txt"), "5");
}

// The upgrade of a bond is the bonds' own: from the captain preview's bond rows too it refuses below their level. Open,
// it raises a bond only once every member is held and promoted past the rank that its condition line names.
TEST_F(CaptainScreens, ABondIsRaisedOnlyAtItsLevelAndWithItsMembersPromoted) {
  const int open = test::shipped(data::Config_GameData).newBie.openLvs.at("jiban").lv;
  const data::Bond& bond = test::shipped(data::Config_HeroYuan)
                               .at(test::shipped(data::Config_Hero).at(preview.sample().captain.id).heroYuan[2]);
  const auto openRow = [this] {
    Node& strip = *preview.open("HEROINFO").search("RightNode");
    tap(strip.at("Button_1"));
    tap(rowsOf(strip.at("Image_1044"))[2]->at("Button_1"));
  };
  preview.sample().player.level = open - 1;
  openRow();
  EXPECT_EQ(preview.findOpen("ui/heroui/HeroYuan"), nullptr);
  ASSERT_NE(preview.findOpen("ui/common/FloatMessage"), nullptr);

  preview.sample().player.level = open;
  test::promoteBondMembers(preview.sample(), bond);
  for (const int rank : {data::kBondRaisedPastRank, data::kBondRaisedPastRank + 1}) {
    SCOPED_TRACE(rank);
    for (app::Sample::HeldCaptain& other : preview.sample().otherCaptains) other.rank = rank;
    preview.sample().captain.rank = rank;
    openRow();
    Node* popup = preview.findOpen("ui/heroui/HeroYuan");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(test::textAt(*popup, "panel/Text_59"), std::to_string(data::kBondRaisedPastRank));
    const bool raises = rank > data::kBondRaisedPastRank;
    EXPECT_EQ(popup->at<scene::ButtonNode>("panel/Button_2").enabled, raises);
    const int before = bondLevelHeld(&preview.sample().captain, bond);
    tap(popup->at("panel/Button_2"));
    EXPECT_EQ(bondLevelHeld(&preview.sample().captain, bond), before + (raises ? 1 : 0));
    preview.close(*popup);
  }
}

// A bond row of the captain previews opens the upgrade of its own bond, for the captain that they preview: the first
// row of 토비아스, not held, whose one bond is the master and pupil of 에드먼드, 마르타 and himself, cannot be raised;
// the third row of the held 에드먼드 is his old comrades with 로렌조, and can.
TEST_F(CaptainScreens, APreviewedBondRowOpensItsOwnBondForThePreviewedCaptain) {
  struct Case {
    int captain;
    std::size_t row;
    std::string secondMember;
    bool thirdHead, raises;
  };
  const auto& heroes = test::shipped(data::Config_Hero);
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("jiban").lv;
  for (const Case& c : {Case{1006, 0, "마르타", true, false}, Case{1001, 2, "로렌조", false, true}}) {
    SCOPED_TRACE(c.captain);
    if (c.raises) {
      const auto& bonds = test::shipped(data::Config_HeroYuan);
      test::promoteBondMembers(preview.sample(), bonds.at(heroes.at(c.captain).heroYuan[c.row]));
    }
    // Opened on its own, the preview shows the captain in view; a time-limited slot hands it another.
    Node& screen = preview.open("HEROINFO");
    if (c.captain != preview.sample().viewedCaptain().id) previewCaptain(preview, screen, heroes.at(c.captain));
    Node& strip = *screen.search("RightNode");
    tap(strip.at("Button_1"));
    const std::vector<Node*> rows = rowsOf(strip.at("Image_1044"));
    ASSERT_GT(rows.size(), c.row);
    tap(rows[c.row]->at("Button_1"));
    Node* popup = preview.findOpen("ui/heroui/HeroYuan");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(test::textAt(*popup, "panel/node1/Text_Name"), c.secondMember);
    EXPECT_EQ(popup->at("panel/node2").visible, c.thirdHead);
    EXPECT_EQ(popup->at<scene::ButtonNode>("panel/Button_2").enabled, c.raises);
    preview.close(*popup);
  }
}

TEST(CaptainCard, EveryCardHoldsEachSharedNameOnce) {
  const char* const names[] = {
      "hero_img", "Image_q",     "hero_box",     "kuang", "country_type", "star1",     "star2",      "star3", "star4",
      "star5",    "Image_shili", "Image_wenhao", "zizhi", "name_txt",     "gong",      "wu_txt",     "fang",  "zhi_txt",
      "bing",     "tong_txt",    "haojin",       "food",  "Image_261",    "Image_391", "Node_Sprite"};
  for (const char* card : {"ui/heroui/NodeHero", "ui/heroui/NodeHero_copy", "ui/heroui/MingjiangNodeHero",
                           "ui/activity/TimeLimitShenJiangHeroNode"}) {
    SCOPED_TRACE(card);
    const auto root = layout::layouts().create(card);
    for (const char* name : names) {
      int count = 0;
      scene::walk(*root, [&](Node& node) { count += node.name == name ? 1 : 0; });
      EXPECT_EQ(count, 1) << name;
    }
    EXPECT_EQ(root->children().front()->name, "hero_img");
    EXPECT_EQ(root->children().back()->name, "Node_Sprite");
  }
}

/// Art in which every picture is as small as the blank one.
struct TinyArt : scene::Metrics {
  std::optional<scene::Size> pictureSize(const scene::Texture&) const override { return scene::Size{2, 2}; }
  scene::Size textSize(const scene::TextRecord&) const override { return {80, 20}; }
};

// A blank picture that marks out an area, or a touch target, must not shrink to its picture once real art is loaded.
TEST(BlankAreas, KeepTheirRecordedSizeUnderRealArt) {
  const std::tuple<const char*, const char*, scene::Size> areas[] = {
      {"ui/heroui/HeroUpLv", "expItemBox", {650, 360}},
      {"ui/heroui/HeroZhuanjing", "Node_xian_right/btn_gonghzong5", {180, 70}},
      {"ui/home/PlayerSysButton", "Button_1", {200, 80}},
      {"ui/home/MountList", "Image_1", {600, 130}},
      {"ui/home/PlayerSysMountChange", "panel", {600, 600}},
  };
  for (const auto& [path, node, size] : areas) {
    SCOPED_TRACE(path);
    const auto root = layout::layouts().create(path);
    EXPECT_EQ(root->at(node).extent(TinyArt{}), size) << node;
  }
}

// The mastery grades are titled by the captain's masteries, a grade's level-up comes under the same title, and a
// training slot opens the popup of its own training.
TEST_F(CaptainScreens, SkillPagesShowTheCaptainsOwnMasteriesAndTrainings) {
  const data::Hero& captain = *test::shipped(data::Config_Hero).begin();
  const auto& masteries = test::shipped(data::Config_SoldierMastery);
  const auto& skills = test::shipped(data::Config_HeroSkill);
  const std::string left = masteries.at(captain.soldierMasteryId[0]).name;
  const std::string right = masteries.at(captain.soldierMasteryId[1]).name;
  const std::string training = "panel/node1/Image_14/";
  test::play(
      *this,
      {
          {"ui/heroui/HeroZhuanjing", {}, "", "Node_xian_right/btn_gonghzong4/Text_1_Copy", right + " 4"},
          {"ui/heroui/HeroZhuanjing",
           {"Node_xian_left/btn_gonghzong3"},
           "ui/heroui/HeroZhuanJingLvUp",
           "panel/Text_title",
           left + " 3"},
          {"ui/heroui/HeroZhuanjing",
           {"Node_xian_right/btn_gonghzong5"},
           "ui/heroui/HeroZhuanJingLvUp",
           "panel/Text_title",
           right + " 5"},
          // The fifth grade's frame tells of the second mastery's second skill, the second grade's of its first.
          {"ui/heroui/HeroZhuanjing",
           {"Node_xian_right/btn_gonghzong5/Image_474"},
           "ui/heroui/ZhuanJingTips",
           "Text_1",
           skills.at(*masteries.at(captain.soldierMasteryId[1]).skill2).name},
          {"ui/heroui/HeroZhuanjing",
           {"Node_xian_left/btn_gonghzong2/Image_474"},
           "ui/heroui/ZhuanJingTips",
           "Text_1",
           skills.at(*masteries.at(captain.soldierMasteryId[0]).skill1).name},
          // That one works without a formula: its words stand as the table has them.
          {"ui/heroui/HeroZhuanjing",
           {"Node_xian_left/btn_gonghzong2/Image_474"},
           "ui/heroui/ZhuanJingTips",
           "Text_2",
           skills.at(*masteries.at(captain.soldierMasteryId[0]).skill1).desc},
          // Grade 2 holds levels 11 to 20, and its first is the next to reach.
          {"ui/heroui/HeroZhuanjing",
           {"Node_xian_left/btn_gonghzong2"},
           "ui/heroui/HeroZhuanJingLvUp",
           "panel/Text_37_Copy1",
           "방어 +295"},
          {"ui/heroui/HeroZhuanjing",
           {"Node_xian_left/btn_gonghzong2"},
           "ui/heroui/HeroZhuanJingLvUp",
           "panel/Text_23_Copy_0",
           "200000"},
          {"ui/heroui/HeroZhuanjing",
           {"Node_xian_left/btn_gonghzong2"},
           "ui/heroui/HeroZhuanJingLvUp",
           "panel/Text_23_Copy",
           "20"},
          // The eleventh skill level needs a captain of level 11.
          {"HEROSKILLLVUP", {}, {}, "panel/tip", {}, true},
          {"HEROSKILLLVUP", {}, {}, "panel/tip/text", "요구 영웅 레벨: 11"},
          // The page's panel says so at its foot, in the place of the button.
          {"ui/heroui/NodeSkill", {}, {}, "ProjectNode_1/panel/tip/text", "요구 영웅 레벨: 11"},
          {"ui/heroui/NodeSkill", {}, {}, "ProjectNode_1/panel/LvUp_Button", {}, false},
          // At the first rank only the first skill is open: the second opens at the second rank, and no rank of the
          // tables opens the fourth.
          {"ui/heroui/NodeSkill", {"skill_box_2"}, {}, "ProjectNode_1/panel/tip/text", "요구 영웅 레벨: 진급 2"},
          {"ui/heroui/NodeSkill", {"skill_box_2"}, {}, "ProjectNode_1/panel/LvUp_Button", {}, false},
          {"ui/heroui/NodeSkill", {"skill_box_4"}, {}, "ProjectNode_1/panel/tip/text", "요구 영웅 레벨: 미오픈"},
          // A shut skill has no level: its box shows none, and the panel neither its level nor a price for the next.
          {"ui/heroui/NodeSkill", {}, {}, "skill_box_2/num_txt", {}, false},
          {"ui/heroui/NodeSkill", {}, {}, "skill_box_1/num_txt", {}, true},
          {"ui/heroui/NodeSkill", {"skill_box_2"}, {}, "ProjectNode_1/panel/CountDown", {}, false},
          {"ui/heroui/NodeSkill", {"skill_box_4"}, {}, "ProjectNode_1/panel/CurLvText", {}, false},
          {"ui/heroui/NodeSkill", {"skill_box_2", "skill_box_1"}, {}, "ProjectNode_1/panel/CountDown", {}, true},
          {"ui/heroui/NodeSkill",
           {"skill_box_3", "skill_box_1"},
           {},
           "ProjectNode_1/panel/tip/text",
           "요구 영웅 레벨: 11"},
          // None of the item is held.
          {"ui/heroui/HeroZhuanjing",
           {"Node_xian_left/btn_gonghzong2"},
           "ui/heroui/HeroZhuanJingLvUp",
           "panel/Text_23",
           "0"},
          {"ui/heroui/HeroSelectZhuanJing", {}, "", "Text_bingzhong1", left},
          {"ui/heroui/HeroSelectZhuanJing", {}, "", "Text_miaoshu2", masteries.at(captain.soldierMasteryId[1]).desc},
          // No mastery is chosen yet: the first choice is free, and the page offers it.
          {"ui/heroui/HeroSelectZhuanJing", {}, "", "Node_4/Button_1", {}, false},
          {"ui/heroui/HeroSelectZhuanJing", {}, "", "Button_3", {}, true},
          {"ui/heroui/HeroZhuanjing", {}, "", "Button_31", {}, true},
          {"ui/heroui/HeroZhuanjing", {}, "", "Button_31_Copy", {}, false},
          {"ui/heroui/HeroZhuanJingAttribute", {}, "", "Text_1_Copy2", "방어: 0"},
          {"ui/heroui/HeroZhuanJingAttribute", {}, "", "Text_1312", {}, false},
          // The sample captain trains in the set of its ship type at the first rank.
          {"ui/heroui/NodeExercise", {}, "", "equip_3/Image_16/Text_2", "+430"},
          {"ui/heroui/NodeExercise",
           {"equip_1"},
           "ui/heroui/NewHeroGetEquip",
           training + "Image_265/name1",
           "화창 훈련"},
          {"ui/heroui/NodeExercise", {"equip_2"}, "ui/heroui/NewHeroGetEquip", training + "Image_265/ability", "+22"},
          {"ui/heroui/NodeExercise",
           {"equip_4"},
           "ui/heroui/NewHeroGetEquip",
           training + "Image_265_Copy/intro",
           "선장 레벨이 1레벨 달성하여야 됩니다."},
          // Every slot is open at the captain's level, but none of the material is held: the condition line goes,
          // each slot says it is not trained, and the one-tap training trains none and opens the first slot.
          {"ui/heroui/NodeExercise",
           {"equip_4"},
           "ui/heroui/NewHeroGetEquip",
           training + "Image_265_Copy/intro",
           {},
           false},
          {"ui/heroui/NodeExercise", {"equip_4"}, "ui/heroui/NewHeroGetEquip", training + "getequip", {}, true},
          {"ui/heroui/NodeExercise", {"equip_4"}, "ui/heroui/NewHeroGetEquip", training + "Image_265_Copy/curNum", "0"},
          {"ui/heroui/NodeExercise", {"equip_4"}, "ui/heroui/NewHeroGetEquip", training + "active", {}, false},
          {"ui/heroui/NodeExercise", {}, "", "equip_1/status1", {}, true},
          {"ui/heroui/NodeExercise", {}, "", "equip_1/status", {}, false},
          {"ui/heroui/NodeExercise", {}, "", "equip_1/kaiqi", {}, false},
          {"ui/heroui/NodeExercise",
           {"Button_equip_once"},
           "ui/heroui/NewHeroGetEquip",
           training + "Image_265/name1",
           "화창 훈련"},
      });
}

// The free choice makes the captain follow the mastery of its column: the page under the popup shows the medallion to
// switch, and the popup opened again offers the paid switch, the followed mastery's button grey. The overview sums
// the bonuses of the levels reached in the mastery followed.
TEST_F(CaptainScreens, TheFirstMasteryChoiceIsFreeAndTheOverviewSumsTheFollowedMastery) {
  const MasteriesOpen open;
  const data::Hero& captain = test::shipped(data::Config_Hero).at(1001);
  const data::Mastery& mastery = test::shipped(data::Config_SoldierMastery).at(captain.soldierMasteryId[1]);
  const std::string second = mastery.name;
  const auto skillOf = [&](int which) {
    return test::shipped(data::Config_HeroSkill).at(*(which == 1 ? mastery.skill1 : mastery.skill2)).name;
  };
  preview.open("HEROATTRIBUI");
  tap("panel/Zhuanjing");
  Node* medallion = top().search("Button_31");
  ASSERT_NE(medallion, nullptr);
  tap(*medallion);
  ASSERT_EQ(screen(), "ui/heroui/HeroSelectZhuanJing");
  tap("Button_4");
  EXPECT_EQ(screen(), "ui/heroui/HeroAttribUI");
  EXPECT_EQ(preview.sample().captain.mastery, 1);
  EXPECT_FALSE(medallion->visible);
  EXPECT_TRUE(top().search("Button_31_Copy")->visible);
  // The track not followed stands faded; the followed one, and both open ones, in their own colours.
  EXPECT_LT(top().search("Node_xian_left")->opacity, 255);
  EXPECT_EQ(top().search("Node_xian_right")->opacity, 255);
  EXPECT_EQ(top().search("Node_xian_right")->at("btn_gonghzong1/Text_1_Copy").colour, scene::Colour{});
  // With no level reached yet, the captain stands at the first grade: there is no grade 0.
  test::play(*this, {{"ui/heroui/HeroZhuanJingAttribute", {}, "", "Text_1312", second + " 1"}});
  preview.sample().captain.masteryLevels[1] = 11;
  test::play(*this,
             {
                 {"ui/heroui/HeroSelectZhuanJing", {}, "", "Button_4", {}, false},
                 {"ui/heroui/HeroSelectZhuanJing", {}, "", "Node_4/Button_1", {}, true},
                 {"ui/heroui/HeroZhuanJingAttribute", {}, "", "Text_1312", second + " 2"},
                 // Its first eleven levels: the first grade's ten, and the second's first.
                 {"ui/heroui/HeroZhuanJingAttribute", {}, "", "Text_1_Copy1", "공격: 88"},
                 {"ui/heroui/HeroZhuanJingAttribute", {}, "", "Text_1_Copy3", "HP: 2640"},
                 {"ui/heroui/HeroZhuanJingAttribute", {}, "", "Text_1_Copy4", "크리티컬 피해 저항: 3%"},
                 // The fifth row would name the fourth's attributes again.
                 {"ui/heroui/HeroZhuanJingAttribute", {}, "", "Text_1_Copy9", {}, false},
                 {"ui/heroui/HeroZhuanJingAttribute", {}, "", "ScrollView_2/skill2", second + " 2  " + skillOf(1)},
                 {"ui/heroui/HeroZhuanJingAttribute", {}, "", "ScrollView_2/skill5", second + " 5  " + skillOf(2)},
             });
  EXPECT_FALSE(preview.open("ui/heroui/HeroSelectZhuanJing").at<scene::ButtonNode>("Node_4/Button_2").enabled);
  // The second grade is reached, the fifth not yet: its skill is faded.
  Node& overview = preview.open("ui/heroui/HeroZhuanJingAttribute");
  EXPECT_EQ(overview.at("ScrollView_2/skill2").opacity, 255);
  EXPECT_LT(overview.at("ScrollView_2/skill5").opacity, 255);
  EXPECT_FALSE(overview.at<scene::TextNode>("ScrollView_2/desc2").text.empty());
}

// A captain whose row lists a fourth bond shows four bond rows.
TEST(CaptainTables, TheBondsPageHasARowForEachBondOfTheCaptain) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_Hero.json", R"("heroYuan": "1,31,5")", R"("heroYuan": "1,31,5,2")");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  Node& page = player.preview.open("ui/heroui/HeroJiBan");
  std::vector<std::string> names;
  for (const auto& block : page.at("Image_364/bonds").children()) {
    for (const auto& row : block->children()) names.push_back(test::textAt(*row, "name"));
  }
  ASSERT_EQ(names.size(), 4U);
  EXPECT_EQ(names.back(), test::shipped(data::Config_HeroYuan).at(2).name);
}

// The bonds page has a row for each of the captain's bonds, named from the bond table, with a head for each member.
TEST_F(CaptainScreens, TheBondRowsAreTheCaptainsBonds) {
  Node& page = preview.open("ui/heroui/HeroJiBan");
  std::vector<Node*> rows;
  for (const auto& block : page.at("Image_364/bonds").children()) {
    for (const auto& row : block->children()) rows.push_back(row.get());
  }
  ASSERT_EQ(rows.size(), 3U);
  // The first captain's bonds are 1, 31 and 5, of three, three and two members.
  EXPECT_EQ(test::textAt(*rows[0], "name"), "세 바다의 맹세");
  EXPECT_EQ(test::textAt(*rows[2], "name"), "오랜 동료");
  EXPECT_TRUE(rows[2]->at("node1").visible);
  EXPECT_FALSE(rows[2]->at("node2").visible);
  EXPECT_EQ(test::textAt(*rows[1], "labadd"), "HP+0%");
  // The heads are the members': bond 5 joins the shown captain, of one star at level 10, and 1004, of two at level 8;
  // a member not held, as 2001 of bond 1, shows no level.
  EXPECT_EQ(test::textAt(rows[2]->at("node1"), "Text_Lv"), "8");
  EXPECT_TRUE(rows[2]->at("node1/star2").visible);
  EXPECT_FALSE(rows[2]->at("node/star2").visible);
  EXPECT_EQ(test::textAt(rows[2]->at("node"), "Text_Lv"), "10");
  EXPECT_FALSE(rows[0]->at("node1/Text_Lv").visible);
  // The boxes are the captain's bond skills.
  const auto& skills = test::shipped(data::Config_HeroSkill);
  const int bondSkill = test::shipped(data::Config_Hero).at(1001).yuanskill.at(0);
  EXPECT_EQ(page.at<scene::ImageNode>("skill_box_1/child").texture.name,
            "icons_skill" + std::to_string(skills.at(bondSkill).icon) + ".png");

  // A row's view button opens the upgrade of its own bond, priced from the bond's next level: bond 5 of two members
  // asks 10000 silver for its second.
  tap(rows[2]->at("Button_1"));
  ASSERT_EQ(screen(), "ui/heroui/HeroYuan");
  EXPECT_TRUE(top().at("panel/node1").visible);
  EXPECT_FALSE(top().at("panel/node2").visible);
  EXPECT_EQ(test::textAt(top(), "panel/gold"), "10000");
}

// Without a captain in the tables the growth pages open with their templates' placeholders.
TEST(CaptainPages, OpenWithoutACaptain) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_Hero.json", "[]");
  data::Tables tables(folder.path());
  test::Player player(tables);
  for (const char* page : {"ui/heroui/NodeSkill", "ui/heroui/HeroSkillLvUp", "ui/heroui/HeroZhuanjing",
                           "ui/heroui/HeroSelectZhuanJing", "ui/common/ShowSkillInfo"}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(test::errorOf([&] { player.preview.open(page); }), "");
  }
  EXPECT_EQ(test::textAt(player.preview.open("ui/heroui/HeroSelectZhuanJing"), "Text_bingzhong1"),
            test::textAt(*layout::layouts().create("ui/heroui/HeroSelectZhuanJing"), "Text_bingzhong1"));
}

}  // namespace
}  // namespace keel::app

namespace keel::app {
namespace {

// A training's sources: the hunts that yield its material, and the voyage trials that pay it, each
// locked with its opening level while the sample player, at level 10, is below its chapter's.
TEST_F(CaptainScreens, ATrainingsSourcesAreTheStagesThatYieldItsMaterial) {
  const std::string half = "panel/node2/";
  test::play(
      *this,
      {
          // The hunts that yield it share a name: each cell tells its own by its port and number.
          {"ui/heroui/NodeExercise", {"equip_1"}, "ui/heroui/NewHeroGetEquip", half + "node1/name", "발렌시아 2"},
          {"ui/heroui/NodeExercise", {"equip_1"}, "ui/heroui/NewHeroGetEquip", half + "node2/name", "항구 전투 1"},
          {"ui/heroui/NodeExercise", {"equip_1"}, "ui/heroui/NewHeroGetEquip", half + "node3/name", "항구 전투 2"},
          {"ui/heroui/NodeExercise", {"equip_1"}, "ui/heroui/NewHeroGetEquip", half + "node1/suo", {}, false},
          {"ui/heroui/NodeExercise", {"equip_1"}, "ui/heroui/NewHeroGetEquip", half + "icon1/name", "최초의 항해 1"},
          // A trial opens at its chapter's level or the trials' own, whichever is later: level 20 for a chapter of 15.
          {"ui/heroui/NodeExercise", {"equip_1"}, "ui/heroui/NewHeroGetEquip", half + "icon1/limit", "Lv20 오픈"},
          {"ui/heroui/NodeExercise", {"equip_1"}, "ui/heroui/NewHeroGetEquip", half + "icon3/limit", "Lv25 오픈"},
          // The one-tap training, short of the first training's material, opens that training with the same sources.
          {"ui/heroui/NodeExercise",
           {"Button_equip_once"},
           "ui/heroui/NewHeroGetEquip",
           half + "node1/name",
           "발렌시아 2"},
          {"ui/heroui/NodeExercise",
           {"Button_equip_once"},
           "ui/heroui/NewHeroGetEquip",
           half + "icon1/name",
           "최초의 항해 1"},
      });
}

// The list's bar leads to the level-up, whose own bar raises the fleet one level once its power reaches the next:
// with no level held, the captains' 10366 has reached the first level and falls short of the second, 11100. The
// level's bonus goes to every captain held, on the card and in the fleet's power, and the list's bar shows the level
// raised.
TEST_F(CaptainScreens, TheFleetLevelUpRaisesTheLevelThatThePowerReaches) {
  preview.sample().fleetPowerLevel = 0;
  Node& list = preview.open("HEROUI");
  tap(list.at("node2/Button_1"));
  ASSERT_EQ(screen(), "ui/heroui/WuShengLvUp");
  const std::string bar = "panel/node2/";
  ASSERT_TRUE(top().at<scene::ButtonNode>(bar + "Button_1").enabled);
  EXPECT_EQ(test::textAt(top().at(bar + "Node_dengji"), "label"), "0");
  EXPECT_EQ(test::textAt(top(), bar + "Text_1"), "0 남음");
  EXPECT_EQ(top().at<scene::ProgressBarNode>(bar + "LoadingBar_1").percent, 100);
  tap(bar + "Button_1");
  EXPECT_EQ(preview.sample().fleetPowerLevel, 1);
  EXPECT_EQ(test::textAt(top().at(bar + "Node_dengji"), "label"), "1");
  EXPECT_EQ(test::textAt(top(), "panel/node1/panel/Node_Left/atk"), "+4");
  EXPECT_EQ(test::textAt(top(), "panel/node1/panel/Node_Right/lv"), "2");
  // The shown captain's 931 attack, 217 defence and 80769 HP gain level 1's 4, 2 and 40, and his power 2871 their
  // 4 + 3 + 0.8; the fleet's total is still the sum over the captains held, short of the second level.
  const std::int64_t power = fleetPower(preview);
  EXPECT_EQ(test::textAt(top(), bar + "process"), std::to_string(power) + "/11100");
  EXPECT_LT(power, 11100);
  EXPECT_FALSE(top().at<scene::ButtonNode>(bar + "Button_1").enabled);
  tap(bar + "Button_1");
  EXPECT_EQ(preview.sample().fleetPowerLevel, 1);
  EXPECT_EQ(test::textAt(list.at("node2/Node_dengji"), "label"), "1");
  Node& detail = preview.open("HEROATTRIBUI");
  EXPECT_EQ(test::textAt(detail, "Layout/firstNode/card/hero_box/wu_txt"), "935");
  EXPECT_EQ(test::textAt(detail, "Layout/firstNode/card/hero_box/tong_txt"), "80809");
  EXPECT_EQ(test::textAt(detail, "Layout/firstNode/card/hero_box/Image_261/power"), "2879");
  std::int64_t sum = 0;
  for (const Sample::Captain* held : fleetLeaders(preview.sample())) {
    sum += *powerOf(preview, test::shipped(data::Config_Hero).at(held->id), heldAs(*held));
  }
  EXPECT_EQ(power, sum);
}

// The level-up sets the list's fleet power bar under the bonuses, at the foot of the screen: one bar shows, the
// popup's, while it stands over the list, and the list's own comes back once it closes.
TEST_F(CaptainScreens, TheFleetLevelUpShowsOneBarOverTheList) {
  scene::Node& list = preview.open("HEROUI");
  tap(list.at("node2/Button_1"));
  ASSERT_EQ(screen(), "ui/heroui/WuShengLvUp");
  preview.advance(0.1);
  EXPECT_TRUE(top().at("panel/node2").visible);
  EXPECT_FALSE(list.at("node2").visible);
  tap("panel/Button_Close");
  ASSERT_EQ(screen(), "ui/heroui/HeroUi");
  preview.advance(0.1);
  EXPECT_TRUE(list.at("node2").visible);
}

// Short of the first level the fleet stands at level 0 and its bonus adds nothing; at the last level, raised there,
// the bar reads the power alone, with no level ahead to count towards.
TEST_F(CaptainScreens, TheFleetBonusBeforeTheFirstLevelAndPastTheLast) {
  const auto& levels = test::shipped(data::Config_Wusheng);
  const std::string left = "panel/node1/panel/Node_Left/";
  // The shown captain alone, at the first level, and no level held.
  preview.sample().fleetPowerLevel = 0;
  preview.sample().otherCaptains.clear();
  preview.sample().captain.level = 1;
  ASSERT_LT(fleetPower(preview), levels.begin()->needTotalPower);
  preview.open("WUSHENGLVUP");
  EXPECT_EQ(test::textAt(top(), left + "lv"), "0");
  for (const char* value : {"atk", "def", "maxHp"}) EXPECT_EQ(test::textAt(top(), left + value), "+0") << value;
  EXPECT_EQ(test::textAt(top(), "panel/node1/panel/Node_Right/lv"), "1");
  preview.close(top());

  preview.sample().captain.level = test::shipped(data::Config_HeroLv).keys().back();
  preview.sample().captain.star = 5;
  preview.sample().fleetPowerLevel = levels.keys().back();
  const std::int64_t power = fleetPower(preview);
  ASSERT_GT(power, std::prev(levels.end())->needTotalPower);
  preview.open("WUSHENGLVUP");
  EXPECT_TRUE(top().at("panel/node1/panel/Node_Right/maxLv").visible);
  // There is no level ahead to number.
  EXPECT_FALSE(top().at("panel/node1/panel/Node_Right/lv").visible);
  EXPECT_FALSE(top().at("panel/node1/panel/Node_Right/Image_ji").visible);
  EXPECT_EQ(test::textAt(top(), "panel/node2/process"), std::to_string(power));
}

// The bar's total power starts right after its label, clear of it, from the sample's five digits to the end's seven.
TEST(FleetBar, ThePowerStandsRightAfterItsLabel) {
  for (const test::State state : {test::State::sample, test::State::end}) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player(state);
    Node& bar = player.preview.open("HEROUI").at("node2");
    const auto& canvas = player.canvas;
    Node& figure = bar.at("pos1/label");
    const double left = bar.at("pos1").position.x + figure.bounds(canvas).x;
    const double label = bar.at("jia").bounds(canvas).right();
    EXPECT_EQ(test::textAt(bar, "pos1/label"), std::to_string(fleetPower(player.preview)));
    EXPECT_GE(left, label);
    EXPECT_LE(left, label + 10);
  }
}

// The fragment sources list the captain's own trial stages after its ports: each stage cell sits in its place in the
// list, names the stage and, as no port holds it, its number from the stage's own words, the two texts clear of each
// other on the cell's back.
TEST_F(CaptainScreens, FragmentSourceStagesSitInTheirCellsAndSayWhichStage) {
  const data::Hero& captain = test::shipped(data::Config_Hero).at(preview.sample().captain.id);
  const auto stages = data::instancesYielding(test::shipped(data::Config_InstanceData), captain.needSoul);
  ASSERT_FALSE(stages.empty());
  preview.open("GETHEROSOUL");
  std::vector<Node*> cells;
  scene::walk(top(), [&](Node& node) {
    if (node.name == "stage") cells.push_back(&node);
  });
  ASSERT_EQ(cells.size(), stages.size());
  for (std::size_t at = 0; at < cells.size(); ++at) {
    Node& cell = *cells[at]->children().front();
    EXPECT_EQ(test::textAt(cell, "inst"), stages[at]->name);
    EXPECT_EQ(test::textAt(cell, "city"), stages[at]->desc);
    const scene::Rect back = cell.at("back").bounds(canvas);
    const scene::Rect place{cell.position.x + back.x, cell.position.y + back.y, back.width, back.height};
    EXPECT_GE(place.x, 0);
    EXPECT_GE(place.y, 0);
    EXPECT_LE(place.right(), cells[at]->size->width);
    EXPECT_LE(place.top(), cells[at]->size->height);
    EXPECT_LE(cell.at("inst").bounds(canvas).right(), cell.at("city").bounds(canvas).x);
    EXPECT_LE(cell.at("city").bounds(canvas).right(), cell.at("chapter").bounds(canvas).right());
    EXPECT_LE(cell.at("chapter").bounds(canvas).right(), back.right());
  }
}

// A stage cell leads to where its stage is fought: an adventure book's challenge to its battle, refused below the
// book's level in the book's words; a stage of a port's hunts to that port's hunt choice.
TEST(FragmentSources, AStageCellGoesToItsStage) {
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  test::Player player(tables);
  const data::Hero& captain = tables.load(data::Config_Hero).at(player.preview.sample().captain.id);
  const data::InstanceStage& stage =
      *data::instancesYielding(tables.load(data::Config_InstanceData), captain.needSoul).front();
  const auto& challenges = tables.load(data::Config_ShenjiangChallenge);
  const auto challenge = std::ranges::find(challenges, stage.id, &data::AdventureChallenge::instId);
  ASSERT_NE(challenge, challenges.end());
  const data::AdventureBook& book = tables.load(data::Config_Shenjiang).at(challenge->teamId);
  const auto firstStage = [&player]() -> Node& {
    Node* found = nullptr;
    scene::walk(player.preview.open("GETHEROSOUL"), [&](Node& node) {
      if (!found && node.name == "stage") found = &node;
    });
    if (!found) throw std::logic_error("no stage cell");
    return found->children().front()->at("back");
  };
  // The cell may lie past the list's scrolled view: it is pressed as the list would pass the tap on.
  const auto press = [](Node& back) {
    if (!back.touch || !back.onTap) throw std::logic_error("the stage cell takes no tap");
    back.onTap();
  };
  ASSERT_LT(player.preview.sample().player.level, book.needLv);
  press(firstStage());
  EXPECT_EQ(test::textAt(player.top(), "TxtMsg"), book.name + " Lv" + std::to_string(book.needLv) + " 오픈");
  player.preview.close(player.top());
  player.preview.sample().player.level = book.needLv;
  press(firstStage());
  EXPECT_EQ(player.screen(), "ui/instanceMapUI/ReadyToBattle");
  while (!player.screen().empty()) player.preview.close(player.top());

  tables.edit(data::Config_City).at(2).ordinaryInst = stage.id;
  press(firstStage());
  EXPECT_EQ(player.screen(), "ui/worldMapUI/OrdinaryAndHardInstSelectPanel");
  EXPECT_EQ(player.preview.sample().portInView, 2);
}

// Each grade button shows its track's mastery's picture, and the grades 2 and 5 the icons of its first and second
// skill. A level's bonus is named by the overview's word for its attribute.
// A mastery is pictured alike wherever it shows: on its grade buttons, as the badge of its column in the choice popup,
// and as the badge of the grade line of the overview once the captain follows it.
TEST_F(CaptainScreens, AMasteryIsPicturedAlikeOnEveryScreen) {
  const data::Hero& captain = test::shipped(data::Config_Hero).at(preview.sample().captain.id);
  preview.open("HEROATTRIBUI");
  tap("panel/Zhuanjing");
  Node& page = *top().search("Node_xian_left")->parent();
  const std::string pictures[2] = {
      page.at<scene::ImageNode>("Node_xian_left/btn_gonghzong1/Image_370_Copy_Copy").texture.name,
      page.at<scene::ImageNode>("Node_xian_right/btn_gonghzong1/Image_370_Copy_Copy").texture.name};
  ASSERT_NE(pictures[0], pictures[1]) << captain.soldierMasteryId[0] << " and " << captain.soldierMasteryId[1];
  tap(*page.search("Button_31"));
  ASSERT_EQ(screen(), "ui/heroui/HeroSelectZhuanJing");
  EXPECT_EQ(top().at<scene::ImageNode>("Image_bingzhong1").texture.name, pictures[0]);
  EXPECT_EQ(top().at<scene::ImageNode>("Image_bingzhong2").texture.name, pictures[1]);
  preview.close(top());
  for (const int which : {0, 1}) {
    preview.sample().captain.mastery = which;
    Node& overview = preview.open("HEROZHUANJINGATTRIBUTE");
    EXPECT_TRUE(overview.at("Image_634").visible);
    EXPECT_EQ(overview.at<scene::ImageNode>("Image_634").texture.name, pictures[which]);
    preview.close(overview);
  }
}

TEST_F(CaptainScreens, MasteryGradesShowTheirMasteryAndItsSkills) {
  const data::Hero& captain = test::shipped(data::Config_Hero).at(preview.sample().captain.id);
  const auto& masteries = test::shipped(data::Config_SoldierMastery);
  const auto& skills = test::shipped(data::Config_HeroSkill);
  preview.open("HEROATTRIBUI");
  tap("panel/Zhuanjing");
  Node& page = *top().search("Node_xian_left")->parent();
  for (int which = 0; which < 2; ++which) {
    const data::Mastery& mastery = masteries.at(captain.soldierMasteryId[which]);
    const std::string track = which == 0 ? "Node_xian_left/" : "Node_xian_right/";
    for (int grade = 1; grade <= 5; ++grade) {
      EXPECT_EQ(
          page.at<scene::ImageNode>(track + "btn_gonghzong" + std::to_string(grade) + "/Image_370_Copy_Copy").texture,
          scene::Texture{"heroui_bingzhong" + mastery.icon + ".png"});
    }
    for (const auto& [grade, skill] : {std::pair{2, *mastery.skill1}, {5, *mastery.skill2}}) {
      EXPECT_EQ(
          page.at<scene::ImageNode>(track + "btn_gonghzong" + std::to_string(grade) + "/Image_371_Copy_Copy").texture,
          scene::Texture{"icons_skill" + std::to_string(skills.at(skill).icon) + ".png"});
    }
  }
  tap(page.at("Node_xian_left/btn_gonghzong1"));
  ASSERT_EQ(screen(), "ui/heroui/HeroZhuanJingLvUp");
  EXPECT_EQ(test::textAt(top(), "panel/Text_37_Copy1"), "방어 +175");
  EXPECT_EQ(test::textAt(top(), "panel/Text_37_Copy10"), "크리티컬 피해 저항 +3%");
  // The end of the path pictures the skill that the grade brings, on the second and fifth grades alone.
  EXPECT_FALSE(top().at("panel/Image_82").visible);
  EXPECT_FALSE(top().at("panel/Image_113").visible);
  preview.close(top());
  const data::Mastery& right = masteries.at(captain.soldierMasteryId[1]);
  tap(page.at("Node_xian_right/btn_gonghzong5"));
  ASSERT_EQ(screen(), "ui/heroui/HeroZhuanJingLvUp");
  EXPECT_TRUE(top().at("panel/Image_113").visible);
  EXPECT_EQ(top().at<scene::ImageNode>("panel/Image_82").texture,
            scene::Texture{"icons_skill" + std::to_string(skills.at(*right.skill2).icon) + ".png"});
}

// A skill's tip stands beside the frame that was touched, at the frame's middle, and is kept on the screen.
TEST_F(CaptainScreens, AMasterySkillTipStandsBesideItsFrame) {
  preview.open("HEROATTRIBUI");
  tap("panel/Zhuanjing");
  Node& page = *top().search("Node_xian_left")->parent();
  const scene::Rect screenBox = scene::Rect::of(scene::kDesignSize);
  for (const char* frame : {"Node_xian_left/btn_gonghzong2/Image_474", "Node_xian_left/btn_gonghzong5/Image_474",
                            "Node_xian_right/btn_gonghzong2/Image_474", "Node_xian_right/btn_gonghzong5/Image_474"}) {
    const scene::Vec2 middle = pointOf(page.at(frame));
    tap(page.at(frame));
    ASSERT_EQ(screen(), "ui/heroui/ZhuanJingTips") << frame;
    const scene::Vec2 origin = pointOf(top());
    const scene::Rect bubble{pointOf(top().at("Image_2"), {0, 0}).x, pointOf(top().at("Image_2"), {0, 0}).y,
                             pointOf(top().at("Image_2"), {1, 1}).x - pointOf(top().at("Image_2"), {0, 0}).x,
                             pointOf(top().at("Image_2"), {1, 1}).y - pointOf(top().at("Image_2"), {0, 0}).y};
    EXPECT_LT(std::abs(origin.x - middle.x) + std::abs(origin.y - middle.y), 150) << frame;
    EXPECT_GE(bubble.x, screenBox.x) << frame;
    EXPECT_LE(bubble.right(), screenBox.right()) << frame;
    EXPECT_GE(bubble.y, screenBox.y) << frame;
    EXPECT_LE(bubble.top(), screenBox.top()) << frame;
    preview.close(top());
  }
  // Where nothing pushes it back inside, the tip's point is the frame's middle itself.
  const scene::Vec2 middle = pointOf(page.at("Node_xian_right/btn_gonghzong5/Image_474"));
  tap(page.at("Node_xian_right/btn_gonghzong5/Image_474"));
  EXPECT_NEAR(pointOf(top()).x, middle.x, 1);
  EXPECT_NEAR(pointOf(top()).y, middle.y, 1);
}

}  // namespace
}  // namespace keel::app
