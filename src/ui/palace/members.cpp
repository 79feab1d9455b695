/*
 * Builds the list of guild members and the menu that acts on one of them. The page holds the
 * headings, a block holds six rows, and a block finds its row layout through the path
 * "ui/palace/FactionMNode", which must stay equal to the path given to memberRow. The menu is a
 * layout of its own, with the choice of posts hidden at first.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// `x` is where the words begin, so a heading can change its length without moving its start.
Element head(std::string_view name, std::string_view words, double x) { return tanLabel(name, words).anchorLeft().at(x, 462); }

// The main screen's page of members; the game adds them in blocks.
const Layout memberPage("ui/palace/FactionMember", [] {
  // The outer panel has no picture and takes the touches; the visible back is the plate inside it.
  // The hidden arrow, about 29 wide after scaling, fits before the power heading at 513.
  return screen({
      plate("panel", "", 884, 480).anchor(0, 0).at(7, 270).touch().children({
          plate("Image_1347", "common_new_diban_01.png", 884, 480).at(442, 240),
          head("Name", "멤버 이름", 117),
          head("Job", "직위", 319),
          head("lv", "레벨", 412),
          head("batPower", "최고 전투력", 513),
          head("contribution", "공헌", 679),
          head("state", "상태", 795),
          button("sortArrow", "common_icon_czxl_arrow.png").size(48, 31).scale(0.6).at(484, 462).hidden(),
      }),
  });
});

// Row centres from the top, about 52.4 apart. memberBlock reads entry n - 1 for row n, so there
// must be a height for each row.
constexpr double kRowHeights[] = {296.3, 243.9, 191.5, 139.2, 86.8, 34.5};

// Six members, named "1" to "6" from the top.
const Layout memberBlock("ui/palace/FactionMNodeList", [] {
  return node({
      each(1, 6, [](int n) { return nested(numbered("", n), "ui/palace/FactionMNode").at(323.6, kRowHeights[n - 1]); }),
  });
});

// One member. Here `liang` is the back and `an` a highlight.
const Layout memberRow("ui/palace/FactionMNode", [] {
  // Unlike in guildRow, `an` is not the back here but a hidden highlight. `xuanzhong` is hidden
  // too, while `di` is present at zero opacity, so making it visible means changing its opacity.
  return node({
      plate("an", "common_xuanzhongtai.png", 876, 68).anchorLeft().at(-2, 30).hidden(),
      blockBack("liang", 876, 60),
      creamLabel("name", "-----------", 22).at(152.5, 30),
      creamLabel("job", "길드장", 22).at(333, 30),
      creamLabel("lv", "100", 22).at(426, 30),
      creamLabel("zhanli", "12345678", 22).at(548, 30),
      creamLabel("gongxun", "1234567", 22).at(692.5, 30),
      image("zhuangtai", "artText2_zaixian.png").size(50, 27).at(813, 30),
      image("xuanzhong", "common_xuanzhonglan.png").size(790, 48).scale(1, 1.22).anchorLeft().at(0, 30).hidden(),
      plate("di", "common_xuanzhonglan.png", 790, 63).opacity(0).anchorLeft().at(0, 30),
  });
});

// Lines run from 0 at the top, y 395, to 5 at y 45, which leaves 45 at both ends of the 440-high
// plate. A seventh line would fall at -25, outside it.
Element memberAction(std::string_view name, std::string_view title, int line) {
  return steadyActionButton(name, title).at(85, 395 - 70 * line);
}

// It is named by the number of the post that it gives.
Element postButton(int post, std::string_view title, std::string_view face = "palace_btn_czxl_onekey.png") {
  // Posts 2 to 5 are offered, and the button's name is the bare number, as "5" for a plain member.
  // The leader's post is not among them: handing it over is an action of its own in the menu.
  return button(numbered("", post), face).allStates().title(title).titleColour(kWhite).titleShadow().size(134, 133);
}

// What can be done to one member, and the choice of a new post.
const Layout memberMenu("ui/palace/MemberOperationUI", [] {
  // The panel has no size and serves as a point at (860, 330) from which its parts are measured,
  // hence the negative positions.
  return screen({
      plate("panel", "", 0, 0).at(860, 330).touch().children({
          plate("Node_1", "common_bg_tip.png", 170, 440).at(7, 0).children({
              memberAction("Button_5", "우편 발송", 0),
              memberAction("Button_7", "정보 보기", 1),
              memberAction("Button_4", "길드 추방", 2),
              memberAction("Button_2", "직위 변경", 3),
              memberAction("Button_1", "회장 양도", 4),
              memberAction("Button_6", "회장 고발", 5),
          }),
          plateHolder("Image_1_Copy").anchor(0.5, 1).at(77, -15).hidden().children({
              postButton(5, "회원").at(0, 145),
              postButton(4, "정예").at(75, 72),
              postButton(3, "간부").at(-75, 72),
              postButton(2, "부회장", "palace_btn_czxl_jinjie.png"),
          }),
          image("arrow", "palace_icon_czxl_arrow.png").size(42, 27).skew(90, 90).at(-108, 0),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
