/*
 * Builds one popup with two bodies in the same place, one for renaming the guild and one for
 * dismissing it. The renaming body is visible as built and the other hidden, so switching means
 * changing both.
 */
#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// The dialog's two bodies are empty texts that only hold their nodes.
Element dialogBody(std::string_view name) { return text(name).anchor(0, 0); }

// Captions end 10 left of the body's origin and fields start at it. The buttons fall at x 150 and
// 380 in the popup, evenly about its middle at 265.
Element renameBody() {
  return dialogBody("changename").at(215, 155).children({
      tanLabel("Text_40", "이름 변경:", 22).anchorRight().at(-10, 56),
      image("Image_48", "common_dikuang.png").size(215, 41).anchorLeft().at(0, 56),
      label("cn", "").anchorLeft().at(10, 56),
      tanLabel("Text_40_Copy", "소모:", 22).anchorRight().at(-10, 0),
      sprite("common_yuanbao", "#common2_gold.png").size(27, 29).at(16, 0),
      valueLabel("gold", "500", 24).at(36, 0),
      textButton("quxiao", "취소").at(-65, -92),
      textButton("queding", "확인", "common_btn_2.png").at(165, -92),
  });
}

// The words are a picture, centred on the 140×57 face at (70, 28.5).
Element wordlessChoice(std::string_view name, const Element& wordSlot) {
  return button(name, "common_btn_1.png").size(140, 57).children({wordSlot.at(70, 28.5)});
}

// `quxiao` and `queding` are also names in the renaming body, so they must be sought under
// `dismiss`. Their word pictures are not named here.
Element dismissBody() {
  return dialogBody("dismiss").at(265, 280).children({
      wordlessChoice("quxiao", sprite("common_quxiao_Copy").size(46, 46)).at(-93, -217),
      wordlessChoice("queding", image("Image_36_Copy").size(68, 32)).at(93, -217),
  });
}

// Gives the guild a new name for gold.
const Layout renaming("ui/palace/FactionChangeNameOrDismiss", [] {
  constexpr GuildPopup popup{530, 310};
  return screen({
      popup.body().children({
          popup.glowSprite().scale(0.7, 1),
          popup.title("길드명 변경"),
          renameBody(),
          dismissBody().hidden(),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
