#pragma once

// What the screens of the two cross-server wars share.

#include "ui/shapes.h"

namespace keel::ui {

/// One of the three camps into which the expedition splits the servers.
struct ExpeditionCamp {
  int number;  ///< From 1, left to right and top to bottom.
  std::string_view flag;
  std::string_view crown;

  /// The camp's own among like nodes: `first`, `first_Copy` or `first_Copy_Copy`.
  std::string nameLike(std::string_view first) const;
  /// 93×105.
  Element flagImage(std::string_view name) const;
  /// 43×44.
  Element crownImage(std::string_view name) const;
};

inline constexpr ExpeditionCamp kLeftCamp{1, "kuafuzhan_2wei.png", "kuafuzhan_2weihuang.png"};
inline constexpr ExpeditionCamp kMiddleCamp{2, "kuafuzhan_1shu.png", "kuafuzhan_1shuhuang.png"};
inline constexpr ExpeditionCamp kRightCamp{3, "kuafuzhan_3wu.png", "kuafuzhan_3wuhuang.png"};
inline constexpr ExpeditionCamp kExpeditionCamps[] = {kLeftCamp, kMiddleCamp, kRightCamp};

/// The colour and the art by which both wars tell attacking fleets from defending ones.
struct FleetStance {
  std::string_view bandFrame;
  std::string_view iconFrame;

  /// 44×44.
  Element icon(std::string_view name) const;
};

inline constexpr FleetStance kAttackingFleets{"kuafu_jingong.png", "kuafu_jingongjiandui.png"};
inline constexpr FleetStance kDefendingFleets{"kuafu_zkfs.png", "kuafu_zkfszd.png"};

/// The band behind a line of an expedition popup, 457×35.
Element expeditionBand(std::string_view name);
/// The picture of a city that fleets fight over, 172×115.
Element contestedCity(std::string_view name);
/// `Button_Close`, whose cross does not change while it is pressed.
Element steadyCloseButton();

}  // namespace keel::ui
