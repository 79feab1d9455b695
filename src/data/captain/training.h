#pragma once

// Training: at each rank a captain has four trainings to complete before the next promotion.

#include <set>
#include <vector>

#include "data/captain/columns.h"
#include "data/captain/hero_growth.h"
#include "data/table.h"

namespace keel::data {

struct TrainingKind {
  int type;
  std::string name;
  IntText quality;  ///< The colour of its name.
};
KEEL_FIELDS(TrainingKind, type, name, quality);

inline constexpr Table<TrainingKind> Config_HeroTrain{"Config_HeroTrain", &TrainingKind::type};

/// The trainings of one ship type at one rank. The numbered columns go by slot; `slotsOf` sorts them out.
struct TrainingSet {
  int policy;  ///< Ship type * 1000 + rank.
  int job;
  int type1, type2, type3, type4;
  int equ1, equ2, equ3, equ4;
  int num1, num2, num3, num4;
  int price1, price2, price3, price4;
  int lv1, lv2, lv3, lv4;
  AttribBonus attribute1, attribute2, attribute3, attribute4;
};
KEEL_FIELDS(TrainingSet, policy, job, type1, type2, type3, type4, equ1, equ2, equ3, equ4, num1, num2, num3, num4,
            price1, price2, price3, price4, lv1, lv2, lv3, lv4, attribute1, attribute2, attribute3, attribute4);

inline constexpr Table<TrainingSet> Config_HeroEquPolicy{"Config_HeroEquPolicy", &TrainingSet::policy};

struct TrainingSlot {
  int type;  ///< A key of Config_HeroTrain.
  MaterialCost material;
  int price;
  int lv;  ///< The captain level needed.
  AttribBonus attribute;

  bool isOpenAt(int heroLv) const { return heroLv >= lv; }
  bool operator==(const TrainingSlot&) const = default;
};

std::array<TrainingSlot, 4> slotsOf(const TrainingSet& set);

/// The set that a captain of this rank and ship type trains, or null.
const TrainingSet* trainingSetOf(const Rows<TrainingSet>& sets, const HeroRank& rank, int job);

/// The bonuses that a captain's trainings have granted, each a fixed amount of one attribute that it keeps for good:
/// the four of every rank below its own, all of which it trained to be promoted, and those of its own rank whose slots,
/// from 1, are done. A rank or set that the tables lack grants nothing.
std::vector<AttribBonus> trainedBonuses(const Rows<TrainingSet>& sets, const Rows<HeroRank>& ranks, int job, int rank,
                                        const std::set<int>& done);

}  // namespace keel::data
