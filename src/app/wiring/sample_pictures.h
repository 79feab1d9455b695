#pragma once

// The pictures that the preview puts where the game would load its own.

#include <string_view>

namespace keel::app {

inline constexpr std::string_view kSeaPicture = "worldMap/00100.jpg";
inline constexpr std::string_view kShipPicture = "needLoad/img_zhujian.jpg";
inline constexpr std::string_view kCaptainPicture = "heroHead2_1000.png";
inline constexpr std::string_view kFigurePicture = "heroBodyBig_1001.png";
inline constexpr std::string_view kBuildingPicture = "home_img2.jpg";

}  // namespace keel::app
