/*
 * Builds the element trees for a page of held materials, two rows and a dialog about earning them,
 * and a fertiliser table. Each Layout constant pairs a path with a lambda that returns the
 * finished tree. The small functions above a layout supply its repeated parts, and most take a
 * number counted from 1 that picks both the element's name and its entry in a constant table.
 * Coordinates inside `children` are local to the parent, so moving a block carries its contents
 * along.
 */
#include "ui/activity/mini_game_shapes.h"

namespace keel::ui {
namespace {

// Entry n - 1 belongs to material n. The order must agree with `kHeldAmounts`, since the tab, the
// icon and the amount of one material are tied together by this number alone.
constexpr std::string_view kMaterialNames[] = {"수종", "이슬", "거름"};
// These names follow no numbering, so they are listed here where `numbered` serves for the tabs
// and icons.
constexpr std::string_view kHeldAmounts[] = {"Text_shuzhong", "Text_shuidi", "Text_huafei"};

// The chosen tab is disabled, which lights it.
Element materialTab(int n) {
  // Two pictures are given, one for the button in use and one for it disabled, so the lit look
  // needs no element of its own.
  const Element tab = button(numbered("Button_", n), "common2_kongjian_02.png").disabled("common2_kongjian_01.png");
  // Tabs stand at x 76, 218 and 360. The step of 142 against a width of 138 leaves 4 between
  // neighbours.
  return tab.title(kMaterialNames[n - 1]).titleColour(kCream).size(138, 57).at(76 + 142 * (n - 1), 29);
}

// Tabs, icons and amounts are three separate runs over 1 to 3. A fourth material needs a new entry
// in both tables as well as a higher limit in each run.
Element materialBar() {
  // One formula serves the icon and the amount, which keeps the figure directly below its picture:
  // 688, 764 and 840 for the three materials.
  const auto x = [](int n) { return 688 + 76 * (n - 1); };
  return container("Node_Top").at(0, 424).children({
      each(1, 3, materialTab),
      captionLabel("Text_1", "보유한 재료 수량：").at(660, 39),
      each(1, 3, [&](int n) { return itemSlot(numbered("icon", n)).scale(0.5).at(x(n), 39); }),
      each(1, 3, [&](int n) { return label(kHeldAmounts[n - 1], "10/10", 16).at(x(n), 8); }),
  });
}

// A row of steps that pay tree seeds.
struct Track {
  // Stem of the step's name, to which the step's number is added, as in Day1 or Online5.
  std::string_view prefix;
  // Its length is the number of steps. It also centres the row and decides which step goes without
  // an arrow, so adding a label is enough to add a step.
  std::vector<std::string_view> labels;
  // Size of one step's plate. The middle used for the plate's contents is derived from it.
  Size cell;
  // Distance between the middles of neighbouring steps. Keep it above the cell's width, or the
  // plates overlap.
  double pitch;
  double slotScale;
  double arrowScale;

  // Takes n from 1 to the number of labels; any other value would read outside `labels`.
  Element step(int n) const {
    // Local to the plate, so the same offsets for word, slot and arrow suit both cell sizes.
    const Vec2 middle{cell.width / 2, cell.height / 2};
    // Centres the row on x 440 whatever its length. With eight labels and a pitch of 110 the
    // middle is 4.5, so step 1 stands at 55 and step 8 at 825. Dividing by 2.0 matters: integer
    // division would make the middle 4 and push the row 55 to the right.
    const double x = 440 + pitch * (n - (std::ssize(labels) + 1) / 2.0);
    // The blank cell is stretched, so that what it holds keeps its place under real art.
    return plate(numbered(prefix, n), "common_kongtu.png", cell.width, cell.height).at(x, 88).children({
        plate("current", "heroui_bg_txsz_grxxd.png", cell.width, cell.height).at(middle).hidden(),
        creamLabel("Text", labels[n - 1]).at(middle + Vec2{0, 64}),
        itemSlot("icon").scale(slotScale).at(middle),
        image("state", "artText2_lingqu.png").size(76, 28).at(middle - Vec2{0, 63}),
        when(n < std::ssize(labels), changeArrow("arrow").scale(arrowScale).at(middle + Vec2{pitch / 2, 0})),
    });
  }

  // The lambda keeps a pointer to this track, so the track must still exist whenever `each` calls
  // it.
  Element steps() const {
    return each(1, std::ssize(labels), [this](int n) { return step(n); });
  }
};

// Local to a track's block, with 440 as half of its width of 880. The strip, its ornament, its
// title and the online time all take their height from here, and so move together.
constexpr Vec2 kTrackHeader{440, 191.5};

// Both tracks share this geometry. The names are passed in because the two headers use different
// ones for the same three parts.
Element trackHeader(std::string_view strip, std::string_view ornament, std::string_view title, std::string_view words) {
  return group({
      plate(strip, "common__diban04.png", 876, 33).at(kTrackHeader),
      image(ornament, "common2_fenggexian01.png").size(270, 12).at(kTrackHeader - Vec2{0, 15}),
      image(title, words).size(150, 28).at(kTrackHeader),
  });
}

// The two blocks are 210 high and stand 211 apart, at 213 and 2, so a taller block would run into
// its neighbour.
Element seedTracks() {
  // Eight steps fit by using a pitch of 110, which leaves 10 between cells and calls for half-size
  // arrows. The five online steps have 36 between cells and keep full-size ones.
  const Track login{"Day", {"첫날", "익일", "3일", "4일", "5일", "6일", "7일", "8일"}, {100, 170}, 110, 0.9, 0.5};
  const Track online{"Online", {"00:06:00", "00:12:00", "00:30:00", "00:60:00", "02:00:00"}, {140, 176}, 176, 1, 1};
  return container("Node_1").children({
      blockBack("sign", 880, 210).at(4, 213).children({
          trackHeader("Image_24", "Image_25", "Image_26", "nvwangbaoku_meirilogin.png"),
          login.steps(),
      }),
      blockBack("online", 880, 210).at(4, 2).children({
          trackHeader("Image_24_211", "Image_25_213", "Image_26_215", "nvwangbaoku_online.png"),
          label("zaixian", "").colour(kGreen).align(HAlign::Right).anchorRight().at(864, kTrackHeader.y),
          online.steps(),
      }),
  });
}

// The treasury's page of the materials held, and of how each is earned.
const Layout materialsPage("ui/nvwangbaoku/NvWangBaokuZhiShu", [] {
  // `Node_1` starts visible while `Node_2` and `Node_3` start hidden. They cover the same area, so
  // showing one means hiding the others.
  return node({
      materialBar(),
      seedTracks(),
      each(2, 3, [](int n) {
        return container(numbered("Node_", n)).hidden().children({list("ListView").size(880, 418).at(4, 4)});
      }),
  });
});

// The dew that cleared stages have earned.
const Layout dewRow("ui/nvwangbaoku/NvWangBaoKuLuShuiNode", [] {
  // Half of the 88 by 88 mask that holds the slot, which stacks frame, drop and item on one point.
  constexpr Vec2 kSlotMiddle{44, 44};
  return node({
      blockBack("Image_2", 880, 110),
      image("Image_3", "nvwangbaoku_lushui.png").size(230, 106).anchor(0, 0).at(2, 2),
      plate("Image_4", "", 300, 68).anchorLeft().at(2, 55).children({
          image("img", "nvwangbaoku_lushui3.png").size(130, 40).at(85, 34),
      }),
      valueLabel("Text_1", "매개 관문 클리어 시 이슬 %d개 획득합니다").at(248, 73),
      label("Text_2", "--").colour(kRed).anchorLeft().at(248, 37),
      label("Text_3", "x10", 22).colour(kYellow).anchorLeft().at(720, 55),
      image("Image_6", "heroui_icon_czxl_mengban.png").size(88, 88).scale(0.9).at(672, 55).children({
          image("Image_7", "heroui_box_zhuanshujineng.png").size(94, 94).at(kSlotMiddle),
          image("Image_8", "nvwangbaoku_shuidi.png").size(80, 80).at(kSlotMiddle).hidden(),
          itemSlot("icon").at(kSlotMiddle),
      }),
      RowEndButton{"Image_9", {95, 106}, "common2_lingqu.png", "artText2_lingqu.png"}.at(830.5, 55),
  });
});

// Carries no position, so that the row can use it at full size and the dialog can shrink it and
// place it elsewhere.
Element killBadge(std::string_view name) { return image(name, "nvwangbaoku_shadi.png").size(76, 76); }

// Fertiliser comes by mail, by the player's rank in kills of the great sea battle.
const Layout fertiliserRow("ui/nvwangbaoku/NvWangBaoKuHuaFeiNode", [] {
  return node({
      blockBack("Image_2", 880, 105),
      image("Image_3", "nvwangbaoku_dahaizhan.png").size(190, 101).anchor(0, 0).at(2, 2),
      image("Image_6", "nvwangbaoku_huafei1.png").size(130, 40).at(87, 52.5),
      plate("Image_4", "worldMapUI_yuchang2.png", 290, 90).mirrored().at(343, 52.5).children({killBadge("Image_5").at(244, 45)}),
      label("Text_1", "매22:00", 22).colour(kGold).anchorLeft().at(296, 70),
      valueLabel("Text_2", "해전 적 처치수 개인 순위에 따라 우편을 통해 지급해 드립니다", 18).at(296, 35),
      RowEndButton{"Image_9", {95, 101}, "heroui_btn_czxl_chakan.png", "nvwangbaoku_xiangqing2.png"}.at(830.5, 52.5),
  });
});

struct FertiliserBand {
  std::string_view ranks;
  std::string_view fertiliser;
};

// The dialog's two columns run from 1 to 6, so a band added here stays out of sight until both
// limits are raised.
constexpr FertiliserBand kBands[] = {
    {"제1위", "거름 10개"},
    {"제2-3위", "거름 9개"},
    {"제4-10위", "거름 7개"},
    {"제11-50위", "거름 5개"},
    {"제51~100위", "거름 2개"},
    {"101위 이후", "거름 1개"},
};

// Gives the height for band n, counted from the top: 318 for the first, 285 for the second and 153
// for the sixth. Both columns use it, which keeps ranks and amounts level.
double bandLine(int n) { return 318 - 33 * (n - 1); }

Element bandRanks(int n) { return valueLabel(numbered("Text_", n), kBands[n - 1].ranks, 22).at(190, bandLine(n)); }

Element bandFertiliser(int n) {
  // The suffix sets this name apart from the ranks' label of the same band: `Text_3` holds the
  // ranks and `Text_3_0` the amount.
  const Element amount = label(numbered("Text_", n, "_0"), kBands[n - 1].fertiliser, 22).colour(kGreen);
  // Anchored on the right, the amounts end together at x 510 however many digits they have.
  return amount.align(HAlign::Right).anchorRight().at(510, bandLine(n));
}

// The fertiliser that each band of ranks receives.
const Layout fertiliserDetails("ui/nvwangbaoku/NvWangBaoKuHuaFeiXiangQing", [] {
  // The literal x of 350 used below is half of this width and has to change with it.
  constexpr Dialog kDialog{700, 400};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_13"),
          killBadge("Image_12").scale(0.7).at(44, 360),
          image("Image_14", "nvwangbaoku_xiangqing.png").size(110, 34).at(kDialog.titlePlace()),
          each(1, 6, bandRanks),
          each(1, 6, bandFertiliser),
          plate("Image_15", "common__diban04.png", 640, 80).at(350, 88),
          steadyActionButton("Button", "확인").at(350, 88),
          label("Text_16", "매일 22:00에 대해전 적 처치 수 개인 순위에 따라 거름을 우편을 통해 지급해 드립니다", 16).colour(kTaupe).at(350, 28),
          closeButton().at(kDialog.closePlace()),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
