#pragma once

// The names of the attributes that formulas read and of the keys that they return.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

/// An enumeration together with the text of its list, from which `nameOf` takes the names.
#define KEEL_NAMED_ENUM(Name, ...)                \
  enum class Name : std::uint8_t { __VA_ARGS__ }; \
  inline constexpr std::string_view k##Name##List = #__VA_ARGS__

namespace keel::data::skill {

// clang-format off
/// What a formula may ask of a unit. `atkSpd` is the attack interval in seconds, `hp` the hit points left.
KEEL_NAMED_ENUM(Attribute,
    atk, def, maxHp, hp, inte, cmd, atkSpd, moveSpd, moraleIncSpd, hitValue, criValue, toughValue, dodgeValue, morale);

/// The keys of a skill's effect. Case matters: `per` and `Per` are two keys, and so are `damagePer` and `damageper`.
KEEL_NAMED_ENUM(Key,
    // Hit points. Most hits are negative and all healing is positive, but some hits are given as a positive size.
    value, value1, value2, valueSelf, valueEnemy, valueHp, valueNor, baseValue, damage, dmgValue, directDamage,
    heal, healValue, addhp, basehp,
    // Fractions and chances, from 0 to 1.
    per, Per, percent, hpPer, healPer, damagePer, damageper, reducePer, injure, hurtrate, rate, rate2,
    // Summoned units, and the multipliers of their statistics.
    summonedId, summonedId1, summonedId2, npcId, factor, factor1, factor2,
    // Timing and costs. `time` is in seconds, except in 1045 and 4059.
    time, delayTime, cd, cold, skillDis, cost, moraleValue,
    // Changes of attributes. A negative `atkSpd` shortens the attack interval.
    atk, def, maxHp, force, inte, cmd, criValue, hitValue, toughValue, dodgeValue, moveSpd, atkSpd, morale,
    moraleIncSpd, criDmgRate, criDmgToughRate, healExt, controlTimeExtend, stateTimeExtend, restrainSkTimeExtend,
    // Changes of attributes by a fraction.
    atkPer, defPer, maxHpPer, moraleIncSpdPer, criValuePer, hitValuePer, dodgeValuePer, toughValuePer,
    // A mount's effects in battle.
    meleeExt, rangerExt, shieldRate, shieldValue, immunityRate, imyCtrlRate, attackExtRate, decreaseMoraleRate,
    decreaseMoraleValue,
    // Flat and fractional totals by attribute.
    intArr, perArr,
    // Display values, in the order in which they fill a description.
    note, note1, note2, note3, note4, note5, note6, note7, note8, note9, note10, note11, note12, note13, note14);

/// The attributes that a permanent bonus may carry, for the game's own use.
inline constexpr std::array<std::string_view, 31> permenetAttribTab{
    "force", "inte", "cmd", "atk", "def", "maxHp", "criValue", "hitValue", "toughValue", "dodgeValue", "cri", "hit",
    "criDmgRate", "moraleIncSpd", "atkSpd", "atkDis", "moveSpd", "restrainValue", "restrainSkTimeExtend", "atkPer",
    "defPer", "maxHpPer", "moraleIncSpdPer", "stateTimeExtend", "controlTimeExtend", "healExt", "criDmgToughRate",
    "hitValuePer", "dodgeValuePer", "criValuePer", "toughValuePer"};
// clang-format on

/// The key that stands `count` places after another: 2 after `note` is `note2`.
constexpr Key after(Key key, int count) { return static_cast<Key>(static_cast<int>(key) + count); }

std::string_view nameOf(Key key);
std::string_view nameOf(Attribute attribute);
std::optional<Attribute> attributeNamed(std::string_view name);

}  // namespace keel::data::skill

#undef KEEL_NAMED_ENUM
