// The developer tools. What they would do is the game's business.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>

#include <fmt/core.h>

#include "app/connect.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/shared.h"
#include "data/config/sprites.h"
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

/// The text to add is typed at the top of the box that asks for it, with the box's words as the field's prompt.
void offerTextEntry(Preview&, scene::Node& editor) {
  constexpr double kLine = 40;
  auto& box = editor.at<scene::TextNode>("Text_23s");
  box.visible = false;
  const scene::Size area = box.size.value_or(scene::Size{400, kLine});
  const scene::NodeRecord place{.name = "textField",
                                .touch = true,
                                .position = {box.position.x, box.position.y + (area.height - kLine) / 2},
                                .anchor = box.anchor,
                                .size = scene::Size{area.width, kLine}};
  editor.add(std::make_unique<scene::TextField>(place, scene::TextFieldRecord{.prompt = box.text, .fontSize = box.fontSize}));
}

/// A zone label turns green while it is chosen for sending, as the heading over them says, and back when touched again.
constexpr scene::Colour kChosenZone{0, 255, 0};

void choosesZones(Preview&, scene::Node& editor) {
  for (int zone = 1; zone <= 26; ++zone) {
    auto& label = editor.at<scene::TextNode>("Text_" + std::to_string(zone));
    whenTapped(label, [&label, unchosen = label.colour] { label.colour = label.colour == kChosenZone ? unchosen : kChosenZone; });
  }
}

// The board's own button is the way out; it stands aside for the editor's. What the editor builds and sends is the
// game's.
const Wiring announcementEditor = wiring("ui/login/callBoardEditor").of({
    each(1, 26, madeTouchable("Text_#", "a zone is chosen by a tap on its label, which turns green")),
    moves("ProjectNode_1/panel/Button_1", 790, 60),
    fitsTitles(),
    runs(offerTextEntry),
    runs(choosesZones),
});

constexpr std::string_view kFound = "Image_4";

std::string lowered(std::string_view text) {
  std::string low(text);
  std::ranges::transform(low, low.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return low;
}

/// The folders of the layout files whose paths hold the words, upper and lower case alike, in order; none for no words.
std::vector<std::string> foldersMatching(const layout::Catalogue& layouts, std::string_view words) {
  const std::string sought = lowered(words);
  std::set<std::string> folders;
  if (sought.find_first_not_of(' ') == std::string::npos) return {};
  for (const std::string& path : layouts.paths()) {
    if (lowered(path).find(sought) == std::string::npos) continue;
    const std::size_t slash = path.rfind('/');
    folders.insert(slash == std::string::npos ? path : path.substr(0, slash));
  }
  return {folders.begin(), folders.end()};
}

/// The search field lies in its frame, with the frame's word as its prompt, and the folders found are listed below as
/// the words are typed, as many as the list shows.
void searchFiles(Preview& preview, scene::Node& screen) {
  const scene::Node& frame = screen.at("Image_64");
  auto& prompt = screen.at<scene::TextNode>("Text_Label");
  prompt.visible = false;
  const scene::Size box = frame.extent(preview.canvas());
  const scene::NodeRecord place{.name = "searchField",
                                .touch = true,
                                .position = frame.position,
                                .anchor = frame.anchor,
                                .size = scene::Size{box.width * frame.scale.x, box.height * frame.scale.y}};
  auto& field = static_cast<scene::TextField&>(screen.add(std::make_unique<scene::TextField>(
      place, scene::TextFieldRecord{.prompt = prompt.text, .fontSize = prompt.fontSize})));
  auto searched = std::make_shared<std::string>();
  preview.everyFrame(screen, [&preview, &screen, &field, searched](double) {
    if (field.text == *searched) return;
    *searched = field.text;
    const std::vector<std::string> folders = foldersMatching(preview.catalogue(), field.text);
    scene::Node& list = scrollingList(preview, screen.at(kFound), "list");
    if (folders.empty()) return;
    placeRows(preview, list, rows("", "ui/login/FileListNode", static_cast<int>(folders.size())).cell(870, 62));
    const std::vector<scene::Node*> found = rowsOf(list);
    for (std::size_t row = 0; row < found.size(); ++row) found[row]->at<scene::TextNode>("Text_1_Copy").setText(folders[row]);
  });
}

const Wiring fileSearch = wiring("ui/login/FileList").of({runs(searchFiles)});

const Wiring foundFile = wiring("ui/login/FileListNode").of({fitsTitles()});

/// The six values of a map item are typed over their places, each field prompted with the name of its value, left of
/// and right of the kind buttons that stand between them.
void offerValueEntry(Preview&, scene::Node& editor) {
  constexpr scene::Size kField{92, 34};
  for (const char* value : {"cityId", "refreshGap", "showHint", "value1", "value2", "value3"}) {
    auto& place = editor.at<scene::TextNode>(std::string("Node_Edit/") + value);
    const scene::NodeRecord field{.name = std::string(value) + "Field",
                                  .touch = true,
                                  .position = place.position,
                                  .anchor = {0.5, 0.5},
                                  .size = kField};
    place.parent()->add(std::make_unique<scene::TextField>(field, scene::TextFieldRecord{.prompt = value, .fontSize = 16}));
  }
}

// What the kinds, the templates and the confirmation make of the values is the game's.
const Wiring mapItemEditor = wiring("ui/login/register3").of({fitsTitles(), runs(offerValueEntry), closes("confirm")});

/// A value of the anchor, to the hundredth, as the step buttons leave it.
std::string anchorText(double value) { return fmt::format("{}", std::round(value * 100) / 100); }

/// The adjuster tunes the first model of the sprite table, or the default actions where the table has none: each
/// action button shows that action's vertical anchor, and the step buttons move either anchor by 0.1 for the run.
/// Which skill plays, and where tuned values go, are the game's.
void tuneFirstModel(Preview& preview, scene::Node& adjuster) {
  const auto& models = preview.tables().load(data::Config_SpriteData);
  auto model = std::make_shared<data::SpriteModel>(models.empty() ? data::getDefaultAction(0) : *models.begin());
  auto& apx = adjuster.at<scene::TextNode>("Text_Apx");
  auto& apy = adjuster.at<scene::TextNode>("Text_Apy");
  apx.setText(anchorText(0));
  const auto show = [&apy, model](std::string_view action) {
    const auto found = model->action.find(action);
    if (found != model->action.end()) apy.setText(anchorText(found->second.apy));
  };
  show("idle");
  for (const auto& [button, action] : {std::pair{"Button_Idle", "idle"},
                                       {"Button_Run", "run"},
                                       {"Button_Attack", "attack"},
                                       {"Button_Stuck", "stuck"},
                                       {"Button_Die", "die"}}) {
    whenTapped(adjuster.at(button), [show, action] { show(action); });
  }
  for (const auto& [button, text, by] : {std::tuple{"Button_AddX", &apx, 0.1},
                                         {"Button_SubX", &apx, -0.1},
                                         {"Button_AddY", &apy, 0.1},
                                         {"Button_SubY", &apy, -0.1}}) {
    whenTapped(adjuster.at(button), [text, by] { text->setText(anchorText(std::strtod(text->text.c_str(), nullptr) + by)); });
  }
}

const Wiring skillAdjuster = wiring("ui/common/AdjustSkilAni").of({
    fitsTitles(),
    says("Text_Id", "0"),
    runs(tuneFirstModel),
    says("Text_Tip", "off"),
    closes(""),
});

// What a move or a turn applies to is a formation of the battle, which the preview does not hold.
const Wiring formationEditor = wiring("ui/battle/EditArmyUI").of({
    fitsTitles(),
    closes("Button_Output"),
    each({"Up", "Down", "Left", "Right", "Turn1", "Turn2"}, unanswered("Button_#", "it moves the battle's formation")),
});

const Wiring mapCreator = wiring("ui/common/creatorMap").of({closes("")});

}  // namespace
}  // namespace keel::app
