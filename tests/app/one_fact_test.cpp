// A fact that several screens show reads the same on all of them, for the same object, by the one rule that fills it:
// the fleet's power, the player's level and silver, the sound setting, the value of the shown captain's main skill.
// Each place is reached by its own road, and every pair of places is held against each other, at the sample state and
// at states that move the fact.

#include <algorithm>
#include <cctype>
#include <functional>

#include "app/filling/skills.h"
#include "app/sample_edges.h"
#include "data/economy/recharge_rewards.h"
#include "data/skill/description.h"
#include "data/text/markup.h"
#include "support/player.h"

namespace keel::app {
namespace {

using scene::Node;

/// Where a screen shows a fact: its road, from a fresh stack, and what it shows there.
struct Place {
  std::string name;
  std::function<Node&(test::Player&)> open;
  std::function<std::string(Node&)> read;
};

struct Fact {
  std::string name;
  /// None for a fact that the server sends: its places are held against each other alone.
  std::function<std::string(Preview&)> rule;
  std::vector<Place> places;
  /// States other than the sample's, each from the sample: the fact must move with them.
  std::vector<std::function<void(Sample&)>> moves;
  /// Whether a state holds the object of the fact at all; one that holds none shows it nowhere.
  std::function<bool(const Sample&)> held = [](const Sample&) { return true; };
};

std::function<Node&(test::Player&)> opening(std::string screen) {
  return [screen](test::Player& player) -> Node& { return player.preview.open(screen); };
}

std::function<std::string(Node&)> textOf(std::string path) {
  return [path](Node& root) { return root.at<scene::TextNode>(path).text; };
}

std::string onOrOff(bool on) { return on ? "on" : "off"; }

std::string plain(std::string_view marked) {
  std::string text;
  for (const data::MarkupRun& run : data::parseColorMarkup(marked)) text += run.text;
  return text;
}

const data::Hero* viewedHero(Preview& preview) {
  return preview.tables().load(data::Config_Hero).find(preview.sample().viewedCaptain().id);
}

/// The arena coins, the item that the arena's ranking rewards pay.
constexpr int kArenaCoin = 30006;

/// The count on the bag's cell of an item, which its first tab lists among the currencies; none where no cell holds
/// it, as with nothing held.
std::function<std::string(Node&)> heldInTheBag(int item) {
  return [item](Node& bag) {
    std::string count = "0";
    const std::string picture = std::to_string(item) + ".png";
    scene::walk(bag.at("panel/bg"), [&](Node& node) {
      const auto* icon = node.as<scene::ImageNode>();
      if (node.name == "icon" && icon && icon->texture.name.ends_with(picture) && node.parent()) {
        count = node.parent()->at<scene::TextNode>("itemNum").text;
      }
    });
    return count;
  };
}

/// The menu button of the friends page's first row.
constexpr const char* kFriendMenu = "panel/chatSence/TabelViewBg/friends/(placed)/Node/item/Button_2";

/// The progress of the daily recharge's tier that asks the daily pack's amount, by the gold in the tier's title.
std::string tierOfThePacksAmount(Node& page) {
  std::string progress = "(no tier of the pack's amount)";
  const std::string amount =
      std::to_string(test::shippedTables().load(data::Config_LuxuryRecharge).begin()->moneyStage);
  scene::walk(page, [&](Node& row) {
    const Node* title = row.find("Text_Title");
    const Node* count = row.find("Text_Progress");
    const std::string_view text = title ? std::string_view(title->as<scene::TextNode>()->text) : "";
    if (count && text.starts_with(amount) && (text.size() == amount.size() || !std::isdigit(text[amount.size()]))) {
      progress = count->as<scene::TextNode>()->text;
    }
  });
  return progress;
}

std::vector<Fact> sharedFacts() {
  return {
      {"the fleet's power",
       [](Preview& preview) { return std::to_string(fleetPower(preview)); },
       {
           {"the status bar", opening("MAINUI"), textOf("status/node_top/Node_FightPos/number")},
           {"the profile", opening("PLAYERINFOUI"),
            [](Node& root) { return root.search("Node_3")->at<scene::TextNode>("number").text; }},
           {"the fleet power bar", opening("HEROUI"),
            [](Node& root) {
              const std::string& text = root.at<scene::TextNode>("node2/process").text;
              return text.substr(0, text.find('/'));
            }},
           {"the resource point's battle popup", opening("MAPITEMENEMYINFOUI"), textOf("panel/label_title/label")},
           {"the own side of the guild war's versus popup", opening("ENEMYINFOVSUI"),
            textOf("panel/ProjectNode_1/combatPower")},
       },
       {[](Sample& sample) { sample.otherCaptains.at(0).level += 5; },
        [](Sample& sample) { sample.captain.star += 1; }}},
      {"the power of a fleet of the battle field, which the server sends",
       {},
       {
           {"its row", opening("GROUPSINBATTLEFIELDUI"), textOf("panel/tab2/(placed)/Node/combatPower")},
           {"the versus popup that a row of the enemy's side opens",
            [](test::Player& player) -> Node& {
              Node& field = player.preview.open("GROUPSINBATTLEFIELDUI");
              player.tap(*field.at("panel/tab2").search("liang"));
              return player.top();
            },
            textOf("panel/ProjectNode_2/combatPower")},
           {"the card that a row of the own side opens",
            [](test::Player& player) -> Node& {
              Node& field = player.preview.open("GROUPSINBATTLEFIELDUI");
              player.tap(*field.at("panel/tab1").search("liang"));
              return player.top();
            },
            textOf("combatPower")},
       },
       {},
       // Both sides hold fleets only while a battle is fought.
       [](const Sample& sample) { return sample.guild.attackingFleets > 0 && sample.guild.defendingFleets > 0; }},
      {"the player's level",
       [](Preview& preview) { return std::to_string(preview.sample().player.level); },
       {
           {"the status bar", opening("MAINUI"), textOf("status/node_top/Text_Level")},
           {"the profile's information", opening("ui/PlayerInfo/PlayerInfoNode1"), textOf("Lv_Text")},
           {"the own side of the guild war's versus popup", opening("ENEMYINFOVSUI"), textOf("panel/ProjectNode_1/lv")},
       },
       {[](Sample& sample) { sample.player.level += 3; }}},
      {"the silver held",
       [](Preview& preview) { return std::to_string(preview.sample().player.silver); },
       {
           {"the status bar", opening("MAINUI"), textOf("status/node_top/lbl_money")},
           {"the bank's top bar", opening("FUKUUI"), textOf("node_top/bg_top/Image_money_bg/lbl_money")},
       },
       {[](Sample& sample) { sample.player.silver += 1234; }}},
      {"the sound",
       [](Preview& preview) { return onOrOff(preview.sample().settings.soundOn()); },
       {
           {"the login's sound button", opening("LOGIN"),
            [](Node& root) { return onOrOff(!root.at<scene::ButtonNode>("panel/Node_Top/Button_Sound").lit); }},
           {"the settings page's channels", opening("ui/PlayerInfo/PlayerInfoNode2"),
            [](Node& root) {
              return onOrOff(!root.at<scene::ButtonNode>("Music_Button").lit ||
                             !root.at<scene::ButtonNode>("MusicEffect_Button").lit);
            }},
       },
       {[](Sample& sample) { sample.settings.musicOn = sample.settings.effectsOn = false; },
        [](Sample& sample) { sample.settings.musicOn = false; },
        [](Sample& sample) { sample.settings.effectsOn = false; }}},
      {"the arena coins held",
       [](Preview& preview) {
         const auto held = preview.sample().items.find(kArenaCoin);
         return std::to_string(held == preview.sample().items.end() ? 0 : held->second);
       },
       {
           {"the arena shop's readout", opening("SHOPUI1"), textOf("panel/zijin1zijin")},
           {"the bag's cell of the coin", opening("BAGUI"), heldInTheBag(kArenaCoin)},
       },
       {[](Sample& sample) { sample.items[kArenaCoin] += 7; }}},
      {"a friend's level, which the server sends",
       {},
       {
           {"the friend's row",
            [](test::Player& player) -> Node& {
              Node& chat = player.preview.open("CHATNODE");
              player.tap(chat.at("panel/Button_Friend"));
              return *chat.at(kFriendMenu).parent()->parent();
            },
            [](Node& row) {
              const std::string& text = row.at<scene::TextNode>("item/state").text;
              return text.substr(text.rfind(' ') + 1);
            }},
           {"the information that the friend's menu opens",
            [](test::Player& player) -> Node& {
              Node& chat = player.preview.open("CHATNODE");
              player.tap(chat.at("panel/Button_Friend"));
              player.tap(chat.at(kFriendMenu));
              player.tap("Button_look");
              return player.top();
            },
            textOf("panel/Lv")},
       },
       {},
       [](const Sample& sample) { return sample.friends > 0; }},
      {"today's recharge towards the daily pack's amount",
       [](Preview& preview) {
         const data::LuxuryRechargePack* pack = data::luxuryRechargePackFor(
             preview.tables().load(data::Config_LuxuryRecharge), preview.sample().player.level);
         return data::rechargeProgressText(preview.sample().events.rechargedToday, pack->moneyStage);
       },
       {
           {"the daily pack", opening("ui/activity/Activity5"), textOf("progress")},
           {"the daily recharge's tier of the same amount", opening("ui/activity/Activity1"), tierOfThePacksAmount},
       },
       {[](Sample& sample) { sample.events.rechargedToday = 0; },
        [](Sample& sample) { sample.events.rechargedToday = 600; }}},
      {"the main skill of the captain in view",
       [](Preview& preview) {
         const data::Hero* captain = viewedHero(preview);
         const int level = preview.sample().viewedCaptain().skillLevels.front();
         SkillTrial trial(preview.tables(), skillUnitsOf(preview, captain));
         return plain(data::skill::describe(preview.tables().load(data::Config_HeroSkill).at(captain->sk1),
                                            trial.evaluate(captain->sk1, level)));
       },
       {
           {"the skill page", opening("ui/heroui/NodeSkill"), textOf("ProjectNode_1/panel/CurDes")},
           {"the skill level-up", opening("HEROSKILLLVUP"), textOf("panel/CurDes")},
           {"the skill information", opening("SHOWSKILLINFO"), textOf("panel/CurDes")},
       },
       {[](Sample& sample) { sample.captain.skillLevels.front() += 3; },
        [](Sample& sample) { sample.captain.level += 20; }}},
  };
}

TEST(OneFact, EveryPairOfScreensShowingAFactShowsItAlike) {
  for (const Fact& fact : sharedFacts()) {
    // The sample, its two edges, and the fact's own moves.
    std::vector<std::function<void(Sample&)>> states = {
        [](Sample&) {}, [](Sample& sample) { sample = beginningOf(test::shippedTables()); },
        [](Sample& sample) { sample = endOf(test::shippedTables()); }};
    states.insert(states.end(), fact.moves.begin(), fact.moves.end());
    std::set<std::string> seen;
    for (std::size_t state = 0; state < states.size(); ++state) {
      SCOPED_TRACE(fact.name + ", state " + std::to_string(state));
      std::vector<std::string> shown;
      std::string rule;
      for (const Place& place : fact.places) {
        test::Player player;
        states[state](player.preview.sample());
        if (!fact.held(player.preview.sample())) break;
        if (fact.rule) rule = fact.rule(player.preview);
        shown.push_back(place.read(place.open(player)));
      }
      seen.insert(rule);
      for (std::size_t a = 0; a < shown.size(); ++a) {
        if (fact.rule) {
          EXPECT_EQ(shown[a], rule) << fact.places[a].name;
        }
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
          EXPECT_EQ(shown[a], shown[b]) << fact.places[a].name << " and " << fact.places[b].name;
        }
      }
    }
    // Some state moves the fact, so that a place that keeps a value of its own shows apart.
    if (fact.rule) {
      EXPECT_GT(seen.size(), 1U) << fact.name;
    }
  }
}

using OneFactOnScreens = test::Playing;

// The fleet's power on the card of an own fleet of the guild war is the one on the resource point's battle popup.
TEST_F(OneFactOnScreens, TheOwnFleetsCardShowsTheFleetsPower) {
  const std::string power = std::to_string(fleetPower(preview));
  EXPECT_NE(power, "99999");
  EXPECT_EQ(test::textAt(preview.open("ENEMYINFOVSUI"), "panel/ProjectNode_1/combatPower"), power);
  EXPECT_EQ(test::textAt(preview.open("MAPITEMENEMYINFOUI"), "panel/label_title/label"), power);
}

// The login's sound button is the settings page's sound: a tap on it silences both channels there, and the page's
// channels turned back on light it again.
TEST_F(OneFactOnScreens, TheLoginsSoundButtonIsTheSettingsSound) {
  Node& login = preview.open("LOGIN");
  auto& sound = login.at<scene::ButtonNode>("panel/Node_Top/Button_Sound");
  EXPECT_FALSE(sound.lit);
  tap(sound);
  EXPECT_TRUE(sound.lit);
  EXPECT_FALSE(preview.sample().settings.musicOn);
  EXPECT_FALSE(preview.sample().settings.effectsOn);
  Node& page = preview.open("ui/PlayerInfo/PlayerInfoNode2");
  EXPECT_TRUE(page.at<scene::ButtonNode>("Music_Button").lit);
  EXPECT_TRUE(page.at<scene::ButtonNode>("MusicEffect_Button").lit);
  tap(page.at("Music_Button"));
  EXPECT_TRUE(preview.sample().settings.musicOn);
  preview.close(page);
  ASSERT_NE(preview.findOpen("ui/login/LoginUI"), nullptr);
  EXPECT_FALSE(preview.findOpen("ui/login/LoginUI")->at<scene::ButtonNode>("panel/Node_Top/Button_Sound").lit);
}

}  // namespace
}  // namespace keel::app
