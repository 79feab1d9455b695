#include "ui/instanceMapUI/log_popup.h"

namespace keel::ui {
namespace {

Element caption(std::string_view name, std::string_view words) {
  return captionLabel(name, words, 24);
}

Element amountFrame(std::string_view name) { return inputWell(name, 140); }

// It takes the prompt's place when a sweep needs an item. Oddly, `owned1` is the amount required and `num` that held.
Element requiredItem() {
  const auto amount = [](std::string_view name) { return label(name, "1200\n", 24).anchor(0, 0.75); };
  return group({
      itemSlot("icon").scale(0.75).at(255, 296),
      caption("t1", "요구:").at(375, 313),
      amount("owned1").at(387, 313),
      caption("t2", "보유:").at(375, 279),
      amount("num").at(387, 279),
  });
}

// How many times to sweep a pirate hunt, and the food that takes.
const Layout sweepCount("ui/instanceMapUI/MopTip", [] {
  constexpr Dialog kDialog{700, 400, 32};
  return screen({
      kDialog.body().children({
          image("Image_9", "artText2_saodang.png").size(80, 36).at(kDialog.titlePlace()),
          latchingCloseButton().at(kDialog.closePlace()),
          kDialog.glow("Image_299").nineSlice(),
          label("tip", "소탕 횟수를 선택하세요", 24).at(350, 296),
          requiredItem().hidden(),
          caption("num1_Copy_Copy", "소탕 횟수:").at(250, 222),
          minusButton("sub").at(285, 222),
          amountFrame("Image_198").at(382, 222),
          label("num1", "1000", 24).at(382, 222),
          plusButton("add").at(479, 222),
          button("add10", "instanceMapUI_add10.png").size(56, 38).at(538, 222),
          caption("num1_Copy", "식빵 소모: ").at(250, 172),
          amountFrame("Image_198_Copy").at(382, 172),
          label("cost", "10000", 24).at(382, 172),
          caption("num1_Copy_0_Copy", "보유 식빵:").at(250, 122),
          amountFrame("Image_198_Copy_0").at(382, 122),
          label("owned", "10000", 24).at(382, 122),
          steadyActionButton("cancel", "취소").at(210, 52),
          steadyActionButton("submit", "확인").at(490, 52),
      }),
  });
});

// The runs of a sweep, under the banner that says it is over.
const Layout sweepResult("ui/instanceMapUI/MopupResultUI", [] {
  return screen({
      logPopup("해적 소탕", 558).children({
          plate("Image_48", "common_bg_7.png", 454, 442).at(246, 277),
          plate("tableview", "", 454, 442).opacity(95).anchor(0, 0).at(19, 56),
          tanLabel("Text_21", "화면 터치로 빠른 소탕", 24).at(246, 31),
          container("saodang").at(246, 277).children({
              image("Image_1", "instanceMapUI_text_sdjs.png").size(464, 80),
              image("Image_2", "artText_saodangjieshu.png").size(200, 50),
          }),
      }),
  });
});

// One run of a sweep. The game puts its spoils under the title.
const Layout sweepRun("ui/instanceMapUI/MopupInfo", [] {
  return node({
      plate("bg", "common_list_item_bg_1.png", 440, 150).at(226, 82),
      image("im2", "instanceMapUI_qjhd_list.png").size(200, 32).at(226, 135),
      label("im3", "제").at(194, 135),
      creamLabel("im5", "1").at(226, 135),
      label("im4", "회").at(258, 135),
  });
});

}  // namespace
}  // namespace keel::ui
