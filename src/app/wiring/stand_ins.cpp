// Screens that the registry names but whose layouts are the game's own.

#include "app/wire.h"

namespace keel::app {
namespace {

// The label's first line is the layout's own path, so "ui/worldWar/HeroVsHero" shows that path
// above the fixed sentence.
Wiring placeholder(std::string_view layout) {
  // The view is copied into a string because `+` can't join a string_view to a literal.
  return standIn(layout).of({labels("", std::string(layout) + "\nThis screen is the game's own.", {667, 375}), closes("")});
}

// Elements are built in the order listed, during static initialisation.
const Wiring placeholders[] = {
    placeholder("ui/activity/FunctionActivityUI"),
    placeholder("ui/activity/FunctionActivityUI2"),
    placeholder("ui/home/VipAndPay_tw"),
    placeholder("ui/worldWar/ClassicBatSelectUI"),
    placeholder("ui/worldWar/ExpeditionPointUI"),
    placeholder("ui/worldWar/HeroTrialUI"),
    placeholder("ui/worldWar/HeroVsHero"),
    placeholder("ui/worldWar/LegendBattleMap"),
    placeholder("ui/worldWar/RotlaInfoUI"),
    placeholder("ui/worldWar/TowerChallenge"),
};

}  // namespace
}  // namespace keel::app
