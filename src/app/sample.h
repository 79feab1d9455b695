#pragma once

// The one sample state that every screen of the preview reads: the sample player, what it holds, and what it has
// claimed, signed, bought and used today. Each number is said once, here. An action whose effect a screen shows
// changes it for the rest of the run, so that a screen opened again shows the new state.
//
// What only the game's server knows (draws, bouts, other players, running timers) is not here.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace keel::app {

struct Sample {
  /// The player's own standing.
  struct Player {
    std::string name = "제독 이름";
    int level = 10;
    /// The experience gained in the level.
    int levelExp = 300;
    /// The world level of the player's server, ahead of the player's own.
    int worldLevel = 18;
    /// The VIP experience: the gold that the player has recharged in all.
    std::int64_t vipExp = 1200;
    // What the status bar shows, and what purchases spend.
    std::int64_t gold = 3000;
    std::int64_t silver = 500000;
    std::int64_t food = 20000;
  } player;

  /// The royal treasury's currency, the royal coin that the officials' salary pays.
  static constexpr int kRoyalCoin = 30057;

  /// What the player holds, by the key of its row: items and fragments of Config_Item. A key not listed is not held.
  std::map<int, std::int64_t> items = {
      // Two purchases at the treasury's price of 2000, and no third.
      {kRoyalCoin, 4000},
  };

  /// The player's guild.
  struct Guild {
    int level = 1;
    /// The six members that its member list shows.
    int members = 6;
    /// Half the fund that the next level takes.
    std::int64_t fund = 800000;
  } guild;

  /// The thirty-day sign-in.
  struct SignIn {
    /// The days signed before today, so that today is the fifth and the count works towards the gift of five days.
    int signedDays = 4;
    bool signedToday = false;
    /// The counts of days whose gifts have been claimed: every one reached so far.
    std::set<int> giftsClaimed = {1, 2, 3, 4};
  } signIn;

  /// The bank's uses taken today.
  struct Bank {
    int silverUses = 0;
    int foodUses = 0;
  } bank;

  /// The fragments held of the captain that the captain previews show, which is still being composed: fewer than the
  /// ten that composing it takes there.
  int previewedCaptainFragments = 4;

  /// The captain of another player that the inspection view shows. The server sends it; these samples stand for it
  /// wherever it appears.
  struct Inspected {
    int goddessLevel = 6;
    int petLevel = 5;
    /// It follows the first mastery of its ship type, at this level.
    int mastery = 1001;
    int masteryLevel = 11;
    /// The level of the gem in every socket of its equipment, which makes the resonance of that level.
    int gemLevel = 3;
  } inspected;

  /// The cross-server wars, whose standings the server sends; these samples stand for them wherever they appear.
  struct CrossServer {
    /// The morale of the camps A, B and C, out of the most that a camp can hold. The player fights for camp C.
    std::array<int, 3> morale = {600, 450, 800};
    int mostMorale = 1000;
    /// In the role battle the player is the spy, role 4 of the king, the knight, the usurper and the spy, and holds the
    /// fifth holy city, after the king's, the knight's and the two usurpers'.
    int role = 4;
    int holyCity = 5;
  } crossServer;

  /// The player's standing at the royal court.
  struct Court {
    /// The third office of the court, below the king.
    int office = 3;
    bool salaryClaimed = false;
    /// The treasury's resets bought today.
    int treasuryResets = 0;
    /// The guild that the king names a rebel, which the server would send.
    std::string rebels = "슈퍼 바나나 연맹";
  } court;
};

}  // namespace keel::app
