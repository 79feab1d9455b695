/*
 * Decides which simple shape stands for a picture, from its use, its name and the size of its box.
 * A bar's fill and a knob are settled by use alone. For the rest, lookOf puts the name in lower
 * case and asks knownLook for a match in the table of single pictures, then goes through the
 * general clues in order, and at last judges by the box's proportions. Some look therefore comes
 * out for every stroke, and the same stroke gives the same one.
 */
#include "platform/canvas/sketch_look.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace keel::platform {
namespace {

// Stands for no limit: larger than any box that is drawn.
constexpr double kAnySize = 1e9;

/// A picture whose name, in lower case, holds one of the words has the look.
struct Known {
  Look look;
  // The words must be in lower case, or they can never fit. They may stand anywhere in the name,
  // and a final dot ties them to its end: "heroui_quan." fits "heroui_quan.png" but not
  // "heroui_quan2.png".
  std::vector<std::string_view> words;
};

/// The same, if the picture's longer side is at most `longest`.
struct Clue {
  Look look;
  // In units of the stroke's box, not of the picture's file, so one picture can have different
  // looks at different sizes.
  double longest;
  // The order of the clues matters where one word contains another. "zuojiantou" has to come
  // before "jiantou", or arrows to the left would point right; "dengjikuang" has to come before
  // "kuang", or tracks would become frames. Two clues may also share a word: "common2_first." is a
  // panel up to 1000 and a frame beyond.
  std::vector<std::string_view> words;
};

// clang-format off

// Single pictures that the general clues would get wrong. The longest word that fits decides.
const Known kKnown[] = {
    {Look::Blank, {"homestylebg02_a", "avatar_mask", "common_null"}},
    {Look::Words, {"activity_doujiu1", "activity_leiji", "activity_neice", "activity_tian1", "activity_wuzhen",
        "activity_xianshilibao", "activity_zaixian", "activity_zhiyao", "baoku_buttontxt", "baoku_huafei1",
        "baoku_lushui3", "baoku_meiri", "baoku_online", "baoku_title", "baoku_xiangqing", "battle_speed",
        "business_lv.", "chongzhirank", "common2_chilun", "common2_guizeshuoming", "common2_huodejiangli",
        "common2_qianghongbao", "common2_yilingqu", "common_+10", "common_-10", "common_advice", "common_equal",
        "common_vip_bg", "common_vs", "common_zanting", "dianjikaishi", "duihuanshop1", "faction_buduixinxi",
        "faction_guanweixinxi", "faction_paihang", "faction_shadibang", "faction_shangcheng", "fortress_chongzhi",
        "fortress_saodang", "fortress_shop.", "fortress_shoutong", "fortress_yijipo", "game_logo", "hengfu",
        "huangcheng_vs", "huanggong_canbaibixia", "jianglishop", "jiehuapaihang", "jiehuarank1", "jiejian_duihuan.",
        "jixufanpai", "kuafushangdian", "kuafuyuanzheng", "kuafuzhan_shiqi", "mapui_add10", "qijinqichu1", "readygo",
        "shijianjieshu", "toumulaixi", "worldmapui_vs.", "xianshi_duobao", "xianshi_zicat", "xiaoditu", "xiaofeirank",
        "zadanhaoxian"}},
    {Look::Sea, {"common_sea1", "kuafuzhan_sea", "kuafuzhan_ziyuan", "login2_sea", "qijinqichu_qijinqichu.",
        "worldmap/0"}},
    {Look::Land, {"worldmapmini_"}},
    {Look::Ship, {"homestylebg", "img_zhujian"}},
    {Look::Ring, {"heroui_quan.", "ready_position_bg"}},
    {Look::Panel, {"common2_liaotiandb1", "common_bg_tip", "common_title_2", "palace_bojue", "palace_gongjue",
        "palace_houjue", "palace_zijue", "wingbg"}},
    {Look::Plate, {"common2_biaoge", "faction_lingjiang_bg"}},
    {Look::Track, {"activity_hb_tip", "extraaward_cardbg", "home_shurukuang"}},
    {Look::Frame, {"activity_mingshilu3", "battle_circle", "common2_biankuang", "common2_herobgsel", "common_frame_2",
        "heroui_card_cw_czkuang", "heroui_tab _cw_di", "inn_frame", "playersys_biao", "readybat_head.", "season_card_2",
        "shejian_05", "shejian_06", "shejian_frame", "shejian_jian.", "worldmapui_qiecuo06"}},
    {Look::Select, {"business_kuang_yellow", "common_xuanze.", "login_xf_xuanfubtn3", "playerinfo_txxz"}},
    {Look::Glow, {"activity_fudai.png", "activity_fudaikuang", "baoku_yezi", "baowu_fg", "business_award_",
        "chongwu_fg", "common_sea2", "common_widget", "gonghuitianxing", "heroui_bg_czxl_jbjsd", "heroui_zd_zt",
        "instancemapui_hou.", "loading_battle01", "loading_battle02", "loading_battle07", "login2_building",
        "login2_closeshot", "login2_farshot", "login_boat", "login_huawen", "qijinqichu_11", "qijinqichu_22",
        "qijinqichu_33", "shejian_gongjian", "shejian_shou"}},
    {Look::Icon, {"boss_baoxiang", "boss_haishenzhige", "boss_jindujiangli", "boss_qidaozhiyu",
        "boss_shanghaipaimingbaoxiang", "faction_treasure1", "faction_treasure2", "faction_treasure3",
        "faction_treasure4", "faction_treasure5", "home_img", "huangcheng_guangjing", "huanggong_baoku.",
        "huanggong_fengshang", "huanggong_jinjian", "huanggong_sheding", "huanggong_zhufu", "kuafuzhan_cheng",
        "worldmap_11.", "worldmap_21.", "worldmap_31.", "worldmap_33.", "worldmap_41.", "worldmapmini_city"}},
    {Look::Figure, {"herobody", "herohead2_"}},
    {Look::Disc, {"activity_jindan", "common_icon_bg", "palace_btn_czxl", "playersys_icon1", "playersys_jian",
        "shejian_baxin", "shejian_bazi"}},
    {Look::Button, {"arttext_recharge.", "home_chongzhibtn", "login_startgame", "login_xf_xuanfubtn1"}},
    {Look::Tab, {"baoku_button0", "common2_btn4", "common_btn_4.", "common_btn_simple1", "kongjian_02"}},
    {Look::LitTab, {"activity_btn_charge2", "activity_btn_rank2", "activity_btn_shop2", "baoku_button011",
        "baoku_button022", "common2_btn3", "common2_tab_di.", "common_btn_5.", "common_btn_simple.", "common_left_btn",
        "heroui_tab_sanji_xunlian02", "kongjian_01", "tab_press", "tab_sel.", "xianshi_cat02", "xianshi_chongzhi02", "xianshi_lunpan02", "xianshi_xiaofei02"}},
    {Look::Bar, {"business_bar_lan", "shejian_01", "shejian_02"}},
    {Look::Strike, {"hunpojindu1"}},
    {Look::Coin, {"common2_jungong", "common2_jungong.", "common2_seyin", "common_zijin", "icons_gold", "jingjibi",
        "kuafuzhan_huangjin", "zhongguojie"}},
    {Look::Star, {"heroui_cw_xingxing", "heroui_icon_czxl.", "heroui_xunlian_shengxing",
        "palace_xing", "zhongxingxing"}},
    {Look::EmptyStar, {"fubenxing11", "heroui_xunlian_shengxing02"}},
    {Look::Plus, {"jiaci1shu", "shejian_zhunxing", "uinum31jia"}},
    {Look::Help, {"gantanhao"}},
    {Look::ArrowLeft, {"common2_ltfhnn", "common_return"}},
    {Look::ArrowRight, {"home_baowu2.", "palace_shengji", "worldmapui_yuchang1"}},
    {Look::ArrowUp, {"common_jiantou.", "xiaojiantou_up"}},
    {Look::ArrowDown, {"activity_btn_arrow", "common_down.", "faction_btn_arrow", "heroui_icon_czxl_arrow",
        "heroui_lvup.", "palace_icon_czxl_arrow", "xiahuabiao"}},
};

// The words of which the names are made. The first clue that fits decides.
const Clue kClues[] = {
    {Look::Panel, 1000, {"common2_first."}},
    {Look::Frame, kAnySize, {"common2_first."}},
    {Look::Frame, 500, {"worldmapui_frame"}},
    {Look::Blank, kAnySize, {"kongtu", "kongbai", "_a.jpg", "_alpha_"}},
    {Look::Words, kAnySize, {"arttext", "atrtext"}},
    {Look::Sea, kAnySize, {"_sea_", "mapfield/", "water_"}},
    {Look::Cloud, kAnySize, {"cloud"}},
    {Look::Shade, kAnySize, {"needload/black", "heise", "mask", "zhezhao", "_black"}},
    {Look::Cross, 110, {"guanbi", "close", "boss_×"}},
    {Look::ArrowLeft, 110, {"return", "zuojiantou", "chuanzhangxlzuo"}},
    {Look::ArrowDown, 110, {"xiangxia", "xiajiantou"}},
    {Look::ArrowUp, 110, {"xiangshang", "shangjiantou"}},
    {Look::ArrowRight, 110, {"jiantou", "arrow", "jt."}},
    {Look::Plus, 80, {"_add", "jiacishu", "_+"}},
    {Look::Minus, 80, {"_sub"}},
    {Look::Tick, 80, {"dengjikuang1", "duigou"}},
    {Look::Help, 80, {"shuoming", "wenhao", "xiangxixx"}},
    {Look::Dot, 40, {"_red."}},
    {Look::Coin, 48, {"gold", "coin", "jinbi", "food", "liangcao"}},
    {Look::Star, 64, {"xingshu", "daxing", "fubenxing", "star"}},
    {Look::Select, kAnySize, {"box_s.", "xuanzhong", "gaopinzhi", "chose", "palace_select"}},
    {Look::Glow, kAnySize, {"light", "guang", "glow", "wenli", "diwen", "zhuangshi", "corner", "suipian", "wing",
        "silk"}},
    {Look::Line, kAnySize, {"_line", "fenge", "fengge"}},
    {Look::Track, kAnySize, {"input", "dikuang", "bar_bg", "bg_jingdutiao", "dengjikuang", "qm_bg", "shuzikuang"}},
    {Look::Frame, 100, {"common2_icon", "common_qm", "kuang", "_box_zhuanshu"}},
    {Look::Frame, kAnySize, {"heroui_frame", "common2_herobg."}},
    {Look::Glow, kAnySize, {"common2_hero1", "common2_title_bg_4"}},
    {Look::Plate, kAnySize, {"common_quality_"}},
    {Look::LitTab, 260, {"yeqian_02", "biaoqiandown", "new_btn_02", "tab_select"}},
    {Look::Tab, 260, {"yeqian", "biaoqian", "_tab", "new_btn"}},
    {Look::Button, 260, {"btn_1", "btn_2", "btn_gray", "kongjian1", "kongjian2"}},
};

// clang-format on

std::optional<Look> knownLook(std::string_view name) {
  // Goes through the whole table, since a longer word may come later. "homestylebg02_a.png" holds
  // both "homestylebg", 11 letters for a ship, and "homestylebg02_a", 15 letters for a blank; the
  // blank wins wherever the two are listed.
  std::optional<Look> look;
  std::size_t longest = 0;
  for (const Known& known : kKnown) {
    for (const std::string_view word : known.words) {
      // Between words of the same length the one listed first stays. The length is compared first,
      // which spares searching for words that could not win.
      if (word.size() <= longest || name.find(word) == std::string_view::npos) continue;
      look = known.look;
      longest = word.size();
    }
  }
  return look;
}

std::string lowerCase(std::string text) {
  // The cast to unsigned char is needed, as std::tolower is undefined for negative values, which
  // the bytes of letters beyond ASCII can have.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

Look lookOf(const Stroke& stroke) {
  // These come before any look at the name, so no word in it can change the look of a fill or a
  // knob.
  if (stroke.use == Use::Fill) return Look::Bar;
  if (stroke.use == Use::Knob) return Look::Coin;

  const std::string name = lowerCase(stroke.texture.name);
  // A known picture has its look at any size.
  if (const std::optional<Look> known = knownLook(name)) return *known;
  // std::minmax returns references, here to the box's own sides, which live as long as the stroke.
  const auto [shorter, longer] = std::minmax(stroke.box.width, stroke.box.height);
  for (const Clue& clue : kClues) {
    const auto occurs = [&](std::string_view word) { return name.find(word) != std::string::npos; };
    // A clue whose word fits but whose limit is passed is skipped, and the search goes on.
    // "icon_close.png" is a cross in a box of 100 by 100; at 150 by 150 no clue is left for it,
    // and the shape below makes it a plate.
    if (longer <= clue.longest && std::ranges::any_of(clue.words, occurs)) return clue.look;
  }

  // These tests build on one another, so their order counts. The thin ones go first, however long
  // they are; a box without width or height ends up here too.
  if (shorter <= 5) return Look::Line;
  // With both sides at least 200, a ".png" of 1334 by 750 is a backdrop and one of 600 by 400 a
  // panel; a ".jpg" is a backdrop at either size.
  if (shorter >= 200) return name.ends_with(".jpg") || longer >= 1300 ? Look::Backdrop : Look::Panel;
  // Small and nearly square: 110 by 80 is an icon at a ratio of 1.375, but 120 by 80 is not, at
  // 1.5.
  if (longer <= 130 && longer <= 1.45 * shorter) return Look::Icon;
  // That box of 120 by 80 is a button if it can be pressed and a plate if it is a mere picture.
  // Anything higher than 80 or longer than 260 is a plate even when it can be pressed.
  return stroke.use != Use::Picture && stroke.box.height <= 80 && longer <= 260 ? Look::Button : Look::Plate;
}

}  // namespace keel::platform
