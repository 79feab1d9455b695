#pragma once

// The skill formula book: what every skill and state does, given its level, its parameters and the units concerned.

#include <atomic>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/captain/hero_skills.h"
#include "data/skill/battle.h"
#include "data/skill/effect.h"

namespace keel::data {
namespace skill {

class Cast;

/// What a few formulas need beyond their units.
struct Surroundings {
  Tables& tables;  ///< For the game's constants and the stage tables, which are loaded when first needed.
  const CurrentScene& scene;
  BattleRandom& random;
};

class FormulaBook {
 public:
  using Formula = std::function<SkillEffect(const Cast&)>;

  /// The rows must outlive the book. Rows added, removed or assigned anew later are found again when the book is next
  /// used. `defenceWeight` is what a point of defence counts for against a point of attack; `constantsSource` names
  /// the file that lacks it, in errors.
  FormulaBook(const Rows<HeroSkill>& skills, std::optional<double> defenceWeight,
              std::string constantsSource = "Config_ConstantDefine");

  /// Not every skill has a formula: a stun needs none.
  bool contains(int id) const { return formulas_.contains(id); }
  /// The ids that have one, ascending.
  std::vector<int> ids() const;

  /// Runs the formula of `sk.id`. A null unit reads as all zeros. DataError names the skill if it has no formula, or if
  /// its row lacks a parameter.
  SkillEffect evaluate(const SkillInstance& sk, const BattleUnit* attacker, const BattleUnit* defender,
                       const Surroundings& surroundings) const;

  /// False also for an id without a row.
  bool checkIsActiveSkill(int id) const;

  /// Whether the id is a state that a skill of the book puts on a unit: the skill's id times 10, plus 1, 2, 3 or 5.
  bool isState(int id) const;
  /// The row whose level rule and parameters the formula of `id` works on. A state works on its skill's, so that an
  /// edit of the skill reaches the state too; but the two summons of 1052 take their factor from their own rows, and
  /// the mount skill's state has two plain numbers of its own beside the packed effects of its skill.
  int paramsRowOf(int id) const;

  const Rows<HeroSkill>& skills() const { return *skills_; }
  double defenceWeight() const;

  /// For the families of formulas, while the book is made.
  void add(int id, Formula formula);
  void add(std::initializer_list<int> ids, const Formula& formula);

 private:
  struct Entry {
    Formula formula;
    const HeroSkill* row;  ///< Null if the skill has none.
  };

  /// Where the rows lay, and how many there were, when the entries last found theirs. Threads may use the book at
  /// once: the entries are found again under the lock, and the place is published after them.
  struct Followed {
    std::atomic<const HeroSkill*> rowsAt = nullptr;
    std::atomic<std::size_t> rowCount = 0;
    std::mutex finding;

    Followed() = default;
    Followed(const Followed& other) : rowsAt(other.rowsAt.load()), rowCount(other.rowCount.load()) {}
    Followed& operator=(const Followed&) = delete;
    ~Followed() = default;
  };

  /// Finds each formula's row again if the rows are no longer where they were.
  void followRows() const;
  /// Binds every formula to the row that it reads.
  void findRows() const;

  const Rows<HeroSkill>* skills_;
  std::optional<double> defenceWeight_;
  std::string constantsSource_;
  mutable std::unordered_map<int, Entry> formulas_;
  mutable Followed followed_;
};

/// The attack that is left after the defence is taken off; never negative.
inline double getAtkSubDefValue(double atk, double def) { return atk > def ? atk - def : 0; }

/// By how many seconds, to the hundredth, a unit's attack interval shrinks when it attacks faster by that fraction.
double calAtkSpd(const BattleUnit& owner, const SkillInstance& sk, double percent);

/// The book is code and has no file. Config_HeroSkill must be loaded before it; loading it splits the packed text of
/// the mount skill's row. It is written as the list of its ids.
class FormulaBookTable final : public TableOf<FormulaBook> {
 public:
  constexpr explicit FormulaBookTable(std::string_view name) : TableOf(name, nullptr) {}

  std::shared_ptr<void> load(Tables& tables) const override;
  FormulaBook parse(std::string_view json, std::string_view source) const override;
  void write(const void* loaded, JsonWriter& out) const override;
};

}  // namespace skill

inline constexpr skill::FormulaBookTable Config_SkillUpgrade{"Config_SkillUpgrade"};

}  // namespace keel::data
