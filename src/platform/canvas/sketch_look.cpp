#include "platform/canvas/sketch_look.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace keel::platform {
namespace {

constexpr double kAnySize = 1e9;

/// A picture whose name holds one of the words, and whose longer side is at most `longest`, has the look.
struct Clue {
  Look look;
  double longest;
  std::vector<std::string_view> words;
};

// The first clue that fits decides.
const Clue kClues[] = {
    {Look::Blank, kAnySize, {"kongtu", "kongbai", "_a.jpg", "_alpha_"}},
    {Look::Button, kAnySize, {"arttext_recharge.", "home_chongzhibtn"}},
    {Look::Plus, 80, {"uinum31jia"}},
    {Look::Words, kAnySize, {"arttext", "atrtext"}},
    {Look::Words, kAnySize, {"game_logo"}},
    {Look::Glow, kAnySize, {"login2_farshot", "login2_building", "login2_closeshot", "login_huawen", "login_boat"}},
    {Look::Sea, kAnySize, {"login2_sea"}},
    {Look::Glow, kAnySize, {"loading_battle01", "loading_battle02", "loading_battle07"}},
    {Look::Select, kAnySize, {"login_xf_xuanfubtn3"}},
    {Look::Button, kAnySize, {"login_xf_xuanfubtn1", "login_startgame"}},
    {Look::Blank, kAnySize, {"common_null"}},
    {Look::Words,
     kAnySize,
     {"fortress_shoutong", "fortress_saodang", "fortress_chongzhi", "fortress_shop.", "toumulaixi"}},
    {Look::Words, kAnySize, {"fortress_yijipo", "zadanhaoxian", "common2_huodejiangli", "qijinqichu1", "jixufanpai"}},
    {Look::Words,
     kAnySize,
     {"dianjikaishi", "readygo", "jiehuapaihang", "jianglishop", "shijianjieshu", "jiejian_duihuan."}},
    {Look::Words, kAnySize, {"baoku_title", "baoku_buttontxt", "baoku_meiri", "baoku_online", "baoku_xiangqing"}},
    {Look::Words, kAnySize, {"baoku_huafei1", "baoku_lushui3", "jiehuarank1", "duihuanshop1"}},
    {Look::LitTab, kAnySize, {"baoku_button011", "baoku_button022"}},
    {Look::Tab, kAnySize, {"baoku_button0"}},
    {Look::Sea, kAnySize, {"qijinqichu_qijinqichu."}},
    {Look::Disc, kAnySize, {"activity_jindan", "shejian_baxin", "shejian_bazi"}},
    {Look::Glow,
     kAnySize,
     {"shejian_shou", "shejian_gongjian", "baoku_yezi", "qijinqichu_11", "qijinqichu_22", "qijinqichu_33"}},
    {Look::Frame, kAnySize, {"shejian_frame", "shejian_jian.", "shejian_05", "shejian_06"}},
    {Look::Bar, kAnySize, {"shejian_01", "shejian_02"}},
    {Look::Plus, kAnySize, {"shejian_zhunxing"}},
    {Look::Help, 80, {"gantanhao"}},
    {Look::Plate, kAnySize, {"common2_biaoge"}},
    {Look::ArrowDown, 110, {"heroui_icon_czxl_arrow", "heroui_lvup."}},
    {Look::Glow, kAnySize, {"heroui_bg_czxl_jbjsd"}},
    {Look::Plus, 80, {"jiaci1shu"}},
    {Look::Sea, kAnySize, {"_sea_", "mapfield/", "water_"}},
    {Look::Words, kAnySize, {"kuafuyuanzheng"}},
    {Look::Sea, kAnySize, {"kuafuzhan_sea"}},
    {Look::Cloud, kAnySize, {"cloud"}},
    {Look::Panel, kAnySize, {"wingbg"}},
    {Look::Blank, kAnySize, {"avatar_mask"}},
    {Look::Shade, kAnySize, {"needload/black", "heise", "mask", "zhezhao", "_black"}},
    {Look::Sea, kAnySize, {"worldmap/0"}},
    {Look::Icon, kAnySize, {"worldmapmini_city"}},
    {Look::Land, kAnySize, {"worldmapmini_"}},
    {Look::Ship, kAnySize, {"homestylebg", "img_zhujian"}},
    {Look::Ring, kAnySize, {"heroui_quan.", "ready_position_bg"}},
    {Look::Glow, kAnySize, {"common_sea2", "instancemapui_hou."}},
    {Look::Icon, kAnySize, {"herohead2_", "herobody", "home_img"}},
    {Look::Words,
     kAnySize,
     {"common_vs", "worldmapui_vs.", "mapui_add10", "xiaoditu", "common_advice", "common_vip_bg"}},
    {Look::Words, kAnySize, {"common_zanting", "common2_chilun", "battle_speed"}},
    {Look::ArrowDown, 110, {"common_down."}},
    {Look::Panel, kAnySize, {"common_title_2"}},
    {Look::Frame, 500, {"worldmapui_frame", "common2_biankuang", "common2_herobgsel"}},
    {Look::ArrowDown, 110, {"palace_icon_czxl_arrow"}},
    {Look::ArrowRight, 40, {"palace_shengji"}},
    {Look::Star, 100, {"palace_xing"}},
    {Look::Glow, kAnySize, {"gonghuitianxing"}},
    {Look::Panel, kAnySize, {"palace_gongjue", "palace_houjue", "palace_bojue", "palace_zijue"}},
    {Look::Disc, kAnySize, {"palace_btn_czxl", "common_icon_bg"}},
    {Look::Icon, 260, {"faction_treasure", "worldmap_11.", "worldmap_33."}},
    {Look::Plate, kAnySize, {"faction_lingjiang_bg"}},
    {Look::Coin, 48, {"common_zijin", "common2_jungong"}},
    {Look::Sea, kAnySize, {"common_sea1"}},
    {Look::LitTab, 260, {"common_left_btn"}},
    {Look::Cross, 110, {"guanbi", "close", "boss_×"}},
    {Look::Icon, kAnySize, {"huangcheng_guangjing"}},
    {Look::Icon, kAnySize, {"worldmap_21.", "worldmap_31.", "worldmap_41.", "kuafuzhan_cheng"}},
    {Look::Icon, kAnySize, {"huanggong_fengshang", "huanggong_jinjian", "huanggong_zhufu", "huanggong_sheding"}},
    {Look::Icon, kAnySize, {"huanggong_baoku.", "boss_qidaozhiyu", "boss_haishenzhige", "boss_jindujiangli"}},
    {Look::Icon, kAnySize, {"boss_baoxiang", "boss_shanghaipaimingbaoxiang"}},
    {Look::Words, kAnySize, {"huanggong_canbaibixia", "huangcheng_vs", "kuafuzhan_shiqi", "faction_shadibang"}},
    {Look::Words, kAnySize, {"faction_paihang", "faction_buduixinxi", "faction_guanweixinxi", "faction_shangcheng"}},
    {Look::Sea, kAnySize, {"kuafuzhan_ziyuan"}},
    {Look::Track, kAnySize, {"extraaward_cardbg"}},
    {Look::ArrowLeft, 110, {"return", "zuojiantou", "chuanzhangxlzuo"}},
    {Look::ArrowDown, 110, {"xiangxia", "xiajiantou"}},
    {Look::ArrowDown, 110, {"faction_btn_arrow"}},
    {Look::ArrowDown, 110, {"activity_btn_arrow"}},
    {Look::Words, kAnySize, {"xianshi_zicat", "xiaofeirank", "chongzhirank", "xianshi_duobao", "hengfu"}},
    {Look::Words, kAnySize, {"common2_qianghongbao", "common2_guizeshuoming"}},
    {Look::Track, kAnySize, {"activity_hb_tip"}},
    {Look::LitTab, kAnySize, {"xianshi_cat02", "xianshi_xiaofei02", "xianshi_chongzhi02", "xianshi_lunpan02"}},
    {Look::LitTab, kAnySize, {"activity_btn_rank2", "activity_btn_charge2", "activity_btn_shop2"}},
    {Look::Coin, 48, {"zhongguojie"}},
    {Look::Glow, kAnySize, {"activity_fudaikuang", "activity_fudai.png"}},
    {Look::ArrowLeft, 170, {"common_return"}},
    {Look::ArrowUp, 110, {"common_jiantou."}},
    {Look::ArrowUp, 110, {"xiangshang", "shangjiantou"}},
    {Look::ArrowUp, 110, {"xiaojiantou_up"}},
    {Look::ArrowRight, 110, {"jiantou", "arrow", "jt."}},
    {Look::ArrowRight, 110, {"home_baowu2.", "worldmapui_yuchang1"}},
    {Look::Words, kAnySize, {"common_-10", "common_+10", "common_equal", "kuafushangdian"}},
    {Look::Coin, 80, {"icons_gold", "common2_jungong.", "common2_seyin", "jingjibi", "kuafuzhan_huangjin"}},
    {Look::Plus, 80, {"_add", "jiacishu", "_+"}},
    {Look::Minus, 80, {"_sub"}},
    {Look::Panel, kAnySize, {"common2_liaotiandb1"}},
    {Look::ArrowLeft, 110, {"common2_ltfhnn"}},
    {Look::Track, kAnySize, {"home_shurukuang"}},
    {Look::Glow, kAnySize, {"business_award_"}},
    {Look::Words, kAnySize, {"common2_yilingqu"}},
    {Look::Words, kAnySize, {"business_lv.", "activity_wuzhen"}},
    {Look::Bar, kAnySize, {"business_bar_lan"}},
    {Look::Tick, 80, {"dengjikuang1", "duigou"}},
    {Look::Help, 80, {"shuoming", "wenhao", "xiangxixx"}},
    {Look::Dot, 40, {"_red."}},
    {Look::Coin, 48, {"gold", "coin", "jinbi", "food", "liangcao"}},
    {Look::Star, 64, {"heroui_icon_czxl."}},
    {Look::Star, 64, {"zhongxingxing"}},
    {Look::EmptyStar, 64, {"fubenxing11"}},
    {Look::Star, 64, {"xingshu", "daxing", "fubenxing", "star"}},
    {Look::Star, 64, {"heroui_icon_czxl", "heroui_cw_xingxing", "heroui_xunlian_shengxing"}},
    {Look::Glow, kAnySize, {"heroui_zd_zt"}},
    {Look::Frame, kAnySize, {"heroui_card_cw_czkuang", "heroui_tab _cw_di"}},
    {Look::Select, kAnySize, {"box_s.", "xuanzhong", "gaopinzhi", "chose", "palace_select"}},
    {Look::Glow,
     kAnySize,
     {"light", "guang", "glow", "wenli", "diwen", "zhuangshi", "corner", "suipian", "wing", "silk"}},
    {Look::Line, kAnySize, {"_line", "fenge", "fengge"}},
    {Look::Track, kAnySize, {"input", "dikuang", "bar_bg", "bg_jingdutiao", "dengjikuang", "qm_bg", "shuzikuang"}},
    {Look::Frame, 100, {"common2_icon", "common_qm", "kuang", "_box_zhuanshu"}},
    {Look::Frame, kAnySize, {"activity_mingshilu3", "inn_frame"}},
    {Look::Words, kAnySize, {"activity_zaixian", "activity_zhiyao", "activity_leiji", "activity_neice"}},
    {Look::Words, kAnySize, {"activity_doujiu1", "activity_xianshilibao", "activity_tian1"}},
    {Look::ArrowDown, 110, {"xiahuabiao"}},
    {Look::Strike, kAnySize, {"hunpojindu1"}},
    {Look::Glow, kAnySize, {"common_widget"}},
    {Look::Select, kAnySize, {"business_kuang_yellow"}},
    {Look::Panel, 1000, {"common2_first."}},
    {Look::Frame, kAnySize, {"common2_first."}},
    {Look::Frame, kAnySize, {"heroui_frame", "common2_herobg."}},
    {Look::Frame, kAnySize, {"common_frame_2", "playersys_biao"}},
    {Look::Select, kAnySize, {"common_xuanze."}},
    {Look::Select, kAnySize, {"playerinfo_txxz"}},
    {Look::Frame, kAnySize, {"worldmapui_qiecuo06"}},
    {Look::Frame, kAnySize, {"season_card_2"}},
    {Look::Disc, kAnySize, {"playersys_jian", "playersys_icon1"}},
    {Look::Glow, kAnySize, {"baowu_fg", "chongwu_fg"}},
    {Look::LitTab, 260, {"common2_tab_di.", "kongjian_01", "common_btn_5."}},
    {Look::Tab, 260, {"kongjian_02", "common_btn_4."}},
    {Look::Glow, kAnySize, {"common2_hero1", "common2_title_bg_4"}},
    {Look::Plate, kAnySize, {"common_quality_"}},
    {Look::Panel, kAnySize, {"common_bg_tip"}},
    {Look::Frame, 60, {"battle_circle", "readybat_head."}},
    {Look::LitTab, 260, {"tab_press"}},
    {Look::LitTab, 260, {"yeqian_02", "biaoqiandown", "new_btn_02", "tab_select"}},
    {Look::LitTab, 260, {"common2_btn3", "common_btn_simple."}},
    {Look::Tab, 260, {"common2_btn4", "common_btn_simple1"}},
    {Look::Tab, 260, {"yeqian", "biaoqian", "_tab", "new_btn"}},
    {Look::Button, 260, {"btn_1", "btn_2", "btn_gray", "kongjian1", "kongjian2"}},
};

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

Look lookOf(const Stroke& stroke) {
  if (stroke.use == Use::Fill) return Look::Bar;
  if (stroke.use == Use::Knob) return Look::Coin;

  const std::string name = lowerCase(stroke.texture.name);
  const auto [shorter, longer] = std::minmax(stroke.box.width, stroke.box.height);
  for (const Clue& clue : kClues) {
    const auto occurs = [&](std::string_view word) { return name.find(word) != std::string::npos; };
    if (longer <= clue.longest && std::ranges::any_of(clue.words, occurs)) return clue.look;
  }

  if (shorter <= 5) return Look::Line;
  if (shorter >= 200) return name.ends_with(".jpg") || longer >= 1300 ? Look::Backdrop : Look::Panel;
  if (longer <= 130 && longer <= 1.45 * shorter) return Look::Icon;
  return stroke.use != Use::Picture && stroke.box.height <= 80 && longer <= 260 ? Look::Button : Look::Plate;
}

}  // namespace keel::platform
