#pragma once

// The one sample state that every screen of the preview reads: the sample player, what it holds, and what it has
// claimed, signed, bought and used today. Each number is said once, here. An action whose effect a screen shows
// changes it for the rest of the run, so that a screen opened again shows the new state.
//
// What only the game's server knows (draws, bouts, other players, running timers) is not here.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/economy/flower_catching.h"
#include "data/reward.h"
#include "data/world/guild.h"

namespace keel::app {

/// Counts by key, where a key that is not listed counts `kAbsent`: listing one at that count, as reading it through
/// `[]` does, changes nothing.
template <class Key, class Count, Count kAbsent = Count{}>
struct Counts : std::map<Key, Count> {
  using std::map<Key, Count>::map;

  bool operator==(const Counts& other) const {
    const auto within = [](const Counts& some, const Counts& all) {
      return std::ranges::all_of(some, [&](const auto& entry) {
        const auto found = all.find(entry.first);
        return entry.second == (found == all.end() ? kAbsent : found->second);
      });
    };
    return within(*this, other) && within(other, *this);
  }
};

struct Sample {
  /// The player's own standing.
  struct Player {
    /// The name that the naming dialog gives; the dialog's confirmation replaces it.
    std::string name = "바다";
    /// The admiral's id, given once when the account is made and kept through renames; the profile shows it.
    std::int64_t id = 70010426;
    /// Whether the admiral has been named: not yet, so that the road into the game asks for a name. Confirming one in
    /// the naming dialog, or a rename, names it, and the road asks no more.
    bool named = false;
    /// The head chosen in the portrait choice; none yet, so the player wears a new player's head.
    std::optional<int> headId;
    int level = 10;
    /// The experience gained in the level.
    int levelExp = 300;
    /// The world level of the player's server, ahead of the player's own.
    int worldLevel = 18;
    /// The tag of the player's server, which players of all servers see before the name.
    std::string serverTag = "S7";
    /// The VIP experience: the gold that the player has recharged in all.
    std::int64_t vipExp = 1200;
    // What the status bar shows, and what purchases spend. The gold buys the market's cheaper offers, not its dearest.
    std::int64_t gold = 20000;
    std::int64_t silver = 500000;
    std::int64_t food = 20000;
    /// The player's own merit, which the guild's ports and wars pay and the famous captains' merit purchases spend:
    /// enough for one purchase of ten at the shipped price of 2000, short of a second.
    std::int64_t merit = 3000;
    /// The command tokens, the resource that the ocean expedition's stages pay: none yet.
    std::int64_t commandTokens = 0;
    /// The gold that a new name costs: the server's price, which no table gives; the template shows the same.
    std::int64_t renamePrice = 1000;
    /// The levels of the player's own talents, by their key of Config_Talent: none learnt yet, so that every wait and
    /// income stands at its constant. A talent not listed is at level 0.
    std::map<int, int> talentLevels;
    bool operator==(const Player&) const = default;
  } player;

  /// The royal treasury's currency, the royal coin that the officials' salary pays.
  static constexpr int kRoyalCoin = 30057;
  /// The charm that revives a captain fallen in the great sea battle, as its row describes it: what a revive costs.
  static constexpr int kReviveCharm = 30003;
  /// The arena coins, which the arena's rankings pay and its shop spends: an item like any other.
  static constexpr int kArenaCoin = 30006;

  /// What the player holds, by the key of its row: items and fragments of Config_Item. A key not listed is not held.
  Counts<int, std::int64_t> items = {
      // Some of each of the bag's categories: rope that sells, fragments short of a star, tickets, coins, two daggers
      // and a mount; and the fragments that pay for two of the adventure log's first exchange.
      {10001, 120},
      {10002, 35},
      // The shown captain's fragments: half of the 30 that its second star takes, so that the star-up refuses.
      {21001, 15},
      {81001, 10},
      {30000, 5},
      {30002, 20},
      // Arena coins: enough for the arena shop's goods at 2 and at 4, a few of them, not all.
      {kArenaCoin, 10},
      {50011, 1},
      {50012, 1},
      {90001, 1},
      {22009, 4},
      {22017, 4},
      // Enough strengthening stones for the next step, and too few refining stones for the next (85).
      {30066, 30},
      {30067, 30},
      // Fifteen attack gems of the first level: five merges' worth.
      {95001, 15},
      // What feeds the treasure and the pet: more than a step of either takes.
      {30058, 30},
      {30059, 30},
      // The equipment shop's coins and essence, which its readouts show.
      {30068, 50},
      {30073, 8},
      // Gifts for the beauty: no wheat, whose gift refuses, and grapes and a pair of golden olives, which together
      // bring her a level of intimacy.
      {30024, 8},
      {30025, 2},
      // The storm realm's coins, which the tower shop's readout shows.
      {30061, 600},
      // Two purchases at the treasury's price of 2000, and no third.
      {kRoyalCoin, 4000},
      // Boxes of exclusive fragments, more than one so that the fragment choice can use several.
      {72000, 3},
  };

  /// How many of the first captain's fragments the shared item pieces (the item slot, the gain toast, the item box)
  /// stand for when one is opened by itself, outside any screen that hands it an item.
  int itemCountShownAlone = 10;

  /// The universal stones held, which no item row stands for: they make up what an exclusive item's advance lacks,
  /// one for each unit. Enough for the 70 of the first stage's material that a player holding 30 lacks, and too few
  /// for the next stage after it.
  std::int64_t universalStones = 100;

  /// The equipment of the player's flagship. Each of its eight parts has levels of its own, part 1 first; they start
  /// alike.
  struct Equipment {
    /// Each two steps below the strengthening cap, 20 (the game's ratio 2 times the player's level 10), so that the
    /// cap is reached in a tap of "10회강화"; past the first strengthening resonance, 10, and short of the second, 20.
    std::array<int, 8> strengthening = {18, 18, 18, 18, 18, 18, 18, 18};
    /// The second star of the third quality.
    std::array<int, 8> refining = {12, 12, 12, 12, 12, 12, 12, 12};
    std::array<int, 8> rank = {1, 1, 1, 1, 1, 1, 1, 1};
    /// The level of the gem in each of a part's three sockets, 0 for an empty one. Every socket holds a gem of the
    /// first level, so that the gems have reached their first resonance; taking one out undoes it.
    std::array<std::array<int, 3>, 8> gems = {
        {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
    /// What each part wears: the flagship's own piece (`kOwnPiece`), whose item only the server knows; a spare piece
    /// put on from those held, by its item; or nothing (`kNoPiece`). Every part starts with its own piece.
    static constexpr int kOwnPiece = 0;
    static constexpr int kNoPiece = -1;
    std::array<int, 8> worn = {};
    bool operator==(const Equipment&) const = default;
  } equipment;

  /// The levels that the ship types 1 to 5 have advanced: the first two levels of the first, none of the others.
  std::array<int, 5> shipTypeLevels = {2, 0, 0, 0, 0};

  /// The player's pet: level 2, two thirds of the way to level 3.
  struct Pet {
    int level = 2;
    int exp = 2;
    /// The levels of its four skills, left to right, of the ten that the skill costs run through: each at its first.
    std::array<int, 4> skillLevels = {1, 1, 1, 1};
    /// The rare pets activated, by their items: none yet.
    std::set<int> rarePetsActivated;
    /// The stage whose pet's look is applied: the first stage's, which the pet has reached.
    int lookStage = 1;
    bool operator==(const Pet&) const = default;
  } pet;

  /// The player's treasure: its first stage, halfway through it.
  struct Treasure {
    int stage = 1;
    int exp = 1;
    bool operator==(const Treasure&) const = default;
  } treasure;

  /// The beauty whom the player courts. No table holds the beauties, so her intimacy, its experience and her talks
  /// are the sample's own: her intimacy stands below the 10 at which free chat opens, half of today's talks are left,
  /// and the talks made toward the chests stand between none and the first, at 30.
  struct Beauty {
    int intimacy = 3;
    int intimacyExp = 120;  ///< Toward her next level of intimacy.
    int expPerLevel = 100;  ///< A level n of intimacy passes at n times this.
    int talksADay = 10;
    int talksLeft = 5;                  ///< Of today's.
    int talksMade = 12;                 ///< Made so far, over the days, toward the chests at 30 and 60 talks.
    std::set<int> chestsClaimed;        ///< The talks of the gauge's chests claimed: none yet, and none reached.
    std::int64_t silverPerTalk = 2000;  ///< What one talk costs.
    std::string name = "세레나";        ///< Her name, shown under her portrait.
    bool operator==(const Beauty&) const = default;
  } beauty;

  /// The soul refining: its first level, with 12 of the experience that the level takes.
  struct SoulRefining {
    int level = 1;
    std::int64_t exp = 12;
    bool operator==(const SoulRefining&) const = default;
  } soulRefining;

  /// The war goddess's level; 0 until she is bought.
  int warGoddessLevel = 0;

  /// The ports that the player has opened, keys of Config_City: the first alone, so that the second is the next to
  /// open.
  std::set<int> ports = {1};

  /// The gates of the kingdom fortress that the player has broken, the first of its ladder: one, so that its pages show
  /// a broken gate and the current one, the next.
  int fortressGatesBroken = 1;

  /// The level of the fishery that the world map marks: its first, at every state, as the points' level table ships
  /// without rows and so holds no level past it.
  int fisheryPointLevel = 1;

  /// What the player has left for the day.
  struct Today {
    /// Sweeps of hunts; the sweep count dialog stops at them, and a sweep spends them.
    int sweepsLeft = 20;
    /// The sweeps bought today, each at the next of its prices: none yet.
    int sweepsBought = 0;
    /// The sweeps made of each hard hunt, by its stage, which a hard hunt caps: none yet.
    Counts<int, int> hardSweepsMade;
    /// The runs of the last sweep, which the sweep result lists: two, until a sweep of the run sets its own.
    int lastSweepRuns = 2;
    /// The market's offers bought today, by their key; none yet, so that each offer's limits are whole.
    Counts<int, int> marketBought;
    /// The market's refreshes bought today: none yet, so that the next is the day's first.
    int marketRefreshes = 0;
    /// The guild's calls for members posted on the world channel today, of the one a day that a member posts: none
    /// yet, so that the day's call is still to post.
    static constexpr int kRecruitCallsADay = 1;
    int recruitCalls = 0;
    /// The kingdom fortress's resets made today, of those that the VIP level allows: none yet.
    int fortressResets = 0;
    /// Whether the kingdom fortress's broken gates are swept today, which is once a day: not yet.
    bool fortressSwept = false;
    bool operator==(const Today&) const = default;
  } today;

  /// The player's guild.
  struct Guild {
    /// Whether the player stands in it: not yet, for the guild opens at a level above the sample player's. What follows
    /// is the guild as a member sees it: its own screens, opened directly, show it, and joining or founding one makes
    /// it the player's. Leaving starts the day's wait before joining or founding another.
    bool joined = false;
    /// Hours since the player last left a guild; none for a player who never has.
    std::optional<double> hoursSinceLeaving;
    std::string name = "북해 함대";
    /// A flag: its style, 1 to 4, its colour and its letter's colour, 1 to 5, and its one letter.
    struct Flag {
      int style = 1;
      int colour = 1;
      int letterColour = 1;
      std::string letter;
      bool operator==(const Flag&) const = default;
    };
    /// The guild's flag, as the server sends it and the flag editor changes it: the second style in the third colour
    /// with a white letter, so that the screens that carry it, its coming battles among them, show it. None while the
    /// server's flag is not known, which the screens leave at the template's.
    std::optional<Flag> flag = Flag{.style = 2, .colour = 3, .letterColour = 1, .letter = "북"};
    /// The flag last confirmed in the flag editor for a guild being founded by a player in none; none until one is.
    std::optional<Flag> foundingFlag;
    /// The notice that its master has put up.
    std::string notice = "오늘도 대해전에서 만납시다!";
    int level = 1;
    /// The slot of the guild's noble title that the player holds: none, as the guild's titles go to its other members.
    int title = 0;
    /// The six members that its member list shows.
    int members = 6;
    /// A member other than the player: its name, empty while the server has not sent it, and its post, 1 the master to
    /// 5 a plain member.
    struct Member {
      std::string name;
      int post = 5;
      /// The slot of the guild's noble title that the member holds, 1 to 15; 0 for none.
      int title = 0;
      /// Its level, as the server sends it; 0 while it has not.
      int level = 0;
      /// Whether it is in the game now, as the server sends it; a member not sent counts as away.
      bool online = false;
      /// What it has given the guild, as the server counts it; none while it has not sent it.
      std::optional<std::int64_t> contribution;
      bool operator==(const Member&) const = default;
    };
    /// The members other than the player, which the server sends, in the order of its list: one of each post below the
    /// player's and a second plain member. Those counted in `members` beyond them are plain members whose names the
    /// server has not sent.
    /// Some are in the game and some away, so that both forms of the online column show.
    std::vector<Member> otherMembers = {
        {.name = "바다늑대", .post = 2, .level = 38, .online = true, .contribution = 5200},
        {.name = "푸른돛", .post = 3, .level = 31, .online = false, .contribution = 3100},
        {.name = "은빛닻", .post = 4, .level = 24, .online = true, .contribution = 1800},
        {.name = "파도왕", .post = 5, .level = 17, .online = false, .contribution = 650},
        {.name = "붉은노을", .post = 5, .level = 12, .online = false, .contribution = 120},
    };
    /// What the player has given the guild, as the server counts it.
    std::int64_t contribution = 2400;
    /// The applications to join it that wait for an answer, which the server sends: five, the rows that its list
    /// shows whole. An answered one leaves them.
    int applications = 5;
    /// What has happened in the guild, the newest first, as the server keeps it and its trends list it: the deputy
    /// named eighteen hours ago, and then what the player does here (a level reached, a new name or flag, a post
    /// given) as it is done.
    std::vector<data::GuildEvent> events = {
        {.kind = data::GuildEvent::Kind::PostGiven, .name = "바다늑대", .number = 2, .hoursAgo = 18},
    };
    /// Half the fund that the next level takes.
    std::int64_t fund = 800000;
    /// The ports that it holds, by their keys in Config_City: a large and a medium one, within the caps of level 1.
    std::vector<int> ports = {1, 4};
    /// Whether the income that its ports have earned since the last hour is collected: not yet.
    bool incomeCollected = false;
    /// The port next to them that its war is fought over, which another player's guild holds (`portReports`); 0 for
    /// none, as for a guild just joined or founded. Of the wars declared today, it is the one whose sea battle was
    /// last opened from the list of declarations.
    int portAtWar = 2;
    /// The port that the declaration of war is open for: the one in view, where the map's commands open it; none, for
    /// the port at war, where the guild's list of declarations does.
    std::optional<int> declaringOn;
    /// The player's post, 1 the master to 5 a plain member: the master may declare war.
    int post = 1;
    /// The ports that its wars declared today are fought over, in the order declared, one for each slot of its level
    /// taken: one, the port at war.
    std::vector<int> declaredOn = {2};
    /// The player's kills in the day's port battles: enough for the first step of the day's rewards, short of the
    /// second.
    int killsToday = 15;
    /// The last of those steps claimed today; 0 for none yet.
    int lastKillStepClaimed = 0;
    /// The player's place in the port battles' kill ranking, which the server sends: none, as it does not list him.
    std::optional<int> killRank;
    /// The constellation that stands in the guild's sky, and the points of its task: its first stage just reached.
    int constellation = 1;
    int constellationPoints = 11000;
    /// The last of its stages claimed; 0 for none yet.
    int lastStageClaimed = 0;
    /// The levels to which it has raised its technologies, by their keys in Config_FactionTech: its first to the third
    /// level, where all three of the skills of its buff are in force.
    std::map<int, int> technologyLevels = {{1, 3}};
    /// The food of a sortie of the military camp's first fleet; each later fleet costs as many times that as its
    /// number. How the camp reckons it is the server's: the figure shows the count at work.
    int campFoodPerFleet = 100;
    /// The captains that the player has dispatched to the guild's camp, by their rows of Config_Hero: the shown one, so
    /// that the camp lists a card and has captains left to dispatch. The units that the other members have sent are
    /// the server's.
    std::vector<int> campUnits = {1001};
    /// The captains held that fell in the great sea battle, by their rows of Config_Hero, whom the revive dialog heals.
    /// Which captains fall is the battle's, fought on the server: the sample states one, the last captain held, as a
    /// stand-in, so that the formation marks him fallen and his head leads to the dialog.
    std::vector<int> fallenCaptains = {1005};
    /// The fleets that the player holds for the camp: all five that the camp screen lays out.
    int campFleets = 5;
    /// Of those, the ones attacking ports and the ones defending them; the rest wait. Which fleet does what is the
    /// server's: the counts fill each column of the fleet page.
    int campFleetsAttacking = 2;
    int campFleetsDefending = 1;
    /// The fleets that the player has taken off the attack, counted from the first: they wait, and the fleets after
    /// them attack, defend and wait by the counts above. None at first.
    int campFleetsWithdrawn = 0;
    /// What the player has set on the military camp, which its page and its full screen share and keep however often
    /// they are shown: the fleet chosen, 1 to 5; the sorties that it makes; the three preferences, all on at first;
    /// the ports left out of the sorties, by their keys in Config_City, none at first, so that every port is picked;
    /// the guilds in its three target slots, by name, none at first ("" for an empty slot); and whether the sorties
    /// have set out, so that the camp offers to withdraw them.
    struct Camp {
      int fleet = 1;
      int sorties = 1;
      std::array<bool, 3> preferences = {true, true, true};
      std::set<int> portsLeftOut;
      std::array<std::string, 3> targets;
      bool sortiesOut = false;
      bool operator==(const Camp&) const = default;
    };
    Camp camp;
    /// The fleets on the field of the battle over the port at war, of the attacking guilds and of the holder: other
    /// players' fleets, which the server counts, the same on the battle screen and in its information.
    int attackingFleets = 7;
    int defendingFleets = 5;
    /// The seconds left on the timed effect that the battle's badge shows, which the server's clock runs down.
    int battleEffectSecondsLeft = 59;
    /// The level of the guild war's fatigue on the player (`factionWarDebuffId`), the timed effect that the battle's
    /// badge shows; 0 for none. The battle raises it as the player's fleets fight, on the server: the second, so that
    /// the badge tells a step past the first.
    int battleFatigue = 2;
    /// The fleets of the garrison left in the battle over the port at war, of those that the server reports holding
    /// it (`portReports`): the battle's count, which the server keeps. Two in five have fallen.
    int garrisonLeft = 30;
    bool operator==(const Guild&) const = default;
  } guild;

  /// A guild of the list that the server sends to a player without one: what its row shows, and the fund that its main
  /// screen shows once the player has joined it. The sample gives the listed guilds no ports and no wars declared
  /// today.
  struct ListedGuild {
    std::string name;
    int level = 1;
    int members = 0;
    std::int64_t fund = 0;
    bool operator==(const ListedGuild&) const = default;
  };
  /// In the order of their ranks. The last has reached the cap of its level, 30 at level 1, and takes nobody.
  std::vector<ListedGuild> guildList = {
      {.name = "청룡 상단", .level = 3, .members = 38, .fund = 2500000},
      {.name = "남풍 선단", .level = 2, .members = 21, .fund = 600000},
      {.name = "은빛 항로", .level = 1, .members = 30, .fund = 150000},
  };

  /// The captain whom the captain screens show first: the list's first, whose growth pages, bonds, masteries and
  /// exclusive item the detail screen opens on.
  struct Captain {
    /// Its row of Config_Hero.
    int id = 1001;
    /// The captain's own level, which is no higher than the player's.
    int level = 10;
    /// Its star grade, 1 to 5.
    int star = 1;
    /// Its promotion rank, whose trainings the training page shows.
    int rank = 1;
    /// The level of each of its four skills, in the order of its row's `sk1` to `sk4`: at the captain's level, which
    /// no skill may pass.
    std::array<int, 4> skillLevels = {10, 10, 10, 10};
    /// The experience gained in its level: half of the 160 that level 10 needs.
    int levelExp = 80;
    /// Its breakthrough stage: none yet (0), for breakthroughs open above the player's level.
    int stage = 0;
    /// The trainings of its rank that are done, by their slot from 1: none yet.
    std::set<int> trained;
    /// The talents activated, of its 99: none yet, so that the page shows the first stage and prices the first.
    int talentsActivated = 0;
    /// The level at which each of its bonds stands, by the key of Config_HeroYuan; one not listed stands at the first.
    Counts<int, int, 1> bondLevels;
    /// The mastery that it follows, 0 for its first of Config_Hero.soldierMasteryId and 1 for its second: none chosen
    /// yet, so that the mastery page offers the choice, which is free the first time.
    std::optional<int> mastery;
    /// The levels reached on its two masteries: none yet, so that each grade prices its first level.
    int masteryLevels[2] = {0, 0};
    /// The stage of its exclusive item: none yet, so that all eight skills are locked and the first stage is priced.
    int exclusiveItemStage = 0;
    /// The level of each of its eight exclusive skills, in slot order; a locked one stays at 0.
    int exclusiveSkillLevels[8] = {};
    bool operator==(const Captain&) const = default;
  } captain;

  /// The other captains held, after the one shown, in the list's order, each with growth of its own. They stand at
  /// the first promotion rank and skill level, with none of their level's experience, and with no breakthrough, like
  /// the shown one. With the shown one, and with no fleet power level's bonus, their combat power comes to 10366, past
  /// the first fleet power level.
  using HeldCaptain = Captain;
  std::vector<HeldCaptain> otherCaptains = {{1004, 8, 2, 1, {1, 1, 1, 1}, 0}, {1005, 6, 1, 1, {1, 1, 1, 1}, 0}};
  /// The fleet power level held, a level of Config_Wusheng, which the fleet power bar's level-up raises once the
  /// captains' power reaches the next: the first. Every captain held gains the level's attack, defence and HP, which
  /// bring the fleet's power to 10390, 710 short of the second.
  int fleetPowerLevel = 1;

  /// The captain that the detail screen has in view, by its place in the list: 0 for the shown one, then the others in
  /// their order. The list's cells and the screen's arrows choose it, and the screen's pages show it.
  std::size_t captainInView = 0;
  /// That captain; the shown one while the place is past the captains held.
  Captain& viewedCaptain() { return const_cast<Captain&>(std::as_const(*this).viewedCaptain()); }
  const Captain& viewedCaptain() const {
    return captainInView == 0 || captainInView > otherCaptains.size() ? captain : otherCaptains[captainInView - 1];
  }

  /// The star tower that the player has found, which the server places and ranges: it accepts captains of the shown
  /// aptitudes 8 to 12, so that two of the three captains held qualify and the third does not, and is gone once used.
  struct StarTower {
    int lowest = 8;
    int highest = 12;
    /// The captain chosen for it, by its place in the list; none yet.
    std::optional<std::size_t> chosen;
    bool used = false;
    bool operator==(const StarTower&) const = default;
  } starTower;

  /// The day's dealings with the port captains.
  struct PortVisits {
    /// The spars bought today, each at the next of its prices.
    int sparsBought = 0;
    /// The spars fought today, which the count for all ports loses.
    int sparsFought = 0;
    /// The visits paid today to each port's captain, by its row of Config_Hero: none yet.
    Counts<int, int> visitsToday;
    /// The drinks had today: the day's one is still there.
    int drinksToday = 0;
    /// The favour of each port's captain, 0 to 5, by its row of Config_Hero: the first port's has two marks filled, so
    /// that a drink fills the third; the others have none.
    Counts<int, int> favour = {{1001, 2}};
    bool operator==(const PortVisits&) const = default;
  } portVisits;

  /// What the server says of a port: the fleets of the garrison that holds it and the garrison's level, the level of
  /// its exchange, and the guild that holds it where that is another player's. The sample guild's own ports are those
  /// that it lists; a port that neither names is held by no guild.
  struct Port {
    int garrison = 0;
    int garrisonLevel = 0;
    int exchangeLevel = 1;
    std::string holder;
    bool operator==(const Port&) const = default;
  };
  /// The ports of the world map that the server describes, by their keys in Config_City: the sample guild's two, and
  /// the port at war, which the camp's list of target guilds names by its holder too. The others keep the card's
  /// places empty.
  std::map<int, Port> portReports = {{1, {30, 10, 1}}, {2, {50, 20, 1, "원양 길드"}}, {4, {20, 8, 1}}};
  /// The battle under way over port 4, one of the sample guild's, which the world map's badge marks there: the fleets
  /// on its field of the guild that attacks it and of the port's defenders, other players' fleets that the server
  /// counts.
  struct RunningBattle {
    int attackingFleets = 3;
    int defendingFleets = 4;
    bool operator==(const RunningBattle&) const = default;
  } runningBattle;
  /// The port whose plate the player tapped last, by its key in Config_City: the tap menu, the port's panel, its hunts
  /// and its captain stand for it. The first port until another is tapped.
  int portInView = 1;

  /// The pirate hunts cleared, by the keys in Config_City of the ports that they are at: the first port's normal hunt,
  /// so that its normal band offers a mop-up and its hard band, open now, a fight, and no hard hunt yet.
  struct Hunts {
    std::set<int> normalCleared = {1};
    std::set<int> hardCleared;
    /// The stage of Config_InstanceData that the player last chose to fight or sweep, which the squad, the battle and
    /// the sweep then stand for; none yet, so that they stand for the tables' first stage. A classic battle's is a
    /// point of Config_ClassicPoint and a voyage trial's a stage of Config_HeroTrialsInst, as their battle type says.
    std::optional<int> chosen;
    /// The battle type, of Config_GameData.batType, that the chosen stage is fought under, as the feature that chose it
    /// says: a pirate hunt's is `instance` (0).
    int battleType = 0;
    /// Whether the last battle was won, which the battle tells and its result shows: won.
    bool lastBattleWon = true;
    bool operator==(const Hunts&) const = default;
  } hunts;

  /// What the squad screens make up a squad for, as the screen that opened them says, and so the battle that their
  /// sortie stands for: the stage chosen (`hunts.chosen`: a pirate hunt, or the trade encounter's stage), the spar
  /// with the port captain in view, a fleet of the guild camp, or another mode's battle, whose foe and costs are the
  /// server's. The stage until another screen opens them.
  enum class SortieFor { Stage, PortCaptain, CampFleet, Other };
  SortieFor sortieFor = SortieFor::Stage;

  /// The player's teams for a sortie, which both squad screens make up and show. None is formed yet, as the
  /// formation's template shows no team tab: its plus forms one, and a squad made up on a team not yet formed forms
  /// the teams up to it.
  struct Squads {
    static constexpr int kSlots = 6;
    /// For each team formed, from the first, the captain in each of its six slots by its key in Config_Hero; 0 for
    /// an empty slot.
    std::vector<std::array<int, kSlots>> teams;
    /// The team that the squad screens have in view, from 1: the formation's current tab, the fleet's numeral.
    int inView = 1;
    /// The captains in the slots of the team in view, in slot order; none for a team not formed.
    std::vector<int> inViewCaptains() const {
      std::vector<int> placed;
      if (inView < 1 || inView > static_cast<int>(teams.size())) return placed;
      for (const int id : teams[static_cast<std::size_t>(inView - 1)]) {
        if (id != 0) placed.push_back(id);
      }
      return placed;
    }
    bool operator==(const Squads&) const = default;
  } squads;

  /// The instance map's gates, five stages each along the route: the stages cleared so far, three of the first gate's
  /// five, so that both the stamped and the open stages show; and the gate whose stage popup is open, the first.
  struct InstanceGate {
    int stagesCleared = 3;
    int inView = 1;
    bool operator==(const InstanceGate&) const = default;
  } instanceGate;

  /// The home harbour's build queue, by slot from 1: the two free slots are open, and an upgrade runs in the first.
  /// The slots not open are still to be bought.
  struct BuildQueue {
    std::set<int> open = {1, 2};
    std::set<int> busy = {1};
    /// The building whose level-up runs in a busy slot, by its key of Config_Build; the first slot's is the server's.
    /// A level-up that ends raises that building's level.
    std::map<int, int> raising;
    /// The building whose level-up the server runs in a busy slot that raises none of those: the first research cabin
    /// of the ship's middle, over which its timer stands.
    int serverRaises = 9;
    /// The time left on the upgrade that runs, on the server's clock: within the free time of the player's VIP level,
    /// so that its timer offers to finish it free.
    int secondsLeft = 179;
    bool operator==(const BuildQueue&) const = default;
  } buildQueue;

  /// The seconds left on the home harbour's mystery bubble, which the server's clock runs down.
  int mysteryBubbleSecondsLeft = 30 * 60;

  /// The main ship's appearance applied, counted from 0 in the appearance popup's order: the first.
  int shipAppearance = 0;

  /// The level of each building of the home harbour, by its key of Config_Build: all at the first.
  std::map<int, int> buildingLevels = {{1, 1}, {2, 1}, {3, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}};

  /// The thirty-day sign-in.
  struct SignIn {
    /// The days signed before today, so that today is the fifth and the count works towards the gift of five days.
    int signedDays = 4;
    bool signedToday = false;
    /// The counts of days whose gifts have been claimed: every one reached so far.
    std::set<int> giftsClaimed = {1, 2, 3, 4};
    bool operator==(const SignIn&) const = default;
  } signIn;

  /// The bank's uses taken today.
  struct Bank {
    int silverUses = 0;
    int foodUses = 0;
    bool operator==(const Bank&) const = default;
  } bank;

  /// The client's own settings, which the device keeps: as on a first start, both channels on at full volume, and
  /// power saving on.
  struct Settings {
    double musicVolume = 100;  ///< In per cent.
    double effectsVolume = 100;
    bool musicOn = true;
    bool effectsOn = true;
    bool powerSaving = true;
    /// Whether the game makes a sound: either channel is on. The login's one sound button shows it.
    bool soundOn() const { return musicOn || effectsOn; }
    bool operator==(const Settings&) const = default;
  } settings;

  /// The captain of another player that the inspection view shows. The server sends it; these samples stand for it
  /// wherever it appears.
  struct Inspected {
    /// Its row of Config_Hero, whose bonds its bonds page lists.
    int captain = 1001;
    /// Its level, past the 74 that its mastery asks for, its promotion rank, one past its row's first, and its star
    /// grade, its row's first.
    int level = 80;
    int rank = 2;
    int star = 3;
    /// The level of each of the skills that its rank holds: 8 of the template's 10, so that the page shows its own.
    int skillLevel = 8;
    /// The talents activated: the first tier's nine, the last of which is a talent skill that raises no attribute.
    int talentsActivated = 9;
    /// The level of its exclusive item, which opens the first two of the eight skills, and their level.
    int exclusiveItemLevel = 25;
    int exclusiveSkillLevel = 3;
    /// The levels of its equipment, each of the eight parts alike: its strengthening and refining past their first
    /// resonance, its rank short of its own.
    int equipmentStrengthening = 20;
    int equipmentRefining = 7;
    int equipmentRank = 1;
    /// The stage of the treasure that its player holds: the second, so that the stage's grade and values show.
    int treasureStage = 2;
    /// The level of each of its bonds: the tenth, the first whose bonus adds a share, and of three stars on the
    /// shipped bonds, so that the grade's stars and the empty ones both show.
    int bondLevel = 10;
    int goddessLevel = 6;
    int petLevel = 5;
    /// The levels of its pet's four skills, left to right.
    std::array<int, 4> petSkillLevels = {3, 2, 1, 1};
    /// The mastery that it follows, 0 for its first of Config_Hero.soldierMasteryId and 1 for its second, at this
    /// level: none, for its aptitude grade (10) is short of the quality that every mastery asks (11), so that none is
    /// open to it and the page says so, as the player's own captain of the same row has none.
    int mastery = 0;
    int masteryLevel = 0;
    /// The level of the gem in every socket of its equipment, which makes the resonance of that level.
    int gemLevel = 3;
    /// The levels that its player has advanced its ship type: two, so that two of the seven totals show and the others
    /// stay 0.
    int shipTypeLevel = 2;
    /// Its player's total combat power, which the server sends: more than that of the one captain shown (47235, by the
    /// captains' rule with its nine talents), and past the last fame level's 36200.
    std::int64_t playerPower = 60000;
    /// The contest's season that the server says is running, a key of Config_CompetPeriod, and the stage of its
    /// ladder at which its player stands: the second, so that the tier is not the first stage's name.
    int contestSeason = 1;
    int contestStage = 2;
    bool operator==(const Inspected&) const = default;
  } inspected;
  /// Whether the player profile in view is the player's own, opened from his own row of the guild's members, rather
  /// than another player's: his own shows his own captains and his fleet's power.
  bool ownProfileInView = false;
  /// Whether the server has sent the captains and the power of the other player whose profile is in view, which the
  /// inspected captain above stands for. A guild member's it has not, as the member list's power column says: that
  /// profile lists no captain and its power reads as not sent.
  bool profileFleetSent = true;
  /// The player's own captain whose inspection his own profile opened, by its row of Config_Hero; 0 while the
  /// inspection is another player's.
  int ownCaptainInspected = 0;

  /// The cross-server wars, whose standings the server sends; these samples stand for them wherever they appear.
  struct CrossServer {
    /// The camp that the player fights for, by its place in A, B, C: camp C.
    int camp = 2;
    /// The morale of the camps A, B and C, out of the most that a camp can hold.
    std::array<int, 3> morale = {600, 450, 800};
    int mostMorale = 1000;
    /// In the role battle the player is the spy, role 4 of the king, the knight, the usurper and the spy, and holds the
    /// fifth holy city, after the king's, the knight's and the two usurpers'.
    int role = 4;
    int holyCity = 5;
    /// The player's place on the role battle's point ranking, which the server keeps: the hundredth, below the three
    /// places that the ranking lists.
    int pointRank = 100;
    /// The expedition's gold held, which the cross-server shop shows; the server counts it. None of it is spent yet, so
    /// it is the gold gained so far too.
    std::int64_t expeditionGold = 1200;
    /// The seconds until the expedition opens, which the server's clock runs down.
    int secondsToOpening = 3600;
    /// The opening notice has been closed with its box ticked today, and so does not show again today: not yet.
    bool openingNoticeOffToday = false;
    /// The cities, by their anchors on the expedition's map, that the player's attacking and defending fleets sail
    /// for: the centre city, and the first of the outer ring.
    std::array<int, 2> fleetTargets = {23, 1};
    /// The player's kills in the expedition, which the server counts, and his place in its kill ranking: none, as the
    /// ranking does not list him.
    int kills = 42;
    std::optional<int> killRank;
    bool operator==(const CrossServer&) const = default;
  } crossServer;

  /// The player's standing in the three-army drill, which the server keeps.
  struct Drill {
    int winStreak = 5;
    /// The longest streak won so far, which the server counts; the streak rewards open up to it.
    int bestStreak = 10;
    /// The streak rewards claimed, by their keys of Config_successiveVictoryAwards.
    std::set<int> streakAwardsClaimed;
    std::int64_t points = 1000;
    int rank = 100;
    /// The challenges left today.
    int challengesLeft = 10;
    /// The power of the opponent's team, which the server sends with the match: the bout's placeholder, so that each
    /// of the opponent's cards and sides reads the same.
    std::int64_t foePower = 999999;
    /// The outcomes of the bouts that the reports list, newest first, which the server keeps: the five won of the
    /// streak, the loss that ended the streak before it, and a win, so that the list shows both outcomes and scrolls.
    std::vector<bool> reportsWon = {true, true, true, true, true, false, true};
    bool operator==(const Drill&) const = default;
  } drill;

  /// The player's arena and storm realm standing.
  struct Arena {
    /// The best place reached in the arena; the server ranks it.
    int bestRank = 150;
    /// The highest floor of the storm realm cleared.
    int towerFloorCleared = 12;
    bool operator==(const Arena&) const = default;
  } arena;

  /// The player's standing at the royal court.
  struct Court {
    /// The third office of the court, below the king.
    int office = 3;
    bool salaryClaimed = false;
    /// Today's sea-god blessing: not yet made, so that the hall's dot calls for it.
    bool blessedToday = false;
    /// The treasury's resets bought today.
    int treasuryResets = 0;
    /// The packs of each of the treasury's goods, by item, bought since its last reset: none yet.
    std::map<int, int> treasuryBought;
    /// The generals who have paid the king an audience today, and the seconds to the next salary: the server's count
    /// and clock.
    int audiencesToday = 12;
    int secondsToSalary = 3600;
    /// Whether the player has paid the king an audience today: not yet. The player is one of the generals counted.
    bool audiencedToday = false;
    /// The hours of double merit that the king's order grants against the rebels, which the server sets.
    int doubleMeritHours = 2;
    /// What today's blessing drew for its three rewards, as multiples: the server's draw.
    std::array<int, 3> blessingMultiples = {3, 2, 5};
    /// The guild whose leader holds the royal city's seat, another player's unless the player is king, which the
    /// server names: the palace hall and the announcement of a new ruler name it.
    std::string rulingGuild = "동방 해군";
    /// The guild that the king names a rebel, which the server would send, and whether he has named it: he has, so
    /// that the players below him read the decree.
    std::string rebels = "슈퍼 바나나 연맹";
    bool rebelsNamed = true;
    /// The seconds since the king named them, by the server's clock: two and a half hours, so that the decree's time
    /// left reads 21:30:00.
    std::int64_t secondsSinceRebelsNamed = 9000;
    /// The rebel guilds that the king has named today: the one named.
    int rebelNamingsToday = 1;
    /// The gate of the royal city contest at which the player's guild stands, by its number, which the server places:
    /// the first, so that one card carries the mark of the player's side and the others do not; 0 for none, as for a
    /// guild just joined or founded.
    int ownGate = 1;
    /// The defenders left at each gate, from the first, which the server counts: four at each, so that a gate's list
    /// fills its two rows of two cards.
    std::array<int, 5> gateDefenders = {4, 4, 4, 4, 4};
    /// The seat from which the player watches the contest: 0 the VIP box, 1 to 3 the stands; none yet.
    std::optional<int> seatWatched;
    /// The other players seated in each stand, from the first, whom the server seats: five in each, so that every
    /// stand has room and the player's own place shows in its count.
    std::array<int, 3> othersInStands = {5, 5, 5};
    bool operator==(const Court&) const = default;
  } court;

  /// What the player has bought and made in the recruitment's offers.
  struct Recruitment {
    /// The tavern's half-price ten-draws made today: none yet, so that the next gold ten-draw is at half price.
    int halfPriceTenDrawsToday = 0;
    /// Whether the tavern's free single draws are ready, general and gold: both are, so that the first single draw of
    /// each side is free and the next one paid. Their waiting times run on the server, so a free draw used stays used.
    bool generalFreeDrawReady = true;
    bool goldFreeDrawReady = true;
    /// The inn's recruits made today, which the day's allowance of the VIP level counts.
    int innRecruitsToday = 0;
    /// The inn's free refreshes used today, which the privilege's free refreshes count: none yet.
    int innFreeRefreshesToday = 0;
    /// The inn's candidates that the player has locked, by captain: none until a card's lock is tapped.
    std::set<int> innLocked;
    /// The famous captain's offer whose detail is open, by its key of Config_Mingjiang: the one whose card was tapped
    /// last; the table's first until one is.
    std::optional<int> famousOfferInView;
    /// The purchases made of each famous captain's offer, by its key: none yet, so that all of each quantity is left.
    std::map<int, int> famousCaptainsBought;
    /// The merit purchases made today, of every offer, which the day's allowance counts.
    int meritPurchasesToday = 0;
    /// The exchanges of the adventure log made so far, by their key.
    Counts<int, int> exchangesMade;
    /// The points of the limited-time draw's period, one a draw: past the ladder's second step (150), and enough for
    /// every offer of its exchange.
    int limitedDrawPoints = 160;
    /// The draws made in the limited-time draw's period, which count down to its certain captain: more than its points,
    /// some of which the exchange has taken, and three past the last certain captain.
    int limitedDrawsMade = 173;
    bool operator==(const Recruitment&) const = default;
  } recruitment;

  /// What the player has reached, signed and claimed in the events, the quests and the season.
  struct Events {
    /// The steps whose rewards are claimed, each by the table that lists it and its key there: the storm realm's first
    /// chest, of the two that the floors cleared reach, so that the tower shop's second waits; and the queen's
    /// treasury's first two login days and online steps, so that its tracks show steps claimed, waiting and ahead.
    std::set<std::pair<std::string, int>> claimed = {{"Config_dimNormal", 6},
                                                     {"treasuryLoginDays", 1},
                                                     {"treasuryLoginDays", 2},
                                                     {"treasuryOnlineMinutes", 6},
                                                     {"treasuryOnlineMinutes", 12}};
    /// The days logged in since the login events began: three, so that days both reached and ahead show.
    int loginDays = 3;
    /// The minutes online today: past the first tiers of the online rewards, short of the later ones.
    int onlineMinutes = 35;
    /// The gold recharged today: past the first two daily recharge tiers, short of the third and of the day's pack.
    std::int64_t rechargedToday = 200;
    /// The gold recharged in the running event, which its red packets and its recharge ranking count: part of all that
    /// was ever recharged, and past the first of the red packets' milestones, short of the second.
    std::int64_t rechargedInEvent = 1100;
    /// The recharge's points, one a gold recharged in the running event, spent at the points exchange: none yet.
    std::int64_t rechargePointsSpent = 0;
    /// The days of the luxury sign-in counted before today; a day counts only with a recharge, as today's does.
    int luxuryDays = 2;
    /// The luxury packages chosen today: none, so that all of the day's choices are left once the day's amount is
    /// recharged.
    int rebatesChosenToday = 0;
    /// The time of day stands within the first bread supply, which can be claimed.
    bool breadSupplyTime = true;
    /// The hour of the day on the server's clock, which the activities' hours are held against: ten, outside the
    /// windows of every activity that opens at set hours.
    int hourOfDay = 10;
    /// The day of the week on the server's clock, from 1 for Monday: Tuesday, whose double drop is the voyage trial's.
    int dayOfWeek = 2;
    /// The rounds of the drinking contest and the bouts of the war god so far: past their second step.
    int drinkingRounds = 12;
    int warGodBouts = 6;
    /// The stages of the hero contest won: the first.
    int contestStagesWon = 1;
    /// The progress of the day's quests, by their key: one complete, one under way; the rest not begun.
    Counts<int, std::int64_t> questProgress = {{2, 3}, {5, 4}};
    /// The funds bought, by their type in Config_FundReward: the growth fund (0), whose levels pay once the player
    /// reaches them; the luxury fund (1) is not bought, so that its claims stay grey.
    std::set<int> fundsBought = {0};
    /// The draws of the season so far, which fill the bar up to the second chest and some way on.
    int seasonDraws = 12;
    /// What is left of the season, on the server's clock: twelve days and five hours of its four weeks.
    std::int64_t seasonSecondsLeft = 12 * 86400 + 5 * 3600;
    /// The season shop's free single draws left, which the season's rewards give once claimed: none, for none is
    /// claimed yet.
    int seasonFreeDraws = 0;
    /// The season card choices waiting in the shop, which the season's guild rewards give: one, so that the choice
    /// panel's dot shows and a pick can be confirmed.
    int seasonCardChoices = 1;
    /// The place of the player's guild in the season's guild ranking, which the server sends: the second, one of the
    /// places that pay.
    int seasonGuildPlace = 2;
    /// The admirals that the player has surpassed in the season, which the server counts: 350, for three of the
    /// personal reward's draws.
    std::int64_t seasonAdmiralsSurpassed = 350;
    /// Whether the season's personal reward and the player's guild reward are claimed: neither, so that both claims
    /// can be made.
    bool seasonAwardClaimed = false;
    bool seasonGuildAwardClaimed = false;
    /// The pet whose gift pack is on offer, by its item: a special pet (비휴), one that the player has not activated.
    int petPackItem = 90033;
    bool operator==(const Events&) const = default;
  } events;

  /// The player's trade routes.
  struct Trade {
    /// A trade route, from one port to another, by their keys of Config_City.
    struct Route {
      int start;
      int end;
      bool operator==(const Route&) const = default;
    };
    /// The routes that the server lists, each from a port to a neighbour: four, as many as the list shows at once,
    /// so that a route opened makes it scroll.
    std::vector<Route> routes = {{1, 2}, {1, 3}, {2, 39}, {3, 44}};
    /// The routes with an event pending, by their places in the list from 1: the first, so that one row shows the
    /// event's mark and the others the recommended level that the mark would cover.
    std::set<int> routesWithEvent = {1};
    /// The route whose event mark opened the encounter on show, by its place in the list; 0 for none, when the
    /// encounter stands for the first route with an event.
    int encounterRoute = 0;
    /// The special route that an investment in the port exchange opens, which then joins the list.
    Route specialRoute = {4, 5};
    /// A fishery processing plant that the server lists: the port that it stands at, by its key of Config_City, and its
    /// level, a key of the fishery cabin's levels (Config_Farm).
    struct Fishery {
      int port;
      int level;
      bool operator==(const Fishery&) const = default;
    };
    /// Six plants, two rows of the tab's three, at levels apart so that each shows its own output.
    std::vector<Fishery> fisheries = {{2, 5}, {4, 3}, {5, 2}, {7, 2}, {8, 1}, {9, 1}};
    /// The silver that the routes have earned, in equal shares, and that the collect-all button takes in; the server
    /// counts it.
    std::int64_t income = 4000;
    /// The port whose exchange was opened last, by its key of Config_City, and the ports whose exchanges are active:
    /// none yet, so that the exchange shows the port's captain to visit first. An exchange's level is its port's
    /// `exchangeLevel`.
    int exchangePort = 1;
    std::set<int> exchangesActive;
    /// The route whose dispatch screen was opened last, and the routes on which a fleet is out, by their places in the
    /// list from 1, each with the captains that sail it, by their rows of Config_Hero: none out yet.
    int routeDispatched = 1;
    std::map<int, std::vector<int>> routesRunning;
    bool operator==(const Trade&) const = default;
  } trade;

  /// The limited-time rankings of gold recharged and gold spent in the event, and the player's place on each, which
  /// the server gives and which shows only once the player takes part. The gold recharged is the event's, in `events`:
  /// past the recharge ranking's entry, with the player third there, so that a row of a place below the first names
  /// the player; the first place on the spending ranking.
  struct GoldRankings {
    std::int64_t spent = 3000;
    int spendingPlace = 1;
    int rechargePlace = 3;
    bool operator==(const GoldRankings&) const = default;
  } goldRankings;

  /// The treasure contest of the limited-time hub, played with draws that the server hands out for gold recharged, at
  /// a rate of its own. The sample player has none left, so the contest's tab shows its refusal.
  struct TreasureContest {
    int drawsLeft = 0;
    std::int64_t goldPerDraw = 1000;
    bool operator==(const TreasureContest&) const = default;
  } treasureContest;

  /// The schedule of the server's events, by the days on which they begin and end.
  struct Schedule {
    std::chrono::year_month_day festivalFirst{std::chrono::year(2019), std::chrono::February, std::chrono::day(4)};
    std::chrono::year_month_day festivalLast{std::chrono::year(2019), std::chrono::February, std::chrono::day(10)};
    /// The festival's exchange stays open a week after the festival.
    std::chrono::year_month_day exchangeLast{std::chrono::year(2019), std::chrono::February, std::chrono::day(17)};
    std::chrono::year_month_day killRankingFirst{std::chrono::year(2017), std::chrono::January, std::chrono::day(9)};
    std::chrono::year_month_day killRankingLast{std::chrono::year(2017), std::chrono::January, std::chrono::day(23)};
    /// When the queen's treasury stops its exchange, on the server's clock.
    std::chrono::local_seconds treasuryClosing =
        std::chrono::local_days{std::chrono::year(2019) / std::chrono::March / 24} + std::chrono::hours(21) +
        std::chrono::minutes(30);
    bool operator==(const Schedule&) const = default;
  } schedule;

  /// The Spring Festival's exchange, whose offers are the holiday exchange's rows.
  struct NianExchange {
    /// The times that each offer has been taken, by its row: the first 88 times of its 100, so that 12 are left, and
    /// the second all its 3, so that it is sold out.
    Counts<int, int> taken = {{1, 88}, {2, 3}};
    /// The festival currency held.
    int currencyHeld = 640;
    bool operator==(const NianExchange&) const = default;
  } nianExchange;

  /// The player's standing in the Spring Festival's points ranking, which the server keeps from the points that the
  /// festival's battles bring: the points gained, and the place that they hold, past the six places that the ranking
  /// lists. None while the player has no points.
  struct NianRanking {
    std::int64_t points = 2600;
    std::optional<int> place = 12;
    bool operator==(const NianRanking&) const = default;
  } nianRanking;

  /// The Spring Festival's red packets. The milestones and what they hand out are the server's; the sample stands for
  /// them.
  struct RedPackets {
    std::vector<int> milestones = {1000, 2000, 3000, 4000, 5000};
    /// The silver that each milestone's packet hands out.
    std::int64_t milestoneSilver = 10000;
    /// The milestones taken, counted from 1: none yet.
    std::set<int> taken;
    /// The seconds left on the banner of the packets sent, which the server's clock runs down.
    int bannerSecondsLeft = 8;
    /// The packet in the player's envelope, in silver as the milestones' are, and the packets that it makes for the
    /// players of all servers.
    std::int64_t packetSilver = 30000;
    int packetsMade = 10;
    bool operator==(const RedPackets&) const = default;
  } redPackets;

  /// The seven-stage voyage event, whose missions and their rewards are the server's: every mission that the sample
  /// shows pays one recruitment ticket.
  data::Reward voyageMissionReward{data::RewardType::Item, 30000, 1};
  /// The voyage's stages whose missions the player has all done, from the first, as the server tallies them: the
  /// sample player has done every stage's, so that each claim is there to take. A mission of a later stage is not done.
  int voyageStagesDone = 7;

  /// The messenger ID that the red packet winner has submitted: none yet.
  std::string messengerId;

  /// The world boss raid of the day.
  struct WorldBoss {
    /// The player's place in the raid's damage ranking, within the band of the 11th to the 30th; 0 for none, as for a
    /// player who has dealt no damage.
    int rank = 12;
    /// The damage dealt over the whole raid: the eighth damage step's, exactly.
    std::int64_t totalDamage = 19'500'000;
    /// The damage steps claimed: the first two, so that six reached steps are left to claim.
    std::set<int> claimedSteps = {1, 2};
    /// The inspire layers bought.
    int inspireLayers = 0;
    /// The card draw after the raid: the cards turned, by their place from the left, and the free draws left: two
    /// cards are turned and one free draw is left.
    static constexpr int kDrawCards = 5;
    std::set<int> cardsTurned = {1, 2};
    int freeDraws = 1;
    /// The gold that a draw costs once the free draws are used: the server's price, which the sample stands for.
    int drawPrice = 5;
    /// The bars of the boss's hit points that are left: the server's count, which the preview stands for. The boss
    /// still fights, so the raid map tells no end of the fight; none left would show it.
    int hpBarsLeft = 12;
    /// The treasure chests that the kill released: the server's roll.
    int chests = 3;
    /// Whether the fight has sunk the player's fleet, which shows the revive panel: the battle's outcome, and the
    /// sample's fleet is afloat.
    bool fleetSunk = false;
    /// The seconds until the raid closes once the boss has fallen: the server's clock, which the sample stands for.
    int closingSeconds = 4 * 60 + 59;
    bool operator==(const WorldBoss&) const = default;
  } worldBoss;

  /// The flower-catching event.
  struct FlowerCatching {
    /// The tries left today: the two free and one earned by spending, so that three rounds can be played before the
    /// refusal shows.
    int tries = 3;
    /// The flowers held, which the exchange shop spends, and the largest catch of one round.
    int held = 120;
    int bestRound = 64;
    /// The best rounds of the other players on the board, as the server sends them and in no order: the board orders
    /// them by its rule. Their names are the server's. The player's 64 stands fourth among them, and a round of 26 at
    /// the beginning sixth, under the five places that the board shows.
    std::vector<int> othersBestRounds = {90, 150, 40, 110, 30};
    /// The gold that one more try costs once the day's are used: the server's price, which no table gives.
    int tryPrice = 50;
    /// What a round that the preview plays catches: two red roses, a pink rose and a leaf, 26 flowers.
    std::vector<data::CatchKind> roundCatch = {data::CatchKind::RedRose, data::CatchKind::RedRose,
                                               data::CatchKind::PinkRose, data::CatchKind::Leaf};
    /// The event's time left, in seconds: three days and seven and a half hours, of which the half hour is not shown.
    std::int64_t secondsLeft = 3 * 86400 + 7 * 3600 + 1800;
    bool operator==(const FlowerCatching&) const = default;
  } flowerCatching;

  /// The dice board event.
  struct DiceBoard {
    /// The points that the board's hunts have earned, which the server counts, and which its shop spends.
    long long points = 500;
    /// The goods of its shop exchanged in the event, by their keys of Config_qDTStore.
    std::map<int, int> exchanged;
    bool operator==(const DiceBoard&) const = default;
  } diceBoard;

  /// The treasure house's period.
  struct TreasureHouse {
    /// The explores made in the period: the first three count rewards are reached.
    int explores = 20;
    /// The ids of the count rewards claimed: none yet.
    std::set<int> claimedSteps;
    /// Whether the player skips the explore's animation: ticked, as the switch stands at first.
    bool skipsAnimation = true;
    bool operator==(const TreasureHouse&) const = default;
  } treasureHouse;

  /// The hammers that the golden egg event's recharges have earned and that are left, which smashes spend: enough for
  /// the three eggs of one round.
  int hammersLeft = 3;
  /// The golden eggs, by their place from the left, whose reward has been claimed directly: none yet.
  std::set<int> goldenEggsClaimed;
  /// The golden eggs smashed in this round, by their place from the left: none yet.
  std::set<int> goldenEggsSmashed;

  /// The archery contest.
  struct Archery {
    /// The player's place, within the band of the fourth to the tenth, and total score: two of the four chests are
    /// reached. A place of 0 is none: the player has no score on the ranking yet.
    int rank = 5;
    int score = 50;
    /// The time spent on the shots so far, and the arrows left of the ten: five are shot.
    int timeSpent = 100;
    int arrowsLeft = 5;
    /// The chests opened, by their key: none yet.
    std::set<int> chestsOpened;
    bool operator==(const Archery&) const = default;
  } archery;

  /// The queen's treasury's materials held: seeds, dew and fertiliser, enough for one exchange at the rows' cost of
  /// ten.
  std::vector<int> treasuryMaterials = {10, 10, 10};
  /// The dew that each stage cleared earns, which the server sets.
  int dewPerStage = 2;
  /// The stages cleared whose dew waits to be claimed: three, so that the dew row holds three stages' dew.
  int dewStagesUnclaimed = 3;

  /// The seven-stage challenge.
  struct SevenStages {
    /// The stage that the player stands at, which its stage screen opens on.
    int stage = 1;
    /// The further runs bought and the flips of the cards made: none yet, so that the first prices show.
    int runsBought = 0;
    int flips = 0;
    /// Whether the run is over, which brings out the offer of another: the battles' outcome, and the sample's run goes
    /// on.
    bool runOver = false;
    /// The multipliers of the six cards dealt, left to right, which the server deals: some differ, so that each card
    /// shows its own.
    std::array<double, 6> multipliers = {2, 1.5, 2, 3, 1, 2};
    /// The cards that the player has locked, by their place from 1: none yet.
    std::set<int> lockedCards;
    bool operator==(const SevenStages&) const = default;
  } sevenStages;

  /// The friends that the server lists: a few, below the most that the friend count names.
  int friends = 3;
  /// The recharge milestones that the server merge's recharge surprise lists, which the server sends with what each
  /// pays: three, which the page's area holds without scrolling.
  int mergeRechargeMilestones = 3;
  /// The merge shop's goods bought since the daily reset, by their key (`data::MergeShopGoods::key`): none yet.
  std::set<std::int64_t> mergeShopBought;
  /// The most friends that the server allows, as the friend counts' templates name it.
  int mostFriends = 30;
  /// The friend requests that other players have sent and that wait for an answer: three, so that the request view
  /// lists some.
  int friendRequestsWaiting = 3;
  /// The players to whom the player has sent a friend request: none yet. A found player is known by name, a recommended
  /// one, whom the server names, by its place in the list. Who answers is the server's.
  std::set<std::string> friendRequestsSent;
  std::set<int> recommendedRequestsSent;
  /// The players with whom the player has started a private chat from a player card or a friend's menu, the latest
  /// first: none yet.
  std::vector<std::string> privatePartners;
  /// The conversations that the server keeps, whose partners it names: four, so that the partner column scrolls past
  /// its three cells. A partner removed from the column is gone from it.
  int serversPartners = 4;

  /// What the player has done to the mails that the mailbox lists: none read or deleted yet.
  struct Mailbox {
    /// The mails that the server has sent, by their category's tab: a few of each, fewer than the list shows at once;
    /// the guild's come to a member alone.
    Counts<std::string, int> sent = {{"BtnBattle", 5}, {"BtnSys", 4}, {"BtnPersonal", 3}, {"BtnArmy", 2}};
    /// The mails read, those whose attachments are collected and those deleted, by their category's tab and their
    /// place in its list.
    std::set<std::pair<std::string, int>> read;
    std::set<std::pair<std::string, int>> collected;
    std::set<std::pair<std::string, int>> deleted;
    /// What each mail that the game sends carries, which the server says: two recruitment tickets and five of the
    /// second ticket, fewer than the six slots that the reading window's strip fits.
    std::vector<data::Reward> attachments = {{data::RewardType::Item, 30000, 2}, {data::RewardType::Item, 30002, 5}};
    bool operator==(const Mailbox&) const = default;
  } mailbox;

  /// The preview compares the state before and after each input, and fills the open screens again when it differs.
  bool operator==(const Sample&) const = default;
};

}  // namespace keel::app
