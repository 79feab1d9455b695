// The lookups and rules of the data library that no screen of the preview calls. A rule that a screen shows, refuses
// by or counts with is called by that screen's wiring; the rest are listed here, each with the reason why no screen
// calls it. A listed rule that a screen comes to call, or a new rule that only tests call, fails the check until the
// list says so.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/fixtures.h"

namespace keel::test {
namespace {

namespace fs = std::filesystem;

/// Why no screen calls a rule.
enum class Why {
  /// It reads, encodes or checks rows, or is a step of a rule that screens call: they get what it makes through those.
  Reading,
  /// It belongs to a battle, its formulas or its fleets, and the preview fights no battle.
  Battle,
  /// Its answer turns on the server: a draw or a roll, a ranking, the clock, a count that the server keeps, a payment.
  Server,
  /// The screen that would use it is drawn by the game itself: the sea and the world map, the ships and their
  /// animation, and the modes whose screens are the game's own.
  GameScreen,
  /// No screen shows its table's rows or asks it.
  NoScreen,
  /// Its screen shows the same fact through another rule of the library.
  Another,
};

struct Unused {
  std::string_view name;
  Why why;
  std::string_view note = {};
};

// clang-format off
const Unused kUnused[] = {
    // Text encodings and their parsers.
    {"parseAttribBonus", Why::Reading}, {"parseSkillAtLevel", Why::Reading}, {"parseReward", Why::Reading},
    {"parseRewards", Why::Reading}, {"parseShopDiscount", Why::Reading}, {"parseLadderBonuses", Why::Reading},
    {"parseCountBonus", Why::Reading}, {"parseIncomeBonus", Why::Reading}, {"parseTechEffects", Why::Reading},
    {"parseItemChances", Why::Reading}, {"parseValueChances", Why::Reading}, {"parseWorldPoint", Why::Reading},
    {"parseWeightedCount", Why::Reading}, {"parseForbiddenPattern", Why::Reading}, {"Encoded", Why::Reading},
    {"parseList", Why::Reading}, {"parseInt64", Why::Reading}, {"checkedInt", Why::Reading},
    {"roundedInt", Why::Reading}, {"roundedInt64", Why::Reading},
    {"listHolds", Why::Reading},
    {"expected", Why::Reading}, {"keyOf", Why::Reading},
    {"shortWhole", Why::Reading},
    // The tables' own machinery: loading, the edition switch and the checks made at load.
    {"Document", Why::Reading}, {"TableOf", Why::Reading}, {"isLoaded", Why::Reading}, {"readFile", Why::Reading},
    {"isDraft", Why::Reading}, {"DropGroups", Why::Reading},
    {"Hold", Why::Reading, "start-up holds the registry for its thread while it loads and changes the tables"},
    {"switchedToEdition", Why::Reading, "start-up switches the tables to their edition once"},
    {"markSwitchedToEdition", Why::Reading, "start-up switches the tables to their edition once"},
    {"absent", Why::Reading, "a field's codec tells the printer of a table that an optional value is left out"},
    {"setInitMultiVersion", Why::Reading}, {"refuseRepeatedProducts", Why::Reading},
    {"checkTerrainDigits", Why::Reading}, {"requireColorMarkup", Why::Reading, "the descriptions refused at load"},
    // Steps of rules that screens call.
    {"fillParam", Why::Reading, "the title bonus lines"},
    {"shopRefreshGold", Why::Reading, "the price of a run of the market's refreshes"},
    {"growthOf", Why::Reading, "a captain's attributes and combat power"},
    {"doubleDropDays", Why::Reading, "the days of a feature's double drop, which its rules and notice name"},
    {"doubleDropToday", Why::Reading, "whether a feature's double drop runs for the player, which its marks show"},
    {"levelBattleOfStage", Why::Reading, "the captains whom a sortie admits"},
    {"isFree", Why::Reading, "the food of a hunt's fight and of its sweep: a free stage costs none"},
    {"voyageRewardNeeds", Why::Reading, "the progress under a voyage's point reward"},
    {"flowerBoard", Why::Reading, "the order of the flower board, among which its standing puts the player"},
    {"advancementTotals", Why::Another, "the overview shows a level's `singleTotalAttr`, which these sums must equal"},

    // The formula book and the battle's own rules.
    {"calAtkSpd", Why::Battle}, {"checkIsActiveSkill", Why::Battle}, {"capped", Why::Battle},
    {"isState", Why::Battle, "states take effect in battle; the book binds each to its skill's row"},
    {"permanent", Why::Battle}, {"mathFloor", Why::Battle}, {"constantValue", Why::Battle},
    {"isPvpBattle", Why::Battle}, {"needNotBeAttackedAndDamage", Why::Battle}, {"countersUnit", Why::Battle},
    {"isFriendOf", Why::Battle}, {"resolveNpc", Why::Battle}, {"placesCamera", Why::Battle},
    {"warGoddessIncrease", Why::Battle, "the goddess's page shows each level's totals"},
    // Enemy fleets.
    {"advancementFleet", Why::Battle}, {"ladderCaptainBuild", Why::Battle}, {"ladderNpcBand", Why::Battle},
    {"duelFleet", Why::Battle}, {"portWarFleetStrength", Why::Battle}, {"raidingFleet", Why::Battle},
    {"npcStrengthAt", Why::Battle}, {"escorts", Why::Battle},

    // Draws and rolls.
    {"drawTreasureYield", Why::Server}, {"treasureYieldChances", Why::Server}, {"shopOfferChances", Why::Server},
    {"vipPracticeMultiplier", Why::Server}, {"cultivationFood", Why::Server},
    {"harvestItem", Why::Server}, {"drawCount", Why::Server}, {"dropGroups", Why::Server},
    {"difficulty", Why::Server},
    // Rankings, and rewards by rank.
    {"arenaClimbBand", Why::Server}, {"arenaClimbReward", Why::Server}, {"arenaDailyReward", Why::Server},
    {"crossKingBand", Why::Server},
    {"ladderClimbBand", Why::Server}, {"ladderDailyReward", Why::Server}, {"treasuryFertiliserFor", Why::Server},
    {"serverMergeRewardFor", Why::Server},
    // The clock, the day, and what the server counts or answers.
    {"gameDayOf", Why::Server}, {"completedAfterDailyReset", Why::Server}, {"isHarvestHour", Why::Server},
    {"activityCycles", Why::Reading}, {"goalEventOpen", Why::Server},
    {"activityTriggered", Why::Server, "what the trigger level starts"},
    {"levelBattlesOffered", Why::Server, "which tiers a rise of levels starts, and for how long; the contest shows the last reached"},
    {"isComplete", Why::Server, "how far an adventure task has come"},
    {"portsToOpenFirst", Why::Server, "which ports are open"},
    {"resultCodeKey", Why::Server, "a refusal of the server"}, {"findRechargeProduct", Why::Server, "payments"},
    {"consumePrompt", Why::Server, "the size of a download"},

    // The sea, the world map, the ships and their animation.
    {"cellsOfPort", Why::GameScreen}, {"onMiniMap", Why::GameScreen}, {"portAt", Why::GameScreen},
    {"routeInto", Why::GameScreen}, {"segments", Why::GameScreen}, {"terrainAt", Why::GameScreen},
    {"mapItemsOfPort", Why::GameScreen}, {"getCurJob", Why::GameScreen}, {"callsDue", Why::GameScreen},
    // Goal events, classic battles, voyage trials, the storm tower, the ocean expedition and the gem contest.
    {"goalEventStepsReached", Why::GameScreen}, {"goalEventsOfKind", Why::GameScreen},
    {"classicBattlesOn", Why::GameScreen}, {"classicPointsOf", Why::GameScreen}, {"takesSortie", Why::GameScreen},
    {"trialActionPoints", Why::GameScreen}, {"winRewards", Why::GameScreen}, {"nextStage", Why::GameScreen},
    {"towerBattleFloor", Why::GameScreen}, {"towerChestAfter", Why::GameScreen},
    {"expeditionPay", Why::GameScreen}, {"gemStepsReached", Why::GameScreen},

    // The contest ladder, the torrent contest's refreshes, the manor and its land, the court's levels.
    {"challengePrice", Why::NoScreen}, {"clearCooldownPrice", Why::NoScreen}, {"ladderRule", Why::NoScreen},
    {"ladderStepsEarned", Why::NoScreen},
    {"mayAdvance", Why::NoScreen}, {"duelRefreshPrice", Why::NoScreen}, {"canYieldItem", Why::NoScreen},
    {"landLevelAt", Why::NoScreen}, {"landSettings", Why::NoScreen}, {"levyCost", Why::NoScreen},
    {"plotCost", Why::NoScreen}, {"buildingLevel", Why::NoScreen},
    {"courtLevelExp", Why::NoScreen},
    // Equipment sets and refining, practice, the talent tree.
    {"equipmentSetOf", Why::NoScreen}, {"practiceLevel", Why::NoScreen},
    {"canRaiseTalent", Why::NoScreen},
    // Recharge and spending tiers, limited draws, quest scores, treasure grids, the mini-games' parameters.
    {"sevenDayRechargeEarned", Why::NoScreen}, {"spendingTiersReached", Why::NoScreen},
    {"limitedDrawStepsReached", Why::NoScreen}, {"scoreRewardFor", Why::NoScreen},
    {"treasureGridTier", Why::NoScreen}, {"activityParamValue", Why::NoScreen},
    {"activityDetailTable", Why::NoScreen, "the double-drop notice reads its own table"},
    // The game's own lookups of its catalogue.
    {"getMountCheckArr", Why::NoScreen}, {"getMountDataInfo", Why::NoScreen},
    // Port missions, guild technology and port caps.
    {"missionsOfPort", Why::NoScreen}, {"isMetByLevels", Why::NoScreen}, {"guildTechCost", Why::NoScreen},
    {"effectsAt", Why::NoScreen}, {"granaryBoxAt", Why::NoScreen},
    {"bossChestsAt", Why::NoScreen, "the chest popup has no place for its contents, which the server rolls"},
    {"shopRefreshMoney", Why::NoScreen, "the market charges its refreshes in gold"},

    {"gemKindOf", Why::Another, "the sockets go from a part's kind to its gems"},
    {"mountItemOf", Why::Another, "the pet page steps through the pets of every stage"},
    {"titleSlotsOf", Why::Another, "the titles page takes a slot's title by its row"},
    {"constellationStageReached", Why::Another, "the event claims its next stage once its points reach it"},
};
// clang-format on

std::string contentOf(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

/// The source without comments, preprocessor lines and the contents of literals.
std::string codeOf(std::string_view source) {
  std::string code;
  code.reserve(source.size());
  for (std::size_t at = 0; at < source.size();) {
    const char c = source[at];
    if (source.substr(at, 2) == "//") {
      at = source.find('\n', at);
    } else if (source.substr(at, 2) == "/*") {
      const std::size_t end = source.find("*/", at + 2);
      at = end == std::string_view::npos ? end : end + 2;
      code += ' ';
    } else if (c == '#' && (at == 0 || source[at - 1] == '\n')) {
      while (at < source.size() && source[at] != '\n') at += source.substr(at, 2) == "\\\n" ? 2 : 1;
    } else if (c == '\'' && at > 0 && isWordChar(source[at - 1])) {
      ++at;  // a digit separator
    } else if (c == '"' && at > 0 && source[at - 1] == 'R') {
      const std::size_t open = source.find('(', at);
      const std::string end = ")" + std::string(source.substr(at + 1, open - at - 1)) + "\"";
      const std::size_t close = source.find(end, open);
      at = close == std::string_view::npos ? close : close + end.size();
      code += "\"\"";
    } else if (c == '"' || c == '\'') {
      std::size_t end = at + 1;
      while (end < source.size() && source[end] != c) end += source[end] == '\\' ? 2 : 1;
      at = end + 1;
      code += "\"\"";
    } else {
      code += c;
      ++at;
    }
    if (at == std::string_view::npos) break;
  }
  return code;
}

bool startsWithWord(std::string_view text, std::string_view word) {
  return text.starts_with(word) && (text.size() == word.size() || !isWordChar(text[word.size()]));
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

/// The function that a declaration at namespace or class scope declares, if it declares one: the first name followed
/// by an opening parenthesis, outside brackets and before any "=".
std::string functionDeclaredBy(std::string_view statement) {
  static const std::set<std::string_view> kNotNames = {
      "void",     "int",   "bool",   "char",     "double",    "float",   "long",     "short",         "unsigned",
      "signed",   "auto",  "return", "if",       "while",     "for",     "switch",   "sizeof",        "new",
      "delete",   "case",  "throw",  "decltype", "alignof",   "alignas", "noexcept", "static_assert", "requires",
      "explicit", "catch", "typeid", "const",    "constexpr", "inline",  "static",   "virtual",       "nodiscard"};
  statement = trimmed(statement);
  for (std::string_view access : {"public", "private", "protected"}) {
    if (startsWithWord(statement, access)) statement = trimmed(statement.substr(statement.find(':') + 1));
  }
  for (std::string_view skipped : {"using", "typedef", "friend", "namespace", "return"}) {
    if (startsWithWord(statement, skipped)) return "";
  }
  while (startsWithWord(statement, "template")) {
    int depth = 0;
    std::size_t at = statement.find('<');
    for (; at < statement.size(); ++at) {
      if (statement[at] == '<') ++depth;
      if (statement[at] == '>' && --depth == 0) break;
    }
    if (at >= statement.size()) return "";
    statement = trimmed(statement.substr(at + 1));
  }
  int depth = 0;
  for (std::size_t at = 0; at < statement.size();) {
    const char c = statement[at];
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (c == '=' && depth == 0) return "";
    if (!isWordChar(c) || std::isdigit(static_cast<unsigned char>(c)) != 0) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < statement.size() && isWordChar(statement[end])) ++end;
    const std::string_view name = statement.substr(at, end - at);
    const bool destructor = at > 0 && statement[at - 1] == '~';
    at = end;
    if (depth != 0 || kNotNames.contains(name)) continue;
    if (name == "operator") return "";
    if (trimmed(statement.substr(end)).starts_with('(') && !destructor) return std::string(name);
  }
  return "";
}

/// The functions that a header declares at namespace or class scope, members and constructors included.
std::vector<std::string> functionsDeclaredIn(std::string_view source) {
  const std::string code = codeOf(source);
  std::vector<std::string> names;
  std::vector<bool> declaring;  // for each open brace, whether declarations stand inside it
  std::string head;
  int parentheses = 0;
  const auto atDeclarationScope = [&declaring] { return std::ranges::all_of(declaring, [](bool d) { return d; }); };
  const auto declare = [&] {
    if (!atDeclarationScope()) return;
    if (std::string name = functionDeclaredBy(head); !name.empty()) names.push_back(std::move(name));
  };
  for (const char c : code) {
    if (c == '(' || c == ')') parentheses += c == '(' ? 1 : -1;
    if (parentheses > 0 || c == '(' || c == ')') {
      head += c;
    } else if (c == '{') {
      declare();
      const std::string_view h = trimmed(head);
      bool holds = false;
      for (std::string_view word : {"namespace", "struct", "class", "union"}) {
        for (std::size_t at = h.find(word); at != std::string_view::npos; at = h.find(word, at + 1)) {
          const bool starts = at == 0 || !isWordChar(h[at - 1]);
          const bool ends = at + word.size() == h.size() || !isWordChar(h[at + word.size()]);
          holds = holds || (starts && ends);
        }
      }
      // A body after a parameter list is a function's, and an enumeration declares nothing callable.
      const std::size_t close = h.rfind(')');
      if (close != std::string_view::npos && h.find_first_of("{};", close) == std::string_view::npos &&
          h.find(':', close) == std::string_view::npos) {
        holds = false;
      }
      if (h.find("enum") != std::string_view::npos) holds = false;
      declaring.push_back(holds);
      head.clear();
    } else if (c == '}') {
      if (!declaring.empty()) declaring.pop_back();
      head.clear();
    } else if (c == ';') {
      declare();
      head.clear();
    } else {
      head += c;
    }
  }
  return names;
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && std::ranges::find(extensions, extension) != extensions.end()) {
      files.push_back(entry.path());
    }
  }
  return files;
}

/// Every word that the files of some folders hold, comments included.
std::set<std::string, std::less<>> wordsUnder(std::initializer_list<fs::path> folders, const fs::path& except = {}) {
  std::set<std::string, std::less<>> words;
  for (const fs::path& folder : folders) {
    for (const fs::path& file : filesUnder(folder, {".cpp", ".h"})) {
      if (!except.empty() && fs::equivalent(file, except)) continue;
      const std::string text = contentOf(file);
      for (std::size_t at = 0; at < text.size();) {
        if (!isWordChar(text[at])) {
          ++at;
          continue;
        }
        std::size_t end = at;
        while (end < text.size() && isWordChar(text[end])) ++end;
        words.emplace(text.substr(at, end - at));
        at = end;
      }
    }
  }
  return words;
}

bool isMacroLike(std::string_view name) {
  return std::ranges::none_of(name, [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; });
}

/// The library's functions that tests call and that nothing in the preview names, each with the header declaring it.
std::map<std::string, std::string> unusedRules() {
  const fs::path root = sourceFolder();
  std::map<std::string, std::string> declared;
  for (const fs::path& header : filesUnder(root / "src" / "data", {".h"})) {
    for (std::string& name : functionsDeclaredIn(contentOf(header))) {
      if (name.size() > 3 && !isMacroLike(name)) declared.emplace(std::move(name), fs::relative(header, root).string());
    }
  }
  const auto shown = wordsUnder({root / "src" / "app", root / "src" / "ui"});
  const auto tested = wordsUnder({root / "tests"}, root / "tests" / "app" / "library_rules_test.cpp");
  std::map<std::string, std::string> unused;
  for (const auto& [name, header] : declared) {
    if (!shown.contains(name) && tested.contains(name)) unused.emplace(name, header);
  }
  return unused;
}

TEST(LibraryRules, ReadsDeclarationsAtNamespaceAndClassScope) {
  const auto names = functionsDeclaredIn(R"cpp(
    namespace keel::data {
    /// A port's missions, "in order (shown)".
    std::vector<const PortMission*> missionsOfPort(const Rows<PortMission>& missions, int portId);
    template <class Row, class Key = int>
    class Rows {
     public:
      explicit Rows(std::string_view table = {}) : table_(table) {}
      ~Rows() = default;
      bool isDraft(const Row& row) const { return drafts_[placeOf(row)]; }
      bool operator==(const Rows&) const = default;
      void (*check_)(const void*);

     private:
      int count_ = countOf(3);
    };
    enum class Kind { first, second };
    inline int twice(int n) { return helper(n) * 2; }
    inline constexpr Table<City> Config_City{"Config_City", &City::id};
    }  // namespace keel::data)cpp");
  EXPECT_THAT(names, testing::ElementsAre("missionsOfPort", "Rows", "isDraft", "twice"));
}

TEST(LibraryRules, EveryRuleThatNoScreenCallsIsListedWithItsReason) {
  const auto unused = unusedRules();
  std::set<std::string_view> listed;
  for (const Unused& rule : kUnused) {
    EXPECT_TRUE(listed.insert(rule.name).second) << rule.name << " is listed twice";
    EXPECT_TRUE(unused.contains(std::string(rule.name)))
        << rule.name
        << " is listed as called by no screen, but a screen calls it, no test does, or the library no "
           "longer has it";
  }
  for (const auto& [name, header] : unused) {
    EXPECT_TRUE(listed.contains(name)) << header << ": " << name
                                       << " is called by tests and by no screen: call it where a screen shows, "
                                          "refuses by or counts with it, or list it here with the reason";
  }
}

}  // namespace
}  // namespace keel::test
