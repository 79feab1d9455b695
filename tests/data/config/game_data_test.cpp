/*
 * Checks the lookups built on the game's configuration: server settings, image paths, battle types
 * and prices, mounts, ship looks and sprite actions. Most tests read the shipped tables and pin
 * real rows, so a change of that data can fail them as well as a change of code. Where a case
 * needs other data, it makes its own rows, a temporary folder or a piece of JSON. Lookups that
 * report through a Logger are given one that records, so that a test can count the messages and
 * compare their wording.
 */
#include "data/config/game_data.h"

#include "data/captain/hero_skills.h"
#include "data/config/image_paths.h"
#include "data/config/mount_lookups.h"
#include "data/config/settings.h"
#include "data/config/ship_looks.h"
#include "data/config/sprites.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::errorOf;
using test::shipped;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps messages in the order they arrive. Its throwError does not throw, so a lookup that reports
// an error carries on and its return value can be checked too.
struct RecordingLogger final : Logger {
  std::vector<std::string> errors, notes;
  void throwError(std::string_view message) override { errors.emplace_back(message); }
  void out(std::string_view message) override { notes.emplace_back(message); }
};

// The two captains differ only in id and showPotential, 10 and 12, so a different result for them
// comes from one of these.
Rows<Hero> twoCaptains() {
  Rows<Hero> heroes;
  for (const auto& [id, showPotential] : {std::pair{1001, 10}, {1002, 12}}) {
    Hero hero{};
    hero.id = id;
    hero.job = 3;
    hero.star = 2;
    hero.showPotential = showPotential;
    heroes.put(id, hero);
  }
  return heroes;
}

TEST(Settings, OnlyADesktopBuildUsesTheDeveloperServer) {
  const auto settingsOn = [](std::optional<std::string> platform) {
    // The Tables object is a temporary that ends with this statement, so the settings are returned
    // as a copy and not as a reference into it.
    return SystemSettings(Tables(test::dataFolder(), {"ko-kr", std::move(platform), {}}).load(Config_Sys));
  };
  EXPECT_THAT(settingsOn("windows").serverListPath, EndsWith(":8000/serverList.php"));
  EXPECT_THAT(settingsOn("windows").callBoardPath, EndsWith(":8888/vorn_gm/app/serverManager/getAnnouncement"));
  // An unset platform gets the same public addresses as android.
  for (const SystemSettings& settings : {settingsOn("android"), settingsOn(std::nullopt)}) {
    EXPECT_THAT(settings.serverListPath, EndsWith("/api.php?"));
    EXPECT_THAT(settings.callBoardPath, EndsWith("/getAnnouncement?"));
  }
}

TEST(Settings, ASettingAssignedTwiceTakesItsLastValue) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_Sys.json", R"("editMapItem": false,)",
                 R"("editMapItem": false, "sokectPort": "1", "hideCharges": [2400], "isClientKeyBack": true,)"
                 R"( "windows": {"serverListPath": "a", "callBoardPath": "b"},)");
  // The platform has to be windows here, because the developer addresses are not used on the
  // others tested above.
  Tables tables(folder.path(), {"ko-kr", "windows", {}});
  const SystemSettings& settings = tables.load(Config_Sys);
  EXPECT_EQ(settings.sokectPort, "1");
  EXPECT_EQ(settings.chatPort, "13443");
  EXPECT_THAT(settings.hideCharges, ElementsAre(2400));
  EXPECT_TRUE(settings.isClientKeyBack);
  // The file's own block of developer addresses comes after the one put in.
  EXPECT_THAT(settings.serverListPath, EndsWith(":8000/serverList.php"));
}

TEST(ImagePaths, TheHeadOfNobodyIsThePlaceholder) {
  const ImagePaths::Heads& heads = shipped(Config_UIPath).headIcon;
  EXPECT_EQ(numberedFrame(heads.circle, -1), heads.default_);
}

TEST(GameData, EightBattleTypesAreFoughtAgainstPlayers) {
  const GameData& game = shipped(Config_GameData);
  std::vector<int> pvp;
  // Starts at -1 to cover a value below the battle types, and ends at bossOrKuafu. The matches are
  // gathered in ascending order, which the list below must follow.
  for (int type = -1; type <= game.batType.bossOrKuafu; ++type) {
    if (game.isPvpBattle(type)) pvp.push_back(type);
  }
  const GameData::BattleTypes& types = game.batType;
  EXPECT_THAT(pvp, ElementsAre(types.arena, types.factionWar, types.qiecuo, types.wushuang, types.wushuangjinjie,
                               types.palaceBatRobPosition, types.sanjun, types.rotla));
  EXPECT_FALSE(game.isPvpBattle(std::nullopt));
}

TEST(GameData, PricesRiseWithEachPurchaseAndThenStay) {
  const GameData::Prices& prices = shipped(Config_GameData).fuku.coinCost;
  // The number already bought picks the price of the next purchase: after 32 it is 30, after 33 it
  // is 40, and it is still 40 after 500.
  for (const auto& [bought, price] : {std::pair{0, 5}, {1, 10}, {32, 30}, {33, 40}, {500, 40}}) {
    EXPECT_EQ(nextPrice(prices, bought), price) << bought;
  }
  // An empty list has no last price to stay at, so it is an error and not a price of 0.
  EXPECT_THROW(nextPrice({}, 0), DataError);
}

TEST(GameData, FeaturesAreFoundByKey) {
  EXPECT_EQ(shipped(Config_GameData).feature("arena").lv, 12);
  EXPECT_THAT(errorOf([] { shipped(Config_GameData).feature("Arena"); }), HasSubstr("no feature \"Arena\""));
}

TEST(GameData, OnlyTheHealingSkillIsExcepted) {
  EXPECT_FALSE(needNotBeAttackedAndDamage(40811));
  EXPECT_TRUE(needNotBeAttackedAndDamage(40812));
  EXPECT_TRUE(needNotBeAttackedAndDamage(std::nullopt));
}

TEST(MountCatalogue, ListsAreDerivedByType) {
  const GameData& game = shipped(Config_GameData);
  ASSERT_EQ(game.mountIds.size(), 12u);
  ASSERT_EQ(game.mountSkins.size(), 12u);
  ASSERT_EQ(game.mountSpecial.size(), 14u);
  EXPECT_EQ(game.mountIds.back(), 90038);
  EXPECT_EQ(game.mountSkins.back(), 100194);
  EXPECT_EQ(game.mountSpecial.front(), 90011);
}

TEST(MountCatalogue, AFieldListIsMadeOnceAndAMissingFieldIsReportedForEachMount) {
  Tables tables(test::dataFolder());
  const GameData& game = tables.load(Config_GameData);
  RecordingLogger logger;
  const std::vector<MixedKey>& skills = getMountDataInfo(game, "checkArrId", logger);
  ASSERT_EQ(skills.size(), 26u);
  EXPECT_EQ(skills[1], MixedKey(8110));
  EXPECT_EQ(getMountDataInfo(game, "name", logger).front(), MixedKey("원룡"));
  // Compares addresses, not contents: both functions must hand out the one list kept for this
  // field.
  EXPECT_EQ(&skills, &getMountCheckArr(game));
  EXPECT_THAT(logger.errors, IsEmpty());

  // A field that no mount has gives an empty list and one error for each of the 26 mounts. The
  // second call adds none, as 26 and not 52 errors show, so the empty result is kept as well.
  EXPECT_THAT(getMountDataInfo(game, "speed", logger), IsEmpty());
  getMountDataInfo(game, "speed", logger);
  ASSERT_EQ(logger.errors.size(), 26u);
  EXPECT_EQ(logger.errors.front(), "getMountSelectInfo 원룡speed can not found!");
}

TEST(MountCatalogue, AMountIsFoundByItemOrByTheFirstSkillThatMarksOne) {
  const GameData& game = shipped(Config_GameData);
  const auto* checked = &getMountCheckArr(game);
  // By item, the last field is null, as no skill list was consulted. An unknown item such as 7
  // gets index -1 and the default looks but keeps its own number.
  EXPECT_THAT(getMountAvatarId(game, 90033), FieldsAre(206, 25, 90033, 100191, nullptr));
  EXPECT_THAT(getMountAvatarId(game, 7), FieldsAre(200, -1, 7, 100185, nullptr));
  // Skill 1 marks no mount and is passed over, then 8200 settles the choice at index 2. If none
  // matches, as in the next case, the item falls back to 90001.
  EXPECT_THAT(getMountAvatarId(game, std::vector{1, 8200, 8100}), FieldsAre(500, 2, 90011, 102000, checked));
  EXPECT_THAT(getMountAvatarId(game, std::vector{1, 2}), FieldsAre(200, -1, 90001, 100185, checked));
}

// A special mount's own skill follows its stage-attribute skill, 2 above it up to 8800 and 1 above it after; each has
// its row, whose description words the mount's trait. A normal mount has none.
TEST(MountCatalogue, ASpecialMountsOwnSkillIsNumberedAfterItsStageSkill) {
  const GameData& game = shipped(Config_GameData);
  const auto& skills = shipped(Config_HeroSkill);
  std::vector<int> own;
  for (const MountModel& mount : game.gameMountDataCache) {
    const std::optional<int> skill = specialMountSkill(mount);
    EXPECT_EQ(skill.has_value(), mount.type == MountModel::Type::Special) << mount.name;
    if (!skill) continue;
    own.push_back(*skill);
    EXPECT_NE(skills.find(*skill), nullptr) << mount.name;
  }
  // The skills stand in the order of the mount cache and not sorted, hence 8913 before 8909. The
  // step changes between 8802, which is 8800 + 2, and 8901, which is 8900 + 1.
  EXPECT_THAT(own, ElementsAre(8202, 8302, 8402, 8502, 8602, 8702, 8802, 8901, 8903, 8905, 8913, 8909, 8907, 8917));
}

TEST(ShipLooks, TheStageChoosesTheModelAndItsStars) {
  struct Case {
    int job;
    std::optional<int> ownStage, askedModel, askedStage;
    int skin, dipan, model, stars;
    std::string_view starBig;
  };
  // Without a stage, or at stage 0, model 0 shows the captain's own 4 stars. Stage 1 gives model 1
  // with one star and stage 7 gives it five. An asked stage goes before the captain's own, so own
  // stage 7 with asked stage 0 is back at model 0. An asked model 2 at stage 5 has no star yet.
  const Case cases[] = {
      {2, {}, {}, {}, 102, 100054, 0, 4, "common2_fubenxing1.png"},
      {2, 1, {}, {}, 112, 100207, 1, 1, "common2_zhongyueliang.png"},
      {2, 7, {}, {}, 112, 100207, 1, 5, "common2_zhongyueliang.png"},
      {2, 7, {}, 0, 102, 100054, 0, 4, "common2_fubenxing1.png"},
      {2, 5, 2, {}, 113, 100208, 2, 0, "common2_dataiyang.png"},
      {6, 0, {}, 3, 217, 100211, 1, 3, "common2_zhongyueliang.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    const auto look = getShenJiangInfo({1001, c.job, 4, c.ownStage}, c.askedModel, c.askedStage);
    ASSERT_TRUE(look);
    EXPECT_EQ(std::tuple(look->skin, look->dipan, look->jieModel, look->starNum, look->starBig),
              std::tuple(c.skin, c.dipan, c.model, c.stars, c.starBig));
    EXPECT_EQ(look->id, 1001);
  }
}

TEST(ShipLooks, ThereIsNoLookOutsideTheTables) {
  // A job, model or stage outside the tables gives an empty result; it is not moved to the nearest
  // valid one.
  EXPECT_FALSE(getShenJiangInfo({.job = 0}));
  EXPECT_FALSE(getShenJiangInfo({.job = 1}, 3));
  EXPECT_FALSE(getShenJiangInfo({.job = 1}, -1));
  EXPECT_FALSE(getShenJiangInfo({.job = 1, .evolveLv = -5}));
}

TEST(ShipLooks, ABareIdIsLookedUpAndAnUnknownOneIsNoted) {
  const Rows<Hero> heroes = twoCaptains();
  RecordingLogger logger;
  // The id may be a number or its text; both find the same captain. The look then carries no id,
  // unlike one made from a full record.
  for (const MixedKey& id : {MixedKey(1001), MixedKey("1001")}) {
    const auto look = getShenJiangInfo(heroes, id, logger);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->skin, 103);
    EXPECT_EQ(look->starNum, 2);
    EXPECT_FALSE(look->id);
  }
  EXPECT_FALSE(getShenJiangInfo(heroes, 9, logger));
  // The whole text must be a number: "1001x" is not read as 1001. Each failed lookup leaves one
  // note.
  EXPECT_FALSE(getShenJiangInfo(heroes, "1001x", logger));
  EXPECT_THAT(logger.notes, ElementsAre("this is not a hero or   heroId", "this is not a hero or   heroId"));
}

TEST(ShipLooks, OnlyTheRarestCaptainsHaveAModelOfTheirOwn) {
  const Rows<Hero> heroes = twoCaptains();
  // Without a captain there is still a model to show, 101.
  EXPECT_EQ(getCurJob(heroes, nullptr), 101);
  // Captain 1001, with showPotential 10, keeps the skin of the record, and 1002, with 12, gets its
  // own model. Captain 9 is not in the table and keeps the skin too.
  for (const auto& [id, model] : {std::pair{1001, 116}, {1002, 11002}, {9, 116}}) {
    const CaptainRecord captain{.id = id, .skin = 116};
    EXPECT_EQ(getCurJob(heroes, &captain), model) << id;
  }
}

TEST(Sprites, ADefaultModelIsNamedLikeAStoredOneButPlainAndSilent) {
  const SpriteModel& stored = shipped(Config_SpriteData).at(700);
  const SpriteModel plain = getDefaultAction(700);
  EXPECT_EQ(plain.id, stored.id);
  EXPECT_EQ(plain.modelName, stored.modelName);
  EXPECT_EQ(plain.action.size(), 5u);
  EXPECT_EQ(plain.action.at("stuck").apy, 0.5);
  EXPECT_EQ(plain.action.at("die").sound(), nullptr);
  EXPECT_EQ(stored.action.at("attack").sound(), nullptr);
  EXPECT_THAT(stored.action.at("die").sound(), testing::Pointee(std::string("defeat.mp3")));
}

TEST(Sprites, AnActionPlaysTheFramesItRefersToAndFiresItsCallsOnTime) {
  const Rows<SpriteModel>& models = shipped(Config_SpriteData);
  const SpriteAction& shot = models.at(101).action.at("attack");
  // The attack of model 101 borrows the frames of idle, while an action that refers to nothing
  // plays the frames of its own name.
  EXPECT_EQ(shot.frames("attack"), "idle");
  EXPECT_EQ(models.at(101).action.at("stuck").frames("stuck"), "stuck");
  // Time windows that follow one another must fire a call exactly once: the window up to 0.2
  // leaves the shot out and the one from 0.2 on brings it.
  EXPECT_THAT(shot.callsDue(0, 0.2), testing::IsEmpty());
  const std::vector<const SpriteCall*> fired = shot.callsDue(0.2, 0.25);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0]->callFun, "shootEnemy");
  EXPECT_EQ(fired[0]->param->id, 100300);

  const SpriteAction& blow = models.at(700).action.at("attack");
  // A call due at the very start falls into the first frame's window, here a sixtieth of a second,
  // and does not come again in the rest.
  EXPECT_EQ(blow.callsDue(0, 1.0 / 60).size(), 1u);
  EXPECT_THAT(blow.callsDue(1.0 / 60, 1), testing::IsEmpty());
  EXPECT_THAT(models.at(700).action.at("idle").callsDue(0, 1), testing::IsEmpty());
}

TEST(Sprites, AnActionCannotBorrowFramesThatTheModelLacks) {
  // The model has only "run", which refers to a missing "idle". Parsing already refuses it, so the
  // mistake shows at load and not when the action is played.
  const char* json = R"([{"key": 1, "id": "1", "modelName": "m", "action": {"run": {"apy": 0, "referTo": "idle"}}}])";
  EXPECT_THAT(errorOf([&] { Config_SpriteData.parse(json, "sprites"); }), HasSubstr("no action \"idle\""));
}

}  // namespace
}  // namespace keel::data
