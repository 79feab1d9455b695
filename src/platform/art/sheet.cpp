#include "platform/art/sheet.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "platform/art/surface.h"

namespace keel::platform {
namespace {

std::string textOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

bool isRectangle(const rapidjson::Value& value) {
  return value.IsArray() && value.Size() == 4 &&
         std::all_of(value.Begin(), value.End(), [](const auto& it) { return it.IsInt() && it.GetInt() >= 0; }) &&
         value[2].GetInt() > 0 && value[3].GetInt() > 0;
}

}  // namespace

std::string shownName(std::string_view name) {
  std::string shown;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': shown += "\\\\"; break;
      case '\n': shown += "\\n"; break;
      case '\t': shown += "\\t"; break;
      case '\r': shown += "\\r"; break;
      default: shown += byte < 0x20 || byte == 0x7F ? fmt::format("\\u{:04x}", byte) : std::string(1, c);
    }
  }
  return shown;
}

Sheet parseSheet(std::string_view json, std::string_view source) {
  const auto damaged = [&](std::string_view what) { return ArtError(fmt::format("{}: {}", source, what)); };

  rapidjson::Document file;
  file.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(json.data(), json.size());
  if (file.HasParseError()) {
    throw damaged(fmt::format("byte {}: {}", file.GetErrorOffset(), rapidjson::GetParseError_En(file.GetParseError())));
  }
  if (!file.IsObject() || !file.HasMember("image") || !file["image"].IsString())
    throw damaged("image: expected a text");
  // The reader would take the first of a member given twice, where the artist may have meant the last.
  std::set<std::string_view> members;
  const rapidjson::Value& root = file;
  for (const auto& member : root.GetObject()) {
    const std::string_view name{member.name.GetString(), member.name.GetStringLength()};
    if (!members.insert(name).second) throw damaged(fmt::format("{}: given twice", shownName(name)));
  }
  if (!file.HasMember("frames") || !file["frames"].IsObject()) throw damaged("frames: expected a record");

  Sheet sheet{textOf(file["image"])};
  // The system's calls for files end a name at a NUL, so that it would open the name before it.
  if (sheet.image.find('\0') != std::string::npos)
    throw damaged(fmt::format("image: {}: the name holds a NUL character", shownName(sheet.image)));
  const rapidjson::Value& frames = file["frames"];
  for (const auto& frame : frames.GetObject()) {
    const std::string name = textOf(frame.name);
    const rapidjson::Value& box = frame.value;
    if (!isRectangle(box)) throw damaged(fmt::format("frames: {}: expected [x, y, width, height]", shownName(name)));
    // No layout can name the frame past its NUL.
    if (name.find('\0') != std::string::npos)
      throw damaged(fmt::format("frames: {}: the name holds a NUL character", shownName(name)));
    const scene::Rect rectangle{box[0].GetDouble(), box[1].GetDouble(), box[2].GetDouble(), box[3].GetDouble()};
    // A frame named twice at one place is the same frame; at two, no one can tell which the artist meant.
    const auto [at, first] = sheet.frames.try_emplace(name, rectangle);
    if (!first && at->second != rectangle)
      throw damaged(fmt::format("frames: {}: named twice, with two rectangles", shownName(name)));
  }
  return sheet;
}

}  // namespace keel::platform
