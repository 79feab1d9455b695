/*
 * Holds the guild's rules and the texts that show them: port quotas, posts and their rights, sea
 * battle hours, joining, level costs, noble titles and technologies. The parsers turn packed table
 * text into typed bonuses and effects and refuse malformed text, and the later functions add up or
 * list those values. Settings and rows come in as arguments, and nothing is kept between calls.
 * Lookups that may find nothing return null, zero or an empty optional, while a post, port row or
 * label that must exist throws.
 */
#include "data/world/guild.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "data/lookups.h"
#include "data/saturated.h"
#include "data/text/placeholders.h"

namespace keel::data {
namespace {

const Listed listed{&Config_FactionLv,       &Config_FactionEnsign, &Config_FactionOfficial,    &Config_FactionCityJob,
                    &Config_FactionOpenCall, &Config_FactionTech,   &Config_FactionShopDropItem};

// The leading number that marks a technology entry as a skill; other leading numbers are kinds of
// plain value.
constexpr int kSkillEffect = 1;

TitleBonusType parseBonusType(std::string_view text) {
  // The number is cast first and its range tested afterwards, so a value outside the known types
  // is refused before it can serve as a label's place.
  const auto type = static_cast<TitleBonusType>(parseInt(text));
  if (type < TitleBonusType::SilverIncome || type > TitleBonusType::DailyGold) refuseText(text, "a bonus type");
  return type;
}

}  // namespace

std::optional<int> GuildLevel::portCap(PortClass portClass) const {
  switch (portClass) {
    case PortClass::Small: return checkpoint;
    case PortClass::Medium: return xianCityNum;
    case PortClass::Large: return duCityNum;
    default: return std::nullopt;
  }
}

std::optional<PortClass> guildRowPortClass(int row) {
  if (row < 1 || row > 3) return std::nullopt;
  // The rows run opposite to the class values: row 1 gives class value 3, and row 3 gives 1.
  return static_cast<PortClass>(4 - row);
}

std::string territoryQuota(const GuildLevel& level, int row, int held) {
  const auto portClass = guildRowPortClass(row);
  if (!portClass) throw DataError("a guild's port rows are 1 to 3, not " + std::to_string(row));
  // The cap is read without a test, so `portCap` must answer for each class that
  // `guildRowPortClass` can return.
  return std::to_string(held) + "/" + std::to_string(*level.portCap(*portClass));
}

const std::string& guildPostName(const GameData::Guild& guild, int post) {
  // `std::cmp_greater` compares the signed post with the unsigned size by their true values.
  if (post < 1 || std::cmp_greater(post, guild.job.size()))
    throw DataError(fmt::format("Config_GameData: faction: job: a guild has no post {}", post));
  return guild.job[static_cast<std::size_t>(post - 1)];
}

std::string guildEventText(const GameData::Guild& guild, const GuildEvent& event) {
  switch (event.kind) {
    case GuildEvent::Kind::LevelUp: return fmt::format("길드가 {}레벨로 승급했습니다.", event.number);
    case GuildEvent::Kind::Renamed: return "길드 이름이 바뀌었습니다: " + event.name;
    case GuildEvent::Kind::FlagChanged: return "길드 깃발이 바뀌었습니다.";
    case GuildEvent::Kind::PostGiven:
      return fmt::format("{}님이 {}에 임명되었습니다.", event.name, guildPostName(guild, event.number));
  }
  return {};
}

std::string guildEventTime(double hoursAgo) {
  constexpr double kDay = 24;
  // Written as a negation so that NaN, like a negative time, also reads as just now.
  if (!(hoursAgo >= 1)) return "방금";
  if (hoursAgo < kDay) return fmt::format("{}시간 전", static_cast<long long>(std::floor(hoursAgo)));
  // The cap keeps an infinite or huge time within the range of `long long` before the cast. 50
  // hours give 2 days.
  return fmt::format("{}일 전", static_cast<long long>(std::floor(std::min(hoursAgo, 1e15) / kDay)));
}

bool givesTitles(const GameData::Guild& guild, int post) { return post == guild.position.FACTION_MASTER; }

bool editsNotice(const GameData::Guild& guild, int post) {
  return post == guild.position.FACTION_MASTER || post == guild.position.FACTION_VICE_MASSES;
}

bool runsAffair(const GameData::Guild& guild, int post, GuildAffair affair) {
  // Mass mail follows the notice's rule, so the vice post may send it too; the other affairs are
  // the master's alone.
  return affair == GuildAffair::MassMail ? editsNotice(guild, post) : post == guild.position.FACTION_MASTER;
}

bool seaBattleHour(const GameData::Guild& guild, int hour) {
  // The opening hour counts and the closing hour does not: from 10 to 22, hour 21 is in and hour
  // 22 is out.
  return hour >= guild.canStartWarTimeBegin && hour < guild.canStartWarTimeEnd;
}

std::string seaBattleHours(const GameData::Guild& guild) {
  return fmt::format("{:02}:00 ~ {:02}:00", guild.canStartWarTimeBegin, guild.canStartWarTimeEnd);
}

std::optional<std::string> seaBattleTimeLeft(const GameData::Guild& guild, int hour) {
  if (!seaBattleHour(guild, hour)) return std::nullopt;
  // Works from the whole hour alone: at hour 20 with an end of 22 it gives "02:00:00".
  return fmt::format("{:02}:00:00", guild.canStartWarTimeEnd - hour);
}

double garrisonShare(int left, int full) {
  // Guards the division below; an empty or negative full strength counts as a share of 0.
  if (full <= 0) return 0;
  return std::clamp(100.0 * left / full, 0.0, 100.0);
}

// The first rule that fails names the refusal, so the order decides what a player sees when
// several apply. A player with no leaving time skips the wait, and at exactly 24 hours the wait is
// over.
std::optional<std::string_view> joinRefusal(const GuildLevel& level, const JoinRequest& request) {
  constexpr int kMostPending = 3;
  constexpr double kWaitAfterLeaving = 24;
  if (request.pendingRequests >= kMostPending) return "maxApplyTip";
  if (request.hoursSinceLeaving && *request.hoursSinceLeaving < kWaitAfterLeaving) return "wmsj";
  if (level.isFull(request.members)) return "jtym";
  return std::nullopt;
}

std::optional<int> guildLevelUpCost(const Rows<GuildLevel>& levels, int lv) {
  // Tested first because a next row could exist even for a level that the table lacks.
  if (!levels.contains(lv)) return std::nullopt;
  // The price of going up stands in the row of the level being reached, not in that of the current
  // one.
  return columnOf(levels.after(lv), &GuildLevel::upCost);
}

std::optional<GuildFundProgress> guildFundProgress(const Rows<GuildLevel>& levels, int lv, long long fund) {
  const std::optional<int> cost = guildLevelUpCost(levels, lv);
  if (!cost) return std::nullopt;
  const long long held = std::max(fund, 0LL);
  // A cost of zero or less counts as full, which avoids dividing by it. The bar stops at 100 while
  // the text keeps the real fund: 250 of 200 shows "250/200".
  const double percent = *cost <= 0 ? 100 : std::min(100.0, 100.0 * static_cast<double>(held) / *cost);
  return GuildFundProgress{std::to_string(held) + "/" + std::to_string(*cost), percent};
}

TitleBonus parseIncomeBonus(std::string_view text) {
  constexpr std::string_view kForm = "type_fraction_fraction";
  const auto parts = splitExactly(text, '_', 3, kForm);
  // Rounded, not cut: a sum of decimal fractions can fall just short of its whole percent.
  const double percent = std::round((parseNumber(parts[1]) + parseNumber(parts[2])) * 100);
  // Also true for NaN, and it must come before the cast to int, which is undefined for a value out
  // of range.
  if (!(std::abs(percent) <= std::numeric_limits<int>::max())) refuseText(text, kForm);
  return {parseBonusType(parts[0]), static_cast<int>(percent)};
}

TitleBonus parseCountBonus(std::string_view text) {
  const auto parts = splitExactly(text, '_', 2, "type_count");
  return {parseBonusType(parts[0]), parseInt(parts[1])};
}

std::string NobleGrade::activationTip() const { return "활성화 조건: 도성 " + std::to_string(condition) + "개 점령"; }

std::vector<TitleBonus> NobleTitle::bonuses() const {
  // Copies the income bonuses before appending the count bonuses, so the row stays unchanged and
  // income lines come first.
  std::vector<TitleBonus> all = *attribute;
  all.insert(all.end(), attribute1.begin(), attribute1.end());
  return all;
}

std::vector<std::string> NobleTitle::bonusLines(std::span<const std::string> labels) const {
  std::vector<std::string> lines;
  for (const TitleBonus& bonus : bonuses()) {
    const auto place = static_cast<std::size_t>(bonus.type);
    // Types number the labels from 1, so a type equal to the number of labels is still valid and
    // takes the last.
    if (place > labels.size()) throw DataError("no label for title bonus " + std::to_string(place));
    lines.push_back(fillParam(labels[place - 1], std::to_string(bonus.value)));
  }
  return lines;
}

int tierOfSlot(const GameData::NobleTitles& official, int slot) {
  // Slots count from 1; one outside the list has tier 0.
  if (slot < 1 || static_cast<std::size_t>(slot) > official.grade.size()) return 0;
  return official.grade[static_cast<std::size_t>(slot) - 1];
}

std::vector<const NobleTitle*> titleSlotsOf(const Rows<NobleTitle>& titles, int grade) {
  return titles.where(&NobleTitle::type, grade);
}

int tradeIncomeBonus(const NobleTitle* title) {
  int bonus = 0;
  if (!title) return bonus;
  for (const TitleBonus& income : title->attribute) {
    // Several bonuses of this type add up; those of other types in the list are passed over.
    if (income.type == TitleBonusType::SilverIncome) addTo(bonus, income.value);
  }
  return bonus;
}

int seaBattleRevives(int vipAllowance, const NobleTitle* title) {
  // Without a title the VIP allowance stands alone; with one, its revive bonuses are added on top.
  if (!title) return vipAllowance;
  int revives = vipAllowance;
  for (const TitleBonus& bonus : title->attribute1) {
    if (bonus.type == TitleBonusType::Revives) addTo(revives, bonus.value);
  }
  return revives;
}

TechEffects parseTechEffects(std::string_view text) {
  TechEffects effects;
  for (const std::string_view entry : split(text, ',')) {
    const std::vector<int> numbers = parseList<parseInt, '_'>(entry);
    // Three numbers led by the skill mark make a skill: "1_205_3" is skill 205 at level 3. Two
    // numbers led by another kind make a value: "4_50" stores 50 under kind 4. Other shapes are
    // refused.
    if (numbers.size() == 3 && numbers[0] == kSkillEffect) {
      effects.skills.push_back({numbers[1], numbers[2]});
    } else if (numbers.size() != 2 || numbers[0] == kSkillEffect) {
      refuseText(entry, "1_skill_level or kind_value");
    } else if (!effects.values.emplace(numbers[0], numbers[1]).second) {
      refuseText(text, "a list that names each kind once");
    }
  }
  return effects;
}

const TechEffects* GuildTech::effectsAt(int level) const {
  // Gathers pointers to the ten columns in level order, so that a level can pick its own by
  // position; nothing is copied, and the result lives as long as the row.
  const std::array levels{&*lv1, &*lv2, &*lv3, &*lv4, &*lv5, &*lv6, &*lv7, &*lv8, &*lv9, &*lv10};
  return nthEntry(levels, level).value_or(nullptr);
}

// Probes upward from level 1 until `effectsAt` gives null, so the number of levels is stated only
// there.
int GuildTech::lastLevel() const {
  int last = 0;
  while (effectsAt(last + 1)) ++last;
  return last;
}

std::vector<SkillAtLevel> guildBuffSkills(const Rows<GuildTech>& technologies, const std::map<int, int>& levels) {
  std::vector<SkillAtLevel> skills;
  // The map iterates by technology id, which fixes the order of the skills. An unknown technology
  // or level adds nothing, and a skill given by two technologies is listed twice.
  for (const auto& [id, level] : levels) {
    const GuildTech* technology = technologies.find(id);
    const TechEffects* effects = technology ? technology->effectsAt(level) : nullptr;
    if (effects) skills.insert(skills.end(), effects->skills.begin(), effects->skills.end());
  }
  return skills;
}

std::optional<int> guildTechCost(std::span<const int> upTechNeedFund, int level) {
  return nthEntry(upTechNeedFund, level);
}

std::vector<Reward> guildJoinGift() { return {{RewardType::Gold, 1, 100}, {RewardType::Silver, 1, 50000}}; }

}  // namespace keel::data
