// The sample player against the open levels: of a feature that opens above the sample player's level, the sample holds
// nothing, or what it holds shows on that feature's own screens alone, which no road opens below the level. What counts
// is the feature's own standing (a pet, a stage, a level reached); goods in the bag are not counted, for a reward of
// any level may hand them out.

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>

#include "app/wiring/features.h"
#include "data/config/game_data.h"
#include "platform/scene/widgets.h"
#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace scene;

/// Something that the sample player may hold of a feature, and what a player who does not hold it has in its place.
struct Holding {
  std::string_view feature;
  std::string_view what;
  std::function<bool(const Sample&)> held;
  std::function<void(Sample&)> takeOut;
};

bool anyCaptain(const Sample& sample, const std::function<bool(const Sample::Captain&)>& test) {
  return test(sample.captain) || std::ranges::any_of(sample.otherCaptains, test);
}

void everyCaptain(Sample& sample, const std::function<void(Sample::Captain&)>& change) {
  change(sample.captain);
  std::ranges::for_each(sample.otherCaptains, change);
}

const std::vector<Holding>& holdings() {
  static const std::vector<Holding> all = {
      {"faction", "a guild joined", [](const Sample& s) { return s.guild.joined; },
       [](Sample& s) { s.guild.joined = false; }},
      {"saddle", "a pet of a level", [](const Sample& s) { return s.pet.level > 0; },
       [](Sample& s) { s.pet.level = 0, s.pet.exp = 0; }},
      {"saddle", "a pet's look applied", [](const Sample& s) { return s.pet.lookStage > 0; },
       [](Sample& s) { s.pet.lookStage = 0; }},
      {"trea", "a treasure of a stage", [](const Sample& s) { return s.treasure.stage > 0; },
       [](Sample& s) {
         s.treasure = {0, 0};
       }},
      {"equip", "strengthened equipment",
       [](const Sample& s) {
         return std::ranges::any_of(s.equipment.strengthening, [](int step) { return step > 0; });
       },
       [](Sample& s) { s.equipment.strengthening = {}; }},
      {"equipLvUp", "refined equipment",
       [](const Sample& s) { return std::ranges::any_of(s.equipment.refining, [](int step) { return step > 0; }); },
       [](Sample& s) { s.equipment.refining = {}; }},
      {"equip", "gems in the sockets",
       [](const Sample& s) {
         return std::ranges::any_of(s.equipment.gems, [](const auto& part) {
           return std::ranges::any_of(part, [](int gem) { return gem > 0; });
         });
       },
       [](Sample& s) { s.equipment.gems = {}; }},
      {"refineSoul", "soul refining under way",
       [](const Sample& s) { return s.soulRefining.level > 1 || s.soulRefining.exp > 0; },
       [](Sample& s) {
         s.soulRefining = {1, 0};
       }},
      {"jobAdvance", "advanced ship types",
       [](const Sample& s) { return std::ranges::any_of(s.shipTypeLevels, [](int level) { return level > 0; }); },
       [](Sample& s) { s.shipTypeLevels = {}; }},
      {"tupo", "a captain's breakthrough",
       [](const Sample& s) { return anyCaptain(s, [](const Sample::Captain& c) { return c.stage > 0; }); },
       [](Sample& s) { everyCaptain(s, [](Sample::Captain& c) { c.stage = 0; }); }},
      {"heroTalent", "a captain's talents",
       [](const Sample& s) { return anyCaptain(s, [](const Sample::Captain& c) { return c.talentsActivated > 0; }); },
       [](Sample& s) { everyCaptain(s, [](Sample::Captain& c) { c.talentsActivated = 0; }); }},
      {"jiban", "a captain's bonds raised",
       [](const Sample& s) {
         return anyCaptain(s, [](const Sample::Captain& c) {
           return std::ranges::any_of(c.bondLevels, [](const auto& bond) { return bond.second > 1; });
         });
       },
       [](Sample& s) { everyCaptain(s, [](Sample::Captain& c) { c.bondLevels.clear(); }); }},
      {"shenqi", "a captain's exclusive item",
       [](const Sample& s) { return anyCaptain(s, [](const Sample::Captain& c) { return c.exclusiveItemStage > 0; }); },
       [](Sample& s) { everyCaptain(s, [](Sample::Captain& c) { c.exclusiveItemStage = 0; }); }},
      {"zhangu", "the war goddess", [](const Sample& s) { return s.warGoddessLevel > 0; },
       [](Sample& s) { s.warGoddessLevel = 0; }},
      {"tower", "floors of the storm realm", [](const Sample& s) { return s.arena.towerFloorCleared > 0; },
       [](Sample& s) { s.arena.towerFloorCleared = 0; }},
      {"arena", "arena coins counted", [](const Sample& s) { return s.items.contains(Sample::kArenaCoin); },
       [](Sample& s) { s.items.erase(Sample::kArenaCoin); }},
      {"buttonBusiness", "trade routes and their income",
       [](const Sample& s) { return !s.trade.routes.empty() || s.trade.income > 0; },
       [](Sample& s) { s.trade.routes.clear(), s.trade.fisheries.clear(), s.trade.income = 0; }},
  };
  return all;
}

/// A holding kept, and the screens besides its feature's own that may show it.
struct Kept {
  std::string_view reason;
  std::set<std::string, std::less<>> alsoOn = {};
};

constexpr std::string_view kOwnScreensFilled =
    "its own screens show it filled when opened directly, and every road to them refuses at the sample's level";
constexpr std::string_view kOwnPopups =
    "its own screens show it filled when opened directly, and every road to them refuses at the sample's level; the "
    "others listed are their pages, popups and tips, which no other screen opens";

/// What the sample holds of a feature above its level, by the feature and the holding, and why.
const std::map<std::pair<std::string_view, std::string_view>, Kept> kKept = {
    {{"saddle", "a pet of a level"}, {kOwnScreensFilled}},
    {{"saddle", "a pet's look applied"}, {kOwnScreensFilled}},
    {{"refineSoul", "soul refining under way"}, {kOwnScreensFilled}},
    {{"buttonBusiness", "trade routes and their income"},
     {kOwnPopups, {"ui/business/BusinessFishItem", "ui/business/BusinessRouteItem"}}},
    {{"trea", "a treasure of a stage"}, {kOwnPopups, {"ui/common/ShowTreaInfo"}}},
    {{"equip", "strengthened equipment"},
     {kOwnPopups,
      {"ui/common/LegionUp", "ui/home/PlayerSysEquipGroupEffect", "ui/home/PlayerSysEquipInfoNode1",
       "ui/home/PlayerSysEquipInfoNode2", "ui/home/PlayerSysEquipInfoNode4"}}},
    {{"equipLvUp", "refined equipment"},
     {kOwnPopups,
      {"ui/home/PlayerSysEquip", "ui/home/PlayerSysEquipGroupEffect", "ui/home/PlayerSysEquipInfoNode1",
       "ui/home/PlayerSysEquipInfoNode3", "ui/home/PlayerSysEquipInfoNode4", "ui/home/PlayerSysEquipNode"}}},
    {{"equip", "gems in the sockets"},
     {kOwnPopups,
      {"ui/home/PlayerSysEquipInfoNode5", "ui/home/PlayerSysGemsAttr", "ui/home/PlayerSysEquipGemstoneNode"}}},
    {{"jobAdvance", "advanced ship types"},
     {kOwnPopups, {"ui/home/PlayerSysJobAttr", "ui/home/PlayerSysJobLvUpLayer"}}},
    // The shops that show these counts are the arena's, and the storm realm's, which only the market's list of shops
    // opens, below whose level every road refuses.
    {{"arena", "arena coins counted"},
     {"the arena shop's readout and its goods rows' buy buttons, which the arena shop's level gates, and the bag, "
      "which lists the coins with every other item held, as it does the storm realm's",
      {"ui/shop/ShopUI1", "ui/shop/ShopItem6", "ui/bag/BagUI"}}},
    {{"tower", "floors of the storm realm"},
     {"the storm realm shop's goods, which only the market's list of shops opens, and its goods row, which opened by "
      "itself stands for the shop's first goods",
      {"ui/shop/ShopTower", "ui/shop/ShopTowerItem"}}},
};

/// What a screen shows, in words: each node shown, its texts, pictures and whether it answers.
void describe(Node& node, std::string& out) {
  if (!node.visible) return;
  out += node.name;
  if (const auto* text = node.as<TextNode>()) out += "=" + text->text;
  if (const auto* image = node.as<ImageNode>()) out += "@" + image->texture.name;
  if (const auto* button = node.as<ButtonNode>()) out += button->enabled ? "+" + button->title : "-" + button->title;
  if (const auto* bar = node.as<ProgressBarNode>()) out += fmt::format("%{}", bar->percent);
  out += "(";
  for (const auto& child : node.children()) describe(*child, out);
  out += ")";
}

std::string shownBy(Preview& preview, const std::string& layout) {
  std::string out;
  try {
    const std::unique_ptr<Node> root = preview.build(layout);
    describe(*root, out);
  } catch (const std::exception& error) {
    out = error.what();
  }
  return out;
}

class SampleLevels : public testing::Test, protected test::Player {
 protected:
  int levelOf(std::string_view feature) {
    const auto& levels = preview.tables().load(data::Config_GameData).newBie.openLvs;
    const auto found = levels.find(std::string(feature));
    return found == levels.end() ? 0 : found->second.lv;
  }
  bool above(std::string_view feature) { return levelOf(feature) > Sample{}.player.level; }

  /// The layouts of a feature's own screens.
  std::set<std::string> ownLayouts(std::string_view feature) {
    std::set<std::string> own;
    for (const FeatureScreens& covered : featureScreens()) {
      if (covered.feature != feature || !covered.tab.empty() || !covered.part.empty()) continue;
      for (std::string_view screen : covered.screens) own.insert(preview.layoutOf(screen));
    }
    return own;
  }
  /// The layouts that the features above the sample player's level keep to themselves.
  std::set<std::string> closedLayouts() {
    std::set<std::string> closed;
    for (const FeatureScreens& covered : featureScreens()) {
      if (isGatingSetting(covered.feature) || !above(covered.feature)) continue;
      closed.merge(ownLayouts(covered.feature));
    }
    return closed;
  }
};

// Each feature named here is one that the open levels list, so that a key misspelt is not taken for an open one.
TEST_F(SampleLevels, EachHoldingBelongsToAFeatureThatOpensAtALevel) {
  for (const Holding& holding : holdings()) EXPECT_GT(levelOf(holding.feature), 0) << holding.feature;
}

TEST_F(SampleLevels, TheSampleHoldsNothingOfAFeatureAboveItsLevel) {
  const std::set<std::string> wired = test::wiredLayouts(preview);
  std::map<std::string, std::string> before;
  for (const std::string& layout : wired) before[layout] = shownBy(preview, layout);
  const std::set<std::string> closed = closedLayouts();

  std::string found, outside;
  std::set<std::pair<std::string_view, std::string_view>> met;
  for (const Holding& holding : holdings()) {
    if (!above(holding.feature) || !holding.held(Sample{})) continue;
    const std::pair key{holding.feature, holding.what};
    met.insert(key);
    Sample without;
    holding.takeOut(without);
    preview.sample() = without;
    const std::set<std::string> own = ownLayouts(holding.feature);
    std::set<std::string> shownOn;
    for (const std::string& layout : wired) {
      if (!own.contains(layout) && shownBy(preview, layout) != before[layout]) shownOn.insert(layout);
    }
    preview.sample() = Sample{};
    const auto kept = kKept.find(key);
    if (kept == kKept.end()) {
      std::string where;
      for (const std::string& layout : shownOn)
        where += fmt::format(" {}{}", layout, closed.contains(layout) ? "" : "*");
      found += fmt::format("  {} (level {}): {}, shown besides its own screens on:{}\n", holding.feature,
                           levelOf(holding.feature), holding.what, where);
      continue;
    }
    for (const std::string& layout : shownOn) {
      if (!kept->second.alsoOn.contains(layout))
        outside += fmt::format("  {}: {} on {}\n", holding.feature, holding.what, layout);
    }
  }
  EXPECT_EQ(found, "") << "what the sample holds of a feature above its level (* a screen that no feature closes)";
  EXPECT_EQ(outside, "") << "a holding kept that shows on a screen besides those reviewed";
  for (const auto& [key, kept] : kKept) EXPECT_TRUE(met.contains(key)) << "no longer held: " << key.second;
}

}  // namespace
}  // namespace keel::app
