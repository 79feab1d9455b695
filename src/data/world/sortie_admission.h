#pragma once

// Who may sail in a sortie: the battle modes whose rows list the camps, and for the voyage trials the ship types,
// whose captains their battles admit.

#include "data/table.h"

namespace keel::data {

struct Hero;

/// Whether a captain may sail in a sortie of a battle type (of Config_GameData.batType) on a stage. A classic battle
/// (`classic`, the stage a point of Config_ClassicPoint) admits the camps of the point's battle; a voyage trial
/// (`heroTrial`, a stage of Config_HeroTrialsInst) the camps and the ship types of its stage; a level battle
/// (`dengjizhanyi`, a stage of Config_InstanceData) the camps of the tier that holds the stage; an adventure-book
/// challenge (`shenjiang`, likewise) the camps of the first challenge, by key, that fights the stage. Another battle
/// type, or a stage that no row of its mode names, leaves every captain free to sail.
bool admitsToSortie(Tables& tables, int battleType, int stage, const Hero& captain);

}  // namespace keel::data
