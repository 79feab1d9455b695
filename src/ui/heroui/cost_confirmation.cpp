/*
 * Builds the cost question as a 600 by 340 dialog over a 1334-unit square panel that takes
 * touches, registered under the path by which it is loaded.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr double kHeadLine = 240;
constexpr double kResourceLine = 170;
// Comes to 170 - 23 = 147, so the item row follows when the resource row is moved.
constexpr double kItemLine = kResourceLine - 23;

Element lineCaption(std::string_view name, std::string_view words) {
  return captionLabel(name, words, 22);
}

// States a cost, in one resource or in up to three items, and asks whether to go ahead.
const Layout confirmation("ui/heroui/CostConfirmUI", [] {
  // The two forms share space: `Text_Title_icon` and `Image_icon` start hidden on the line where
  // `Text_Title` shows, and the hidden slot `icon` sits on `Image_Res` at x 290. Code that reveals
  // one must hide its counterpart, or both show at once.
  return screen({
      panel("block").size(1334, 1334).anchorCentre().at(kScreenCentre).touch(),
      image("panel", "common_bg_5.png").size(600, 340).at(kScreenCentre).children({
          titleGlow("Image_17_6").at(300, 252),
          noticeTitle("Image_1").at(300, 310),
          label("Text_Title", "다음 자원을  소모합니다. 계속 진행하시겠습니까?", 22).at(300, kHeadLine),
          label("Text_Title_icon", "아래 자원을 소모하여       x10", 22).at(300, kHeadLine).hidden(),
          image("Image_icon", "icons_item97008.png").size(80, 80).scale(0.4).at(290, kHeadLine).hidden(),
          lineCaption("Text_Consume", "소모: ").at(254, kResourceLine),
          lineCaption("Text_Achieve", "획득:").at(254, kResourceLine),
          coinIcon("Image_Res").at(290, kResourceLine),
          itemSlot("icon").scale(0.8).at(290, kResourceLine).hidden(),
          valueLabel("copper", "9999999", 22).at(328, kResourceLine),
          lineCaption("Text_Consume_item", "소모: ").at(205, kItemLine).hidden(),
          itemSlots("icon_item", 3, {250, kItemLine}, 80).scale(0.8).hidden(),
          textButton("cancel", "취소").at(170, 62),
          textButton("confirm", "확인").at(430, 62),
          closeButton().at(548, 310),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
