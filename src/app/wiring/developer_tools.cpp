// The developer tools. What they would do is the game's business.

#include "app/preview.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

/// Sets the title of every button in the largest size, up to its own, at which its words stand within the button.
void fitTitles(const Preview& preview, scene::Node& node) {
  constexpr double kMargin = 8;
  if (auto* face = node.as<scene::ButtonNode>(); face && face->size) {
    const auto width = [&] { return preview.canvas().textSize({.text = face->title, .fontSize = face->titleSize}).width; };
    while (face->titleSize > 1 && width() > face->size->width - kMargin) --face->titleSize;
  }
  for (const auto& child : node.children()) fitTitles(preview, *child);
}

Wire fitsTitles() {
  return runs([](Preview& preview, scene::Node& root) { fitTitles(preview, root); });
}

// The board's own button is the way out; it stands aside for the editor's.
const Wiring announcementEditor = wiring("ui/login/callBoardEditor").of({
    moves("ProjectNode_1/panel/Button_1", 790, 60),
    fitsTitles(),
});

const Wiring fileSearch = wiring("ui/login/FileList").of({rows("Image_4", "ui/login/FileListNode", 8).cell(870, 62)});

const Wiring foundFile = wiring("ui/login/FileListNode").of({fitsTitles()});

const Wiring mapItemEditor = wiring("ui/login/register3").of({fitsTitles(), closes("confirm")});

const Wiring skillAdjuster = wiring("ui/common/AdjustSkilAni").of({
    fitsTitles(),
    each({"Id", "Apx", "Apy"}, says("Text_#", "0")),
    says("Text_Tip", "off"),
    closes(""),
});

const Wiring formationEditor = wiring("ui/battle/EditArmyUI").of({fitsTitles(), closes("Button_Output")});

const Wiring mapCreator = wiring("ui/common/creatorMap").of({closes("")});

}  // namespace
}  // namespace keel::app
