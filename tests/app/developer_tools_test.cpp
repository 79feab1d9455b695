#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "app/wiring/shared.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/world/instances.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace scene;

using DeveloperTools = test::Playing;

TEST_F(DeveloperTools, ButtonsKeepTheirTitles) {
  test::play(*this, {
                        {"CALLBOARDEDITOR", {}, "", "Button_Import", "파일 불러오기"},
                        {"ui/login/FileListNode", {}, "", "Button_1", "파일 불러오는 중"},
                        {"ui/login/FileListNode", {}, "", "Button_1_Copy", "파일 다시 불러오는 중"},
                        {"ui/login/register3", {}, "", "clearCopy", "템플릿 삭제"},
                        {"CREATORMAP", {}, "", "Button_1", "Button"},
                    });
}

// The editor takes the text to add in a field, and its zones turn green while chosen.
TEST_F(DeveloperTools, TheAnnouncementEditorTakesTextAndChoosesZones) {
  Node& editor = preview.open("CALLBOARDEDITOR");
  EXPECT_FALSE(editor.at("Text_23s").visible);
  enter("textField", "점검 안내");
  EXPECT_EQ(editor.at<TextField>("textField").text, "점검 안내");
  const Colour white = editor.at<TextNode>("Text_3").colour;
  tap("Text_3");
  EXPECT_EQ(editor.at<TextNode>("Text_3").colour, (Colour{0, 255, 0}));
  EXPECT_EQ(editor.at<TextNode>("Text_4").colour, white);
  tap("Text_3");
  EXPECT_EQ(editor.at<TextNode>("Text_3").colour, white);
}

// The board under the editor stands as the board's own layout builds it, its confirm button included.
TEST_F(DeveloperTools, TheAnnouncementEditorKeepsTheBoardAsBuilt) {
  Node& editor = preview.open("CALLBOARDEDITOR");
  const std::unique_ptr<Node> board = preview.build("ui/login/callBoard");
  for (const char* node : {"panel/Button_1", "panel/scrollView", "panel/Image_tab_bg"}) {
    EXPECT_EQ(editor.at(std::string("ProjectNode_1/") + node).position, board->at(node).position) << node;
  }
}

// A text is added to the board in the size, alignment and colour chosen, the next on its line or below it as chosen;
// the last is taken back, and a reset clears the board.
TEST_F(DeveloperTools, TheAnnouncementEditorComposesOnTheBoard) {
  Node& editor = preview.open("CALLBOARDEDITOR");
  Node& board = editor.at("ProjectNode_1/panel/scrollView");
  const auto added = [&board] {
    std::vector<TextNode*> texts;
    for (const auto& child : board.children()) {
      if (child->name.starts_with("added")) texts.push_back(child->as<TextNode>());
    }
    return texts;
  };
  EXPECT_EQ(editor.at<TextNode>("Text_20s").colour, (Colour{0, 255, 0}));
  tap("Button_Commit");
  EXPECT_TRUE(added().empty()) << "nothing typed, nothing added";
  tap("Text_24s");
  EXPECT_EQ(editor.at<TextNode>("Text_24s").colour, (Colour{0, 255, 0}));
  EXPECT_NE(editor.at<TextNode>("Text_20s").colour, (Colour{0, 255, 0}));
  tap("Text_NoLine");
  tap("Color2");
  enter("textField", "점검");
  tap("Button_Commit");
  tap("Text_18s");
  tap("Text_NewLine");
  enter("textField", "안내");
  tap("Button_Commit");
  enter("textField", "끝");
  tap("Button_Commit");
  ASSERT_EQ(added().size(), 3U);
  const auto texts = added();
  EXPECT_EQ(texts[0]->text, "점검");
  EXPECT_EQ(texts[0]->fontSize, 24);
  EXPECT_EQ(texts[0]->colour, editor.at<TextNode>("Color2").colour);
  EXPECT_EQ(editor.at<TextField>("textField").text, "");
  // The second goes on the first's line, and the third below them.
  EXPECT_EQ(texts[1]->position.y, texts[0]->position.y);
  EXPECT_GT(texts[1]->position.x, texts[0]->position.x);
  EXPECT_LT(texts[2]->position.y, texts[1]->position.y);
  EXPECT_EQ(texts[2]->fontSize, 18);
  tap("Button_Cancel");
  EXPECT_EQ(added().size(), 2U);
  tap("Button_Reset");
  EXPECT_TRUE(added().empty());
}

// A preset shows its colour on the preview text at once, and a size chosen is the preview text's size.
TEST_F(DeveloperTools, TheAnnouncementEditorPreviewsTheNextTextsColourAndSize) {
  Node& editor = preview.open("CALLBOARDEDITOR");
  const auto& shown = editor.at<TextNode>("Text_Color");
  EXPECT_EQ(shown.colour, (Colour{255, 255, 255}));
  EXPECT_EQ(shown.fontSize, 20);
  tap("Color2");
  EXPECT_EQ(shown.colour, editor.at<TextNode>("Color2").colour);
  EXPECT_EQ(editor.at<SliderNode>("Slider_G").percent, 91 * 100.0 / 255);
  tap("Text_18s");
  EXPECT_EQ(shown.fontSize, 18);
  tap("Text_24s");
  EXPECT_EQ(shown.fontSize, 24);
}

/// The texts on the editor's board, a line each as an announcement file holds them.
std::vector<std::string> boardTexts(Node& editor) {
  std::vector<std::string> texts;
  for (const auto& child : editor.at("ProjectNode_1/panel/scrollView").children()) {
    const auto* text = child->as<TextNode>();
    if (!text || !text->name.starts_with("added")) continue;
    texts.push_back(fmt::format("{} {} {} {} {} {} {}", text->colour.red, text->colour.green, text->colour.blue,
                                text->fontSize, text->name, text->tag.value_or(0), text->text));
  }
  return texts;
}

// An export shows the file that it would write, under its name in the export folder; that file loaded puts the same
// texts back on the board, in place of those added since.
TEST_F(DeveloperTools, TheAnnouncementEditorLoadsWhatItExports) {
  Node& editor = preview.open("CALLBOARDEDITOR");
  tap("Color2");
  tap("Text_24s");
  tap("Text_Center");
  tap("Text_NoLine");
  enter("textField", "점검 안내");
  tap("Button_Commit");
  tap("Text_18s");
  tap("Text_Left");
  tap("Text_NewLine");
  enter("textField", "오후 6시");
  tap("Button_Commit");
  const std::vector<std::string> composed = boardTexts(editor);
  ASSERT_EQ(composed.size(), 2U);
  tap("Button_Out");
  ASSERT_EQ(screen(), "ui/common/ShowInfo");
  EXPECT_EQ(test::textAt(top(), "bg/Text_1"), "E://gonggao//callBoard.txt");
  const std::string file = test::textAt(top(), "bg/(placed)/Node/fileLines/lines");
  EXPECT_EQ(file, "#D85B00\t24\tcentre\tsame\t점검 안내\n#D85B00\t18\tleft\tnew\t오후 6시\n");
  preview.close(top());
  const test::TempFolder folder;
  const std::string path = folder.write("board.txt", file);
  tap("Button_Reset");
  enter("textField", "지울 글");
  tap("Button_Commit");
  enter("textField", path);
  tap("Button_Import");
  EXPECT_EQ(screen(), "ui/login/callBoardEditor");
  EXPECT_EQ(boardTexts(editor), composed);
  EXPECT_EQ(editor.at<TextField>("textField").text, "");
}

// The file that an export would write scrolls where its lines run past the window.
TEST_F(DeveloperTools, TheAnnouncementEditorsExportScrollsWhereItIsLong) {
  preview.open("CALLBOARDEDITOR");
  for (int text = 1; text <= 30; ++text) {
    enter("textField", fmt::format("line {}", text));
    tap("Button_Commit");
  }
  tap("Button_Out");
  auto& lines = top().at<ScrollNode>("bg/(placed)/Node/fileLines");
  EXPECT_GT(lines.innerSize.height, lines.size->height);
  EXPECT_THAT(test::textAt(lines, "lines"), testing::EndsWith("\tline 30\n"));
  EXPECT_FALSE(top().at("bg/(placed)/Node/Text_2").visible);
}

// A file that cannot be loaded whole says why, naming the file and, where a line is at fault, the line and its field,
// and leaves the board as it stands.
TEST_F(DeveloperTools, TheAnnouncementEditorRefusesABadFile) {
  const test::TempFolder folder;
  const std::string good = "#FFFFFF\t20\tleft\tnew\t안내\n";
  struct Case {
    std::string name;
    std::string content;
    std::string says;  ///< After the file's path.
  };
  const std::vector<Case> cases = {
      {"fields.txt", good + "#FFFFFF\t20\tleft\n", ": line 2: line: not five fields parted by tabs"},
      {"colour.txt", "#FFF\t20\tleft\tnew\t안내\n", ": line 1: colour: \"#FFF\" is not #RRGGBB"},
      {"hex.txt", "#GG0000\t20\tleft\tnew\t안내\n", ": line 1: colour: \"#GG0000\" is not #RRGGBB"},
      {"size.txt", "#FFFFFF\t2147483648\tleft\tnew\t안내\n", ": line 1: size: \"2147483648\" is not 18, 20 or 24"},
      {"align.txt", "#FFFFFF\t20\tright\tnew\t안내\n", ": line 1: alignment: \"right\" is not left or centre"},
      {"next.txt", "#FFFFFF\t20\tleft\tno\t안내\n", ": line 1: next: \"no\" is not same or new"},
      {"empty.txt", "\n#FFFFFF\t20\tleft\tnew\t \n", ": line 2: text: empty"},
      {"tab.txt", "#FFFFFF\t20\tleft\tnew\t안\t내\n", ": line 1: text: holds a tab"},
      {"bytes.txt", "#FFFFFF\t20\tleft\tnew\t\xC3\x28\n", ": not UTF-8"},
      {"large.txt", std::string(64 * 1024 + 1, 'a'), ": larger than 65536 bytes"},
  };
  std::string many;
  for (int text = 0; text <= 200; ++text) many += good;
  Node& editor = preview.open("CALLBOARDEDITOR");
  enter("textField", "남은 글");
  tap("Button_Commit");
  const std::vector<std::string> standing = boardTexts(editor);
  const auto loads = [&](const std::string& path) {
    enter("textField", path);
    tap("Button_Import");
    const std::string said = screen() == "ui/common/FloatMessage" ? test::textAt(top(), "TxtMsg") : "";
    if (screen() != "ui/login/callBoardEditor") preview.close(top());
    EXPECT_EQ(boardTexts(editor), standing) << path;
    auto& field = editor.at<TextField>("textField");
    while (field.length() > 0) field.eraseLast();
    return said;
  };
  for (const Case& each : cases) {
    const std::string path = folder.write(each.name, each.content);
    EXPECT_EQ(loads(path), path + each.says);
  }
  const std::string crowded = folder.write("many.txt", many);
  EXPECT_EQ(loads(crowded), crowded + ": line 201: line: more than 200 texts");
  EXPECT_EQ(loads(folder.path() + "/none.txt"), folder.path() + "/none.txt: no such file");
  EXPECT_EQ(loads(folder.path()), folder.path() + ": not a file");
  EXPECT_EQ(loads("/dev/zero"), "/dev/zero: not a file");
}

// The map-item editor takes each of its six values in a field of its own, over its place.
TEST_F(DeveloperTools, TheMapItemEditorTakesItsValues) {
  Node& editor = preview.open("ui/login/register3");
  enter("Node_Edit/cityIdField", "12");
  enter("Node_Edit/value3Field", "7");
  EXPECT_EQ(editor.at<TextField>("Node_Edit/cityIdField").text, "12");
  EXPECT_EQ(editor.at<TextField>("Node_Edit/value3Field").text, "7");
  EXPECT_EQ(editor.at<TextField>("Node_Edit/refreshGapField").text, "");
  // One kind at a time is chosen, its title green.
  const Colour plain = editor.at<ButtonNode>("Node_SelectType/type1").titleColour;
  tap("Node_SelectType/type2");
  tap("Node_SelectType/type3");
  EXPECT_EQ(editor.at<ButtonNode>("Node_SelectType/type3").titleColour, (Colour{0, 255, 0}));
  EXPECT_EQ(editor.at<ButtonNode>("Node_SelectType/type2").titleColour, plain);
}

// "모듈 설정" keeps the kind and the values as the template, "불러오기" puts them back, and "템플릿 삭제" forgets them.
TEST_F(DeveloperTools, TheMapItemEditorKeepsATemplateOfValues) {
  Node& editor = preview.open("ui/login/register3");
  const auto value = [&editor](std::string_view name) {
    return editor.at<TextField>(fmt::format("Node_Edit/{}Field", name)).text;
  };
  const auto kindShown = [&editor](std::string_view kind) {
    return editor.at<ButtonNode>(fmt::format("Node_SelectType/{}", kind)).titleColour == Colour{0, 255, 0};
  };
  const auto enabled = [&editor](std::string_view button) { return editor.at<ButtonNode>(button).enabled; };
  EXPECT_FALSE(enabled("export")) << "no template yet";
  EXPECT_FALSE(enabled("clearCopy")) << "no template yet";
  enter("Node_Edit/cityIdField", "12");
  enter("Node_Edit/value2Field", "300");
  tap("Node_SelectType/type3");
  tap("setCopy");
  EXPECT_TRUE(enabled("export"));
  EXPECT_TRUE(enabled("clearCopy"));
  enter("Node_Edit/cityIdField", "4");
  enter("Node_Edit/showHintField", "1");
  tap("Node_SelectType/type1");
  tap("export");
  EXPECT_EQ(value("cityId"), "12");
  EXPECT_EQ(value("value2"), "300");
  EXPECT_EQ(value("showHint"), "");
  EXPECT_TRUE(kindShown("type3"));
  EXPECT_FALSE(kindShown("type1"));
  // "삭제" deletes the item in hand, and the template stays.
  tap("delete");
  EXPECT_EQ(value("cityId"), "");
  EXPECT_EQ(value("value2"), "");
  EXPECT_FALSE(kindShown("type3"));
  tap("export");
  EXPECT_EQ(value("cityId"), "12");
  tap("clearCopy");
  EXPECT_FALSE(enabled("export")) << "a forgotten template puts nothing back";
}

// "확인" takes an item whose kind is chosen, whose cityId is a port from 1 to 80 and whose other values are whole
// numbers, and shows the line that it would write for it, the editor closed; any other item is refused with the reason,
// in the editor as it was.
TEST_F(DeveloperTools, TheMapItemEditorConfirmsACheckedItem) {
  struct Case {
    const char* kind;
    const char* cityId;
    const char* refreshGap;
    const char* refused;
  };
  for (const Case& item : {
           Case{"", "12", "", "맵 아이템의 종류를 선택하세요."},
           Case{"type1", "", "", "cityId는 1부터 80까지의 항구 번호여야 합니다: \"\""},
           Case{"type1", "0", "", "cityId는 1부터 80까지의 항구 번호여야 합니다: \"0\""},
           Case{"type1", "81", "", "cityId는 1부터 80까지의 항구 번호여야 합니다: \"81\""},
           Case{"type1", "1 2", "", "cityId는 1부터 80까지의 항구 번호여야 합니다: \"1 2\""},
           Case{"type1", "12", "-1", "refreshGap는 0 이상의 정수여야 합니다: \"-1\""},
           Case{"type1", "12", "99999999999", "refreshGap는 0 이상의 정수여야 합니다: \"99999999999\""},
       }) {
    SCOPED_TRACE(item.refused);
    Node& editor = preview.open("ui/login/register3");
    if (*item.kind) tap(std::string("Node_SelectType/") + item.kind);
    enter("Node_Edit/cityIdField", item.cityId);
    enter("Node_Edit/refreshGapField", item.refreshGap);
    tap(editor.at("confirm"));
    ASSERT_EQ(screen(), "ui/common/FloatMessage");
    EXPECT_EQ(test::textAt(top(), "TxtMsg"), item.refused);
    preview.close(top());
    ASSERT_EQ(screen(), "ui/login/register3");
    EXPECT_EQ(editor.at<TextField>("Node_Edit/cityIdField").text, item.cityId);
    preview.close(editor);
  }
  Node& editor = preview.open("ui/login/register3");
  tap("Node_SelectType/type1");
  enter("Node_Edit/cityIdField", "80");
  enter("Node_Edit/value1Field", "7");
  tap(editor.at("confirm"));
  ASSERT_EQ(screen(), "ui/common/ShowInfo");
  EXPECT_EQ(preview.findOpen("ui/login/register3"), nullptr);
  EXPECT_EQ(test::textAt(top(), "bg/Text_1"), "mapItem.json");
  EXPECT_EQ(test::textAt(top(), "bg/(placed)/Node/fileLines/lines"),
            R"({"cityId":80,"type":1,"refreshGap":0,"showHint":0,"value1":7,"value2":0,"value3":0})"
            "\n");
  preview.close(top());

  // The window scrolls only up and down: a line of the longest values wraps inside it, and none of it lies past its
  // right edge.
  Node& longest = preview.open("ui/login/register3");
  tap("Node_SelectType/type1");
  enter("Node_Edit/cityIdField", "80");
  for (const char* field : {"refreshGap", "showHint", "value1", "value2", "value3"}) {
    enter(std::string("Node_Edit/") + field + "Field", "2147483647");
  }
  tap(longest.at("confirm"));
  ASSERT_EQ(screen(), "ui/common/ShowInfo");
  Node& area = top().at("bg/(placed)/Node/fileLines");
  Node& line = area.at("lines");
  const auto boxOf = [&](const Node& node) { return node.toWorld(canvas)(scene::Rect::of(node.extent(canvas))); };
  EXPECT_THAT(test::textAt(line, ""), testing::HasSubstr(R"("value3":2147483647})"));
  EXPECT_LE(boxOf(line).right(), boxOf(area).right());
  EXPECT_GE(boxOf(line).x, boxOf(area).x);
}

// The adjuster shows the vertical anchor of the sprite table's first model for the action chosen, and steps either
// anchor by a tenth, or by a hundredth while the fine step is on.
TEST_F(DeveloperTools, TheAnimationAdjusterStepsTheFirstModelsAnchor) {
  test::play(
      *this,
      {
          {"ADJUSTSKILANI", {}, "", "Text_Apy", "0.54"},
          {"ADJUSTSKILANI", {"Button_AddY"}, "", "Text_Apy", "0.64"},
          {"ADJUSTSKILANI", {"Button_SubY", "Button_SubY"}, "", "Text_Apy", "0.34"},
          {"ADJUSTSKILANI", {"Button_AddY", "Button_Die"}, "", "Text_Apy", "0.54"},
          {"ADJUSTSKILANI", {"Button_SubX"}, "", "Text_Apx", "-0.1"},
          {"ADJUSTSKILANI", {}, "", "Text_Tip", "off"},
          {"ADJUSTSKILANI", {"Button_Tiny", "Button_AddY"}, "", "Text_Apy", "0.55"},
          {"ADJUSTSKILANI", {"Button_Tiny"}, "", "Text_Tip", "on"},
          {"ADJUSTSKILANI", {"Button_Tiny", "Button_Tiny", "Button_SubX"}, "", "Text_Apx", "-0.1"},
          // The delay is the chosen action's first timed call, "-1" for none.
          {"ADJUSTSKILANI", {}, "", "Text_Time", "-1"},
          {"ADJUSTSKILANI", {"Button_Attack"}, "", "Text_Time", "0.2"},
          {"ADJUSTSKILANI", {"Button_Attack", "Button_Die"}, "", "Text_Time", "-1"},
          // The second mode tunes every action together; the first, the chosen one alone.
          {"ADJUSTSKILANI", {"Button_Mode2", "Button_AddY", "Button_Run"}, "", "Text_Apy", "0.64"},
          {"ADJUSTSKILANI", {"Button_Mode2", "Button_Mode1", "Button_AddY", "Button_Run"}, "", "Text_Apy", "0.54"},
          // A tuned anchor is the action's own, and comes back with it.
          {"ADJUSTSKILANI", {"Button_AddY", "Button_Run", "Button_Idle"}, "", "Text_Apy", "0.64"},
          {"ADJUSTSKILANI", {"Button_AddY", "Button_Run"}, "", "Text_Apy", "0.54"},
          // The skill shown is the main skill of the sample's own captain.
          {"ADJUSTSKILANI",
           {},
           "",
           "Text_Id",
           std::to_string(test::shipped(data::Config_Hero).at(preview.sample().captain.id).sk1)},
      });
}

// Of each group of the adjuster's choices one is chosen at a time, its title green, the first at first; the choice
// outlasts a refill.
TEST_F(DeveloperTools, TheAnimationAdjusterShowsOneChoiceOfEachGroup) {
  const std::vector<std::vector<std::string>> groups = {
      {"Button_Idle", "Button_Run", "Button_Attack", "Button_Stuck", "Button_Die"},
      {"dir1", "dir2", "dir3", "dir4", "dir5", "dir6", "dir7", "dir8"},
      {"Button_Mode1", "Button_Mode2"},
  };
  preview.open("ADJUSTSKILANI");
  const auto chosen = [&](const std::vector<std::string>& group) {
    std::vector<std::string> green;
    for (const std::string& button : group) {
      if (preview.findOpen("ui/common/AdjustSkilAni")->at<ButtonNode>(button).titleColour == Colour{0, 255, 0}) {
        green.push_back(button);
      }
    }
    return green;
  };
  for (const auto& group : groups) {
    EXPECT_THAT(chosen(group), testing::ElementsAre(group.front()));
    for (const std::string& button : group) {
      tap(button);
      EXPECT_THAT(chosen(group), testing::ElementsAre(button));
    }
    preview.follow();
    EXPECT_THAT(chosen(group), testing::ElementsAre(group.back())) << "filled again";
  }
}

// The multiplier beside the scale slider is the one that the slider gives: 1 at its middle; after it stands the
// slider's place on its length.
TEST_F(DeveloperTools, TheAnimationAdjusterShowsTheSlidersScale) {
  Node& adjuster = preview.open("ADJUSTSKILANI");
  const auto multiplier = [&] {
    preview.advance(0.1);
    return test::textAt(adjuster, "Text_Mul") + " " + test::textAt(adjuster, "Text_31");
  };
  EXPECT_EQ(multiplier(), "1 (50%)");
  tap(adjuster.at("Slider_Scale"), {0.75, 0.5});
  EXPECT_EQ(multiplier(), "1.5 (75%)");
  tap(adjuster.at("Slider_Scale"), {0, 0.5});
  EXPECT_EQ(multiplier(), "0 (0%)");
  // However the two grow, the slider's place stands clear after the multiplier.
  const auto box = [&](const char* text) {
    const Node& node = adjuster.at(text);
    return node.toWorld(preview.canvas())(scene::Rect::of(node.extent(preview.canvas())));
  };
  for (const double at : {0.0, 0.33, 0.83, 1.0}) {
    tap(adjuster.at("Slider_Scale"), {at, 0.5});
    preview.advance(0.1);
    const scene::Rect drawn = adjuster.at<scene::TextNode>("Text_Mul").bounds(preview.canvas());
    EXPECT_GE(box("Text_31").x, std::max(drawn.right(), box("Text_Mul").right())) << multiplier();
  }
}

// The replay plays the skill's first effect on the tile's dot, anchored and scaled as tuned, in place of the one
// before.
TEST_F(DeveloperTools, TheAdjustersReplayPlaysTheSkillAsTuned) {
  Node& adjuster = preview.open("ADJUSTSKILANI");
  EXPECT_EQ(adjuster.find("replayed"), nullptr);
  tap("Button_AddY");
  tap("Button_SubX");
  tap(adjuster.at("Slider_Scale"), {0.75, 0.5});
  tap("Button_Again");
  const auto played = [&adjuster] {
    std::vector<const SkillAni*> found;
    for (const auto& child : adjuster.children()) {
      if (child->name == "replayed") found.push_back(child->as<SkillAni>());
    }
    return found;
  };
  ASSERT_EQ(played().size(), 1U);
  const SkillAni& effect = *played().front();
  const data::Hero& captain = *test::shipped(data::Config_Hero).find(preview.sample().captain.id);
  EXPECT_EQ(effect.effectId, test::shipped(data::Config_HeroSkill).find(captain.sk1)->effect.front());
  EXPECT_EQ(effect.position, adjuster.at("Image_Dot").position);
  EXPECT_DOUBLE_EQ(effect.anchor.x, -0.1);
  EXPECT_DOUBLE_EQ(effect.anchor.y, 0.64);
  EXPECT_DOUBLE_EQ(effect.scale.x, 1.5);
  tap("Button_AddY");
  tap("Button_Again");
  ASSERT_EQ(played().size(), 1U);
  EXPECT_DOUBLE_EQ(played().front()->anchor.y, 0.74);
}

// The map creator's button opens the world map, built from its tables, from the main ship's level on; below it, it says
// that level, as the main screen's switch does.
TEST_F(DeveloperTools, TheMapCreatorOpensTheWorldMap) {
  const auto& opening = test::shipped(data::Config_GameData).newBie.openLvs.at("buttonChange");
  preview.sample().player.level = opening.lv;
  preview.open("CREATORMAP");
  tap("Button_1");
  EXPECT_EQ(screen(), "worldMap/WorldMap");
  preview.close(top());
  preview.close(top());
  preview.sample().player.level = opening.lv - 1;
  preview.open("CREATORMAP");
  tap("Button_1");
  EXPECT_EQ(screen(), "ui/common/FloatMessage");
  EXPECT_EQ(preview.openLayouts().size(), 2U) << "the map stays shut";
}

/// Sets the developer settings of a set of tables for as long as it lives.
class DeveloperSettings {
 public:
  explicit DeveloperSettings(bool editArmy, data::Tables& tables = test::shippedTables())
      : settings_(tables.edit(data::Config_Sys)), before_(settings_) {
    settings_.showPrint = 0.5;
    settings_.editArmy = editArmy;
  }
  DeveloperSettings(const DeveloperSettings&) = delete;
  DeveloperSettings& operator=(const DeveloperSettings&) = delete;
  ~DeveloperSettings() { settings_ = before_; }

 private:
  data::SystemSettings& settings_;
  data::SystemSettings before_;
};

// The developer switch chooses what "전투 연출" adjusts: the formation while it is on, the map while it is off.
TEST_F(DeveloperTools, TheDeveloperSwitchChoosesTheFormationOrTheMap) {
  for (const auto& [editArmy, opened] : {std::pair{true, "ui/battle/EditArmyUI"}, {false, "ui/common/creatorMap"}}) {
    const DeveloperSettings settings(editArmy);
    preview.open("LOGIN");
    tap("panel/Node_Top/Button_3");
    EXPECT_EQ(screen(), opened) << "editArmy " << editArmy;
    preview.close(top());
    preview.close(top());
  }
}

/// Whether a screen that is open dims what lies beneath it.
bool dimsBeneath(const Node& root) {
  const Node* body = root.parent();
  const Node* layer = body ? body->parent() : nullptr;
  if (!layer) return false;
  return std::ranges::any_of(layer->children(), [body](const auto& child) {
    return child.get() != body && child->visible && child->template as<ImageNode>() != nullptr;
  });
}

// The formation editor has no backdrop: laid over a screen, it leaves the screen as it is, where a popup dims it.
TEST_F(DeveloperTools, TheFormationEditorLeavesTheScreenBeneathUndimmed) {
  preview.open("LOGIN");
  EXPECT_TRUE(dimsBeneath(preview.open("CREATORMAP")));
  EXPECT_FALSE(dimsBeneath(preview.open("EDITARMYUI")));
}

// The search lists the folders of the layout files whose paths hold the words typed, upper and lower case alike.
TEST_F(DeveloperTools, TheFileSearchListsTheFoldersOfWhatIsTyped) {
  Node& search = preview.open("FILELIST");
  const auto found = [&] {
    preview.advance(0.1);
    std::vector<std::string> names;
    Node* list = search.at("Image_4").find("list");
    if (list == nullptr) return names;
    for (Node* row : rowsOf(*list)) names.push_back(test::textAt(*row, "Text_1_Copy"));
    return names;
  };
  EXPECT_THAT(found(), testing::IsEmpty());
  EXPECT_TRUE(search.at<TextField>("searchField").centred) << "the prompt stands in the middle of the field";
  enter("searchField", "FileList");
  EXPECT_THAT(found(), testing::ElementsAre("ui/login"));
  preview.type("zz");
  EXPECT_THAT(found(), testing::IsEmpty());
  for (int erased = 0; erased < 10; ++erased) preview.erase();
  preview.type("ui/");
  // Every folder found is listed, in a list that scrolls past the eight rows that it has room for.
  std::set<std::string> folders;
  for (const std::string& path : preview.catalogue().paths()) {
    if (path.find("ui/") != std::string::npos) folders.insert(path.substr(0, path.rfind('/')));
  }
  ASSERT_GT(folders.size(), 8U);
  EXPECT_THAT(found(), testing::ElementsAreArray(folders));
  auto& list = search.at<ScrollNode>("Image_4/list");
  EXPECT_GT(list.innerSize.height, list.size->height);
}

// A folder's row loads the folder's layouts, or loads them again, and lists its files; a file's row opens that layout
// built afresh, either way, and has no list.
TEST_F(DeveloperTools, TheFileSearchsRowsLoadAndList) {
  Node& search = preview.open("FILELIST");
  const auto row = [&](std::size_t at) -> Node& {
    preview.advance(0.1);
    return *rowsOf(search.at("Image_4/list")).at(at);
  };
  enter("searchField", "ui/login");
  ASSERT_EQ(test::textAt(row(0), "Text_1_Copy"), "ui/login");
  std::vector<std::string> files;
  for (const std::string& path : preview.catalogue().paths()) {
    if (path.starts_with("ui/login/") && path.find('/', 9) == std::string::npos) files.push_back(path);
  }
  std::ranges::sort(files);
  for (const char* load : {"Button_1", "Button_1_Copy"}) {
    tap(row(0).at(load));
    ASSERT_EQ(screen(), "ui/common/FloatMessage") << load;
    EXPECT_EQ(test::textAt(top(), "TxtMsg"), fmt::format("ui/login: {} layouts built", files.size()));
    preview.close(top());
  }
  tap(row(0).at("Button_2"));
  std::vector<std::string> listed;
  for (Node* shown : rowsOf(search.at("Image_4/list"))) {
    EXPECT_EQ(test::textAt(*shown, "Text_1"), "파일");
    EXPECT_FALSE(shown->at<ButtonNode>("Button_2").enabled);
    listed.push_back(test::textAt(*shown, "Text_1_Copy"));
  }
  EXPECT_EQ(listed, files);
  const auto at = std::ranges::find(listed, "ui/login/callBoardEditor");
  ASSERT_NE(at, listed.end());
  Node& file = row(static_cast<std::size_t>(at - listed.begin()));
  tap(file.at("Button_1"));
  EXPECT_EQ(screen(), "ui/login/callBoardEditor");
  enter("textField", "점검");
  preview.close(top());
  tap(file.at("Button_1_Copy"));
  EXPECT_THAT(preview.openLayouts(), testing::ElementsAre("ui/login/FileList", "ui/login/callBoardEditor"));
  EXPECT_EQ(top().at<TextField>("textField").text, "") << "opened afresh";
}

// A name longer than its cell is set smaller or loses its beginning, and ends before the row's first button.
TEST_F(DeveloperTools, TheFileSearchsNamesEndBeforeTheirButtons) {
  Node& search = preview.open("FILELIST");
  enter("searchField", "ui/business");
  preview.advance(0.1);
  tap(rowsOf(search.at("Image_4/list")).at(0)->at("Button_2"));
  const std::vector<Node*> files = rowsOf(search.at("Image_4/list"));
  ASSERT_FALSE(files.empty());
  bool tried = false;
  for (Node* row : files) {
    auto& name = row->at<TextNode>("Text_1_Copy");
    const Node& button = row->at("Button_1");
    const double end = name.position.x + preview.canvas().textSize(name).width;
    EXPECT_LT(end, button.position.x - button.extent(preview.canvas()).width / 2) << name.text;
    tried = tried || name.text == "ui/business/BusinessOpenLineTip";
  }
  EXPECT_TRUE(tried);
}

/// The buttons under a node whose titles run past their own edges.
// The arrows and turns act on the position chosen in the editor's own record of the formation, which a refill keeps;
// the line names the position, and a tap on it chooses the next. The export shows the table as it would be written.
TEST_F(DeveloperTools, TheFormationEditorMovesTurnsAndExportsThePositionChosen) {
  const auto line = [&] { return test::textAt(top(), "formationLine"); };
  preview.open("EDITARMYUI");
  EXPECT_EQ(line(), "진형 25 아군 1번 위치: 타일 (8, 7), 방향 6");
  tap("Button_Up");
  tap("Button_Right");
  tap("Button_Right");
  tap("Button_Turn1");
  tap("Button_Turn1");
  tap("Button_Turn1");
  EXPECT_EQ(line(), "진형 25 아군 1번 위치: 타일 (10, 8), 방향 1");
  tap("Button_Turn2");
  tap("Button_Left");
  tap("Button_Down");
  EXPECT_EQ(line(), "진형 25 아군 1번 위치: 타일 (9, 7), 방향 8");
  preview.follow();
  EXPECT_EQ(line(), "진형 25 아군 1번 위치: 타일 (9, 7), 방향 8") << "the view is kept";
  // The third own position stands on the first row: a move down is not taken, nor kept for the way back.
  tap("formationLine");
  tap("formationLine");
  EXPECT_EQ(line(), "진형 25 아군 3번 위치: 타일 (9, 1), 방향 6");
  tap("Button_Down");
  tap("Button_Down");
  tap("Button_Down");
  EXPECT_EQ(line(), "진형 25 아군 3번 위치: 타일 (9, 0), 방향 6");
  tap("Button_Up");
  EXPECT_EQ(line(), "진형 25 아군 3번 위치: 타일 (9, 1), 방향 6");
  for (int step = 0; step < 4; ++step) tap("formationLine");
  EXPECT_EQ(line(), "진형 25 적군 1번 위치: 타일 (11, 14), 방향 2");
  for (int step = 0; step < 5; ++step) tap("formationLine");
  EXPECT_EQ(line(), "진형 25 아군 1번 위치: 타일 (9, 7), 방향 8") << "round again";

  tap("Button_Output");
  EXPECT_EQ(test::textAt(top(), "bg/Text_1"), "Config_PosArr.json");
  const std::string file = test::textAt(top(), "bg/(placed)/Node/fileLines/lines");
  EXPECT_TRUE(file.starts_with(R"([
  {"id": 25, "posArr": [{"tile": [9, 7], "dir": 8, "party": 1, "friendlyPartys": [1, 3]}, {"tile": [8, 4], "dir": 6,)"))
      << file;
  EXPECT_TRUE(file.ends_with(R"({"tile": [13, 14], "dir": 2, "party": 2, "friendlyPartys": [2]}]}
]
)")) << file;
  EXPECT_EQ(preview.findOpen("ui/battle/EditArmyUI"), nullptr) << "the editor closes";
}

// Alone, the editor lies over the sea of the first stage, where a formation stands at a battle's start.
TEST_F(DeveloperTools, TheFormationEditorLiesOverTheSeaOfABattle) {
  Node& editor = preview.open("EDITARMYUI");
  const int field = preview.tables().load(data::Config_InstanceData).at(1).battleFieldId;
  std::vector<std::string> placed;
  for (const auto& child : editor.children()) placed.push_back(child->name);
  EXPECT_EQ(field, 2);
  EXPECT_NE(editor.search("battleField_2_sea_1"), nullptr) << fmt::format("{}", fmt::join(placed, " "));
}

void collectOverflowing(const Node& node, const Metrics& metrics, std::vector<std::string>& found) {
  if (const auto* button = node.as<ButtonNode>(); button && button->size && !button->title.empty()) {
    const double width = metrics.textSize({.text = button->title, .fontSize = button->titleSize}).width;
    if (width > button->size->width) found.push_back(button->title);
  }
  for (const auto& child : node.children()) collectOverflowing(*child, metrics, found);
}

TEST_F(DeveloperTools, TitlesStandWithinTheirButtons) {
  for (const char* tool : {"CALLBOARDEDITOR", "FILELIST", "ui/login/register3", "ADJUSTSKILANI", "EDITARMYUI"}) {
    std::vector<std::string> overflowing;
    collectOverflowing(preview.open(tool), canvas, overflowing);
    EXPECT_THAT(overflowing, testing::IsEmpty()) << tool;
  }
}

}  // namespace
}  // namespace keel::app
