/*
 * Lays out the consent dialog: two scrolled columns side by side, each with a heading and a box to
 * tick. Both are built by the same helper, which hangs long content on a sheet inside a window of
 * 460 by 300. One column nests the two policy layouts, the other holds a single text. The lengths
 * are fixed by hand, so new wording may need new lengths and positions.
 */
#include "ui/loading/policy_grid.h"

namespace keel::ui {
namespace {

// A draft: the operator supplies the wording.
constexpr std::string_view kPrivacyStatement = R"(.제1조 목적 (초안)
.제2조 수집하는 정보
.제3조 정보의 이용
.제4조 보관과 파기
.제5조 이용자의 권리
.제6조 문의

제1조 목적 (초안)
이 글은 개인정보 처리방침의 초안이며 효력이 없습니다. 서비스를 시작하기 전에 운영사가 확정한 내용으로 바꿉니다.

제2조 수집하는 정보
회사는 계정을 만들고 게임을 제공하는 데 필요한 정보만 수집합니다.

제3조 정보의 이용
수집한 정보는 이용자 확인, 게임 운영, 문의 응대에 이용합니다.

제4조 보관과 파기
이용 목적을 다한 정보는 정해진 보관 기간이 지나면 파기합니다.

제5조 이용자의 권리
이용자는 자신의 정보를 열람하고 정정이나 삭제를 요청할 수 있습니다.

제6조 문의
개인정보에 관한 문의는 고객센터에서 받습니다.)";

// Must hold both halves of the policy at the heights given in policyColumn.
constexpr double kPolicyLength = 16200;
constexpr double kStatementLength = 5900;

Element headingOrnament(std::string_view name, double x) { return longFlourish(name).at(x, 440.8); }

Element sheet(std::string_view name, std::string_view frame, double height) {
  return image(name, frame).nineSlice(16, 16, 18, 18).size(460, height).anchor(0, 0);
}

// The sheet fills the whole scrolled length and its origin is the lower left corner, so content
// starts at y = length and runs down towards 0.
Element column(std::string_view name, double length, const Elements& content) {
  return scroll(name).size(460, 300).inner(460, length).children({
      sheet("bg", "common_null.png", length).children(content),
  });
}

Element policyColumn() {
  // The first half's text begins at 8921 + 7277.95 = 16198.95, just under the sheet's top. The
  // second half's last box ends at 8791 - 8772.65, about 18 above the bottom. The first half's
  // table ends at about 8837 and the second's header starts at 8816, so moving one half closes or
  // widens that gap.
  const Elements halves{
      nested("node", "ui/loading/ShuoMingNode").at(232.53, 8921),
      nested("node1", "ui/loading/ShuoMingNode1").at(232.53, 8791),
  };
  return column("ScrollView_1", kPolicyLength, halves);
}

Element privacyColumn() {
  const Element statement = policyText("Text", kPrivacyStatement, 460, kStatementLength);
  // The box is as long as the sheet and hangs from its top, centred at half of 460.
  return column("ScrollView_2", kStatementLength, {statement.anchor(0.5, 1).at(230, kStatementLength)});
}

Element agreeLabel(std::string_view name, double x) { return label(name, "동의\u00A0").at(x, 64.79); }

// The operation policy on the left and the privacy statement on the right. Their boxes are numbered from the right.
const Layout consent("ui/loading/ShuoMing", [] {
  // The labels are numbered from the left, against the boxes: CheckBox1 stands beside Text_1_0 and
  // CheckBox2 beside Text_1. The policy column is placed by its top middle, yet covers the same
  // area as its backing: 265.7141 - 230 = 35.7141 and 419.4659 - 300 = 119.4659.
  return screen({
      dialogPanel(1000, 540).nineSlice(198, 112, 204, 116).children({
          image("Image_3", "common_kongtu.png").nineSlice(15, 15, 40, 40).size(1334, 750).at(500, 270).touch(),
          titleGlow("Image_2").at(500, 452.41),
          image("title", "artText_yunyingtiaokuan.png").size(121, 31).at(500, 510.11),
          checkBox("CheckBox1").at(685.43, 64.79),
          checkBox("CheckBox2").at(214.76, 64.79),
          headingOrnament("Image_1", 107),
          headingOrnament("Image_1_0", 420).mirrored(),
          headingOrnament("Image_1_1", 573),
          headingOrnament("Image_1_2", 900).mirrored(),
          image("Image_7", "artText_tiaokuan01.png").size(163, 26).at(263.42, 442.26),
          image("Image_9", "artText_gerenxinxi01.png").size(178, 26).at(736.64, 442.26),
          closeButton().titleSize(14).at(935.83, 510.9),
          sheet("Image_10", "common__diban04.png", 300).at(35.7141, 119.4659),
          sheet("Image_10_0", "common__diban04.png", 300).at(505.8763, 119.4659),
          policyColumn().anchor(0.5, 1).at(265.7141, 419.4659),
          privacyColumn().at(505.8763, 119.4659),
          agreeLabel("Text_1", 261.58),
          agreeLabel("Text_1_0", 730.78),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
