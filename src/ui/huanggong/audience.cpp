/*
 * Defines two layouts, each tied to a resource path and built by a lambda that returns its tree of
 * elements. The first hangs its content on the shared court panel, while the second makes a
 * smaller plate of its own. Both gather related elements on one named point, and a later sibling
 * lies in front of an earlier one.
 */
#include "ui/huanggong/court_shapes.h"

namespace keel::ui {
namespace {

// Paying respects to the king.
const Layout audience("ui/huanggong/CanBaiHuangDi", [] {
  // The picture and its frame share this point, and the emblem is derived from it, 70 higher at
  // (442, 296). The flag's 342 is written out by hand, so it has to be moved separately.
  constexpr Vec2 kPortrait{442, 226};
  return screen({
      courtPanel("huanggong_3.jpg").children({
          courtTitleBand("Image_1").children({label("Text_1", "국왕 알현", 24).at(180, 25)}),
          plate("Image_32", "huanggong_diban.png", 472, 210).at(kCourtMiddle, 245),
          image("Image_photo", "icons_item22001.png").size(80, 80).at(kPortrait),
          iconFrame("Image_153").at(kPortrait),
          kingsEmblem().at(kPortrait + Vec2{0, 70}),
          guildFlag("Image_flag").at(342, 226),
          creamLabel("text_name", "국왕 이름", 24).at(620, 226).hidden(),
          creamLabel("Text_num", "오늘 %s명의 장군들이 ", 22).align(HAlign::Centre).at(620, 248),
          creamLabel("Text_time", "%s 후 봉록 ", 22).align(HAlign::Centre).at(620, 206),
          fixedTextButton("Button_canjian", "폐하 알현").at(kCourtMiddle, 70),
          latchingCloseButton().at(kCourtClosePlace),
      }),
  });
});

// Returned without a place, since the two uses stand at y 278 and y 92.
Element divider(std::string_view name) { return image(name, "common_fengewenli.png").size(300, 14).opacity(196); }

// What the king grants for an audience.
const Layout reward("ui/huanggong/CanBaiHuangDi2", [] {
  // In the plate's own coordinates: 227 is half of its width of 454.
  constexpr Vec2 kRewardPlace{227, 160};
  return screen({
      plate("panel", "common2_tihuan.png", 454, 345).anchor(0.5, 1).at(667, 547).children({
          image("Image_4").size(443, 37).at(227, 315),
          image("Image_5").size(440, 230).at(227, 178),
          image("Image_3", "huanggong_canbaibixia.png").size(130, 34).at(227, 315),
          latchingCloseButton().at(406, 315),
          divider("Image_6_Copy").skew(180, 0).at(227, 278),
          valueLabel("Text_1", "성주는 제독을 높이 평가하고 포상을 내리기로 했습니다", 18).at(15, 242),
          pictureHolder("Image_8").at(kRewardPlace),
          container("Node_2").at(kRewardPlace),
          itemSlot("ProjectNode_1").at(kRewardPlace),
          divider("Image_6").at(227, 92),
          fixedTextButton("Button_confir", "확인").at(227, 46),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
