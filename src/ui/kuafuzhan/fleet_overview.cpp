/*
 * Lays out the overview of the player's fleets and the two kinds of entry that its columns list.
 * The entries are layouts of their own, not nested here, and their widths of 440 and 210 match the
 * columns for engaged and for waiting fleets. Headings and columns share the x constants, which
 * keeps each heading over its list.
 */
#include "ui/kuafuzhan/cross_server_shapes.h"

namespace keel::ui {
namespace {

constexpr double kAttackX = 250;
constexpr double kDefenceX = 715;
constexpr double kWaitingX = 1068;

// `words` is the file name of a picture with lettering, not a text. Both headings give their
// children the same names, so look these up through the heading.
Element heading(std::string_view name, const FleetStance& stance, std::string_view words) {
  return plate(name, stance.bandFrame, 460, 62).children({
      stance.icon("Image_1").at(186, 31),
      image("Image_2", words).size(70, 32).at(250, 31),
  });
}

// The arrows sit on the top and bottom edges and start hidden. A column reaches from 26 to 524,
// exactly where the headings begin (555 - 31).
Element column(int number, double width, double x) {
  return image(numbered("contentBg", number)).size(width, 498).at(x, 275).children({
      upArrow("upArrow").at(width / 2, 498).hidden(),
      downArrow("downArrow").at(width / 2, 0).hidden(),
  });
}

// The player's fleets in three columns: attacking a city, defending one, and waiting.
const Layout overview("ui/kuafuzhan/KuaFuTeams", [] {
  return screen({
      dialogPanel(1200, 650).children({
          titleGlow("Image_58").at(600, 566).children({
              image("Image_59", "artText_tanchuan_chuanduixinxi.png").size(130, 34).at(289, 132),
          }),
          heading("Image_60", kAttackingFleets, "artText_jingong.png").at(kAttackX, 555),
          heading("Image_61", kDefendingFleets, "artText_fangshou.png").at(kDefenceX, 555),
          plate("Image_62", "common_new_diban_01.png", 230, 560).at(kWaitingX, 306).children({
              image("Image_63", "kuafuzhan_title.png").size(222, 50).at(115, 531).children({
                  image("Image_64", "artText_dengdai.png").size(70, 32).at(111, 25),
              }),
          }),
          column(1, 440, kAttackX),
          column(2, 440, kDefenceX),
          column(3, 210, kWaitingX),
          latchingCloseButton().at(1148, 618),
      }),
  });
});

// The frame's lower left corner is the origin of the entry, so a piece has the same coordinates as
// a child of the frame or as its sibling. The two layouts below rely on this.
Element entryFrame(double width) { return plate("Image_1", "common_kongtu.png", width, 210).anchor(0, 0); }

// The game puts the fleet's ship into the slot, which turns it to face right.
Element shipAtSea(std::string_view seaName, std::string_view sea, std::string_view slotName, double scale) {
  // Ship and sea take the same scale, so they keep their proportions: the sea is 156 wide at 0.4
  // and 195 at 0.5.
  return group({
      image(seaName, sea).size(390, 200).scale(scale).at(105, 115),
      pictureHolder(slotName).scale(scale).mirrored().at(105, 135),
  });
}

Element captainHead() { return image("head", "heroHead2_1000.png").size(80, 80).scale(0.4).at(60, 36); }

Element fleetNumber() { return label("name", "1", 24).anchorLeft().at(134, 36); }

// A fleet that attacks or defends a city.
const Layout engagedFleet("ui/kuafuzhan/teamNode1", [] {
  return node({
      entryFrame(440).children({
          shipAtSea("Image_2", "kuafuzhan_sea2.png", "Image_3", 0.4),
          pictureHolder("Image_4").at(215, 125),
          contestedCity("city").at(335, 125),
          captainHead(),
          label("text", "함대", 22).anchorLeft().at(86, 36),
          fleetNumber(),
          kAttackingFleets.icon("Image_8").at(215, 36),
          label("cityName", "제노바", 22).at(335, 36),
      }),
  });
});

// A fleet that waits for orders.
const Layout waitingFleet("ui/kuafuzhan/teamNode2", [] {
  return node({
      entryFrame(210),
      shipAtSea("Image_12", "kuafuzhan_sea1.png", "Image_2", 0.5),
      captainHead(),
      label("text", "함대", 24).align(HAlign::Centre).at(106, 36),
      fleetNumber(),
  });
});

}  // namespace
}  // namespace keel::ui
