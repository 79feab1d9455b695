/*
 * Sets up named pieces for social windows; callers choose the portrait's sample picture and the
 * mail pieces' centres, while the other names are fixed here.
 */
#include "ui/home/social_shapes.h"

namespace keel::ui {

Element playerHead(std::string_view name, std::string_view sample) { return image(name, sample).size(80, 80); }

Element playerHeadFlag() { return guildFlag("flag").scale(0.4); }

Element mailTouchArea(Vec2 centre) { return screenHolder("ImgTouch").opacity(0).at(centre); }

Element mailCentreMark(Vec2 centre) { return pictureHolder("centerFlag").at(centre).hidden(); }

}  // namespace keel::ui
