#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element skipButton() {
  constexpr std::string_view kFace = "artText_skipDrama.png";
  return pictureButton("Button_2", kFace).size(200, 60);
}

Element portrait(std::string_view name) { return imageFile(name, "heroBodyBig_4004.png").size(320, 480); }

// The stage of a story's dialogue: a speaker on either side, and a tap anywhere to go on.
const Layout talkBox("ui/common/TalkBox", [] {
  return screen({
      panel("mask").size(1334, 750).touch(),
      button("alphaButton").nineSlice().size(1334, 750).at(kScreenCentre),
      skipButton().anchorRight().at(1334, 720),
      portrait("Image_Role_left").anchor(1, 0).at(320, 0),
      portrait("Image_Role_right").anchor(1, 0).at(1334, 0),
  });
});

enum class Side {
  Left,
  Right,
};

// The pictures are drawn for a speaker on the right, and turned over for one on the left.
Element facing(Side side, const Element& picture) { return picture.skew(0, side == Side::Left ? 180 : 0); }

Element bubble(Side side, double width) {
  return facing(side, plate("Image_1", "common_talk_bg.png", width, 206).nineSlice(90, 10, 70, 146));
}

Element speaker() { return label("Text_Name", "", 24).box(200, 30).align(HAlign::Centre); }

Element spokenLine(double width) { return text("TalkContent").fontSize(22).box(width, 120).align(VAlign::Centre); }

// A line with its speaker's portrait. Its origin is the screen's lower corner on the speaker's side.
Element speechWithPortrait(Side side) {
  const double inwards = side == Side::Left ? 1 : -1;
  return node({
      image("Image_5", "common_talk_role_bg.png").size(240, 187).anchor(0.5, 0).at(120 * inwards, 20),
      panel("Layout").clipping().touch().size(320, 480).scale(0.75).anchor(0.5, 0).at(120 * inwards, 20).children({
          portrait("Image_Role").anchor(0.5, 0).at(160, -120),
      }),
      bubble(side, 869).anchor(0.5, 0).at(side == Side::Left ? 664.5 : -665.5, 3),
      facing(side, image("Image_2", "common_talk_bg_2.png")).size(266, 63).anchor(0.5, 0).at(133 * inwards, 0),
      speaker().at(352 * inwards, 186),
      spokenLine(750).at(670 * inwards, 98.4482),
  });
}

// A line alone, placed by the middle of its bubble.
Element speech(Side side) {
  return node({
      bubble(side, 780),
      speaker().at(side == Side::Left ? -263 : 263, 80),
      spokenLine(700).at(0, -8),
  });
}

const Layout leftWithPortrait("ui/common/TalkBoxNodeLeft", [] { return speechWithPortrait(Side::Left); });
const Layout rightWithPortrait("ui/common/TalkBoxNodeRight", [] { return speechWithPortrait(Side::Right); });
const Layout left("ui/common/TalkBoxNodeLeft2", [] { return speech(Side::Left); });
const Layout right("ui/common/TalkBoxNodeRight2", [] { return speech(Side::Right); });

Element blackBar(std::string_view name, double width) {
  return plate(name, "common_ChatNode3.jpg", width, 750).colour(kBlack).touch();
}

// Plays a comic, one captioned picture after another. The cover letterboxes it to a window of 1216×436.
const Layout comic("ui/common/LayerCartoon", [] {
  const Element curtain = imageFile("container", "needLoad/black.jpg").nineSlice(0, 0, 10, 10).colour(kBlack);
  return screen({
      curtain.size(1334, 750).touch().at(kScreenCentre),
      plate("Image_bg", "", 668, 376).scale(2).at(kScreenCentre).children({
          pictureHolder("Image_draw").scale(-0.5, 0.5).at(334, 188),
      }),
      label("Text_des", "").align(HAlign::Centre).at(667, 150),
      container("Node_cover").at(kScreenCentre).hidden().children({
          blackBar("img_cover_left", 59).anchorRight().at(-608, 0),
          blackBar("img_cover_right", 59).anchorLeft().at(608, 0),
          blackBar("img_cover_top", 1334).anchor(0.5, 0).at(0, 218),
          blackBar("img_cover_bottom", 1334).anchor(0.5, 1).at(0, -218),
      }),
      skipButton().anchor(1, 1).at(1334, 750),
  });
});

}  // namespace
}  // namespace keel::ui
