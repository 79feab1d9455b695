#include "app/wire.h"

namespace keel::app {
namespace {

/// Hides the nodes that these paths name in each of the eight slots, "#" standing for the slot's number.
std::vector<Wire> hidesInSlots(std::initializer_list<std::string> paths) {
  std::vector<Wire> wires;
  for (int part = 1; part <= 8; ++part) {
    for (std::string path : paths) wires.push_back(hides(path.replace(path.find('#'), 1, std::to_string(part))));
  }
  return wires;
}

// The recycle tab has no back of its own until the game gives it one, so what it covers is hidden.
Wire recycleTab() {
  Wire recycle = tab("Button_i4", shows("node4"), hides("Image_57"), hides("Image_di1"), hides("Text_EquipName"),
                     hides("Button_1"), hides("Button_2"), hides("rightIcon_bg"), hides("rightIcon"), hides("rightIcon1"));
  for (const Wire& wire : hidesInSlots({"I#", "Image_e#", "p#", "e#"})) recycle.parts.push_back(wire);
  return recycle;
}

const Wiring equipment = wiring("ui/home/PlayerSysEquip").of({
    shows("e1/Image_Xuanzhong"),
    says("Text_EquipName", "투구"),
    opens("Button_1", "PLAYERSYSGEMSATTR"),
    opens("Button_2", "PLAYERSYSEQUIPGROUPEFFECT"),
    tabs({
        tab("Button_i1", shows("node1")),
        tab("Button_i2", shows("node2")),
        tab("Button_i3", shows("node3")),
        tab("Button_i5", shows("node5"), shows("Image_209"), shows("Text_name1")),
        recycleTab(),
    }),
});

// A slot and its caption lie on one point: only the strengthening level of the caption is let through.
const Wiring captionedSlots = wiring("ui/home/PlayerSysEquip").of(hidesInSlots({"e#/Image_10", "e#/Text_Lv", "p#/Node_text"}));

const Wiring info = wiring("ui/home/PlayerSysEquipInfoNode1").of({
    opens("Button_2", "PLAYERSYSEQUIPCHANGE"),
});

const Wiring replacement = wiring("ui/home/PlayerSysEquipChange").of({
    rows("panel/Image_4", "ui/home/PlayerSysEquipChangeNode", 8).columns(2).cell(408, 110),
});

// The rows of both lists show an item through the same names.
std::vector<Wire> withSampleItem(std::vector<Wire> wires) {
  wires.insert(wires.end(), {
                                holds("Icon", "ui/home/PlayerSysEquipNode").named("slot"),
                                hides("Icon/slot/Image_Jia"),
                                says("Text_Name", "투구"),
                                says("Text_Info", "품계 1"),
                                says("Text_Attr1", "방어력 +1000"),
                            });
  return wires;
}

const Wiring replacementRow = wiring("ui/home/PlayerSysEquipChangeNode").of(withSampleItem({closes("Button_1")}));

const Wiring recycling = wiring("ui/home/PlayerSysEquipDecompose1").of({
    rows("panel/Image_list_bg", "ui/home/PlayerSysEquipDecomposeNode").cell(408, 110),
    opens("panel/Button_Shop", "SHOPEQUIP"),
});

const Wiring recyclingRow = wiring("ui/home/PlayerSysEquipDecomposeNode").of(withSampleItem({
    hides("Image_Gou"),
    toggles("Image_1", "Image_Gou"),
}));

Wire attributeKind(std::string_view button) {
  return tab(button, shows("panel/Text_Cur1"), shows("panel/Text_Cur7"), shows("panel/Text_Next1"), shows("panel/Text_Next7"));
}

const Wiring resonance = wiring("ui/home/PlayerSysEquipGroupEffect").of({
    tabs({
        attributeKind("panel/Button_1"),
        attributeKind("panel/Button_2"),
        attributeKind("panel/Button_3"),
        tab("panel/Button_4", shows("panel/Node_1"), shows("panel/Node_2")),
    }),
});

const Wiring resonanceSlots = wiring("ui/home/PlayerSysEquipGroupEffect").of(hidesInSlots({"panel/node#/Image_Jia"}));

std::vector<Wire> emptySockets() {
  std::vector<Wire> wires;
  for (const std::string socket : {"Node_2/", "Node_3/"}) {
    for (const char* gemText : {"text_name1", "text_name2", "text_att2"}) wires.push_back(hides(socket + gemText));
    wires.push_back(opens(socket + "Image_di", "PLAYERSYSSELECTGEMS"));
  }
  return wires;
}

Wire gemButtons(std::string_view button, bool shown) {
  const auto show = shown ? shows : hides;
  const auto hide = shown ? hides : shows;
  return onTap(button, show("Node_1/Image_select"), show("Node_LvUp"), hide("Node_Shop"));
}

// The first socket stands for one that holds a gem, the other two for empty ones.
const Wiring gems = wiring("ui/home/PlayerSysEquipInfoNode5").of({
    hides("Node_1/image_add1"),
    hides("Node_1/Text_kezhuangbei"),
    shows("Node_1/Image_306"),
    gemButtons("Node_1/Image_di", true),
    gemButtons("Node_LvUp/Button_1", false),
    gemButtons("Node_LvUp/Button_1_Copy", false),
    opens("Node_Shop/Button_2_Copy", "SHOPGEMS"),
    opens("Node_Shop/Button_2", "PLAYERSYSGEMSYNTHESIS"),
});

const Wiring freeSockets = wiring("ui/home/PlayerSysEquipInfoNode5").of(emptySockets());

const Wiring socket = wiring("ui/home/PlayerSysEquipGemstoneNode").of({
    hides("text_att1"),
});

const Wiring gemSelection = wiring("ui/home/PlayerSysSelectGems").of({
    closes("panel/Button_2"),
    opens("panel/Button_3", "PLAYERSYSGEMSYNTHESIS"),
    opens("panel/Node_1/Button_3_Copy", "SHOPGEMS"),
});

const Wiring gemSynthesis = wiring("ui/home/PlayerSysGemSynthesis").of({
    shows("panel/Image_add1"),
    shows("panel/Image_add2"),
    shows("panel/Image_add3"),
    shows("panel/Image_add4"),
    rows("panel/ScrollView", "ui/common/Icon", 15).columns(5).cell(110, 100),
});

}  // namespace
}  // namespace keel::app
