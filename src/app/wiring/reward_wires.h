#pragma once

// The wires that the lists of rewards in events and offers share.

#include "app/wire.h"

namespace keel::app {

inline constexpr std::string_view kItemSlotLayout = "ui/common/Icon";

/// The given wires, and one more for each of the nodes `<prefix>1` to `<prefix><count>`.
std::vector<Wire> withEach(std::string_view prefix, int count, const std::function<Wire(const std::string&)>& make,
                           std::vector<Wire> wires = {});
/// An anchor holds an item slot.
Wire itemIn(const std::string& anchor);
/// Numbers the days of a list from 1, in the text of that name which each of its rows has.
Wire countsDays(std::string_view list, std::string_view textName, std::string_view unit = {});

}  // namespace keel::app
