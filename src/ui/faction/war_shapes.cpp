#include "ui/faction/war_shapes.h"

namespace keel::ui {

Element blankPanel() { return image("panel").size(46, 46); }

Element unseenListArea(std::string_view name, double width, double height) {
  return image(name).size(width, height).anchor(0, 0).opacity(0);
}

Element warCaption(std::string_view name, std::string_view words) { return label(name, words).colour(kTan); }

Element guildValue(std::string_view name, std::string_view words, int fontSize) {
  return label(name, words, fontSize).colour(kCream);
}

Element emptyListNote(std::string_view name, std::string_view words, int fontSize) {
  return label(name, words, fontSize).colour(kTaupe);
}

Element guildRowButton(std::string_view name, std::string_view title) {
  return textButton(name, title, "common_btn_1_x.png").size(103, 48);
}

Element guildActionButton(std::string_view name, std::string_view title) {
  return actionButton(name, title).pressed("common_btn_1.png");
}

Element guildButtonWords(std::string_view name, std::string_view words) {
  return text(name, words).fontSize(24).colour(kBrown).shadow(kLightShadow).centred();
}

Element warCloseButton() { return closeButton().disabled("common_guanbidown.png"); }

Element steadyButton(std::string_view name, std::string_view face, double width, double height) {
  return button(name, face).pressed(face).size(width, height);
}

Element guildFlag(std::string_view name) { return image(name, "common_qizhi.png").size(76, 95); }

Element guildFundIcon(std::string_view name) { return image(name, "common_zijin.png").size(32, 31); }

Element guildHelpMark() { return image("wenhao", "common_xitongshuoming.png").size(45, 51); }

Element rewardRudder(std::string_view name) { return image(name, "worldMapUI_rudder.png").size(89, 88); }

Element rewardWord(std::string_view name) { return image(name, "artText2_jiangli.png").size(84, 50); }

Element headingGlow(std::string_view name) { return image(name, "common_orn_czxl_jibanguang.png").size(154, 52); }

}  // namespace keel::ui
