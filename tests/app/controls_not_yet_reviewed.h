#pragma once

// What the check of the controls found when it was first written, and that nobody has yet read against what the game
// does with it: each entry is "layout path", grouped by the layouts' folders. Take an entry out once it is mended, or
// marked in its feature's wiring with `madeTouchable` or `unanswered` and the reason; the check says when an entry is
// no longer found.

#include <set>
#include <string>

namespace keel::app {

/// Nodes that their layouts leave untouchable and that the wiring makes answer a touch.
inline const std::set<std::string> kTapsNotYetReviewed = {
    // mapField/CityWarMap
    "mapField/CityWarMap ",
    // ui/PlayerInfo
    "ui/PlayerInfo/PlayerPortraitItem Image_Bg",
    // ui/common
    "ui/common/AcquireHero Node_info/job_bg",
    "ui/common/AcquireHero Node_info/skillbg",
    "ui/common/AcquireItemsFirstPass ",
    "ui/common/AcquireItemsSimple ",
    "ui/common/AdjustSkilAni ",
    "ui/common/BatPowerUp ",
    "ui/common/CommonBack Image_kongbai",
    "ui/common/CommonBack node_top/Image_30",
    "ui/common/CommonBack node_top/Image_HeadIcon",
    "ui/common/CommonBack node_top/LoadingBar_Exp",
    "ui/common/CommonBack node_top/Text_Level",
    "ui/common/CommonBack node_top/expBuff",
    "ui/common/CommonBack node_top/lbl_name",
    "ui/common/HeroHeadSimple2 Image_Quality",
    "ui/common/LegionUp ",
    "ui/common/NodeTop Image_q",
    "ui/common/creatorMap ",
    // ui/farm
    "ui/farm/BoatHuanHua panel/downArrow",
    "ui/farm/BoatHuanHua panel/upArrow",
    // ui/home
    "ui/home/ChatNode1 head",
    "ui/home/ChatNodePersonal head",
    "ui/home/ChatNodeWorld head",
    "ui/home/HandBook ",
    "ui/home/MailMemItem ImgUnSel",
    "ui/home/MailSelItem ImgUnSel",
    "ui/home/PayNode1 Image_2",
    "ui/home/PayNode2 Image_35",
    "ui/home/PlayerSysJobAdvanceItem Image_job",
    "ui/home/PlayerSysTreasureNode Image_1",
    "ui/home/Sign ",
    "ui/home/Sign panel/leiji",
    "ui/home/Sign panel/qiandao",
    "ui/home/SignR ",
    "ui/home/ZhanguRechargeInfo ",
    // ui/logo
    "ui/logo/LogoUI ",
};

/// Nodes that take touches and answer none.
inline const std::set<std::string> kUnansweredNotYetReviewed = {
    // homeStyle/HomeStyle1
    "homeStyle/HomeStyle1 bg",
    // ui/common
    "ui/common/AcquireItems Panel_1",
    "ui/common/AcquireItems panel/Button_Again",
    "ui/common/AcquireItems panel/Image_Content",
    "ui/common/AdjustSkilAni Button_Again",
    "ui/common/AdjustSkilAni Button_Mode1",
    "ui/common/AdjustSkilAni Button_Mode2",
    "ui/common/AdjustSkilAni Button_Tiny",
    "ui/common/AdjustSkilAni Image_1",
    "ui/common/AdjustSkilAni dir1",
    "ui/common/AdjustSkilAni dir2",
    "ui/common/AdjustSkilAni dir3",
    "ui/common/AdjustSkilAni dir4",
    "ui/common/AdjustSkilAni dir5",
    "ui/common/AdjustSkilAni dir6",
    "ui/common/AdjustSkilAni dir7",
    "ui/common/AdjustSkilAni dir8",
    "ui/common/CharHeadNode2 Quality",
    "ui/common/CharHeadNode4 Quality",
    "ui/common/CharHeadNode5 Quality",
    "ui/common/CommonBack Button_Change",
    "ui/common/CommonBack node_top",
    "ui/common/CommonMenu Button_Change",
    "ui/common/Icon bg",
    "ui/common/IconHero bg",
    "ui/common/IconHero layout",
    "ui/common/ItemInfo Image_49",
    "ui/common/ItemInfoSimple Image_49",
    "ui/common/LayerCartoon Node_cover/img_cover_bottom",
    "ui/common/LayerCartoon Node_cover/img_cover_left",
    "ui/common/LayerCartoon Node_cover/img_cover_right",
    "ui/common/LayerCartoon Node_cover/img_cover_top",
    "ui/common/TalkBox mask",
    "ui/common/TalkBoxNodeLeft Layout",
    "ui/common/TalkBoxNodeRight Layout",
    "ui/common/creatorMap Button_1",
    // ui/farm
    "ui/farm/BoatHuanHuaItem Layer_Touch",
    // ui/home
    "ui/home/BuyValueGiftBag panel/submit",
    "ui/home/ChatExpress Image_1",
    "ui/home/ChatNode panel/InputText",
    "ui/home/ChatNode panel/chatSence",
    "ui/home/ChatNode panel/dui3",
    "ui/home/ChatNodeFriendItem item/Button_1",
    "ui/home/ChatNodeFriendItem item/Button_3",
    "ui/home/ChatSearch SeachBg",
    "ui/home/ChatSearch SeachBg/search/InputBg",
    "ui/home/ListDespNode2 content",
    "ui/home/Mail panel/BtnAcquireAll",
    "ui/home/MailReceive panel/Image_717",
    "ui/home/MailReceive panel/Image_718",
    "ui/home/MailReceive panel/Image_794",
    "ui/home/PayNode Button_5",
    "ui/home/PayNode1 Button_4",
    "ui/home/PlayerSys Image_172/Image_Bg",
    "ui/home/PlayerSysBeauty Image_990",
    "ui/home/PlayerSysBeautyItemNode1 Button_Give",
    "ui/home/PlayerSysBeautyNode1 Button_Give",
    "ui/home/PlayerSysBeautyNode2 Button_Say",
    "ui/home/PlayerSysBeautyNode2 Button_Say_Onekey",
    "ui/home/PlayerSysGemsAttr Image_652_0",
    "ui/home/PlayerSysGemsAttr Image_652_0_0",
    "ui/home/PlayerSysJobAdvanceNode Button_31",
    "ui/home/PlayerSysJobAttr Image_1",
    "ui/home/PlayerSysJobLvUpLayer panel/Button_32",
    "ui/home/PlayerSysSaddle Button_One",
    "ui/home/PlayerSysSelectSoul Image_34",
    "ui/home/PlayerSysTreasure Image_990",
    "ui/home/Sign panel/leiji/Button_1",
    "ui/home/TimeLimitBag panel/Button_Submit",
    "ui/home/VipNode hbuy",
    "ui/home/VipNode mbuy",
    // ui/loading
    "ui/loading/BattleAttackNode Panel",
    "ui/loading/BattleDefendNode Panel",
    "ui/loading/BattleLoading Image_1",
    "ui/loading/LoadingUI Logo",
    "ui/loading/LoadingUI Panel_1",
    "ui/loading/LoadingUI Panel_1/Panel_2",
    "ui/loading/ShuoMing panel/Image_3",
    // ui/login
    "ui/login/FileListNode Button_1",
    "ui/login/FileListNode Button_1_Copy",
    "ui/login/FileListNode Button_2",
    "ui/login/callBoardEditor Button_Cancel",
    "ui/login/callBoardEditor Button_Commit",
    "ui/login/callBoardEditor Button_Import",
    "ui/login/callBoardEditor Button_Out",
    "ui/login/callBoardEditor Button_Reset",
    "ui/login/register3 Image_1",
    "ui/login/register3 Node_SelectType/type1",
    "ui/login/register3 Node_SelectType/type2",
    "ui/login/register3 Node_SelectType/type3",
    "ui/login/register3 clearCopy",
    "ui/login/register3 delete",
    "ui/login/register3 export",
    "ui/login/register3 setCopy",
};

}  // namespace keel::app
