/*
 * Assembles the equipment page: eight slots around a figure on the left, and on the right the
 * chosen item with the tabs that work on it. The slot and its caption are layouts of their own,
 * which the page nests once per part under numbered names. Siblings are listed from back to front,
 * so the order inside a group decides what covers what. Every layer of a slot takes its place from
 * the same `kSlots`, which keeps the layers aligned.
 */
#include "ui/home/equipment_shapes.h"

namespace keel::ui {
namespace {

// Rows fall at y 480, 350, 220 and 90. The columns lie evenly about x 340, where the figure
// stands.
constexpr EquipmentColumns kSlots{.left = 135, .right = 545, .top = 480, .pitch = 130};
constexpr Vec2 kContentCorner{68, 18};
// The tabs are 438 wide, so from 619 they reach 1057 and are centred on 838, the x of the chosen
// item and of the panel behind.
constexpr Vec2 kTabCorner{619, 98};
constexpr Vec2 kChosenItem{838, 442};

Element slots() {
  // The backs are added from `I8` down to `I1`, but name and place both use 9 - n, so each still
  // lands on its own part. Captions come before the slots and so lie beneath them.
  return group({
      each(1, 8, [](int n) { return iconBack(numbered("I", 9 - n)).at(kSlots.of(9 - n)); }),
      each(1, 8, [](int n) { return equipmentPartPicture(n, 1).at(kSlots.of(n)); }),
      each(1, 8, [](int n) { return nested(numbered("p", n), "ui/home/PlayerSysEquipNode1").at(kSlots.of(n)); }),
      each(1, 8, [](int n) { return equipmentSlot(numbered("e", n)).at(kSlots.of(n)); }),
  });
}

// Places 1 to 5 give x 140, 285, 430, 575 and 720. With tabs 138 wide, a gap of 7 remains.
double tabX(int place) { return 140 + 145 * (place - 1); }

// The place is passed apart from the name because the two differ: `Button_i5` stands fourth and
// `Button_i4` fifth.
Element pageTab(std::string_view name, std::string_view title, int place) {
  const Element tab = twoFacedButton(name, "common_new_btn_01.png", "common_new_btn_02.png");
  return tab.title(title).titleColour(kWhite).titleShadow().size(138, 57).at(tabX(place), 579.5);
}

Element tabDot(std::string_view name, int place) { return shownRedDot(name).at(tabX(place) + 55, 594); }

// One number makes both the node's name and the layout's path. The page doesn't ask for 4 here:
// its `node4` is the recycle tab, nested at another corner.
Element tabContent(int number) {
  return nested(numbered("node", number), numbered("ui/home/PlayerSysEquipInfoNode", number)).at(kTabCorner);
}

Element chosenItem() {
  return group({
      iconBack("rightIcon_bg"),
      plate("rightIcon", "", 88, 88).children({
          iconFrame("Image_e8_bg_0").at(44, 44),
          iconLight("Image_e8_bg_light_0").at(44, 44),
      }),
      equipmentSlot("rightIcon1"),
  });
}

// Names the gems that the chosen part takes. It goes with the gems tab, and covers the top of the other tabs.
Element gemStrip() {
  // The plate's left edge is at 838 - 200 = 638, so the caption ends at 638 + 195 = 833, just
  // where `Text_name1` begins. That text is a sibling of the plate and must be moved along with
  // it.
  return group({
      plate("Image_209", "common_remain_bg.png", 400, 44).at(838, 360).children({
          parchmentText("Text_143", "각인 가능한 보석: ", 24).anchorRight().at(195, 22),
      }),
      parchmentText("Text_name1", "해당 위치에는 오직", 24).anchorLeft().at(833, 360),
  });
}

// The eight parts around a figure, and the chosen one with the five tabs that work on it.
const Layout equipmentPage("ui/home/PlayerSysEquip", [] {
  // `node4` comes late because it has to cover the slots, the tabs' contents and the gem strip.
  // Its panel ends at y 548, below the tab buttons, which start at 551.
  return node({
      pictureHolder("bg").anchor(0, 0).at(kContentCorner),
      image("Image_65").size(1007, 534).anchor(0, 0).at(kContentCorner),
      plate("Image_57", "common_new_diban_01.png", 450, 510).at(838, 285),
      pictureHolder("renwu").anchor(0.5, 0).at(340, 18),
      slots(),
      fixedTextButton("Button_1", "속성 보기").at(703, 442),
      fixedTextButton("Button_2", "장비 공명").at(973, 442),
      pageTab("Button_i1", "정보", 1),
      pageTab("Button_i2", "강화", 2),
      pageTab("Button_i3", "정련", 3),
      pageTab("Button_i4", "회수", 5),
      tabContent(3),
      tabContent(1),
      tabContent(2),
      tabContent(5),
      chosenItem().at(kChosenItem),
      tabDot("tishi1", 1),
      pageTab("Button_i5", "보석", 4),
      plate("Image_di1", "common2_title_bg_3.png", 450, 48).skew(0, 180).at(838, 516),
      parchmentText("Text_EquipName", "", 22).at(838, 516),
      parchmentText("Text_name1_Copy", "각인 가능한 보석: ", 22).anchorLeft().at(625, 516).hidden(),
      text("Text_att1", "양지옥").fontSize(18).colour(kYellow).anchorRight().at(610, 442).hidden(),
      container("gem_node1").at(kChosenItem),
      gemStrip(),
      nested("node4", "ui/home/PlayerSysEquipDecompose1").at(kContentCorner),
      tabDot("tishi4", 4),
  });
});

Element slotSelection() { return selectionFrame("Image_Xuanzhong").hidden(); }

// Star 3 is the middle one: a pitch of 14 gives x -28, -14, 0, 14 and 28.
Element slotStar(int n, double pitch) { return gradeStar(numbered("Image_Star", n)).scale(0.5).at(pitch * (n - 3), -35); }

// One part: its item with level and stars, or the plus sign of an empty slot.
const Layout slot("ui/home/PlayerSysEquipNode", [] {
  return node({
      iconFrame("Image_33"),
      iconBack("Image_10"),
      image("Image_Jia", "playerSys_add.png").size(60, 60),
      container("icon"),
      label("Text_Lv", "0", 18).anchorRight().at(40, 30),
      slotSelection(),
      each(1, 5, [](int n) { return slotStar(n, 14); }),
      redDot("tishi").at(-36, 36),
  });
});

double socketX(int socket) { return 28 * (socket - 2); }

// Names run against the sockets: socket 1 is `Image_4` at x -28, socket 3 is `Image_2` at 28.
// `Image_1` and `Image_5` are taken by other pictures of the caption.
Element gemMark(int socket) {
  return image(numbered("Image_", 5 - socket), "playerSys_baoshi2.png").size(20, 15).at(socketX(socket), -15);
}

Element gemAnchor(int socket) { return container(numbered("gem", socket)).scale(0.3).at(socketX(socket), -56); }

// Lies under a slot of the page with its strengthening level or its gems. The stars and the gem values share a band.
const Layout slotCaption("ui/home/PlayerSysEquipNode1", [] {
  // The order affects only how the stars are stacked, since a star's place follows from its
  // number. Gem values land at y -18 - 15 = -33, almost on the stars at -35.
  constexpr int kStars[] = {1, 5, 2, 3, 4};
  return node({
      pictureHolder("Image_1"),
      slotSelection(),
      label("Text_info", "강화 15", 18).colour(kYellow).at(0, 30),
      each(kStars, [](int n) { return slotStar(n, 15); }),
      container("Node_text").at(0, -18).children({
          each(1, 3, gemMark),
          each(1, 3, [](int n) { return label(numbered("Text_number", n), "100", 16).at(socketX(n), -15); }),
      }),
      gemAnchor(1).children({image("Image_5", "playerSys_baoshi1.png").size(30, 30).hidden()}),
      gemAnchor(2),
      gemAnchor(3),
  });
});

}  // namespace
}  // namespace keel::ui
