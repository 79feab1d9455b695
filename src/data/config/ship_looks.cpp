/*
 * Chooses the sprites, base effect and star images for a captain's ship from fixed tables, by ship
 * type and star model. The lookup by captain id finds the table row, makes a temporary record of
 * it and passes that to the lookup for owned captains, so both follow the same rules. getCurJob
 * stands apart and picks only the sprite model.
 */
#include "data/config/ship_looks.h"

#include <algorithm>
#include <charconv>

namespace keel::data {
namespace {

constexpr int kShipTypes = 5;
constexpr int kModels = 3;
constexpr int kStagesPerModel = 5;

// Rows follow the ship types, which count from 1, so a lookup subtracts 1; columns follow the star
// models, which count from 0. kBaseEffects has the same layout.
constexpr int kSkins[kShipTypes][kModels] = {
    {101, 108, 109}, {102, 112, 113}, {103, 116, 117}, {104, 219, 220}, {105, 217, 218}};

constexpr int kBaseEffects[kShipTypes][kModels] = {{100053, 100205, 100206},
                                                   {100054, 100207, 100208},
                                                   {100055, 100209, 100210},
                                                   {100056, 100213, 100214},
                                                   {100057, 100211, 100212}};

struct StarImages {
  std::string_view big, onBase, small, normal;
};

constexpr StarImages kStarImages[kModels] = {
    {"common2_fubenxing1.png", "common2_fubenxing11.png", "common2_zhongxingxing.png", "common2_xiaoxingshu.png"},
    {"common2_zhongyueliang.png", "common2_yueliangdi.png", "common2_zhongyueliang.png", "common2_zhongyueliang.png"},
    {"common2_dataiyang.png", "common2_taiyangdi.png", "common2_zhongtaiyang.png", "common2_zhongtaiyang.png"}};

constexpr int kPlainestShip = kSkins[0][0];
constexpr int kHighestPlainPotential = 10;
constexpr int kOwnModelOffset = 10000;

const Hero* findHero(const Rows<Hero>& heroes, const MixedKey& key) {
  if (const int* id = std::get_if<int>(&key)) return heroes.find(*id);
  const std::string& text = std::get<std::string>(key);
  int id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The number must fill the whole text: "12" is looked up as 12, while "12a", an empty text or a
  // number too large for an int gives null.
  return error == std::errc{} && end == text.data() + text.size() ? heroes.find(id) : nullptr;
}

}  // namespace

std::optional<ShipLook> getShenJiangInfo(const CaptainRecord& hero, std::optional<int> jieModelD,
                                         std::optional<int> evolveLv) {
  // No stage reaches the suns; only a caller that asks for that model sees them.
  const int stage = std::min(evolveLv.value_or(hero.evolveLv.value_or(0)), kStagesPerModel);
  // Unless the caller names a model, stage 0 gives model 0 and stage 3 gives model 1.
  const int model = jieModelD.value_or(stage > 0 ? 1 : stage / kStagesPerModel);
  // A job above 5 takes the look of type 5, whereas one below 1 has no row and gives nothing.
  const int shipType = std::min(hero.job, kShipTypes);
  if (model < 0 || model >= kModels || shipType < 1) return std::nullopt;

  const StarImages& stars = kStarImages[model];
  // The star count depends on the model: under model 0 it is the captain's own stars, and under
  // model 1 at stage 3 it is 3 - 0 * 5 = 3.
  return ShipLook{.skin = kSkins[shipType - 1][model],
                  .dipan = kBaseEffects[shipType - 1][model],
                  .starBig = stars.big,
                  .starMidDi = stars.onBase,
                  .starSmall = stars.small,
                  .starNormal = stars.normal,
                  .jieModel = model,
                  .starNum = model > 0 ? stage - (model - 1) * kStagesPerModel : hero.star,
                  .id = hero.id};
}

std::optional<ShipLook> getShenJiangInfo(const Rows<Hero>& heroes, const MixedKey& heroId, Logger& logger,
                                         std::optional<int> jieModelD, std::optional<int> evolveLv) {
  const Hero* hero = findHero(heroes, heroId);
  if (!hero) {
    logger.out("this is not a hero or   heroId");
    return std::nullopt;
  }
  // The record has no evolveLv, so the stage is 0 unless the caller passes one.
  std::optional<ShipLook> look = getShenJiangInfo({.job = hero->job, .star = hero->star}, jieModelD, evolveLv);
  // The temporary record's id is just the default 0, which must not pass for a captain's.
  if (look) look->id.reset();
  return look;
}

int getCurJob(const Rows<Hero>& heroes, const CaptainRecord* infos) {
  if (!infos) return kPlainestShip;
  const Hero* hero = heroes.find(infos->id);
  // At a showPotential above 10, captain 23 gets model 10023. A captain the table does not list
  // keeps the record's skin.
  return hero && hero->showPotential > kHighestPlainPotential ? infos->id + kOwnModelOffset : infos->skin;
}

}  // namespace keel::data
