#pragma once

#include "data/table.h"

namespace keel::data {

/// Where a build fetches its server list and its announcements.
struct ServiceAddresses {
  std::string serverListPath;  ///< "" for no server list: the game and chat addresses are used as they stand.
  std::string callBoardPath;
};
KEEL_FIELDS(ServiceAddresses, serverListPath, callBoardPath);

/// The client's settings. A number that stands for a switch is 0 or 1.
struct SystemSettings : ServiceAddresses {
  std::string sokectAddress;  ///< The game server.
  std::string sokectPort;
  std::string chatAddress;
  std::string chatPort;
  int serverId;
  int shieldForCheck;  ///< Hides the coupon button, for a store review.
  bool showTerrain;
  bool editArmy;     ///< Developers adjust formations instead of editing the map.
  double showPrint;  ///< 0 no log; 0.5 only the debug buttons; 1 log lines; 2 also written to the storage card.
  int printTime;     ///< The stamp on log lines when showPrint is 1: 0 none, 1 seconds, 2 milliseconds.
  int aStarNative;   ///< 1 for the engine's own path search.
  int enterGameInitDropData;  ///< Builds the drop data before the game is entered, not on first use.
  int skipNewBie;             ///< Skips every tutorial but the level-up guides.
  int skipNewBieLv;           ///< Skips the level-up guides.
  int showFps;
  int showScriptErrorMsg;
  std::string forcePlatForm;    ///< The platform for the game to act as; "" for the device's own.
  double payRatio;              ///< With a server list, the chosen server's ratio replaces it.
  std::string VersionCodePath;  ///< "" and the start button checks no version.
  int shieldForCharge;          ///< Hides all recharge and VIP. With a server list, the chosen server decides.
  int stat;                     ///< The server's state.
  int editCallBoard;            ///< The announcement editor.
  int showMemory;
  int checkUpdate;
  bool isClientKeyBack;          ///< The back key closes the screens that allow it.
  std::vector<int> hideCharges;  ///< The prices of the recharge tiers that are not offered.
  bool editMapItem;              ///< The map-item editor.
  /// The developer server. A desktop build takes these addresses as the table loads; then the member is dropped.
  std::optional<ServiceAddresses> windows;
};
KEEL_FIELDS(SystemSettings, sokectAddress, sokectPort, chatAddress, chatPort, serverId, shieldForCheck, showTerrain,
            editArmy, showPrint, printTime, aStarNative, enterGameInitDropData, skipNewBie, skipNewBieLv, showFps,
            showScriptErrorMsg, forcePlatForm, serverListPath, callBoardPath, payRatio, VersionCodePath,
            shieldForCharge, stat, editCallBoard, showMemory, checkUpdate, isClientKeyBack, hideCharges, editMapItem,
            windows);

void chooseServiceAddresses(SystemSettings& settings, Tables& tables);

/// The settings are assignments made in order, so a setting assigned twice takes its last value.
inline constexpr Document<SystemSettings> Config_Sys{"Config_Sys", chooseServiceAddresses, Repeats::LastWins};

}  // namespace keel::data
