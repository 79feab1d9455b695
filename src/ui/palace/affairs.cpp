#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

struct Affair {
  std::string_view button;
  std::string_view picture;
  std::string_view word;
  Size wordSize{207, 78};
};

constexpr Affair kAffairs[] = {
    {"juntuanshengji", "palace_gonghuishengji_bg.jpg", "artText_gonghuishengji.png", {269, 77}},
    {"juntuanyoujian", "palace_qunfayoujian_bg.jpg", "artText_qunfayoujian.png"},
    {"juntuandongtai", "palace_gonghuidongtai_bg.jpg", "artText_gonghuidongtai.png"},
    {"changename", "palace_gonghuigaiming_bg.jpg", "artText_gonghui gaiming.png"},  // The frame's name has the blank.
    {"changeflag", "palace_gonghuiqizhi_bg.jpg", "artText_gonghuiqizhi.png"},
};

constexpr Vec2 menuPlace(int index) { return {205.0 + 400 * (index % 2), 370.0 - 145 * (index / 2)}; }

Element affairButton(int index) {
  const Affair& affair = kAffairs[index];
  return steadyButton(affair.button, affair.picture, 370, 120).at(menuPlace(index)).children({
      plate(std::string(affair.button) + "_bg", "common2_biankuang.png", 380, 130).at(185, 60),
      image(numbered("Image_", 5 + index), affair.word).size(affair.wordSize.width, affair.wordSize.height).at(230, 60),
  });
}

// The main screen's page for running the guild. The sixth place is kept for guild technology, which has no art.
const Layout menu("ui/palace/FactionAffairManage", [] {
  return screen({
      plate("panel", "", 810, 450).anchor(0, 1).at(0, 750).touch().children({
          each(0, 4, affairButton),
          button("juntuankeji").size(206, 99).at(menuPlace(5)).hidden(),
          redDot("tishi1").at(386, 426),
      }),
  });
});

// Where the captions of the level preview's two columns end.
constexpr double kLeftEdge = 170;
constexpr double kRightEdge = 530;

constexpr Vec2 previewLine(double edge, int line) { return {edge, 294.0 - 32 * line}; }

Element limitCaption(int copies, std::string_view words, Vec2 end) {
  return warCaption(suffixed("Text_13_Copy_0", "_Copy", copies), words).anchorRight().at(end);
}

// A limit now, `c<what>`, and at the next level, `n<what>`.
Element rise(const std::string& what, std::string_view now, std::string_view next, std::string_view arrow, Vec2 from) {
  return group({
      guildValue("c" + what, now).anchorLeft().at(from.x + 12, from.y),
      image(arrow, "palace_shengji.png").size(26, 26).at(from.x + 60, from.y),
      label("n" + what, next).colour(kGreen).anchorLeft().at(from.x + 84, from.y),
  });
}

Element levelPreview() {
  constexpr Vec2 level = previewLine(kLeftEdge, 1), members = previewLine(kLeftEdge, 2), wars = previewLine(kLeftEdge, 3);
  constexpr Vec2 large = previewLine(kRightEdge, 1), medium = previewLine(kRightEdge, 2), small = previewLine(kRightEdge, 3);
  return group({
      image("Image_1", "artText2_shengjiyulan.png").size(97, 25).at(previewLine(100, 0)),
      limitCaption(0, "길드레벨:", level),
      rise("lv", "1", "2", "Image_87", level),
      limitCaption(1, "최대 길드원:", members),
      rise("mem", "30", "35", "Image_87_Copy", members),
      limitCaption(5, "선전포고 창", {wars.x - 6, wars.y}),
      warCaption("Text_1", ":").anchorRight().at(wars),
      rise("war", "1", "4", "Image_87_Copy_Copy_Copy_0_Copy", wars),
      limitCaption(2, "대항구 점령 상한", large),
      rise("city", "1", "2", "Image_87_Copy_Copy", large),
      limitCaption(3, "중항구 점령 상한:", medium),
      rise("couty", "1", "2", "Image_87_Copy_Copy_Copy", medium),
      limitCaption(4, "소항구 점령 상한:", small),
      rise("pass", "1", "2", "Image_87_Copy_Copy_Copy_0", small),
  });
}

// What the next guild level brings, and the fund that it costs.
const Layout levelUp("ui/palace/FactionAffairLvUp", [] {
  constexpr GuildPopup popup{700, 400};
  return screen({
      popup.body().children({
          popup.glow("common_biaotilan"),
          popup.titleArt("Image_3", "artText2_gonghuishengji.png", 152, 32),
          popup.close(),
          guildValue("Text_13", "현재 길드레벨:", 22).centred().at(322, 326),
          image("Lv", "artText_zhuLv.png").size(38, 24).at(420, 326),
          levelPreview(),
          warCaption("Text_13_Copy", "레벨업 소모:").anchorRight().at(kLeftEdge, 148),
          guildFundIcon("Image_102").at(196, 148),
          plate("common_hunpojindu", "common_bg_jingdutiao.png", 389, 18).at(420, 148),
          progressBar("loading", "common_bar_lan.png").nineSlice().size(385, 14).percent(100).at(420, 148),
          label("bili", "750/2000", 18).at(420, 148),
          text("Text_2", "길드 자금은 항구 점령을 통해 획득할 수 있습니다").fontSize(18).colour(kNoticeRed).at(420, 114),
          actionButton("submit", "길드 승성").at(350, 54),
      }),
  });
});

Element flourish(std::string_view name) { return image(name, "common2_notice_2.png").size(93, 15); }

Element mailLine(std::string_view name, std::string_view words) { return guildValue(name, words, 24).anchorLeft(); }

// One mail to every member. Its body lets taps through.
const Layout massMail("ui/palace/FactionAffairMail", [] {
  return screen({
      plate("panel", "common_bg_8.png", 760, 620).at(kScreenCentre).children({
          plate("ImgBg", "common_bg_12.png", 740, 600).at(380, 310),
          guildValue("Text_title", "대량 발송 우편", 24).at(380, 576),
          flourish("Image_80").at(230, 576),
          flourish("Image_80_0").mirrored().at(530, 576),
          warCloseButton().at(700, 576),
          image("centerFlag").size(46, 46).at(440, 310).hidden(),
          mailLine("shoujian", "수신자").colour(kTan).at(50, 530),
          mailLine("Text_49", "전체 길드원").at(190, 530),
          mailLine("Text_31_Copy_0", "우편  목").colour(kTan).at(50, 490),
          plate("Image_718", "common_dikuang.png", 540, 32).anchorLeft().at(180, 490),
          mailLine("zhuti", "").box(500, 32).align(HAlign::Left, VAlign::Centre).at(190, 490),
          plate("Image_778", "common_list_bg_1.png", 680, 370).at(380, 278),
          label("TxtContent", " ", 22).colour(kIvory).box(650, 350).anchor(0, 1).at(55, 453),
          mailLine("TxtName", " ").at(55, 430),
          mailLine("TxtTitle", " ").at(55, 390),
          textButton("BtnReceive", "발송").allStates().at(380, 52),
      }),
  });
});

// The dialog's two bodies are empty texts that only hold their nodes.
Element dialogBody(std::string_view name) { return text(name).anchor(0, 0); }

Element renameBody() {
  return dialogBody("changename").at(215, 155).children({
      warCaption("Text_40", "이름 변경:").fontSize(22).anchorRight().at(-10, 56),
      image("Image_48", "common_dikuang.png").size(215, 41).anchorLeft().at(0, 56),
      label("cn", "").anchorLeft().at(10, 56),
      warCaption("Text_40_Copy", "소모:").fontSize(22).anchorRight().at(-10, 0),
      sprite("common_yuanbao", "#common2_gold.png").size(27, 29).at(16, 0),
      guildValue("gold", "500", 24).anchorLeft().at(36, 0),
      textButton("quxiao", "취소").at(-65, -92),
      textButton("queding", "확인", "common_btn_2.png").at(165, -92),
  });
}

Element wordlessChoice(std::string_view name, const Element& wordSlot) {
  return button(name, "common_btn_1.png").size(140, 57).children({wordSlot.at(70, 28.5)});
}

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

// What has lately happened in the guild.
const Layout trends("ui/palace/FactionTrends", [] {
  constexpr GuildPopup popup{530, 600};
  return screen({
      popup.body().children({
          popup.glowSprite().scale(0.7, 1),
          popup.title("길드 상태"),
          unseenListArea("Image_41", 500, 530).nineSlice().at(15, 20),
          popup.close().at(478, 574),
      }),
  });
});

// One such event.
const Layout trend("ui/palace/FactionTrendsInfo", [] {
  return node({
      plate("an", "common_bg_8.png", 500, 100).anchor(0, 0).scale(1, 1.01),
      warCaption("time", "18시간 회:").fontSize(24).align(HAlign::Right).anchorRight().at(136, 82),
      label("info", "-----", 22).colour(kIvory).box(450, 70).anchor(0, 0).at(25, 0),
  });
});

}  // namespace
}  // namespace keel::ui
