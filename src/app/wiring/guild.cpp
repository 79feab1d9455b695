// The guild: joining one, its main screen and its pages.

#include "data/world/guild.h"
#include "data/saturated.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "app/connect.h"
#include "app/filling/captains.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/filling/skills.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/skill_trial.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/economy/vip.h"
#include "data/error.h"
#include "data/skill/description.h"
#include "data/text/dialogs.h"
#include "data/text/language.h"
#include "data/text/markup.h"
#include "data/text/placeholders.h"
#include "data/text/utf8.h"
#include "data/text/word_filters.h"
#include "data/world/constellation.h"
#include "data/world/port_war_rewards.h"
#include "data/world/ports.h"
#include "data/world/territory_rules.h"
#include "layout/catalogue.h"
#include "platform/scene/node.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

/// A text of the language table; nothing where the table lacks it.
std::string languageText(Preview& preview, const data::MixedKey& key) {
  try {
    return data::textOf(preview.tables().load(data::Config_Language), key);
  } catch (const data::DataError&) {
    return {};
  }
}

}  // namespace

Wire opensGuild(std::string_view button) {
  return runs([path = std::string(button)](Preview& preview, scene::Node& root) {
    whenTapped(root.at(path), [&preview] {
      const data::GameData& game = preview.tables().load(data::Config_GameData);
      const auto feature = game.newBie.openLvs.find("faction");
      if (feature != game.newBie.openLvs.end() && preview.sample().player.level < feature->second.lv) {
        showToast(preview, feature->second.name + " " +
                               data::fillPositional(game.levelUp.openTip, {std::to_string(feature->second.lv)}));
        return;
      }
      preview.open(preview.sample().guild.joined ? "NEWPALACEUI" : "PALACE");
    });
  });
}

namespace {

// Without a guild. In the preview every request is granted at once.

// Both screens are titled with the word on the main menu's guild button.
constexpr std::string_view kGuildTitle = "artText_juntuan.png";

const Wiring entry = wiring("ui/palace/Palace").of({
    madeTouchable("panel/check", "the guild list opens from its picture card"),
    madeTouchable("panel/create", "the guild's founding opens from its picture card"),
    paints("node_top/bg_top/Image_name_bg/Image_name", kGuildTitle),
    opens("panel/check", "FACTIONL"),
    opens("panel/create", "CREATEFACTIONUI"),
});

std::string memberLine(int members, int cap) { return std::to_string(members) + "/" + std::to_string(cap); }

/// The picture of a flag: that of its colour in its style.
std::string flagPicture(const Sample::Guild::Flag& flag) {
  return "common_qizhi_" + std::to_string(flag.colour) + std::to_string(flag.style) + ".png";
}

/// The five colours that a flag's letter may take, by their swatches' numbers: white, gold, red, sky blue and black.
scene::Colour letterColour(int number) {
  constexpr std::array<scene::Colour, 5> kColours = {
      scene::Colour{255, 255, 255}, {250, 210, 80}, {230, 70, 60}, {90, 180, 240}, {30, 30, 30}};
  return kColours[static_cast<std::size_t>(std::clamp(number, 1, 5) - 1)];
}

}  // namespace

/// A flag as every screen that shows a guild's flag draws it: the picture of its colour in its style, stretched to a
/// size where one is given, with its letter in its letter colour across the flag's middle, two fifths of the flag
/// high. A flag with no letter shows the picture alone.
std::vector<std::pair<const data::City*, data::Reward>> specialtiesOf(Preview& preview, const std::vector<int>& ports) {
  const auto& cities = preview.tables().load(data::Config_City);
  std::vector<std::pair<const data::City*, data::Reward>> specialties;
  for (const int id : ports) {
    if (const data::City* port = cities.find(id)) {
      for (const data::Reward& item : data::portSpecialties(*port)) specialties.emplace_back(port, item);
    }
  }
  return specialties;
}

void showFlag(scene::ImageNode& image, const Sample::Guild::Flag& flag, std::optional<scene::Size> size) {
  if (size) {
    showPicture(image, flagPicture(flag), *size);
  } else {
    image.texture = scene::Texture{flagPicture(flag)};
  }
  if (scene::Node* was = image.find("flagLetter")) was->detach().reset();
  if (flag.letter.empty()) return;
  const scene::Size area = image.size.value_or(scene::Size{});
  const scene::NodeRecord place{.name = "flagLetter",
                                .colour = letterColour(flag.letterColour),
                                .position = {area.width / 2, area.height / 2},
                                .anchor = {0.5, 0.5}};
  constexpr double kLetterShare = 0.4;
  const scene::TextRecord letter{.text = flag.letter,
                                 .fontSize = std::max(8, static_cast<int>(std::lround(area.height * kLetterShare))),
                                 .shadow = scene::Shadow{}};
  image.add(std::make_unique<scene::TextNode>(place, letter));
}

namespace {

/// What the player does to the guild here joins its history at the head, and the oldest past what it keeps leaves.
void recordGuildEvent(Preview& preview, data::GuildEvent event) {
  std::vector<data::GuildEvent>& events = preview.sample().guild.events;
  events.insert(events.begin(), std::move(event));
  if (events.size() > data::kGuildEventsKept) events.resize(data::kGuildEventsKept);
}

// A join request that the guild rules allow is granted at once, and the player stands in that guild as a plain member.
// The player has no other request waiting. A member of a guild asks to join none: its buttons are grey.
void asksToJoin(Preview& preview, scene::Node& row, std::size_t index) {
  auto& ask = row.at<scene::ButtonNode>("Button_1");
  ask.enabled = !preview.sample().guild.joined;
  whenTapped(ask, [&preview, &row, &ask, index] {
    if (!ask.enabled || index >= preview.sample().guildList.size()) return;
    const Sample::ListedGuild listed = preview.sample().guildList[index];
    const data::GuildLevel* level = preview.tables().load(data::Config_FactionLv).find(listed.level);
    if (!level) return;
    const data::JoinRequest request{
        .pendingRequests = 0, .hoursSinceLeaving = preview.sample().guild.hoursSinceLeaving, .members = listed.members};
    if (const auto refusal = data::joinRefusal(*level, request)) {
      showToast(preview, languageText(preview, data::MixedKey(std::string(*refusal))));
      return;
    }
    standsInGuild(preview, listed.name, listed.level, listed.members + 1, listed.fund,
                  preview.tables().load(data::Config_GameData).faction.position.FACTION_MASSES);
    entersGuild(preview, row);
  });
}

constexpr std::string_view kGuildRows = "panel/bgRef/list";

// A row for each guild that the server lists, in the order of their ranks: its name, its level, and its members
// against the cap of its level. The list rectangle holds five rows; more scroll in it.
void listGuilds(Preview& preview, scene::Node& popup) {
  scene::Node& list = scrollingList(preview, popup.at("panel/bgRef"), "list");
  const std::vector<Sample::ListedGuild>& listed = preview.sample().guildList;
  if (listed.empty()) return;
  placeRows(preview, list, rows("", "ui/palace/FactionLNode", static_cast<int>(listed.size())).cell(640, 80));
  const auto& levels = preview.tables().load(data::Config_FactionLv);
  std::size_t index = 0;
  for (scene::Node* row : rowsOf(list)) {
    if (index >= listed.size()) break;
    const Sample::ListedGuild& guild = listed[index];
    row->at<scene::TextNode>("name").setText(guild.name);
    row->at<scene::TextNode>("lv").setText(std::to_string(guild.level));
    const data::GuildLevel* level = levels.find(guild.level);
    row->at<scene::TextNode>("zhanli").setText(level ? memberLine(guild.members, level->perNum) : std::to_string(guild.members));
    asksToJoin(preview, *row, index++);
  }
}

const Wiring guildList = wiring("ui/palace/FactionL").of({
    runs(listGuilds),
    countsDays(kGuildRows, "rank"),
});

// Naming a guild.

// A guild's name has 2 to 10 characters, as the prompt of both dialogs says: text 16 of the language table.
constexpr std::size_t kShortestGuildName = 2;
constexpr std::size_t kLongestGuildName = 10;
constexpr int kGuildNamePrompt = 16;
// A name that holds a forbidden word does not meet the conditions.
constexpr std::string_view kConditionsNotMet = "tjwmz";
constexpr std::string_view kVipTooLow = "vipNotEnough";
constexpr std::string_view kLeftTooLately = "wmsj";
constexpr std::string_view kGuildFull = "jtym";
// A day's wait after leaving a guild, before joining or founding another.
constexpr double kHoursBeforeRejoining = 24;

/// Lays a text field over a dialog's name frame, in place of the text that would show the typed name.
scene::TextField& addGuildNameField(Preview& preview, scene::Node& holder, std::string_view frame, std::string_view shown) {
  constexpr double kMargins = 16;
  const scene::Node& box = holder.at(frame);
  auto& text = holder.at<scene::TextNode>(shown);
  text.visible = false;
  // The field keeps a margin inside its frame on either side.
  const scene::Vec2 middle{box.position.x + (0.5 - box.anchor.x) * box.size->width * box.scale.x,
                           box.position.y + (0.5 - box.anchor.y) * box.size->height * box.scale.y};
  const scene::NodeRecord place{.name = "nameField",
                                .touch = true,
                                .position = middle,
                                .anchor = {0.5, 0.5},
                                .size = scene::Size{box.size->width - kMargins, box.size->height}};
  // The prompt is set small enough to be read whole in the frame.
  constexpr int kSmallest = 12;
  scene::TextRecord prompt{.text = languageText(preview, kGuildNamePrompt), .fontSize = text.fontSize};
  while (prompt.fontSize > kSmallest && preview.canvas().textSize(prompt).width > box.size->width - kMargins) --prompt.fontSize;
  const scene::TextFieldRecord entry{.prompt = prompt.text, .fontSize = prompt.fontSize, .maxLength = kLongestGuildName};
  return static_cast<scene::TextField&>(holder.add(std::make_unique<scene::TextField>(place, entry)));
}

/// Says why a typed guild name cannot be taken, and returns false; true for a name that may be taken.
bool guildNameTaken(Preview& preview, const std::string& name) {
  const std::size_t length = data::characterCount(name);
  if (name.find_first_not_of(' ') == std::string::npos || length < kShortestGuildName || length > kLongestGuildName) {
    showToast(preview, languageText(preview, kGuildNamePrompt));
    return false;
  }
  if (data::findForbiddenWord(preview.tables().load(data::Config_ForbiddenWords), name)) {
    showToast(preview, languageText(preview, data::MixedKey(std::string(kConditionsNotMet))));
    return false;
  }
  return true;
}

// Founding a guild takes a name, the VIP level that the tables allow it at, and its gold; then the player stands in it.
// A member of a guild founds none: the confirmation is grey.
void fillFounding(Preview& preview, scene::Node& dialog) {
  const int gold = preview.tables().load(data::Config_GameData).faction.createNeedGold;
  dialog.at<scene::TextNode>("panel/xiaohao1").setText(std::to_string(gold));
  scene::TextField& field = addGuildNameField(preview, dialog.at("panel"), "nameBg", "label1");
  auto& confirm = dialog.at<scene::ButtonNode>("panel/Button_1");
  confirm.enabled = !preview.sample().guild.joined;
  whenTapped(confirm, [&preview, &field, &confirm, gold] {
    if (!confirm.enabled) return;
    const std::optional<double> left = preview.sample().guild.hoursSinceLeaving;
    if (left && *left < kHoursBeforeRejoining) {
      showToast(preview, languageText(preview, data::MixedKey(std::string(kLeftTooLately))));
      return;
    }
    const data::VipLevel* vip = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
    if (!vip || !vip->mayFoundGuild()) {
      showToast(preview, languageText(preview, data::MixedKey(std::string(kVipTooLow))));
      return;
    }
    if (!guildNameTaken(preview, field.text) || !spendsGold(preview, gold)) return;
    // A new guild has its founder alone, as its master, at the first level, with no fund and no ports.
    standsInGuild(preview, field.text, 1, 1, 0, preview.tables().load(data::Config_GameData).faction.position.FACTION_MASTER);
    entersGuild(preview, field);
  });
}

const Wiring founding = wiring("ui/palace/CreateFactionUI").of({
    runs(fillFounding),
    // The badge is the flag chosen for the new guild, the first style and colour until one is.
    runs([](Preview& preview, scene::Node& dialog) {
      const auto& chosen = preview.sample().guild.foundingFlag;
      showFlag(dialog.at<scene::ImageNode>("panel/flag_bg"), chosen.value_or(Sample::Guild::Flag{}), scene::Size{62, 76});
    }),
    opens("panel/Button_20", "FACTIONAFFAIRCHANGEFLAG"),
    unanswered("panel/Button_2", "the cancel button stays hidden: the dialog closes by its close button"),
});

// The main screen.

std::vector<data::Reward> heldPortsSilver(Preview& preview);

// The information column shows the sample guild's level, its members against its level's cap, its fund, the player's
// own merit, the wars declared today against its level's slots, and the buff of its technologies.
/// A skill of the guild buff as the formula book describes it at its level.
struct BuffSkill {
  std::string name;
  std::vector<data::MarkupRun> description;
};

/// The guild buff: the skills that the guild's technologies hold at their levels.
std::vector<BuffSkill> guildBuff(Preview& preview) {
  const auto& rows = preview.tables().load(data::Config_HeroSkill);
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, nullptr));
  std::vector<BuffSkill> buff;
  for (const data::SkillAtLevel& held :
       data::guildBuffSkills(preview.tables().load(data::Config_FactionTech), preview.sample().guild.technologyLevels)) {
    const data::HeroSkill* skill = rows.find(held.skillId);
    if (!skill || !trial.book().contains(skill->id)) continue;
    buff.push_back({skill->name, data::parseColorMarkup(data::skill::describe(*skill, trial.evaluate(skill->id, held.lv)))});
  }
  return buff;
}

/// The buff's strength on its line is the figure of its first skill, the coloured part of its description; without a
/// buff the line keeps its dash.
void showGuildBuff(Preview& preview, scene::Node& screen) {
  std::string strength = "-";
  if (const std::vector<BuffSkill> buff = guildBuff(preview); !buff.empty()) {
    const auto figure = std::ranges::find_if(buff.front().description, [](const data::MarkupRun& run) { return run.rgb.has_value(); });
    if (figure != buff.front().description.end()) strength = figure->text;
  }
  screen.at<scene::TextNode>("panel/Text_Effect").setText(strength);
}

/// A tap on the buff line tells what the buff does: under the line's own label, a line for each of its skills, its
/// name and its description.
void explainGuildBuff(Preview& preview, scene::Node& screen) {
  whenTapped(screen.at("panel/Image_BuffClick"), [&preview, &screen] {
    std::string heading = screen.at<scene::TextNode>("panel/title_buff").text;
    for (const std::string_view colon : {"：", ":"}) {
      if (heading.ends_with(colon)) heading.resize(heading.size() - colon.size());
    }
    std::string body;
    for (const BuffSkill& skill : guildBuff(preview)) {
      if (!body.empty()) body += '\n';
      body += skill.name + ": ";
      for (const data::MarkupRun& run : skill.description) body += run.text;
    }
    showExplanation(preview, heading, body);
  });
}

void showSampleGuild(Preview& preview, scene::Node& screen) {
  screen.at<scene::TextNode>("panel/name").setText(preview.sample().guild.name);
  showGuildBuff(preview, screen);
  if (const auto& flag = preview.sample().guild.flag) {
    showFlag(screen.at<scene::ImageNode>("panel/icon"), *flag, scene::Size{76, 95});
  }
  // The list's dot calls while an application waits, the territory's while its ports' income waits to be collected.
  screen.at("panel/Button_Apply/tishi").visible = preview.sample().guild.applications > 0;
  screen.at("panel/tishi").visible = !heldPortsSilver(preview).empty();
  screen.at<scene::TextNode>("panel/Image_lingdi_bg/ManorNum").setText(std::to_string(preview.sample().guild.ports.size()));
  screen.at<scene::TextNode>("panel/lv").setText(std::to_string(preview.sample().guild.level));
  screen.at<scene::TextNode>("panel/num").setText(std::to_string(preview.sample().guild.fund));
  screen.at<scene::TextNode>("panel/gongxun").setText(std::to_string(preview.sample().player.merit));
  if (const data::GuildLevel* level = preview.tables().load(data::Config_FactionLv).find(preview.sample().guild.level)) {
    screen.at<scene::TextNode>("panel/memnum").setText(memberLine(std::min(preview.sample().guild.members, level->perNum), level->perNum));
    screen.at<scene::TextNode>("panel/Image_xuanzhan_bg/DeclareNum")
        .setText(memberLine(static_cast<int>(preview.sample().guild.declaredOn.size()), level->declareWar));
    // The hidden upkeep line is the level's.
    screen.at<scene::TextNode>("panel/zijin").setText(std::to_string(level->maintenCost));
  }
}

struct GuildPage {
  const char* name;
  const char* words;
  const char* layout;
  scene::Vec2 offset;
};

// A page that is a whole layer hangs from the anchor by that layer's top-left corner.
constexpr GuildPage kPages[] = {
    {"members", "길드원", "ui/palace/FactionMember", {0, -750}},
    {"affairs", "길드 내무", "ui/palace/FactionAffairManage", {44, -750}},
    {"titles", "작위", "ui/palace/FactionOfficialMain", {-3, -4}},
    {"camp", "부대", "ui/palace/FactionCamp", {0, -750}},
    {"constellation", "점성", "ui/palace/TianXing", {-3, -750}},
};

Wire nameToggle(int index) {
  const GuildPage& entry = kPages[index];
  return group({
      holds("panel/bg", "ui/junfu/junfuNode").named(entry.name).at(10 + 140 * index, 22),
      says(std::string("panel/bg/") + entry.name + "/name", entry.words),
  });
}

Wire pageTab(const GuildPage& entry) {
  const std::string toggle = std::string("panel/bg/") + entry.name;
  return tab(toggle + "/bg", shows(toggle + "/selected"), holds("panel/pos", entry.layout).at(entry.offset.x, entry.offset.y));
}

/// The question asked before the player leaves the guild: it names the day's wait before another guild may be joined
/// or founded.
std::string leavingQuestion() {
  return fmt::format("길드를 떠나시겠습니까? 떠난 후 {}시간 동안은 다른 길드에 가입하거나 길드를 창설할 수 없습니다.",
                     static_cast<int>(kHoursBeforeRejoining));
}

constexpr std::string_view kCalledToday = "오늘은 이미 월드 모집을 보냈습니다";

// The screen has no tabs of its own: the preview puts a name toggle for each page into the strip above them.
const Wiring mainScreen = wiring("ui/palace/NewPalaceUI").of({
    madeTouchable("panel/Image_lingdi_bg", "the territory opens from its card"),
    madeTouchable("panel/Image_xuanzhan_bg", "the list of declarations opens from its card"),
    madeTouchable("panel/Image_BuffClick", "the buff line tells what the buff does"),
    runs(explainGuildBuff),
    paints("node_top/bg_top/Image_name_bg/Image_name", kGuildTitle),
    runs(showSampleGuild),
    each(0, std::ssize(kPages) - 1, nameToggle),
    tabs({each(kPages, pageTab)}),
    opens("panel/Image_lingdi_bg", "COUNTRYWARMANOR"),
    opens("panel/Image_xuanzhan_bg", "COUNTRYWARINFO"),
    opens("panel/Button_Apply", "APPLYMEM"),
    opens("panel/Button_Notice", "FACTIONNOTICE"),
    // The call for members goes out on the world channel, where it shows; a member posts one a day.
    opensOn("panel/Button_WorldRecruit", "CHATNODE", taps("panel/Button_world")),
    runs([](Preview& preview, scene::Node& screen) {
      scene::Node& call = screen.at("panel/Button_WorldRecruit");
      whenTapped(call, [&preview, posts = call.onTap] {
        if (preview.sample().today.recruitCalls >= Sample::Today::kRecruitCallsADay) {
          showToast(preview, kCalledToday);
          return;
        }
        ++preview.sample().today.recruitCalls;
        if (posts) posts();
      });
    }),
    // Leaving asks first, and says what it costs. Out of the guild, the player stands before its entry again, and
    // waits a day before joining another.
    goesTo("panel/Button_Leave", "PALACE"),
    runs([](Preview& preview, scene::Node& screen) {
      scene::Node& leave = screen.at("panel/Button_Leave");
      whenTapped(leave, [&preview, left = leave.onTap] {
        askQuestion(preview, leavingQuestion(), [&preview, left] {
          preview.sample().guild.joined = false;
          preview.sample().guild.hoursSinceLeaving = 0;
          preview.sample().guild.flag.reset();
          if (left) left();
        });
      });
    }),
});

// A row for each application that waits. Who has asked is the server's: the rows keep the template's names, levels and
// powers.
void listApplications(Preview& preview, scene::Node& popup) {
  scene::Node& list = popup.at("panel/Image_1308");
  removePlaced(list);
  const int waiting = preview.sample().guild.applications;
  popup.at("panel/wu").visible = waiting <= 0;
  if (waiting > 0) placeRows(preview, list, rows("", "ui/palace/ApplyNode", waiting).cell(640, 80));
}

// The header counts the members against the cap of the guild's level, and an admitted applicant joins them. Admitted or
// refused, an application is answered and does not come back.
void countMembers(Preview& preview, scene::Node& popup) {
  const data::GuildLevel* level = preview.tables().load(data::Config_FactionLv).find(preview.sample().guild.level);
  if (!level) return;
  auto members = std::make_shared<int>(std::min(preview.sample().guild.members, level->perNum));
  auto& line = popup.at<scene::TextNode>("panel/Text_183_Copy");
  const auto show = [&line, members, cap = level->perNum] {
    line.setText(memberLine(*members, cap));
  };
  show();
  for (scene::Node* row : rowsOf(popup.at("panel/Image_1308"))) {
    scene::Node& admit = row->at("admit");
    whenTapped(admit, [&preview, members, show, cap = level->perNum, admitted = admit.onTap] {
      if (*members >= cap) {
        showToast(preview, languageText(preview, data::MixedKey(std::string(kGuildFull))));
        return;
      }
      if (admitted) admitted();
      ++*members;
      preview.sample().guild.members = *members;
      --preview.sample().guild.applications;
      show();
    });
    scene::Node& refuse = row->at("refuse");
    whenTapped(refuse, [&preview, refused = refuse.onTap] {
      if (refused) refused();
      --preview.sample().guild.applications;
    });
  }
}

const Wiring applications = wiring("ui/palace/ApplyMem").of({
    runs(listApplications),
    noteOnceEmptied("panel/Image_1308", "panel/wu", {"admit", "refuse"}),
    runs(countMembers),
});

// Admitted or refused, an application leaves the list.
const Wiring application = wiring("ui/palace/ApplyNode").of({onTap("admit", hides("")), onTap("refuse", hides(""))});

// The notice is edited in its own well, by the master and the deputy alone (`data::editsNotice`); for the other posts
// "수정" stands grey. Its first tap lays a field over the well with the notice to change, of the guild description's
// 50 characters at most, as text 17 of the language table asks; the next puts the typed notice up, once it passes the
// general word list, and otherwise says that the notice holds a word that may not be used. No table words that
// refusal: the general list's own, text 29, speaks of a chat line.
constexpr int kNoticePrompt = 17;
constexpr std::size_t kLongestNotice = 50;
constexpr std::string_view kNoticeRefused = "공지에 사용할 수 없는 단어가 포함되어 있습니다!";

void noticeIsEdited(Preview& preview, scene::Node& popup) {
  auto& shown = popup.at<scene::TextNode>("panel/notice");
  shown.setText(preview.sample().guild.notice);
  auto& edit = popup.at<scene::ButtonNode>("panel/Button_44");
  edit.enabled = data::editsNotice(preview.tables().load(data::Config_GameData).faction, preview.sample().guild.post);
  whenTapped(edit, [&preview, &popup, &shown] {
    scene::Node& panel = popup.at("panel");
    if (scene::Node* found = panel.find("noticeField")) {
      const std::string& typed = found->as<scene::TextField>()->text;
      if (data::findForbiddenWord(preview.tables().load(data::Config_ForbiddenWords), typed)) {
        showToast(preview, kNoticeRefused);
        return;
      }
      preview.sample().guild.notice = typed;
      shown.setText(preview.sample().guild.notice);
      shown.visible = true;
      found->detach().reset();
      return;
    }
    if (!shown.size) return;
    shown.visible = false;
    const scene::NodeRecord place{
        .name = "noticeField", .touch = true, .position = shown.position, .anchor = shown.anchor, .size = shown.size};
    const scene::TextFieldRecord entry{.text = preview.sample().guild.notice,
                                       .prompt = languageText(preview, kNoticePrompt),
                                       .fontSize = shown.fontSize,
                                       .maxLength = kLongestNotice,
                                       .wraps = true};
    panel.add(std::make_unique<scene::TextField>(place, entry));
  });
}

const Wiring notice = wiring("ui/palace/FactionNotice").of({
    runs(noticeIsEdited),
    closes(""),
    madeTouchable("", "the notice has no close button: a tap beside it closes it"),
});

// Members.

constexpr int kRowsOfBlock = 6;

void fillMemberBlock(Preview& preview, scene::Node& block);

/// The members of the guild stand in the order of their posts, six to a block, in a list that scrolls under the
/// captions.
void listMembers(Preview& preview, scene::Node& page) {
  constexpr double kCaptions = 34;
  scene::Node& panel = page.at("panel");
  if (scene::Node* was = panel.find("members")) was->detach().reset();
  const scene::Size area = panel.extent(preview.canvas());
  const scene::NodeRecord place{.name = "members", .touch = true, .size = scene::Size{area.width, area.height - kCaptions}};
  scene::Node& list = panel.add(std::make_unique<scene::ScrollNode>(place, scene::ScrollRecord{}));
  const int members = preview.sample().guild.members;
  if (members <= 0) return;
  // A block is as tall as its six rows' pitch, so that the next block's first row keeps that pitch after its last.
  const std::unique_ptr<scene::Node> block = layout::layouts().create("ui/palace/FactionMNodeList");
  const double pitch = block->at("1").position.y - block->at("2").position.y;
  placeRows(preview, list,
            rows("", "ui/palace/FactionMNodeList", (members + kRowsOfBlock - 1) / kRowsOfBlock).cell(area.width, kRowsOfBlock * pitch));
  for (scene::Node* block : rowsOf(list)) fillMemberBlock(preview, *block);
}

const Wiring members = wiring("ui/palace/FactionMember").of({
    runs(listMembers),
    unanswered("panel/sortArrow", "hidden: the members stand in the order of their posts"),
});

/// Where a block stands among the blocks of the member list: 0 for the first, and for a block on its own.
int blockIndex(const scene::Node& block) {
  const scene::Node* holder = block.parent();
  if (!holder) return 0;
  const auto& blocks = holder->children();
  const auto found = std::ranges::find_if(blocks, [&block](const auto& other) { return other.get() == &block; });
  return found == blocks.end() ? 0 : static_cast<int>(found - blocks.begin());
}

/// A member of the list: the player, or one of the others by its place among them, and its post.
struct ListedMember {
  std::optional<std::size_t> other;  ///< None for the player.
  int post;
};

/// The guild's members in the list's order: by their posts from the master down, the player first of its post, and
/// the others of a post in the order of the server's list. Members counted beyond those the server has named are plain
/// members, at the end.
std::vector<ListedMember> rosterOf(Preview& preview) {
  const Sample::Guild& guild = preview.sample().guild;
  const int plain = preview.tables().load(data::Config_GameData).faction.position.FACTION_MASSES;
  std::vector<ListedMember> roster{{std::nullopt, guild.post}};
  const auto others = static_cast<std::size_t>(std::max(0, guild.members - 1));
  for (std::size_t n = 0; n < others; ++n) {
    roster.push_back({n, n < guild.otherMembers.size() ? guild.otherMembers[n].post : plain});
  }
  std::ranges::stable_sort(roster, {}, &ListedMember::post);
  return roster;
}

/// The member of a row of the list, if the guild has one there.
std::optional<ListedMember> memberOfRow(Preview& preview, const scene::Node& block, int row) {
  const auto index = static_cast<std::size_t>(kRowsOfBlock * blockIndex(block) + row - 1);
  const std::vector<ListedMember> roster = rosterOf(preview);
  if (index >= roster.size()) return std::nullopt;
  return roster[index];
}

/// The entry of the state that holds another member, made for one whose name the server has not sent.
Sample::Guild::Member& memberHeld(Preview& preview, std::size_t other) {
  std::vector<Sample::Guild::Member>& named = preview.sample().guild.otherMembers;
  const int plain = preview.tables().load(data::Config_GameData).faction.position.FACTION_MASSES;
  if (other >= named.size()) named.resize(other + 1, {.name = {}, .post = plain});
  return named[other];
}

/// A member as every screen that lists the guild's members shows it: the player, or another as the server sends it.
/// What the server has not sent of another reads "-", its name too, and a member not sent counts as away.
struct MemberShown {
  std::string name;
  std::string level;
  bool online;
  std::string contribution;
};

/// Another member's name as the lists show it: "-" while the server has not sent it.
std::string shownName(const Sample::Guild::Member& member) { return member.name.empty() ? std::string(kNotSent) : member.name; }

MemberShown shownMember(Preview& preview, const ListedMember& member) {
  const Sample& sample = preview.sample();
  if (!member.other) {
    return {sample.player.name, std::to_string(sample.player.level), true, std::to_string(sample.guild.contribution)};
  }
  const std::vector<Sample::Guild::Member>& sent = sample.guild.otherMembers;
  if (*member.other >= sent.size()) return {std::string(kNotSent), std::string(kNotSent), false, std::string(kNotSent)};
  const Sample::Guild::Member& other = sent[*member.other];
  return {memberNameShown(sample, *member.other), other.level > 0 ? std::to_string(other.level) : std::string(kNotSent), other.online,
          other.contribution ? std::to_string(*other.contribution) : std::string(kNotSent)};
}

/// The online column's words, from the language table: "온라인" for a member in the game, "오프라인" for one away.
std::string onlineWord(Preview& preview, bool online) {
  constexpr int kOnline = 35;
  constexpr int kAway = 36;
  return languageText(preview, online ? kOnline : kAway);
}

// A member's state on the member list: the row's "in the game" art while the member is in the game; for a member away,
// which the row has no art for, the language table's word for away, the same as the title appointment's column reads,
// laid at the art's place in the row's text colour.
void showMemberState(Preview& preview, scene::Node& row, bool online) {
  scene::Node& art = row.at("zhuangtai");
  art.visible = online;
  if (scene::Node* was = row.find("awayWord")) was->detach().reset();
  if (online) return;
  const scene::NodeRecord place{.name = "awayWord",
                                .colour = row.at("gongxun").colour,
                                .position = art.position,
                                .anchor = {0.5, 0.5}};
  const scene::TextRecord word{.text = onlineWord(preview, false), .fontSize = row.at<scene::TextNode>("gongxun").fontSize};
  row.add(std::make_unique<scene::TextNode>(place, word));
}

// A row for each member; the rows of the last block that no member fills are hidden. Each row has the member's name,
// level, contribution and online mark as every list of members shows them; the other members are named as the server
// sends them, which the mail's choice of a member shows too.
void fillMemberBlock(Preview& preview, scene::Node& block) {
  const data::GameData::Guild& posts = preview.tables().load(data::Config_GameData).faction;
  for (int row = 1; row <= kRowsOfBlock; ++row) {
    const std::optional<ListedMember> member = memberOfRow(preview, block, row);
    scene::Node& shown = block.at(std::to_string(row));
    shown.visible = member.has_value();
    if (!member) continue;
    if (member->post >= 1 && member->post <= static_cast<int>(posts.job.size())) {
      shown.at<scene::TextNode>("job").setText(data::guildPostName(posts, member->post));
    }
    const MemberShown values = shownMember(preview, *member);
    shown.at<scene::TextNode>("name").setText(values.name);
    shown.at<scene::TextNode>("lv").setText(values.level);
    shown.at<scene::TextNode>("gongxun").setText(values.contribution);
    showMemberState(preview, shown, values.online);
    // The highest power is the player's fleet's, the sum of its captains; another member's is the server's to send,
    // which it has not, so it reads as what is not sent.
    shown.at<scene::TextNode>("zhanli").setText(member->other ? std::string(kNotSent) : std::to_string(fleetPower(preview)));
  }
}

// What the player's post allows on a member: the mail and the information on anyone else; above the member's post, the
// master and the deputies expel and post; the master alone hands the post over, and the others may accuse the master
// while the master is away. On the player's own row there is only the information. The menu greys what is not allowed.
void allowActions(scene::Node& menu, int own, int post, bool self, bool away) {
  constexpr int kMaster = 1;
  constexpr int kDeputy = 2;
  const bool ranksAbove = !self && own < post && own <= kDeputy;
  const std::pair<const char*, bool> allowed[] = {
      {"Button_5", !self},
      {"Button_7", true},
      {"Button_4", ranksAbove},
      {"Button_2", ranksAbove},
      {"Button_1", !self && own == kMaster},
      {"Button_6", !self && post == kMaster && own != kMaster && away},
  };
  for (const auto& [button, on] : allowed) menu.at<scene::ButtonNode>(std::string("panel/Node_1/") + button).enabled = on;
}

/// Runs an action on a button of the menu before the button's own wire, which closes the menu.
void actsFirst(scene::Node& button, std::function<void()> action) {
  whenTapped(button, [action = std::move(action), then = button.onTap] {
    action();
    if (then) then();
  });
}

/// The places of each post: one master, one deputy, two officers and four elite; plain members are as many as the
/// guild holds. None for a post that has no limit.
std::optional<int> placesOfPost(int post) {
  constexpr std::array<int, 4> kPlaces = {1, 1, 2, 4};
  if (post < 1 || post > static_cast<int>(kPlaces.size())) return std::nullopt;
  return kPlaces[static_cast<std::size_t>(post - 1)];
}

/// The members, the player among them, that hold a post.
int holdersOfPost(Preview& preview, int post) {
  return static_cast<int>(std::ranges::count(rosterOf(preview), post, &ListedMember::post));
}

/// How the questions before the menu's weightier actions name a member: by name, or as "해당 멤버" while the server has
/// not sent the name.
std::string namedInQuestion(const std::string& name) { return name.empty() ? "해당 멤버" : name + "님"; }

// The menu acts on the member whose row opened it, the same member whenever it is filled. The mail is addressed to the
// member by name, and the information names the member, its level, its post and the guild, as the member list does. An
// expelled member leaves the guild; a post set is the member's, unless every place of that post is held, which the
// post's refusal says; a handed-over master's post makes the member the master and gives the player the member's post.
// An accusation of a master who is away makes the player the master and the master a plain member. Expelling, handing
// over and accusing each ask first.
void actOnMember(Preview& preview, scene::Node& menu, const ListedMember& member) {
  const Sample::Guild& guild = preview.sample().guild;
  const bool away = member.other && !shownMember(preview, member).online;
  allowActions(menu, guild.post, member.post, !member.other, away);
  const std::string name = !member.other                               ? preview.sample().player.name
                           : *member.other < guild.otherMembers.size() ? guild.otherMembers[*member.other].name
                                                                       : std::string();
  const std::string post = data::guildPostName(preview.tables().load(data::Config_GameData).faction, member.post);
  scene::Node& actions = menu.at("panel/Node_1");
  // A member whose name the server has not sent gets a mail without a recipient. Its information reads what the
  // member list reads of it: what the server has not sent there, the name among it, it has not sent here, and another
  // member's captains and power are among that.
  whenTapped(actions.at("Button_5"), [&preview, &menu, name] {
    if (mayOpen(preview, "MAILRECEIVE")) setRecipient(preview.replace(menu, "MAILRECEIVE"), name);
  });
  whenTapped(actions.at("Button_7"), [&preview, &menu, post, shown = shownMember(preview, member), guildName = guild.name,
                                      own = !member.other] {
    preview.close(menu);
    openPlayerProfile(preview, {.name = shown.name, .level = shown.level, .post = post, .guild = guildName, .own = own, .fleetSent = false});
  });
  if (!member.other) return;
  const std::size_t other = *member.other;
  const std::string named = namedInQuestion(name);
  actsFirst(actions.at("Button_4"), [&preview, other, named] {
    askQuestion(preview, named + "을(를) 길드에서 추방하시겠습니까?", [&preview, other] {
      Sample::Guild& held = preview.sample().guild;
      memberHeld(preview, other);
      held.otherMembers.erase(held.otherMembers.begin() + static_cast<std::ptrdiff_t>(other));
      held.members = std::max(1, held.members - 1);
    });
  });
  for (int post = 2; post <= 5; ++post) {
    scene::Node& button = menu.at("panel/Image_1_Copy/" + std::to_string(post));
    whenTapped(button, [&preview, other, post, from = member.post, then = button.onTap] {
      const std::optional<int> places = placesOfPost(post);
      if (post != from && places && holdersOfPost(preview, post) >= *places) {
        showToast(preview, languageText(preview, std::string("thisJobFull")));
      } else if (memberHeld(preview, other).post != post) {
        memberHeld(preview, other).post = post;
        recordGuildEvent(preview, {.kind = data::GuildEvent::Kind::PostGiven,
                                   .name = memberNameShown(preview.sample(), other),
                                   .number = post});
      }
      if (then) then();
    });
  }
  actsFirst(actions.at("Button_1"), [&preview, other, named] {
    askQuestion(preview, named + "에게 길드장 직위를 양도하시겠습니까?", [&preview, other] {
      Sample::Guild::Member& heir = memberHeld(preview, other);
      const int master = preview.tables().load(data::Config_GameData).faction.position.FACTION_MASTER;
      preview.sample().guild.post = std::exchange(heir.post, master);
      recordGuildEvent(preview, {.kind = data::GuildEvent::Kind::PostGiven,
                                 .name = memberNameShown(preview.sample(), other),
                                 .number = master});
    });
  });
  actsFirst(actions.at("Button_6"), [&preview, other, named] {
    askQuestion(preview, "자리를 비운 길드장 " + named + "을(를) 고발하시겠습니까? 고발하면 길드장 직위를 이어받습니다.",
                [&preview, other] {
                  const data::GameData::Guild& posts = preview.tables().load(data::Config_GameData).faction;
                  memberHeld(preview, other).post = posts.position.FACTION_MASSES;
                  preview.sample().guild.post = posts.position.FACTION_MASTER;
                  recordGuildEvent(preview, {.kind = data::GuildEvent::Kind::PostGiven,
                                             .name = preview.sample().player.name,
                                             .number = posts.position.FACTION_MASTER});
                });
  });
}

// The menu stands beside the row that opened it: the box keeps its place across the screen and moves up or down to
// the row's height, as far as the screen leaves the whole box in view, and its pointer points at the row's middle
// from the box's edge. It is placed as it stands once opened, not as the growing of its opening shows it.
void placeBesideRow(const Preview& preview, scene::Node& menu, scene::Vec2 row) {
  scene::Node& panel = menu.at("panel");
  scene::Node* opening = menu.parent();
  if (!panel.parent() || !opening || !menu.size) return;
  const scene::Vec2 growing = std::exchange(opening->scale, scene::Vec2{1, 1});
  const auto fromScreen = panel.parent()->toWorld(preview.canvas()).inverse();
  opening->scale = growing;
  if (!fromScreen) return;
  const double wanted = (*fromScreen)(row).y;
  const double half = menu.at("panel/Node_1").extent(preview.canvas()).height / 2;
  panel.position.y = std::clamp(wanted, half, std::max(half, menu.size->height - half));
  // The pointer keeps clear of the box's rounded corners.
  constexpr double kCorner = 30;
  menu.at("panel/arrow").position.y = std::clamp(wanted - panel.position.y, -half + kCorner, half - kCorner);
}

// Which member a row stands for is known when it is tapped, once its block stands in the list; the menu opens beside
// that row.
void actionsByPost(Preview& preview, scene::Node& block) {
  for (int row = 1; row <= kRowsOfBlock; ++row) {
    scene::Node& back = block.at(std::to_string(row) + "/liang");
    whenTapped(back, [&preview, &block, &back, row] {
      const std::optional<ListedMember> member = memberOfRow(preview, block, row);
      if (!member) return;
      const scene::Size size = back.extent(preview.canvas());
      const scene::Vec2 middle = back.toWorld(preview.canvas())(scene::Vec2{size.width / 2, size.height / 2});
      preview.openFilled("MEMBEROPERATIONUI", [chosen = *member, middle](Preview& shown, scene::Node& menu) {
        placeBesideRow(shown, menu, middle);
        actOnMember(shown, menu, chosen);
      });
    });
  }
}

const Wiring memberBlock = wiring("ui/palace/FactionMNodeList").of({runs(fillMemberBlock), runs(actionsByPost)});

const Wiring memberRow = wiring("ui/palace/FactionMNode").of({
    opens("liang", "MEMBEROPERATIONUI"),
    madeTouchable("liang", "a tap on a member's row opens the actions on that member"),
});

// Opened by itself, the menu acts on nobody: its actions close it. From the member list it acts on the member chosen.
const Wiring memberMenu = wiring("ui/palace/MemberOperationUI").of({
    closes(""),
    madeTouchable("", "the menu has no close button: a tap beside it puts it away"),
    goesTo("panel/Node_1/Button_5", "MAILRECEIVE"),
    goesTo("panel/Node_1/Button_7", "OTHERPLAYERINFO"),
    // The page of posts, once turned to, is the menu's view: filled again, the menu shows it still.
    onTap("panel/Node_1/Button_2", shows("panel/Image_1_Copy"), hides("panel/Node_1"), chosen("panel/Node_1/Button_2")),
    // The posts open at the post system's level: below it the change of post says so and shows no chooser.
    runs([](Preview& preview, scene::Node& menu) {
      scene::Node& change = menu.at("panel/Node_1/Button_2");
      whenTapped(change, [&preview, then = change.onTap] {
        if (featureOpen(preview, "position") && then) then();
      });
    }),
    closes("panel/Node_1/Button_4"),
    closes("panel/Node_1/Button_1"),
    closes("panel/Node_1/Button_6"),
    each(2, 5, closes("panel/Image_1_Copy/#")),
});

// Affairs.

// The level-up's dot calls while the guild's fund covers the next level.
void dotWhileFunded(Preview& preview, scene::Node& page) {
  const auto cost = data::guildLevelUpCost(preview.tables().load(data::Config_FactionLv), preview.sample().guild.level);
  page.at("panel/tishi1").visible = cost && preview.sample().guild.fund >= *cost;
}

/// The affair's button opens its popup for a post that runs it (`data::runsAffair`); for another it says which posts
/// do, by their names, and opens nothing.
Wire runByPost(std::string_view button, data::GuildAffair affair) {
  return runs([button = std::string(button), affair](Preview& preview, scene::Node& page) {
    scene::Node& pressed = page.at(button);
    whenTapped(pressed, [&preview, affair, open = pressed.onTap] {
      const data::GameData::Guild& posts = preview.tables().load(data::Config_GameData).faction;
      if (data::runsAffair(posts, preview.sample().guild.post, affair)) {
        if (open) open();
        return;
      }
      std::string who;
      for (int post = 1; std::cmp_less_equal(post, posts.job.size()); ++post) {
        if (!data::runsAffair(posts, post, affair)) continue;
        who += (who.empty() ? "" : "과 ") + data::guildPostName(posts, post);
      }
      showToast(preview, who + "만 사용할 수 있습니다.");
    });
  });
}

const Wiring affairs = wiring("ui/palace/FactionAffairManage").of({
    runs(dotWhileFunded),
    opens("panel/juntuanshengji", "FACTIONAFFAIRLVUP"),
    opens("panel/juntuanyoujian", "FACTIONAFFAIRMAIL"),
    opens("panel/juntuandongtai", "FACTIONTRENDS"),
    opens("panel/changename", "FACTIONCHANGENAMEORDISMISS"),
    opens("panel/changeflag", "FACTIONAFFAIRCHANGEFLAG"),
    runByPost("panel/juntuanshengji", data::GuildAffair::LevelUp),
    runByPost("panel/juntuanyoujian", data::GuildAffair::MassMail),
    runByPost("panel/changename", data::GuildAffair::Rename),
    runByPost("panel/changeflag", data::GuildAffair::Flag),
    unanswered("panel/juntuankeji", "hidden: no screen of guild technologies exists"),
});

void showLevelRows(Preview& preview, scene::Node& popup) {
  const auto& levels = preview.tables().load(data::Config_FactionLv);
  const auto show = [&popup](const data::GuildLevel& level, const std::string& prefix) {
    const std::pair<const char*, int> values[] = {{"lv", level.lv},
                                                  {"mem", level.perNum},
                                                  {"war", level.declareWar},
                                                  {"city", level.duCityNum},
                                                  {"couty", level.xianCityNum},
                                                  {"pass", level.checkpoint}};
    for (const auto& [name, value] : values) popup.at<scene::TextNode>("panel/" + prefix + name).setText(std::to_string(value));
  };
  // A table without the level leaves the template's values.
  const data::GuildLevel* current = levels.find(preview.sample().guild.level);
  if (current) show(*current, "c");
  // The heading's level mark has the guild's level beside it, as the first row has it.
  showLevelBeside(preview, popup.at("panel/Lv"), preview.sample().guild.level);
  // At the highest level there is nothing to rise to: the next values, their arrows and the cost line go.
  const data::GuildLevel* next = levels.after(preview.sample().guild.level);
  const bool topReached = current && !next;
  for (const char* name : {"nlv", "nmem", "nwar", "ncity", "ncouty", "npass", "Image_87", "Image_87_Copy",
                           "Image_87_Copy_Copy_Copy_0_Copy", "Image_87_Copy_Copy", "Image_87_Copy_Copy_Copy",
                           "Image_87_Copy_Copy_Copy_0", "Text_13_Copy", "Image_102", "common_hunpojindu", "loading", "bili"}) {
    popup.at(std::string("panel/") + name).visible = !topReached;
  }
  if (next) show(*next, "n");
  const auto progress = data::guildFundProgress(levels, preview.sample().guild.level, preview.sample().guild.fund);
  if (!progress) return;
  popup.at<scene::TextNode>("panel/bili").setText(progress->line);
  popup.at<scene::ProgressBarNode>("panel/loading").percent = progress->percent;
}

// The guild rises once its fund covers the next level's cost, which it spends; till then the button stays grey.
void levelUpWhenFunded(Preview& preview, scene::Node& popup) {
  const auto cost = data::guildLevelUpCost(preview.tables().load(data::Config_FactionLv), preview.sample().guild.level);
  auto& submit = popup.at<scene::ButtonNode>("panel/submit");
  submit.enabled = cost && preview.sample().guild.fund >= *cost;
  whenTapped(submit, [&preview, &popup, cost] {
    if (!cost || preview.sample().guild.fund < *cost) return;
    data::takeFrom(preview.sample().guild.fund, *cost);
    ++preview.sample().guild.level;
    recordGuildEvent(preview, {.kind = data::GuildEvent::Kind::LevelUp, .number = preview.sample().guild.level});
    preview.close(popup);
  });
}

const Wiring levelUp = wiring("ui/palace/FactionAffairLvUp").of({runs(showLevelRows), runs(levelUpWhenFunded)});

// The mass mail's subject and body are text fields over their texts' boxes. The subject is one line of its box, 20
// full-width characters at its size; the body what its box holds, 29 characters on each of 12 lines, wrapped inside
// it. A mail goes only with both; until then the dialog stays.
struct MassMailEntry {
  const char* shown;
  const char* field;
  std::size_t longest;
  bool wraps;
};

constexpr MassMailEntry kMassMailEntries[] = {
    {"panel/zhuti", "subjectField", 20, false},
    {"panel/TxtContent", "bodyField", 29 * 12, true},
};

void addMassMailFields(Preview&, scene::Node& dialog) {
  scene::Node& panel = dialog.at("panel");
  for (const MassMailEntry& entry : kMassMailEntries) {
    auto& shown = dialog.at<scene::TextNode>(entry.shown);
    shown.visible = false;
    if (!shown.size) continue;
    const scene::NodeRecord place{
        .name = entry.field, .touch = true, .position = shown.position, .anchor = shown.anchor, .size = shown.size};
    const scene::TextFieldRecord typed{.fontSize = shown.fontSize, .maxLength = entry.longest, .wraps = entry.wraps};
    panel.add(std::make_unique<scene::TextField>(place, typed));
  }
}

// A mass mail goes with a subject and a body, both past the general word list; until then it says in the mail's own
// words why it did not go.
void sendMassMail(Preview& preview, scene::Node& dialog) {
  std::vector<const std::string*> typed;
  for (const MassMailEntry& entry : kMassMailEntries) {
    scene::Node* found = dialog.find("panel/" + std::string(entry.field));
    const auto* field = found ? found->as<scene::TextField>() : nullptr;
    if (!field) return;
    if (field->text.find_first_not_of(' ') == std::string::npos) return void(showToast(preview, data::kMassMailLeftEmpty));
    typed.push_back(&field->text);
  }
  const auto& words = preview.tables().load(data::Config_ForbiddenWords);
  for (const std::string* text : typed) {
    if (data::findForbiddenWord(words, *text)) return void(showToast(preview, data::kMailWordRefused));
  }
  preview.close(dialog);
}

// The two blank lines over the body well are never filled: the body typed there shows under them.
const Wiring massMail = wiring("ui/palace/FactionAffairMail").of({
    says("panel/TxtName", ""),
    says("panel/TxtTitle", ""),
    runs(addMassMailFields),
    onTap("panel/BtnReceive", runs(sendMassMail)),
});

// The guild's history, the newest first, a row for each event that it keeps, in a list that scrolls over the rows'
// area once they pass the five that it holds: each with when it happened and what it was.
void listGuildEvents(Preview& preview, scene::Node& popup) {
  scene::Node& list = scrollingList(preview, popup.at("panel/Image_41"), "events");
  const std::vector<data::GuildEvent>& events = preview.sample().guild.events;
  if (events.empty()) return;
  const std::size_t listed = std::min(events.size(), data::kGuildEventsKept);
  placeRows(preview, list, rows("", "ui/palace/FactionTrendsInfo", static_cast<int>(listed)).cell(500, 105));
  const data::GameData::Guild& guild = preview.tables().load(data::Config_GameData).faction;
  auto event = events.begin();
  for (scene::Node* row : rowsOf(list)) {
    if (event == events.begin() + static_cast<std::ptrdiff_t>(listed)) break;
    row->at<scene::TextNode>("time").setText(data::guildEventTime(event->hoursAgo));
    row->at<scene::TextNode>("info").setText(data::guildEventText(guild, *event));
    ++event;
  }
}

const Wiring trends = wiring("ui/palace/FactionTrends").of({runs(listGuildEvents)});

// Renaming the guild costs the gold that the guild constants set; the new name follows the rule of founding.
void fillRenaming(Preview& preview, scene::Node& dialog) {
  scene::Node& body = dialog.at("panel/changename");
  const int gold = preview.tables().load(data::Config_GameData).faction.changeNameCost;
  body.at<scene::TextNode>("gold").setText(std::to_string(gold));
  scene::TextField& field = addGuildNameField(preview, body, "Image_48", "cn");
  whenTapped(body.at("queding"), [&preview, &field, gold] {
    if (!guildNameTaken(preview, field.text) || !spendsGold(preview, gold)) return;
    preview.sample().guild.name = field.text;
    recordGuildEvent(preview, {.kind = data::GuildEvent::Kind::Renamed, .name = field.text});
    preview.close(field);
  });
}

const Wiring renaming = wiring("ui/palace/FactionChangeNameOrDismiss").of({
    // The rename body's holder is a text whose own words stay empty.
    says("panel/changename", ""),
    runs(fillRenaming),
    closes("panel/changename/quxiao"),
    each({"quxiao", "queding"}, unanswered("panel/dismiss/#", "the second body stays hidden, and nothing labels its buttons")),
});

// The tabs' pressed face is their normal one; without it the current tab wears its lit face, the disabled one.
void tabsLightWhenCurrent(Preview&, scene::Node& editor) {
  for (const char* tab : {"panel/Button_old", "panel/Button_new"}) editor.at<scene::ButtonNode>(tab).pressed = {};
}

constexpr std::string_view kFlagChoices = "panel/ScrollView_2/";

/// The number of the choice of a row whose frame is shown, counted from 1; the first while none is.
int chosenIn(scene::Node& row, std::string_view cell, int count) {
  for (int n = 1; n <= count; ++n) {
    if (row.at(std::string(cell) + std::to_string(n) + "/xuanzhong").visible) return n;
  }
  return 1;
}

/// The flag that an options panel composes: the style, colour and letter colour marked, and the letter typed.
Sample::Guild::Flag flagChosen(scene::Node& options) {
  const std::string choices = std::string(kFlagChoices);
  const scene::Node* letter = options.find(choices + "letterField");
  return {.style = chosenIn(options.at(choices + "style"), "q", 4),
          .colour = chosenIn(options.at(choices + "stylecolor"), "p", 5),
          .letterColour = chosenIn(options.at(choices + "wordcolor"), "p", 5),
          .letter = letter && letter->as<scene::TextField>() ? letter->as<scene::TextField>()->text : std::string()};
}

/// Whether the editor composes the badge of a guild being founded: opened from the founding dialog by a player in no
/// guild. Opened from the guild's own affairs, as the guild's screens show it, it edits that guild's flag.
bool composesAFoundingBadge(Preview& preview) {
  return !preview.sample().guild.joined && preview.findOpen("ui/palace/CreateFactionUI") != nullptr;
}

/// The gold that changing the guild's flag to the one composed costs: the badge row of its style. None while a guild is
/// being founded, whose price is the founding's, for the guild's own flag composed again, which changes nothing, or for
/// a style that no row prices. The cost line shows it, and the confirmation charges it.
std::optional<int> flagChangePrice(Preview& preview, const Sample::Guild::Flag& flag) {
  if (composesAFoundingBadge(preview) || preview.sample().guild.flag == flag) return std::nullopt;
  const data::GuildBadge* badge = preview.tables().load(data::Config_FactionEnsign).find(flag.style);
  return badge ? std::optional(badge->needMoney) : std::nullopt;
}

// The flag tab shows the editor as it opens; the badge tab the other options. The flag of the options in view is
// confirmed: the guild's flag from then on, for the gold that a change costs, or, while a guild is being founded, its
// badge in the founding dialog. Without the gold the flag stays as it was.
// A change that costs gold is asked first, in the message of a badge change; only its confirmation, the second button,
// spends the gold. Without that message the change goes ahead unasked.
void flagGoesBack(Preview& preview, scene::Node& editor) {
  scene::Node& confirm = editor.at("panel/queding");
  whenTapped(confirm, [&preview, &editor, close = confirm.onTap] {
    scene::Node& shown = editor.at(editor.at("panel/oldNode").visible ? "panel/oldNode" : "panel/oldFlagNode");
    const Sample::Guild::Flag chosen = flagChosen(shown);
    const std::optional<int> price = flagChangePrice(preview, chosen);
    const bool founding = composesAFoundingBadge(preview);
    const auto change = [&preview, chosen, close, founding](std::optional<int> cost) {
      if (cost && !spendsGold(preview, *cost)) return;
      Sample::Guild& guild = preview.sample().guild;
      (founding ? guild.foundingFlag : guild.flag) = chosen;
      if (!founding) recordGuildEvent(preview, {.kind = data::GuildEvent::Kind::FlagChanged});
      if (close) close();
    };
    if (!price) return change(std::nullopt);
    constexpr int kConfirmed = 2;
    if (!preview.tables().load(data::Config_Message).find(data::dialogs::kChangeBadge)) return change(price);
    showMessage(preview, {data::dialogs::kChangeBadge, {}, [change, price](int answer) {
                            if (answer == kConfirmed) change(price);
                          }});
  });
}

const Wiring flagEditor = wiring("ui/palace/FactionAffairChangeFlag").of({
    runs(tabsLightWhenCurrent),
    // The badge tab's options stand where the flag tab's do, over the content well: the template sets them higher,
    // into the tab row, and past the well's right edge.
    runs([](Preview&, scene::Node& editor) {
      editor.at("panel/oldNode").position = editor.at("panel/oldFlagNode").position;
    }),
    tabs({tab("panel/Button_old", shows("panel/oldFlagNode")), tab("panel/Button_new", shows("panel/oldNode"))}),
    closes("panel/queding"),
    runs(flagGoesBack),
});

// The arrows show while the options can scroll further their way.
void arrowsFollowTheOptions(Preview& preview, scene::Node& panel) {
  preview.everyFrame(panel, [&panel](double) {
    const auto& options = panel.at<scene::ScrollNode>("panel/ScrollView_2");
    panel.at("panel/upArrow").visible = options.offset() > 0.5;
    panel.at("panel/downArrow").visible = options.offset() < options.range() - 0.5;
  });
}

const std::string kLetter = "panel/ScrollView_2/textcolor/Text_1";

// The preview flag is drawn again whenever a style or a colour is chosen, or the letter typed. The cost line shows while
// the flag composed would change the guild's own, with the price that confirming it charges.
void flagFollowsTheChoices(Preview& preview, scene::Node& options) {
  const auto costLine = [&preview, &options] {
    const std::optional<int> price = flagChangePrice(preview, flagChosen(options));
    const std::string line(kFlagChoices);
    for (const char* part : {"Text_17", "Image_74", "xiaohao"}) options.at(line + part).visible = price.has_value();
    if (!price) return;
    // A dear price is set smaller until it stays inside the options' right edge.
    auto& amount = options.at<scene::TextNode>(line + "xiaohao");
    amount.setText(std::to_string(*price));
    constexpr double kMargin = 4;
    const scene::Node& list = options.at("panel/ScrollView_2");
    if (list.size) fitToWidth(preview.canvas(), amount, list.size->width - amount.position.x - kMargin);
  };
  const auto redraw = [&options, costLine] {
    showFlag(options.at<scene::ImageNode>("panel/junqi"), flagChosen(options), scene::Size{102, 126});
    costLine();
  };
  redraw();
  // The letter is typed between frames: the flag is drawn again once it differs from the one on show.
  preview.everyFrame(options, [&options, redraw, shown = flagChosen(options)](double) mutable {
    const Sample::Guild::Flag now = flagChosen(options);
    if (now == shown) return;
    shown = now;
    redraw();
  });
  const std::string choices(kFlagChoices);
  for (const auto& [row, cell, count] : {std::tuple{"style/", "q", 4}, {"stylecolor/", "p", 5}, {"wordcolor/", "p", 5}}) {
    for (int n = 1; n <= count; ++n) {
      scene::Node& choice = options.at(choices + row + cell + std::to_string(n));
      whenTapped(choice, [redraw, chosen = choice.onTap] {
        if (chosen) chosen();
        redraw();
      });
    }
  }
}

// The letter is typed into its box: one character, as the row's caption says. The grey sample letter is the box's
// prompt.
void letterIsTyped(Preview&, scene::Node& options) {
  const std::string choices(kFlagChoices);
  const scene::Node& box = options.at(choices + "word");
  auto& sample = options.at<scene::TextNode>(choices + "Text_16");
  auto& typed = options.at<scene::TextNode>(choices + "txtword");
  sample.visible = false;
  typed.visible = false;
  const scene::NodeRecord place{
      .name = "letterField", .touch = true, .position = box.position, .anchor = box.anchor, .size = box.size};
  const scene::TextFieldRecord entry{.prompt = sample.text, .fontSize = typed.fontSize, .maxLength = 1};
  options.at("panel/ScrollView_2").add(std::make_unique<scene::TextField>(place, entry));
}

// A tap on the letter's sample opens the swatches of letter colours in its place, in its row. Once open, they stay open
// when the editor is filled again: the tap is its view, made again.
void letterColoursOpen(Preview& preview, scene::Node& options) {
  scene::Node& letter = options.at(kLetter);
  whenTapped(letter, [&preview, &options, &letter, marked = letter.onTap] {
    if (marked) marked();
    options.at(std::string(kFlagChoices) + "wordcolor").visible = true;
    letter.visible = false;
    preview.chose(letter);
  });
}

// The preview names the guild whose flag it is: the player's, or the one being founded by the name typed for it, none
// until one is.
void nameUnderTheFlag(Preview& preview, scene::Node& options) {
  const bool founding = composesAFoundingBadge(preview);
  std::string name = founding ? std::string() : preview.sample().guild.name;
  if (founding) {
    if (scene::Node* founding = preview.findOpen("ui/palace/CreateFactionUI")) {
      if (const scene::Node* typed = founding->find("panel/nameField"); typed && typed->as<scene::TextField>()) {
        name = typed->as<scene::TextField>()->text;
      }
    }
  }
  options.at<scene::TextNode>("panel/name").setText(name);
}

// The options open on the flag last confirmed: its style, colour and letter colour marked, its letter typed.
void optionsShowTheFlag(Preview& preview, scene::Node& options) {
  const Sample::Guild& guild = preview.sample().guild;
  const auto& flag = composesAFoundingBadge(preview) ? guild.foundingFlag : guild.flag;
  if (!flag) return;
  const std::string choices(kFlagChoices);
  // The letter first, so that the choices tapped after it find the whole flag.
  if (scene::Node* letter = options.find(choices + "letterField"); letter && letter->as<scene::TextField>()) {
    letter->as<scene::TextField>()->text = flag->letter;
  }
  for (const auto& [cell, chosen] : {std::pair{"style/q", flag->style}, {"stylecolor/p", flag->colour}, {"wordcolor/p", flag->letterColour}}) {
    if (scene::Node* found = options.find(choices + cell + std::to_string(chosen)); found && found->onTap) found->onTap();
  }
}

const Wiring flagPreview = wiring("ui/palace/changeFlagOldNode").of({
    madeTouchable(kLetter, "the letter's colour is chosen by a tap on its sample"),
    tabs({each(1, 5, tab("panel/ScrollView_2/stylecolor/p#"))}).lighting("xuanzhong"),
    toggles(kLetter, kLetter + "/selected"),
    runs(letterColoursOpen),
    runs(arrowsFollowTheOptions),
    runs(nameUnderTheFlag),
    runs(flagFollowsTheChoices),
    runs(letterIsTyped),
    runs(optionsShowTheFlag),
});

const Wiring flagStyles = wiring("ui/palace/FlagNode").of({
    tabs({each(1, 4, tab("q#"))}).lighting("xuanzhong"),
    each(1, 4, madeTouchable("q#", "a flag style is chosen by a tap on it")),
});

const Wiring flagColours = wiring("ui/palace/ColorPanel").of({
    tabs({each(1, 5, tab("p#"))}).lighting("xuanzhong"),
    each(1, 5, madeTouchable("p#", "a flag colour is chosen by a tap on it")),
});

// Territory and declarations.

/// The ports of the guild's territory, as its territory screen counts, lists and maps them: the guild's own, which its
/// screens show as a member sees them, whether or not the player has joined it yet.
const std::vector<int>& territoryOf(const Sample& sample) { return sample.guild.ports; }

/// How many of the ports that the guild holds are of a class.
int portsHeldOf(Preview& preview, data::PortClass portClass) {
  const auto& ports = preview.tables().load(data::Config_City);
  return static_cast<int>(std::ranges::count_if(territoryOf(preview.sample()), [&ports, portClass](int id) {
    const data::City* port = ports.find(id);
    return port && port->cityType == portClass;
  }));
}

std::vector<data::Reward> heldPortsSilver(Preview& preview);

// Each row counts the held ports of its class against the cap of the guild's level. Its caption stands between the
// port's picture and the row's right edge, which leave it less room than its words take at their size.
void showQuotas(Preview& preview, scene::Node& screen) {
  constexpr double kGap = 2;
  for (int row = 1; row <= 3; ++row) {
    const std::string number = std::to_string(row);
    scene::Node& tile = screen.at("panel/Image_bg" + number);
    const scene::Node& picture = tile.at("Image_city" + number);
    auto& caption = screen.at<scene::TextNode>("panel/Image_bg" + number + "/Text_tishi" + number);
    if (!tile.size || !picture.size) continue;
    const double from = picture.position.x + picture.size->width * (1 - picture.anchor.x) + kGap;
    caption.position.x = std::max(caption.position.x, from);
    fitBetween(preview, caption, from, tile.size->width - kGap);
  }
  const data::GuildLevel* level = preview.tables().load(data::Config_FactionLv).find(preview.sample().guild.level);
  for (int row = 1; level && row <= 3; ++row) {
    const std::optional<data::PortClass> portClass = data::guildRowPortClass(row);
    const int held = portClass ? portsHeldOf(preview, *portClass) : 0;
    const std::string number = std::to_string(row);
    screen.at<scene::TextNode>("panel/Image_bg" + number + "/kezhan" + number).setText(data::territoryQuota(*level, row, held));
  }
}

// The ports held, and the guild fund that they deliver at 18:00; with nothing due, the note that says so.
void showDelivery(Preview& preview, scene::Node& screen) {
  const std::vector<int>& held = territoryOf(preview.sample());
  putNumber(screen.at<scene::TextNode>("panel/Image_top/num"), static_cast<std::int64_t>(held.size()));
  const std::int64_t fund = data::dailyGuildFund(preview.tables(), held);
  screen.at<scene::TextNode>("panel/Image_top/gongxun").setText(std::to_string(fund));
  for (const char* due : {"panel/Image_top/havemanor", "panel/Image_top/gongxuntu", "panel/Image_top/gongxun"}) {
    screen.at(due).visible = fund > 0;
  }
  screen.at("panel/Image_top/nomanor").visible = fund == 0;
}

// The status button's dot calls while the held ports' income waits to be collected, and goes once it is.
void dotWhileIncomeWaits(Preview& preview, scene::Node& screen) {
  scene::Node& dot = screen.at("panel/Button_2/tishi");
  const auto show = [&preview, &dot] { dot.visible = !heldPortsSilver(preview).empty(); };
  show();
  scene::Node& status = screen.at("panel/Button_2");
  whenTapped(status, [&preview, show, opened = status.onTap] {
    if (opened) opened();
    if (scene::Node* popup = preview.findOpen("ui/palace/CountryInfo")) {
      scene::Node& collect = popup->at("panel/Button_onekey");
      whenTapped(collect, [show, collected = collect.onTap] {
        if (collected) collected();
        show();
      });
    }
  });
}

// The drop-down names the guild's ports, from the largest class down as the quota rows go, the special port last; a
// list of them scrolls over the open panel, between the label that hangs over its top and its arrow. Holding none, it
// says so.
void listHeldPorts(Preview& preview, scene::Node& screen) {
  constexpr double kArrowRoom = 50;
  constexpr double kLabelRoom = 40;
  constexpr double kLine = 30;
  scene::Node& panel = screen.at("panel/list1");
  if (scene::Node* was = panel.find("ports")) was->detach().reset();
  const scene::Size extent = panel.extent(preview.canvas());
  const auto& cities = preview.tables().load(data::Config_City);
  std::vector<const data::City*> held;
  for (const int id : territoryOf(preview.sample())) {
    if (const data::City* port = cities.find(id)) held.push_back(port);
  }
  const auto rank = [](const data::City* port) {
    const int type = static_cast<int>(port->cityType);
    return type >= 1 && type <= 3 ? 3 - type : 3;
  };
  std::ranges::stable_sort(held, {}, rank);
  std::vector<std::string> names;
  for (const data::City* port : held) names.push_back(port->name);
  if (names.empty()) names.emplace_back("내용 없음");
  const scene::NodeRecord place{.name = "ports",
                                .touch = true,
                                .position = {0, kArrowRoom},
                                .size = scene::Size{extent.width, extent.height - kArrowRoom - kLabelRoom}};
  auto& list = panel.add(std::make_unique<scene::ListNode>(place, scene::ListRecord{}));
  for (const std::string& name : names) {
    const scene::NodeRecord line{.name = "port", .size = scene::Size{extent.width, kLine}};
    list.as<scene::ListNode>()->addRow(std::make_unique<scene::TextNode>(
        line, scene::TextRecord{.text = name, .fontSize = 20, .fixedBox = true, .hAlign = scene::HAlign::Centre}));
  }
}

/// The help mark of a territory popup explains it under the popup's own title, in the words that `rules` gives.
Wire explainsUnderTitle(std::string_view title, std::function<std::string(Preview&)> rules) {
  return group({
      madeTouchable("panel/wenhao", "the help mark explains what the popup shows"),
      onTap("panel/wenhao", runs([title = std::string(title), rules](Preview& preview, scene::Node& root) {
              showExplanation(preview, root.at<scene::TextNode>(title).text, rules(preview));
            })),
  });
}

/// The guild's level row, if the table has one for it.
const data::GuildLevel* guildLevelRow(Preview& preview) {
  return preview.tables().load(data::Config_FactionLv).find(preview.sample().guild.level);
}

const Wiring territory = wiring("ui/palace/CountryWarManor").of({
    explainsUnderTitle("panel/Text_24", [](Preview& preview) {
      const data::GuildLevel* level = guildLevelRow(preview);
      return level ? data::territoryRules(*level, preview.tables().load(data::Config_CityReward))
                   : std::string();
    }),
    runs(showQuotas),
    runs(listHeldPorts),
    runs(showDelivery),
    // The map, nested as the world's, is marked by the world's rule first; here it shows the ports counted above.
    runs([](Preview& preview, scene::Node& screen) {
      markTerritory(screen.at("panel/container/root"), territoryOf(preview.sample()));
    }),
    passesTaps("panel/container/root"),
    opens("panel/Button_2", "COUNTRYINFO"),
    runs(dotWhileIncomeWaits),
    opens("panel/Button_3", "COUNTRYREWARDANDINFO"),
    onTap("panel/list/open", hides("panel/list"), shows("panel/list1")),
    onTap("panel/list1/close", hides("panel/list1"), shows("panel/list")),
    unanswered("panel/container", "the panel only holds the mini map"),
});

/// Shows or hides the words that say a popup's well holds nothing. The status and specialties popups build them before
/// their well, which would hide them: they are drawn over it.
void saysNoneInTheWell(scene::Node& popup, bool none) {
  scene::Node& panel = popup.at("panel");
  panel.add(panel.at("xinxi").detach()).visible = none;
}

/// Lays a specialty card for each item that the ports yield, five to a row, under the name of the port that yields it
/// and the guild's flag; more rows scroll. The well says that there is none when no port yields any.
void showSpecialties(Preview& preview, scene::Node& popup, std::string_view well, const std::vector<int>& ports) {
  const std::vector<std::pair<const data::City*, data::Reward>> cards = specialtiesOf(preview, ports);
  scene::Node& area = popup.at(well);
  if (scene::Node* was = area.find("specialties")) was->detach().reset();
  saysNoneInTheWell(popup, cards.empty());
  if (cards.empty()) return;
  scene::Node& list = scrollingList(preview, area, "specialties");
  const double width = list.size.value_or(scene::Size{}).width;
  placeRows(preview, list,
            rows("", "ui/palace/CountryRewardNode", static_cast<int>(cards.size())).columns(5).cell(width / 5, 240));
  const Sample::Guild::Flag flag = preview.sample().guild.flag.value_or(Sample::Guild::Flag{});
  std::size_t n = 0;
  for (scene::Node* card : rowsOf(list)) {
    if (n >= cards.size()) break;
    const auto& [port, item] = cards[n++];
    card->at<scene::TextNode>("name").setText(port->name);
    showFlag(card->at<scene::ImageNode>("flag"), flag);
    fillSlot(preview, card->at("icon"), item);
  }
}

/// The give-up's confirmation gives up one port: the guild lets it go, and its card leaves the status popup beneath.
/// Its row area shows the specialties that the guild loses with it.
void givesUp(Preview& preview, scene::Node& popup, int port) {
  showSpecialties(preview, popup, "panel/Image_5", {port});
  whenTapped(popup.at("panel/abandon"), [&preview, &popup, port] {
    std::vector<int>& held = preview.sample().guild.ports;
    std::erase(held, port);
    preview.close(popup);
  });
}

/// Giving a port up from its card passes the gate of the status popup's "항구 취소".
void confirmGivingUp(Preview& preview, int port) {
  if (!mayOpen(preview, "COUNTRYREWARDANDINFO1")) return;
  preview.openFilled("COUNTRYREWARDANDINFO1",
                     [port](Preview& owner, scene::Node& popup) { givesUp(owner, popup, port); });
}

// A held port's card: its name and picture, what its port's class brings in an hour (nothing for the special port,
// which has no income row), and how long that income has been accumulating: the hour since the last collection, none
// once collected. A tap on the card asks to give that port up.
void showPortCard(Preview& preview, scene::Node& card, const data::City& port) {
  const data::PortIncome* income = data::portIncome(preview.tables().load(data::Config_CityReward), port.cityType);
  card.at<scene::TextNode>("name").setText(port.name);
  card.at<scene::ImageNode>("city").texture = scene::Texture{portClassPicture(port.cityType)};
  card.at<scene::TextNode>("r1").setText(std::to_string(income ? income->silver : 0));
  card.at<scene::TextNode>("r2").setText(std::to_string(income ? income->exploit : 0));
  card.at<scene::TextNode>("time").setText(data::accruedIncomeTime(preview.sample().guild.incomeCollected ? 0 : 1));
  whenTapped(card.at("bg"), [&preview, id = port.id] { confirmGivingUp(preview, id); });
}

// A card for each port that the guild holds, four to a row in the order held; more rows scroll. The well says that
// there is none when the guild holds no port.
void showHeldPorts(Preview& preview, scene::Node& popup) {
  const auto& ports = preview.tables().load(data::Config_City);
  std::vector<const data::City*> held;
  for (const int id : preview.sample().guild.ports) {
    if (const data::City* port = ports.find(id)) held.push_back(port);
  }
  scene::Node& area = popup.at("panel/Image_77");
  if (scene::Node* was = area.find("ports")) was->detach().reset();
  saysNoneInTheWell(popup, held.empty());
  if (held.empty()) return;
  scene::Node& list = scrollingList(preview, area, "ports");
  const double width = list.size.value_or(scene::Size{}).width;
  placeRows(preview, list,
            rows("", "ui/palace/CountryManorNode", static_cast<int>(held.size())).columns(4).cell(width / 4, 310));
  std::size_t n = 0;
  for (scene::Node* card : rowsOf(list)) {
    if (n < held.size()) showPortCard(preview, *card, *held[n++]);
  }
}

// Collected at once, the held ports pay their hour's silver together. Their merit is no reward that the popup shows:
// it goes to the player's merit beside it.
std::vector<data::Reward> heldPortsSilver(Preview& preview) {
  if (preview.sample().guild.incomeCollected) return {};
  const auto& ports = preview.tables().load(data::Config_City);
  const auto& incomes = preview.tables().load(data::Config_CityReward);
  std::int64_t silver = 0;
  for (const int id : territoryOf(preview.sample())) {
    const data::City* port = ports.find(id);
    const data::PortIncome* income = port ? data::portIncome(incomes, port->cityType) : nullptr;
    if (income) data::addTo(silver, income->silver);
  }
  if (silver == 0) return {};
  return {{data::RewardType::Silver, 1, silver}};
}

/// The merit that the held ports pay in an hour.
std::int64_t heldPortsMerit(Preview& preview) {
  const auto& ports = preview.tables().load(data::Config_City);
  const auto& incomes = preview.tables().load(data::Config_CityReward);
  std::int64_t merit = 0;
  for (const int id : preview.sample().guild.ports) {
    const data::City* port = ports.find(id);
    if (const data::PortIncome* income = port ? data::portIncome(incomes, port->cityType) : nullptr) {
      data::addTo(merit, income->exploit);
    }
  }
  return merit;
}

// Collected, the income is gone until the ports have earned again, which the server's clock tells: the button greys.
void incomeIsCollectedOnce(Preview& preview, scene::Node& popup) {
  auto& collect = popup.at<scene::ButtonNode>("panel/Button_onekey");
  collect.enabled = !heldPortsSilver(preview).empty();
  whenTapped(collect, [&preview, &collect, paid = collect.onTap] {
    if (paid) paid();
    if (!preview.sample().guild.incomeCollected) data::addTo(preview.sample().player.merit, heldPortsMerit(preview));
    preview.sample().guild.incomeCollected = true;
    collect.enabled = false;
  });
}

const Wiring heldPorts = wiring("ui/palace/CountryInfo").of({
    // Its help has a heading of its own: the explanation window's placeholder block title is the popup's words.
    madeTouchable("panel/wenhao", "the help mark explains what the popup shows"),
    onTap("panel/wenhao", runs([](Preview& preview, scene::Node&) {
            showExplanation(preview, std::string(data::kHeldPortsHeading),
                            data::heldPortsRules(preview.tables().load(data::Config_CityReward)));
          })),
    runs(showHeldPorts),
    opens("panel/Button_fq", "ABANDONCITY"),
    pays("panel/Button_onekey", heldPortsSilver),
    runs(incomeIsCollectedOnce),
});

// Opened by itself, the card stands for the guild's first port, as the confirmation of giving a port up does.
const Wiring portCard = wiring("ui/palace/CountryManorNode").of({
    fillsAsFirstRow([](Preview& preview, scene::Node& card) {
      const std::vector<int>& held = preview.sample().guild.ports;
      const data::City* port = held.empty() ? nullptr : preview.tables().load(data::Config_City).find(held.front());
      if (port) {
        showPortCard(preview, card, *port);
      } else {
        // With no port held the popup shows no card, and the card shows no port.
        showsNoRow(card, {"name", "city", "r1", "r2", "time"});
      }
    }),
    madeTouchable("bg", "a tap on a port's card opens the confirmation of giving a port up"),
});

const Wiring specialties = wiring("ui/palace/CountryRewardAndInfo").of({
    // Its help has a heading of its own: the explanation window's placeholder title is the popup's words.
    madeTouchable("panel/wenhao", "the help mark explains what the popup shows"),
    onTap("panel/wenhao", runs([](Preview& preview, scene::Node&) {
            showExplanation(preview, std::string(data::kSpecialtiesHeading), data::specialtiesRules());
          })),
    runs([](Preview& preview, scene::Node& popup) {
      showSpecialties(preview, popup, "panel/Image_77", preview.sample().guild.ports);
    }),
});

// Opened from a port's card, the confirmation gives that port up; opened alone, the guild's first. Holding none, it
// only closes, and says that there is nothing to give up.
const Wiring givingUp = wiring("ui/palace/CountryRewardAndInfo1").of({
    closes("panel/abandon"),
    runs([](Preview& preview, scene::Node& popup) {
      const std::vector<int>& held = preview.sample().guild.ports;
      if (held.empty()) {
        showSpecialties(preview, popup, "panel/Image_5", {});
      } else {
        givesUp(preview, popup, held.front());
      }
    }),
});

// The slots of the wars declared today are in battle, each over the port that it was declared on, in the order
// declared; the rest of the slots that the guild's level gives are free, and those above them locked. How long a war
// has left is the server's: its countdown keeps the template's.
void showDeclarationSlots(Preview& preview, scene::Node& list) {
  const data::GuildLevel* level = preview.tables().load(data::Config_FactionLv).find(preview.sample().guild.level);
  if (!level) return;
  const std::vector<int>& declared = preview.sample().guild.declaredOn;
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string card = "panel/c" + std::to_string(slot) + "/";
    const bool locked = level->isDeclarationSlotLocked(slot);
    const bool inBattle = !locked && slot <= std::ssize(declared);
    const data::City* port =
        inBattle ? preview.tables().load(data::Config_City).find(declared[static_cast<std::size_t>(slot - 1)]) : nullptr;
    list.at(card + "zhandouzhong").visible = inBattle;
    list.at(card + "lookup").visible = inBattle;
    list.at(card + "kexuanzhan").visible = !locked && !inBattle;
    list.at(card + "kaiqi").visible = locked;
    if (inBattle && port) list.at<scene::TextNode>(card + "zhandouzhong/guanka").setText(port->name);
  }
}

/// A card's look shows that card's war: the sea battle opens on the port that the card's war was declared on, which
/// is the port at war from then on, for every screen of the battle.
void looksOnEachWar(Preview& preview, scene::Node& list) {
  const std::vector<int>& declared = preview.sample().guild.declaredOn;
  for (int slot = 1; slot <= 3 && slot <= std::ssize(declared); ++slot) {
    scene::Node& look = list.at("panel/c" + std::to_string(slot) + "/lookup");
    whenTapped(look, [&preview, port = declared[static_cast<std::size_t>(slot - 1)]] {
      if (!mayOpen(preview, "CITYWARSETUPUI")) return;
      preview.sample().guild.portAtWar = port;
      preview.open("CITYWARSETUPUI");
    });
  }
}

const Wiring declarations = wiring("ui/palace/CountryWarInfo").of({
    explainsUnderTitle("panel/Text_24", [](Preview& preview) {
      const data::GuildLevel* level = guildLevelRow(preview);
      const std::string hours =
          data::seaBattleHours(preview.tables().load(data::Config_GameData).faction);
      return level ? data::declarationRules(*level, hours) : std::string();
    }),
    runs(showDeclarationSlots),
    // The cards themselves take no touch: the list holds no declare control, a war is declared on its own popup.
    each(1, 3, opens("panel/c#/lookup", "CITYWARSETUPUI")),
    runs(looksOnEachWar),
});

// The camp, and the fallen captains of the sea battle.

/// The captains held that are not in the camp, in the order of the captain list.
std::vector<int> captainsToDispatch(const Sample& sample) {
  std::vector<int> free;
  const auto consider = [&](const Sample::Captain& held) {
    if (std::ranges::find(sample.guild.campUnits, held.id) == sample.guild.campUnits.end()) free.push_back(held.id);
  };
  consider(sample.captain);
  for (const Sample::Captain& held : sample.otherCaptains) consider(held);
  return free;
}

/// A unit card's combat power, after its word, kept on the card however many figures it has.
void showCardPower(Preview& preview, scene::Node& card, std::int64_t power) {
  auto& text = card.at<scene::TextNode>("Text_2");
  text.setText(std::to_string(power));
  const scene::Node& back = card.at("back");
  if (back.size) fitBetween(preview, text, 0, back.position.x + back.size->width * (1 - back.anchor.x));
}

// A card for each captain that the player has dispatched, with its portrait, name, level and combat power. The page
// lists the larger card, four a row in a list that scrolls within the card area once the cards take more than its one
// row: the compact one's power line is drawn over the title of its withdrawal button. A withdrawn captain leaves the
// camp. The dispatch sends the first captain of the list that is not in the camp yet, and is greyed once all are.
void showCampCard(Preview& preview, scene::Node& card, int id) {
  // A dispatched unit is withdrawn, not picked: the withdrawal shows in the check box's place.
  card.at("Button_1").visible = true;
  card.at("Button_2").visible = false;
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(id);
  const Sample::Captain* held = heldRecord(preview.sample(), id);
  if (captain) {
    card.at<scene::TextNode>("Text_1").setText(captain->name);
    showCaptainsHead(preview, card.at<scene::ImageNode>("Image_Head"), *captain, {160, 150});
  }
  if (captain && held) {
    card.at("lvNode").visible = true;
    card.at<scene::TextNode>("lvNode/Text").setText(std::to_string(held->level));
    if (const auto power = powerOf(preview, *captain, heldAs(*held))) showCardPower(preview, card, *power);
  }
  whenTapped(card.at("Button_1"), [&preview, id] { std::erase(preview.sample().guild.campUnits, id); });
}

void listCamp(Preview& preview, scene::Node& page) {
  scene::Node& area = scrollingList(preview, page.at("Image_12"), "cards");
  const std::vector<int>& units = preview.sample().guild.campUnits;
  page.at("Text_30").visible = units.empty();
  auto& dispatch = page.at<scene::ButtonNode>("Button_20");
  const std::vector<int> free = captainsToDispatch(preview.sample());
  dispatch.enabled = !free.empty();
  if (!free.empty()) {
    whenTapped(dispatch, [&preview, next = free.front()] { preview.sample().guild.campUnits.push_back(next); });
  }
  if (units.empty()) return;
  placeRows(preview, area, rows("", "ui/palace/FactionCampNode", static_cast<int>(units.size())).columns(4).cell(199, 232));
  std::size_t n = 0;
  for (scene::Node* card : rowsOf(area)) {
    if (n >= units.size()) break;
    showCampCard(preview, *card, units[n++]);
  }
}

const Wiring camp = wiring("ui/palace/FactionCamp").of({
    runs(listCamp),
    madeTouchable("wenhao", "the help mark explains the camp"),
    onTap("wenhao", runs([](Preview& preview, scene::Node&) {
            showExplanation(preview, std::string(data::kCampHeading), data::campRules());
          })),
});

// Built by itself, a card shows the captain in view by name and head; its power line, label and value, goes.
const Wiring dispatchedUnit = wiring("ui/palace/FactionCampNode1").of({
    runs([](Preview& preview, scene::Node& card) {
      if (!preview.wiresALayoutByItself()) return;
      const data::Hero* captain = preview.tables().load(data::Config_Hero).find(preview.sample().viewedCaptain().id);
      if (!captain) return;
      card.at<scene::TextNode>("Text_1").setText(captain->name);
      showCaptainsHead(preview, card.at<scene::ImageNode>("layout/Image_Head"), *captain, {160, 150});
    }),
    hides("Image_1"),
    hides("Text_2"),
    onTap("Button_1", hides("")),
    unanswered("layout", "the portrait's window takes the taps on the portrait, which open nothing"),
});

/// The captains' cards, in their order.
std::vector<scene::Node*> cardsToPick(scene::Node& dialog) { return rowsOf(dialog.at("panel/bg")); }

/// The fallen captains that the player holds, in the order in which they fell.
std::vector<int> fallenHeld(const Sample& sample) {
  std::vector<int> fallen;
  for (const int id : sample.guild.fallenCaptains) {
    if (heldRecord(sample, id)) fallen.push_back(id);
  }
  return fallen;
}

// A card for each fallen captain, four to a row, with his portrait, name, level and combat power, and the check box
// that picks him. He is one of the captains held, so his power is the one that his card shows on every other screen.
void listFallen(Preview& preview, scene::Node& dialog) {
  scene::Node& area = dialog.at("panel/bg");
  removePlaced(area);
  const std::vector<int> fallen = fallenHeld(preview.sample());
  // With no one fallen there is no one to pick.
  dialog.at<scene::ButtonNode>("panel/selectAll").enabled = !fallen.empty();
  if (fallen.empty()) return;
  placeRows(preview, area, rows("", "ui/palace/FactionCampNode", static_cast<int>(fallen.size())).columns(4).cell(190, 350));
  const auto& heroes = preview.tables().load(data::Config_Hero);
  std::size_t n = 0;
  for (scene::Node* card : rowsOf(area)) {
    if (n >= fallen.size()) break;
    const int id = fallen[n++];
    const data::Hero* captain = heroes.find(id);
    const Sample::Captain* held = heldRecord(preview.sample(), id);
    if (!captain || !held) continue;
    card->at<scene::TextNode>("Text_1").setText(captain->name);
    showCaptainsHead(preview, card->at<scene::ImageNode>("Image_Head"), *captain, {160, 150});
    card->at("lvNode").visible = true;
    card->at<scene::TextNode>("lvNode/Text").setText(std::to_string(held->level));
    if (const auto power = powerOf(preview, *captain, heldAs(*held))) showCardPower(preview, *card, *power);
  }
}

std::string pickedAs(std::size_t card) { return "picked " + std::to_string(card); }

// Chosen: healing a captain takes one revive charm.
constexpr std::int64_t kCharmsPerRevive = 1;

/// The charms that healing the ticked captains takes.
std::int64_t charmsNeeded(scene::Node& dialog) {
  const auto picked = std::ranges::count_if(cardsToPick(dialog), [](scene::Node* card) { return card->at("gou").visible; });
  return data::saturatedProduct(static_cast<std::int64_t>(picked), kCharmsPerRevive);
}

/// The charms held against those that the captains ticked take.
/// With no captain ticked there is nothing to heal, and the heal waits grey.
void showCharmCounts(Preview& preview, scene::Node& dialog) {
  const std::int64_t needed = charmsNeeded(dialog);
  dialog.at<scene::TextNode>("panel/num")
      .setText(std::to_string(preview.sample().items[Sample::kReviveCharm]) + "/" + std::to_string(needed));
  dialog.at<scene::ButtonNode>("panel/submit").enabled = needed > 0;
}

/// Notes in the dialog's view which cards are ticked, as their marks show.
void notePicks(Preview& preview, scene::Node& dialog) {
  Preview::View& view = preview.view(dialog);
  const std::vector<scene::Node*> cards = cardsToPick(dialog);
  for (std::size_t n = 0; n < cards.size(); ++n) {
    if (cards[n]->at("gou").visible) {
      view[pickedAs(n)] = 1;
    } else {
      view.erase(pickedAs(n));
    }
  }
  showCharmCounts(preview, dialog);
}

void pickEveryCaptain(Preview& preview, scene::Node& dialog) {
  for (scene::Node* card : cardsToPick(dialog)) card->at("gou").visible = true;
  notePicks(preview, dialog);
}

/// The cards ticked are the dialog's view: filled again, it ticks the same.
void keepsPicks(Preview& preview, scene::Node& dialog) {
  const Preview::View& view = preview.view(dialog);
  const std::vector<scene::Node*> cards = cardsToPick(dialog);
  for (std::size_t n = 0; n < cards.size(); ++n) {
    if (view.contains(pickedAs(n))) cards[n]->at("gou").visible = true;
    scene::Node& box = cards[n]->at("Button_2");
    whenTapped(box, [&preview, &dialog, tick = box.onTap] {
      if (tick) tick();
      notePicks(preview, dialog);
    });
  }
}

/// The cost line's slot shows the charm that a revive takes, and its text the charms held against those that the
/// captains ticked take; the picks count them again as they change.
void showReviveCharm(Preview& preview, scene::Node& dialog) {
  scene::Node& slot = dialog.at("panel/icon");
  fillSlot(preview, slot, {data::RewardType::Item, Sample::kReviveCharm, 1});
  // The line's own text tells the counts.
  slot.at("itemNum").visible = false;
  showCharmCounts(preview, dialog);
}

/// Healing spends the charms that the ticked captains take and closes the dialog. Short of them, nothing is spent and
/// more are offered, as the plus offers them.
void healsThePicked(Preview& preview, scene::Node& dialog) {
  whenTapped(dialog.at("panel/submit"), [&preview, &dialog] {
    const std::int64_t needed = charmsNeeded(dialog);
    if (needed == 0) return;
    std::int64_t& held = preview.sample().items[Sample::kReviveCharm];
    if (held < needed) {
      openMarketPurchaseOf(preview, Sample::kReviveCharm);
      return;
    }
    data::takeFrom(held, needed);
    // The healed captains rise again and leave the fallen.
    const std::vector<int> fallen = fallenHeld(preview.sample());
    const std::vector<scene::Node*> cards = cardsToPick(dialog);
    for (std::size_t n = 0; n < cards.size() && n < fallen.size(); ++n) {
      if (cards[n]->at("gou").visible) std::erase(preview.sample().guild.fallenCaptains, fallen[n]);
    }
    preview.view(dialog).clear();
    preview.close(dialog);
  });
}

/// The player's revives in the great sea battle, by the VIP level and the noble title held.
int revivesOfPlayer(Preview& preview) {
  const data::VipLevel* vip = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  const int title = preview.sample().guild.title;
  return data::seaBattleRevives(vip ? vip->cityWarReviveTimes : 0,
                                title > 0 ? preview.tables().load(data::Config_FactionCityJob).find(title) : nullptr);
}

// The dialog says, at the left of its title, how many revives the player has in the great sea battle. The charms pay
// for the heals here; the battle's own revives are counted by the server as it is fought, so a heal uses none.
void showsRevives(Preview& preview, scene::Node& dialog) {
  scene::Node& panel = dialog.at("panel");
  if (scene::Node* shown = panel.find("revives")) {
    shown->as<scene::TextNode>()->setText(fmt::format("대해전 부활 횟수: {}", revivesOfPlayer(preview)));
    return;
  }
  const scene::NodeRecord place{.name = "revives", .position = {28, 500}, .anchor = {0, 0.5}};
  const scene::TextRecord words{.text = fmt::format("대해전 부활 횟수: {}", revivesOfPlayer(preview)), .fontSize = 22};
  panel.add(std::make_unique<scene::TextNode>(place, words));
}

// Which captains fall in the sea battle is the battle's: the dialog lists those that the sample holds fallen.
const Wiring revive = wiring("ui/palace/HeroRevive").of({
    runs(showsRevives),
    runs(listFallen),
    runs(keepsPicks),
    runs(showReviveCharm),
    onTap("panel/selectAll", runs(pickEveryCaptain)),
    runs(healsThePicked),
    // More of the charm that healing costs is bought as the market sells it.
    onTap("panel/add", runs([](Preview& preview, scene::Node&) { openMarketPurchaseOf(preview, Sample::kReviveCharm); })),
});

// Opened by itself, a card stands for the camp's first captain; with none in the camp it shows no captain.
const Wiring unitToPick = wiring("ui/palace/FactionCampNode").of({
    hides("Button_1"),
    unanswered("Button_1", "hidden: a card to pick shows its check box in the withdrawal's place"),
    paints("Image_Head", kCaptainPicture, {160, 150}),
    toggles("Button_2", "gou"),
    fillsAsFirstRow([](Preview& preview, scene::Node& card) {
      const std::vector<int>& units = preview.sample().guild.campUnits;
      if (units.empty()) {
        showsNoRow(card, {"Text_1", "Text_2", "Image_Head", "lvNode", "Button_2"});
        return;
      }
      showCampCard(preview, card, units.front());
    }),
});

// Noble titles.

// Each grade shows by its button's faces whether the large ports that the guild holds activate it: an active one its
// normal face, another the face that serves for pressed and disabled, which leaves it to be tapped. The tip tells at
// first what activates the next grade, or the highest once all are, and then that of the grade tapped.
void gradesShowTheirState(Preview& preview, scene::Node& page) {
  const auto& grades = preview.tables().load(data::Config_FactionOfficial);
  const int largePorts = portsHeldOf(preview, data::PortClass::Large);
  auto& tip = page.at<scene::TextNode>("Text_Tip");
  const data::NobleGrade* first = nullptr;
  for (const auto& [key, grade] : preview.tables().load(data::Config_GameData).official.id) {
    const auto* row = grades.find(grade);
    scene::Node* found = page.find("Node_Official" + key + "/Image_Official");
    if (!row || !found || !found->as<scene::ButtonNode>()) continue;
    scene::Node& button = *found;
    const bool active = row->isActive(largePorts);
    button.as<scene::ButtonNode>()->lit = !active;
    // An inactive grade of a lower condition goes before any other; among active ones the higher goes first.
    const bool before = !first ? true
                        : active == first->isActive(largePorts)
                            ? (active ? row->condition > first->condition : row->condition < first->condition)
                            : !active;
    if (before) first = row;
    // The grade tapped is the page's view, which it keeps when it is filled again.
    whenTapped(button, [&preview, &page, &tip, words = row->activationTip(), id = grade] {
      tip.setText(words);
      preview.view(page)["noble grade"] = id;
    });
  }
  const Preview::View& view = preview.view(page);
  const auto tapped = view.find("noble grade");
  if (const data::NobleGrade* chosen = tapped == view.end() ? nullptr : grades.find(tapped->second)) first = chosen;
  if (first) tip.setText(first->activationTip());
}

using BonusLines = std::vector<std::pair<data::TitleBonusType, std::string>>;

/// The lines of a title's bonuses, each with its type, in the labels of its type; nothing while a label is missing.
/// The title's popup and the titles' explanation both word the bonuses so.
std::optional<BonusLines> bonusLinesOf(Preview& preview, const data::NobleTitle& title) {
  std::vector<std::string> lines;
  try {
    lines = title.bonusLines(data::textListOf(preview.tables().load(data::Config_Language), "factionjobReward"));
  } catch (const data::DataError&) {
    return std::nullopt;
  }
  const std::vector<data::TitleBonus> bonuses = title.bonuses();
  BonusLines typed;
  for (std::size_t n = 0; n < std::min(bonuses.size(), lines.size()); ++n) typed.emplace_back(bonuses[n].type, lines[n]);
  return typed;
}

// No table holds the explanation of the titles: it is told from the tables that hold them. The leader's post names
// who gives them; each tier of the tree names its title and its number of slots, top first; the top title's bonuses
// show what a title gives; the grades tell how many large ports activate each.
std::string titlesExplained(Preview& preview) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  const auto& titles = preview.tables().load(data::Config_FactionCityJob);
  const auto& posts = game.faction;
  const auto leader = static_cast<std::size_t>(posts.position.FACTION_MASTER);
  const std::string giver = leader >= 1 && leader <= posts.job.size() ? posts.job[leader - 1] : "길드장";
  std::string text = "작위는 " + giver + "이 길드원에게 수여하는 직위입니다.";
  std::map<int, std::pair<std::string, int>> tiers;
  for (int slot = 1; slot <= std::ssize(game.official.grade); ++slot) {
    const data::NobleTitle* title = titles.find(slot);
    if (!title) continue;
    auto& [name, slots] = tiers[data::tierOfSlot(game.official, slot)];
    if (name.empty()) name = title->name;
    ++slots;
  }
  std::string ladder;
  for (const auto& [tier, held] : tiers) {
    ladder += (ladder.empty() ? "" : ", ") + std::to_string(tier) + "등급 " + held.first + " " + std::to_string(held.second) + "자리";
  }
  if (!ladder.empty()) text += "\n작위의 자리마다 등급이 있습니다: " + ladder + ".";
  if (const data::NobleTitle* top = titles.find(kTopNobleTitle)) {
    std::string bonuses;
    for (const auto& [type, line] : bonusLinesOf(preview, *top).value_or(BonusLines{})) bonuses += (bonuses.empty() ? "" : ", ") + line;
    if (!bonuses.empty()) text += "\n작위를 받으면 보너스를 얻으며, 등급이 높을수록 큽니다. " + top->name + ": " + bonuses + ".";
  }
  std::string grades;
  for (const data::NobleGrade& grade : preview.tables().load(data::Config_FactionOfficial)) {
    grades += (grades.empty() ? "" : ", ") + grade.name + " " + std::to_string(grade.condition) + "개";
  }
  if (!grades.empty()) text += "\n작위 제도는 길드가 점령한 도성의 수에 따라 활성화됩니다: " + grades + ".";
  return text;
}

const Wiring titles = wiring("ui/palace/FactionOfficialMain").of({
    runs(gradesShowTheirState),
    onTap("intro", runs([](Preview& preview, scene::Node&) { showExplanation(preview, "작위 설명", titlesExplained(preview)); })),
});

/// The member who holds the title of a slot, named or not; null while nobody does.
const Sample::Guild::Member* holderOfTitle(const Sample& sample, int slot) {
  const auto& others = sample.guild.otherMembers;
  const auto found = std::ranges::find_if(others, [slot](const auto& member) { return member.title == slot; });
  return found == others.end() ? nullptr : &*found;
}

/// Whether the player may give and take titles, which its post decides; where it may not, the refusal names the
/// post that may and the press does nothing more.
bool givesTitlesOrSays(Preview& preview) {
  const data::GameData::Guild& posts = preview.tables().load(data::Config_GameData).faction;
  if (data::givesTitles(posts, preview.sample().guild.post)) return true;
  const auto leader = static_cast<std::size_t>(posts.position.FACTION_MASTER);
  const std::string giver = leader >= 1 && leader <= posts.job.size() ? posts.job[leader - 1] : "길드장";
  showToast(preview, "작위는 " + giver + "만 수여할 수 있습니다.");
  return false;
}

/// The word of the title popup's holder line for a title that nobody holds; a free slot of the tree says it too.
constexpr std::string_view kFreeTitle = "없음";

/// What a title's holder line says: the name of its holder as the member lists show it, or that it is free.
std::string holderLine(const Sample& sample, int slot) {
  const Sample::Guild::Member* holder = holderOfTitle(sample, slot);
  return holder ? shownName(*holder) : std::string(kFreeTitle);
}

void listCandidates(Preview& preview, scene::Node& popup, int slot);

/// The word of the appointment list's buttons, which a free title's button takes in place of the dismissal.
constexpr std::string_view kAppointment = "임명";
/// The word of a held title's button, as its layout has it.
constexpr std::string_view kDismissal = "작위 파면";

// The title of a slot: its holder, its name, and a line for each of its bonuses of types 1 to 3 in the label of its type. Without
// the title's row or the labels the template's lines stand.
void showTitle(Preview& preview, scene::Node& popup, int slot) {
  // A held title's button, "작위 파면", takes it from its holder, and the popup shows it free. A free title's button
  // opens the list of members to appoint, which gives this slot's title.
  auto& action = popup.at<scene::ButtonNode>("panel/Button_Appoint");
  // The popup is filled first as the top title's, then as the tapped one's: the word follows the slot shown.
  action.title = holderOfTitle(preview.sample(), slot) ? kDismissal : kAppointment;
  whenTapped(action, [&preview, &popup, slot] {
    if (!givesTitlesOrSays(preview)) return;
    if (holderOfTitle(preview.sample(), slot)) {
      for (Sample::Guild::Member& member : preview.sample().guild.otherMembers) {
        if (member.title == slot) member.title = 0;
      }
      return;
    }
    preview.close(popup);
    preview.openFilled("FACTIONOFFICIALMEMBER", [slot](Preview& shown, scene::Node& list) { listCandidates(shown, list, slot); });
  });
  popup.at<scene::TextNode>("panel/Text_Name").setText(holderLine(preview.sample(), slot));
  const data::NobleTitle* title = preview.tables().load(data::Config_FactionCityJob).find(slot);
  if (!title) return;
  popup.at<scene::TextNode>("panel/Text_Position").setText(title->name);
  const auto lines = bonusLinesOf(preview, *title);
  if (!lines) return;
  // The goods of type 4 take the first goods line; the second has nothing of the tables to show.
  const char* const lineOfType[] = {"panel/Text_Desc1", "panel/Text_Desc2", "panel/reward3", "panel/reward4"};
  for (const char* line : lineOfType) popup.at(line).visible = false;
  popup.at("panel/reward5").visible = false;
  for (const auto& [bonus, words] : *lines) {
    const auto type = static_cast<std::size_t>(bonus);
    if (type < 1 || type > std::size(lineOfType)) continue;
    auto& line = popup.at<scene::TextNode>(lineOfType[type - 1]);
    line.setText(words);
    line.visible = true;
  }
}

// The notice that the title system is inactive takes the button's place while the guild holds fewer large ports than
// the lowest grade asks.
void appointOrNotice(Preview& preview, scene::Node& popup) {
  const int largePorts = portsHeldOf(preview, data::PortClass::Large);
  const auto& grades = preview.tables().load(data::Config_FactionOfficial);
  const bool active = std::any_of(grades.begin(), grades.end(), [largePorts](const auto& grade) { return grade.isActive(largePorts); });
  popup.at("panel/Text_Prompt").visible = !active;
  popup.at("panel/Button_Appoint").visible = active;
}

/// A slot keeps only the frame of its tier and names its title and its holder, as the title's popup does. A held slot
/// shows its holder's head, which the server sends and the captain stand-in takes the place of; a free one no head.
void showSlot(Preview& preview, scene::Node& item, int slot) {
  const int tier = data::tierOfSlot(preview.tables().load(data::Config_GameData).official, slot);
  for (int n = 1; n <= data::kCourtGrades; ++n) item.at("Image_Official" + std::to_string(n)).visible = n == tier;
  if (const data::NobleTitle* title = preview.tables().load(data::Config_FactionCityJob).find(slot)) {
    item.at<scene::TextNode>("Text_OfficialName").setText(title->name);
  }
  item.at<scene::TextNode>("Text_Name").setText(holderLine(preview.sample(), slot));
  auto& head = item.at<scene::ImageNode>("Image_Head");
  const Sample::Guild::Member* holder = holderOfTitle(preview.sample(), slot);
  if (holder) {
    showPicture(head, kCaptainPicture, {80, 80});
  } else {
    head.texture = {};
  }
  // A held slot bears the tag of its holder's guild post over the head's upper left corner.
  const std::string* tag = holder ? data::guildPostTag(preview.tables().load(data::Config_UIPath), holder->post) : nullptr;
  scene::Node* shown = item.find("postTag");
  if (!tag) {
    if (shown) shown->visible = false;
    return;
  }
  if (!shown) {
    const scene::NodeRecord place{.name = "postTag", .position = {-30, 50}, .anchor = {0.5, 0.5}};
    shown = &item.add(std::make_unique<scene::ImageNode>(place, scene::ImageRecord{}));
  }
  shown->visible = true;
  showPicture(*shown->as<scene::ImageNode>(), *tag, {34, 34});
}

/// A slot keeps only the frame of its tier, which opens its title, and names its title and its holder, as the title's
/// popup does. A held slot shows its holder's head, which the server sends and the captain stand-in takes the place of;
/// a free one no head.
Wire titleOfSlot(int slot) {
  const std::string node = "Node_Official" + std::to_string(slot);
  return group({
      each(1, data::kCourtGrades,
           [&](int n) {
             return opensOn(node + "/Image_Official" + std::to_string(n), "FACTIONOFFICIALINFO",
                            runs([slot](Preview& preview, scene::Node& popup) { showTitle(preview, popup, slot); }));
           }),
      runs([slot, node](Preview& preview, scene::Node& tree) { showSlot(preview, tree.at(node), slot); }),
  });
}

const Wiring titleTree = wiring("ui/palace/FactionOfficialDisplay").of({each(1, data::kCourtSlots, titleOfSlot)});

// Opened by itself, the slot shows the top title, as its popup does; in the tree each slot shows its own.
const Wiring titleSlot = wiring("ui/palace/FactionOfficialItem").of({
    each(1, 4, madeTouchable("Image_Official#", "a slot has no button: it answers a tap through its frame")),
    runs([](Preview& preview, scene::Node& item) { showSlot(preview, item, 1); }),
});

// Opened by itself, the popup shows the top title.
const Wiring titleInfo = wiring("ui/palace/FactionOfficialInfo").of({
    runs([](Preview& preview, scene::Node& popup) { showTitle(preview, popup, 1); }),
    runs(appointOrNotice),
});

/// The members but the player, whom a title can be given to, in the member list's order.
std::vector<ListedMember> candidatesOf(Preview& preview) {
  std::vector<ListedMember> others = rosterOf(preview);
  std::erase_if(others, [](const ListedMember& member) { return !member.other; });
  return others;
}

void showCandidate(Preview& preview, scene::Node& row, const ListedMember& member, int number, int slot) {
  const data::GameData::Guild& posts = preview.tables().load(data::Config_GameData).faction;
  const std::size_t other = *member.other;
  row.at<scene::TextNode>("Text_Number").setText(std::to_string(number));
  if (member.post >= 1 && member.post <= static_cast<int>(posts.job.size())) {
    row.at<scene::TextNode>("Text_Position").setText(data::guildPostName(posts, member.post));
  }
  const MemberShown values = shownMember(preview, member);
  row.at<scene::TextNode>("Text_Name").setText(values.name);
  row.at<scene::TextNode>("lv").setText(values.level);
  row.at<scene::TextNode>("Text_Contribute").setText(values.contribution);
  row.at<scene::TextNode>("time").setText(onlineWord(preview, values.online));
  scene::Node& appoint = row.at("Button_Appoint");
  whenTapped(appoint, [&preview, other, slot, then = appoint.onTap] {
    if (!givesTitlesOrSays(preview)) return;
    for (Sample::Guild::Member& held : preview.sample().guild.otherMembers) {
      if (held.title == slot) held.title = 0;
    }
    memberHeld(preview, other).title = slot;
    if (then) then();
  });
}

// A row for each member but the player, numbered in the member list's order, with its name, post, contribution, level
// and online state as the member list shows them; the empty note stays while there is none. More than five rows
// scroll. The
// appointment gives the title to the row's member and takes it from whoever held it.
void listCandidates(Preview& preview, scene::Node& popup, int slot) {
  const std::vector<ListedMember> others = candidatesOf(preview);
  scene::Node& list = scrollingList(preview, popup.at("panel/Image_1308"), "members");
  popup.at("panel/wu").visible = others.empty();
  if (others.empty()) return;
  placeRows(preview, list, rows("", "ui/palace/FactionOfficialMemItem", static_cast<int>(others.size())).cell(640, 80));
  std::size_t n = 0;
  for (scene::Node* row : rowsOf(list)) {
    if (n >= others.size()) break;
    const ListedMember& member = others[n++];
    showCandidate(preview, *row, member, static_cast<int>(n), slot);
  }
}

// Opened by itself, the list gives the top title.
const Wiring candidates = wiring("ui/palace/FactionOfficialMember").of({
    runs([](Preview& preview, scene::Node& popup) { listCandidates(preview, popup, 1); }),
});

// Opened by itself, a row stands for the first candidate for the top title, as the list opened by itself gives it; with
// no other member it names none.
const Wiring candidate = wiring("ui/palace/FactionOfficialMemItem").of({
    closes("Button_Appoint"),
    fillsAsFirstRow([](Preview& preview, scene::Node& row) {
      const std::vector<ListedMember> others = candidatesOf(preview);
      if (others.empty()) {
        showsNoRow(row, {"Text_Number", "Text_Position", "Text_Name", "lv", "Text_Contribute", "time", "Button_Appoint"});
        return;
      }
      showCandidate(preview, row, others.front(), 1, 1);
    }),
});

// The constellation event.

/// How a stage's star is drawn by the stage's state.
enum class StarState { Unreached,
                       Claimable,
                       Claimed };

StarState starState(const data::ConstellationStage& stage, int points, int lastClaimed) {
  if (stage.level <= lastClaimed) return StarState::Claimed;
  return points >= stage.needScore ? StarState::Claimable : StarState::Unreached;
}

// The eight stars by their stages' states: a stage whose points are not yet reached is a dim grey star; a stage
// reached and not yet claimed shines at full colour and a fifth larger; a claimed stage shines at full colour at the
// star's own size. A star whose stage the tables lack is drawn as not reached.
void drawStars(scene::Node& page, const std::vector<const data::ConstellationStage*>& stages, int points, int lastClaimed) {
  constexpr double kStarScale = 0.55;
  constexpr double kClaimableGrowth = 1.2;
  constexpr std::uint8_t kUnreachedOpacity = 140;
  constexpr scene::Colour kUnreachedTint{110, 110, 110};
  for (int level = 1; level <= data::kConstellationStages; ++level) {
    scene::Node& star = page.at("panel/x" + std::to_string(level));
    const auto stage = std::ranges::find(stages, level, &data::ConstellationStage::level);
    const StarState state = stage == stages.end() ? StarState::Unreached : starState(**stage, points, lastClaimed);
    const double scale = state == StarState::Claimable ? kStarScale * kClaimableGrowth : kStarScale;
    star.scale = {scale, scale};
    star.colour = state == StarState::Unreached ? kUnreachedTint : scene::Colour{};
    star.opacity = state == StarState::Unreached ? kUnreachedOpacity : 255;
  }
}

// The task of the constellation that stands, its points against the stage after the last claimed, and that stage's
// rewards, with the claim while its points are reached; once all eight are claimed, the note that says so. When the
// constellation leaves is the server's: the countdown keeps the template's.
void showConstellation(Preview& preview, scene::Node& page) {
  const Sample::Guild& guild = preview.sample().guild;
  const data::Constellation* star = preview.tables().load(data::Config_FactionStar).find(guild.constellation);
  if (!star) return;
  const auto& stages = preview.tables().load(data::Config_FactionStarReward);
  for (const char* shown : {"panel/Text_66", "panel/mission", "panel/process"}) page.at(shown).visible = true;
  page.at<scene::TextNode>("panel/mission").setText(star->desc);
  const std::vector<const data::ConstellationStage*> all = data::constellationStages(stages, star->id);
  const auto next = std::ranges::find_if(all, [&guild](const data::ConstellationStage* stage) { return stage->level > guild.lastStageClaimed; });
  page.at("panel/jieshu_Copy").visible = next == all.end();
  page.at("panel/get").visible = next != all.end();
  const char* const anchors[] = {"panel/node2", "panel/node1", "panel/node3"};
  for (const char* anchor : anchors) {
    scene::Node& holder = page.at(anchor);
    while (!holder.children().empty()) holder.children().back()->detach();
  }
  // With every stage claimed the task goes on while the constellation stands: its points are shown against the last
  // stage's.
  const data::ConstellationStage* against = next != all.end() ? *next : all.empty() ? nullptr
                                                                                    : all.back();
  if (against) {
    page.at<scene::TextNode>("panel/process").setText(std::to_string(guild.constellationPoints) + "/" + std::to_string(against->needScore));
  }
  drawStars(page, all, guild.constellationPoints, guild.lastStageClaimed);
  if (next == all.end()) return;
  const data::ConstellationStage& stage = **next;
  const std::vector<data::Reward>& rewards = *stage.acqItems;
  for (std::size_t n = 0; n < std::min(rewards.size(), std::size(anchors)); ++n) {
    scene::Node& anchor = page.at(anchors[n]);
    fillSlot(preview, anchor.add(preview.build(kItemSlot)), rewards[n]);
  }
  page.at<scene::ButtonNode>("panel/get").enabled =
      data::claimableConstellationStage(stages, star->id, guild.constellationPoints, guild.lastStageClaimed) == &stage;
}

// A claim pays the stage's rewards and moves the page on to the next stage.
void constellationClaims(Preview& preview, scene::Node& page) {
  showConstellation(preview, page);
  whenTapped(page.at("panel/get"), [&preview, &page] {
    Sample::Guild& guild = preview.sample().guild;
    const data::ConstellationStage* stage = data::claimableConstellationStage(
        preview.tables().load(data::Config_FactionStarReward), guild.constellation, guild.constellationPoints, guild.lastStageClaimed);
    if (!stage) return;
    guild.lastStageClaimed = stage->level;
    handOver(preview, *stage->acqItems);
    showConstellation(preview, page);
  });
}

// No table holds the event's help: the window is titled with the constellation that stands and gives its task, as the
// page's task line words it.
void explainConstellation(Preview& preview, scene::Node& page) {
  const std::string label = page.at<scene::TextNode>("panel/Text_66").text;
  const data::Constellation* star = preview.tables().load(data::Config_FactionStar).find(preview.sample().guild.constellation);
  if (!star) return showExplanation(preview, label, "");
  showExplanation(preview, star->name, label + " " + star->desc);
}

const Wiring constellation = wiring("ui/palace/TianXing").of({
    runs(constellationClaims),
    opens("panel/paiming", "TIANXINGRANK"),
    onTap("panel/Button_57", runs(explainConstellation)),
});

constexpr int kRewardCells = 10;

// The ten cells show the rewards of ranks 1 to 10, the rows that stand for one rank each: the item, then the silver,
// each read by its type wherever it stands in the band; a part that the band does not pay is hidden with its picture.
void showRankRewards(Preview& preview, scene::Node& popup) {
  int cell = 0;
  for (const data::ConstellationBand& band : preview.tables().load(data::Config_FactionStarRank)) {
    if (++cell > kRewardCells) return;
    scene::Node& shown = popup.at("panel/j" + std::to_string(cell));
    shown.at<scene::TextNode>("Text_3").setText(band.rank);
    const data::Reward* item = data::constellationBandItem(band);
    const data::Reward* silver = data::constellationBandSilver(band);
    shown.at("Image_1").visible = item != nullptr;
    shown.at("gold").visible = item != nullptr;
    if (item) {
      shown.at<scene::ImageNode>("Image_1").texture.name = lookOfReward(preview.tables(), *item).picture;
      shown.at<scene::TextNode>("gold").setText(std::to_string(item->count));
    }
    shown.at("Image_2").visible = silver != nullptr;
    shown.at("silver").visible = silver != nullptr;
    if (silver) shown.at<scene::TextNode>("silver").setText(std::to_string(silver->count));
  }
}

// The rules box says what the bands past the cells pay, which the cells leave out.
void showRankRules(Preview& preview, scene::Node& popup) {
  const auto& bands = preview.tables().load(data::Config_FactionStarRank);
  std::string item;
  if (const data::Reward* named = data::constellationRankItem(bands)) item = lookOfReward(preview.tables(), *named).name;
  popup.at<scene::TextNode>("panel/Text_277").setText(data::constellationRulesText(bands, kRewardCells, item));
}

// The player's own points are those that the event page counts; its place among the players is the server's.
void showOwnPoints(Preview& preview, scene::Node& popup) {
  popup.at<scene::TextNode>("panel/score").setText(std::to_string(preview.sample().guild.constellationPoints));
}

// The chest beside the player's rank holds what the rank's band pays: the rank shown, as the server sends it, looked
// up in the bands, and the chest's window titled with the band's label. A rank that no band holds opens nothing.
void opensOwnBandsChest(Preview& preview, scene::Node& popup) {
  whenTapped(popup.at("panel/Button_2"), [&preview, &popup] {
    const std::string& shown = popup.at<scene::TextNode>("panel/ranke").text;
    int rank = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), rank);
    if (error != std::errc() || end != shown.data() + shown.size()) return;
    const data::ConstellationBand* band = data::constellationBand(preview.tables().load(data::Config_FactionStarRank), rank);
    if (!band) return;
    preview.openFilled("ui/common/RewardBox", [title = data::constellationBandName(*band),
                                               rewards = *band->reward](Preview& owner, scene::Node& chest) {
      fillChestBox(owner, chest, title, rewards);
    });
  });
}

const Wiring constellationRanking = wiring("ui/palace/TianXingRank").of({
    runs(showRankRewards),
    runs(showRankRules),
    runs(showOwnPoints),
    rows("panel/bgcontent", "ui/palace/TianXingNodeZuo", 6).cell(615, 59),
    countsDays("panel/bgcontent", "rankNum"),
    runs(opensOwnBandsChest),
});

}  // namespace

// The call names the guild and its level, and counts its members against the level's cap, so that a player looking for
// a guild sees whether it has room.
std::optional<RecruitCall> postedRecruitCall(Preview& preview) {
  const Sample::Guild& guild = preview.sample().guild;
  if (preview.sample().today.recruitCalls <= 0) return std::nullopt;
  std::string words = guild.name + " 길드(Lv" + std::to_string(guild.level) + ") 길드원 모집 중!";
  if (const data::GuildLevel* level = preview.tables().load(data::Config_FactionLv).find(guild.level)) {
    words += " " + memberLine(std::min(guild.members, level->perNum), level->perNum);
  }
  return RecruitCall{std::move(words), guild.flag ? flagPicture(*guild.flag) : std::string()};
}

}  // namespace keel::app
