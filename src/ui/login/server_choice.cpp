#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element serverCell(std::string_view name) { return nested(name, "ui/login/changeNode1"); }

Element topBanner(std::string_view name) { return image(name, "login_qizi1.png").size(532, 60); }

Element sideBanner(std::string_view name) { return image(name, "login_qizi2.png").size(68, 395); }

// The server entered last, the groups of servers, and the servers of one group.
const Layout serverChoice("ui/login/changeserver", [] {
  return screen({
      popupPanel("login_xf_diban.png", 1020, 550).at(667, 355).children({
          image("Image_3", "login_xf_zuijindenglubg.png").size(988, 83).at(510, 468),
          label("Text_1", "최근 접속", 26).align(HAlign::Right).anchorRight().at(215, 468),
          serverCell("myserver").at(428, 468),
          plate("bg", "login_xf_yeqian.png", 216, 400).anchor(0, 0).at(16, 18),
          each(1, 10, [](int n) { return serverCell(numbered("node", n)).at(n % 2 ? 428 : 814, 370 - 65 * ((n - 1) / 2)); }),
          // The side banners' names are the wrong way round.
          sideBanner("Image_qizileft").mirrored().at(1040, 350),
          sideBanner("Image_qiziright").at(-20, 350),
          topBanner("Image_qiziupleft").at(244, 550),
          topBanner("Image_qiziupright").mirrored().at(776, 550),
          image("Image_title", "artText_xf_text.png").size(359, 78).at(510, 560),
          latchingCloseButton().at(985, 550),
      }),
  });
});

// One server.
const Layout server("ui/login/changeNode1", [] {
  constexpr std::string_view kFace = "login_xf_xuanfubtn1.png";
  return node({
      pictureButton("Button_1", kFace).disabled("login_xf_xuanfubtn2.png").nineSlice().size(380, 65),
      parchmentText("Text_2", "-----", 24).anchorLeft().at(-160, 0),
      image("stat", "artText_xf_xinqu.png").size(75, 60).at(140, 0),
      image("select", "login_xf_xuanfubtn3.png").size(378, 63),
  });
});

// The tab of one group of servers, with the mark that recommends it.
const Layout serverGroup("ui/login/changeNode2", [] {
  constexpr std::string_view kLit = "login_xf_xuanzhong.png";
  const Element face = twoFacedButton("button", "login_xf_xuanfu.png", kLit);
  return node({
      face.title("---").titleSize(26).titleColour(kWhite).titleShadow().size(186, 70).at(93, 35),
      image("Image_62", "artText_xf_tuijian.png").size(44, 70).at(164, 35),
  });
});

}  // namespace
}  // namespace keel::ui
