/*
 * Computes what the court's screens show: an office's title and salary, the treasury's goods after
 * a number of resets, the time left of a rebel designation, and the rates and places of the
 * spectator seats. Grants come from two tables joined by office; goods are derived from the item
 * rows, and seats from a fixed array.
 */
#include "data/world/court.h"

#include <fmt/format.h>

#include <algorithm>

namespace keel::data {
namespace {

const Listed listed{&Config_PalaceTitle, &Config_PalaceBaiguan, &Config_PalacePeriod, &Config_PalaceExpMoney};

}  // namespace

int courtLevelExp(int lv) {
  // Half steps round up: ceil(1.5 * n) is n + ceil(n / 2).
  const auto risen = [](int steps) { return steps + (steps + 1) / 2; };
  // Past level 7 the integer division holds each value for two levels: 7 and 8 give 24, 9 and 10
  // give 26, 11 gives 27.
  return lv <= 7 ? 15 + risen(lv - 1) : 24 + risen((lv - 7) / 2);
}

std::optional<CourtGrant> courtGrantOf(Tables& tables, int job) {
  const CourtTitle* office = tables.load(Config_PalaceTitle).find(job);
  const CourtSalary* salary = tables.load(Config_PalaceBaiguan).find(job);
  // An office needs a row in both tables; a title without a salary grants nothing.
  if (!office || !salary) return std::nullopt;
  return CourtGrant{office->title, *salary->rewards};
}

std::vector<TreasuryGoods> treasuryGoods(const Rows<Item>& items, int resets) {
  constexpr int kRare = 5, kPack = 10;
  constexpr long long kPricePerQuality = 400;
  std::vector<const Item*> rare;
  for (const Item& item : items) {
    if (item.type == ItemKind::CaptainFragment && item.quality >= kRare) rare.push_back(&item);
  }
  std::vector<TreasuryGoods> goods;
  // Must come before the remainder below, which would divide by zero.
  if (rare.empty()) return goods;
  // Multiplied as long long so that a large reset count cannot overflow int. With 20 rare items, 3
  // resets start at 24 % 20 = 4, the fifth item.
  const std::size_t first = static_cast<std::size_t>((static_cast<long long>(std::max(resets, 0)) * kTreasuryCells) %
                                                     static_cast<long long>(rare.size()));
  for (std::size_t n = 0; n < std::min<std::size_t>(kTreasuryCells, rare.size()); ++n) {
    const Item& item = *rare[(first + n) % rare.size()];
    // Quality 5 costs 2000 and may be bought twice; quality 6 costs 2400, once.
    goods.push_back({.itemId = item.id,
                     .count = kPack,
                     .price = kPricePerQuality * item.quality,
                     .limit = std::max(1, 7 - item.quality)});
  }
  return goods;
}

std::string rebelDesignationLeft(std::int64_t secondsSinceNamed) {
  const std::int64_t length = kRebelDesignationHours * std::int64_t{3600};
  // A negative age counts as 0, so the time never exceeds 24 hours.
  const std::int64_t left = std::clamp<std::int64_t>(length - std::max<std::int64_t>(0, secondsSinceNamed), 0, length);
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

std::string spectatorRateText(int seat) {
  const int tenths = kSpectatorSeats.at(static_cast<std::size_t>(seat)).rateTenths;
  return fmt::format("{}.{}배 경험치", tenths / 10, tenths % 10);
}

std::string standCountText(int stand, int others, bool seated) {
  const int places = kSpectatorSeats.at(static_cast<std::size_t>(stand)).places;
  return fmt::format("{}/{}", std::min(places, others + (seated ? 1 : 0)), places);
}

bool standWorthTaking(int stand, int others, std::optional<int> watched) {
  const SpectatorSeat& seat = kSpectatorSeats.at(static_cast<std::size_t>(stand));
  if (stand == 0 || watched == stand || others >= seat.places) return false;
  // The rate must be strictly higher: from stand 2 only stand 3 qualifies, and from the box none.
  return !watched || kSpectatorSeats.at(static_cast<std::size_t>(*watched)).rateTenths < seat.rateTenths;
}

}  // namespace keel::data
