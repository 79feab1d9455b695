#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element sheet(std::string_view name, std::string_view frame, double width, double height) {
  return image(name, frame).nineSlice(66, 66, 68, 68).size(width, height);
}

// The announcements at login: one tab each on the left, and the chosen one's text on the right.
const Layout board("ui/login/callBoard", [] {
  return screen({
      pictureHolder("Image_4").scale(2).at(kScreenCentre),
      sheet("panel", "worldMapUI_frame.png", 1130, 650).at(kScreenCentre).touch().children({
          sheet("Image_12", "login_notice_bg.jpg", 1054, 610).at(565, 325),
          sheet("Image_3", "login_huawen.png", 838, 596).at(665, 326),
          image("Image_1", "common2_notice_1.png").size(22, 22).hidden(),
          image("Image_tab_bg", "login_xf_yeqian1.png").nineSlice(60, 168, 62, 234).size(182, 570).anchor(0, 0).at(50, 14),
          image("Image_title_bg", "login_notice_title_bg.png").size(212, 95).at(141, 594).children({
              image("Image_2", "artText_gamenotice.png").size(140, 36).at(106, 52),
          }),
          image("Image_boat", "login_boat.png").size(245, 257).at(955, 162),
          scroll("scrollView").bounce().size(800, 433).inner(800, 434).anchor(0.5, 1).at(671.22, 558.1551),
          steadyTextButton("Button_1", "확인", "common_btn_3.png").at(665, 61),
      }),
  });
});

// One announcement's tab.
const Layout tab("ui/login/loginTab", [] {
  constexpr std::string_view kLit = "login_tab_select.png";
  const Element face = twoFacedButton("Button_1", "login_tab.png", kLit).nineSlice(15, 11, 156, 48);
  return node({
      image("selected", kLit).nineSlice(41, 23, 44, 24).size(150, 70).anchorLeft().at(0.5, 35).hidden(),
      face.titleSize(26).size(150, 70).anchorLeft().at(0.5, 35).children({
          text("tabName", "Text Label").fontSize(26).at(75, 35),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
