#pragma once

#include "data/table.h"

namespace keel::data {

/// Adapts the screen registry, the texts, the dialogs, the sign-in rewards and the recharge products to the edition of
/// `tables`. Only "zh-tw" and "vi-vn" change anything.
///
/// It runs once, when those tables and Config_GameData are loaded and before a row of Config_Recharge is kept anywhere;
/// called again on the same registry, it changes nothing.
void setInitMultiVersion(Tables& tables);

}  // namespace keel::data
