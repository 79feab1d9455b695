#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A port's name, with its holder's flag. `Text_1` marks an enemy's port.
const Layout namePlate("ui/worldMapUI/CityNameNode", [] {
  return node({
      guildFlag("icon").scale(0.5).at(-97, 0),
      sprite("Text_1", "#artText_enemy1.png").size(24, 41).at(-130, 0).hidden(),
      plate("Image_Name_Bg", "common_city_name_bg.png", 150, 26),
      creamLabel("Text_Name", "name").centred(),
  });
});

// The countdown to a battle at a port.
const Layout comingBattle("ui/worldMapUI/CityStateNode", [] {
  return node({
      image("bg", "worldMapUI_coming_bg.png").size(140, 42).children({
          image("Image_1", "worldMapUI_vs_2.png").size(40, 39).at(20, 21),
      }),
      label("name", "Name", 16).colour(255, 217, 150).at(16, 8),
      text("time", "99:99:99").fontSize(16).colour(kRed).at(16, -10),
  });
});

// A battle under way at a port: the attackers in red on the left, the defenders in blue on the right.
const Layout runningBattle("ui/worldMapUI/CityStateNode2", [] {
  return node({
      image("Image_1", "worldMapUI_attacker.png").size(140, 56).anchorRight().at(0, -7),
      image("Image_1_4", "artText_attacker.png").size(82, 22).at(-79, 3),
      image("Image_1_3", "worldMapUI_defender.png").size(140, 56).anchorLeft().at(0, -7),
      image("Image_1_2", "artText_defender.png").size(82, 22).at(79, 3),
      image("Image_1_1", "worldMapUI_vs.png").size(91, 75),
      image("Image_1_0", "artText_attacking.png").size(84, 31).at(0, -29),
      label("defNum", "1000", 18).colour(kBlue).at(79, -25),
      label("atkNum", "1000", 18).colour(kRed).at(-79, -25),
  });
});

// A marker: a picture in a ring and a name, all three of which the game supplies.
const Layout marker("ui/worldMapUI/ArenaInfo", [] {
  return node({
      pictureHolder("Image_39"),
      sprite("circle").size(46, 46),
      label("name", "").anchorLeft().at(26, 0),
  });
});

// One result of a search, which can be ticked.
const Layout searchResult("ui/worldMapUI/SearchNode", [] {
  return node({
      plate("Image_3", "common_new_diban_02.png", 240, 60).at(123.5, 31.3),
      image("Image_5", "common_quan_1.png").size(168, 168).scale(0.3).at(37.5, 30.7),
      pictureHolder("Image_4").scale(0.55).at(38, 30.4),
      label("Text_1", "선장 이름").anchorLeft().at(67.8, 31.9),
      tickBox("Image_1").at(216, 33),
      tickMark("Image_2").at(215.7, 30.8).hidden(),
  });
});

}  // namespace
}  // namespace keel::ui
