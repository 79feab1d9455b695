/*
 * Compares the cloud bank of a port, built from its layout, with recorded figures. Cover builds a
 * bank and gathers its clouds, and the tests ask it for ranges, counts and names. Ports 1 to 80
 * are split between two tables: kOutlines records the extremes of position and scale along with
 * the skews, while the second holds banks of a simpler pattern. The last two tests turn to tags,
 * which count on from cloud to cloud, and to names.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "data/world/ports.h"
#include "layout/catalogue.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

using scene::SpriteNode;
using Range = std::pair<double, double>;
using SkewCounts = std::map<std::pair<double, double>, int>;

// Owns the tree and keeps plain pointers into it, so a cloud taken from a Cover is valid only as
// long as that Cover lives.
struct Cover {
  explicit Cover(int port) : root(layouts().create(numbered("ui/worldMap/NodeCloud", port))) {
    for (const auto& child : root->children()) {
      // Only direct children that are sprites count as clouds. They stay in child order, on which
      // the checks of tags and names rely.
      if (const auto* cloud = child->as<SpriteNode>()) clouds.push_back(cloud);
    }
  }

  // The least and the greatest value over the clouds, of which there must be at least one, since
  // minmax is undefined on an empty range. It takes a plain function pointer, so the lambdas
  // passed in cannot capture.
  Range range(double (*of)(const SpriteNode*)) const {
    const auto [least, most] = std::ranges::minmax(clouds, {}, of);
    return {of(least), of(most)};
  }

  // Frame and size must both match, so a cloud with the right picture at another size is left out.
  // The name worldMap_cloud2.png does not end in worldMap_cloud.png, which keeps the two kinds
  // apart.
  int count(std::string_view frame, Size size) const {
    return static_cast<int>(std::ranges::count_if(
        clouds, [&](const SpriteNode* it) { return it->texture.name.ends_with(frame) && it->size == size; }));
  }

  // Copies the names, so the result outlives a temporary such as Cover(1).
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const SpriteNode* cloud : clouds) all.push_back(cloud->name);
    return all;
  }

  std::unique_ptr<scene::Node> root;
  std::vector<const SpriteNode*> clouds;
};

/// The outline of one port's bank. Positions are to the whole point.
struct Outline {
  int port;
  int centreTag;
  int large;
  // Together with large this makes up the whole bank.
  int small;
  // Least and greatest, as in y and yScale; the values in between are not recorded.
  Range x;
  Range y;
  // Compared without rounding, unlike the positions, so these must equal the layout's figures
  // exactly.
  Range yScale;
  // How many clouds have each pair of x and y skew; the counts add up to large + small.
  SkewCounts skews;
};

// The first row reads: port 1 has a centre tagged 770 and 3 + 2 = 5 clouds, with x from -391 to
// 336, four of them skewed by 180 and 179 and one not at all. Skews are compared as they stand, so
// 359 and 719 are different keys.
const Outline kOutlines[] = {
    {1, 770, 3, 2, {-391, 336}, {-237, 567}, {0.9131, 1.2064}, {{{180, 179}, 4}, {{0, 0}, 1}}},
    {2, 807, 1, 2, {-359, 215}, {-353, 356}, {1.06, 1.2064}, {{{180, 179}, 3}}},
    {3, 880, 3, 0, {-179, 230}, {-150, 182}, {1.0064, 1.06}, {{{337, 337}, 2}, {{538, 538}, 1}}},
    {4, 927, 4, 0, {-284, 522}, {-257, 239}, {1.0064, 1.0064}, {{{719, 719}, 4}}},
    {5, 964, 3, 0, {-15, 189}, {-320, 203}, {0.6426, 0.6426}, {{{719, 719}, 3}}},
    {10, 1122, 5, 0, {-284, 381}, {-343, 358}, {0.9185, 1.1051}, {{{1619, 1619}, 3}, {{1439, 1439}, 2}}},
    {11, 1153, 4, 1, {-353, 144}, {-432, 489}, {1.211, 1.2981}, {{{1619, 1619}, 4}, {{1799, 1799}, 1}}},
    {12, 1181, 5, 0, {-461, 378}, {-552, 640}, {0.9744, 1.2981}, {{{1619, 1619}, 5}}},
    {13,
     1211,
     4,
     0,
     {-309, 213},
     {-371, 349},
     {1.3544, 1.3544},
     {{{1619, 1619}, 2}, {{1799, 1799}, 1}, {{1800, 1800}, 1}}},
    {14,
     1239,
     5,
     0,
     {-549, 725},
     {-965, 747},
     {1.0677, 1.5597},
     {{{1816, 1816}, 2}, {{1805, 1804}, 1}, {{1807, 1807}, 1}, {{1809, 1809}, 1}}},
    {15, 1267, 6, 2, {-844, 866}, {-341, 1123}, {1.1866, 1.6789}, {{{0, 0}, 6}, {{178, 178}, 1}, {{179, 179}, 1}}},
    {16, 1303, 8, 0, {-557, 743}, {-1467, 1353}, {0.9128, 1.6377}, {{{-18, -18}, 8}}},
    {17, 1336, 4, 0, {-17, 342}, {-385, 377}, {0.7638, 0.9043}, {{{0, 0}, 3}, {{179, 179}, 1}}},
    {18, 1363, 3, 0, {-30, 208}, {-344, 390}, {0.6523, 1.137}, {{{0, 0}, 3}}},
    {19, 1390, 4, 0, {-111, 84}, {-575, 454}, {0.6911, 1.1904}, {{{0, 0}, 2}, {{179, 179}, 1}, {{359, 359}, 1}}},
    {20, 1422, 3, 0, {-104, 142}, {-310, 339}, {1.3566, 1.4811}, {{{359, 359}, 3}}},
    {21, 1450, 4, 0, {-261, 416}, {-274, 215}, {0.9737, 0.9737}, {{{359, 359}, 4}}},
    {22, 1480, 4, 0, {-178, 517}, {-208, 583}, {0.9737, 1.0694}, {{{359, 359}, 4}}},
    {23, 1502, 3, 0, {-31, 86}, {-342, 208}, {0.9737, 1.2208}, {{{359, 359}, 3}}},
    {24, 1527, 2, 0, {74, 104}, {-120, 257}, {0.8348, 0.9737}, {{{359, 359}, 2}}},
    {25, 1551, 2, 0, {-35, 159}, {-91, 83}, {0.9737, 1.0133}, {{{359, 359}, 1}, {{539, 539}, 1}}},
    {26, 1583, 4, 0, {-509, 674}, {-180, 21}, {0.7587, 0.7587}, {{{359, 359}, 4}}},
    {27, 1606, 3, 0, {-232, 191}, {-83, 35}, {0.7587, 0.7587}, {{{359, 359}, 2}, {{539, 539}, 1}}},
    {28, 1637, 5, 0, {-501, 773}, {-273, 154}, {0.6093, 0.8533}, {{{359, 359}, 5}}},
    {29, 1661, 3, 0, {-273, 390}, {-297, 57}, {0.7781, 0.8533}, {{{359, 359}, 3}}},
    {30, 1685, 5, 0, {-40, 236}, {-690, 584}, {0.5446, 1.112}, {{{359, 359}, 5}}},
    {31, 1725, 5, 0, {-252, 334}, {-721, 628}, {0.7786, 0.8902}, {{{337, 337}, 5}}},
    {32, 1756, 3, 0, {68, 92}, {-406, 297}, {0.8632, 1.0325}, {{{0, 0}, 3}}},
    {33, 1787, 7, 0, {-377, 656}, {-402, 480}, {1.0872, 1.0872}, {{{0, 0}, 7}}},
    {34, 1814, 4, 0, {-454, 400}, {-374, 361}, {0.5993, 1.0623}, {{{0, 0}, 4}}},
    {35, 1845, 4, 0, {-39, 364}, {-445, 570}, {1.1579, 1.2662}, {{{0, 0}, 4}}},
    {36, 1877, 4, 0, {-15, 166}, {-560, 391}, {0.8203, 1.0687}, {{{0, 0}, 4}}},
    {37, 1898, 3, 0, {-21, 118}, {-156, 409}, {0.5315, 0.8203}, {{{0, 0}, 3}}},
    {38, 1928, 4, 0, {-169, 275}, {-369, 251}, {0.9198, 0.9198}, {{{0, 0}, 4}}},
    {39, 1960, 3, 0, {-11, 208}, {-310, 356}, {1.022, 1.022}, {{{0, 0}, 3}}},
    {40, 1985, 3, 0, {-227, 286}, {-292, 297}, {1.022, 1.022}, {{{0, 0}, 3}}},
    {41, 2017, 3, 0, {-225, 203}, {-604, 487}, {1.022, 1.022}, {{{0, 0}, 3}}},
    {42, 2036, 3, 0, {-89, 385}, {-193, -7}, {1.022, 1.022}, {{{0, 0}, 3}}},
    {43, 2052, 4, 0, {-1674, 289}, {-199, 86}, {0.7275, 0.7275}, {{{0, 0}, 4}}},
    {44, 2071, 3, 0, {-423, 514}, {-150, 144}, {1.1308, 1.1308}, {{{0, 0}, 3}}},
    {45, 2111, 5, 0, {-668, 586}, {-506, 89}, {1.1308, 1.1308}, {{{0, 0}, 5}}},
    {46, 2141, 4, 0, {-274, 444}, {-220, 266}, {1.1308, 1.1308}, {{{0, 0}, 4}}},
    {47, 2175, 5, 0, {-185, 473}, {-378, 425}, {1.1308, 1.1308}, {{{0, 0}, 5}}},
    {48, 2207, 4, 0, {-72, 303}, {-332, 643}, {0.9914, 1.1308}, {{{0, 0}, 4}}},
    {49, 2240, 5, 0, {-211, 588}, {-726, 692}, {1.1308, 1.343}, {{{0, 0}, 5}}},
    {50, 2269, 5, 0, {-536, 500}, {-939, 717}, {0.8528, 1.2933}, {{{-21, -21}, 5}}},
    {51, 2296, 4, 1, {-954, 373}, {-647, 653}, {0.9491, 1.1841}, {{{0, 0}, 5}}},
    {52, 2319, 3, 0, {-73, 134}, {-215, 323}, {0.5182, 0.7592}, {{{0, 0}, 3}}},
    {53, 2343, 5, 0, {-547, 283}, {-476, -14}, {0.4555, 0.7592}, {{{0, 0}, 5}}},
    {54, 2361, 3, 0, {-146, 132}, {-301, 271}, {0.7592, 1.0248}, {{{0, 0}, 3}}},
    {55, 2389, 4, 0, {-71, 242}, {-432, 315}, {0.6775, 0.8246}, {{{0, 0}, 4}}},
    {56, 2410, 3, 0, {-60, 382}, {-218, 99}, {0.8246, 0.8591}, {{{0, 0}, 3}}},
    {57, 2439, 5, 0, {-361, 408}, {-817, 368}, {0.6105, 1.1631}, {{{0, 0}, 4}, {{-72, -72}, 1}}},
    {58, 2476, 4, 0, {-327, 514}, {-268, 108}, {1.2826, 1.2826}, {{{0, 0}, 4}}},
    {59, 2502, 5, 1, {-126, 168}, {-583, 716}, {0.651, 0.7021}, {{{-24, -24}, 6}}},
};

TEST(CloudCovers, EachBankFillsItsOutline) {
  for (const Outline& outline : kOutlines) {
    SCOPED_TRACE(outline.port);
    const Cover cover(outline.port);
    // Ends the test on a wrong count, before range() is asked about a bank that may be empty.
    ASSERT_EQ(std::ssize(cover.clouds), outline.large + outline.small);
    EXPECT_EQ(cover.root->children().front()->tag, outline.centreTag);
    EXPECT_EQ(cover.count("worldMap_cloud2.png", {1160, 578}), outline.large);
    EXPECT_EQ(cover.count("worldMap_cloud.png", {786, 368}), outline.small);
    // Rounded to match the table, where a position of -390.6 would stand as -391.
    EXPECT_EQ(cover.range([](const SpriteNode* it) { return std::round(it->position.x); }), outline.x);
    EXPECT_EQ(cover.range([](const SpriteNode* it) { return std::round(it->position.y); }), outline.y);
    EXPECT_EQ(cover.range([](const SpriteNode* it) { return it->scale.y; }), outline.yScale);

    SkewCounts skews;
    for (const SpriteNode* cloud : cover.clouds) {
      ++skews[{cloud->skew.x, cloud->skew.y}];
      // Width is stretched more than height by one factor throughout: a y scale of 1.06 goes with
      // an x scale of about 1.2648.
      EXPECT_NEAR(cloud->scale.x, 1.1932 * cloud->scale.y, 0.0001);
    }
    EXPECT_EQ(skews, outline.skews);
  }
}

// The banks of the ports opened last, and of 6 to 9, flatten every cloud alike and turn all of a bank's clouds by one
// angle, but for port 9. Port 7's last cloud is the only small one among them.
TEST(CloudCovers, TheOtherBanksKeepTheirTagsCountsAndTurns) {
  const struct {
    int port;
    int centreTag;
    std::size_t clouds;
    std::vector<double> turns;  ///< One for all, or one a cloud.
  } banks[] = {
      {6, 1000, 4, {719}}, {7, 1028, 5, {719}}, {8, 3176, 5, {0}},  {9, 1094, 4, {1259, 1439, 1439, 1439}},
      {60, 2540, 7, {-8}}, {61, 2581, 7, {-8}}, {62, 2623, 5, {0}}, {63, 2664, 6, {0}},
      {64, 2694, 3, {0}},  {65, 2722, 3, {0}},  {66, 2748, 4, {0}}, {67, 2773, 4, {0}},
      {68, 2802, 5, {0}},  {69, 2823, 5, {0}},  {70, 2851, 5, {0}}, {71, 2890, 4, {0}},
      {72, 2918, 3, {0}},  {73, 2952, 3, {0}},  {74, 2983, 5, {0}}, {75, 3009, 4, {0}},
      {76, 3034, 4, {0}},  {77, 3070, 4, {0}},  {78, 3097, 3, {0}}, {79, 3117, 3, {0}},
      {80, 3158, 5, {-5}},
  };
  std::size_t small = 0;
  for (const auto& bank : banks) {
    SCOPED_TRACE(bank.port);
    const Cover cover(bank.port);
    EXPECT_EQ(cover.root->children().front()->tag, bank.centreTag);
    // Must hold before the loop, for turns.at(i) throws when a bank has more clouds than listed
    // turns.
    ASSERT_EQ(cover.clouds.size(), bank.clouds);
    for (std::size_t i = 0; i < cover.clouds.size(); ++i) {
      const SpriteNode& cloud = *cover.clouds[i];
      const double turn = bank.turns.size() == 1 ? bank.turns.front() : bank.turns.at(i);
      EXPECT_EQ(cloud.skew, (Vec2{turn, turn})) << i;
      // The same proportion as in the outlined banks, taken the other way round: 1 / 1.1932 is
      // about 0.838.
      EXPECT_NEAR(cloud.scale.y / cloud.scale.x, 0.838, 0.0005) << i;
    }
    small += static_cast<std::size_t>(cover.count("worldMap_cloud.png", {786, 368}));
  }
  EXPECT_EQ(small, 1U);
  EXPECT_TRUE(Cover(7).clouds.back()->texture.name.ends_with("worldMap_cloud.png"));
}

TEST(CloudCovers, EveryPortHasAnEmptyCentreAndCloudsTaggedOnFromIt) {
  std::size_t clouds = 0;
  for (const data::City& port : test::shipped(data::Config_City)) {
    SCOPED_TRACE(port.id);
    const Cover cover(port.id);
    const scene::Node& centre = *cover.root->children().front();
    EXPECT_EQ(centre.name, numbered("center", port.id));
    EXPECT_TRUE(centre.children().empty());

    // Throws if the centre has no tag. After a centre tagged 770, five clouds must carry 771 to
    // 775 in child order.
    int tag = centre.tag.value();
    for (const SpriteNode* cloud : cover.clouds) EXPECT_EQ(cloud->tag, ++tag);
    const std::vector<std::string> names = cover.names();
    // Names are unique within a bank but for port 25, whose two clouds share one and so leave a
    // set of 1.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), port.id == 25 ? 1 : names.size());
    clouds += names.size();
  }
  // The two tables above give the same total: 226 clouds in kOutlines and 110 in the other banks.
  EXPECT_EQ(clouds, 336U);
}

TEST(CloudCovers, NamesFollowTheChainOfCopiesAndItsBreaks) {
  using testing::ElementsAre;
  // The fifth name extends the third and not the fourth, so a name does not tell a cloud's place
  // in the bank.
  EXPECT_THAT(Cover(1).names(), ElementsAre("worldMap_cloud_1", "worldMap_cloud_1_0", "worldMap_cloud_1_0_0",
                                            "worldMap_cloud_1_0_1", "worldMap_cloud_1_0_0_0"));
  // The trailing underscore belongs to the name. The twin name below begins with this whole name,
  // hence its double underscore.
  EXPECT_EQ(Cover(20).names().at(2), "worldMap_cloud_1_0_1_0_");
  const std::string twin = "worldMap_cloud_1_0_1_0__0_2_0_1_0_2_1";
  EXPECT_THAT(Cover(25).names(), ElementsAre(twin, twin));
  // The first cloud of each of these banks has a name that also occurs in the bank one port lower,
  // so a name is no key across banks.
  for (const int port : {2, 23, 26, 44}) {
    EXPECT_THAT(Cover(port - 1).names(), testing::Contains(Cover(port).names().front())) << port;
  }
}

}  // namespace
}  // namespace keel::layout
