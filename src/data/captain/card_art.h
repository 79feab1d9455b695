#pragma once

// The pictures of a captain's card that follow from its row. They are the same on every card that shows them: the
// captain's detail, the results of its growth, the inn's candidates and the featured captains of the draws.

#include <optional>
#include <string>

#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"

namespace keel::data {

/// The badge of the captain's camp, "heroui_country_<camp>.png" for camps 1 to 4.
std::string campBadgeFrame(const Hero& captain);
/// The quality band across the lower part of the card, "heroui_q_<grade>.png" for aptitude grades 1 to 5: the band
/// that the cards are built with, of grade 3, is the middle one.
std::string qualityBandFrame(const Hero& captain);
/// The band behind a famous captain's name on a draw's card, "heroui_qqq<grade>.png" for the same aptitude grade as his
/// card's band; it is built with grade 1's.
std::string nameBandFrame(const Hero& captain);
/// The bands of a captain's quality, which is his rank's: a promotion raises it. The rank's `color` picks the frame, 1
/// to 5 in the order in which the item frames' colours rise, and a colour past either end takes the nearest. A captain
/// not yet held stands at the first rank.
/// Across the foot of a held captain's head, "common2_bg_cw_<colour>.png" in green, blue, purple, orange and red: the
/// red band that the head is built with is the top colour's.
std::string headBandFrame(const HeroRank& rank);
/// Behind the name on a captain's full-length portrait, "heroui_qqq<colour>.png"; it is built with the first colour's.
std::string portraitBandFrame(const HeroRank& rank);

/// The grade label of a group of captains of one shown aptitude in the draws' odds: the art holds two,
/// "artText2__captain_S.png" for the top aptitude, the highest that any captain of the table has, and
/// "artText2__captain_B.png" for every aptitude below it.
std::string aptitudeGradeLabelFrame(const Rows<Hero>& heroes, int showPotential);

/// The art digit of the season badge, "artText_uiNum13<season>.png", for seasons 1 to 9, the digits that the badge's
/// one picture can hold. None for a captain of no season (-1), and none past the digits: such a card bears no badge.
std::optional<std::string> seasonNumberFrame(const Hero& captain);
/// The ship-type icon at the foot of the open card, "heroui_icon_job<type>.png", as the inspection's ship-type page
/// shows it.
std::string shipTypeIconFrame(const Hero& captain);

}  // namespace keel::data
