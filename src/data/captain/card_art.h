#pragma once

// The pictures of a captain's card that follow from its row. They are the same on every card that shows them: the
// captain's detail, the results of its growth, the inn's candidates and the featured captains of the draws.

#include <optional>
#include <string>

#include "data/captain/heroes.h"

namespace keel::data {

/// The badge of the captain's camp, "heroui_country_<camp>.png" for camps 1 to 4.
std::string campBadgeFrame(const Hero& captain);
/// The quality band across the lower part of the card, "heroui_q_<grade>.png" for aptitude grades 1 to 5: the band
/// that the cards are built with, of grade 3, is the middle one.
std::string qualityBandFrame(const Hero& captain);
/// The band behind a captain's name on his full-length portrait and on the famous captains' cards,
/// "heroui_qqq<grade>.png" for the same aptitude grade as his card's band; they are built with grade 1's.
std::string nameBandFrame(const Hero& captain);
/// The band across the foot of a held captain's head, by the same aptitude grade: "common2_bg_cw_<colour>.png" in
/// green, blue, purple, orange and red for grades 1 to 5, the order in which the item frames' colours rise. The red
/// band that the head is built with is the top grade's; a grade past either end takes the nearest colour.
std::string headBandFrame(const Hero& captain);

/// The art digit of the season badge, "artText_uiNum13<season>.png", for seasons 1 to 9, the digits that the badge's
/// one picture can hold. None for a captain of no season (-1), and none past the digits: such a card bears no badge.
std::optional<std::string> seasonNumberFrame(const Hero& captain);
/// The ship-type icon at the foot of the open card, "heroui_icon_job<type>.png", as the inspection's ship-type page
/// shows it.
std::string shipTypeIconFrame(const Hero& captain);

}  // namespace keel::data
