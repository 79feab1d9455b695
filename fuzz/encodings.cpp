/*
 * Gives one fuzzer input to each listed decoder in turn: types built straight from the text, then
 * parse functions wrapped in `Encoded`. Each runs in its own `mayRefuse`, so a `DataError` ends
 * that decoder alone and the next still sees the input.
 */
#include "data/attributes.h"
#include "data/captain/heroes.h"
#include "data/captain/talents.h"
#include "data/config/screens.h"
#include "data/economy/shops.h"
#include "data/economy/treasure_draws.h"
#include "data/economy/vip.h"
#include "data/reward.h"
#include "data/world/contest_ladder.h"
#include "data/world/expedition.h"
#include "data/world/guild.h"
#include "data/world/land.h"
#include "data/world/ports.h"
#include "data/world/torrent_contest.h"
#include "input.h"

namespace {

// The fold over the comma runs the forms from left to right, and each value is dropped once built.
template <class... Forms>
void readAs(std::string_view text) {
  (keel::fuzz::mayRefuse([&] { Forms{text}; }), ...);
}

// Each function is a template argument, so each makes a type of its own.
template <auto... Parse>
void readWith(std::string_view text) {
  readAs<keel::data::Encoded<Parse>...>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace keel::data;
  const std::string_view text = keel::fuzz::textOf(bytes, size);
  readAs<RewardSpec, RewardSteps, RewardThresholds, AttribStages, SkillLevelRef, IntList, IntTuple, NumberText,
         ResourceList>(text);
  readWith<parseDuelDraw, parseWorldPoint, parseValueChances, parseLadderBonuses, parseWeightedCount, parseIncomeBonus,
           parseCountBonus, parseTechEffects, parseExpeditionAward, parsePracticeCritical, parseExtraEquipmentPurchases,
           parseShopDiscount, parseTreasureYield, parseTalentAmount, parseTalentPrerequisite, parseTalentBuff>(text);
  return 0;
}
