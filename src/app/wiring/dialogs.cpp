#include "app/wire.h"

namespace keel::app {
namespace {

const Wiring messageBox = wiring("ui/common/MessageBox").of({
    closes("panel/Button_1"),
    closes("panel/Button_2"),
});

}  // namespace
}  // namespace keel::app
