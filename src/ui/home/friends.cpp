/*
 * Lays out the social popups: a card for a player met in the chat, a menu for a friend, the row
 * shared by several lists, and the window for adding friends. Variants are built side by side in
 * one tree, with the ones not needed at first hidden, so showing another state means switching
 * visibility and not building anew. Because of this, several elements can share one place, and
 * moving one usually means moving its partners.
 */
#include "ui/home/social_shapes.h"

namespace keel::ui {
namespace {

// All card buttons share x and size, so only the height is given. The centre of 97 is relative to
// the root's origin, which lies within the card.
Element cardAction(std::string_view name, std::string_view title, double y) {
  return fixedTextButton(name, title).nineSlice(30, 28, 95, 2).size(205, 58).at(97, y);
}

// What can be done about a player met in the chat. The card lies around its root's origin, not inside its box.
const Layout playerCard("ui/home/chatPopK", [] {
  // The back hangs from its top left corner at (-41, 197), so it covers x -41 to 228 and y -203 to
  // 197. The hidden `Image_bg_in` has the same centre, (93.5, -3). The invite button alone is
  // given a picture for its disabled state.
  return root("Layer", 400, 482, {}).children({
      plate("Image_bg", "common_bg_5.png", 269, 400).anchor(0, 1).at(-41, 197).touch(),
      plate("Image_bg_in", "common_bg_12.png", 300, 445).at(93.5, -3).hidden(),
      cardAction("Button_own", "개인 채팅", -85),
      cardAction("Button_ji", "입회 초대", -14).disabled("common_btn_gray.png"),
      playerHead("head", "icons_-1.png").at(17, 141),
      headFrame("Image_33").at(17, 141),
      valueLabel("name", "---", 18).at(63.5, 157),
      tanLabel("Text_name1", "길드: ").anchor(0, 1).at(63.5, 134.6),
      label("faction", "하하하하하").colour(kIvory).anchor(0, 1).at(111.5, 134.6),
      playerHeadFlag().at(-3, 167),
      cardAction("Button_look", "정보 보기", 61),
      cardAction("Button_Complaint", "유저 신고", -158),
  });
});

Element menuAction(std::string_view name, std::string_view title, double y) {
  return smallButton(name, title, "common_btn_2_x.png").allStates().at(64, y);
}

// What can be done about a friend.
const Layout friendMenu("ui/home/chatPopK1", [] {
  // The listing order isn't the order on the screen: from the top come `Button_own`,
  // `Button_look`, `Delete` and `Button_ji`, about 57 apart.
  return root("Layer", 400, 482, {}).children({
      plate("Image_bg", "common_bg_tip.png", 130, 242).anchor(0, 1).at(0, 369).touch(),
      menuAction("Button_look", "확인", 277),
      menuAction("Button_own", "귓속말", 334),
      menuAction("Button_ji", "초대", 162),
      menuAction("Delete", "삭제", 220),
  });
});

// One player in a list of friends, of requests or of search results; each list gives the buttons its own titles.
const Layout friendRow("ui/home/ChatNodeFriendItem", [] {
  // Five elements share this place: `complexButton`, `Button_2`, `Node_3`, `Image_3` and
  // `Image_4`. At first only `Button_2` shows something, since the three pictures are hidden and
  // the container is empty. Show another only after hiding the button, or they overlap.
  constexpr Vec2 kMorePlace{540, 57};
  return node({
      pictureHolder("item").anchor(0, 0).children({
          dividingLine("Image_2", 600).at(300, 1),
          playerHead("head").at(54, 58),
          headFrame("frame").at(54, 58),
          playerHeadFlag().at(28, 83).hidden(),
          label("state", "레벨: 999", 18).colour(kIvory).anchorLeft().at(112, 59),
          image("complexButton", "common_guanbidown.png").size(68, 53).at(kMorePlace).hidden(),
          smallButton("Button_2", "더 많은").allStates().titleSize(20).at(kMorePlace),
          smallButton("Button_1", "확인").allStates().titleSize(20).at(425, 57),
          smallButton("Button_3", "확인").allStates().titleSize(20).at(373.5, 57).hidden(),
          image("Image_zhanli", "artText_zhanli.png").size(71, 27).anchorLeft().at(112, 28),
          container("combatPower").at(190, 28),
          valueLabel("name", "하하하하하하").at(112, 89),
          image("vip", "artText2_vip.png").size(44, 22).at(262, 89),
          container("vipGrade").at(288, 89),
          container("Node_3").at(kMorePlace),
          redDot("Image_red").size(25, 25).at(586, 101),
          image("Image_1", "common2_fenggexian.png").size(5, 92).at(483, 57).hidden(),
          image("Image_3", "common2_gengduo.png").size(56, 56).at(kMorePlace).hidden(),
          image("Image_4", "common2_gengduo1.png").size(65, 64).at(kMorePlace).hidden(),
      }),
  });
});

// Half of the 670 width of the panel that holds both views.
constexpr double kMiddle = 335;

// Each view of the add-friend popup brings a window of its own width.
Element viewWindow(std::string_view backName, std::string_view titleBarName, double width) {
  // Centring on `kMiddle` lets a wider window stick out evenly: 670 covers 0 to 670, 770 covers
  // -50 to 720.
  return group({
      plate(backName, "common_bg_5.png", width, 610).at(kMiddle, 305),
      plate(titleBarName, "common_title_2.png", width, 45).at(kMiddle, 587),
  });
}

// The prompt `Text` and the typed `Input` start at the same point, so the prompt has to be hidden
// once there is input. `Image_7` with its `Error` line lies hidden over the list of suggestions.
Element searchView() {
  return container("search").children({
      viewWindow("Image_45", "Image_4", 670),
      plate("Image_dt", "common_bg_3.png", 636, 432).at(kMiddle, 234),
      plate("Image_hw", "common_bg_12.png", 636, 60).at(kMiddle, 526),
      image("displayView_tj").size(620, 420).at(kMiddle, 234),
      plate("InputBg", "common_input.png", 395, 32).at(272, 526).touch(),
      text("Text", "캐릭터 이름을 입력하세요").fontSize(24).colour(kGrey).anchorLeft().at(85, 526),
      creamLabel("Text_3", "친구 추천", 24).at(kMiddle, 473),
      flourishPair("Image_zuo", "Image_you", {kMiddle, 473}, 115),
      text("Input").anchorLeft().at(85, 526),
      smallButton("SearchButton", "검색", "common_btn_2_x.png").allStates().at(544, 526),
      plate("Image_7", "common_bg_8.png", 660, 120).at(kMiddle, 234).hidden().children({
          label("Error", "").centred().at(330, 60),
          image("displayView").size(660, 120).at(330, 60),
      }),
  });
}

Element requestView() {
  // The friend count starts at x -10, which is still inside this view's window because that begins
  // at -50. `Image_7` and `displayView` are also names in the search view, so look them up from
  // `applyView`.
  return container("applyView").children({
      viewWindow("Image_1", "Image_2", 770),
      plate("Image_27", "common_bg_3.png", 740, 466).at(kMiddle, 319),
      plate("Image_28", "common_bg_12.png", 740, 56).at(kMiddle, 46),
      valueLabel("Text_13", "친구 수: 20/30", 24).at(-10, 46),
      pictureHolder("Image_7").at(kMiddle, 319).children({
          image("displayView").size(730, 450).at(23, 23),
      }),
  });
}

// Finds players to befriend, and lists the requests of others.
const Layout addFriend("ui/home/ChatSearch", [] {
  // Both views share the panel and its coordinates, so one of them must be hidden; the search view
  // is shown first. Title and close button are outside the panel and serve both views.
  return oldScreen({
      plate("SeachBg", "", 670, 610).at(kOldScreenCentre).touch().children({searchView(), requestView().hidden()}),
      creamLabel("title", "친구 추가", 24).at(480, 602),
      latchingCloseButton().size(68, 53).at(777, 602),
  });
});

}  // namespace
}  // namespace keel::ui
