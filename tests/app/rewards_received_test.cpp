#include <fmt/format.h>

#include "app/filling/rewards.h"
#include "app/wiring/shared.h"
#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/captain/recruitment.h"
#include "data/economy/count_ladders.h"
#include "data/economy/famous_captains.h"
#include "data/economy/limited_draw.h"
#include "data/economy/sign_in.h"
#include "data/economy/treasure_draws.h"
#include "data/world/adventure_book.h"
#include "support/player.h"

namespace keel::app {
namespace {

using RewardsReceived = test::Playing;

// Every kind of reward, paid twice, adds its count each time to what the player holds of it; the receiving's switch
// names every kind, so that a kind added later cannot be left out.
TEST_F(RewardsReceived, EveryKindJoinsWhatThePlayerHolds) {
  const auto& heroes = preview.tables().load(data::Config_Hero);
  const auto notHeld =
      std::ranges::find_if(heroes, [this](const data::Hero& hero) { return !holdsCaptain(preview.sample(), hero.id); });
  ASSERT_NE(notHeld, heroes.end());
  const data::Reward kinds[] = {
      {data::RewardType::Gold, 1, 50},
      {data::RewardType::Silver, 1, 2000},
      {data::RewardType::Item, 30013, 800},
      {data::RewardType::Item, 99999, 3},  // an item that the player holds none of
      {data::RewardType::Supplies, 1, 100000},
      {data::RewardType::ExpeditionToken, 1, 5},
  };
  for (const data::Reward& reward : kinds) {
    SCOPED_TRACE(static_cast<int>(reward.type));
    const std::int64_t before = heldCount(preview.sample(), reward).value();
    receive(preview, reward);
    receive(preview, reward);
    EXPECT_EQ(heldCount(preview.sample(), reward), before + 2 * reward.count);
  }
  EXPECT_EQ(preview.sample().player.food, Sample{}.player.food + 200000);
  EXPECT_EQ(preview.sample().player.commandTokens, 10);

  // A captain joins the captains held once, at the first level with its row's stars; the second copy turns into the
  // fragments that the star table gives back for those stars.
  const std::size_t held = preview.sample().otherCaptains.size();
  const data::Reward captain{data::RewardType::Captain, notHeld->id, 1};
  receive(preview, captain);
  ASSERT_TRUE(holdsCaptain(preview.sample(), notHeld->id));
  ASSERT_EQ(preview.sample().otherCaptains.size(), held + 1);
  const Sample::HeldCaptain& joined = preview.sample().otherCaptains.back();
  EXPECT_EQ(joined.level, 1);
  EXPECT_EQ(joined.star, notHeld->star);
  EXPECT_EQ(joined.rank, notHeld->rank);
  EXPECT_EQ(joined.skillLevels, (std::array<int, 4>{1, 1, 1, 1}));
  const auto fragments = [this, &notHeld] { return preview.sample().items[notHeld->needSoul]; };
  const std::int64_t fragmentsBefore = fragments();
  receive(preview, captain);
  EXPECT_EQ(preview.sample().otherCaptains.size(), held + 1);
  const int backNum = preview.tables().load(data::Config_HeroStar).at(notHeld->star).backNum;
  ASSERT_GT(backNum, 0);
  EXPECT_EQ(fragments(), fragmentsBefore + backNum);
  // A captain that the tables do not hold brings nothing.
  receive(preview, data::Reward{data::RewardType::Captain, 999999, 1});
  EXPECT_EQ(preview.sample().otherCaptains.size(), held + 1);
  // The popup that presents a captain already held counts the same fragments.
  scene::Node& popup = preview.open("ui/common/AcquireHero");
  presentCaptain(preview, popup, *notHeld);
  EXPECT_EQ(test::textAt(popup, "Node_info/Text_2"), std::to_string(backNum) + "조각 전환");
  EXPECT_TRUE(popup.at("Node_info/Text_2").visible);
}

// The first recharge's captain joins the captain list, and the bread supply's food reaches the bars.
TEST_F(RewardsReceived, ClaimsReachTheScreensThatShowWhatIsHeld) {
  const std::string food = "node_top/bg_top/Image_food_bg/lbl_food";
  test::play(*this, {
                        {"BAGUI", {}, "", food, "20000"},
                        {"TIMEFOOD", {"panel/Button_12"}, "ui/common/AcquireItems"},
                        {"BAGUI", {}, "", food, "120000"},
                        {"ui/activity/MingMen", {}, "", "node_top/lbl_food", "120000"},
                        {"FIRSTCHARGE", {"panel/Button_12"}, "ui/common/AcquireItems"},
                    });
  ASSERT_TRUE(holdsCaptain(preview.sample(), 2018));
  scene::Node& list = preview.open("HEROUI").at("panel/right_bg/list");
  // The three captains of the sample, then the one received, before the divider.
  scene::Node& cell = *list.children().at(3);
  EXPECT_EQ(test::textAt(cell, "NameText"), "볼프람");
  EXPECT_EQ(test::textAt(cell, "Node_Head/level_bg/level"), "1");
}

// A captain in a reward counts as held once received: none before the first recharge is claimed, and the one that
// it brought after, whose slot in the reward popup opens his preview stamped as owned.
TEST_F(RewardsReceived, TheExplanationOfACaptainCountsItHeld) {
  const data::Reward captain{data::RewardType::Captain, 2018, 1};
  EXPECT_EQ(heldCount(preview.sample(), captain), 0);
  EXPECT_EQ(heldCount(preview.sample(), {data::RewardType::Captain, preview.sample().captain.id, 1}), 1);
  const std::string slot = "panel/Image_Content/slots/Node/bg";
  preview.open("FIRSTCHARGE");
  tap("panel/Button_12");
  tap(slot);
  ASSERT_EQ(screen(), "ui/common/HeroInfo1");
  EXPECT_EQ(top().at<scene::ImageNode>("panel/status").texture.name, "artText2_yiyongyou.png");
}

// A famous captain's purchase brings one of the captain's fragments for each of the quantity that it takes, and both
// bars count them: the detail's and the offer's card.
TEST_F(RewardsReceived, AFamousCaptainPurchaseBringsItsFragments) {
  const data::FamousCaptainOffer& offer = *preview.tables().load(data::Config_Mingjiang).begin();
  const data::Hero& captain = preview.tables().load(data::Config_Hero).at(offer.heroId);
  ASSERT_FALSE(holdsCaptain(preview.sample(), captain.id));
  ASSERT_EQ(preview.sample().items[captain.needSoul], 0);
  const std::string detail = "MINGJIANGDETAIL", bar = "node_top/process";
  test::play(*this, {
                        {detail, {}, "", bar, "0/10"},
                        {detail, {"panel/Button_1"}, "", bar, "1/10"},
                        {detail, {"panel/Button_2"}, "", bar, "11/10"},
                        {detail, {"panel/Button_3"}, "", bar, "21/10"},
                        {detail, {}, "", "panel/pro", std::to_string(offer.maxNum - 21)},
                    });
  EXPECT_EQ(preview.sample().items[captain.needSoul], 21);
  scene::Node& grid = preview.open("ui/activity/MingJiang");
  scene::Node& card = *grid.at("panel/content/cards").children().front()->children().front();
  ASSERT_EQ(test::textAt(card, "hero_box/name_txt"), captain.name);
  EXPECT_EQ(test::textAt(card, "hero_box/Text_bar"), "21/10");
}

// The acquired-captain layer presents the captain that a recruit brought, on every road: the first of the pool that
// the draw draws from stands for the server's draw, and the inn's first candidate for its recruit. (The limited draw's
// pools give fragments, which its own case follows.)
TEST_F(RewardsReceived, ARecruitPresentsTheCaptainThatItBrought) {
  const auto& heroes = preview.tables().load(data::Config_Hero);
  const std::string tavernDrawn = heroes.at(preview.tables().load(data::Config_Recruit).begin()->itemId).name;
  // A player who holds neither the card nor the fragments of the table's first captain, so that the inn offers
  // another first.
  Sample& sample = preview.sample();
  sample.items.erase(heroes.begin()->needSoul);
  sample.captain = sample.otherCaptains.front();
  sample.otherCaptains.erase(sample.otherCaptains.begin());
  ASSERT_FALSE(holdsCaptain(sample, heroes.begin()->id));
  const std::string innFirst = test::textAt(preview.open("INNMAIN"), "panel/node1/name");
  preview.close(top());
  ASSERT_NE(innFirst, heroes.begin()->name);
  ASSERT_NE(tavernDrawn, heroes.begin()->name);
  const std::string layer = "ui/Qublichouse/AcqHeroInfoUI", name = "ProjectNode_1/hero_box/name_txt";
  test::playApart(*this,
                  {
                      {"ui/Qublichouse/QublichouseUI", {"panel/lashenzuo/button_genRecruit"}, layer, name, tavernDrawn},
                      {"ui/Qublichouse/QublichouseUI",
                       {"panel/btn_right", "panel/lashenyou/button_goldOneRecruit"},
                       layer,
                       name,
                       tavernDrawn},
                      {"INNMAIN", {"panel/call"}, layer, name, innFirst},
                      {"ACQHEROINFOUI", {}, {}, name, heroes.begin()->name},
                  });
}

// The captain that a recruit presents joins the captains held, on the tavern's draws and at the inn: one not yet held
// joins their list, and one held already turns into the fragments that its stars give back, as do the nine more of a
// ten-draw, which the reward popup lists over the presentation.
TEST_F(RewardsReceived, ARecruitsCaptainJoinsTheCaptainsHeld) {
  const auto& heroes = preview.tables().load(data::Config_Hero);
  const int drawn = preview.tables().load(data::Config_Recruit).begin()->itemId;
  const data::Hero& captain = heroes.at(drawn);
  struct Road {
    const char* screen;
    std::vector<std::string> taps;
  };
  for (const bool held : {false, true}) {
    for (const Road& road :
         {Road{"ui/Qublichouse/QublichouseUI", {"panel/lashenzuo/button_genRecruit"}},
          Road{"ui/Qublichouse/QublichouseUI", {"panel/btn_right", "panel/lashenyou/button_goldTenRecruit"}}}) {
      SCOPED_TRACE(fmt::format("{} {}", road.taps.back(), held ? "held" : "not held"));
      preview.sample() = Sample{};
      Sample& sample = preview.sample();
      if (!held) {
        std::erase_if(sample.otherCaptains, [&](const Sample::HeldCaptain& other) { return other.id == drawn; });
        if (sample.captain.id == drawn) {
          sample.captain = sample.otherCaptains.front();
          sample.otherCaptains.erase(sample.otherCaptains.begin());
        }
      } else if (!holdsCaptain(sample, drawn)) {
        sample.otherCaptains.push_back({.id = drawn, .level = 1, .star = captain.star, .rank = captain.rank});
      }
      ASSERT_EQ(holdsCaptain(sample, drawn), held);
      const std::size_t others = sample.otherCaptains.size();
      const std::int64_t fragments = sample.items[captain.needSoul];
      const bool ten = road.taps.back().ends_with("TenRecruit");
      const std::int64_t duplicates = (ten ? 10 : 1) - (held ? 0 : 1);
      preview.open(road.screen);
      for (const std::string& path : road.taps) tap(path);
      if (ten) {
        ASSERT_EQ(screen(), "ui/common/AcquireItems");
        preview.close(top());
      }
      ASSERT_EQ(screen(), "ui/Qublichouse/AcqHeroInfoUI");
      EXPECT_TRUE(holdsCaptain(preview.sample(), drawn));
      EXPECT_EQ(preview.sample().otherCaptains.size(), others + (held ? 0 : 1));
      EXPECT_EQ(preview.sample().items[captain.needSoul],
                fragments + duplicates * duplicateCaptainFragments(preview, captain).value_or(0));
      while (!preview.openLayouts().empty()) preview.close(top());
    }
  }
}

// A claim that pays a captain presents him on the captain acquired popup, under the reward popup that lists the
// claim's rewards: a captain new to the player as new, one held already with the fragments that he turned into.
TEST_F(RewardsReceived, AClaimThatPaysACaptainPresentsHim) {
  const auto& days = preview.tables().load(data::Config_SevenLogin);
  const auto paysCaptain = std::ranges::find_if(days, [](const data::SevenLoginDay& day) {
    return std::ranges::any_of(day.reward, [](const data::Reward& r) { return r.type == data::RewardType::Captain; });
  });
  ASSERT_NE(paysCaptain, days.end());
  ASSERT_LE(paysCaptain->id, preview.sample().events.loginDays);
  const int id = std::ranges::find(*paysCaptain->reward, data::RewardType::Captain, &data::Reward::type)->id;
  const data::Hero& captain = preview.tables().load(data::Config_Hero).at(id);
  const int backNum = duplicateCaptainFragments(preview, captain).value_or(0);
  ASSERT_GT(backNum, 0);
  for (const bool heldBefore : {false, true}) {
    SCOPED_TRACE(heldBefore ? "held before" : "new");
    preview.sample() = Sample{};
    Sample& sample = preview.sample();
    std::erase_if(sample.otherCaptains, [id](const Sample::HeldCaptain& other) { return other.id == id; });
    ASSERT_NE(sample.captain.id, id);
    if (heldBefore) sample.otherCaptains.push_back({.id = id, .level = 1, .star = captain.star, .rank = captain.rank});
    scene::Node& page = preview.open("ui/activity/SevenDayLogin");
    scene::Node* claim = nullptr;
    int day = 0;
    for (const auto& line : page.at("ListView").children()) {
      for (const auto& row : line->children()) {
        if (++day == paysCaptain->id) claim = &row->at("Button_1");
      }
    }
    ASSERT_NE(claim, nullptr);
    tap(*claim);
    ASSERT_EQ(screen(), "ui/common/AcquireItems");
    preview.close(top());
    ASSERT_EQ(screen(), "ui/common/AcquireHero");
    EXPECT_EQ(test::textAt(top(), "Node_info/name"), captain.name);
    EXPECT_EQ(top().at("Node_info/Text_1").visible, heldBefore);
    EXPECT_EQ(top().at("Node_info/Text_2").visible, heldBefore);
    if (heldBefore) {
      EXPECT_EQ(test::textAt(top(), "Node_info/Text_2"), std::to_string(backNum) + "조각 전환");
    }
    EXPECT_TRUE(holdsCaptain(preview.sample(), id));
    while (!preview.openLayouts().empty()) preview.close(top());
  }
}

// What the treasure house's count steps and the adventure log's exchanges pay joins what the player holds, as every
// claim does.
TEST_F(RewardsReceived, StepsAndExchangesPayWhatTheyShow) {
  const auto expectPaid = [this](const Sample& before, std::span<const data::Reward> paid) {
    ASSERT_FALSE(paid.empty());
    for (const data::Reward& reward : paid) {
      std::int64_t expected = heldCount(before, reward).value();
      for (const data::Reward& also : paid) {
        if (also.type == reward.type && also.id == reward.id) expected += also.count;
      }
      EXPECT_EQ(heldCount(preview.sample(), reward), expected) << static_cast<int>(reward.type) << " " << reward.id;
    }
  };

  preview.sample().treasureHouse.explores = 1000000;
  scene::Node& steps = preview.open("TREASUREHOUSEREWARD");
  const std::vector<scene::Node*> rows = rowsOf(steps.at("panel/Image_1224/list"));
  ASSERT_FALSE(rows.empty());
  const data::GroupedCountStep& step = *data::countLadder(preview.tables().load(data::Config_AncTreaProReward),
                                                          preview.tables().load(data::Config_AncTrea).at(1).progressId)
                                            .front();
  Sample before = preview.sample();
  tap(rows.front()->at("Button_1"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  expectPaid(before, *step.reward);
  preview.close(top());

  const data::AdventureBook& book = *preview.tables().load(data::Config_Shenjiang).begin();
  preview.sample().player.level = book.needLv;
  const data::AdventureExchange& exchange =
      *data::entriesOfBook(preview.tables().load(data::Config_ShenjiangExchange), book.id).front();
  for (const data::Reward& price : *exchange.needItems) receive(preview, price);
  scene::Node& log = preview.open("SHENJIANG");
  tap("panel/tian4");
  before = preview.sample();
  tap(log.at("panel/ListView4").children().front()->children().front()->at("Button_1"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  expectPaid(before, *exchange.rewards);
}

}  // namespace
}  // namespace keel::app
