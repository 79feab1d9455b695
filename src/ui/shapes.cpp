/*
 * Supplies the shared parts from which the layouts are built. Most functions start from a bare
 * image, text, button or panel, set its art, size and colours, and return an element that the
 * caller can still name, place or change. Many build on one another, as `steadyActionButton` does
 * on `actionButton` and that on `textButton`, so a change in a base reaches the parts derived from
 * it. Later settings replace earlier ones, which makes the order of chained calls matter. Sizes
 * and inner places are plain numbers that belong together: a changed size calls for a look at the
 * children's places.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// `reach` runs from the middle to each part's own middle, so the two stand twice that far apart. A
// place set on either part beforehand is replaced.
Element around(const Element& left, const Element& right, Vec2 middle, double reach) {
  return group({left.at(middle.x - reach, middle.y), right.at(middle.x + reach, middle.y)});
}

}  // namespace

// Pictures and areas.

Element plate(std::string_view name, std::string_view frame, double width, double height) {
  // Nine-slicing keeps the corners unstretched, so one frame serves many sizes. Callers can set
  // their own slices afterwards, as the season's task row does.
  return image(name, frame).nineSlice().size(width, height);
}

// Names no picture. The 46 by 46 is a starting size that a caller may replace.
Element pictureHolder(std::string_view name) { return image(name).size(46, 46); }

// Unlike `pictureHolder`, it is nine-sliced, for a frame that is to be stretched.
Element plateHolder(std::string_view name) { return plate(name, "", 46, 46); }

Element screenHolder(std::string_view name) { return image(name).size(1334, 750); }

// Uses opacity 0 and not `hidden`, so the node still counts as shown though nothing is seen. It is
// placed by its lower left corner: 500 wide at x 15 leaves 15 on either side of a panel 530 wide.
Element unseenArea(std::string_view name, double width, double height) {
  return image(name).size(width, height).opacity(0).anchor(0, 0);
}

Element unseenPlate(std::string_view name, double width, double height) {
  return plate(name, "", width, height).opacity(0).anchor(0, 0);
}

// The corner anchor makes the row's lower left corner its origin, so the row's other parts can be
// measured from there.
Element listRowBack(std::string_view name, double width, double height) {
  return plate(name, "common_list_item_bg_1.png", width, height).anchor(0, 0);
}

Element rowHighlight(std::string_view name) { return image(name, "common_xuanzhonglan.png").size(708, 48); }

// Anchored like `listRowBack`. In a row 60 high the contents then belong at y 30.
Element blockBack(std::string_view name, double width, double height) {
  return plate(name, "common_new_diban_02.png", width, height).anchor(0, 0);
}

// The height is fixed and just the width varies.
Element inputWell(std::string_view name, double width) { return plate(name, "common_input.png", width, 41); }

// Screens.

Element backdropSlot() { return pictureHolder("Image_bg").at(kScreenCentre).touch(); }

// The middle of the upper edge of a screen of 1334 by 750. The nested layout is drawn from that
// point.
Element topBar() { return nested("node_top", "ui/common/NodeTop").at(667, 750); }

Element screenCorner(std::string_view name) { return image(name, "common2_corner.png").size(85, 108); }

// Popups and their titles.

Element popupPanel(std::string_view frame, double width, double height) {
  // Always named `panel` and put at the screen's centre, though a later `at` replaces that place,
  // as the map of stages does. An empty frame gives a panel without art that still holds its
  // children and takes touches.
  return plate("panel", frame, width, height).at(kScreenCentre).touch();
}

Element dialogPanel(double width, double height) { return popupPanel("common_bg_5.png", width, height); }

Element blankPanel() { return pictureHolder("panel"); }

Element titleGlow(std::string_view name) { return image(name, "common_dibanlight.png").size(578, 156); }

Element titleRibbon(std::string_view name) { return image(name, "common_title_3.png").size(612, 44); }

Element headingRibbon(std::string_view name) { return image(name, "common_title.png").size(272, 46); }

Element titleBar(std::string_view name, double width) { return image(name, "common_biaotilan.png").size(width, 43); }

Element noticeTitle(std::string_view name) { return image(name, "artText_tishi.png").size(55, 34); }

Element wingedRewardTitle(Vec2 place, Size size) {
  // The jewel sits at 136 of the wing's 150, near the end that faces the title on the left side.
  const auto wing = [](std::string_view name, std::string_view ornament) {
    return image(name, "common2_wing.png").size(150, 50).children({wingJewel(ornament).at(136, 25)});
  };
  // Half the title, plus half a wing of 150, plus a gap of 10. A title 100 wide puts the wings'
  // middles 135 away on either side.
  const Vec2 reach{size.width / 2 + 85, 0};
  // The divider runs under the title, 36 below its middle, and keeps its width of 490 whatever the
  // title's size.
  return group({
      wing("Image_2", "Image_3").at(place - reach),
      image("Image_1", "artText_wing.png").size(size.width, size.height).at(place),
      wing("Image_4", "Image_5").mirrored().at(place + reach),
      dividingLine("Image_7", 490).at(place.x, place.y - 36),
  });
}

// Builds a new panel from the dialog's own width and height at each call, so a layout takes it
// once and hangs the contents on that result.
Element Dialog::body() const { return dialogPanel(width, height); }

// Placed in the dialog's own measure, so the glow belongs among the children of `body`.
Element Dialog::glow(std::string_view name) const { return titleGlow(name).at(glowPlace()); }

// Ornaments.

Element flourish(std::string_view name) { return image(name, "common2_notice_2.png").size(93, 15); }

// The art is drawn for the left side, so the right one is mirrored.
Element flourishPair(std::string_view left, std::string_view right, Vec2 middle, double reach) {
  return around(flourish(left), flourish(right).mirrored(), middle, reach);
}

Element longFlourish(std::string_view name) { return image(name, "common2_saiji_zhuangshi.png").size(147, 19); }

Element titleGem(std::string_view name) { return image(name, "common2_titleIcon.png").size(18, 16); }

// Here the left one is mirrored, the opposite of `flourishPair`, because the gem's art is drawn
// for the right side.
Element gemPair(std::string_view left, std::string_view right, Vec2 middle, double reach) {
  return around(titleGem(left).mirrored(), titleGem(right), middle, reach);
}

// The name is a string because a second one is made from it: `Image_41` brings `Image_41_Copy`.
// Renaming yields another element and leaves `spot` as it was, so both can go into the pair.
Element lightSpotPair(const std::string& name, Vec2 middle, double reach) {
  const Element spot = image(name, "common2_guangdian.png").size(211, 53);
  return around(spot, spot.named(name + "_Copy"), middle, reach);
}

Element wingJewel(std::string_view name) { return image(name, "common2_wingicon.png").size(24, 24); }

Element headingGlow(std::string_view name) { return image(name, "common_orn_czxl_jibanguang.png").size(154, 52); }

// Nine-sliced, so it takes any width, while `shortLine` shows the same picture at a fixed 248.
Element dividingLine(std::string_view name, double width) { return plate(name, "common_line_2.png", width, 2); }

Element shortLine(std::string_view name) { return image(name, "common_line_2.png").size(248, 2); }

// Texts.

Element label(std::string_view name, std::string_view words, int fontSize) {
  // The base of the coloured labels, which all get their shadow here. Texts made straight from
  // `text` go without it unless they ask for one.
  return text(name, words).fontSize(fontSize).shadow();
}

Element tanLabel(std::string_view name, std::string_view words, int fontSize) {
  return label(name, words, fontSize).colour(kTan);
}

Element creamLabel(std::string_view name, std::string_view words, int fontSize) {
  return label(name, words, fontSize).colour(kCream);
}

// Its place is the right end of the words, so a longer caption grows to the left, away from a
// value that follows it.
Element captionLabel(std::string_view name, std::string_view words, int fontSize) {
  return tanLabel(name, words, fontSize).align(HAlign::Right).anchorRight();
}

// The counterpart of `captionLabel`: its place is the left end, and longer values grow to the
// right.
Element valueLabel(std::string_view name, std::string_view words, int fontSize) {
  return creamLabel(name, words, fontSize).anchorLeft();
}

// Built on `text` and not on `label`, so it has no shadow and keeps the default font size.
Element plainCaption(std::string_view name, std::string_view words) { return text(name, words).colour(kTan).anchorLeft(); }

Element plainValue(std::string_view name, std::string_view words) { return text(name, words).colour(kIvory).anchorLeft(); }

// Both parts get the same place: the caption ends where the value begins. Their earlier anchors
// are replaced, and any gap between them must come from the words.
Element captionedValue(const Element& caption, const Element& value, Vec2 place) {
  return group({caption.anchorRight().at(place), value.anchorLeft().at(place)});
}

// Dark words for light backs, hence the light shadow in place of the usual one.
Element parchmentText(std::string_view name, std::string_view words, int fontSize) {
  return text(name, words).fontSize(fontSize).colour(kBrown).shadow(kLightShadow);
}

// Buttons with a picture.

Element pictureButton(std::string_view name, std::string_view face) { return button(name, face).pressed(face); }

// The lit face also serves the disabled state, so a button that is disabled while chosen keeps its
// lit look.
Element twoFacedButton(std::string_view name, std::string_view face, std::string_view litFace) {
  return button(name, face).pressed(litFace).disabled(litFace);
}

// The words go to (90, 33), the middle of 180 by 66. A caller who resizes the button afterwards
// must mind that this place stays as it is.
Element artButton(std::string_view name, std::string_view face, const Element& words) {
  return button(name, face).size(180, 66).children({words.at(90, 33)});
}

Element commandButton(std::string_view name, const Element& words) {
  return artButton(name, "common__kongjian1.png", words).allStates();
}

Element closeButton(std::string_view name) {
  return button(name, "common_guanbiup.png").pressed("common_guanbidown.png").size(80, 50);
}

// The disabled face is the pressed one, so the button goes on looking pressed once it is disabled.
Element latchingCloseButton(std::string_view name) { return closeButton(name).disabled("common_guanbidown.png"); }

// The second size replaces the 80 by 50 from `closeButton`; the faces stay.
Element flatCloseButton(std::string_view name) { return closeButton(name).size(93, 37); }

Element returnButton(std::string_view name) {
  return button(name, "common_return.png").pressed("common_return_down.png").size(100, 52);
}

Element helpButton(std::string_view name) { return button(name, "common_xitongshuoming.png").size(45, 51); }

Element plusButton(std::string_view name) { return button(name, "common_btn_add.png").size(37, 38); }

Element minusButton(std::string_view name) { return button(name, "common_btn_sub.png").size(37, 38); }

// Has no picture. A panel is otherwise placed by its corner, so the anchor is set to let `at` give
// the middle.
Element touchArea(double width, double height) { return panel("TouchArea").size(width, height).anchorCentre().touch(); }

// Buttons with a title.

Element textButton(std::string_view name, std::string_view title, std::string_view face) {
  // The base of the titled buttons. Its size of 155 by 58 is a default that `smallButton` and
  // `largeButton` replace.
  return button(name, face).title(title).titleColour(kBrown).titleShadow(kLightShadow).size(155, 58);
}

// Shows the one face in its other states too, so neither a press nor disabling changes it unless a
// caller adds another face.
Element fixedTextButton(std::string_view name, std::string_view title, std::string_view face) {
  return textButton(name, title, face).allStates();
}

// Sets the pressed face alone and leaves the disabled one open, unlike `fixedTextButton`.
Element steadyTextButton(std::string_view name, std::string_view title, std::string_view face) {
  return textButton(name, title, face).pressed(face);
}

// Turns grey when disabled, so the player can see that the action is not to be had.
Element actionButton(std::string_view name, std::string_view title, std::string_view face) {
  return textButton(name, title, face).disabled("common_btn_gray.png");
}

// Greys when disabled like `actionButton`, but keeps its face under a press.
Element steadyActionButton(std::string_view name, std::string_view title, std::string_view face) {
  return actionButton(name, title, face).pressed(face);
}

Element smallButton(std::string_view name, std::string_view title, std::string_view face) {
  return textButton(name, title, face).size(103, 48);
}

// The grey face must come after `allStates`, which would otherwise put the normal face back over
// it.
Element smallActionButton(std::string_view name, std::string_view title) {
  return smallButton(name, title).allStates().disabled("common_btn_x_gray.png");
}

Element largeButton(std::string_view name, std::string_view title) {
  return textButton(name, title, "common_btn_round.png").size(180, 66);
}

// A separate text in the style of a button's title, for words that need a node and a name of their
// own.
Element buttonWords(std::string_view name, std::string_view words) { return parchmentText(name, words, 24).centred(); }

// Tabs.

Element raisedTab(std::string_view name) {
  // The chosen look is the lit face, reached by a press or by disabling the tab.
  return twoFacedButton(name, "common2_kongjian_02.png", "common2_kongjian_01.png").size(138, 57);
}

Element labelledTab(std::string_view name, std::string_view words) {
  // The words are always named `Text`, so they are told apart by their tab. Their place is the
  // middle of 138 by 57.
  return raisedTab(name).children({label("Text", words, 24).at(69, 28.5)});
}

Element tabRail(std::string_view name) { return image(name, "heroui_line_cw_yeqianxian.png").size(112, 742); }

Element railBacking(std::string_view name) { return image(name).size(350, 750); }

Element railKnob(std::string_view name) { return image(name, "common2_tab_ji01.png").size(48, 48); }

Element litRailKnob(std::string_view name) { return image(name, "common2_tab_ji02.png").size(73, 73); }

Element litRailTab(std::string_view name) { return image(name, "common2_tab_di.png").size(162, 80); }

// Marks.

Element redDot(std::string_view name) { return image(name, "common_red.png").size(24, 25).hidden(); }

Element shownRedDot(std::string_view name) { return redDot(name).hidden(false); }

Element helpMark(std::string_view name) { return image(name, "common_xitongshuoming.png").size(45, 51); }

Element detailsMark(std::string_view name) { return image(name, "heroui_btn_xiangxixx.png").size(46, 46); }

Element plusMark(std::string_view name) { return image(name, "common_+.png").size(60, 60); }

Element versusMark(std::string_view name) { return image(name, "common_vs.png").size(85, 79); }

Element levelMark(std::string_view name) { return image(name, "artText_zhuLv.png").size(38, 24); }

Element powerWord(std::string_view name) { return image(name, "artText_zhanli.png").size(46, 27); }

Element guildFlag(std::string_view name) { return image(name, "common_qizhi.png").size(76, 95); }

// Both names are fixed, so two of these under one parent would share them. The text sits in the
// middle of the 95 by 39 frame.
Element experienceBonus() {
  return image("expBuff", "common2_jingyankuang.png").size(95, 39).children({
      text("txt", "-----").fontSize(16).colour(22, 226, 27).at(47.5, 19.5),
  });
}

Element tickBox(std::string_view name) { return image(name, "common_dengjikuang.png").size(50, 50); }

// The same size as `tickBox`, so a mark at the same place fits over its box. A caller who resizes
// one should resize the other.
Element tickMark(std::string_view name) { return image(name, "common_dengjikuang1.png").size(50, 50); }

// Arrows.

Element downArrow(std::string_view name) { return image(name, "common_xiangxia.png").size(62, 32); }

Element upArrow(std::string_view name) { return downArrow(name).flipped(); }

Element leafArrow(std::string_view name) { return image(name, "heroui_chuanzhangxlzuo.png").size(90, 79); }

// The same art and size as `leafArrow`, but as a button that can be pressed.
Element leafButton(std::string_view name) { return button(name, "heroui_chuanzhangxlzuo.png").size(90, 79); }

Element changeArrow(std::string_view name) { return image(name, "heroui_arrow.png").size(50, 50); }

Element smallArrow(std::string_view name) { return image(name, "common_xjt.png").size(22, 22); }

// Ranks, stars and rewards.

Element rankBadge(std::string_view name) { return image(name, "common_rank_bg.png").size(54, 54); }

Element rankingHead(std::string_view name, std::string_view words) {
  return tanLabel(name, words, 22);
}

Element gradeStar(std::string_view name) { return image(name, "common2_fubenxing1.png").size(26, 25); }

// The same size as `gradeStar`, so an earned star covers its socket exactly.
Element gradeStarSocket(std::string_view name) { return image(name, "common2_fubenxing11.png").size(26, 25); }

Element smallStar(std::string_view name) { return image(name, "common2_xiaoxingshu.png").size(14, 13); }

Element rewardWheel(std::string_view name) { return image(name, "worldMapUI_rudder.png").size(89, 88); }

Element rewardWord(std::string_view name) { return image(name, "artText2_jiangli.png").size(84, 50); }

// The word lies in the middle of the wheel as its child and so moves with it. The emblem takes no
// touches unless the caller adds them.
Element rewardEmblem(std::string_view name, std::string_view wordName) {
  return rewardWheel(name).children({rewardWord(wordName).at(44.5, 44)});
}

Element claimWord(std::string_view name) { return image(name, "artText2_lingqu.png").size(59, 39); }

Element chestStand(std::string_view name) { return image(name, "common_box_bg.png").size(66, 81); }

Element doubledBadge(std::string_view name) { return image(name, "artText2__shuangbei.png").size(85, 47); }

// Currencies.

Element goldIcon(std::string_view name) { return image(name, "common2_gold.png").size(27, 29); }

Element coinIcon(std::string_view name) { return image(name, "common_coin.png").size(27, 29); }

Element foodIcon(std::string_view name) { return image(name, "common2_food.png").size(27, 29); }

Element meritIcon(std::string_view name) { return image(name, "common2_jungong.png").size(29, 29); }

// `place` is the icon's middle and the amount starts `gap` to its right. With an icon 27 wide, a
// gap under 13.5 would run the amount into it.
Element iconAndAmount(const Element& icon, const Element& amount, Vec2 place, double gap) {
  return group({icon.at(place), amount.anchorLeft().at(place.x + gap, place.y)});
}

// Items and heads.

Element itemSlot(std::string_view name) { return nested(name, "ui/common/Icon"); }

// Numbers the slots from 1 and keeps them on one line. The prefix `reward` with 3 slots from (625,
// 52) at a pitch of 100 gives `reward1` to `reward3` at x 625, 725 and 825.
Element itemSlots(std::string_view prefix, int count, Vec2 first, double pitch) {
  return each(1, count, [&](int n) { return itemSlot(numbered(prefix, n)).at(first.x + pitch * (n - 1), first.y); });
}

Element compactHead(std::string_view name) { return nested(name, "ui/common/HeroHeadSimple2"); }

Element iconBack(std::string_view name) { return image(name, "common_qm_bg.png").size(80, 80); }

Element iconLight(std::string_view name) { return image(name, "common_quality_1.png").size(80, 80); }

// Larger than the 80 by 80 of `iconBack`, so at the same place it leaves a rim of 4 around it.
Element iconFrame(std::string_view name) { return image(name, "common2_icon1.png").size(88, 88); }

Element headFrame(std::string_view name) { return image(name, "common_qm1.png").size(88, 88); }

Element selectionFrame(std::string_view name) { return image(name, "common_box_s.png").size(94, 94); }

Element iconPedestal(std::string_view name) { return image(name, "common_icon_bg.png").size(140, 131); }

// Chat.

Element ChatStrip::back(double width) const { return plate(backName, "common2_liaotianchuankou.png", width, 98); }

// The dot and the caption are optional: an empty name in the strip leaves that part out. The dot
// starts hidden, so naming it does not yet show it.
Element ChatStrip::chatButton() const {
  return pictureButton("Button_LiaoTian", "common_liaotian.png").size(89, 89).children({
      when(!dotName.empty(), redDot(dotName).at(14, 75)),
      when(!captionName.empty(), image(captionName, "artText2_liaotian.png").size(56, 26).at(44.5, 18)),
  });
}

// Has no face of its own, just an area to touch, and bears the same name as `chatButton`, so a
// layout should take one or the other. The dot's place follows the size: at 100 by 80 it lies at
// (10, 72), near the upper left corner.
Element ChatStrip::bareButton(double width, double height) const {
  return button("Button_LiaoTian").size(width, height).children({
      when(!dotName.empty(), redDot(dotName).at(0.1 * width, 0.9 * height)),
  });
}

}  // namespace keel::ui
