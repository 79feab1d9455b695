/*
 * Describes small layouts in a catalogue, builds node trees from them and compares the trees, the
 * resource lists and the error texts. A layout is stored as a function that returns its
 * description, so a fault in a description shows when a test reads or builds it, not when it is
 * added. Large layouts are built both in one go and in steps, and the two trees must have the same
 * shape. The later tests run on the library's own `layouts()` instead of the fixture's catalogue.
 */
#include "layout/builder.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

using test::errorOf;
using testing::ElementsAre;
using testing::HasSubstr;

// GoogleTest makes a new fixture for each test, so layouts that one test adds, even broken ones,
// do not reach another.
class Builder : public testing::Test {
 protected:
  Builder() {
    add("inner", root("Layer", 200, 76, {image("bg", "inn_bg.png"), text("num", "0")}));
    // The pictures cover the ways a name can count towards a group: with one underscore, with two,
    // with none, as a `#` sprite, as a loose file, and in an element that `when(false)` drops.
    add("outer", screen({
                     each(1, 2, [](int n) { return nested(numbered("icon", n), "inner"); }).hidden(),
                     nested("small", "inner").size(0, 0).children({image("ring", "paiming1.png")}),
                     button("go", "common_a.png").pressed("common__b.png").disabled("common2_c.png"),
                     sprite("cloud", "#worldMap_cloud.png"),
                     imageFile("water", "water_normal.jpg"),
                     when(false, image("never", "never_here.png")),
                 }));
  }

  void add(std::string_view path, const Element& element) {
    // The lambda holds its own copy of the element, because callers pass temporaries that are gone
    // by the time the catalogue asks for the description.
    catalogue.add(path, [element] { return element; });
  }

  Catalogue catalogue;
};

// `icon2` sets no size and so keeps inner's 200 by 76, while `small` sets 0 by 0 and gets it: an
// unset size differs from a zero one. Hiding `icon2` leaves the flag of its child `num` alone. In
// `small`, `bg` and `num` take places 0 and 1, so `ring` is at 2.
TEST_F(Builder, ANestedRootTakesTheOuterValuesAndAddedChildrenComeLast) {
  const auto tree = catalogue.create("outer");
  EXPECT_FALSE(tree->at("icon2").visible);
  EXPECT_TRUE(tree->at("icon2/num").visible);
  EXPECT_TRUE(tree->at("icon2").cascadeOpacity);
  EXPECT_EQ(tree->at("icon2").size, (Size{200, 76}));
  EXPECT_EQ(tree->at("small").size, Size{});
  EXPECT_EQ(tree->at("small").children().at(2)->name, "ring");
}

TEST_F(Builder, TreesShareNothing) {
  const auto first = catalogue.create("outer");
  first->at<scene::TextNode>("icon1/num").setText("7");
  EXPECT_EQ(first->at<scene::TextNode>("icon2/num").text, "0");
  EXPECT_EQ(catalogue.create("outer")->at<scene::TextNode>("icon1/num").text, "0");
}

// `common_a.png` and `common__b.png` both give `common`, and `paiming1.png`, without an
// underscore, stands under its whole name. `inner` is listed once though nested three times, and
// its group `inn` appears only in the list for the whole tree.
TEST_F(Builder, GroupsAreThoseOfItsOwnFramesAlone) {
  EXPECT_THAT(catalogue.at("outer").getRes(), ElementsAre("common", "common2", "paiming1.png"));
  EXPECT_THAT(catalogue.at("outer").getExtraNodes(), ElementsAre("inner"));
  EXPECT_THAT(catalogue.groupsOfTree("outer"), ElementsAre("common", "common2", "inn", "paiming1.png"));
}

TEST_F(Builder, FaultsNameTheirPaths) {
  add("broken", node({nested("part", "ui/nowhere/Gone")}));
  add("ping", node({nested("next", "pong")}));
  add("pong", node({nested("next", "ping")}));
  // Goes past the fixture's `add`, whose argument would be evaluated here, outside `errorOf`; in
  // the lambda, `fontSize` runs when the description is read.
  catalogue.add("slip", [] { return node({image("face").fontSize(20)}); });

  EXPECT_THAT(errorOf([&] { catalogue.create("broken"); }), HasSubstr("ui/nowhere/Gone"));
  EXPECT_EQ(errorOf([&] { catalogue.create("ping"); }), "ping nests itself");
  EXPECT_EQ(errorOf([&] { catalogue.create("slip"); }), "slip: face: ImageNode has no font size");
  EXPECT_EQ(errorOf([&] { add("inner", node({})); }), "two layouts have the path inner");
}

/// Each node as the path of names from the root, in creation order.
std::vector<std::string> shapeOf(scene::Node& root) {
  std::vector<std::string> shape;
  std::vector<std::pair<const scene::Node*, std::string>> paths{{&root, root.name}};
  walk(root, [&](scene::Node& node) {
    for (const auto& child : node.children()) {
      // Looked up again for each child, since `emplace_back` may move the vector's contents and
      // invalidate the iterator. The parent is found because `walk` reaches a node after its
      // parent, whose visit recorded it.
      const auto parent = std::ranges::find(paths, &node, &decltype(paths)::value_type::first);
      paths.emplace_back(child.get(), parent->second + "/" + child->name);
      shape.push_back(paths.back().second);
    }
  });
  return shape;
}

// A description that reads itself, at once or through another, is an error that names the loop, not a wait for itself;
// the next call fails again in the same words.
TEST_F(Builder, ADescriptionThatReadsItselfIsRefused) {
  catalogue.add("self", [this] { return node({image(catalogue.at("self").description().common.name, "inn_bg.png")}); });
  catalogue.add("a", [this] { return node({image(catalogue.at("b").description().common.name, "inn_bg.png")}); });
  catalogue.add("b", [this] { return node({image(catalogue.at("a").description().common.name, "inn_bg.png")}); });
  // Creating a tree needs its description first, so a layout that creates itself is caught as the
  // same kind of loop.
  catalogue.add("tree", [this] { return node({image(catalogue.create("tree")->name, "inn_bg.png")}); });
  // Each description that the error passes through puts its path in front: for `a`, the loop is
  // met while `b` is read, which gives `b: `, and then `a: ` before it.
  const std::pair<const char*, const char*> cases[] = {
      {"self", "self: a description reads itself: self reads self"},
      {"a", "a: b: a description reads itself: a reads b reads a"},
      {"tree", "tree: a description reads itself: tree reads tree"},
  };
  for (const auto& [path, message] : cases) {
    for (int call = 0; call < 2; ++call) {
      EXPECT_EQ(errorOf([&] { catalogue.at(path).description(); }), message) << path;
    }
  }
}

TEST_F(Builder, ALargeLayoutBuildsInStepsAndGivesTheTreeOfOne) {
  const auto images = [](std::string_view prefix, int count) {
    return each(1, count, [=](int n) { return image(numbered(prefix, n), "inn_bg.png"); });
  };
  // 143 nodes: the first step ends with the 57th image of B, so the second goes on in B.
  add("large", node({container("A").children({images("a", 60)}), nested("B", "inner").children({images("b", 80)})}));
  const LayoutModule& large = catalogue.at("large");
  // The 143 are the root, A, 60 images, B and 80 images; the two nodes that come with `inner` are
  // not counted. The 57th image of B is number 120 (1 + 1 + 60 + 1 + 57), which leaves 23 for one
  // further step.
  ASSERT_EQ(large.continuationSteps(), 1U);
  EXPECT_EQ(catalogue.at("outer").continuationSteps(), 0U);

  const auto stepped = large.create();
  EXPECT_EQ(shapeOf(*stepped), shapeOf(*build(large, catalogue)));
  EXPECT_EQ(stepped->at("B").children().size(), 2U + 80U);

  // Takes the first step by hand to get a half-built tree. `made` starts with the root, and
  // `buildStep` returns the node in which the next step has to go on.
  const auto root = buildRoot(large, catalogue);
  std::vector<scene::Node*> made{root.get()};
  scene::Node& open = buildStep(large, catalogue, creationOrder(large.description()), 0, made);
  EXPECT_EQ(open.name, "B");
  // These three refusals come before the valid call and must leave the tree as it was, or the
  // shape compared after that call would differ.
  EXPECT_EQ(errorOf([&] { large.nextGroup1(root->at("A"), *root); }),
            "large: nextGroup1 goes on in another node than A");
  EXPECT_EQ(errorOf([&] { large.nextGroup2(open, *root); }), "large has no step nextGroup2");
  EXPECT_EQ(errorOf([&] { large.nextGroup1(open, *buildRoot(large, catalogue)); }),
            "large: nextGroup1 is given a tree that the steps before it did not build");
  large.nextGroup1(open, *root);
  EXPECT_EQ(shapeOf(*root), shapeOf(*stepped));
  // The step taken twice would add its nodes again.
  EXPECT_EQ(errorOf([&] { large.nextGroup1(open, *root); }),
            "large: nextGroup1 is given a tree that holds more than the steps before it built");
  EXPECT_EQ(shapeOf(*root), shapeOf(*stepped));
}

TEST(LargeLayouts, TakeTheGamesSteps) {
  EXPECT_EQ(layouts().at("ui/huangcheng/huangChengMain").continuationSteps(), 1U);
  EXPECT_EQ(layouts().at("ui/loading/ShuoMingNode").continuationSteps(), 1U);
  EXPECT_EQ(layouts().at("ui/loading/ShuoMingNode1").continuationSteps(), 2U);
  const LayoutModule& policy = layouts().at("ui/loading/ShuoMingNode1");
  EXPECT_EQ(shapeOf(*policy.create()), shapeOf(*build(policy, layouts())));
}

// A tree that is whole takes no step again, whichever node the step is said to go on in: it would hold two nodes for
// many paths.
TEST(LargeLayouts, RefuseAStepOnATreeThatHoldsItAlready) {
  for (const std::string& path : layouts().paths()) {
    const LayoutModule& large = layouts().at(path);
    if (large.continuationSteps() == 0) continue;
    const auto whole = large.create();
    const std::vector<std::string> shape = shapeOf(*whole);
    std::vector<scene::Node*> nodes;
    walk(*whole, [&](scene::Node& node) { nodes.push_back(&node); });
    // Continuations count from 1, as the first step belongs to the initial build.
    for (std::size_t step = 1; step <= large.continuationSteps(); ++step) {
      for (scene::Node* open : nodes) {
        // The text matches the complaints about the tree, not the one about going on in another
        // node, so the tree has to be checked before the node.
        EXPECT_THAT(errorOf([&] { large.nextGroup(step, *open, *whole); }), HasSubstr("is given a tree that"))
            << path << ": step " << step << " on " << open->name;
      }
    }
    EXPECT_EQ(shapeOf(*whole), shape) << path;
  }
}

}  // namespace
}  // namespace keel::layout
