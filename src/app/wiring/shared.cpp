#include "app/wiring/shared.h"

#include "data/world/row_forms.h"
#include "platform/scene/widgets.h"

namespace keel::app {

Wire itemIn(std::string_view anchor) { return holds(anchor, kItemSlot); }

Wire figureIn(std::string_view image, scene::Size size, scene::Vec2 place) {
  return group({paints(image, kFigurePicture, size), moves(image, place.x, place.y)});
}

Wire pays(std::string_view button) { return opens(button, "ACQUIREITEMS"); }

Wire closesOnAnyTap() { return group({closes(""), closes("panel")}); }

Wire overTheSea() { return over(data::battleScenePath(2)); }

Wire withoutBarTitle() { return hides("node_top/bg_top/Image_name_bg"); }

Wire foldsMenu(const std::string& menu, bool folded) {
  const auto unlessFolded = folded ? hides : shows;
  return group({
      each({"Mail", "Mall", "Event", "Juntuan", "Season", "Practice", "Jiuguan", "Chengzhan", "Business", "Activity", "Rank"},
           unlessFolded(menu + "Button_#")),
      unlessFolded(menu + "Button_Fold"),
      (folded ? shows : hides)(menu + "Button_Unfold"),
  });
}

Wire countsDays(std::string_view list, std::string_view textName, std::string_view unit) {
  return runs([path = std::string(list), name = std::string(textName), suffix = std::string(unit)](Preview&, scene::Node& root) {
    int day = 0;
    for (const auto& block : root.at(path).children()) {
      for (const auto& row : block->children()) row->at<scene::TextNode>(name).setText(std::to_string(++day) + suffix);
    }
  });
}

}  // namespace keel::app
