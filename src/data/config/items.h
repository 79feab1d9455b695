#pragma once

#include <array>
#include <map>
#include <span>

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

enum class ItemKind : int {
  Material = 1,
  CaptainFragment = 2,
  Usable = 3,  ///< A box or a ticket.
  Equipment = 4,
  Gem = 5,
  Mount = 6,
  Currency = 7,
  ExclusiveFragment = 8  ///< A fragment of a captain's exclusive item.
};
constexpr std::array<ItemKind, 8> membersOf(ItemKind) {
  return {ItemKind::Material, ItemKind::CaptainFragment, ItemKind::Usable,   ItemKind::Equipment,
          ItemKind::Gem,      ItemKind::Mount,           ItemKind::Currency, ItemKind::ExclusiveFragment};
}

/// Anything that a reward, a cost, a shop or the bag can name.
struct Item {
  int id;
  std::string name;
  std::string Desc;
  ItemKind type;
  int type2;  ///< The sub-kind within `type`.
  int quality;
  int level;                 ///< -1 for none.
  int ueslevel;              ///< The player level from which it can be used.
  int pile;                  ///< How many one stack holds.
  int price;                 ///< The selling price; -1 if it cannot be sold.
  NumberText data;           ///< A value whose meaning depends on `type`.
  int drop;                  ///< A drop group of Config_Drop; -1 for none.
  std::string assembleItem;  ///< Its entry in the bag's compose dialog; "-1" for none.
  int assembleNeedMoney;
  int restrainExp;
  int rubbish;               ///< 1 if the bulk sale takes it as junk.
  std::string script;        ///< The name of its use action; "null" for none.
  std::vector<int> skillId;  ///< {-1} for none.
};
KEEL_FIELDS(Item, id, name, Desc, type, type2, quality, level, ueslevel, pile, price, data, drop, assembleItem,
            assembleNeedMoney, restrainExp, rubbish, script, skillId);

inline constexpr Table<Item> Config_Item{"Config_Item", &Item::id};

/// The money that composing an item a number of times costs, at its `assembleNeedMoney` a composition.
long long composeCost(const Item& item, int count);
/// What selling a number of an item pays, at its `price` a unit; none for an item that cannot be sold.
std::optional<long long> saleTotal(const Item& item, int count);
/// Whether the bag's bulk sale takes an item as junk: it is marked `rubbish` and has a sale price.
bool isJunk(const Item& item);
/// What selling all the junk among the items held pays, each unit at its item's `price`. Items that the table does not
/// list, or that are not junk, add nothing.
std::int64_t junkSaleTotal(const Rows<Item>& items, const std::map<int, std::int64_t>& held);

/// One thing that a drop group can yield. The server draws; the client only shows what is possible.
struct Drop {
  int id;
  int dropId;  ///< The group, by which other tables name it.
  int team;    ///< The sub-group within the group.
  RewardType itemType;
  int itemId;
  int minNum;
  int maxNum;
  int probability;
};
KEEL_FIELDS(Drop, id, dropId, team, itemType, itemId, minNum, maxNum, probability);

inline constexpr Table<Drop> Config_Drop{"Config_Drop", &Drop::id};

/// The drop rows by group. The table is long, so the index is made once: by `prepare`, or else on first use.
class DropGroups {
 public:
  explicit DropGroups(const Rows<Drop>& drops) : drops_(&drops) {}

  void prepare();
  bool prepared() const { return groups_.has_value(); }
  /// The rows of a group in key order; none for an unknown group.
  std::span<const Drop* const> of(int dropId);

 private:
  const Rows<Drop>* drops_;
  std::optional<std::map<int, std::vector<const Drop*>>> groups_;
};

/// What a level-up says short of the item that it costs, by the item's name ("함선 전문서가 부족합니다."): the subject
/// marker follows the name's last syllable, "이" after one that closes on a consonant, "가" after the others.
std::string itemShortText(const std::string& itemName);

/// What a control that costs silver says short of it.
inline constexpr std::string_view kSilverShort = "은화가 부족합니다.";

}  // namespace keel::data
