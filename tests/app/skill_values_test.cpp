// A captain's skill shows the values that its formula gives with the captain's own units, on every screen that shows
// it: the values of `keel skill` for the captain's unit as attacker, defender and owner.

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "app/filling/skills.h"
#include "app/sample_edges.h"
#include "app/skill_command.h"
#include "data/captain/masteries.h"
#include "data/skill/description.h"
#include "data/text/markup.h"
#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

using scene::Node;

/// A description as a screen shows it: its markup gone.
std::string plain(std::string_view marked) {
  std::string text;
  for (const data::MarkupRun& run : data::parseColorMarkup(marked)) text += run.text;
  return text;
}

/// A skill's description with its places open: the fixed stretches between them.
std::vector<std::string> stretchesOf(const std::string& description) {
  std::vector<std::string> stretches(1);
  for (std::size_t at = 0; at < description.size(); ++at) {
    if (description.compare(at, 2, "%s") == 0) {
      stretches.emplace_back();
      ++at;
    } else if (description.compare(at, 2, "%%") == 0) {
      stretches.back() += '%';
      ++at;
    } else {
      stretches.back() += description[at];
    }
  }
  return stretches;
}

/// Whether a text is the description with each of its places filled by a number.
bool fills(const std::vector<std::string>& stretches, std::string_view text) {
  if (!text.starts_with(stretches.front())) return false;
  std::size_t at = stretches.front().size();
  for (std::size_t n = 1; n < stretches.size(); ++n) {
    const std::size_t number = text.find_first_not_of("+-.0123456789", at);
    const std::size_t end = number == std::string_view::npos ? text.size() : number;
    if (end == at || text.compare(end, stretches[n].size(), stretches[n]) != 0) return false;
    at = end + stretches[n].size();
  }
  return at == text.size();
}

/// A captain as some screen shows him, by his row and where he stands.
struct Shown {
  const data::Hero* captain;
  HeldAs held;
};

/// The captains that screens show: every captain where the sample holds him, or at his first level, and the captain
/// that the inspection shows, where he stands.
std::vector<Shown> captainsShown(Preview& preview) {
  std::vector<Shown> shown;
  for (const data::Hero& captain : preview.tables().load(data::Config_Hero)) {
    shown.push_back({&captain, standingOf(preview.sample(), captain)});
  }
  const Sample::Inspected& inspected = preview.sample().inspected;
  if (const data::Hero* captain = preview.tables().load(data::Config_Hero).find(inspected.captain)) {
    shown.push_back({captain, {inspected.level, inspected.star, inspected.rank}});
  }
  return shown;
}

/// The skills of a captain: his four, his talents, his breakthrough stages', his exclusive item's, his bonds' and his
/// masteries'.
std::set<int> skillsOf(Preview& preview, const data::Hero& captain) {
  std::set<int> skills = {captain.sk1, captain.sk2, captain.sk3, captain.sk4};
  skills.insert(captain.talentId.begin(), captain.talentId.end());
  skills.insert(captain.superHeroId.begin(), captain.superHeroId.end());
  skills.insert(captain.artifactSkill.begin(), captain.artifactSkill.end());
  skills.insert(captain.yuanskill.begin(), captain.yuanskill.end());
  for (const int id : captain.soldierMasteryId) {
    if (const data::Mastery* mastery = preview.tables().load(data::Config_SoldierMastery).find(id)) {
      for (const auto& skill : {mastery->skill1, mastery->skill2}) skills.insert(*skill);
    }
  }
  return skills;
}

/// What `keel skill ID --level N --attacker S --defender S --owner S` prints as the description, for a unit S.
std::string keelSkill(int id, int level, const std::string& unit) {
  std::ostringstream out, errors;
  const int status = runCommandLine({"skill", std::to_string(id), "--level", std::to_string(level), "--attacker", unit,
                                     "--defender", unit, "--owner", unit},
                                    test::dataFolder(), out, errors);
  EXPECT_EQ(status, 0) << errors.str();
  const std::string printed = out.str();
  const std::size_t from = printed.find("\"description\": \"");
  if (from == std::string::npos) return {};
  const std::size_t start = from + std::string_view("\"description\": \"").size();
  return printed.substr(start, printed.rfind('"') - start);
}

/// The descriptions of every skill of a captain shown, at every level, each as it would read with the captain's
/// units; by skill, with the fixed stretches of its row's descriptions.
class CaptainSkills {
 public:
  explicit CaptainSkills(Preview& preview) : preview_(preview) {
    const auto& rows = preview.tables().load(data::Config_HeroSkill);
    const data::skill::FormulaBook& book = preview.tables().load(data::Config_SkillUpgrade);
    for (const Shown& shown : captainsShown(preview)) {
      for (const int id : skillsOf(preview, *shown.captain)) {
        const data::HeroSkill* row = rows.find(id);
        if (!row || !book.contains(id)) continue;
        Skill& skill = skills_[id];
        skill.row = row;
        skill.holders.push_back(shown);
      }
    }
    for (auto& [id, skill] : skills_) {
      for (const std::string* description : {&skill.row->desc, &skill.row->desc2}) {
        if (description->empty()) continue;
        std::vector<std::string> stretches = stretchesOf(plain(*description));
        std::size_t fixed = 0;
        for (const std::string& stretch : stretches) fixed += stretch.size();
        // A description of a place alone, or nearly, says too little to be told on a screen.
        if (stretches.size() > 1 && fixed >= 6) skill.forms.push_back(std::move(stretches));
      }
    }
  }

  /// The captains' skills whose descriptions a text could be: several read alike, as "공격 +%s".
  std::vector<const data::HeroSkill*> described(std::string_view text) const {
    std::vector<const data::HeroSkill*> found;
    for (const auto& [id, skill] : skills_) {
      if (std::ranges::any_of(skill.forms, [&](const auto& form) { return fills(form, text); }))
        found.push_back(skill.row);
    }
    return found;
  }

  /// Whether the text is what the skill reads with the units of a captain who holds it: at some level, or, where his
  /// rank has not opened it yet, at the first level alone, at which every screen shows a shut skill. A text that reads
  /// as a captain's shut skill at a later level, with his units, is his shut skill shown at a level that it does not
  /// have, whatever another captain's skill might read.
  bool readsWithUnits(const data::HeroSkill& row, const std::string& text) {
    Skill& skill = skills_.at(row.id);
    if (skill.texts.empty()) {
      std::set<std::string> shutFirst;
      for (const Shown& shown : skill.holders) {
        // The unit as the command line reads it, in the three places where `keel skill` takes it.
        const UnitSheet unit = parseUnitSheet(sheetText(skillUnitOf(preview_, *shown.captain, shown.held)));
        SkillTrial trial(preview_.tables(), {.attacker = unit, .defender = unit, .owner = unit});
        const bool shut = shutFor(shown, row.id);
        for (int level = 0; level <= kLastLevel; ++level) {
          std::string read = plain(data::skill::describe(row, trial.evaluate(row.id, level)));
          if (!shut) {
            skill.texts.insert(std::move(read));
          } else if (level == firstLevel()) {
            shutFirst.insert(read);
            skill.texts.insert(std::move(read));
          } else {
            skill.shutLater.insert(std::move(read));
          }
        }
      }
      for (const std::string& read : shutFirst) skill.shutLater.erase(read);
    }
    return skill.texts.contains(text) && !skill.shutLater.contains(text);
  }

 private:
  static constexpr int kLastLevel = 120;

  /// The first of the skill levels, at which a skill opens.
  int firstLevel() const {
    const auto& levels = preview_.tables().load(data::Config_HeroSkillLv);
    return levels.begin() == levels.end() ? 1 : levels.begin()->lv;
  }

  /// Whether a skill is one of a captain's four that his rank has not opened yet, in every place that it holds.
  bool shutFor(const Shown& shown, int id) const {
    const data::HeroRank* rank = preview_.tables().load(data::Config_HeroQuality).find(shown.held.rank);
    const int four[] = {shown.captain->sk1, shown.captain->sk2, shown.captain->sk3, shown.captain->sk4};
    bool held = false, open = false;
    for (int number = 1; number <= 4; ++number) {
      if (four[number - 1] != id) continue;
      held = true;
      open = open || !rank || number <= rank->hasSkillNum;
    }
    return held && !open;
  }

  struct Skill {
    const data::HeroSkill* row = nullptr;
    std::vector<Shown> holders;
    std::vector<std::vector<std::string>> forms;
    std::set<std::string> texts;
    std::set<std::string> shutLater;  ///< Read as a holder's shut skill at a level past the first.
  };

  Preview& preview_;
  std::map<int, Skill> skills_;
};

// Texts that read as a captain's skill and are none: totals of several bonuses under an attribute's word, a bond
// level's flat bonus, and the flagship equipment's refine attributes and socketed gems, which are the equipment's
// bonuses and read no captain.
const std::set<std::string> kTotals = {
    "HEROTALENTINFO",     // what the activated talents add, by attribute
    "PLAYERSYSGEMSATTR",  // what the gems in the sockets add, by kind
};
const std::set<std::pair<std::string, std::string>> kNotSkills = {
    {"OTHERPLAYERHEROINFO", "talent11"},
    {"ui/heroui/HeroJiBan", "effect"},
    {"ui/heroui/HeroJiBanNode", "effect"},
    {"ui/heroui/HeroJiBanNode1", "effect"},
    {"ui/common/OtherPlayerHeroInfoModeEntanglement", "talent11"},
    {"ui/home/PlayerSysEquip", "Text_Attr4"},
    {"ui/home/PlayerSysEquip", "Text_Attr5"},
    {"ui/home/PlayerSysEquipInfoNode1", "Text_Attr4"},
    {"ui/home/PlayerSysEquipInfoNode1", "Text_Attr5"},
    {"ui/home/PlayerSysEquipInfoNode4", "Text_3_Copy_Copy_1_Copy"},
    {"ui/home/PlayerSysEquipInfoNode4", "Text_3_Copy_Copy_1_Copy_Copy"},
    {"ui/home/PlayerSysEquipInfoNode5", "text_att2"},
    {"ui/home/PlayerSysEquipGemstoneNode", "text_att2"},
    // a ship type's advancement lines, which share their skills with the captains' passives and read no captain
    {"PLAYERSYSJOBATTR", "Text_des3"},
    // a mastery level's bonus on its grade's level-up, which reads the mastery's own skill and no captain's
    {"HEROZHUANJINGLVUP", "Text_37_Copy1"},
    {"HEROZHUANJINGLVUP", "Text_37_Copy2"},
    {"HEROZHUANJINGLVUP", "Text_37_Copy3"},
    {"HEROZHUANJINGLVUP", "Text_37_Copy4"},
    {"HEROZHUANJINGLVUP", "Text_37_Copy5"},
    {"HEROZHUANJINGLVUP", "Text_37_Copy6"},
    {"HEROZHUANJINGLVUP", "Text_37_Copy7"},
    {"HEROZHUANJINGLVUP", "Text_37_Copy8"},
    {"HEROZHUANJINGLVUP", "Text_37_Copy9"},
    {"HEROZHUANJINGLVUP", "Text_37_Copy10"},
};

/// The texts in view, each by its node's name and its words as they read now.
void findTexts(Node& node, std::vector<std::pair<std::string, std::string>>& found) {
  if (!node.visible) return;
  if (auto* text = node.as<scene::TextNode>()) found.emplace_back(text->name, text->text);
  for (const auto& child : node.children()) findTexts(*child, found);
}

// The screens work out a skill with the captain's units, as the command line does with the same units: captain 1001's
// main skill at level 10, with his intelligence of 85, reads "95%+95", where no units read "60%+59".
TEST(SkillValues, TheCommandLineGivesTheScreensValuesForTheCaptainsUnit) {
  test::Player player;
  Preview& preview = player.preview;
  const data::Hero& captain = preview.tables().load(data::Config_Hero).at(1001);
  const std::string unit = sheetText(skillUnitOf(preview, captain, standingOf(preview.sample(), captain)));
  EXPECT_THAT(unit, testing::HasSubstr("inte=85,"));
  EXPECT_EQ(parseUnitSheet(unit).attributes,
            skillUnitOf(preview, captain, standingOf(preview.sample(), captain)).attributes);
  const std::string printed = keelSkill(1001, 10, unit);
  EXPECT_THAT(printed, testing::HasSubstr("95%__#FF6405,+95_"));
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, &captain));
  EXPECT_EQ(printed,
            data::skill::describe(preview.tables().load(data::Config_HeroSkill).at(1001), trial.evaluate(1001, 10)));

  Node& page = preview.open("ui/heroui/NodeSkill");
  EXPECT_EQ(test::textAt(page, "ProjectNode_1/panel/CurDes"), plain(printed));
}

// A skill that the captain's rank has not opened reads alike wherever it shows: on the skill page, where its box is
// chosen, and on the rank-up result that previews the step opening it, each at the first level.
TEST(SkillValues, AShutSkillReadsAlikeOnTheSkillPageAndTheRankUpResult) {
  test::Player player;
  Preview& preview = player.preview;
  ASSERT_EQ(preview.sample().viewedCaptain().rank, 1);
  Node& page = preview.open("ui/heroui/NodeSkill");
  player.tap(page.at("skill_box_2"));
  const std::string onThePage = test::textAt(page, "ProjectNode_1/panel/CurDes");
  EXPECT_THAT(onThePage, testing::HasSubstr("12.97%"));
  EXPECT_EQ(test::textAt(preview.open("RANKUPRESULTUI"), "panel/skillInfo"), onThePage);
}

// At the sample state and at its two edges, with the captain in view at his first level and at his last.
TEST(SkillValues, EveryCaptainsSkillOnEveryScreenReadsWithTheCaptainsUnits) {
  const std::pair<const char*, Sample (*)(const data::Tables&)> states[] = {
      {"the sample", [](const data::Tables&) { return Sample{}; }}, {"the beginning", beginningOf}, {"the end", endOf}};
  for (const auto& [name, state] : states) {
    std::size_t checked = 0;
    std::vector<std::string> faults;
    for (const std::string& screen : test::screensAndPages()) {
      if (kTotals.contains(screen)) continue;
      test::Player player;
      player.preview.sample() = state(player.preview.tables());
      CaptainSkills skills(player.preview);
      std::vector<std::pair<std::string, std::string>> texts;
      Node& opened = player.preview.open(screen);
      findTexts(opened, texts);
      // A page that shows one of a captain's skills at a time, chosen by its boxes, is read with each box chosen.
      for (int box = 1; box <= 4; ++box) {
        Node* chooser = opened.search("skill_box_" + std::to_string(box));
        if (!chooser || !chooser->visible || !chooser->onTap) continue;
        chooser->onTap();
        findTexts(opened, texts);
      }
      for (const auto& [node, text] : texts) {
        const std::vector<const data::HeroSkill*> described = skills.described(text);
        if (described.empty() || kNotSkills.contains({screen, node})) continue;
        ++checked;
        if (std::ranges::none_of(described,
                                 [&](const data::HeroSkill* skill) { return skills.readsWithUnits(*skill, text); })) {
          faults.push_back(screen + " " + node + " (" + std::to_string(described.front()->id) + "): \"" + text + "\"");
        }
      }
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << name;
    EXPECT_GT(checked, 0U) << name;
    std::cout << name << ": " << checked << " skill texts checked\n";
  }
}

}  // namespace
}  // namespace keel::app
