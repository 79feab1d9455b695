#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The first screen of the game. The game loads the logo picture.
const Layout logo("ui/logo/LogoUI", [] {
  return oldScreen({
      pictureHolder("Image_1").opacity(224).at(454.9, 363.9),
      nested("node1", "ui/logo/LogoText").at(480, 5.4),
  });
});

Element legalLine(std::string_view name, std::string_view words) { return label(name, words).anchorLeft(); }

// The health notice and the legal lines take the same room: an edition shows the one or the other.
const Layout notices("ui/logo/LogoText", [] {
  return node({
      label("Text_1", "건회한 게임 문화 정착을 위하여 ", 30).align(HAlign::Centre).at(0, 300).children({
          label("Text_4", "쿠폰코드:", 36).align(HAlign::Centre).at(195.4, 210),
      }),
      legalLine("Text_1_Copy", "게임 이름: (미정)").at(-381.4, 375.4).children({
          legalLine("Text_1_Copy_Copy", "이용 등급: (미정)").at(376, 12.8),
          legalLine("Text_1_Copy_Copy_Copy", "제작사: (미정)").at(0, -30.1),
          legalLine("Text_1_Copy_Copy_Copy_0", "배급사: (미정)").at(376, -30.1),
          legalLine("Text_1_Copy_Copy_Copy_0_Copy", "등급 분류 일자: (미정)").at(376, -75.6),
          legalLine("Text_1_Copy_Copy_Copy_0_Copy_Copy", "등급 분류 번호: (미정)").at(0, -75.6),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
