// The developer tools. What they would do is the game's business, and titles wider than their buttons are shortened.

#include "app/wire.h"

namespace keel::app {
namespace {

// The board's own button is the way out; it stands aside for the editor's.
const Wiring announcementEditor = wiring("ui/login/callBoardEditor").of({
    moves("ProjectNode_1/panel/Button_1", 790, 60),
    says("Button_Import", "불러오기"),
});

const Wiring fileSearch = wiring("ui/login/FileList").of({rows("Image_4", "ui/login/FileListNode", 8).cell(870, 62)});

const Wiring foundFile = wiring("ui/login/FileListNode").of({says("Button_1", "불러오기"), says("Button_1_Copy", "다시 읽기")});

const Wiring mapItemEditor = wiring("ui/login/register3").of({says("clearCopy", "비우기"), closes("confirm")});

const Wiring skillAdjuster = wiring("ui/common/AdjustSkilAni").of({
    each({"Id", "Apx", "Apy"}, says("Text_#", "0")),
    says("Text_Tip", "off"),
    closes(""),
});

const Wiring formationEditor = wiring("ui/battle/EditArmyUI").of({closes("Button_Output")});

const Wiring mapCreator = wiring("ui/common/creatorMap").of({says("Button_1", "저장"), closes("")});

}  // namespace
}  // namespace keel::app
