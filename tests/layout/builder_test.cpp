#include "layout/catalogue.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

using test::errorOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Builder : public testing::Test {
 protected:
  Builder() {
    add("inner", root("Layer", 200, 76, {image("bg", "inn_bg.png"), text("num", "0")}));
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
    catalogue.add(path, [element] { return element; });
  }

  Catalogue catalogue;
};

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

TEST_F(Builder, GroupsAreThoseOfItsOwnFramesAlone) {
  EXPECT_THAT(catalogue.at("outer").getRes(), ElementsAre("common", "common2", "paiming1.png"));
  EXPECT_THAT(catalogue.at("outer").getExtraNodes(), ElementsAre("inner"));
  EXPECT_THAT(catalogue.groupsOfTree("outer"), ElementsAre("common", "common2", "inn", "paiming1.png"));
}

TEST_F(Builder, FaultsNameTheirPaths) {
  add("broken", node({nested("part", "ui/nowhere/Gone")}));
  add("ping", node({nested("next", "pong")}));
  add("pong", node({nested("next", "ping")}));
  catalogue.add("slip", [] { return node({image("face").fontSize(20)}); });

  EXPECT_THAT(errorOf([&] { catalogue.create("broken"); }), HasSubstr("ui/nowhere/Gone"));
  EXPECT_EQ(errorOf([&] { catalogue.create("ping"); }), "ping nests itself");
  EXPECT_EQ(errorOf([&] { catalogue.create("slip"); }), "slip: face: ImageNode has no font size");
  EXPECT_EQ(errorOf([&] { add("inner", node({})); }), "two layouts have the path inner");
}

}  // namespace
}  // namespace keel::layout
