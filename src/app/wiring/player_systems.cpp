#include "app/wire.h"

namespace keel::app {
namespace {

struct PlayerSystem {
  std::string_view key;
  std::string_view page;
};

constexpr PlayerSystem kSystems[] = {
    {"equip", "ui/home/PlayerSysEquip"},
    {"beauty", "ui/home/PlayerSysBeauty"},
    {"trea", "ui/home/PlayerSysTreasure"},
    {"refineSoul", "ui/home/PlayerSysRefineSoul"},
    {"zhangu", "ui/home/PlayerSysZhangu"},
    {"saddle", "ui/home/PlayerSysSaddle"},
    {"jobAdvance", "ui/home/PlayerSysJobAdvanceNode"},
};

// The frame has no tabs of its own: one for each system is put down its column.
std::vector<Wire> systemTabs() {
  std::vector<Wire> wires;
  std::vector<Wire> members;
  double y = 670;
  for (const auto& [key, page] : kSystems) {
    const std::string path = "Image_172/" + std::string(key);
    wires.push_back(holds("Image_172", "ui/home/PlayerSysButton").named(key).at(0, y -= 84));
    members.push_back(tab(path + "/Button_1", shows(path + "/selected"), holds("panel/Node_Pos", page)));
  }
  wires.push_back(tabs(members));
  return wires;
}

const Wiring frame = wiring("ui/home/PlayerSys").of(systemTabs());

const Wiring beauty = wiring("ui/home/PlayerSysBeauty").of({
    tabs({tab("Button_Gift", shows("ProjectNode_1")), tab("Button_Say", shows("ProjectNode_2"))}),
});

const Wiring gifts = wiring("ui/home/PlayerSysBeautyNode1").of({
    rows("Image_item_list_content", "ui/home/PlayerSysBeautyItemNode1", 3),
});

const Wiring treasure = wiring("ui/home/PlayerSysTreasure").of({
    rows("Image_Bg", "ui/home/PlayerSysTreasureNode", 6).columns(6).cell(160, 140),
    holds("pos", "ui/home/PlayerSysTreasureNode").centred(),
});

const Wiring soulRefining = wiring("ui/home/PlayerSysRefineSoul").of({
    rows("Image_305", "ui/common/Icon", 12).columns(4).cell(112, 112),
    opens("Button_4", "ui/home/PlayerSysSelectSoul"),
});

const Wiring fragmentFilter = wiring("ui/home/PlayerSysSelectSoul").of({
    closes("Button_8"),
    closes("Button_21"),
});

const Wiring goddess = wiring("ui/home/PlayerSysZhangu").of({
    rows("ListView", "ui/home/ZhanguListNode", 8).cell(450, 30).at(-207, 0),
    opens("Button_ok", "ZHANGURECHARGEINFO"),
});

const Wiring goddessPurchase = wiring("ui/home/ZhanguRechargeInfo").of({
    closes("panel/submit"),
    closes(""),
});

const Wiring pets = wiring("ui/home/PlayerSysSaddle").of({
    opens("Button_Huanhua", "PLAYERSYSMOUNTCHANGE"),
});

// The grid alone needs only the short back.
Wire backToGrid(std::string_view button) {
  return onTap(button, hides("panel/Node_Detail"), hides("panel/Image_di_1"), shows("panel/Image_id"));
}

const Wiring rarePets = wiring("ui/home/PlayerSysMountChange").of({
    holds("panel/bg", "ui/home/MountList").at(0, 122),
    holds("panel/bg", "ui/home/MountList").at(0, -8),
    hides("panel/Text_Info"),
    hides("panel/upArrow"),
    hides("panel/downArrow"),
    hides("panel/Node_Detail"),
    hides("panel/Image_di_1"),
    shows("panel/Image_id"),
    onTap("panel/bg", shows("panel/Node_Detail"), shows("panel/Image_di_1"), hides("panel/Image_id")),
    backToGrid("panel/Node_Detail/Button_Cancel"),
    backToGrid("panel/Node_Detail/Button_Submit"),
});

const Wiring petRow = wiring("ui/home/MountList").of({
    holds("Node_1", "ui/home/MountNode"),
    holds("Node_2", "ui/home/MountNode"),
    holds("Node_3", "ui/home/MountNode"),
    holds("Node_4", "ui/home/MountNode"),
});

const Wiring advancement = wiring("ui/home/PlayerSysJobAdvanceNode").of({
    opens("Button_attr", "PLAYERSYSJOBATTR"),
});

const Wiring shipTypeCard = wiring("ui/home/PlayerSysJobAdvanceItem").of({
    opens("Image_job", "PLAYERSYSJOBLVUPLAYER"),
});

const Wiring advancementScreen = wiring("ui/home/PlayerSysJobLvUpLayer").of({
    hides("node_top/bg_top/Image_name_bg/Image_name"),
    rows("left/Image_scrollView_bg", "ui/home/PlayerSysJobTitleItem", 5).cell(170, 80),
});

}  // namespace
}  // namespace keel::app
