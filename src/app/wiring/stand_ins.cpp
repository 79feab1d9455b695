// Screens that the registry names but whose layouts are the game's own.

#include "app/preview.h"

namespace keel::app {
namespace {

Wiring placeholder(std::string_view layout) {
  const std::string notice = std::string(layout) + "\nThis screen is the game's own.";
  return standIn(layout).of({
      runs([notice](Preview&, scene::Node& root) {
        const scene::NodeRecord middle{.position = scene::Rect::of(*root.size).centre(), .anchor = {0.5, 0.5}};
        root.add(std::make_unique<scene::TextNode>(middle, scene::TextRecord{.text = notice, .fontSize = 24, .hAlign = scene::HAlign::Centre}));
      }),
      closes(""),
  });
}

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
