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

inline constexpr Shadow kLightShadow{{255, 233, 218}, {0, -1}};
inline constexpr Shadow kSideShadow{kBlack, {1, 0}};

// Screens and popups.

inline constexpr Vec2 kScreenCentre{667, 375};
inline constexpr Vec2 kOldScreenCentre{480, 320};

/// A nine-slice image of a size: a back, a band or a frame.
Element plate(std::string_view name, std::string_view frame, double width, double height);
/// `panel`, the body of a popup: a plate in the middle of the screen that swallows taps.
Element popupPanel(std::string_view frame, double width, double height);
/// The light behind a popup's title, 578×156. Its top edge belongs just under the popup's.
Element titleGlow(std::string_view name);
/// The title of a reward popup between its two wings, with the line under it; the place and size are those of its words.
Element wingedRewardTitle(Vec2 place, Size size);
/// `Image_bg`, a full screen's first node: it swallows taps, and the game gives it the backdrop picture.
Element backdropSlot();
/// `node_top`, the bar along the top of a feature screen.
Element topBar();

// Texts.

/// A text with the usual black shadow.
Element label(std::string_view name, std::string_view words, int fontSize = 20);

// Buttons.

/// The cross at a popup's upper right, 80×50.
Element closeButton(std::string_view name = "Button_Close");
/// The arrow that leaves a full screen, 100×52.
Element returnButton(std::string_view name);
/// A button whose title is set in the usual way, brown with a light shadow; 155×58.
Element textButton(std::string_view name, std::string_view title, std::string_view face = "common_btn_1.png");
/// A `textButton` that turns grey while it is disabled.
Element actionButton(std::string_view name, std::string_view title);
/// A tab that stands on the top edge of its page, 138×57. It is lit while pressed or disabled.
Element raisedTab(std::string_view name);
/// The small button that opens a feature's rules, 45×51.
Element helpButton(std::string_view name);
/// `TouchArea`, the larger tap area of a small button; place it on the button's centre.
Element touchArea(double width, double height);

// Marks.

/// The hidden dot that marks something to do, 24×25.
Element redDot(std::string_view name);
Element goldIcon(std::string_view name);
Element coinIcon(std::string_view name);
Element foodIcon(std::string_view name);
/// The arrows that say a list goes on, 62×32.
Element downArrow(std::string_view name);
Element upArrow(std::string_view name);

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

// Items.

/// An item slot, 88×88 around its position.
Element itemSlot(std::string_view name);
/// Item slots `<prefix>1` to `<prefix><count>`, from the first one's place rightwards.
Element itemSlots(std::string_view prefix, int count, Vec2 first, double pitch);

}  // namespace keel::ui
