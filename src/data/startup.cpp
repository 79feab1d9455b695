#include "data/startup.h"

#include "data/config/screens.h"

namespace keel::data {

void startUp(Tables& tables) {
  tables.load(Config_UI);
  tables.load("data.RequireAllConfig");
}

}  // namespace keel::data
