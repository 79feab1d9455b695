#pragma once

// The dialogs that screens open by their keys. A screen names its dialog here and nowhere else, and the check holds
// the dialog table to every one of them, so that a dialog that a screen opens cannot be missing from it.

#include <array>
#include <string_view>

#include "data/rows.h"

namespace keel::data {

/// A row of Config_Message that a screen opens by its key, with the count of values that fill its text; a countdown's
/// seconds come before them and are not counted.
struct NamedDialog {
  int number = 0;         ///< The key, where it is a number.
  std::string_view name;  ///< The key, where it is a text.
  std::size_t values = 0;

  MixedKey key() const { return name.empty() ? MixedKey(number) : MixedKey(std::string(name)); }
  /// A message box takes it as its key.
  operator MixedKey() const { return key(); }
};

namespace dialogs {

// Signing in.
inline constexpr NamedDialog kWrongEntry{.number = 4};    ///< The account or the password is wrong.
inline constexpr NamedDialog kEntryMissing{.number = 8};  ///< The account and the password must both be given.

// Battles and sorties.
inline constexpr NamedDialog kNoBattle{.number = 10};                  ///< The battle cannot be entered.
inline constexpr NamedDialog kOutOfFood{.number = 11};                 ///< Not food enough; the second button buys it.
inline constexpr NamedDialog kLevelTooLow{.number = 12, .values = 1};  ///< The level that the stage needs.
inline constexpr NamedDialog kSetOutFailed{.number = 15};  ///< A fleet without a captain, or with one at sea.

// Purchases and claims.
inline constexpr NamedDialog kLosesTheTripleChance{.number = 121};            ///< A claim made without the mini game.
inline constexpr NamedDialog kOutOfFlowerRounds{.number = 123, .values = 1};  ///< The gold of one more round.
inline constexpr NamedDialog kNoUsesLeft{.number = 124};                      ///< Today's purchases are all used.
inline constexpr NamedDialog kInvested{.name = "businessUpgrade", .values = 1};
inline constexpr NamedDialog kExchangeOpened{.name = "businessNewJys", .values = 1};  ///< Names the port.
inline constexpr NamedDialog kOutOfDraws{.name = "getDrawErr", .values = 1};
inline constexpr NamedDialog kBuyLuckyBag{.name = "getLuckyBag", .values = 1};
inline constexpr NamedDialog kBuildQueueFull{.name = "farmvip1"};
/// No cabin passes the captain's cabin: a level-up that waits for the cabin's level says so.
inline constexpr NamedDialog kCabinCapsTheLevels{.name = "HomeHint"};

// Friends and names.
inline constexpr NamedDialog kFriendsFull{.name = "friendFull"};
inline constexpr NamedDialog kFriendAsked{.name = "applySend"};
inline constexpr NamedDialog kFriendAskedAlready{.name = "applyWait"};
inline constexpr NamedDialog kDeleteFriend{.name = "deleteFriend", .values = 1};
inline constexpr NamedDialog kNameEmpty{.name = "nameEmpty"};
inline constexpr NamedDialog kNameForbidden{.name = "nameForbidden"};

// A guild's declaration of war, refused.
inline constexpr NamedDialog kDeclareNoRight{.name = "faction_declareWar_result-1"};
inline constexpr NamedDialog kDeclareNoFund{.name = "faction_declareWar_result-2"};
inline constexpr NamedDialog kDeclareNoSlot{.name = "faction_declareWar_result-3"};
inline constexpr NamedDialog kDeclareNotNear{.name = "faction_declareWar_result-4"};

// The great sea battle, come to outside its hours, which the dialog names.
inline constexpr NamedDialog kOutsideWarHours{.number = 116};

// A change of the guild's badge, which costs gold, asked first.
inline constexpr NamedDialog kChangeBadge{.name = "ghhz"};

// Ports open one after another: the one to open first.
inline constexpr NamedDialog kOpenPortFirst{.name = "openLastCity", .values = 1};

/// Every dialog above.
inline constexpr std::array kAll{
    &kWrongEntry,         &kEntryMissing,         &kNoBattle,          &kOutOfFood,     &kLevelTooLow,
    &kSetOutFailed,       &kLosesTheTripleChance, &kOutOfFlowerRounds, &kNoUsesLeft,    &kInvested,
    &kOutOfDraws,         &kBuyLuckyBag,          &kBuildQueueFull,    &kFriendsFull,   &kFriendAsked,
    &kFriendAskedAlready, &kDeleteFriend,         &kNameEmpty,         &kNameForbidden, &kDeclareNoRight,
    &kDeclareNoFund,      &kDeclareNoSlot,        &kDeclareNotNear,    &kChangeBadge,   &kOpenPortFirst,
    &kExchangeOpened,     &kCabinCapsTheLevels,   &kOutsideWarHours,
};

}  // namespace dialogs

}  // namespace keel::data
