/*
 * Turns a table of battlefields into one layout per row: one function makes the path from the
 * row's id, another stacks the layers. Picture files and most node names are derived from the id
 * as well, so a new row needs its four pictures, sea and alpha for both halves, under matching
 * names. A few ids also get effects, shifted copies, an extra picture or a different root.
 */
#include <optional>

#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A sea on which battles are fought, with the places of its two hidden alpha masks.
struct Battlefield {
  // Numbers are not consecutive (11 and 18 are absent), so an id must not be used as an index into
  // the table.
  int id;
  Vec2 leftMask;
  std::optional<Vec2> rightMask = {};  ///< Where it does not lie on the left one.
};

// A row with a single position puts both masks there: field 2 has its left and right mask at
// (123.5461, 118.8544).
constexpr Battlefield kBattlefields[] = {
    {1, {-335.2096, -102.9861}, Vec2{84.8121, -109.0441}},
    {2, {123.5461, 118.8544}},
    {3, {12.511, 68.8105}},
    {4, {-87.577, 147.0042}},
    {5, {315.9026, 87.577}},
    {6, {187.6649, 62.555}},
    {7, {112.599, 34.4052}},
    {8, {9.3832, 118.8545}},
    {9, {104.7796, 62.555}},
    {10, {164.2068, 87.577}, Vec2{866.3864, 118.8545}},
    {12, {317.4666, 106.3435}, Vec2{473.8539, 173.5901}},
    {13, {-151.6958, 43.7885}},
    {14, {234.5812, 92.2686}},
    {15, {286.189, 101.6518}},
    {16, {203.3037, 123.5461}},
    {17, {-335.2096, -102.9861}, Vec2{84.8121, -109.0441}},
    {19, {187.6649, 106.3435}},
    {20, {134.4932, 129.8016}},
    {21, {-273.678, -148.5681}},
    {22, {-203.3037, -131.3654}},
    {23, {101.6519, 111.0351}},
    {24, {157.9513, 59.4272}},
    {25, {156.3875, 111.0351}},
    {26, {157.9513, 132.9293}},
    {27, {60.9911, 106.3435}},
    {28, {-3.1277, 62.555}},
    {29, {64.1189, 109.4712}},
    {30, {-9.3832, 167.3346}},
    {31, {86.0131, 145.4403}},
    {32, {43.7885, 170.4623}},
    {33, {114.1628, 186.1011}},
    {34, {17.2026, 57.8634}},
    {35, {62.555, 150.1319}},
    {36, {217.3786, 126.6738}},
    {37, {92.2686, 125.11}},
    {38, {54.7356, 164.2068}},
    {39, {212.6869, 151.6958}},
    {40, {-9.3832, 117.2906}},
    {41, {6.2555, 56.2995}},
    {99, {168.8984, 131.3654}},
    {1000, {137.621, 29.7136}, Vec2{273.678, -9.3832}},
    {1001, {107.9073, 186.1011}, Vec2{256.4754, 187.6649}},
    {14001, {428.5016, 126.6738}},
    {16001, {182.9733, 53.1717}},
};

// This and the next constant have to equal an id in the table, or their special layers appear
// nowhere.
constexpr int kDiamondStage = 21;
constexpr int kGemContest = 16001;

// World coordinates, so x may exceed the screen's width, up to 1920.
constexpr Vec2 kDiamondStageEffects[] = {
    {278.9996, 728.8104},
    {395.9998, 731.9985},
    {1301, 855},
    {868, 856},
    {1021, 874},
    {841, 800},
    {930, 909},
    {580.6108, 129.063},
    {720.087, 59.3015},
    {1443, 154},
    {1324, 192},
    {1491, 226},
    {1886.3914, 393.1511},
    {644.0178, 42.5619},
    {1139, 842},
    {1380, 892},
    {1513, 934},
};

// The 1920×960 world comes in two halves, 1 the left and 2 the right, each with a "sea" and an "alpha" picture.
Element half(int id, std::string_view name, const std::string& picture, int side) {
  // For field 2, "sea" and side 1, this gives battleField_2_sea_1.jpg, in the folder
  // battleField/bf_2/. The sizes on the next line add up to the full width, 1024 + 896 = 1920.
  const std::string file = numbered("battleField_", id, "_") + picture + numbered("_", side, ".jpg");
  return sprite(name, numbered("battleField/bf_", id, "/") + file).size(side == 1 ? 1024 : 896, 960);
}

// Anchored at the lower left corner, so side 1 starts at x = 0 and side 2 at 1024, exactly where
// the first one ends.
Element seaHalf(int id, int side) {
  return half(id, numbered(numbered("battleField_", id, "_sea_"), side), "sea", side).anchor(0, 0).at(1024 * (side - 1), 0);
}

// Despite its name this shows the sea picture a second time, not the alpha one, normally exactly
// over the first. In field 2 both halves are shifted by about (10, -10), hence 1034 for the right
// one; in field 22 only the left half is.
Element alphaCopy(int id, int side) {
  const Element copy = seaHalf(id, side).named(numbered("battleField_alpha_", side));
  if (side == 1 && (id == 2 || id == 22)) return copy.at(10.0001, -10);
  if (side == 2 && id == 2) return copy.at(1034, -10);
  return copy;
}

// The side goes into the name twice, as in battleField_5_sea_alpha_1_1; lookups depend on that
// form. The caller sets the place.
Element alphaMask(int id, int side) {
  const std::string name = numbered("battleField_", id, "_sea_alpha") + numbered("_", side) + numbered("_", side);
  return half(id, name, "alpha", side).hidden();
}

// Fields without a case get an empty group, so the caller can list this layer for every field.
Element seaEffects(int id) {
  const Element wide = effect(301).size(450, 200);
  switch (id) {
    case 1:
      return group({
          wide.skew(-30, -30).at(271.8872, 776.4203),
          wide.skew(153, 153).at(1597.7141, 191.7941),
          wide.skew(14, 14).scale(0.8544, 0.9547).at(1163.7018, 456.1923),
      });
    case 2:
      return group({
          wide.skew(3, 2).at(832.0684, 663.7126),
          wide.skew(35, 35).at(1696.0131, 342.8726),
          wide.skew(-52, -52).at(548.9795, 163.5767),
      });
    case kDiamondStage: return each(kDiamondStageEffects, [](Vec2 place) { return effect(39).at(place); });
    default: return group({});
  }
}

Element battlefield(const Battlefield& field) {
  const int id = field.id;
  // The order is that of drawing, later over earlier: effects must follow the sea and its copy or
  // they would be covered. The last two layers are only for their own fields.
  const Elements layers{
      each(1, 2, [id](int side) { return seaHalf(id, side); }),
      imageFile("Image_2", "water_normal.jpg").size(256, 256).hidden(),
      each(1, 2, [id](int side) { return alphaCopy(id, side); }),
      seaEffects(id),
      alphaMask(id, 1).at(field.leftMask),
      alphaMask(id, 2).at(field.rightMask.value_or(field.leftMask)),
      when(id == kDiamondStage, effect(3).at(1180, 169)),
      when(id == kGemContest, image("box", "common2_box01.png").size(160, 160).at(1006.8897, 345.6369)),
  };
  // Three fields take another kind of root; their layers are built in the same way.
  return id == 1 || id == 2 || id == 17 ? oldScreen(layers) : screen(layers);
}

// Field 12 becomes battleField/BattleField12. Whoever opens a battlefield by its id relies on this
// form.
std::string battlefieldPath(const Battlefield& field) { return numbered("battleField/BattleField", field.id); }

// The backgrounds of the battles, by the `battleFieldId` of a mode's row. The world reaches past the root's box.
const Family battlefields(kBattlefields, battlefieldPath, battlefield);

}  // namespace
}  // namespace keel::ui
