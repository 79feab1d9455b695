#pragma once

// The colours and shapes that recur across features. Every layout file includes this, and with it the vocabulary.

#include "layout/element.h"

namespace keel::ui {

using namespace layout;

// Colours.

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kCream{255, 224, 176};  ///< Values and headings on dark plates.
inline constexpr Colour kTan{225, 171, 119};    ///< Captions.
inline constexpr Colour kIvory{231, 224, 207};  ///< Running text.
inline constexpr Colour kTaupe{180, 160, 140};  ///< Hints.
inline constexpr Colour kBrown{110, 83, 72};    ///< Button titles, and text on parchment.
inline constexpr Colour kCharcoal{65, 65, 70};
inline constexpr Colour kGrey{164, 158, 154};
inline constexpr Colour kGreen{79, 243, 41};  ///< Gains.
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kOrange{255, 149, 0};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kGold{255, 208, 92};
inline constexpr Colour kBlue{42, 187, 255};
inline constexpr Colour kOffWhite{255, 255, 254};  ///< A step from `kWhite`.
inline constexpr Colour kOffBrown{110, 83, 73};    ///< A step from `kBrown`.
inline constexpr Colour kDeepOrange{255, 100, 5};  ///< Notes and countdowns.
inline constexpr Colour kApricot{241, 148, 78};
inline constexpr Colour kCopper{207, 121, 71};
inline constexpr Colour kDarkGreen{10, 133, 22};  ///< Countdowns on parchment.

inline constexpr Shadow kLightShadow{{255, 233, 218}, {0, -1}};
inline constexpr Shadow kSideShadow{kBlack, {1, 0}};

// Pictures and areas.

/// A nine-slice image of a size: a back, a band or a frame.
Element plate(std::string_view name, std::string_view frame, double width, double height);
/// An image that waits for the game to give it a picture, 46×46 until then.
Element pictureHolder(std::string_view name);
/// A `pictureHolder` that is nine-slice.
Element plateHolder(std::string_view name);
/// An image without a picture that is as large as the screen.
Element screenHolder(std::string_view name);
/// The unseen rectangle in which the game lays out rows, placed by its lower-left corner.
Element unseenArea(std::string_view name, double width, double height);
/// An `unseenArea` that is nine-slice.
Element unseenPlate(std::string_view name, double width, double height);
/// The back of a list's row, placed by its lower-left corner.
Element listRowBack(std::string_view name, double width, double height);
/// The light over the chosen row of a list, 708×48.
Element rowHighlight(std::string_view name);
/// The back of a taller row, a card or a tab's page, placed likewise.
Element blockBack(std::string_view name, double width, double height);
/// The well in which a text is typed or a number shown, 41 high.
Element inputWell(std::string_view name, double width);

// Screens.

inline constexpr Vec2 kScreenCentre{667, 375};
inline constexpr Vec2 kOldScreenCentre{480, 320};

/// `Image_bg`, a full screen's first node: it swallows taps, and the game gives it the backdrop picture.
Element backdropSlot();
/// `node_top`, the bar along the top of a feature screen.
Element topBar();
/// The ornament of a screen's upper right corner, 85×108.
Element screenCorner(std::string_view name);

// Popups and their titles.

/// `panel`, the body of a popup: a plate in the middle of the screen that swallows taps.
Element popupPanel(std::string_view frame, double width, double height);
/// A `popupPanel` in the frame that most popups have.
Element dialogPanel(double width, double height);
/// `panel` as a `pictureHolder`: a body that only holds the nodes that stand around it.
Element blankPanel();
/// A place in a `blankPanel`, measured from its middle.
constexpr Vec2 offPanelCentre(double x, double y) { return {x + 23, y + 23}; }
/// The light behind a popup's title, 578×156. Its top edge belongs just under the popup's.
Element titleGlow(std::string_view name);
/// The ribbon that carries a window's title over its top edge, 612×44.
Element titleRibbon(std::string_view name);
/// A shorter ribbon, for a section's heading, 272×46.
Element headingRibbon(std::string_view name);
/// The bar behind a title or a heading, 43 high.
Element titleBar(std::string_view name, double width);
/// The word "notice", the title of a question, 55×34.
Element noticeTitle(std::string_view name);
/// The title of a reward popup between its two wings, with the line under it; the place and size are those of its words.
Element wingedRewardTitle(Vec2 place, Size size);

/// A `dialogPanel` with the places of its head. The dialogs name and order those parts each in their own way.
struct Dialog {
  double width;
  double height;
  double titleDrop = 30;  ///< From the top edge to the line of the title and the cross.

  constexpr double middle() const { return width / 2; }
  constexpr Vec2 titlePlace() const { return {middle(), height - titleDrop}; }
  constexpr Vec2 glowPlace() const { return {middle(), height - 88}; }
  constexpr Vec2 closePlace() const { return {width - 52, height - titleDrop}; }

  Element body() const;
  /// The `titleGlow`, in its place.
  Element glow(std::string_view name) const;
};

// Ornaments.

/// The ornament to the left of a heading, 93×15.
Element flourish(std::string_view name);
/// Two of them, each `reach` from the middle of the heading between them.
Element flourishPair(std::string_view left, std::string_view right, Vec2 middle, double reach);
/// A longer ornament for the same place, 147×19.
Element longFlourish(std::string_view name);
/// The small gem beside a card's title, 18×16.
Element titleGem(std::string_view name);
/// Two of them around a title, set as a `flourishPair` is but with the left one mirrored.
Element gemPair(std::string_view left, std::string_view right, Vec2 middle, double reach);
/// `<name>` and `<name>_Copy`, the two light spots around a title picture.
Element lightSpotPair(const std::string& name, Vec2 middle, double reach);
/// The jewel of a winged title, also used as a bullet, 24×24.
Element wingJewel(std::string_view name);
/// The glow that sets off a heading, 154×52.
Element headingGlow(std::string_view name);
/// A thin line that is stretched to a width.
Element dividingLine(std::string_view name, double width);
/// That line at its own size, 248×2.
Element shortLine(std::string_view name);

// Texts.

/// A text with the usual black shadow.
Element label(std::string_view name, std::string_view words, int fontSize = 20);
/// A `label` in the ink of captions and of columns' heads.
Element tanLabel(std::string_view name, std::string_view words, int fontSize = 20);
/// A `label` in the ink of values, names and headings.
Element creamLabel(std::string_view name, std::string_view words, int fontSize = 20);
/// The words before a value: a `tanLabel`, aligned right, that ends at its place.
Element captionLabel(std::string_view name, std::string_view words, int fontSize = 20);
/// The value after them: a `creamLabel` that starts at its place.
Element valueLabel(std::string_view name, std::string_view words, int fontSize = 20);
/// A tan caption without shadow that starts at its place.
Element plainCaption(std::string_view name, std::string_view words);
/// Its ivory value, likewise.
Element plainValue(std::string_view name, std::string_view words = {});
/// Any caption and its value, the one ending at the place where the other begins.
Element captionedValue(const Element& caption, const Element& value, Vec2 place);
/// Brown with a light shadow, for a pale back.
Element parchmentText(std::string_view name, std::string_view words, int fontSize = 20);

// Buttons with a picture.

/// A button that keeps its face while it is pressed.
Element pictureButton(std::string_view name, std::string_view face);
/// A button that shows another face while it is pressed or disabled, as a tab does.
Element twoFacedButton(std::string_view name, std::string_view face, std::string_view litFace);
/// A page's main button, 180×66, with the picture of its words in the middle.
Element artButton(std::string_view name, std::string_view face, const Element& words);
/// An `artButton` with the usual face in every state.
Element commandButton(std::string_view name, const Element& words);
/// The cross at a popup's upper right, 80×50.
Element closeButton(std::string_view name = "Button_Close");
/// A `closeButton` that stays down while it is disabled.
Element latchingCloseButton(std::string_view name = "Button_Close");
/// A `closeButton` of 93×37.
Element flatCloseButton(std::string_view name = "Button_Close");
/// The arrow that leaves a full screen, 100×52.
Element returnButton(std::string_view name);
/// The small button that opens a feature's rules, 45×51.
Element helpButton(std::string_view name);
/// The button that raises a number, 37×38.
Element plusButton(std::string_view name);
/// The one that lowers it.
Element minusButton(std::string_view name);
/// `TouchArea`, the larger tap area of a small button; place it on the button's centre.
Element touchArea(double width, double height);

// Buttons with a title.

inline constexpr std::string_view kButtonFace = "common_btn_1.png";

/// A button whose title is set in the usual way, brown with a light shadow; 155×58.
Element textButton(std::string_view name, std::string_view title, std::string_view face = kButtonFace);
/// A `textButton` that looks the same in every state.
Element fixedTextButton(std::string_view name, std::string_view title, std::string_view face = kButtonFace);
/// A `textButton` that keeps its face while it is pressed.
Element steadyTextButton(std::string_view name, std::string_view title, std::string_view face = kButtonFace);
/// A `textButton` that turns grey while it is disabled.
Element actionButton(std::string_view name, std::string_view title, std::string_view face = kButtonFace);
/// An `actionButton` that keeps its face while it is pressed.
Element steadyActionButton(std::string_view name, std::string_view title, std::string_view face = kButtonFace);
/// The `textButton` of a row or a card, 103×48.
Element smallButton(std::string_view name, std::string_view title, std::string_view face = "common_btn_1_x.png");
/// A `smallButton` that keeps its face while it is pressed and turns grey while it is disabled.
Element smallActionButton(std::string_view name, std::string_view title);
/// A page's main `textButton`, rounded and 180×66.
Element largeButton(std::string_view name, std::string_view title);
/// A button's words as a node of their own, set as a `textButton` sets its title.
Element buttonWords(std::string_view name, std::string_view words);

// Tabs.

/// A tab that stands on the top edge of its page, 138×57. It is lit while pressed or disabled.
Element raisedTab(std::string_view name);
/// A `raisedTab` with its words as the child `Text`.
Element labelledTab(std::string_view name, std::string_view words);
/// The rail along a full screen's left edge on which its tabs hang, 112×742.
Element tabRail(std::string_view name);
/// The place for the picture behind that rail, 350×750.
Element railBacking(std::string_view name);
/// A tab's knob on that rail, 48×48.
Element railKnob(std::string_view name);
/// The chosen tab's knob, 73×73.
Element litRailKnob(std::string_view name);
/// The light behind the chosen tab's words, 162×80.
Element litRailTab(std::string_view name);

// Marks.

/// The hidden dot that marks something to do, 24×25.
Element redDot(std::string_view name);
/// A `redDot` that shows until the game hides it.
Element shownRedDot(std::string_view name);
/// The face of a `helpButton` as a picture, which takes no taps until the game lets it, 45×51.
Element helpMark(std::string_view name);
/// The mark that stands for rules or details, likewise a picture, 46×46.
Element detailsMark(std::string_view name);
/// The plus of an empty slot or of a stock that can be raised, 60×60.
Element plusMark(std::string_view name);
/// The "VS" between two sides, 85×79.
Element versusMark(std::string_view name);
/// The "Lv" beside which the game draws a number, 38×24.
Element levelMark(std::string_view name);
/// The word "power" before its figure, 46×27.
Element powerWord(std::string_view name);
/// The plain flag in whose place the game puts a guild's own, 76×95.
Element guildFlag(std::string_view name);
/// `expBuff`, the badge of a running experience bonus on a main screen's bar, 95×39.
Element experienceBonus();
/// A box that the game ticks, or that holds a level, 50×50.
Element tickBox(std::string_view name);
/// The tick over it, 50×50.
Element tickMark(std::string_view name);

// Arrows.

/// The arrow that says a list goes on below, 62×32.
Element downArrow(std::string_view name);
/// The one that says it goes on above.
Element upArrow(std::string_view name);
/// The arrow that leafs through pages, pointing left, 90×79.
Element leafArrow(std::string_view name);
/// A `leafArrow` that is a button.
Element leafButton(std::string_view name);
/// The arrow from what is to what will be, 50×50.
Element changeArrow(std::string_view name);
/// A small arrow beside a line of text, 22×22.
Element smallArrow(std::string_view name);

// Ranks, stars and rewards.

/// The back of a place's number in a ranking, 54×54.
Element rankBadge(std::string_view name);
/// The head of a ranking's column.
Element rankingHead(std::string_view name, std::string_view words);
/// A star that is earned, 26×25.
Element gradeStar(std::string_view name);
/// The place of one that is not, 26×25.
Element gradeStarSocket(std::string_view name);
/// A star under a captain's head, 14×13.
Element smallStar(std::string_view name);
/// The ship's wheel that heads a row of rewards, 89×88.
Element rewardWheel(std::string_view name);
/// The word "reward", 84×50.
Element rewardWord(std::string_view name);
/// The wheel with that word across it.
Element rewardEmblem(std::string_view name, std::string_view wordName);
/// The word "claim", 59×39.
Element claimWord(std::string_view name);
/// The pointer that holds a chest at its mark on a gauge, 66×81.
Element chestStand(std::string_view name);
/// The badge of a doubled reward, 85×47.
Element doubledBadge(std::string_view name);

// Currencies.

/// The icon of gold, 27×29.
Element goldIcon(std::string_view name);
/// Of coins, 27×29.
Element coinIcon(std::string_view name);
/// Of food, 27×29.
Element foodIcon(std::string_view name);
/// Of military merit, 29×29.
Element meritIcon(std::string_view name);
/// A price or a stock: its icon at a place, and its amount starting `gap` further right.
Element iconAndAmount(const Element& icon, const Element& amount, Vec2 place, double gap);

// Items and heads.

/// An item slot, 88×88 around its position.
Element itemSlot(std::string_view name);
/// Item slots `<prefix>1` to `<prefix><count>`, from the first one's place rightwards.
Element itemSlots(std::string_view prefix, int count, Vec2 first, double pitch);
/// A captain's head with its level and its stars.
Element compactHead(std::string_view name);
/// The back of an icon or a head, 80×80.
Element iconBack(std::string_view name);
/// The light of an icon's quality, the lowest until the game sets it, 80×80.
Element iconLight(std::string_view name);
/// The frame of an icon's quality, likewise, 88×88.
Element iconFrame(std::string_view name);
/// The frame of a head's quality, likewise, 88×88.
Element headFrame(std::string_view name);
/// The frame around the chosen icon, 94×94.
Element selectionFrame(std::string_view name);
/// The ornament on which an icon or a head stands, 140×131.
Element iconPedestal(std::string_view name);

// Chat.

/// The small chat area along the lower edge of a main screen. The screens name, order and place its parts each in their
/// own way; the chat lines hang from an empty container beside them.
struct ChatStrip {
  std::string_view backName = "chatBgImg";
  std::string_view dotName = "Image_chatTip";  ///< The button's mark of unread chat; empty for none.
  std::string_view captionName;                ///< The word on the button; empty for none.

  /// The window behind the lines, 98 high.
  Element back(double width) const;
  /// `Button_LiaoTian`, 89×89, which opens the chat.
  Element chatButton() const;
  /// `Button_LiaoTian` without a face, for where the picture under it already shows one.
  Element bareButton(double width, double height) const;
};

}  // namespace keel::ui
