#pragma once

// The controls with which a squad is made up, for a sortie and for a trade route alike.

#include "ui/shapes.h"

namespace keel::ui {

inline constexpr std::string_view kReviveHint = "사망한 선장의 이미지를 터치하여 부활시킬 수 있습니다";

/// What differs between the screens that hold the formation controls.
struct FormationVariant {
  std::string_view firstShipType;  ///< The label of the tab of ship type 1.
  std::string_view foodCostCaption;
  std::string_view foodHeldCaption;
  double squadTitleWidth;
  Element hints;              ///< The texts under the captain list.
  Element close = group({});  ///< A popup's own close button.
};

/// Gives a `panel` its size, 1196×630, its place and, after the children that it has, the formation controls.
Element formationPanel(const Element& panel, const FormationVariant& variant);

}  // namespace keel::ui
