#include "data/startup.h"

#include "data/config/edition.h"
#include "data/config/game_data.h"
#include "data/config/screens.h"
#include "data/config/settings.h"
#include "data/skill/book.h"
#include "data/text/dialogs.h"
#include "data/text/language.h"
#include "data/text/update_texts.h"

namespace keel::data {

void startUp(Tables& tables) {
  // The threads that share the registry wait for it: what they ask of it meanwhile is refused, not raced.
  const Tables::Hold held(tables);
  // The screens before the game proper, the update step among them, need only these.
  tables.load(Config_Sys);
  tables.load(Config_UI);
  tables.load(Config_LanguageForUpdate);

  tables.load("data.RequireAllConfig");
  tables.load(Config_GameData);
  tables.load(Config_Language);
  tables.load(Config_Message);

  setInitMultiVersion(tables);

  // The formula book, with the skills' table and the constants that it reads: loaded here by the one thread that
  // starts the registry up, so that the threads that then share it only read. A book that does not load is kept as
  // failed, and said where it is needed, as any other table.
  try {
    tables.load(Config_SkillUpgrade);
  } catch (const DataError&) {
  }
}

}  // namespace keel::data
