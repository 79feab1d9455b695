/*
 * Turns one layout into a JSON record by walking its tree of nodes depth first. Each node gives
 * the fields common to all kinds, then those of its own kind, then its children. Every field goes
 * through `put`, which writes the key and lets overloading on the member's type choose the form of
 * the value. All steps share one writer, so the order of calls is the order of the output, and
 * each begin needs its end.
 */
#include "app/layout_json.h"

namespace keel::app {

using namespace scene;

namespace {

// Keeps only references, so the catalogue and the writer must outlive it.
class NodeWriter {
 public:
  NodeWriter(const layout::Catalogue& catalogue, data::JsonWriter& out) : catalogue_(catalogue), out_(out) {}

  void write(const layout::Description& node) {
    const NodeRecord& common = node.common;
    out_.beginRecord();
    put("kind", node.kindName());
    put("name", common.name);
    put("tag", common.tag);
    put("visible", common.visible);
    put("touch", common.touch);
    put("opacity", common.opacity);
    put("position", common.position);
    put("scale", common.scale);
    put("anchor", common.anchor);
    put("skew", common.skew);
    put("colour", common.colour);
    put("size", sizeOf(node));
    // The record held in the variant picks the overload; a kind of record that no `writeOwn`
    // accepts does not compile.
    std::visit([this](const auto& own) { writeOwn(own); }, node.own);
    out_.key("children").beginList();
    for (const layout::Element& child : node.children) write(child.description());
    out_.endList();
    out_.endRecord();
  }

 private:
  // A nested node without a size of its own takes that of the nested layout's root: if that root
  // is 640 by 100, the node gets [640, 100]. Only one level is looked into, and if no size turns
  // up the key is left out.
  std::optional<Size> sizeOf(const layout::Description& node) const {
    const auto* nested = std::get_if<NestedRecord>(&node.own);
    const layout::LayoutModule* inner = nested && !node.common.size ? catalogue_.find(nested->layout) : nullptr;
    return (inner ? inner->description() : node).common.size;
  }

  // Empty, but needed: the visit must compile for these kinds too.
  void writeOwn(const ContainerRecord&) {}
  void writeOwn(const PageRecord&) {}
  void writeOwn(const PanelRecord& panel) { put("clipping", panel.clipping); }
  void writeOwn(const NestedRecord& nested) { put("layout", nested.layout); }
  void writeOwn(const EffectRecord& effect) { put("effect", effect.effectId); }

  void writeOwn(const ImageRecord& image) {
    put("texture", image.texture);
    if (image.texture) put("source", static_cast<int>(image.texture.source));
    put("capInsets", image.capInsets);
  }

  // No source is written here, so the name carries it: a frame "star" becomes "#star", while other
  // textures stay as they are and an unset one is null.
  void writeOwn(const SpriteRecord& sprite) {
    const bool frame = sprite.texture && sprite.texture.source == Texture::Source::Frame;
    put("texture", frame ? Texture{"#" + sprite.texture.name} : sprite.texture);
  }

  void writeOwn(const TextRecord& text) {
    // Indexed by the enumerators' values, so the order here must match theirs.
    constexpr std::string_view kAcross[] = {"left", "centre", "right"};
    constexpr std::string_view kDown[] = {"top", "centre", "bottom"};
    put("text", text.text);
    put("font", kFontFile);
    put("fontSize", text.fontSize);
    put("shadow", text.shadow);
    put("fixedBox", text.fixedBox);
    put("hAlign", kAcross[static_cast<int>(text.hAlign)]);
    put("vAlign", kDown[static_cast<int>(text.vAlign)]);
  }

  void writeOwn(const ButtonRecord& button) {
    put("texture", button.normal);
    put("pressed", button.pressed);
    put("disabled", button.disabled);
    put("capInsets", button.capInsets);
    put("title", button.title);
    put("font", kFontFile);
    put("fontSize", button.titleSize);
    put("titleColour", button.titleColour);
    put("titleShadow", button.titleShadow);
  }

  void writeOwn(const ProgressBarRecord& bar) {
    put("texture", bar.texture);
    put("percent", bar.percent);
    put("direction", bar.fromRight ? 1 : 0);
    put("nineSlice", bar.nineSlice);
  }

  // Named apart from `writeOwn`: a list passed to that would pick the list's overload again and
  // recurse without end.
  void writeScrolling(const ScrollingRecord& area) {
    put("clipping", area.clipping);
    put("bounce", area.bounce);
    put("direction", static_cast<int>(area.direction));
    put("backgroundOpacity", area.backgroundOpacity);
  }

  void writeOwn(const ListRecord& list) {
    writeScrolling(list);
    put("gap", list.gap);
    if (list.gravity) put("gravity", static_cast<int>(*list.gravity));
  }

  void writeOwn(const ScrollRecord& scroll) {
    writeScrolling(scroll);
    put("innerSize", scroll.innerSize);
    put("backgroundInsets", scroll.backgroundInsets);
  }

  void writeOwn(const CheckBoxRecord& box) {
    put("selected", box.selected);
    put("texture", box.background);
    put("selectedBackground", box.selectedBackground);
    put("cross", box.cross);
    put("disabled", box.disabledBackground);
    put("disabledCross", box.disabledCross);
  }

  void writeOwn(const SliderRecord& slider) {
    put("percent", slider.percent);
    put("texture", slider.bar);
    put("progress", slider.progress);
    put("ball", slider.ball);
  }

  template <class Value>
  void put(std::string_view name, const Value& member) {
    out_.key(name);
    value(member);
  }

  // Chosen over the general template for optionals. An empty one leaves out even its key, whereas
  // an unset texture keeps its key with null.
  template <class Value>
  void put(std::string_view name, const std::optional<Value>& member) {
    if (member) put(name, *member);
  }

  void value(bool flag) { out_.boolean(flag); }
  void value(int number) { out_.integer(number); }
  void value(double number) { out_.number(number); }
  // Text must come as a string or a string view, since a bare literal would convert to bool first.
  void value(std::string_view text) { out_.text(text); }
  void value(const Texture& texture) { texture ? out_.text(texture.name) : out_.null(); }
  void value(Vec2 pair) { numbers(pair.x, pair.y); }
  void value(Size size) { numbers(size.width, size.height); }
  void value(const Rect& rect) { numbers(rect.x, rect.y, rect.width, rect.height); }
  void value(Colour colour) { numbers(colour.red, colour.green, colour.blue); }

  void value(const Shadow& shadow) {
    out_.beginRecord();
    put("colour", shadow.colour);
    put("offset", shadow.offset);
    out_.endRecord();
  }

  template <class... Numbers>
  void numbers(Numbers... each) {
    // The comma fold below runs left to right, which keeps x before y and width before height.
    out_.beginList();
    (out_.number(each), ...);
    out_.endList();
  }

  const layout::Catalogue& catalogue_;
  data::JsonWriter& out_;
};

void writeTexts(const std::vector<std::string>& texts, data::JsonWriter& out) {
  out.beginList();
  for (const std::string& text : texts) out.text(text);
  out.endList();
}

}  // namespace

void writeLayout(const layout::Catalogue& catalogue, std::string_view path, data::JsonWriter& out) {
  // Looked up before the record opens, so a lookup that throws leaves nothing half written.
  const layout::LayoutModule& layout = catalogue.at(path);
  out.beginRecord();
  writeTexts(layout.getRes(), out.key("res"));
  writeTexts(layout.getExtraNodes(), out.key("nested"));
  NodeWriter(catalogue, out.key("root")).write(layout.description());
  out.endRecord();
}

}  // namespace keel::app
