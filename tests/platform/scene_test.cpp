/*
 * Builds small scene trees by hand and checks where their nodes lie, which node a touch reaches
 * and what that node then does. A test hangs its nodes below a bare root, then feeds presses,
 * moves and releases to one input object, or calls the nodes directly. Both sides ask the same
 * fixed metrics for sizes, so the expected numbers depend on no picture file or font. Positions
 * count from the lower left with y growing upward, and the tests pass time in by hand through
 * `advance`.
 */
#include <gmock/gmock.h>

#include "platform/scene/touch.h"
#include "support/fixtures.h"

namespace keel::scene {
namespace {

/// Knows one picture, 40×20, and sets every byte of a text ten points wide.
struct FixedMetrics : Metrics {
  std::optional<Size> pictureSize(const Texture& texture) const override {
    return texture.name == "known.png" ? std::optional(Size{40, 20}) : std::nullopt;
  }
  // The width counts bytes, not characters: "abc" is 30 wide, while one Hangul syllable in UTF-8
  // would also be 30.
  Size textSize(const TextRecord& text) const override { return {10.0 * static_cast<double>(text.text.size()), 20}; }
};

class Scene : public testing::Test {
 protected:
  // The parent takes ownership, so the reference returned holds only while the node stays in the
  // tree. Nodes made here take touches from the start; a test that wants one to let them through
  // has to clear `touch` itself.
  template <class T>
  static T& add(Node& parent, Rect box, const typename T::Own& own = {}) {
    const NodeRecord common{.touch = true, .position = {box.x, box.y}, .size = box.size()};
    return static_cast<T&>(parent.add(std::make_unique<T>(common, own)));
  }

  void drag(Vec2 from, Vec2 to) {
    input.press(from);
    input.move(to);
    input.release(to);
  }

  FixedMetrics metrics;
  Node root;
  // Declared last because it is bound to the two members above: members are built in the order of
  // declaration and destroyed in reverse.
  Input input{root, metrics};
};

// Two children share the name "panel" and only the second holds a star. A path settles on the
// first match at each step and doesn't go back to try the next, so "panel/star" finds nothing
// though such a node exists; `search` looks through every level and finds it.
TEST_F(Scene, APathTakesTheFirstChildOfEachNameAndASearchGoesDeep) {
  const auto named = [](Node& parent, const char* name) -> Node& {
    return parent.add(std::make_unique<Node>(NodeRecord{name}));
  };
  Node& first = named(root, "panel");
  Node& star = named(named(root, "panel"), "star");

  EXPECT_EQ(root.find("panel"), &first);
  EXPECT_EQ(root.find("panel/star"), nullptr);
  EXPECT_EQ(root.find("star"), nullptr);
  EXPECT_EQ(root.search("star"), &star);
  EXPECT_THROW(root.at<TextNode>("panel"), std::out_of_range);
}

TEST_F(Scene, AtSaysWhetherTheNodeIsMissingOrOfAnotherKind) {
  root.name = "Layer";
  root.add(std::make_unique<Node>(NodeRecord{"panel"})).add(std::make_unique<TextNode>(NodeRecord{"Desc"}));
  const auto messageOf = [&](auto lookUp) {
    try {
      lookUp();
    } catch (const std::out_of_range& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(messageOf([&] { root.at<ButtonNode>("panel/Desc"); }), "Layer: panel/Desc is a TextNode, not a ButtonNode");
  EXPECT_EQ(messageOf([&] { root.at<TextNode>("panel"); }), "Layer: panel is a ContainerNode, not a TextNode");
  EXPECT_EQ(messageOf([&] { root.at<TextNode>("panel/Title"); }), "Layer has no such node: panel/Title");
  EXPECT_EQ(&root.at<TextNode>("panel/Desc"), root.find("panel/Desc"));
}

TEST_F(Scene, ATreeIsChangedOnlyInWaysThatKeepItATree) {
  root.name = "Layer";
  root.add(std::make_unique<Node>(NodeRecord{"panel"}));
  EXPECT_EQ(test::errorOf([&] { root.add(nullptr); }), "Layer: no node to add");
  // With one child, 0 and 1 are valid places and 2 is past the end; the insert at 1 further down
  // puts its node last.
  EXPECT_EQ(test::errorOf([&] { root.insert(2, std::make_unique<Node>()); }),
            "Layer has 1 children, so none can go before 2");
  EXPECT_EQ(test::errorOf([&] { root.detach(); }), "Layer has no parent to be taken out of");
  EXPECT_EQ(root.insert(1, std::make_unique<Node>(NodeRecord{"last"})).parent(), &root);
  EXPECT_EQ(root.children().size(), 2U);
}

// The first picture is known and takes its 40×20. The second is known too but carries a rect of
// its own, which makes it keep the recorded box, as a missing picture does. A text is measured
// instead: three letters of ten points give 30.
TEST_F(Scene, OnlyAPlainPictureThatIsFoundOverridesTheRecordedSize) {
  const Rect box{0, 0, 100, 50};
  EXPECT_EQ(add<ImageNode>(root, box, {{"known.png"}}).extent(metrics), (Size{40, 20}));
  EXPECT_EQ(add<ImageNode>(root, box, {{"known.png"}, Rect{9, 9, 2, 2}}).extent(metrics), box.size());
  EXPECT_EQ(add<ImageNode>(root, box, {{"missing.png"}}).extent(metrics), box.size());
  EXPECT_EQ(add<ButtonNode>(root, box).extent(metrics), box.size());
  EXPECT_EQ(add<TextNode>(root, box, {"abc"}).extent(metrics), (Size{30, 20}));
}

TEST_F(Scene, AnchorScaleMirrorAndSkewPlaceANode) {
  struct Case {
    Vec2 scale, skew, farCorner;
  };
  // The corner (40, 20) lies (20, 10) from the anchor in the middle, and the anchor sits at (100,
  // 100). A scale of -2 turns 20 into -40, hence x = 60. Skew y turns the node's x axis and skew x
  // its y axis, both clockwise in degrees: {90, 90} is a plain quarter turn that takes (20, 10) to
  // (10, -20), and {90, 0} lays the y axis along x, giving 20 + 10 = 30. 450 is 90 after a full
  // turn.
  const Case cases[] = {
      {{1, 1}, {0, 0}, {120, 110}},  {{-2, 1}, {0, 0}, {60, 110}},    {{1, 1}, {90, 90}, {110, 80}},
      {{1, 1}, {0, 180}, {80, 110}}, {{1, 1}, {450, 450}, {110, 80}}, {{1, 1}, {90, 0}, {130, 100}},
  };
  Node& node = add<PanelNode>(root, {100, 100, 40, 20});
  node.anchor = {0.5, 0.5};
  for (const Case& it : cases) {
    node.scale = it.scale;
    node.skew = it.skew;
    const Vec2 corner = node.toWorld(metrics)(Vec2{40, 20});
    EXPECT_NEAR(corner.x, it.farCorner.x, 1e-9);
    EXPECT_NEAR(corner.y, it.farCorner.y, 1e-9);
  }
}

TEST_F(Scene, ATouchGoesToTheTopmostShownTouchableNodeThatIsNotClippedAway) {
  Node& back = add<PanelNode>(root, {0, 0, 200, 200});
  Node& window = add<PanelNode>(root, {0, 0, 50, 50}, {.clipping = true});
  Node& inner = add<ImageNode>(window, {0, 0, 100, 100});
  // Being fully transparent doesn't stop a node from taking touches; being invisible does, and
  // hides its children from them as well.
  inner.opacity = 0;
  // Lies over everything else, so each expectation below also shows that an untouchable node lets
  // the touch through.
  add<ImageNode>(root, {0, 0, 200, 200}).touch = false;

  EXPECT_EQ(touchedNode(root, {25, 25}, metrics), &inner);
  EXPECT_EQ(touchedNode(root, {75, 75}, metrics), &back);
  window.visible = false;
  EXPECT_EQ(touchedNode(root, {25, 25}, metrics), &back);
  EXPECT_EQ(touchedNode(root, {300, 25}, metrics), nullptr);
}

// The press that slid off ends without a tap and the tap on the disabled button is ignored, so the
// one tap counted is the one in between.
TEST_F(Scene, AButtonShowsItsStateAndActsOnlyWhenLetGoOverItEnabled) {
  auto& button = add<ButtonNode>(root, {0, 0, 50, 50}, {{"up"}, {"down"}, {"grey"}});
  int taps = 0;
  button.onTap = [&] { ++taps; };

  input.press({10, 10});
  EXPECT_EQ(button.face().name, "down");
  input.move({90, 10});
  EXPECT_EQ(button.face().name, "up");
  input.release({90, 10});
  input.tap({10, 10});
  button.enabled = false;
  input.tap({10, 10});
  EXPECT_EQ(button.face().name, "grey");
  EXPECT_EQ(taps, 1);
}

// The frames are the normal, the pressed and the disabled one. A lit button whose pressed frame is
// empty falls back to the disabled frame, and with that empty too to the normal one.
TEST_F(Scene, ACurrentTabWithoutAPressedFrameShowsItsDisabledOne) {
  auto& tab = add<ButtonNode>(root, {0, 0, 50, 50}, {{"up"}, {}, {"lit"}});
  tab.lit = true;
  EXPECT_EQ(tab.face().name, "lit");
  auto& plain = add<ButtonNode>(root, {60, 0, 50, 50}, {{"up"}});
  plain.lit = true;
  EXPECT_EQ(plain.face().name, "up");
}

// A held button taps first after its delay and then at every step; the press that repeated taps no more when let go.
// Leaving the button, a refusal that disables it and a screen that comes over it each end the hold.
TEST_F(Scene, AHeldPressRepeatsUntilTheFingerLeavesOrTheButtonRefuses) {
  auto& button = add<ButtonNode>(root, {0, 0, 50, 50});
  button.repeat = Repeat{.delay = 0.5, .every = 0.125};
  int taps = 0;
  button.onTap = [&] { ++taps; };
  const auto hold = [&](double seconds, Vec2 slipTo = {10, 10}) {
    taps = 0;
    input.press({10, 10});
    // Steps of 1/16 s are exact in binary, so the sums meet the delay and the repeat times without
    // rounding. The finger moves once `held` reaches 0.625, after that step has been counted,
    // which makes 0.6875 s and leaves the taps at 0.5 and 0.625.
    for (double held = 0; held < seconds; held += 0.0625) {
      input.advance(0.0625);
      if (held > 0.6) input.move(slipTo);
    }
    input.release(slipTo);
    return taps;
  };

  EXPECT_EQ(hold(0.3), 1);            // let go before the delay: a plain tap
  EXPECT_EQ(hold(1.0), 5);            // at 0.5, 0.625 ... 1.0, and none on letting go
  EXPECT_EQ(hold(2.0, {90, 10}), 2);  // slid off after 0.6875 s
  // The third tap disables the button from inside its own handler, which must end the hold at 3.
  button.onTap = [&] { button.enabled = ++taps < 3; };
  EXPECT_EQ(hold(2.0), 3);
  button.enabled = true;
  Node* cover = nullptr;
  button.onTap = [&] { ++taps, cover = &add<ImageNode>(root, {0, 0, 100, 100}); };
  EXPECT_EQ(hold(2.0), 1);
  // The cover would take the next press, so it has to go before the button can be held again.
  cover->detach();
  button.repeat.reset();
  EXPECT_EQ(hold(2.0), 1);
}

// The second button lies on top and takes the press. Once it is gone, the release must not fall
// through to the first, which would remove itself and leave no child. The last tap then checks
// that a handler may detach the very node it runs for.
TEST_F(Scene, ANodeMayVanishUnderTheFinger) {
  Node& first = add<ButtonNode>(root, {0, 0, 50, 50});
  first.onTap = [&] { first.detach(); };
  Node& second = add<ButtonNode>(root, {0, 0, 50, 50});
  input.press({10, 10});
  second.detach();
  input.release({10, 10});
  EXPECT_EQ(root.children().size(), 1U);
  input.tap({10, 10});
  EXPECT_TRUE(root.children().empty());
}

TEST_F(Scene, ANodeMadeWhereAPressedOneStoodTakesNoPressItDidNotBegin) {
  add<ButtonNode>(root, {0, 0, 50, 50});
  input.press({10, 10});
  const Node* gone = root.children().front().get();
  root.children().front()->detach();
  // Made at once, of the same size: it may well take the dropped node's memory.
  auto& other = add<ButtonNode>(root, {0, 0, 50, 50});
  other.repeat = Repeat{};
  int taps = 0;
  other.onTap = [&] { ++taps; };
  EXPECT_FALSE(input.advance(1.0));
  input.release({10, 10});
  EXPECT_EQ(taps, 0) << (gone == &other ? "at the same address" : "elsewhere");
  input.tap({10, 10});
  EXPECT_EQ(taps, 1);
}

TEST_F(Scene, AListStacksItsRowsAndADragScrollsInsteadOfTapping) {
  ListRecord record;
  record.bounce = true;
  record.gap = 5;
  record.gravity = Gravity::CentreHorizontal;
  auto& list = add<ListNode>(root, {0, 0, 100, 100}, record);
  for (int i = 0; i < 3; ++i) {
    // Any tap on a row fails the test, so both drags below also prove that scrolling cancels the
    // press they began with.
    list.addRow(std::make_unique<ButtonNode>(NodeRecord{.touch = true, .size = Size{80, 60}})).onTap = [] { FAIL(); };
  }
  // Rows stack down from the top edge at 100: the first lies at 40, the second at 40 - 5 - 60 =
  // -25, centred at (100 - 80) / 2 = 10. Three rows and two gaps make 190, of which 90 don't fit.
  EXPECT_EQ(list.children()[1]->position, (Vec2{10, -25}));
  EXPECT_EQ(list.range(), 90);

  drag({50, 50}, {50, 90});
  EXPECT_EQ(list.offset(), 40);
  EXPECT_EQ(touchedNode(root, {50, 50}, metrics), list.children()[1].get());
  drag({50, 10}, {50, 210});
  // Bouncing lets a drag pull past the end; it takes time, passed in by `advance`, to settle back
  // on 90.
  EXPECT_GT(list.offset(), 90);
  root.advance(2);
  EXPECT_EQ(list.offset(), 90);
}

// A node that takes slides follows the finger across its own space, even inside a list that scrolls the same way; a
// finger that slips no further than a tap's slack still taps it, and one that slid taps nothing.
TEST_F(Scene, ASlideGoesToTheNodeThatTakesItAndIsNoTap) {
  ScrollRecord sideways;
  sideways.direction = Direction::Horizontal;
  sideways.innerSize = {800, 100};
  auto& list = add<ScrollNode>(root, {0, 0, 400, 100}, sideways);
  auto& field = add<ImageNode>(list, {0, 0, 800, 100});
  field.scale = {2, 2};
  double across = 0;
  int taps = 0;
  field.onSlide = [&](double step) { across += step; };
  field.onTap = [&] { ++taps; };

  input.press({50, 50});
  input.move({90, 50});
  input.move({70, 60});
  input.release({70, 60});
  // Steps arrive in the field's own units: at twice the size, 40 to the right is 20 and 20 back is
  // -10, together 10. The move in y adds nothing.
  EXPECT_EQ(across, 10);
  EXPECT_EQ(list.offset(), 0);
  EXPECT_EQ(taps, 0);
  drag({50, 50}, {55, 50});
  EXPECT_EQ(across, 10);
  EXPECT_EQ(taps, 1);
}

TEST_F(Scene, AScrollAreaStartsAtItsTopAndStopsAtItsEnds) {
  auto& area = add<ScrollNode>(root, {0, 0, 100, 100}, {.innerSize = {100, 400}});
  Node& top = add<ButtonNode>(area, {0, 380, 100, 20});
  Node& bottom = add<ButtonNode>(area, {0, 0, 100, 20});
  EXPECT_EQ(touchedNode(root, {50, 90}, metrics), &top);
  // The area starts with its inner 400 shifted down by 300, so the top button shows at 80 to 100.
  // A turn of 1000 stops at the end after 300.
  input.wheel({50, 50}, 1000);
  EXPECT_EQ(touchedNode(root, {50, 10}, metrics), &bottom);
}

TEST_F(Scene, ASwipeTurnsOnePage) {
  auto& pages = add<PageNode>(root, {0, 0, 300, 100});
  for (int i = 0; i < 2; ++i) pages.addPage(std::make_unique<Node>());
  // The drags follow one another on the same pages: 20 to the left is too short and springs back,
  // 150 turns to the second page, and 250 more finds no page beyond it.
  for (const auto& [endX, page] : {std::pair(230.0, 0), {100.0, 1}, {0.0, 1}}) {
    drag({250, 50}, {endX, 50});
    root.advance(2);
    EXPECT_EQ(pages.offset(), 300 * page);
  }
}

TEST_F(Scene, BarsCheckBoxesAndSliders) {
  auto& bar = add<ProgressBarNode>(root, {0, 500, 200, 10}, {.fromRight = true, .percent = 25});
  EXPECT_EQ(bar.filled(metrics), (Rect{150, 0, 50, 10}));
  bar.percent = 140;
  EXPECT_EQ(bar.filled(metrics).width, 200);

  auto& box = add<CheckBoxNode>(root, {0, 0, 50, 50}, {.cross = {"tick"}});
  EXPECT_FALSE(box.tick());
  input.tap({10, 10});
  EXPECT_TRUE(box.tick());

  auto& slider = add<SliderNode>(root, {0, 100, 100, 10});
  slider.scale = {2, 1};
  // The finger ends below the slider yet still moves it. At double width, x = 50 is 25 of its 100
  // points.
  drag({200, 105}, {50, 140});
  EXPECT_EQ(slider.percent, 25);
}

TEST_F(Scene, AFieldTakesWholeCharactersWhileItHasTheFocus) {
  auto& field = add<TextField>(root, {0, 0, 100, 30}, {.masked = true, .maxLength = 3});
  input.tap({10, 10});
  ASSERT_EQ(input.focus(), &field);
  field.type("a제독님");
  // The cap of three has already cut the text to "a제독", so erasing takes off 독 with all three of
  // its bytes.
  field.eraseLast();
  EXPECT_EQ(field.text, "a제");
  EXPECT_EQ(field.shown(), "••");
  input.tap({300, 300});
  EXPECT_EQ(input.focus(), nullptr);
}

TEST_F(Scene, AFieldRefusesBytesThatAreNotUtf8AndCountsCharacters) {
  // What a game hands a field may be any bytes: stray continuations once passed its cap, each counted as nothing.
  const std::string_view malformed[] = {
      "\x80\x80\x80\x80\x80\x80",
      "b\xC0\xAF",
      "\xED\xA0\x80",
      "\xE4\xB8",
      "\xF4\x90\x80\x80",
      "\xFF",
      "c\xE4\xB8\xAD"
      "d\xBF",
  };
  // In turn: bare continuations, an overlong form, a surrogate, a character cut short, a code
  // point past U+10FFFF, a byte UTF-8 never uses, and a sound character followed by a stray byte.
  // Input with any bad byte is refused whole, so not even its good letters are added.
  for (const std::string_view bytes : malformed) {
    TextField field(NodeRecord{}, {.maxLength = 3});
    ASSERT_TRUE(field.type("a"));
    EXPECT_FALSE(field.type(bytes)) << testing::PrintToString(std::string(bytes));
    EXPECT_EQ(field.text, "a") << testing::PrintToString(std::string(bytes));
    EXPECT_EQ(field.length(), 1u);
  }
  TextField field(NodeRecord{}, {.maxLength = 3});
  // Sound text that is too long is cut at the cap rather than refused; the emoji counts as one
  // character despite its four bytes.
  EXPECT_TRUE(field.type("a😀중국"));
  EXPECT_EQ(field.text, "a😀중");
  EXPECT_EQ(field.length(), 3u);

  // Bytes set by the game itself are erased a character at a time where whole, a stray byte at a time where not.
  const std::pair<std::string_view, std::string_view> erased[] = {
      {"ab\x80\x80", "ab\x80"}, {"\x80\x80\x80\x80\x80", "\x80\x80\x80\x80"},
      {"a\xE4\xB8", "a\xE4"},   {"a😀", "a"},
      {"\xFF중", "\xFF"},       {"", ""},
  };
  for (const auto& [before, after] : erased) {
    field.text = before;
    field.eraseLast();
    EXPECT_EQ(field.text, after) << testing::PrintToString(std::string(before));
  }
}

}  // namespace
}  // namespace keel::scene
