// The trainings of a rank and the levels of a research cabin show as their tables stand, on every road to them.

#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/training.h"
#include "data/config/game_data.h"
#include "data/world/buildings.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

class LevelTables : public testing::Test {
 protected:
  LevelTables() { tables.load("data.RequireAllConfig"); }

  /// The trainings that the sample captain has at its rank.
  data::TrainingSet& sampleTrainings() {
    const data::Hero& captain = tables.load(data::Config_Hero).at(player.preview.sample().captain.id);
    const data::HeroRank& rank = tables.load(data::Config_HeroQuality).at(player.preview.sample().captain.rank);
    const data::TrainingSet* set = data::trainingSetOf(tables.load(data::Config_HeroEquPolicy), rank, captain.job);
    if (set == nullptr) throw std::logic_error("the sample captain has no trainings");
    return tables.edit(data::Config_HeroEquPolicy).at(set->policy);
  }

  std::string textureAt(scene::Node& root, std::string_view path) {
    return root.at<scene::ImageNode>(path).texture.name;
  }

  data::Tables tables{test::dataFolder()};
  test::Player player{tables};
};

// A slot shows its training's kind by the kind's picture, on the page and in the popup that the slot opens; a slot
// above the captain's level shows the level at which it opens.
TEST_F(LevelTables, ATrainingShowsItsKindAndOpeningLevel) {
  data::TrainingSet& set = sampleTrainings();
  set.type1 = 9;
  set.lv1 = 40;
  scene::Node& page = player.preview.open("ui/heroui/NodeExercise");
  EXPECT_EQ(textureAt(page, "equip_1/back"), "icons_training9.png");
  EXPECT_EQ(textureAt(page, "equip_2/back"), "icons_training" + std::to_string(set.type2) + ".png");
  EXPECT_TRUE(page.at("equip_1/kaiqi").visible);
  EXPECT_EQ(test::textAt(page, "equip_1/kaiqi/label"), "40");
  EXPECT_FALSE(page.at("equip_2/kaiqi").visible);

  player.tap(page.at("equip_1"));
  ASSERT_EQ(player.screen(), "ui/heroui/NewHeroGetEquip");
  const std::string kind = "panel/node1/Image_14/Image_265/";
  EXPECT_EQ(textureAt(player.top(), kind + "icon"), "icons_training9.png");
  EXPECT_EQ(test::textAt(player.top(), kind + "name1"), tables.load(data::Config_HeroTrain).at(9).name);
}

// A cabin's slots show the skills that its own levels grant, from the level that first lists each; the firepower
// research, opened from its building, gains what its table gives.
TEST_F(LevelTables, ACabinShowsTheSkillsAndGainsOfItsOwnTable) {
  auto& endurance = tables.edit(data::Config_Statue);
  for (data::EnduranceLevel& level : endurance) {
    if (level.statueLvv >= 3) level.skill = {300008};
  }
  scene::Node& cabin = player.preview.open("ui/farm/LaneBuildInfo");
  EXPECT_EQ(test::textAt(cabin, "panel/a1/openLv"), "Lv3 오픈");
  EXPECT_EQ(test::textAt(cabin, "panel/a1/skillName"), tables.load(data::Config_HeroSkill).at(300008).name);
  EXPECT_EQ(test::textAt(cabin, "panel/a2/openLv"), "");
  player.preview.close(cabin);

  tables.edit(data::Config_Gunpowder).at(2).atk = 321;
  player.preview.sample().player.level = tables.load(data::Config_GameData).newBie.openLvs.at("manor").lv;
  player.preview.open("HOMESTYLE1");
  player.tap("bg/Image_21/Button_Building_9/TouchArea");
  ASSERT_EQ(player.screen(), "ui/farm/LaneBuildInfo");
  EXPECT_EQ(test::textAt(player.top(), "panel/Node_2/d1"), "+321");
  EXPECT_EQ(test::textAt(player.top(), "panel/Text_15"), "공격 증가:");
}

}  // namespace
}  // namespace keel::app
