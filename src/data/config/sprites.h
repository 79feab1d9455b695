#pragma once

#include "data/table.h"

namespace keel::data {

/// What a ship fires.
struct SpriteShot {
  int id;     ///< The projectile's effect.
  double ox;  ///< The launch offset from the ship.
  double oy;
  std::array<int, 2> moveType;  ///< A kind of movement, and its value.
};
KEEL_FIELDS(SpriteShot, id, ox, oy, moveType);

/// A battle callback that an action fires.
struct SpriteCall {
  std::string callFun;          ///< "monAtk": a monster's blow lands. "shootEnemy": a ship fires.
  std::optional<double> delay;  ///< Seconds after the action starts.
  std::optional<SpriteShot> param;
};
KEEL_FIELDS(SpriteCall, callFun, delay, param);

struct SpriteAction {
  double apy;  ///< The frames' vertical anchor, as a fraction of their height.
  std::optional<std::variant<bool, std::string>> hasSnd;  ///< false, or a sound file.
  std::optional<std::string> referTo;                     ///< The action whose frames this one plays.
  std::optional<double> fps;                              ///< Not a rate: the seconds between two frames.
  std::optional<std::vector<SpriteCall>> script;

  /// The sound file that starts with the action, or null.
  const std::string* sound() const { return hasSnd ? std::get_if<std::string>(&*hasSnd) : nullptr; }
  /// The action whose frames are shown when the action `own` is played: the one it refers to, or itself.
  std::string_view frames(std::string_view own) const { return referTo ? std::string_view(*referTo) : own; }
  /// The calls that fall due from `from` seconds after the action started up to, not including, `to`, in the order
  /// of the script. A call without a delay is due at the start.
  std::vector<const SpriteCall*> callsDue(double from, double to) const;
};
KEEL_FIELDS(SpriteAction, apy, hasSnd, referTo, fps, script);

/// A frame-animated ship or monster.
struct SpriteModel {
  int key;
  std::string id;         ///< The key as a text.
  std::string modelName;  ///< The name of its frame animations.
  std::map<std::string, SpriteAction, std::less<>> action;

  void check() const;
};
KEEL_FIELDS(SpriteModel, key, id, modelName, action);

inline constexpr Table<SpriteModel> Config_SpriteData{"Config_SpriteData", &SpriteModel::key};

/// Five plain, silent actions, for a model that has no row.
SpriteModel getDefaultAction(int id);

struct SkeletalAnimation {
  int id;
  std::string atlas;
  std::string json;  ///< The skeleton's description file.
  double scale;
};
KEEL_FIELDS(SkeletalAnimation, id, atlas, json, scale);

inline constexpr Table<SkeletalAnimation> Config_Spine{"Config_Spine", &SkeletalAnimation::id};

}  // namespace keel::data
