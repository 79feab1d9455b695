// The cross-server wars: the expedition and the role battle.

#include "data/world/cross_server.h"

#include <fmt/format.h>

#include <limits>

#include "app/connect.h"
#include "app/filling/rewards.h"
#include "app/preview.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/economy/festivals.h"
#include "data/text/placeholders.h"
#include "platform/scene/node.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

// The expedition.

const std::string kCamps[] = {"A", "B", "C"};

/// What the constants give a camp's letter; none where they leave the camp out.
const std::string* ofCamp(const data::GameData::Named<std::string>& byCamp, const std::string& letter) {
  const auto found = byCamp.find(letter);
  return found == byCamp.end() ? nullptr : &found->second;
}

/// A camp's flag in an image, and its name in the "%s" of a text as its template words it.
Wire campIn(const std::string& letter, const std::string& flag, const std::string& text, const std::string& layout) {
  return runs([=](Preview& preview, scene::Node& root) {
    const data::GameData& game = preview.tables().load(data::Config_GameData);
    if (const std::string* picture = ofCamp(game.guojia, letter)) root.at<scene::ImageNode>(flag).texture = {*picture};
    const std::string* name = ofCamp(game.guojiaming, letter);
    if (!name) return;
    const auto fresh = preview.build(layout, [](Preview&, scene::Node&) {});
    root.at<scene::TextNode>(text).setText(data::fillPositional(fresh->at<scene::TextNode>(text).text, {*name}));
  });
}

/// Each place shows its reward, one triple a slot from the left; a slot without one is hidden. The slots' names do not
/// run in screen order.
void rewardPlaces(Preview& preview, scene::Node& root) {
  constexpr const char* kFromTheLeft[] = {"node3", "node1", "node2", "node4"};
  const auto& rewards = preview.tables().load(data::Config_CsRankingReward);
  for (int place = 1; place <= data::kCampPlaces; ++place) {
    scene::Node& row = root.at("ProjectNode_" + std::to_string(place));
    const data::NumberedReward* reward = rewards.find(place);
    for (std::size_t slot = 0; slot < std::size(kFromTheLeft); ++slot) {
      scene::Node& icon = row.at(kFromTheLeft[slot]);
      icon.visible = reward != nullptr && slot < reward->reward.size();
      if (icon.visible) fillSlot(preview, icon, reward->reward[slot]);
    }
  }
}

/// Each place wears its medal: the first the row's own, the second and third the place pictures that the frames table
/// gives the ranked war's places.
void medalPlaces(Preview& preview, scene::Node& root) {
  const auto& places = preview.tables().load(data::Config_UIPath).zhengba.rank;
  for (int place = 2; place <= 3; ++place) {
    root.at<scene::ImageNode>("ProjectNode_" + std::to_string(place) + "/Image_Rank").texture = {places[place - 1]};
  }
}

/// Each place bears the flag of its camp. The places are the server's to send; the preview ranks the camps in the
/// order of their keys, and a place whose camp the constants leave out shows its empty text.
void flagPlaces(Preview& preview, scene::Node& root) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  for (int place = 1; place <= 3; ++place) {
    scene::Node& row = root.at("ProjectNode_" + std::to_string(place));
    const std::string* flag = ofCamp(game.guojia, kCamps[place - 1]);
    row.at("Image_Flag").visible = flag != nullptr;
    row.at("Text_1").visible = flag == nullptr;
    if (flag) row.at<scene::ImageNode>("Image_Flag").texture = {*flag};
  }
}

/// The names of the three camps, in the order A, B, C, under their flags.
void nameCamps(Preview& preview, scene::Node& root) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  for (int row = 1; row <= 3; ++row) {
    if (const std::string* name = ofCamp(game.guojiaming, kCamps[row - 1])) {
      root.at<scene::TextNode>("Text_Name" + std::to_string(row)).setText(*name);
    }
  }
}

/// The letter of the player's camp.
const std::string& ownCamp(Preview& preview) { return kCamps[static_cast<std::size_t>(preview.sample().crossServer.camp) % 3]; }

/// The city of the expedition's map that the player holds: the one that his defending fleet holds, while a fleet of
/// his defends. The fleets are numbered down the attack, then the defence, so a second fleet is the one that defends.
const data::City* heldExpeditionCity(Preview& preview) {
  const Sample& sample = preview.sample();
  if (fleetLeaders(sample).size() < 2) return nullptr;
  return data::expeditionCity(preview.tables().load(data::Config_City), sample.crossServer.fleetTargets[1]);
}

/// The HUD bears the flag of the player's camp, the city held and the expedition gold gained, and its status names
/// the camp that the player fights for, as the constants name it.
void flagOwnCamp(Preview& preview, scene::Node& hud) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  if (const std::string* flag = ofCamp(game.guojia, ownCamp(preview))) hud.at<scene::ImageNode>("Image_Flag").texture = {*flag};
  if (const std::string* name = ofCamp(game.guojiaming, ownCamp(preview))) hud.at<scene::TextNode>("Text_38").setText(*name);
  hud.at<scene::TextNode>("Text_7_Copy").setText(data::heldCityText(heldExpeditionCity(preview)));
  hud.at<scene::TextNode>("Text_7_Copy_Copy").setText(std::to_string(preview.sample().crossServer.expeditionGold));
}

/// The time left until the expedition opens, as its clocks write it.
std::string timeToOpening(Preview& preview) {
  return data::clockCountdownText(std::chrono::seconds(preview.sample().crossServer.secondsToOpening));
}

/// Coming to the HUD before the expedition opens, the player is greeted by the opening notice over it, once each time
/// the HUD opens, unless the notice was closed today with its box ticked.
void greetWithOpeningNotice(Preview& preview, scene::Node& hud) {
  Preview::View& view = preview.view(hud);
  if (view.contains("greeted")) return;
  view["greeted"] = 1;
  const Sample::CrossServer& war = preview.sample().crossServer;
  if (!data::openingNoticeShows(war.secondsToOpening, war.openingNoticeOffToday)) return;
  preview.after(hud, 0, [&preview] { preview.open("KUAFUTIPS"); });
}

// The HUD's root is smaller than the frame that it nests and stands in the middle of the screen, so what belongs at an
// edge is moved out to it.
const Wiring hud = wiring("ui/kuafuzhan/KuaFuUI").of({
    over("ui/kuafuzhan/KuaFuMap"),
    runs(flagOwnCamp),
    moves("ProjectNode_1", -187, -55),
    moves("Button_LiaoTian", -131.5, -3.5),
    moves("Node_chat", -95, 16),
    moves("ProjectNode_27", -119, 500),
    moves("Image_32_Copy", -119, 486),
    moves("Node_Left", -127, 420),
    moves("BaseSprite_100157", -127, 274),
    moves("BaseSprite_100156", -79, 298),
    moves("Image_615", -79, 298),
    moves("num", -79, 298),
    moves("Button_Shadi", 995, 608),
    moves("Button_97", 1091, 644),
    hides("ProjectNode_1/node_top/Button_MapMini"),
    opens("Node_Left/Button_1", "KUAFURANK"),
    opens("Node_Left/Button_2", "KUAFUTEAMS"),
    opens("Node_Left/Button_4", "SHOPKUAFU"),
    unanswered("Node_Left/Button_3", "who holds the camp's offices, players of every server, is the server's to send"),
    opensCrossServerKillRanking("Button_Shadi"),
    // The screen's own chat button stands where the status bar's does: the bar's dot says what waits in the chat,
    // so the screen's own dot stays hidden, and one dot shows.
    opens("Button_LiaoTian", "CHATNODE"),
    hides("Button_LiaoTian/Image_chatTip"),
    opens("Image_Mask/Button_13", "KUAFURANK"),
    // The map button leaves the expedition for the player's own sea: the main screen on its world map, as its switch
    // turns it, or on the harbour below the level at which the switch turns to the map (`buttonChange`).
    runs([](Preview& preview, scene::Node& hud) {
      scene::Node& button = hud.at("Button_97");
      whenTapped(button, [&preview, &button] {
        const bool map = featureLevelReached(preview, "buttonChange");
        scene::Node& main = preview.replace(button, "ui/worldMapUI/WorldMapUI");
        if (map) showWorldMap(preview, main);
      });
    }),
    runs(greetWithOpeningNotice),
});

/// Each camp's bar fills with the share of the most morale that it holds, its text gives both, and beside it stands
/// the camp's place by morale.
void showMorale(Preview& preview, scene::Node& root) {
  const Sample::CrossServer& war = preview.sample().crossServer;
  for (int row = 1; row <= 3; ++row) {
    const int morale = war.morale[static_cast<std::size_t>(row - 1)];
    root.at<scene::TextNode>("Text_C" + std::to_string(row)).setText(fmt::format("{}/{}", morale, war.mostMorale));
    const auto place = data::moralePlace(war.morale, static_cast<std::size_t>(row - 1));
    root.at<scene::TextNode>("Text_B" + std::to_string(row)).setText(data::moralePlaceText(place.value_or(1)));
    root.at<scene::ProgressBarNode>("LoadingBar_" + std::to_string(row)).percent =
        war.mostMorale > 0 ? 100.0 * morale / war.mostMorale : 0;
  }
}

// The button shows the morale of the player's camp.
const Wiring moraleButton = wiring("ui/kuafuzhan/ShiQiNode").of({
    runs([](Preview& preview, scene::Node& button) {
      const Sample::CrossServer& war = preview.sample().crossServer;
      button.at<scene::TextNode>("Text_Info").setText(std::to_string(war.morale[static_cast<std::size_t>(war.camp) % 3]));
    }),
    opens("Button_1", "KUAFUSHIQI"),
});

const Wiring morale = wiring("ui/kuafuzhan/KuaFuShiQi").of({runs(nameCamps), runs(showMorale)});

// The sea is about twice the screen each way, so it scrolls: sideways, and up and down within that, over the whole
// screen, starting on the centre city. The root stands in the middle of the screen.
void scrollsTheSea(Preview& preview, scene::Node& map) {
  if (map.find("sea")) return;
  const scene::Rect sea = map.bounds(preview.canvas());
  const scene::Size root = map.size.value_or(scene::kOldDesignSize);
  const scene::Size screen = scene::kDesignSize;
  scene::ScrollRecord across;
  across.direction = scene::Direction::Horizontal;
  across.innerSize = {sea.x + sea.width, screen.height};
  auto seaward = std::make_unique<scene::ScrollNode>(
      scene::NodeRecord{.name = "sea",
                        .touch = true,
                        .position = {-(screen.width - root.width) / 2, -(screen.height - root.height) / 2},
                        .size = screen},
      across);
  scene::ScrollNode& sideways = *seaward;
  scene::ScrollRecord down;
  down.innerSize = {across.innerSize.width, sea.y + sea.height};
  auto chart = std::make_unique<scene::ScrollNode>(
      scene::NodeRecord{.name = "chart", .touch = true, .size = scene::Size{across.innerSize.width, screen.height}}, down);
  scene::ScrollNode& upAndDown = *chart;
  sideways.add(std::move(chart));
  while (!map.children().empty()) upAndDown.add(map.children().front()->detach());
  map.add(std::move(seaward));
  const scene::Vec2 centre = upAndDown.find("Image_23") ? upAndDown.at("Image_23").position
                                                        : scene::Vec2{down.innerSize.width / 2, down.innerSize.height / 2};
  sideways.scrollTo(centre.x - screen.width / 2);
  upAndDown.scrollTo(screen.height / 2 - centre.y + (down.innerSize.height - screen.height));
}

/// The name of the city at an anchor of the expedition's map; empty for one that stands for no port.
std::string expeditionCityName(Preview& preview, int anchor) {
  const data::City* city = data::expeditionCity(preview.tables().load(data::Config_City), anchor);
  return city ? city->name : "";
}

// Each city bears the name of the port that stands at its anchor.
Wire namesExpeditionCity(int anchor) {
  return runs([anchor](Preview& preview, scene::Node& map) {
    const std::string at = "sea/chart/Image_" + std::to_string(anchor);
    if (scene::Node* anchored = map.find(at)) {
      heldSlot(*anchored).at<scene::TextNode>("Text_Name").setText(expeditionCityName(preview, anchor));
    }
  });
}

const Wiring map = wiring("ui/kuafuzhan/KuaFuMap").of({
    runs(scrollsTheSea),
    // Which camp holds a city is the server's: each city keeps its flag hidden, as its template has it.
    each(1, data::kExpeditionCities, holds("sea/chart/Image_#", "ui/kuafuzhan/KuaFuMapNode").scale(0.85).at(23, 23)),
    each(1, data::kExpeditionCities, namesExpeditionCity),
    opens("sea/chart/Image_Mask/Button_13", "KUAFURANK"),
});

const Wiring campRanking = wiring("ui/kuafuzhan/KuaFuRank").of({
    runs([](Preview& preview, scene::Node& root) {
      auto& time = root.at<scene::TextNode>("Text_Time");
      time.setText(data::fillPositional(time.text, {timeToOpening(preview)}));
    }),
    // What each camp has occupied is the server's standing: the lines keep the template's "%s".
    runs([](Preview& preview, scene::Node& root) {
      auto& info = root.at<scene::TextNode>("Text_Info");
      const std::string* name = ofCamp(preview.tables().load(data::Config_GameData).guojiaming, ownCamp(preview));
      if (name) info.setText(data::fillPositional(info.text, {*name}));
    }),
    runs(rewardPlaces),
    runs(flagPlaces),
    runs(medalPlaces),
    each(1, 3, [](int camp) {
      return opensOn("Button_B" + std::to_string(camp), "KUAFUINFO",
                     campIn(kCamps[camp - 1], "Image_Flag", "Text_Info", "ui/kuafuzhan/KuaFuInfo"));
    }),
});

const Wiring campServers = wiring("ui/kuafuzhan/KuaFuInfo").of({
    campIn("A", "Image_Flag", "Text_Info", "ui/kuafuzhan/KuaFuInfo"),
    closes(""),
    madeTouchable("", "the popup has no close button: a tap on it closes it"),
});

// The notice counts down to the opening. Closed with its box ticked, it does not show again today.
const Wiring openingNotice = wiring("ui/kuafuzhan/KuaFuTips").of({
    madeTouchable("panel/Image_5", "a tap on the box ticks or unticks it"),
    runs([](Preview& preview, scene::Node& root) {
      root.at<scene::TextNode>("panel/Image_1/time").setText(timeToOpening(preview) + " 후 오픈");
      root.at("panel/Image_5/Image_6").visible = preview.sample().crossServer.openingNoticeOffToday;
      whenTapped(root.at("panel/Button_Close"), [&preview, &root] {
        preview.sample().crossServer.openingNoticeOffToday = root.at("panel/Image_5/Image_6").visible;
        preview.close(root);
      });
    }),
    toggles("panel/Image_5", "panel/Image_5/Image_6"),
});

/// The fleets are numbered in turn down the attack, the defence and the waiting column, and each bears the head of
/// the captain who leads it, as every own fleet is led. An entry with no captain left to lead it goes.
void showFleet(Preview& preview, scene::Node& entry, std::string_view inside, std::size_t fleet, std::optional<std::size_t> target) {
  const std::vector<const Sample::Captain*> captains = fleetLeaders(preview.sample());
  const std::string& heads = preview.tables().load(data::Config_UIPath).headIcon.path;
  entry.at<scene::ImageNode>(std::string(inside) + "head").texture = {data::numberedFrame(heads, captains[fleet]->id)};
  entry.at<scene::TextNode>(std::string(inside) + "name").setText(std::to_string(fleet + 1));
  // An attacking or defending fleet names the city that it sails for, and draws it as the port of its class.
  if (target) {
    const int anchor = preview.sample().crossServer.fleetTargets[*target];
    entry.at<scene::TextNode>("Image_1/cityName").setText(expeditionCityName(preview, anchor));
    const data::City* city = data::expeditionCity(preview.tables().load(data::Config_City), anchor);
    auto& picture = entry.at<scene::ImageNode>("Image_1/city");
    picture.visible = city != nullptr;
    if (city) picture.texture.name = portClassPicture(city->cityType);
  }
}

void numberFleets(Preview& preview, scene::Node& root) {
  const std::vector<const Sample::Captain*> captains = fleetLeaders(preview.sample());
  std::size_t fleet = 0;
  constexpr std::pair<const char*, const char*> kColumns[] = {
      {"panel/contentBg1", "Image_1/"},
      {"panel/contentBg2", "Image_1/"},
      {"panel/contentBg3", ""},
  };
  for (const auto& [column, inside] : kColumns) {
    for (scene::Node* entry : rowsOf(root.at(column))) {
      entry->visible = fleet < captains.size();
      if (!entry->visible) continue;
      const std::optional<std::size_t> target =
          column == kColumns[2].first ? std::nullopt : std::optional<std::size_t>(column == kColumns[0].first ? 0 : 1);
      showFleet(preview, *entry, inside, fleet++, target);
    }
  }
}

// Shown by itself, an entry stands for the first of its column: the attack's first fleet, or the waiting column's,
// which follows one fleet in each of the other two. With no captain to lead it, it names none.
void showFirstOfColumn(Preview& preview, scene::Node& entry, std::size_t fleet, std::string_view inside,
                       std::optional<std::size_t> target) {
  if (fleet >= fleetLeaders(preview.sample()).size()) {
    for (const char* part : {"head", "name"}) entry.at(std::string(inside) + part).visible = false;
    if (target) {
      for (const char* part : {"Image_1/city", "Image_1/cityName"}) entry.at(part).visible = false;
    }
    return;
  }
  showFleet(preview, entry, inside, fleet, target);
}

// Which fleets attack, defend or wait is the server's: the sample's captains lead one fleet in each column.
const Wiring fleets = wiring("ui/kuafuzhan/KuaFuTeams").of({
    rows("panel/contentBg1", "ui/kuafuzhan/teamNode1", 1),
    rows("panel/contentBg2", "ui/kuafuzhan/teamNode1", 1),
    rows("panel/contentBg3", "ui/kuafuzhan/teamNode2", 1),
    runs(numberFleets),
});

const Wiring fleetEntries[] = {
    wiring("ui/kuafuzhan/teamNode1").of({paints("Image_1/Image_3", kShipPicture, {260, 200}), fillsAsFirstRow([](Preview& preview, scene::Node& entry) {
                                           showFirstOfColumn(preview, entry, 0, "Image_1/", 0);
                                         })}),
    wiring("ui/kuafuzhan/teamNode2").of({paints("Image_2", kShipPicture, {260, 200}), fillsAsFirstRow([](Preview& preview, scene::Node& entry) {
                                           showFirstOfColumn(preview, entry, 2, "", std::nullopt);
                                         })}),
};

// The role battle, in which the preview's player is the spy. Each holy city stands at the node of its number, and the
// roles hold them in the order of the role rows: the king the first, the knight the second, the usurpers the third and
// the fourth, the spy the fifth.

/// The mark of the holy city that the player holds.
std::string ownCityMark(Preview& preview, const data::GameData& game) {
  const std::size_t city = static_cast<std::size_t>(preview.sample().crossServer.holyCity - 1);
  return city < game.sanGuoShaCity.size() ? data::holyCityMark(game, game.sanGuoShaCity[city].name).value_or("") : "";
}

/// The entry of a list by role for the player's role; none past its end.
template <class List>
const typename List::value_type* ofOwnRole(Preview& preview, const List& byRole) {
  const std::size_t role = static_cast<std::size_t>(preview.sample().crossServer.role - 1);
  return role < byRole.size() ? &byRole[role] : nullptr;
}

/// The label of the player's own role.
std::string ownRoleLabel(Preview& preview) { return data::roleLabelFrame(preview.sample().crossServer.role); }

/// Each city node bears its city's name, on its flag the city's mark, and under its plate the label of the role that
/// holds it: every role is shown, as the role rows name every role's city.
Wire holyCities(const std::string& nodes) {
  return runs([nodes](Preview& preview, scene::Node& root) {
    const data::GameData& game = preview.tables().load(data::Config_GameData);
    for (int number = 1; number <= 5; ++number) {
      scene::Node& city = root.at(nodes + std::to_string(number));
      const std::string& name = game.sanGuoShaCity[number - 1].name;
      auto& shown = city.at<scene::TextNode>("Text_Name");
      shown.setText(name);
      // A long name keeps clear of the flag before it, on both sides of its middle.
      constexpr double kGap = 2;
      fitBetween(preview, shown, city.at("Image_Flag").bounds(preview.canvas()).right() + kGap,
                 std::numeric_limits<double>::infinity());
      city.at<scene::TextNode>("Text_Name1").setText(data::holyCityMark(game, name).value_or(""));
      city.at<scene::ImageNode>("Image_ID").texture.name = data::roleLabelFrame(data::holyCityRole(number).value_or(0));
    }
  });
}

/// The role rows name their holy cities, and the player's own box bears the mark of the spy's.
void nameRoleCities(Preview& preview, scene::Node& root) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  for (int row = 1; row <= 5; ++row) {
    const std::string& city = game.sanGuoShaCity[row - 1].name;
    root.at<scene::TextNode>("panel/Text_C" + std::to_string(row)).setText("(" + city + ")");
  }
  root.at<scene::TextNode>("panel/Text_106")
      .setText(ownCityMark(preview, game));
  root.at<scene::ImageNode>("panel/Image_ID").texture.name = ownRoleLabel(preview);
  // The row of the player's own holy city says so at its end; the others need nothing past their city.
  const int own = preview.sample().crossServer.holyCity;
  for (int row = 1; row <= 5; ++row) {
    root.at<scene::TextNode>("panel/Text_F" + std::to_string(row)).setText(row == own ? "(본인)" : "");
  }
  const auto* goals = ofOwnRole(preview, game.sanGuoShaWinDes);
  if (goals && !goals->empty()) root.at<scene::TextNode>("panel/des").setText(goals->front());
}

const Wiring roleBattle = wiring("ui/kuafuzhan/SanGuoShaMain").of({
    madeTouchable("panel/Image_6", "the question mark opens the role battle's explanation"),
    runs([](Preview&, scene::Node& root) { titleInWords(root, std::string(kRoleBattleName)); }),
    holyCities("panel/node"),
    runs(nameRoleCities),
    paints("panel/Button_Status/Image_37", "artText_kfzzk.png"),
    paints("panel/Button_Queue/Image_36", "artText_kfzdw.png"),
    paints("panel/Image_45/Image_160", "artText_kfzjl.png"),
    paints("panel/Image_45_0/Image_160_177", "artText_kfzwd.png"),
    opens("panel/Button_Status", "SANGUOZHANKUANG"),
    opens("panel/Button_Queue", "KUAFUTEAMS"),
    opens("panel/Button_Rank", "SANGUORANK"),
    opens("panel/Button_Aim", "SANGUOINFO"),
    opens("panel/Image_6", "SANGUOSHAINTRO"),
    opensChat("chatBgImg/Button_LiaoTian"),
    holds("Node_chat1", "ui/home/chatNodeConcent").scale(0.7).at(-58, -40),
});

/// The condition is longer than its band, which is stretched to hold it.
Wire goal(int row, std::string_view title) {
  const std::string plate = "panel/ImageBg" + std::to_string(row);
  return group({
      paints(plate + "/Image_" + std::to_string(505 + row), title),
      paints(plate + "/mbd", "kuafu_jianglidi.png", {440, 30}),
      runs([plate, row](Preview& preview, scene::Node& root) {
        const data::GameData& game = preview.tables().load(data::Config_GameData);
        const auto* outcomes = ofOwnRole(preview, game.sanGuoShaWin);
        if (outcomes && static_cast<std::size_t>(row) <= outcomes->size()) {
          root.at<scene::TextNode>(plate + "/mbd/target").setText((*outcomes)[static_cast<std::size_t>(row - 1)]);
        }
      }),
  });
}

/// Each outcome's row shows what that outcome pays, from the left; a slot past what it pays stays hidden.
void showOutcomeRewards(Preview& preview, scene::Node& root) {
  const auto& places = preview.tables().load(data::Config_CsRankingReward);
  for (int outcome = 1; outcome <= 3; ++outcome) {
    const data::NumberedReward* paid = data::roleOutcomeReward(places, outcome);
    for (std::size_t slot = 0; slot < 3; ++slot) {
      scene::Node& icon = root.at(fmt::format("panel/ImageBg{0}/node{0}{1}", outcome, slot + 1));
      icon.visible = paid != nullptr && slot < paid->reward.size();
      if (icon.visible) fillSlot(preview, icon, paid->reward[slot]);
    }
  }
}

const Wiring goalRewards = wiring("ui/kuafuzhan/SanGuoInfo").of({
    paints("panel/Image_197", "common_qizhi_12.png"),
    paints("panel/sf", "artText_kfznw.png"),
    runs([](Preview& preview, scene::Node& root) {
      root.at<scene::ImageNode>("panel/sf").texture.name = ownRoleLabel(preview);
      const data::GameData& game = preview.tables().load(data::Config_GameData);
      root.at<scene::TextNode>("panel/Text_233")
          .setText(ownCityMark(preview, game));
    }),
    goal(1, "artText_kfzws.png"),
    goal(2, "artText_kfzxs.png"),
    goal(3, "artText_kfzsb.png"),
    runs(showOutcomeRewards),
});

// The situation bears the words of the main screen's button that opens it, and behind its cities the main screen's own
// sea, faint and shrunk by its slot's scale.
const Wiring situation = wiring("ui/kuafuzhan/SanGuoZhanKuang").of({
    holyCities("node"),
    paints("Image_66/Image_67", "artText_kfzzk.png"),
    paints("Image_4", "kuafu_kuafuz.jpg", {1334, 750}),
});

/// What a place on the role battle's point ranking pays: the band of the cross-server kill ranking that covers it, as
/// the points count the kills of the same war; nothing for a place that no band covers.
const data::RewardSpec& pointRankReward(Preview& preview, int place) {
  static const data::RewardSpec kNothing;
  const data::RankBandReward* band = data::crossKillBand(preview.tables().load(data::Config_CsKillRankingReward), place);
  return band ? band->reward : kNothing;
}

/// A row of the point ranking pays its place from the left in its three slots, and is lit while the place is the
/// player's own; who holds the other places is the server's.
void fillPointRankRow(Preview& preview, scene::Node& row, int place) {
  fillHeldSlots(preview, row, {"node1", "node2", "node3"}, pointRankReward(preview, place));
  row.at("select").visible = place == preview.sample().crossServer.pointRank;
}

void fillPointRanking(Preview& preview, scene::Node& root) {
  const int own = preview.sample().crossServer.pointRank;
  root.at<scene::TextNode>("panel/rank").setText(std::to_string(own));
  fillHeldSlots(preview, root, {"panel/node1", "panel/node2", "panel/node3", "panel/node4"},
                pointRankReward(preview, own));
  int place = 0;
  for (scene::Node* row : rowsOf(root.at("panel/bgcontent"))) fillPointRankRow(preview, *row, ++place);
}

const Wiring pointRanking = wiring("ui/kuafuzhan/SanGuoRank").of({
    says("panel/Image_678/Text_241", "포인트 획득 방법:"),
    rows("panel/bgcontent", "ui/kuafuzhan/SanGuoRankNode", 3).cell(782, 72),
    // Ranks count down the list from 1, as days do.
    countsDays("panel/bgcontent", "rankNum"),
    each(1, 4, itemIn("panel/node#")),
    runs(fillPointRanking),
});

// A row shown by itself stands for the first place, which the ranks count from, and what it pays; who holds it is the
// server's.
const Wiring pointRankingRow = wiring("ui/kuafuzhan/SanGuoRankNode").of({
    each(1, 3, itemIn("node#")),
    fillsAsFirstRow([](Preview& preview, scene::Node& row) {
      row.at<scene::TextNode>("rankNum").setText("1");
      fillPointRankRow(preview, row, 1);
    }),
});

}  // namespace
}  // namespace keel::app
