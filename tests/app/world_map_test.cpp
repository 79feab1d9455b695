#include "support/player.h"

namespace keel::app {
namespace {

using WorldMapScreens = test::Playing;

constexpr const char* kHunts = "ui/worldMapUI/OrdinaryAndHardInstSelectPanel";
constexpr const char* kSpar = "ui/worldMapUI/QieCuoUI";

// A port's commands lead to its popups, the hunts show the first port's stages, and the captain's daily counts start
// from the tables and keep within them.
TEST_F(WorldMapScreens, ControlsDoWhatThePortsPopupsSay) {
  test::play(*this, {
                        {"PORTFRAME", {}, {}, "panel/Image_3/cityName", "리스본"},
                        {"PORTFRAME", {"panel/Image_165/Button_Qiecuo"}, kSpar},
                        {"PORTFRAME", {"panel/Button_Attack"}, kHunts},
                        {"ui/worldMapUI/CityMenu3", {"Button_JiaoFei"}, kHunts},
                        {"worldMap/WorldMap", {"thumbnail"}, "ui/worldMapUI/NodeWorldMapMini"},
                        {"mapField/FubenMapNode", {"n1/gate/Image_39"}, "mapField/FubenInfo"},
                        {"mapField/FubenInfo", {}, {}, "g3", {}, true},
                        {"mapField/FubenInfo", {}, {}, "g4", {}, false},

                        // The first port's normal hunt shows three rewards and no food cost; the fourth slot is spare.
                        {kHunts, {}, {}, "panel/oBg/oi1/itemNum", "100"},
                        {kHunts, {}, {}, "panel/oBg/oi3/itemNum", "1"},
                        {kHunts, {}, {}, "panel/oBg/oi4", {}, false},
                        {kHunts, {}, {}, "panel/hBg/hi1", {}, true},
                        {kHunts, {}, {}, "panel/hBg/hi4", {}, false},
                        {kHunts, {}, {}, "panel/oBg/text1", "0"},
                        {kHunts, {}, {}, "panel/hBg/text2", "0"},
                        {kHunts, {"panel/oBg/Button_2"}, "ui/instanceMapUI/MopTip"},
                        {kHunts, {"panel/hBg/Button_1b"}, "ui/instanceMapUI/ReadyToBattle"},

                        // The port's captain; ten free spars a day for all ports, ten visits to a captain at no VIP
                        // rank.
                        {kSpar, {}, {}, "panel/heroName", "에드먼드"},
                        {kSpar, {}, {}, "panel/timesLeft", "10"},
                        {kSpar, {}, {}, "panel/baiFangLeft", "10"},
                        {kSpar, {"panel/bf"}, {}, "panel/baiFangLeft", "9"},
                        {kSpar, {"panel/bf", "panel/bf2"}, {}, "panel/baiFangLeft", "0"},
                        {kSpar, {"panel/bf2", "panel/bf"}, {}, "panel/baiFangLeft", "0"},
                        {kSpar, {"panel/Button_Jia"}, {}, "panel/timesLeft", "11"},
                        {kSpar, std::vector<std::string>(11, "panel/Button_Jia"), {}, "panel/timesLeft", "20"},
                        // Each drink fills one more favour mark from the top, and no more than five.
                        {kSpar, {}, {}, "panel/star1", {}, false},
                        {kSpar, {"panel/jingjiu"}, {}, "panel/star1", {}, true},
                        {kSpar, {"panel/jingjiu"}, {}, "panel/star2", {}, false},
                        {kSpar, std::vector<std::string>(6, "panel/jingjiu"), {}, "panel/star5", {}, true},
                        {kSpar, {"panel/qc"}, "ui/instanceMapUI/ReadyToBattle"},
                        {kSpar, {"panel/qc2"}, "ui/instanceMapUI/AutoVisitFightUI"},
                    });
}

}  // namespace
}  // namespace keel::app
