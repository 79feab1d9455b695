/*
 * Lays out the red packet event: the main screen, a banner, the grabbing screen, a row for one
 * player's share and the winner's form. Helpers hold what several of them repeat, such as the
 * envelope, its seal, the sender, the greeting and an item with its count. The main screen is put
 * together from two large groups, the player's own packet and the recharge track with its
 * milestones. Some layouts use the older 960 by 640 coordinates, so places cannot be carried over
 * from the wider screens unchanged.
 */
#include "ui/activity/festival_shapes.h"

namespace keel::ui {
namespace {

// Has no place of its own, because the main screen and the grabbing screen put it at different
// points.
Element envelope() { return image("Image_235", "activity_hb.png").size(382, 485); }

Element envelopeSeal() { return image("zhugong", "activity_hbtx.png").size(220, 110); }

// The text is a sample of a long sender line, useful for judging the width that a real name may
// need.
Element sender() { return creamLabel("playerName", "[S555]아이디는 최대 여덟 글자여야 합니다.", 18); }

Element greeting() { return label("text", "부자 되시고 해마다 여유있게 지내세요!", 18).colour(kGold); }

// A small item picture at the place, and its count to the right of it.
Element amount(std::string_view count, int fontSize, Vec2 place) {
  // The divisor must stay floating point: with a plain 60, a font size of 24 would give 0 and the
  // picture would vanish. As written it gives 0.4.
  const double scale = fontSize / 60.0;
  // The count starts past the shrunken picture plus a gap of 5. At size 24 that is 44 * 0.4 + 5 =
  // 22.6 to the right of `place`. The names `icon` and `num` are the same at each use, so find
  // them through their parent.
  return group({
      itemSlot("icon").scale(scale).at(place),
      label("num", count, fontSize).colour(kYellow).anchorLeft().at(place.x + 44 * scale + 5, place.y),
  });
}

// The middle line of the player's own packet; the light behind it and the caption below it on the
// main screen use it too.
constexpr double kEnvelopeX = 980;

Element ownPacket() {
  // Listed from back to front: the burst, the envelope, its seal, then the button and the texts.
  // An envelope placed later would cover them.
  return group({
      image("Image_4", "activity_hb_bg.png").size(520, 520).at(kEnvelopeX, 425),
      envelope().at(kEnvelopeX, 430),
      envelopeSeal().at(kEnvelopeX, 602),
      image("Button_2", "home_chongzhibtn.png").size(180, 66).at(kEnvelopeX, 282).children({
          image("Image_19", "artText_hb_fs.png").size(90, 34).at(90, 33),
      }),
      sender().at(kEnvelopeX, 522),
      image("Image_3", "artText_hb_je.png").size(90, 30).at(kEnvelopeX, 486),
      amount("30000", 24, {kEnvelopeX - 36, 446}),
      label("hongbaoCount", "(전체 서버 대상으로 복주머니 10개 지급합니다)", 16).colour(kIvory).at(kEnvelopeX, 408),
      plate("Image_248", "common2_tihuan2.png", 340, 56).at(kEnvelopeX, 358),
      greeting().at(kEnvelopeX, 358),
  });
}

constexpr int kMilestones = 5;
// The filled part of the bar. Milestones are spread over this length, so bar and chests stay in
// step when it changes.
constexpr double kBarLeft = 190, kBarLength = 946, kBarY = 46;

// The length is a double, so the division keeps its fraction: milestone 1 is at 190 + 946 / 5 =
// 379.2. Milestone 5 falls at 1136, the right end of the bar. There is none at the left end.
Vec2 milestonePlace(int number) { return {kBarLeft + kBarLength * number / kMilestones, 74}; }

// Numbers start at 1 and also give the sample sum, so the third box shows 3000. Button and sum are
// placed within the stand and move with it.
Element milestoneBox(int number) {
  return chestStand(numbered("Button_bx_bg", number)).at(milestonePlace(number)).children({
      button(numbered("Button_bx", number), "home_chongzhi9.png").size(56, 56).at(33, 44),
      creamLabel(numbered("Text_jifen", number), std::to_string(1000 * number), 18).at(33, -13),
  });
}

// Hangs to the upper left of its chest: the tip of milestone 1 is centred at 279.2, 104. At 112
// wide it stays clear of the next tip, as milestones are 189.2 apart.
Element milestoneTip(int number) {
  return image(numbered("p", number), "activity_hb_tip.png").size(112, 78).at(milestonePlace(number) + Vec2{-100, 30}).children({
      creamLabel("need", "1000원보 충전", 15).at(56, 64),
      label("ff", "전체 서버 지급:", 15).colour(kIvory).at(56, 43),
      amount("10000", 16, {30, 18}),
  });
}

Element rechargeTrack() {
  // The trough is 4 longer and 4 higher than the bar and starts 2 earlier, which leaves an even
  // rim of 2. The tips are listed after the chests and in falling order, from 5 to 1, by turning
  // the rising n round.
  return group({
      plate("Image_bottom_bg", "common_new_diban_02.png", 1334, 152).at(667, 76).children({
          image("Image_70", "activity_hb_strip_end.png").size(180, 152).at(90, 76),
      }),
      image("Image_276", "artText_hb_cz.png").size(120, 34).at(95, 112),
      creamLabel("progress", "20000/30000").at(95, 76),
      plate("LoadingBar_bg", "heroui_bg_jingdutiao_zhanli.png", kBarLength + 4, 18).anchorLeft().at(kBarLeft - 2, kBarY),
      progressBar("LoadingBar", "heroui_bar_hong.png").percent(100).size(kBarLength, 14).anchorLeft().at(kBarLeft, kBarY),
      each(1, kMilestones, milestoneBox),
      each(1, kMilestones, [](int n) { return milestoneTip(kMilestones + 1 - n); }),
      image("Button_3", "heroui_bg_czxl_ckd.png").size(110, 136).at(1258, 76).children({
          image("img_chongzhi", "activity_hefu_charge.png").size(80, 70).at(55, 88),
          button("img_chakan", "artText_recharge.png").title("충전").titleColour(kCream).titleShadow().size(90, 38).at(55, 28),
      }),
  });
}

// The festival event that turns a player's recharges into red packets for the players of all servers.
const Layout event("ui/activity/PlayerHongbao", [] {
  constexpr double kNotesX = 250;
  // The panel covers the screen from its lower left corner, 1334 wide and 700 high, so coordinates
  // within it equal those of the screen.
  return screen({
      pictureHolder("Image_1").at(kScreenCentre),
      image("panel").size(1334, 700).at(667, 350).touch().children({
          image("Image_role", "activity_hb_role.png").size(600, 520).at(370, 425),
          image("Image_light1", "activity_hb_light2.png").size(420, 420).at(kEnvelopeX, 450),
          image("Image_light2", "activity_hb_light1.png").size(480, 160).at(kNotesX, 610),
          image("Image_277", "artText_hb_yx.png").size(380, 96).at(kNotesX, 620),
          creamLabel("Text_time", "이벤트 시간：2.4-2.10", 22).at(kNotesX, 550),
          ownPacket(),
          label("Text_2_Copy", "（매일 오전 5시 초기화）", 18).colour(kIvory).at(kNotesX, 520),
          image("Image_20", "artText_hb_hdqj.png").size(340, 60).at(kNotesX, 468),
          image("Image_2", "artText_hb_kfshb.png").size(320, 32).at(kEnvelopeX, 216),
          rechargeTrack(),
      }),
      topBar().children({festivalBarCorner("Image_corner"), festivalBarTitle("Image_title_bg", "Image_1197")}),
  });
});

// Tells, over whatever screen is open, that someone has sent packets.
const Layout sentBanner("ui/activity/PlayerSendHongbaoInfo", [] {
  // The sender's name ends at 438 and the fixed words begin at 446, so a long name grows to the
  // left and does not push the words.
  constexpr double kY = 540;
  return oldScreen({
      image("bg", "common_mingchengdi.png").size(424, 48).at(480, kY),
      label("Text_2_Copy_Copy_1_Copy_Copy", "복주머니 발송").anchorLeft().at(446, kY),
      label("name", "제독 명").colour(kGold).anchorRight().at(438, kY),
      image("hongbao", "common2_weixinhongbao.png").size(36, 41).at(598, kY),
      label("sec", "10s").colour(kGreen).anchorRight().at(678, kY),
  });
});

// A packet to grab. The sender's name and the two outcomes share one line, of which the game shows one at a time.
const Layout grab("ui/activity/PlayerGetHongbao", [] {
  // `kSharedLine` holds the sender, the `gongxi` container and the `shouman` label. Parts of
  // `gongxi` are offsets from that point: its caption ends 8 to the left and its picture is
  // centred 14 to the right. `kFrame` centres the grab button on its plate.
  constexpr Vec2 kSharedLine{667, 396}, kFrame{667, 260};
  return screen({
      panel("Panel").size(1334, 750).children({
          envelope().at(kScreenCentre).touch(),
          envelopeSeal().at(667, 516),
          sender().at(kSharedLine),
          plate("bg", "common2_tihuan2.png", 320, 220).at(kFrame),
          pictureButton("Button_1", "activity_hbqiang.png").size(120, 120).at(kFrame),
          greeting().at(667, 438),
          amount("30000", 28, {625, 516}),
          container("gongxi").at(kSharedLine).children({
              creamLabel("Text_2_Copy_Copy_1_Copy", "보상 획득").anchorRight().at(-8, 0),
              amount("30000", 20, {14, 0}),
          }),
          label("shouman", "안타깝지만 한발자국 늦었습니다.").colour(kIvory).at(kSharedLine),
          creamLabel("lingqu", "Text Label").at(667, 594),
      }),
  });
});

// What one player has grabbed.
const Layout share("ui/activity/PlayerGetHongbao_node", [] {
  // At size 16 the count starts near x 196.7, and `tip` begins at 241, so about 44 units are free
  // for the digits.
  return root("Node", 960, 640, {}).children({
      label("name", "아이디는 최대 아홉 글자여야 합니다.", 16).anchorLeft().at(5, 16),
      amount("300", 16, {180, 16}),
      image("tip", "artText_hb_zd.png").size(60, 24).anchorRight().at(301, 16),
  });
});

// The pieces join into one string. The leading spaces indent the first line, and the space that
// ends the first piece separates two sentences.
constexpr std::string_view kWinnerMessage =
    "      장군님 축하드립니다. 금일 복주머니 수령 자격을 획득했습니다. 21시 전까지 위쳇 아이디를 제출하시기 바랍니다. "
    "곧이어 GM이 친구 추가하고 위쳇 단톡방에 초대해드릴 겁니다!";

// Asks a winner of the day's packet for a messenger ID, which `Text_8` only shows.
const Layout winner("ui/activity/RedBagPop", [] {
  constexpr std::string_view kDown = "activity_chongzhidown.png";
  // The middle of the ID frame. `Text_8` is centred on it in a box as wide as the frame, and the
  // caption and the status line take one coordinate each from it.
  constexpr Vec2 kIdFrame{536, 238};
  return oldScreen({
      pictureHolder("Image_21").at(480, 560),
      image("Image_1", "common2_weixinhongbao.png").size(399, 452).at(kOldScreenCentre),
      text("Text_3", kWinnerMessage).fontSize(18).colour(kCream).box(350, 150).anchor(0, 1).at(305, 466),
      plate("Image_18", "common_dikuang.png", 250, 32).at(kIdFrame),
      tanLabel("Text_4", "이벤트 남은시간").anchorRight().at(500, 288),
      label("Text_RestTime", "00:00:00").colour(kGreen).anchorLeft().at(512, 288),
      tanLabel("Text_6", "위챗 아이디").anchorRight().at(404, kIdFrame.y),
      textButton("Button_Submit", "확인", "activity_chongzhiup.png").pressed(kDown).disabled(kDown).at(480, 142),
      label("Text_Status", "미제출", 18).colour(kYellow).at(kIdFrame.x, 202),
      text("Text_8").fontSize(16).box(250, 20).centred().at(kIdFrame),
      image("Image_19", "common2_qianghongbao.png").size(240, 60).at(480, 506),
  });
});

}  // namespace
}  // namespace keel::ui
