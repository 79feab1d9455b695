#pragma once

// The pieces of a `CaptainCard`: the children through which the game fills any card with a captain. It looks for them
// by name anywhere below the card's root, so each card arranges them, and hides them, as it likes.

#include "ui/shapes.h"

namespace keel::ui {

/// A card: the portrait, behind everything, then `Image_q`, the body `hero_box`, and the anchor of the ship's model.
Element captainCard(const Element& qualityImage, const Element& body);
/// `Image_q` of the framed cards, in its place behind their lower third.
Element cardQualityImage();
/// `hero_box`, centred on the card's origin. The pieces below are its children.
Element cardBody(std::string_view frame, double width, double height);

/// The hidden `Image_wenhao`, 45×51.
Element cardHelpMark();
/// `Image_shili`, 49×249, hanging from its position behind the badge and the stars.
Element cardCampStrip();
/// `kuang` with `country_type` over it, 65×65.
Element cardCampBadge();
/// `star1` to `star5`, from the first one's place downwards, 26 apart.
Element cardStars(Vec2 first);
/// `Image_261` with its label, 210×32.
Element cardPowerStrip();
/// Attack and defence above HP and food cost: eight texts, 300×50 around `middle`.
Element cardValues(Vec2 middle);
/// `zizhi`, drawn at 111×48.
Element cardAptitude();
/// `Image_254`, 270×26, holding its caption.
Element cardDetailsStrip(const Element& caption);
/// The caption of the details strip, in its place there.
Element cardDetailsCaption(std::string_view name = "Text_63");
/// The hidden `Image_season`, 79×71, for the lower right corner.
Element cardSeasonBadge(std::string_view letter = "Image_s", std::string_view number = "Image_num");
/// The hidden `potential`, 374×530, for the middle of the body.
Element cardGoldenOverlay();

}  // namespace keel::ui
