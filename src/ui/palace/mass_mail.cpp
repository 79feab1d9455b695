/*
 * Builds the popup for writing one mail to the whole guild, with the recipient and subject above a
 * large text area and the send button below.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Fixes the size at 24 for captions and values alike; captions differ only in being turned tan
// where they are used.
Element mailLine(std::string_view name, std::string_view words) { return valueLabel(name, words, 24); }

// One mail to every member. Its body lets taps through.
const Layout massMail("ui/palace/FactionAffairMail", [] {
  // TxtContent hangs from its upper left corner at (55, 453), so its box covers 55 to 705 across
  // and 103 to 453 upward, within the 680×370 back. TxtName and TxtTitle lie in that same area and
  // start as blanks.
  return screen({
      plate("panel", "common_bg_8.png", 760, 620).at(kScreenCentre).children({
          plate("ImgBg", "common_bg_12.png", 740, 600).at(380, 310),
          creamLabel("Text_title", "대량 발송 우편", 24).align(HAlign::Centre).at(380, 576),
          flourishPair("Image_80", "Image_80_0", {380, 576}, 150),
          latchingCloseButton().at(700, 576),
          pictureHolder("centerFlag").at(440, 310).hidden(),
          mailLine("shoujian", "수신자").colour(kTan).at(50, 530),
          mailLine("Text_49", "전체 길드원").at(190, 530),
          mailLine("Text_31_Copy_0", "우편  목").colour(kTan).at(50, 490),
          plate("Image_718", "common_dikuang.png", 540, 32).anchorLeft().at(180, 490),
          mailLine("zhuti", "").box(500, 32).align(HAlign::Left, VAlign::Centre).at(190, 490),
          plate("Image_778", "common_list_bg_1.png", 680, 370).at(380, 278),
          label("TxtContent", " ", 22).colour(kIvory).box(650, 350).anchor(0, 1).at(55, 453),
          mailLine("TxtName", " ").at(55, 430),
          mailLine("TxtTitle", " ").at(55, 390),
          fixedTextButton("BtnReceive", "발송").at(380, 52),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
