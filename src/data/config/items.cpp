/*
 * Works out what items cost and pay, indexes drop rows by group, and words the notice that an item
 * is short. The money functions only read the rows given to them, while DropGroups keeps pointers
 * into its rows, so those must outlive it and stay in place.
 */
#include "data/config/items.h"

#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Item, &Config_Drop};

}  // namespace

long long composeCost(const Item& item, int count) { return static_cast<long long>(item.assembleNeedMoney) * count; }

std::optional<long long> saleTotal(const Item& item, int count) {
  // A price of 0 still counts as sellable and pays 0; only a negative one gives none.
  if (item.price < 0) return std::nullopt;
  return static_cast<long long>(item.price) * count;
}

bool isJunk(const Item& item) { return item.rubbish == 1 && item.price >= 0; }

std::int64_t junkSaleTotal(const Rows<Item>& items, const std::map<int, std::int64_t>& held) {
  std::int64_t total = 0;
  for (const auto& [id, count] : held) {
    const Item* item = items.find(id);
    // isJunk has already ruled out a negative price, so no entry can lower the total.
    if (item && isJunk(*item) && count > 0) addTo(total, saturatedProduct(count, item->price));
  }
  return total;
}

void DropGroups::prepare() {
  if (prepared()) return;
  groups_.emplace();
  for (const Drop& drop : *drops_) (*groups_)[drop.dropId].push_back(&drop);
}

std::span<const Drop* const> DropGroups::of(int dropId) {
  prepare();
  const auto group = groups_->find(dropId);
  if (group == groups_->end()) return {};
  return group->second;
}

std::string itemShortText(const std::string& itemName) {
  bool closed = false;
  if (itemName.size() >= 3) {
    const auto byte = [&](std::size_t fromEnd) {
      return static_cast<unsigned char>(itemName[itemName.size() - fromEnd]);
    };
    if ((byte(3) & 0xF0) == 0xE0) {
      // Hangul syllables run in blocks of 28 that start with the one lacking a final consonant.
      // "서" is 0xC11C, 5404 above 0xAC00, and 5404 % 28 is 0, so it takes "가".
      const auto last = static_cast<char32_t>(((byte(3) & 0x0F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(1) & 0x3F));
      closed = last >= 0xAC00 && last <= 0xD7A3 && (last - 0xAC00) % 28 != 0;
    }
  }
  return itemName + (closed ? "이" : "가") + " 부족합니다.";
}

}  // namespace keel::data
