#pragma once

// How a captain's ship and stars are drawn as the captain advances.

#include "data/captain/heroes.h"
#include "data/config/logger.h"

namespace keel::data {

/// What these lookups read of a captain that a player owns.
struct CaptainRecord {
  int id = 0;
  int job = 0;  ///< The ship type.
  int star = 0;
  std::optional<int> evolveLv = {};  ///< The advancement stage.
  int skin = 0;                      ///< The ship's sprite model.
};

struct ShipLook {
  int skin;   ///< The ship's sprite model.
  int dipan;  ///< The effect under the ship.
  std::string_view starBig;
  std::string_view starMidDi;  ///< The star on its base.
  std::string_view starSmall;
  std::string_view starNormal;
  int jieModel;  ///< 0 shows stars, 1 moons, 2 suns.
  int starNum;
  std::optional<int> id;  ///< The captain's, if a record was given.
};

/// The look of an owned captain. `jieModelD` and `evolveLv` show another model or stage than its own.
/// Nothing for a model or a ship type that has no look.
std::optional<ShipLook> getShenJiangInfo(const CaptainRecord& hero, std::optional<int> jieModelD = {},
                                         std::optional<int> evolveLv = {});

/// The look of a captain as recruited. The id may be written as a text; an unknown one is noted and gives nothing.
std::optional<ShipLook> getShenJiangInfo(const Rows<Hero>& heroes, const MixedKey& heroId, Logger& logger,
                                         std::optional<int> jieModelD = {}, std::optional<int> evolveLv = {});

/// The sprite model to show: the rarest captains have one of their own, the others show their skin.
/// Without a captain it is the plainest ship.
int getCurJob(const Rows<Hero>& heroes, const CaptainRecord* infos);

}  // namespace keel::data
