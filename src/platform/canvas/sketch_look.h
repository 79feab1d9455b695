#pragma once

#include "platform/canvas/artist.h"

namespace keel::platform {

/// The shapes with which pictures are sketched.
enum class Look {
  Blank,
  Words,     ///< A picture of words: its name is shown.
  Backdrop,  ///< A painted background.
  Sea,
  Land,  ///< An opaque patch that merges with its neighbours.
  Ship,
  Ring,
  Panel,   ///< A large opaque back.
  Plate,   ///< A translucent band or back.
  Track,   ///< A dark hollow: under a bar, a value or typed text.
  Frame,   ///< An outline that must not hide what it surrounds.
  Select,  ///< A bright outline.
  Glow,
  Shade,
  Cloud,
  Line,
  Icon,
  Figure,  ///< A captain's head or full figure.
  Disc,    ///< A large round picture that overlaps its neighbours.
  Button,
  Tab,
  LitTab,
  Bar,
  Strike,  ///< A line through a former price, in the colour of its tint.
  Dot,
  Coin,
  Star,
  EmptyStar,  ///< The place of a star that is not earned yet.
  Cross,
  Plus,
  Minus,
  Tick,
  Help,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
};

/// Guesses what a picture looks like from the words in its name, which are mostly pinyin, from its size and its use.
Look lookOf(const Stroke& stroke);

}  // namespace keel::platform
