// Trade routes, fisheries and the ports' exchanges.

#include "app/wire.h"

namespace keel::app {
namespace {

const Wiring trade = wiring("ui/business/BusinessRouteUI").of({
    tabs({
        tab("panel/BtnBusinessRoute", rows("panel/layout", "ui/business/BusinessRouteItem", 4).cell(1240, 108)),
        tab("panel/BtnFishProcess", rows("panel/layout", "ui/business/BusinessFishItem", 6).columns(2).cell(620, 140)),
    }),
});

// The row has an event pending, whose mark lies on the recommended level.
const Wiring route = wiring("ui/business/BusinessRouteItem").of({
    hides("text_suggest"),
    toggles("Image_92", "select"),
    opens("btn_event", "BUSINESSEVENT"),
    opens("Button_1", "BUSINESSDISPATCH"),
    opens("startCityName", "BUSINESSTRADEUI"),
    opens("endCityName", "BUSINESSTRADEUI"),
});

const Wiring encounter = wiring("ui/business/BusinessEvent").of({
    shows("panel/icon1"),
    shows("panel/icon2"),
    goesTo("panel/Button_attack", "READYTOBATTLE"),
    closes("panel/Button_run"),
    closes("panel/Button_ok"),
});

// The exchange starts locked. The visit to the captain opens it at once, and an investment opens a route.
const Wiring exchange = wiring("ui/business/BusinessTradeUI").of({
    shows("panel/Image_open"),
    onTap("panel/Image_open/Button_Go", hides("panel/Image_open"), shows("panel/Image_upgrade")),
    opens("panel/Image_upgrade/Button_Upgrade", "BUSINESSOPENLINETIP"),
    goesTo("panel/Button_paoshang", "BUSINESSROUTEUI"),
});

const Wiring routeOpened = wiring("ui/business/BusinessOpenLineTip").of({closes("panel/Button_ok")});

}  // namespace
}  // namespace keel::app
