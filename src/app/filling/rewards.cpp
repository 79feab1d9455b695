#include "app/filling/rewards.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/connect.h"
#include "app/filling/captains.h"
#include "app/placing.h"
#include "app/wiring/shared.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/config/items.h"
#include "data/saturated.h"
#include "data/text/language.h"
#include "data/text/placeholders.h"

namespace keel::app {

using namespace scene;

namespace {

constexpr int kGoldText = 4;
constexpr int kSilverText = 5;
constexpr int kExperienceText = 7;
/// The art of the word experience, 147 points wide, and the square of a slot's picture that it is narrowed to.
constexpr std::string_view kExperienceArt = "artText_exp.png";
constexpr double kExperienceArtWidth = 147;
constexpr double kSlotSquare = 80;
/// The art of the words activity points, 120 points wide, as the quest screen's points bar shows it.
constexpr std::string_view kActivityPointsArt = "artText_huoyuejifen.png";
constexpr double kActivityPointsArtWidth = 120;
/// The merit picture and the word that labels the player's merit.
constexpr std::string_view kMeritPicture = "common2_jungong.png";
constexpr std::string_view kMeritWord = "공훈";
constexpr Size kSlotCell{134, 140};
constexpr double kRowWidth = 290;  ///< The plates of the level-up popup's rows, as the layout sets them.

/// The rewards that a popup shows, kept by it: it shows them again whenever it is filled again.
std::vector<data::Reward> held(Rewards rewards) { return {rewards.begin(), rewards.end()}; }

int popupOrder(Preview& preview) {
  return data::saturatedDifference(preview.tables().load(data::Config_GameData).lZorder.connecting, 1);
}

}  // namespace

void openCaptainPreview(Preview& preview, int captain, std::optional<HeldAs> foreign) {
  preview.open("ui/common/HeroInfo1", popupOrder(preview), Preview::Touches::Blocked, {},
               [captain, foreign](Preview& owner, Node& window) {
                 if (const data::Hero* shown = owner.tables().load(data::Config_Hero).find(captain))
                   previewCaptain(owner, window, *shown, foreign);
               });
}

// A captain's slot opens the captain's preview window, held or not, which stamps whether he is owned; any other slot
// tells what it holds.
void explainOnTap(Preview& preview, Node& slot, const data::Reward& reward) {
  whenTapped(slot.at("bg"), [&preview, reward] {
    if (reward.type == data::RewardType::Captain && preview.tables().load(data::Config_Hero).find(reward.id)) {
      openCaptainPreview(preview, reward.id);
      return;
    }
    preview.open("ui/common/ItemInfoSimple", popupOrder(preview), Preview::Touches::Blocked,
                 [reward](Preview& owner, Node& box) { fillItemInfo(owner, box, reward); });
  });
}

namespace {

std::unique_ptr<Node> namedSlot(Preview& preview, const Payment& paid, std::size_t index) {
  return preview.build("ui/common/Icon", [&](Preview&, Node& slot) {
    fillSlot(preview, slot, paid, index);
    if (index < paid.rewards.size()) explainOnTap(preview, slot, paid.rewards[index]);
    slot.at("name2").visible = true;
  });
}

Payment paymentOf(Rewards rewards) { return {.rewards = held(rewards)}; }

/// Refuses more rewards than a popup has slots for, naming the first that has none.
void refuseOverflow(std::string_view which, std::size_t slots, Rewards rewards) {
  if (rewards.size() <= slots) return;
  throw data::DataError(
      fmt::format("{}reward {} of {}: the popup has places for {}", which, slots + 1, rewards.size(), slots));
}

void fillSlotRow(Preview& preview, Node& popup, std::string_view suffix, Rewards rewards) {
  constexpr std::size_t kSlots = 5;
  refuseOverflow(suffix.empty() ? "regular " : "first-clear ", kSlots, rewards);
  for (std::size_t index = 0; index < kSlots; ++index) {
    Node& slot = popup.at(fmt::format("panel/icon{}{}", index + 1, suffix));
    slot.visible = index < rewards.size();
    if (!slot.visible) continue;
    fillSlot(preview, slot, rewards[index]);
    explainOnTap(preview, slot, rewards[index]);
  }
}

/// Every tap on the popup, on its panel or on the nodes named closes it.
void closesOnAnyTap(Preview& preview, Node& popup, std::initializer_list<std::string_view> also = {}) {
  const auto close = [&preview, &popup] { preview.close(popup); };
  whenTapped(popup, close);
  whenTapped(popup.at("panel"), close);
  for (const std::string_view path : also) whenTapped(popup.at(path), close);
}

}  // namespace

RewardLook lookOfReward(data::Tables& tables, const data::Reward& reward) {
  const data::ImagePaths& paths = tables.load(data::Config_UIPath);
  const data::TextTable& texts = tables.load(data::Config_Language);
  RewardLook look;
  switch (reward.type) {
    case data::RewardType::Gold: return {paths.common.gold, textOf(texts, kGoldText)};
    case data::RewardType::Silver: return {paths.common.silver, textOf(texts, kSilverText)};
    // No table names these two or gives their pictures, so they borrow the nearest.
    case data::RewardType::Supplies: return {paths.common.food};
    case data::RewardType::ExpeditionToken: return {paths.common.junling};
    case data::RewardType::Item:
      look.picture = data::numberedFrame(paths.common.item, reward.id);
      if (const data::Item* item = tables.load(data::Config_Item).find(reward.id)) {
        return {look.picture, item->name, item->Desc, item->quality, item->type == data::ItemKind::CaptainFragment};
      }
      break;
    case data::RewardType::Captain:
      look.picture = data::numberedFrame(paths.headIcon.path, reward.id);
      if (const data::Hero* captain = tables.load(data::Config_Hero).find(reward.id)) {
        return {look.picture, captain->name, captain->Desc, captain->potential};
      }
      break;
  }
  return look;
}

namespace {

/// A slot's count stands in a box of 75 points, which holds seven digits at the slot's 18 points. A longer count is
/// written smaller, by as much as it is longer, down to the 12 points that are the least a screen writes in: ten
/// digits, the most that a reward's count may have.
void writeCount(TextNode& text, std::int64_t count) {
  constexpr int kSize = 18;
  constexpr int kDigitsAtSize = 7;
  constexpr int kLeast = 12;
  const std::string digits = std::to_string(count);
  text.setText(digits);
  const auto length = static_cast<int>(digits.size());
  text.fontSize = length <= kDigitsAtSize ? kSize : std::max(kLeast, kSize * kDigitsAtSize / length);
}

void fillLook(Node& slot, const RewardLook& look, std::int64_t count);

}  // namespace

void showQuality(ImageNode& frame, ImageNode& backing, int quality) {
  frame.texture = {fmt::format("common2_icon{}.png", quality)};
  backing.texture = {fmt::format("common_quality_{}.png", quality)};
}

namespace {

void fillLook(Node& slot, const RewardLook& look, std::int64_t count) {
  auto& picture = slot.at<ImageNode>("icon");
  picture.texture = {look.picture};
  picture.scale = {1, 1};
  showQuality(slot.at<ImageNode>("quality"), slot.at<ImageNode>("qualityBg"), look.quality);
  writeCount(slot.at<TextNode>("itemNum"), count);
  slot.at<TextNode>("name2").setText(look.name);
  slot.at("suipian").visible = look.fragment;
  slot.at("selected").visible = false;
}

}  // namespace

void fillSlot(Preview& preview, Node& slot, const data::Reward& reward) {
  fillLook(slot, lookOfReward(preview.tables(), reward), reward.count);
}

void fillSlotWith(Node& slot, const RewardLook& look, std::int64_t count) { fillLook(slot, look, count); }

RewardLook lookOfAdmiralExperience(data::Tables& tables) {
  return {std::string(kExperienceArt), textOf(tables.load(data::Config_Language), kExperienceText)};
}

void fillAdmiralExperienceSlot(Preview& preview, Node& slot, std::int64_t amount) {
  fillLook(slot, lookOfAdmiralExperience(preview.tables()), amount);
  constexpr double kNarrowed = kSlotSquare / kExperienceArtWidth;
  slot.at<ImageNode>("icon").scale = {kNarrowed, kNarrowed};
}

void fillActivityPointsSlot(Node& slot, std::int64_t points) {
  fillLook(slot, {.picture = std::string(kActivityPointsArt)}, points);
  constexpr double kNarrowed = kSlotSquare / kActivityPointsArtWidth;
  slot.at<ImageNode>("icon").scale = {kNarrowed, kNarrowed};
}

void fillMeritSlot(Node& slot, std::int64_t merit) {
  fillLook(slot, {.picture = std::string(kMeritPicture), .name = std::string(kMeritWord)}, merit);
}

std::size_t slotsOf(const Payment& paid) {
  return paid.rewards.size() + (paid.admiralExperience > 0 ? 1 : 0) + (paid.activityPoints > 0 ? 1 : 0);
}

void fillSlot(Preview& preview, Node& slot, const Payment& paid, std::size_t index) {
  if (index < paid.rewards.size()) {
    fillSlot(preview, slot, paid.rewards[index]);
  } else if (index == paid.rewards.size() && paid.admiralExperience > 0) {
    fillAdmiralExperienceSlot(preview, slot, paid.admiralExperience);
  } else {
    fillActivityPointsSlot(slot, paid.activityPoints);
  }
}

std::optional<std::int64_t> heldCount(const Sample& sample, const data::Reward& reward) {
  switch (reward.type) {
    case data::RewardType::Gold: return sample.player.gold;
    case data::RewardType::Silver: return sample.player.silver;
    case data::RewardType::Supplies: return sample.player.food;
    case data::RewardType::ExpeditionToken: return sample.player.commandTokens;
    case data::RewardType::Item: {
      const auto held = sample.items.find(reward.id);
      return held == sample.items.end() ? 0 : held->second;
    }
    // A captain is held once or not at all.
    case data::RewardType::Captain: return heldRecord(sample, reward.id) ? 1 : 0;
    default: return std::nullopt;
  }
}

void fillItemInfo(Preview& preview, Node& box, const data::Reward& reward) {
  const RewardLook look = lookOfReward(preview.tables(), reward);
  fillSlot(preview, box.at("icon"), reward);
  box.at("icon/itemNum").visible = false;
  box.at<TextNode>("Text_1").setText(look.name);
  // The count shown is the player's, not the reward's; of what the sample does not count, the template's stays.
  if (const auto held = heldCount(preview.sample(), reward)) box.at<TextNode>("num").setText(std::to_string(*held));
  box.at<TextNode>("info").setText(look.description);
  // The larger box lists the captains whose training takes the item.
  if (Node* area = box.find("Image_150"); area && reward.type == data::RewardType::Item) {
    listCaptainsTrainingWith(preview, *area, reward.id);
  }
}

Node& showRewards(Preview& preview, Rewards rewards) { return showPayment(preview, paymentOf(rewards)); }

Node& showPayment(Preview& preview, const Payment& paid) {
  return preview.open("ACQUIREITEMS", popupOrder(preview), Preview::Touches::Blocked,
                      [paid](Preview& owner, Node& popup) { fillPaymentPopup(owner, popup, paid); });
}

Node& showFewRewards(Preview& preview, Rewards rewards) {
  return preview.open("ACQUIREITEMSSIMPLE", popupOrder(preview), Preview::Touches::Blocked,
                      [shown = held(rewards)](Preview& owner, Node& popup) {
                        fillRewardArea(owner, popup.at("panel/Image_34"), shown);
                        closesOnAnyTap(owner, popup, {"panel/Image_34/slots"});
                      });
}

void fillRewardPopup(Preview& preview, Node& popup, Rewards rewards) {
  fillPaymentPopup(preview, popup, paymentOf(rewards));
}

void fillPaymentPopup(Preview& preview, Node& popup, const Payment& paid) {
  Node& panel = popup.at("panel");
  // A plain reward offers no further try, and nobody speaks.
  for (const char* name : {"Button_Again", "Image_Jiangquan", "Image_Liquor", "Image_GoldIngot", "Text_Tip1",
                           "Text_Owned", "Text_Dialog", "Image_Dialog"}) {
    panel.at(name).visible = false;
  }
  Node& confirm = panel.at("Button_Confirm");
  confirm.position.x = panel.size->width / 2;
  whenTapped(confirm, [&preview, &popup] { preview.close(popup); });

  fillPaymentArea(preview, panel.at("Image_Content"), paid);
  const auto& slots = panel.at<ScrollNode>("Image_Content/slots");
  if (slots.range() <= 0) return;
  const auto pointArrows = [&panel, &slots](double) {
    panel.at("upArrow").visible = slots.offset() > 0;
    panel.at("downArrow").visible = slots.offset() < slots.range();
  };
  pointArrows(0);
  preview.everyFrame(popup, pointArrows);
}

void fillRewardArea(Preview& preview, Node& area, Rewards rewards) {
  fillPaymentArea(preview, area, paymentOf(rewards));
}

namespace {

/// Lays named slots out in a part of a node's box, in centred rows that scroll if there are too many.
void layPayment(Preview& preview, Node& area, const Payment& paid, const Rect& within) {
  const Size view = within.size();
  // As a list does, the area shows the first rewards of a designer's list that runs longer than any list may.
  const int count = static_cast<int>(std::min<std::size_t>(slotsOf(paid), kMostRowsShown));
  const int columns = std::max(1, static_cast<int>(view.width / kSlotCell.width));
  const int lines = (count + columns - 1) / columns;
  const Size inner{view.width, std::max(view.height, lines * kSlotCell.height)};

  auto slots = std::make_unique<ScrollNode>(
      NodeRecord{.name = "slots", .touch = true, .position = {within.x, within.y}, .size = view});
  slots->innerSize = inner;
  for (int index = 0; index < count; ++index) {
    constexpr double kRoomForName = 14;
    const int line = index / columns;
    const int inLine = std::min(columns, count - line * columns);
    const Vec2 fromMiddle{(index % columns - (inLine - 1) / 2.0) * kSlotCell.width,
                          ((lines - 1) / 2.0 - line) * kSlotCell.height + kRoomForName};
    slots->add(namedSlot(preview, paid, static_cast<std::size_t>(index))).position =
        Rect::of(inner).centre() + fromMiddle;
  }
  area.add(std::move(slots));
}

}  // namespace

void fillPaymentArea(Preview& preview, Node& area, const Payment& paid) {
  layPayment(preview, area, paid, Rect::of(*area.size));
}

void fillChestBox(Preview& preview, Node& box, std::string_view name, Rewards contents) {
  // The frame's border, and the room between the chest's name and the first line of what it holds.
  constexpr double kBorder = 16;
  constexpr double kUnderName = 8;
  auto& title = box.at<TextNode>("Text_Title");
  title.setText(std::string(name));
  Node& frame = box.at("Image_Content");
  while (Node* earlier = frame.find("slots")) earlier->detach();
  const Size size = *frame.size;
  const double frameFoot = frame.position.y - frame.anchor.y * size.height;
  const double nameFoot = title.position.y - title.anchor.y * title.extent(preview.canvas()).height - frameFoot;
  layPayment(preview, frame, paymentOf(contents),
             {kBorder, kBorder, size.width - 2 * kBorder, nameFoot - kUnderName - kBorder});
}

void fillFirstClearPopup(Preview& preview, Node& popup, Rewards firstClear, Rewards regular) {
  fillSlotRow(preview, popup, "_first", firstClear);
  fillSlotRow(preview, popup, "", regular);
}

void fillLevelUpGifts(Preview& preview, Node& popup, Rewards gifts) {
  constexpr std::size_t kSlots = 3;
  refuseOverflow("", kSlots, gifts);
  // The slots past the gifts go: the first level, which no level-up reaches, gives none.
  for (std::size_t index = 0; index < kSlots; ++index) {
    Node& slot = popup.at(fmt::format("panel/Node_Icon{}", index + 1));
    slot.visible = index < gifts.size();
    if (slot.visible) fillSlot(preview, slot, gifts[index]);
  }
}

void fillLevelUpFeatures(Preview& preview, Node& popup, int level) {
  constexpr int kRows = 3;
  constexpr double kTipColumn = 150;  ///< Where the layout sets a tip, from the left of its title.
  constexpr double kGap = 12;
  const data::GameData::LevelUp& levelUp = preview.tables().load(data::Config_GameData).levelUp;
  const Metrics& metrics = preview.canvas();
  Node& panel = popup.at("panel");
  panel.at<TextNode>("Node_Level/TxtLevelCur").setText(fmt::format("Lv{}", level));

  std::vector<Node*> plates;
  double widest = 0;  ///< The right end of the longest row, from the left of its texts.
  auto feature = std::ranges::find_if(levelUp.openLvs, [level](const auto& it) { return it.level >= level; });
  for (int row = 1; row <= kRows; ++row) {
    const bool shown = feature != levelUp.openLvs.end();
    plates.push_back(&panel.at(fmt::format("Image_{}", row)));
    plates.back()->visible = shown;
    auto& title = panel.at<TextNode>(fmt::format("Text_Title{}", row));
    auto& tip = panel.at<TextNode>(fmt::format("Text_Tiplv{}", row));
    auto& words = panel.at<TextNode>(fmt::format("Text_Desc{}", row));
    for (TextNode* text : {&title, &tip, &words}) text->visible = shown;
    if (!shown) continue;
    title.setText(feature->title);
    tip.position.x = title.position.x + std::max(kTipColumn, title.extent(metrics).width + kGap);
    tip.setText(feature->level == level ? levelUp.opened
                                        : data::fillPositional(levelUp.openTip, {std::to_string(feature->level)}));
    words.setText(feature->desc);
    widest =
        std::max({widest, tip.position.x + tip.extent(metrics).width - title.position.x, words.extent(metrics).width});
    ++feature;
  }

  // The plates grow to the right, all alike, so that the longest row stays on its plate.
  const Node& first = *plates.front();
  const double left = first.position.x - first.size->width / 2;
  const double margin = panel.at("Text_Title1").position.x - left;
  const double width = std::max(kRowWidth, widest + 2 * margin);
  for (Node* plate : plates) {
    plate->size->width = width;
    plate->position.x = left + width / 2;
  }
}

}  // namespace keel::app
