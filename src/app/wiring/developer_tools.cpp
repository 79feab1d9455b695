// The developer tools. What they would do is the game's business.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <variant>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "app/connect.h"
#include "app/filling/notices.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/shared.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/npcs.h"
#include "data/config/sprites.h"
#include "data/text/placeholders.h"
#include "data/text/utf8.h"
#include "data/world/map_items.h"
#include "platform/scene/scrolling.h"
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

/// How the next text is added: its size, its alignment and whether the text after it goes on the same line. Its colour
/// is the sliders'.
struct TextStyle {
  int fontSize = 20;
  bool centred = false;
  bool sameLine = false;
};

/// The options of each kind, by their labels, with what each sets.
struct StyleOption {
  const char* label;
  std::function<void(TextStyle&)> sets;
  std::function<bool(const TextStyle&)> chosen;
};

std::vector<StyleOption> styleOptions() {
  std::vector<StyleOption> options;
  for (const int size : {18, 20, 24}) {
    options.push_back({size == 18 ? "Text_18s" : size == 20 ? "Text_20s"
                                                            : "Text_24s",
                       [size](TextStyle& style) { style.fontSize = size; },
                       [size](const TextStyle& style) { return style.fontSize == size; }});
  }
  for (const bool centred : {false, true}) {
    options.push_back({centred ? "Text_Center" : "Text_Left", [centred](TextStyle& style) { style.centred = centred; },
                       [centred](const TextStyle& style) { return style.centred == centred; }});
  }
  for (const bool sameLine : {true, false}) {
    options.push_back({sameLine ? "Text_NoLine" : "Text_NewLine",
                       [sameLine](TextStyle& style) { style.sameLine = sameLine; },
                       [sameLine](const TextStyle& style) { return style.sameLine == sameLine; }});
  }
  return options;
}

/// A channel of the colour from its slider: 0 to 100 per cent is 0 to 255.
std::uint8_t channel(const scene::Node& slider) {
  const double percent = std::clamp(slider.as<scene::SliderNode>()->percent, 0.0, 100.0);
  return static_cast<std::uint8_t>(std::lround(percent * 255 / 100));
}

constexpr std::string_view kBoardText = "ProjectNode_1/panel/scrollView";

/// The texts added so far stand on the board from its top, each in its own colour and size: a text that goes on the
/// same line follows the one before it, and a centred one stands in the middle of its line.
void layOutBoard(Preview& preview, scene::Node& editor) {
  scene::Node& board = editor.at(kBoardText);
  const scene::Size area = board.size.value_or(scene::Size{800, 433});
  constexpr double kMargin = 10;
  double top = area.height - kMargin;
  double lineHeight = 0;
  double x = kMargin;
  bool continues = false;
  for (const auto& child : board.children()) {
    auto* text = child->as<scene::TextNode>();
    if (!text || !text->name.starts_with("added")) continue;
    const scene::Size size = preview.canvas().textSize({.text = text->text, .fontSize = text->fontSize});
    if (!continues) {
      top -= lineHeight;
      lineHeight = 0;
      x = kMargin;
    }
    lineHeight = std::max(lineHeight, size.height);
    const bool centred = text->name == "addedCentred";
    text->anchor = {centred && !continues ? 0.5 : 0, 1};
    text->position = {centred && !continues ? area.width / 2 : x, top};
    x = text->position.x + (centred && !continues ? size.width / 2 : size.width);
    continues = text->tag.value_or(0) == 1;
  }
}

/// A text added to the board, as an announcement file holds it.
struct BoardText {
  scene::Colour colour;
  TextStyle style;
  std::string text;
};

void addToBoard(scene::Node& board, const BoardText& added) {
  const scene::NodeRecord place{.name = added.style.centred ? "addedCentred" : "added",
                                .tag = added.style.sameLine ? 1 : 0,
                                .colour = added.colour};
  board.add(std::make_unique<scene::TextNode>(place, scene::TextRecord{.text = added.text, .fontSize = added.style.fontSize}));
}

/// An announcement file: a text a line, as added, in five fields parted by tabs: the colour as "#RRGGBB", the size
/// (18, 20 or 24), "left" or "centre", "same" where the next text goes on the same line or "new", and the text.
std::string announcementFile(const scene::Node& board) {
  std::string file;
  for (const auto& child : board.children()) {
    const auto* text = child->as<scene::TextNode>();
    if (!text || !text->name.starts_with("added")) continue;
    file += fmt::format("#{:02X}{:02X}{:02X}\t{}\t{}\t{}\t{}\n", text->colour.red, text->colour.green,
                        text->colour.blue, text->fontSize, text->name == "addedCentred" ? "centre" : "left",
                        text->tag.value_or(0) == 1 ? "same" : "new", text->text);
  }
  return file;
}

/// The largest announcement file that is loaded, and the most texts it may hold.
constexpr std::uintmax_t kMaxAnnouncementBytes = 64 * 1024;
constexpr std::size_t kMaxAnnouncementTexts = 200;

/// The texts of an announcement file, or the first fault, naming the file, the line and the field.
std::variant<std::vector<BoardText>, std::string> readAnnouncement(const std::string& path) {
  std::error_code error;
  const std::filesystem::path file(path);
  if (!std::filesystem::exists(file, error)) return fmt::format("{}: no such file", path);
  if (!std::filesystem::is_regular_file(file, error)) return fmt::format("{}: not a file", path);
  const std::uintmax_t bytes = std::filesystem::file_size(file, error);
  if (error) return fmt::format("{}: cannot be read", path);
  if (bytes > kMaxAnnouncementBytes) return fmt::format("{}: larger than {} bytes", path, kMaxAnnouncementBytes);
  std::ifstream in(file, std::ios::binary);
  std::string content(static_cast<std::size_t>(bytes), '\0');
  if (!in.read(content.data(), static_cast<std::streamsize>(content.size()))) return fmt::format("{}: cannot be read", path);
  if (!data::isUtf8(content)) return fmt::format("{}: not UTF-8", path);
  std::vector<BoardText> texts;
  std::size_t lineNumber = 0;
  for (std::size_t start = 0; start < content.size();) {
    const std::size_t end = std::min(content.find('\n', start), content.size());
    std::string_view line(content.data() + start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    const auto fault = [&](std::string_view field, std::string_view why) {
      return fmt::format("{}: line {}: {}: {}", path, lineNumber, field, why);
    };
    std::vector<std::string_view> fields;
    for (std::size_t at = 0; fields.size() < 4;) {
      const std::size_t tab = line.find('\t', at);
      if (tab == std::string_view::npos) break;
      fields.push_back(line.substr(at, tab - at));
      at = tab + 1;
      if (fields.size() == 4) fields.push_back(line.substr(at));
    }
    if (fields.size() != 5) return fault("line", "not five fields parted by tabs");
    BoardText added;
    const std::string_view colour = fields[0];
    if (colour.size() != 7 || colour[0] != '#' ||
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
      return fault("colour", fmt::format("\"{}\" is not #RRGGBB", colour));
    }
    const auto channel = [&](std::size_t at) {
      return static_cast<std::uint8_t>(std::stoi(std::string(colour.substr(at, 2)), nullptr, 16));
    };
    added.colour = {channel(1), channel(3), channel(5)};
    if (fields[1] != "18" && fields[1] != "20" && fields[1] != "24") {
      return fault("size", fmt::format("\"{}\" is not 18, 20 or 24", fields[1]));
    }
    added.style.fontSize = std::stoi(std::string(fields[1]));
    if (fields[2] != "left" && fields[2] != "centre") return fault("alignment", fmt::format("\"{}\" is not left or centre", fields[2]));
    added.style.centred = fields[2] == "centre";
    if (fields[3] != "same" && fields[3] != "new") return fault("next", fmt::format("\"{}\" is not same or new", fields[3]));
    added.style.sameLine = fields[3] == "same";
    if (fields[4].find_first_not_of(' ') == std::string_view::npos) return fault("text", "empty");
    if (fields[4].find('\t') != std::string_view::npos) return fault("text", "holds a tab");
    added.text = fields[4];
    if (texts.size() == kMaxAnnouncementTexts) return fault("line", fmt::format("more than {} texts", kMaxAnnouncementTexts));
    texts.push_back(std::move(added));
  }
  return texts;
}

/// Shows a file that would be written, under its path, in the window of explanations, its lines in an area that
/// scrolls where they run past the window's block. The area scrolls only up and down, so a line longer than its width,
/// such as one of very long numbers, wraps inside it.
void showFileToWrite(Preview& preview, const std::string& path, const std::string& content) {
  showExplanation(preview, path, "", [content](Preview& preview, scene::Node& window) {
    scene::Node& block = window.at("bg/(placed)/Node");
    auto& body = block.at<scene::TextNode>("Text_2");
    body.visible = false;
    const scene::Size area = body.size.value_or(scene::Size{744, 198});
    scene::TextRecord lines = body;
    lines.text = content;
    lines.runs.clear();
    lines.fixedBox = true;
    const double height = std::max(area.height, preview.canvas().wrappedSize(lines, area.width).height);
    scene::ScrollRecord scrolls;
    scrolls.innerSize = {area.width, height};
    const scene::NodeRecord place{.name = "fileLines",
                                  .touch = true,
                                  .position = {body.position.x, body.position.y - area.height},
                                  .size = area};
    scene::Node& scroller = block.add(std::make_unique<scene::ScrollNode>(place, scrolls));
    scene::NodeRecord text = body;
    text.name = "lines";
    text.visible = true;
    text.position = {0, height};
    text.anchor = {0, 1};
    text.size = scene::Size{area.width, height};
    scroller.add(std::make_unique<scene::TextNode>(text, lines));
  });
}

/// The editor composes an announcement on the board above it: each option label chooses how the next text is added and
/// shows green while chosen; a preset puts its colour on the sliders; "해당 텍스트 추가" adds what is typed, "이전 철회"
/// takes the last text back and "전부 초기화" clears the board. Sending to the zones is the server's.
void composesOnTheBoard(Preview& preview, scene::Node& editor) {
  auto style = std::make_shared<TextStyle>();
  const std::vector<StyleOption> options = styleOptions();
  // The preview text stands in the size chosen, as the next text will.
  const auto showChosen = [&editor, style, options] {
    for (const StyleOption& option : options) {
      auto& label = editor.at<scene::TextNode>(option.label);
      label.colour = option.chosen(*style) ? kChosenZone : scene::Colour{};
    }
    editor.at<scene::TextNode>("Text_Color").fontSize = style->fontSize;
  };
  showChosen();
  for (const StyleOption& option : options) {
    whenTapped(editor.at(option.label), [style, sets = option.sets, showChosen] {
      sets(*style);
      showChosen();
    });
  }
  const auto colour = [&editor] {
    return scene::Colour{channel(editor.at("Slider_R")), channel(editor.at("Slider_G")), channel(editor.at("Slider_B"))};
  };
  const auto showColour = [&editor, colour] { editor.at<scene::TextNode>("Text_Color").colour = colour(); };
  showColour();
  for (const char* preset : {"Color1", "Color2", "Color3"}) {
    auto& label = editor.at<scene::TextNode>(preset);
    whenTapped(label, [&editor, &label, showColour] {
      editor.at<scene::SliderNode>("Slider_R").percent = label.colour.red * 100.0 / 255;
      editor.at<scene::SliderNode>("Slider_G").percent = label.colour.green * 100.0 / 255;
      editor.at<scene::SliderNode>("Slider_B").percent = label.colour.blue * 100.0 / 255;
      showColour();
    });
  }
  preview.everyFrame(editor, [showColour](double) { showColour(); });
  scene::Node& board = editor.at(kBoardText);
  whenTapped(editor.at("Button_Commit"), [&preview, &editor, &board, style, colour] {
    auto& field = editor.at<scene::TextField>("textField");
    if (field.text.find_first_not_of(' ') == std::string::npos) return;
    addToBoard(board, {.colour = colour(), .style = *style, .text = field.text});
    field.text.clear();
    layOutBoard(preview, editor);
  });
  const auto added = [&board] {
    std::vector<scene::Node*> texts;
    for (const auto& child : board.children()) {
      if (child->name.starts_with("added")) texts.push_back(child.get());
    }
    return texts;
  };
  whenTapped(editor.at("Button_Cancel"), [&preview, &editor, added] {
    if (const std::vector<scene::Node*> texts = added(); !texts.empty()) texts.back()->detach();
    layOutBoard(preview, editor);
  });
  whenTapped(editor.at("Button_Reset"), [&preview, &editor, added] {
    for (scene::Node* text : added()) text->detach();
    layOutBoard(preview, editor);
  });
  // The preview writes no files: an export shows the file that it would write into the export folder, under its
  // name there.
  whenTapped(editor.at("Button_Out"), [&preview, &editor, &board] {
    showFileToWrite(preview, editor.at<scene::TextNode>("Text_24_Copy_Copy_0").text + "callBoard.txt",
                    announcementFile(board));
  });
  // Loading reads the file whose path is typed in the field, and puts its texts on the board in place of those added;
  // a file that cannot be read whole leaves the board as it stands and says why.
  whenTapped(editor.at("Button_Import"), [&preview, &editor, &board, added] {
    auto& field = editor.at<scene::TextField>("textField");
    if (field.text.find_first_not_of(' ') == std::string::npos) return;
    auto loaded = readAnnouncement(field.text);
    if (const auto* fault = std::get_if<std::string>(&loaded)) {
      showToast(preview, *fault);
      return;
    }
    for (scene::Node* text : added()) text->detach();
    for (const BoardText& text : std::get<std::vector<BoardText>>(loaded)) addToBoard(board, text);
    field.text.clear();
    layOutBoard(preview, editor);
  });
}

// The board stands as it is built, its own button the way out, with every control of the editor over it.
const Wiring announcementEditor = wiring("ui/login/callBoardEditor").of({
    each(1, 26, madeTouchable("Text_#", "a zone is chosen by a tap on its label, which turns green")),
    each({"Text_18s", "Text_20s", "Text_24s", "Text_Left", "Text_Center", "Text_NoLine", "Text_NewLine"}, madeTouchable("#", "an option of the next text is chosen by a tap on its label, which turns green")),
    each(1, 3, madeTouchable("Color#", "a preset puts its colour on the sliders")),
    fitsTitles(),
    runs(offerTextEntry),
    runs(choosesZones),
    runs(composesOnTheBoard),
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

/// The layout files of a folder, in order.
std::vector<std::string> filesIn(const layout::Catalogue& layouts, std::string_view folder) {
  std::vector<std::string> files;
  for (const std::string& path : layouts.paths()) {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && std::string_view(path).substr(0, slash) == folder) files.push_back(path);
  }
  std::ranges::sort(files);
  return files;
}

/// Builds every layout of a folder afresh from its description, as loading it does, unwired and shown nowhere, and says
/// how many were built, or the first that was not.
void loadFolder(Preview& preview, const std::string& folder) {
  const std::vector<std::string> files = filesIn(preview.catalogue(), folder);
  for (const std::string& file : files) {
    try {
      preview.catalogue().create(file);
    } catch (const std::exception& error) {
      showToast(preview, fmt::format("{}: {}", file, error.what()));
      return;
    }
  }
  showToast(preview, fmt::format("{}: {} layouts built", folder, files.size()));
}

/// Opens a layout file over the search, closing it first where it is open, so that it stands built afresh.
void loadFile(Preview& preview, const std::string& file) {
  if (scene::Node* open = preview.findOpen(file)) preview.close(*open);
  try {
    preview.open(file);
  } catch (const std::exception& error) {
    showToast(preview, fmt::format("{}: {}", file, error.what()));
  }
}

/// A row's name stands between its caption and its first button: a long one is set smaller, and one still too long
/// loses its beginning to "…", so that the end of the path, the file's or folder's own name, stays in view.
void showNameInCell(Preview& preview, scene::Node& row, const std::string& name) {
  constexpr double kClear = 8;
  auto& text = row.at<scene::TextNode>("Text_1_Copy");
  const scene::Node& button = row.at("Button_1");
  const double room = button.position.x - button.extent(preview.canvas()).width * button.anchor.x - text.position.x - kClear;
  text.setText(name);
  fitToWidth(preview.canvas(), text, room);
  std::size_t cut = 0;
  while (cut < name.size() && preview.canvas().textSize(text).width > room) {
    do ++cut;
    while (cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80);
    text.setText("…" + name.substr(cut));
  }
}

/// The search field lies in its frame, with the frame's word centred in it as its prompt, and the folders found are
/// listed below as the words are typed, as many as the list shows. A folder's row loads every layout of the folder, or
/// loads them again, and "목록 열기" lists its files in place of the folders found, each captioned "파일": a file's row
/// opens that layout over the search, built afresh whether loaded or loaded again, and has no list of its own. Typing
/// again searches again.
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
      place, scene::TextFieldRecord{.prompt = prompt.text, .fontSize = prompt.fontSize, .centred = true})));
  auto listRows = std::make_shared<std::function<void(const std::vector<std::string>&, bool)>>();
  *listRows = [&preview, &screen, weakList = std::weak_ptr(listRows)](const std::vector<std::string>& names, bool files) {
    scene::Node& list = scrollingList(preview, screen.at(kFound), "list");
    if (names.empty()) return;
    placeRows(preview, list, rows("", "ui/login/FileListNode", static_cast<int>(names.size())).cell(870, 62));
    const std::vector<scene::Node*> found = rowsOf(list);
    for (std::size_t row = 0; row < found.size(); ++row) {
      scene::Node& shown = *found[row];
      const std::string& name = names[row];
      showNameInCell(preview, shown, name);
      if (files) {
        shown.at<scene::TextNode>("Text_1").setText("파일");
        for (const char* load : {"Button_1", "Button_1_Copy"}) {
          whenTapped(shown.at(load), [&preview, name] { loadFile(preview, name); });
        }
        shown.at<scene::ButtonNode>("Button_2").enabled = false;
        continue;
      }
      for (const char* load : {"Button_1", "Button_1_Copy"}) {
        whenTapped(shown.at(load), [&preview, name] { loadFolder(preview, name); });
      }
      whenTapped(shown.at("Button_2"), [&preview, name, weakList] {
        if (const auto lists = weakList.lock()) (*lists)(filesIn(preview.catalogue(), name), true);
      });
    }
  };
  auto searched = std::make_shared<std::string>();
  preview.everyFrame(screen, [&preview, &field, searched, listRows](double) {
    if (field.text == *searched) return;
    *searched = field.text;
    (*listRows)(foldersMatching(preview.catalogue(), field.text), false);
  });
}

const Wiring fileSearch = wiring("ui/login/FileList").of({runs(searchFiles)});

// The buttons of a row act on what the row names, which the search that holds the row gives them.
const Wiring foundFile = wiring("ui/login/FileListNode").of({
    each({"Button_1", "Button_1_Copy", "Button_2"}, unanswered("#", "the search that holds the row answers it")),
    fitsTitles(),
});

constexpr std::array<const char*, 6> kMapItemValues = {"cityId", "refreshGap", "showHint", "value1", "value2", "value3"};
constexpr std::array<const char*, 3> kMapItemKinds = {"Node_SelectType/type1", "Node_SelectType/type2",
                                                      "Node_SelectType/type3"};

std::string valueField(std::string_view value) { return fmt::format("Node_Edit/{}Field", value); }

/// The six values of a map item are typed over their places, each field prompted with the name of its value, left of
/// and right of the kind buttons that stand between them.
void offerValueEntry(Preview&, scene::Node& editor) {
  constexpr scene::Size kField{92, 34};
  for (const char* value : kMapItemValues) {
    auto& place = editor.at<scene::TextNode>(std::string("Node_Edit/") + value);
    const scene::NodeRecord field{.name = std::string(value) + "Field",
                                  .touch = true,
                                  .position = place.position,
                                  .anchor = {0.5, 0.5},
                                  .size = kField};
    place.parent()->add(std::make_unique<scene::TextField>(field, scene::TextFieldRecord{.prompt = value, .fontSize = 16}));
    // The field shows what is typed; the empty text beneath it has nothing more to say.
    place.visible = false;
  }
}

/// What the editor holds of an item: its kind (none chosen, at first) and its six values.
struct MapItemValues {
  std::optional<std::size_t> kind;
  std::array<std::string, kMapItemValues.size()> values;
};

/// The kind of the item is chosen by a tap on its button, whose title turns green while it is chosen; none is chosen at
/// first. "모듈 설정" keeps the kind and the six values as the template, "불러오기" puts the template back into the
/// fields, and "템플릿 삭제" forgets it; the template lasts while the editor is open. Where confirmed items are written
/// is the game's.
void editsMapItem(Preview& preview, scene::Node& editor) {
  auto chosen = std::make_shared<std::optional<std::size_t>>();
  const scene::Colour unchosen = editor.at<scene::ButtonNode>(kMapItemKinds.front()).titleColour;
  const auto choose = [&editor, chosen, unchosen](std::optional<std::size_t> kind) {
    *chosen = kind;
    for (std::size_t other = 0; other < kMapItemKinds.size(); ++other) {
      editor.at<scene::ButtonNode>(kMapItemKinds[other]).titleColour = kind == other ? kChosenZone : unchosen;
    }
  };
  for (std::size_t kind = 0; kind < kMapItemKinds.size(); ++kind) {
    whenTapped(editor.at(kMapItemKinds[kind]), [choose, kind] { choose(kind); });
  }
  auto kept = std::make_shared<std::optional<MapItemValues>>();
  // Putting back and forgetting grey while no template is kept.
  const auto showKept = [&editor, kept] {
    for (const char* button : {"export", "clearCopy"}) editor.at<scene::ButtonNode>(button).enabled = kept->has_value();
  };
  showKept();
  whenTapped(editor.at("setCopy"), [&editor, chosen, kept, showKept] {
    MapItemValues item{.kind = *chosen, .values = {}};
    for (std::size_t value = 0; value < kMapItemValues.size(); ++value) {
      item.values[value] = editor.at<scene::TextField>(valueField(kMapItemValues[value])).text;
    }
    *kept = std::move(item);
    showKept();
  });
  whenTapped(editor.at("export"), [&editor, choose, kept] {
    if (!*kept) return;
    for (std::size_t value = 0; value < kMapItemValues.size(); ++value) {
      editor.at<scene::TextField>(valueField(kMapItemValues[value])).text = (*kept)->values[value];
    }
    choose((*kept)->kind);
  });
  whenTapped(editor.at("clearCopy"), [kept, showKept] {
    kept->reset();
    showKept();
  });
  // "삭제" deletes the item in hand: its kind and its six values go, and the template stays.
  whenTapped(editor.at("delete"), [&editor, choose] {
    for (const char* value : kMapItemValues) editor.at<scene::TextField>(valueField(value)).text.clear();
    choose(std::nullopt);
  });
  // "확인" checks the item in hand and writes it as a line of the file of edited items; the preview writes no files, so
  // it shows the file that it would write, and the editor closes. An item that does not check says why, and the editor
  // stays open with its values.
  whenTapped(editor.at("confirm"), [&preview, &editor, chosen] {
    std::array<std::string, kMapItemValues.size()> typed;
    for (std::size_t value = 0; value < kMapItemValues.size(); ++value) {
      typed[value] = editor.at<scene::TextField>(valueField(kMapItemValues[value])).text;
    }
    std::optional<data::MapItemKind> kind;
    if (*chosen) kind = static_cast<data::MapItemKind>(**chosen + 1);
    const auto item = data::readMapItemDraft(kind, typed);
    if (const auto* fault = std::get_if<std::string>(&item)) {
      showToast(preview, *fault);
      return;
    }
    const std::string line = data::mapItemLine(std::get<data::MapItemDraft>(item)) + "\n";
    // Closing frees this handler with the editor: what comes after holds nothing of it.
    Preview& owner = preview;
    owner.close(editor);
    showFileToWrite(owner, "mapItem.json", line);
  });
}

// Where the edited items go is the game's; the preview shows the file of them that it would write.
const Wiring mapItemEditor = wiring("ui/login/register3").of({
    unanswered("Image_1", "the backdrop keeps the touches that fall on the popup in it"),
    fitsTitles(),
    runs(offerValueEntry),
    runs(editsMapItem),
});

/// A value of the anchor, or of the scale, to the hundredth, as the controls leave it.
std::string anchorText(double value) { return data::roundedText(value, 2); }

/// The delay of an action: the seconds after its start at which the first timed call of its script falls due, and
/// "-1" for none, as the tool starts.
std::string delayText(const data::SpriteAction& action) {
  if (action.script) {
    for (const data::SpriteCall& call : *action.script) {
      if (call.delay) return fmt::format("{}", *call.delay);
    }
  }
  return "-1";
}

/// The multiplier that the scale slider gives: 1 at its middle, 0 to 2 over its length.
double scaleOf(const scene::SliderNode& slider) { return std::clamp(slider.percent, 0.0, 100.0) / 50; }

/// The effect that the adjuster's replay plays.
constexpr std::string_view kReplayed = "replayed";

/// The replay plays the first effect of the skill shown anew, on the tile's dot, anchored as tuned and at the slider's
/// scale, in place of the one played before: the preview marks where an effect plays, as it marks every effect. A skill
/// that plays none replays nothing.
void replaysTheSkill(Preview& preview, scene::Node& adjuster, std::function<scene::Vec2()> anchor) {
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(preview.sample().captain.id);
  const data::HeroSkill* skill = captain ? preview.tables().load(data::Config_HeroSkill).find(captain->sk1) : nullptr;
  if (!skill || skill->effect.empty() || skill->effect.front() == data::kNone) return;
  whenTapped(adjuster.at("Button_Again"), [&adjuster, anchor = std::move(anchor), effect = skill->effect.front()] {
    if (scene::Node* played = adjuster.find(kReplayed)) played->detach();
    const scene::Node& dot = adjuster.at("Image_Dot");
    const scene::Size tile = adjuster.at("Image_Tile").size.value_or(scene::Size{});
    const double times = scaleOf(adjuster.at<scene::SliderNode>("Slider_Scale"));
    const scene::NodeRecord place{
        .name = std::string(kReplayed), .position = dot.position, .scale = {times, times}, .anchor = anchor(), .size = tile};
    adjuster.add(std::make_unique<scene::SkillAni>(place, scene::EffectRecord{effect}));
  });
}

/// The adjuster tunes the first model of the sprite table, or the default actions where the table has none: each
/// action button shows that action's vertical anchor and delay, its title green while it is chosen, and the step
/// buttons move either anchor by 0.1 for the run, or by the fine step of 0.01 while it is on. The first mode tunes the
/// vertical anchor of the chosen action alone, and is shown again when that action is chosen again; the second tunes
/// all the model's actions together. What is tuned, the direction and the mode are the tool's view, kept in hundredths,
/// so that they outlast a refill. The skill shown is the main skill of the sample's own captain; where tuned values go
/// is the game's.
void tuneFirstModel(Preview& preview, scene::Node& adjuster) {
  if (const data::Hero* captain = preview.tables().load(data::Config_Hero).find(preview.sample().captain.id)) {
    adjuster.at<scene::TextNode>("Text_Id").setText(std::to_string(captain->sk1));
  }
  const auto& models = preview.tables().load(data::Config_SpriteData);
  struct Tuning {
    data::SpriteModel model;
    std::string action = "idle";
  };
  auto tuning = std::make_shared<Tuning>(Tuning{models.empty() ? data::getDefaultAction(0) : *models.begin()});
  const auto hundredths = [](double value) { return static_cast<int>(std::lround(value * 100)); };
  const auto kept = [&preview, &adjuster](const std::string& name) -> std::optional<int> {
    const Preview::View& view = preview.view(adjuster);
    const auto found = view.find(name);
    return found == view.end() ? std::nullopt : std::optional<int>(found->second);
  };
  for (auto& [action, anchor] : tuning->model.action) {
    if (const auto tuned = kept("apy " + action)) anchor.apy = *tuned / 100.0;
  }
  constexpr std::array<std::pair<const char*, const char*>, 5> kActions = {{{"Button_Idle", "idle"},
                                                                            {"Button_Run", "run"},
                                                                            {"Button_Attack", "attack"},
                                                                            {"Button_Stuck", "stuck"},
                                                                            {"Button_Die", "die"}}};
  if (const auto chosen = kept("action"); chosen && *chosen >= 0 && *chosen < std::ssize(kActions)) {
    tuning->action = kActions[static_cast<std::size_t>(*chosen)].second;
  }
  auto& apx = adjuster.at<scene::TextNode>("Text_Apx");
  auto& apy = adjuster.at<scene::TextNode>("Text_Apy");
  apx.setText(anchorText(kept("apx").value_or(0) / 100.0));
  auto& delay = adjuster.at<scene::TextNode>("Text_Time");
  const scene::Colour unchosen = adjuster.at<scene::ButtonNode>(kActions.front().first).titleColour;
  const auto show = [&adjuster, &apy, &delay, tuning, kActions, unchosen] {
    const auto found = tuning->model.action.find(tuning->action);
    if (found != tuning->model.action.end()) {
      apy.setText(anchorText(found->second.apy));
      delay.setText(delayText(found->second));
    }
    for (const auto& [button, action] : kActions) {
      adjuster.at<scene::ButtonNode>(button).titleColour = action == tuning->action ? kChosenZone : unchosen;
    }
  };
  show();
  for (std::size_t at = 0; at < kActions.size(); ++at) {
    whenTapped(adjuster.at(kActions[at].first), [&preview, &adjuster, show, tuning, at, chosen = std::string(kActions[at].second)] {
      tuning->action = chosen;
      preview.view(adjuster)["action"] = static_cast<int>(at);
      show();
    });
  }
  // One direction and one mode are chosen at a time, the first of each at first, their titles green while chosen.
  const auto choosesOne = [&preview, &adjuster, unchosen](std::string key, std::vector<std::string> buttons) {
    const auto light = [&adjuster, unchosen, buttons](int chosen) {
      for (std::size_t at = 0; at < buttons.size(); ++at) {
        adjuster.at<scene::ButtonNode>(buttons[at]).titleColour = chosen == static_cast<int>(at) ? kChosenZone : unchosen;
      }
    };
    const Preview::View& view = preview.view(adjuster);
    const auto kept = view.find(key);
    light(kept == view.end() ? 0 : kept->second);
    for (std::size_t at = 0; at < buttons.size(); ++at) {
      whenTapped(adjuster.at(buttons[at]), [&preview, &adjuster, light, key, at] {
        preview.view(adjuster)[key] = static_cast<int>(at);
        light(static_cast<int>(at));
      });
    }
  };
  choosesOne("direction", {"dir1", "dir2", "dir3", "dir4", "dir5", "dir6", "dir7", "dir8"});
  choosesOne("mode", {"Button_Mode1", "Button_Mode2"});
  const auto everyAction = [&preview, &adjuster] {
    const Preview::View& view = preview.view(adjuster);
    const auto mode = view.find("mode");
    return mode != view.end() && mode->second == 1;
  };
  constexpr double kStep = 0.1;
  constexpr double kFineStep = 0.01;
  auto& fine = adjuster.at<scene::TextNode>("Text_Tip");
  fine.setText(kept("fine").value_or(0) ? "on" : "off");
  whenTapped(adjuster.at("Button_Tiny"), [&preview, &adjuster, &fine] {
    fine.setText(fine.text == "on" ? "off" : "on");
    preview.view(adjuster)["fine"] = fine.text == "on";
  });
  const auto step = [&fine] { return fine.text == "on" ? kFineStep : kStep; };
  for (const auto& [button, sign] : {std::pair{"Button_AddX", 1}, {"Button_SubX", -1}}) {
    whenTapped(adjuster.at(button), [&preview, &adjuster, &apx, by = sign, step, hundredths] {
      const double value = std::round((std::strtod(apx.text.c_str(), nullptr) + by * step()) * 100) / 100;
      apx.setText(anchorText(value));
      preview.view(adjuster)["apx"] = hundredths(value);
    });
  }
  for (const auto& [button, sign] : {std::pair{"Button_AddY", 1}, {"Button_SubY", -1}}) {
    whenTapped(adjuster.at(button), [&preview, &adjuster, tuning, by = sign, step, show, hundredths, everyAction] {
      for (auto& [action, anchor] : tuning->model.action) {
        if (action != tuning->action && !everyAction()) continue;
        anchor.apy = std::round((anchor.apy + by * step()) * 100) / 100;
        preview.view(adjuster)["apy " + action] = hundredths(anchor.apy);
      }
      show();
    });
  }
  auto& scale = adjuster.at<scene::SliderNode>("Slider_Scale");
  auto& multiplier = adjuster.at<scene::TextNode>("Text_Mul");
  // After the multiplier, the slider's own place on its length, which the multiplier doubles.
  auto& place = adjuster.at<scene::TextNode>("Text_31");
  // It starts just after the multiplier's box and grows to the right, so that a longer multiplier or place does not
  // run the two together.
  if (multiplier.size) {
    place.anchor.x = 0;
    place.position.x = multiplier.position.x + multiplier.size->width * (1 - multiplier.anchor.x) + 4;
  }
  const auto showScale = [&scale, &multiplier, &place] {
    multiplier.setText(anchorText(scaleOf(scale)));
    place.setText(fmt::format("({}%)", std::lround(std::clamp(scale.percent, 0.0, 100.0))));
  };
  showScale();
  preview.everyFrame(adjuster, [showScale](double) { showScale(); });
  replaysTheSkill(preview, adjuster, [&apx, tuning] {
    const auto found = tuning->model.action.find(tuning->action);
    return scene::Vec2{std::strtod(apx.text.c_str(), nullptr), found == tuning->model.action.end() ? 0 : found->second.apy};
  });
}

const Wiring skillAdjuster = wiring("ui/common/AdjustSkilAni").of({
    fitsTitles(),
    runs(tuneFirstModel),
    closes(""),
    madeTouchable("", "the tool has no close button: a tap above its band leaves it"),
    unanswered("Image_1", "the band takes the touches that fall between its controls"),
});

/// The formation that the editor adjusts, the first of the formations' table, with the moves and turns made on it. The
/// editor's view keeps them by position, own side first: the columns and rows moved ("column2", "row2") and the steps
/// turned ("turn2"), and the position chosen ("chosen").
std::optional<data::Deployment> editedFormation(Preview& preview, const scene::Node& editor) {
  const auto& formations = preview.tables().load(data::Config_PosArr);
  if (formations.begin() == formations.end()) return std::nullopt;
  data::Deployment formation = *formations.begin();
  Preview::View& view = preview.view(editor);
  int position = 0;
  for (auto* side : {&formation.posArr, &formation.ePosArr}) {
    for (data::DeploymentSlot& slot : *side) {
      const std::string at = std::to_string(position++);
      slot = data::movedSlot(slot, view["column" + at], view["row" + at]);
      slot.dir = data::turnedFacing(slot.dir, view["turn" + at]);
    }
  }
  return formation;
}

/// The position chosen of a formation, by its number counted over both sides, own side first.
data::DeploymentSlot& chosenSlot(data::Deployment& formation, int chosen) {
  const auto own = static_cast<int>(formation.posArr.size());
  return chosen < own ? formation.posArr.at(static_cast<std::size_t>(chosen))
                      : formation.ePosArr.at(static_cast<std::size_t>(chosen - own));
}

int positionsOf(const data::Deployment& formation) {
  return static_cast<int>(formation.posArr.size() + formation.ePosArr.size());
}

/// The line over the cross names the position chosen, its side and its number there, with its tile and facing; a tap
/// on it chooses the next position, round from the own side's first after the enemy's last.
void showFormation(Preview& preview, scene::Node& editor) {
  scene::Node* line = editor.find("formationLine");
  if (!line) {
    line = &editor.add(std::make_unique<scene::TextNode>(
        scene::NodeRecord{.name = "formationLine", .touch = true, .position = {10, 330}, .anchor = {0, 0.5}},
        scene::TextRecord{.text = "", .fontSize = 22, .shadow = scene::Shadow{}}));
    whenTapped(*line, [&preview, &editor] {
      const std::optional<data::Deployment> shown = editedFormation(preview, editor);
      int& chosen = preview.view(editor)["chosen"];
      if (shown && positionsOf(*shown) > 0) chosen = (chosen + 1) % positionsOf(*shown);
      showFormation(preview, editor);
    });
  }
  auto& text = static_cast<scene::TextNode&>(*line);
  std::optional<data::Deployment> formation = editedFormation(preview, editor);
  if (!formation || positionsOf(*formation) == 0) {
    text.setText("");
    return;
  }
  const int chosen = preview.view(editor)["chosen"];
  const auto own = static_cast<int>(formation->posArr.size());
  const data::DeploymentSlot& slot = chosenSlot(*formation, chosen);
  text.setText(fmt::format("진형 {} {} {}번 위치: 타일 ({}, {}), 방향 {}", formation->id, chosen < own ? "아군" : "적군",
                           chosen < own ? chosen + 1 : chosen + 1 - own, slot.tile[0], slot.tile[1], slot.dir));
}

/// An arrow moves the position chosen a tile that way, up and right raising its row and column; a turn button turns
/// its facing a step, clockwise or not. A move past the grid's edge is not kept, so that the way back starts there.
Wire adjusts(std::string_view button, int columns, int rows, int turns) {
  return onTap(button, runs([columns, rows, turns](Preview& preview, scene::Node& editor) {
                 std::optional<data::Deployment> formation = editedFormation(preview, editor);
                 if (!formation || positionsOf(*formation) == 0) return;
                 Preview::View& view = preview.view(editor);
                 const int chosen = view["chosen"];
                 const data::DeploymentSlot& slot = chosenSlot(*formation, chosen);
                 const std::string at = std::to_string(chosen);
                 if (data::movedSlot(slot, columns, rows).tile != slot.tile) {
                   view["column" + at] += columns;
                   view["row" + at] += rows;
                 }
                 view["turn" + at] += turns;
                 showFormation(preview, editor);
               }));
}

/// "수출" writes the formations' table with the formation as it now stands, into the table's own file; the preview
/// writes no files, so it shows the file that it would write, and the editor closes.
void exportsTheFormation(Preview& preview, scene::Node& editor) {
  whenTapped(editor.at("Button_Output"), [&preview, &editor] {
    const std::optional<data::Deployment> edited = editedFormation(preview, editor);
    std::vector<std::string> lines;
    for (const data::Deployment& formation : preview.tables().load(data::Config_PosArr)) {
      lines.push_back("  " + data::deploymentLine(edited && formation.id == edited->id ? *edited : formation));
    }
    const std::string file = fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n"));
    // Closing frees this handler with the editor: what comes after holds nothing of it.
    Preview& owner = preview;
    owner.close(editor);
    showFileToWrite(owner, "Config_PosArr.json", file);
  });
}

// The editor lies over the sea of the first stage, where a fleet stands in its formation at the start of a battle.
const Wiring formationEditor = wiring("ui/battle/EditArmyUI").of({
    over("battleField/BattleField2"),
    fitsTitles(),
    runs(showFormation),
    adjusts("Button_Up", 0, 1, 0),
    adjusts("Button_Down", 0, -1, 0),
    adjusts("Button_Left", -1, 0, 0),
    adjusts("Button_Right", 1, 0, 0),
    adjusts("Button_Turn1", 0, 0, 1),
    adjusts("Button_Turn2", 0, 0, -1),
    runs(exportsTheFormation),
});

// The creator's button builds the world map from its tables, as the game enters it, and opens it; below the level at
// which the main screen's switch turns to the map, it refuses as the switch does.
const Wiring mapCreator = wiring("ui/common/creatorMap").of({
    closes(""),
    madeTouchable("", "the tool has no close button: a tap beside its button leaves it"),
    opensFeature("Button_1", "WORLDMAP", "buttonChange"),
});

}  // namespace
}  // namespace keel::app
