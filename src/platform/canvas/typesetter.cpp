#include "platform/canvas/typesetter.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace keel::platform {

using namespace scene;

namespace {

constexpr const char* kStandInFamily = "Noto Sans CJK KR";
/// The stand-in font's own lines are far taller than the game font's, for which the boxes were sized.
constexpr double kLineHeight = 1.15;
constexpr std::size_t kMostKeptBlocks = 1500;
/// Pango shapes what is left of a word again for every place where it tries to break it, so that a word as long as a
/// table may hold would take minutes to set. A word longer than this many characters, wider than any box, is given a
/// place to break, which draws nothing, after each such stretch; its line may end there short of the box's edge.
constexpr std::size_t kLongestWord = 256;
constexpr std::string_view kBreakOfNoWidth = "\u200B";

bool isSpace(char byte) { return byte == ' ' || byte == '\n' || byte == '\t' || byte == '\r'; }

bool beginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

/// Far more than a screen shows of a text at any size that its layouts give it, and as many as the tables' reader lets
/// a text hold. Pango moves the glyphs of a whole line once for each colour that changes in it, so a text of a table's
/// size in 250,000 colours took over ten minutes; a coloured run is marked up in ten characters at the least, so a
/// text that the reader takes keeps every colour.
constexpr std::size_t kMostCharacters = 16384;
constexpr std::size_t kMostColourRuns = kMostCharacters / 8;
constexpr std::string_view kCut = "\u2026";

/// The text as far as a screen could show it, ending in "…" where it is cut, with at most kMostColourRuns colours.
TextRecord shownPart(TextRecord text) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.text.size(); ++at) {
    if (!beginsCharacter(text.text[at]) || characters++ < kMostCharacters) continue;
    text.text.resize(at);
    std::erase_if(text.runs, [at](const ColourRun& run) { return run.begin >= at; });
    for (ColourRun& run : text.runs) run.end = std::min(run.end, at);
    text.text.append(kCut);
    break;
  }
  if (text.runs.size() > kMostColourRuns) text.runs.resize(kMostColourRuns);
  return text;
}

/// The text with a place to break after every kLongestWord characters of a word, its colour runs moved with it.
TextRecord withWordsBroken(const TextRecord& text) {
  std::vector<std::size_t> breaks;  // the places in the text, in bytes, before which a break goes
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.text.size(); ++at) {
    const char byte = text.text[at];
    if (isSpace(byte)) {
      characters = 0;
    } else if (beginsCharacter(byte) && characters++ == kLongestWord) {
      breaks.push_back(at);
      characters = 1;
    }
  }
  if (breaks.empty()) return text;

  TextRecord broken = text;
  broken.text.clear();
  broken.text.reserve(text.text.size() + breaks.size() * kBreakOfNoWidth.size());
  std::size_t from = 0;
  for (const std::size_t at : breaks) {
    broken.text.append(text.text, from, at - from).append(kBreakOfNoWidth);
    from = at;
  }
  broken.text.append(text.text, from);
  const auto moved = [&](std::size_t place) {
    const auto before = std::upper_bound(breaks.begin(), breaks.end(), place) - breaks.begin();
    return place + static_cast<std::size_t>(before) * kBreakOfNoWidth.size();
  };
  for (ColourRun& run : broken.runs) run = {moved(run.begin), moved(run.end), run.colour};
  return broken;
}

bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

/// A count, an amount or a level as a text writes it ("2", "+100", "10%", "1/6", "Lv5", "10초"): digits with their
/// signs and marks, and at most two characters besides.
bool isNumber(std::string_view word) {
  if (std::ranges::none_of(word, isDigit)) return false;
  constexpr std::string_view kMarks = "+-.,:/%";
  std::size_t others = 0;
  for (std::size_t at = 0; at < word.size(); ++at) {
    const char byte = word[at];
    if (beginsCharacter(byte) && !isDigit(byte) && kMarks.find(byte) == std::string_view::npos) ++others;
  }
  return others <= 2;
}

std::size_t charactersOf(std::string_view word) {
  return static_cast<std::size_t>(std::ranges::count_if(word, beginsCharacter));
}

/// Where a text ends in a number after a blank, or in a short unit after a number, the stretch from the start of the
/// word before that blank to the end: a line that it wraps onto keeps the number with what it counts ("나무돛 숨기기 2"
/// breaks before "숨기기", never before "2"). None where the text does not end so.
std::optional<std::pair<std::size_t, std::size_t>> endingKeptTogether(std::string_view text) {
  const auto wordBefore = [&](std::size_t end) -> std::optional<std::size_t> {
    if (end == 0 || isSpace(text[end - 1])) return std::nullopt;
    std::size_t start = end;
    while (start > 0 && !isSpace(text[start - 1])) --start;
    return start;
  };
  const auto last = wordBefore(text.size());
  if (!last || *last == 0 || text[*last - 1] != ' ') return std::nullopt;
  const auto before = wordBefore(*last - 1);
  if (!before) return std::nullopt;
  const std::string_view ending = text.substr(*last);
  const std::string_view counted = text.substr(*before, *last - 1 - *before);
  if (isNumber(ending) || (charactersOf(ending) <= 2 && isNumber(counted))) return std::pair{*before, text.size()};
  return std::nullopt;
}

/// Makes a font file available, and returns the name of its family.
std::string addFont(const std::string& file) {
  const auto* path = reinterpret_cast<const FcChar8*>(file.c_str());
  int faces = 0;
  const Owned<FcPattern, FcPatternDestroy> face(FcFreeTypeQuery(path, 0, nullptr, &faces));
  FcChar8* family = nullptr;
  if (!face || FcPatternGetString(face.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
      !FcConfigAppFontAddFile(nullptr, path)) {
    throw ArtError(fmt::format("{}: not a readable font", file));
  }
  return reinterpret_cast<const char*>(family);
}

PangoAlignment alignmentOf(HAlign across) {
  if (across == HAlign::Left) return PANGO_ALIGN_LEFT;
  return across == HAlign::Centre ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT;
}

/// The share of the spare room that lies before a text.
template <class Align>
double lead(Align align) {
  return static_cast<int>(align) / 2.0;
}

PangoAttribute* colourOf(const ColourRun& run) {
  const auto wide = [](std::uint8_t level) { return static_cast<guint16>(level * 257); };
  PangoAttribute* colour =
      pango_attr_foreground_new(wide(run.colour.red), wide(run.colour.green), wide(run.colour.blue));
  colour->start_index = static_cast<guint>(run.begin);
  colour->end_index = static_cast<guint>(run.end);
  return colour;
}

}  // namespace

struct Typesetter::Fonts {
  std::string family;
  Owned<PangoFontMap, g_object_unref> map{pango_cairo_font_map_new()};
  Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(map.get())};
};

struct Typesetter::Block {
  Owned<PangoLayout, g_object_unref> layout;
  Rect lines;  ///< From the layout's top-left corner, y downwards.
};

Typesetter::Typesetter(const std::optional<std::string>& fontFile, bool keepLegible)
    : fonts_(new Fonts{fontFile ? addFont(*fontFile) + "," + kStandInFamily : kStandInFamily}),
      keepLegible_(keepLegible) {
  // Without hinting a text has one shape at every scale, so what is measured is what is drawn.
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(fonts_->context.get(), options.get());
  pango_context_set_language(fonts_->context.get(), pango_language_from_string("ko"));
}

Typesetter::~Typesetter() = default;

Size Typesetter::measure(const TextRecord& text, std::optional<double> width) {
  return set(text, width, false).lines.size();
}

std::vector<std::string> Typesetter::lines(const TextRecord& text, double width) {
  PangoLayout* layout = set(text, width, false).layout.get();
  const char* whole = pango_layout_get_text(layout);
  std::vector<std::string> lines;
  for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
    const auto* laid = static_cast<const PangoLayoutLine*>(line->data);
    std::string words(whole + laid->start_index, static_cast<std::size_t>(laid->length));
    std::erase(words, '\n');
    lines.push_back(std::move(words));
  }
  return lines;
}

bool Typesetter::covers(std::string_view text) {
  return pango_layout_get_unknown_glyphs_count(
             set({.text = std::string(text), .fontSize = 24}, std::nullopt, false).layout.get()) == 0;
}

void Typesetter::draw(cairo_t* cairo, const TextRecord& text, const Rect& box, Paint ink) {
  if (text.text.empty()) return;
  const auto width = text.fixedBox ? std::optional(box.width) : std::nullopt;
  const Rect lines = set(text, width, false).lines;
  const Vec2 corner{box.x + (width ? 0 : (box.width - lines.width) * lead(text.hAlign)),
                    box.top() - (box.height - lines.height) * lead(text.vAlign)};
  if (keepLegible_) ink = ink.legibleOn(paintAt(cairo, {corner.x + lines.centre().x, corner.y - text.fontSize / 2.0}));

  const auto show = [&](Vec2 at, const Paint& paint, bool coloured) {
    const Saved saved(cairo);
    cairo_translate(cairo, at.x, at.y);
    cairo_scale(cairo, 1, -1);
    cairo_move_to(cairo, 0, 0);
    paint.use(cairo);
    pango_cairo_show_layout(cairo, set(text, width, coloured).layout.get());
    cairo_new_path(cairo);
  };
  if (text.shadow) {
    const Paint shade = Paint::of(text.shadow->colour, ink.alpha);
    const bool smears = keepLegible_ && (shade.luminance() > 0.2) == (ink.luminance() > 0.2);
    if (!smears) show(corner + text.shadow->offset, shade, false);
  }
  if (text.runs.empty() || ink.alpha == 1) return show(corner, ink, !text.runs.empty());
  cairo_push_group(cairo);
  show(corner, {ink.red, ink.green, ink.blue}, true);
  cairo_pop_group_to_source(cairo);
  cairo_paint_with_alpha(cairo, ink.alpha);
}

void Typesetter::drawCentred(cairo_t* cairo, std::string_view words, int fontSize, const Rect& box, Paint ink,
                             std::optional<Shadow> shadow) {
  draw(cairo,
       {.text = std::string(words),
        .fontSize = fontSize,
        .shadow = shadow,
        .hAlign = HAlign::Centre,
        .vAlign = VAlign::Centre},
       box, ink);
}

Typesetter::Block& Typesetter::set(const TextRecord& whole, std::optional<double> width, bool coloured) {
  const TextRecord text = shownPart(whole);
  std::string key = fmt::format("{} {} {} ", text.fontSize, width.value_or(-1), static_cast<int>(text.hAlign));
  for (const ColourRun& run : coloured ? text.runs : std::vector<ColourRun>()) {
    key += fmt::format("{}-{}:{},{},{} ", run.begin, run.end, run.colour.red, run.colour.green, run.colour.blue);
  }
  key.append("|").append(text.text);
  if (const auto kept = blocks_.find(key); kept != blocks_.end()) return *kept->second;
  if (blocks_.size() >= kMostKeptBlocks) blocks_.clear();

  const TextRecord laid = withWordsBroken(text);
  auto block = std::make_unique<Block>();
  block->layout.reset(pango_layout_new(fonts_->context.get()));
  PangoLayout* layout = block->layout.get();

  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), fonts_->family.c_str());
  pango_font_description_set_absolute_size(font.get(), text.fontSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font.get());

  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  pango_attr_list_insert(attributes.get(),
                         pango_attr_line_height_new_absolute(pango_units_from_double(text.fontSize * kLineHeight)));
  pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
  for (const ColourRun& run : laid.runs) {
    if (coloured) pango_attr_list_insert(attributes.get(), colourOf(run));
  }
  // The number that ends a wrapped text goes down with the word before it, as long as the two fit on one line.
  if (const auto together = width ? endingKeptTogether(laid.text) : std::nullopt) {
    TextRecord stretch{.text = laid.text.substr(together->first), .fontSize = text.fontSize};
    if (set(stretch, std::nullopt, false).lines.width <= *width) {
      PangoAttribute* unbroken = pango_attr_allow_breaks_new(FALSE);
      unbroken->start_index = static_cast<guint>(together->first);
      unbroken->end_index = static_cast<guint>(together->second);
      pango_attr_list_insert(attributes.get(), unbroken);
    }
  }
  pango_layout_set_attributes(layout, attributes.get());

  pango_layout_set_alignment(layout, alignmentOf(text.hAlign));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  if (width) pango_layout_set_width(layout, pango_units_from_double(std::max(*width, 1.0)));
  pango_layout_set_text(layout, laid.text.c_str(), -1);

  PangoRectangle lines;
  pango_layout_get_extents(layout, nullptr, &lines);
  block->lines = {pango_units_to_double(lines.x), pango_units_to_double(lines.y), pango_units_to_double(lines.width),
                  pango_units_to_double(lines.height)};
  return *(blocks_[key] = std::move(block));
}

}  // namespace keel::platform
