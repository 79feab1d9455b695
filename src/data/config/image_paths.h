#pragma once

// The frames that the game sets on nodes at run time. A name is looked up as it is written, odd spellings included.

#include "data/encoded.h"
#include "data/table.h"

namespace keel::data {

struct ImagePaths {
  /// One frame for each tier of the ranked war: bronze, silver, gold, platinum, diamond.
  using TierFrames = std::array<std::string, 5>;

  struct Point {
    double x, y;
  };
  struct ButtonFaces {
    std::string normal, pressed, disabled;
  };
  /// How a building's picture is shown in its preview.
  struct BuildPreview {
    struct Effect {
      IntText id;
      Point pos;
    };
    double scale;
    Point offset;
    std::vector<Effect> sprite;  ///< Drawn over the picture.
  };

  std::string hcTitle;  ///< A pattern that takes a title's number.
  struct Common {
    std::string coin, food, gold, silver;
    std::string item;     ///< A pattern that takes an item's icon id.
    std::string junling;  ///< The command token.
  } common;
  struct Heads {
    std::string circle, path;  ///< Patterns that take a head id.
    std::string circleUnknown, default_;
  } headIcon;
  /// The signs and marks that stand with the numbers of heals, normal hits and skill hits.
  struct BattleMarks {
    std::string dodgeArtText, healAdd, healCri, normalCri, normalSub, skillCri, skillSub;
  } battle;
  std::array<std::string, 5> job;  ///< From ship type 1.
  struct ReadyToBattle {
    std::string zongjungling;  ///< It holds a comma, so it cannot stand in a resource list.
    std::string zongliangcao;
  } readyToBattle;
  struct StatusBar {
    std::array<ButtonFaces, 2> button;
  } commonBack;
  struct Manor {
    std::string default_;
    std::vector<std::string> building;  ///< From building 1, as are the previews.
    std::vector<BuildPreview> buildPreviews;
  } manor;
  struct GuildPosts {
    std::vector<std::string> positionTag;
  } factionOfficial;
  std::vector<std::string> qijinqichu;  ///< From stage 1 of the seven-stage challenge.
  struct RankedWar {
    std::string downArrow, winArrow;
    TierFrames stage, bigStage, selectStage, singleTopStage, singleDownStage;
    std::map<int, std::string> bWin;  ///< 1 won, 0 lost.
    std::array<std::string, 3> rank;  ///< From first place.
  } zhengba;
};
KEEL_FIELDS(ImagePaths::Point, x, y);
KEEL_FIELDS(ImagePaths::ButtonFaces, normal, pressed, disabled);
KEEL_FIELDS(ImagePaths::BuildPreview::Effect, id, pos);
KEEL_FIELDS(ImagePaths::BuildPreview, scale, offset, sprite);
KEEL_FIELDS(ImagePaths::Common, coin, food, gold, silver, item, junling);
KEEL_FIELDS(ImagePaths::Heads, circle, path, circleUnknown, default_);
KEEL_FIELDS(ImagePaths::BattleMarks, dodgeArtText, healAdd, healCri, normalCri, normalSub, skillCri, skillSub);
KEEL_FIELDS(ImagePaths::ReadyToBattle, zongjungling, zongliangcao);
KEEL_FIELDS(ImagePaths::StatusBar, button);
KEEL_FIELDS(ImagePaths::Manor, default_, building, buildPreviews);
KEEL_FIELDS(ImagePaths::GuildPosts, positionTag);
KEEL_FIELDS(ImagePaths::RankedWar, downArrow, winArrow, stage, bigStage, selectStage, singleTopStage, singleDownStage,
            bWin, rank);
KEEL_FIELDS(ImagePaths, hcTitle, common, headIcon, battle, job, readyToBattle, commonBack, manor, factionOfficial,
            qijinqichu, zhengba);

inline constexpr Document<ImagePaths> Config_UIPath{"Config_UIPath"};

/// The tag of a guild post, 1 the master to 5 a plain member, that a noble title's slot shows over its holder's head:
/// the post's place in `factionOfficial.positionTag`, from the first. Null for a post outside the list.
const std::string* guildPostTag(const ImagePaths& paths, int post);

/// The frame that a pattern names for a number: "heroHead2_%s.png" and 7 give "heroHead2_7.png".
std::string numberedFrame(std::string_view pattern, int number);

}  // namespace keel::data
