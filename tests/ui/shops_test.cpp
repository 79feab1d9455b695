// What the shops and the recruitment screens compute from their members, or share among them.

#include "layout/catalogue.h"
#include "platform/scene/node.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

TEST(ShopLayouts, ACardStrikesOutOneOfItsTwoPrices) {
  const std::pair<const char*, const char*> struck[] = {
      {"ShopItem", "Price"},  {"ShopItem2", "Price"},    {"ShopItem3", "Price"},
      {"ShopItem4", "Price"}, {"ShopItem5", "offPrice"},
  };
  for (const auto& [name, price] : struck) {
    const auto card = layouts().create(std::string("ui/shop/") + name);
    EXPECT_TRUE((card->at("offLine").position == card->at(price).position + Vec2{0, 1})) << name;
    EXPECT_LT(card->at("offPrice").position.y, card->at("Price").position.y) << name;
  }
  EXPECT_EQ(layouts().create("ui/shop/ShopItem7")->find("offLine"), nullptr);
}

// The plates belong to the screen and the names to the cells, and the two are written apart.
TEST(ShopLayouts, TheMarketsNamesPrintOnTheirPlates) {
  const auto market = layouts().create("ui/shop/ShopUI");
  const scene::Node& plates = market->at("panel/Image_1");
  ASSERT_EQ(plates.children().size(), 8u);
  for (int n = 1; n <= 8; ++n) {
    scene::Node& cell = market->at(numbered("panel/Node_Item_", n));
    EXPECT_TRUE(cell.position + cell.at("Text_Name").position == plates.position + plates.children()[n - 1]->position)
        << n;
  }
}

TEST(RecruitmentLayouts, PurchaseButtonsSpellTheirNumbersInPictures) {
  std::vector<std::string> digits;
  walk(layouts().at("ui/activity/MingJiangDetail").description(), [&](const Description& node) {
    for (const scene::Texture& picture : node.textures()) {
      if (picture.name.starts_with("artText_uiNum")) digits.push_back(node.common.name + " " + picture.name);
    }
  });
  const std::string one = "Image_2 artText_uiNum291.png", zero = "Image_3 artText_uiNum290.png";
  EXPECT_THAT(digits, testing::ElementsAre(one, one, zero, one, zero));
}

}  // namespace
}  // namespace keel::layout
