// The rules that every layout obeys.

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "layout/catalogue.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

// A game's static object may ask before main, and before the files of the layouts have started.
const std::size_t layoutsSeenBeforeMain = layouts().paths().size();

// The count taken while statics were being set up must equal the count now, so no layout may be
// added later. The floor of 700 is needed because two empty catalogues would agree as well.
TEST(Catalogue, IsWholeForAStaticObjectOfTheGame) {
  EXPECT_EQ(layoutsSeenBeforeMain, layouts().paths().size());
  EXPECT_GT(layoutsSeenBeforeMain, 700U);
}

// Walks the descriptions and builds no nodes; the trace adds the layout's path and the node's name
// to a failure inside check.
void forEveryNode(const std::function<void(const Description&)>& check) {
  for (const std::string& path : layouts().paths()) {
    walk(layouts().at(path).description(), [&](const Description& node) {
      SCOPED_TRACE(path + ": " + node.common.name);
      check(node);
    });
  }
}

TEST(Catalogue, EveryRootIsABareContainerAtTheOrigin) {
  for (const std::string& path : layouts().paths()) {
    const auto root = layouts().create(path);
    EXPECT_EQ(root->kind(), scene::Kind::Container) << path;
    EXPECT_THAT(root->name, testing::AnyOf("Layer", "Node", "FarmInfo", "Scene")) << path;
    EXPECT_TRUE(root->position == Vec2{} && root->anchor == Vec2{} && root->size && !root->tag) << path;
  }
}

TEST(Catalogue, NamesCanStandInAPath) {
  forEveryNode([](const Description& node) {
    const std::string& name = node.common.name;
    // all_of holds for an empty name, so emptiness is asked first. The characters go in as
    // unsigned char because isalnum is undefined for negative values other than EOF.
    EXPECT_TRUE(!name.empty() &&
                std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; }));
  });
}

TEST(Catalogue, WhatIsDrawnOrTouchedHasASize) {
  forEveryNode([](const Description& node) {
    // A node with neither a picture nor touch may go without a size.
    const bool needsSize = !node.textures().empty() || node.common.touch;
    EXPECT_TRUE(!needsSize || node.common.size);
  });
}

TEST(Catalogue, TextsKeepToTheGamesSizesAndTakeNoTouches) {
  const std::set<int> sizes{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 26, 28, 30, 32, 36, 40, 72};
  forEveryNode([&](const Description& node) {
    const auto* text = std::get_if<scene::TextRecord>(&node.own);
    if (!text) return;
    EXPECT_TRUE(sizes.contains(text->fontSize)) << text->fontSize;
    EXPECT_FALSE(node.common.touch);
    // A text has a fixed box just when a size is recorded; neither may stand without the other.
    EXPECT_EQ(text->fixedBox, node.common.size.has_value());
  });
}

// A nesting layout gives its nested root that root's own size, save in three places where it gives none.
TEST(Catalogue, ANestedLayoutKeepsItsOwnSizeButWhereItIsGivenNone) {
  const std::set<std::pair<std::string, std::string>> sizeless{{"ui/heroui/NewHeroGetEquip", "node1"},
                                                               {"ui/heroui/NewHeroGetEquip", "node2"},
                                                               {"ui/login/callBoardEditor", "ProjectNode_1"}};
  std::map<std::string, std::optional<Size>> ownSizes;
  std::set<std::pair<std::string, std::string>> seen;
  for (const std::string& path : layouts().paths()) {
    walk(layouts().at(path).description(), [&](const Description& node) {
      const auto* nested = std::get_if<scene::NestedRecord>(&node.own);
      if (!nested || !node.common.size) return;
      // A nested layout is built once, when first met, and its size is kept for later nestings;
      // added is true only that first time.
      auto [own, added] = ownSizes.try_emplace(nested->layout);
      if (added) own->second = layouts().create(nested->layout)->size;
      const std::pair<std::string, std::string> place{path, node.common.name};
      // A root without a size of its own counts as Size{}, the same value that the listed places
      // must hold.
      const Size expected = sizeless.contains(place) ? Size{} : own->second.value_or(Size{});
      if (sizeless.contains(place)) seen.insert(place);
      EXPECT_EQ(*node.common.size, expected) << path << ": " << node.common.name;
    });
  }
  // Fails when a listed exception is no longer met in the catalogue, so the list cannot go stale.
  EXPECT_EQ(seen, sizeless);
}

}  // namespace
}  // namespace keel::layout
