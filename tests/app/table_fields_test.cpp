// Every field of every table shows on a screen that reads its table, or the list below says why none does. Each field
// is changed in its file, in every row at once, as a designer would edit it: a number moved, a text marked. The screens
// whose building read the table, or a table computed from it, are built again and held against what they showed.

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/config/screens.h"
#include "data/startup.h"
#include "platform/scene/widgets.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/walk.h"

namespace keel::app {
namespace {

using namespace scene;

// A table's file as a tree of values, in the order written, each number as it is written.

struct Json {
  // The type decides which of the members below hold anything. A value made by default is Null,
  // which the walks pass over and write() puts back as null, so an optional value left out
  // survives reading and writing.
  enum class Type { Null, Boolean, Number, Text, List, Record };
  Type type = Type::Null;
  // Numbers stay text so that a value nobody edits goes back into the file digit for digit: 0.10
  // is written again as 0.10, not as 0.1. Only movedNumber() turns one into a number, and only for
  // the value under change.
  std::string scalar;              ///< "true" or "false", a number as written, or a text.
  std::vector<Json> items;         ///< A list's entries, or a record's members' values.
  // The name at a place belongs to the item at the same place, so both vectors must grow together.
  // Two vectors rather than a map keep the members in the file's order, and keep a name that
  // occurs twice.
  std::vector<std::string> names;  ///< A record's members' names.
};

// Reads by recursive descent: value() calls itself for entries and members, and one position, at_,
// moves forward through the text. The reader holds a view, so the text must outlive it, while the
// tree that it returns owns its strings and may be kept after both are gone.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // After the outermost value nothing but white space may follow. Without the check a file with a
  // stray tail would read as its first value, and the survey would write back a shorter table than
  // the one shipped.
  Json read() {
    Json whole = value();
    skip();
    if (at_ != text_.size()) fail();
    return whole;
  }

 private:
  // The surveys read a table's file outside any try block, so a file that does not parse ends the
  // test with this message rather than being passed over as a table without fields.
  [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("not JSON at byte {}", at_)); }
  void skip() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
      ++at_;
    }
  }
  // Skips white space and fails at the end of the text, so what it returns is a character that
  // exists and at_ stands on it. It does not consume that character. The contents of a string are
  // read straight from text_ instead, as skipping there would lose leading spaces.
  char peek() {
    skip();
    if (at_ >= text_.size()) fail();
    return text_[at_];
  }
  void expect(char wanted) {
    if (peek() != wanted) fail();
    ++at_;
  }
  // Takes the comma between two entries and leaves any other character for the expect() that
  // follows the loop, which accepts the closing bracket alone. A comma before the bracket, as in
  // [1,], sends the loop round once more, where value() finds no value at the bracket and fails.
  bool more() {
    if (peek() != ',') return false;
    ++at_;
    return true;
  }
  // Moves on only when the whole literal matches, so a failed try leaves at_ where the next
  // literal is tried. value() has called peek() before, which keeps at_ inside the text, as
  // substr() throws when it starts past the end.
  bool word(std::string_view literal) {
    if (text_.substr(at_, literal.size()) != literal) return false;
    at_ += literal.size();
    return true;
  }

  // The first character past the white space chooses the form, and what is no bracket, quote or
  // literal falls through to the number branch. Each branch leaves at_ just past its value, which
  // is what more() and expect() in the enclosing call rely on.
  Json value() {
    Json read;
    const char first = peek();
    if (first == '{') {
      read.type = Json::Type::Record;
      ++at_;
      // An empty record returns here, since the loop below reads a member before it looks for a
      // comma and would fail on the closing brace. The list branch has the same early way out.
      if (peek() == '}') return ++at_, read;
      do {
        std::string name = text();
        expect(':');
        read.names.push_back(std::move(name));
        read.items.push_back(value());
      } while (more());
      expect('}');
    } else if (first == '[') {
      read.type = Json::Type::List;
      ++at_;
      if (peek() == ']') return ++at_, read;
      do {
        read.items.push_back(value());
      } while (more());
      expect(']');
    } else if (first == '"') {
      read.type = Json::Type::Text;
      read.scalar = text();
    } else if (word("true") || word("false")) {
      read.type = Json::Type::Boolean;
      // By now the literal has been consumed, so the two characters before at_ tell which it was:
      // "true" ends in u and e, "false" in s and e.
      read.scalar = text_[at_ - 1] == 'e' && text_[at_ - 2] == 'u' ? "true" : "false";
    } else if (word("null")) {
      read.type = Json::Type::Null;
    } else {
      // Gathers the run of characters that a number may hold, without judging their order. The
      // text is kept as it stands, so the run for -1.5e3 becomes the scalar "-1.5e3".
      const std::size_t start = at_;
      while (at_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos) {
        ++at_;
      }
      // An empty run means that the character starts no kind of value. It must fail here: at_ has
      // not moved, so returning would hand back a Number with an empty scalar.
      if (at_ == start) fail();
      read.type = Json::Type::Number;
      read.scalar = std::string(text_.substr(start, at_ - start));
    }
    return read;
  }

  // Builds the code from four digits, the highest first, each step shifting what is there by 16.
  // For 00e9 it goes 0, 0, 14 and then 14 * 16 + 9 = 233. It works on text_ directly, as white
  // space within an escape must not be skipped.
  unsigned hex() {
    unsigned code = 0;
    for (int digit = 0; digit < 4; ++digit) {
      if (at_ >= text_.size()) fail();
      const char c = text_[at_++];
      code = code * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10));
    }
    return code;
  }

  // Reads a quoted string and undoes its escapes, for member names as well as for values. White
  // space may stand before the opening quote, which expect() passes over; from there on each byte
  // counts. Bytes outside escapes are copied as they are, so text already in UTF-8 needs no
  // decoding.
  std::string text() {
    expect('"');
    std::string read;
    for (;;) {
      if (at_ >= text_.size()) fail();
      const char c = text_[at_++];
      if (c == '"') return read;
      if (c != '\\') {
        read += c;
        continue;
      }
      if (at_ >= text_.size()) fail();
      const char escaped = text_[at_++];
      switch (escaped) {
        case 'n': read += '\n'; break;
        case 't': read += '\t'; break;
        case 'r': read += '\r'; break;
        case 'b': read += '\b'; break;
        case 'f': read += '\f'; break;
        case 'u': {
          unsigned code = hex();
          // A character above 0xFFFF is written as two escapes, the high half first. For D83D and
          // DE00 the high half gives 0x3D << 10 = 0xF400 and the low half 0x200, and with 0x10000
          // added the code is 0x1F600. The two must be joined before encoding, since a half alone
          // is no character in UTF-8.
          if (code >= 0xD800 && code < 0xDC00) {
            expect('\\');
            if (at_ >= text_.size() || text_[at_++] != 'u') fail();
            code = 0x10000 + ((code - 0xD800) << 10) + (hex() - 0xDC00);
          }
          appendUtf8(read, code);
          break;
        }
        // Covers the escaped quote, backslash and slash, which stand for themselves.
        default: read += escaped;
      }
    }
  }

  // Encodes one code point in one to four bytes: the lead byte tells the length and each later
  // byte carries six bits. The code 0xBC14 falls in the three-byte range and gives EB, B0, 94. The
  // ranges must be tested from the smallest up, as the later tests rely on the earlier ones having
  // failed.
  static void appendUtf8(std::string& out, unsigned code) {
    const auto byte = [&](unsigned value) { out += static_cast<char>(value); };
    if (code < 0x80) {
      byte(code);
    } else if (code < 0x800) {
      byte(0xC0 | (code >> 6));
      byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      byte(0xE0 | (code >> 12));
      byte(0x80 | ((code >> 6) & 0x3F));
      byte(0x80 | (code & 0x3F));
    } else {
      byte(0xF0 | (code >> 18));
      byte(0x80 | ((code >> 12) & 0x3F));
      byte(0x80 | ((code >> 6) & 0x3F));
      byte(0x80 | (code & 0x3F));
    }
  }

  // A view of the caller's text. No byte of it is copied until a scalar or a name is read.
  std::string_view text_;
  // The next byte to read, never past the size of the text, and the place that fail() reports.
  std::size_t at_ = 0;
};

void writeText(const std::string& text, std::string& out) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
    } else {
      out += c;
    }
  }
  out += '"';
}

/// One row a line, as the tables are stored.
void write(const Json& value, std::string& out, int depth = 0) {
  // Breaks lines at the outermost level alone, so a file of two rows comes out as a bracket, a
  // line for each row and a closing bracket. Values inside a row are written without spaces, which
  // matters to ListSurvey, as it measures the length of this text against the most that a file may
  // hold.
  const char* const lineBreak = depth == 0 ? "\n" : "";
  switch (value.type) {
    case Json::Type::Null: out += "null"; break;
    case Json::Type::Boolean:
    case Json::Type::Number: out += value.scalar; break;
    case Json::Type::Text: writeText(value.scalar, out); break;
    case Json::Type::List:
      out += '[';
      for (std::size_t at = 0; at < value.items.size(); ++at) {
        // The first entry gets a line break without a comma and the later ones get both, so no
        // comma is left over before the closing bracket.
        out += at == 0 ? lineBreak : fmt::format(",{}", lineBreak);
        write(value.items[at], out, depth + 1);
      }
      out += lineBreak;
      out += ']';
      break;
    case Json::Type::Record:
      out += '{';
      for (std::size_t at = 0; at < value.names.size(); ++at) {
        out += at == 0 ? lineBreak : fmt::format(",{}", lineBreak);
        writeText(value.names[at], out);
        out += ':';
        write(value.items[at], out, depth + 1);
      }
      out += lineBreak;
      out += '}';
      break;
  }
}

// The fields of a table: the paths from the file's top to its values, where a step is a member's name, "*" for every
// member of a record keyed by number or by row, and "[]" for every entry of a list. A file of rows starts with its
// rows' fields.

using Path = std::vector<std::string>;

// One leading minus is allowed, so "-1" and "12" are number keys, while "-", "" and "1a" are not.
// A name must hold at least one digit, since all_of is true of an empty range.
bool isNumberKey(std::string_view name) {
  if (name.starts_with('-')) name.remove_prefix(1);
  return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

/// A record whose members are rows or numbered entries, rather than a record of named settings.
bool isKeyedByEntry(const Json& record, int depth) {
  // An empty record has no names to judge, and without this test all_of would call it keyed.
  if (record.names.empty()) return false;
  // Holds at any depth: a record nested in a row, with names such as "1", "2" and "3", is a
  // numbered list, and its members share one path.
  if (std::ranges::all_of(record.names, isNumberKey)) return true;
  // A whole file of rows by key, such as the screen registry, may hold a member or two that are no row.
  const auto rows =
      std::ranges::count_if(record.items, [](const Json& member) { return member.type == Json::Type::Record; });
  // At the top of a file more than half of the members must be records. Two records among three
  // members make a file of rows (4 > 3), two among four do not (4 > 4 fails). Deeper down this
  // rule is off, as a group of named settings often holds records that are different fields.
  return depth == 0 && record.names.size() >= 2 && rows * 2 > static_cast<std::ptrdiff_t>(record.names.size());
}

/// Calls `visit` with every value that is not a list or a record, and its path; `lists` also with every list in a
/// row, before its entries.
template <class Visit>
void walkValues(Json& value, Path& path, int depth, Visit& visit, bool lists = false) {
  // Goes through the tree depth first, in the order written, with one path that grows and shrinks
  // as it goes. A visitor sees the path by reference and must copy it to keep it. It may change
  // the value it is given, which is how edited() and lengthened() work on their copies.
  switch (value.type) {
    case Json::Type::List: {
      // A list at the top of the file is its rows: it adds no step, so the same field of all the
      // rows has one path, such as {"level"}. A list within a row adds "[]", and its entries share
      // the path that ends in it.
      const bool rows = depth == 0;
      // The list is visited before the loop takes its entries, so a visitor may replace them and
      // the walk goes on over the new ones. The entries' paths are longer than the list's own, so
      // a visitor that compares whole paths does not meet the same field again inside.
      if (!rows && lists) visit(path, value);
      if (!rows) path.emplace_back("[]");
      for (Json& item : value.items) walkValues(item, path, depth + 1, visit, lists);
      if (!rows) path.pop_back();
      break;
    }
    case Json::Type::Record: {
      const bool keyed = isKeyedByEntry(value, depth);
      for (std::size_t at = 0; at < value.names.size(); ++at) {
        const std::string& name = value.names[at];
        Json& member = value.items[at];
        // In a keyed record the members become "*", so one path stands for the field in all the
        // rows. At the top of a file a member that is neither a record nor numbered keeps its own
        // name: beside rows it is a setting, as Config_UIPath.hcTitle stands beside
        // Config_UIPath.*.stage.
        path.push_back(keyed && (depth > 0 || member.type == Json::Type::Record || isNumberKey(name)) ? "*" : name);
        walkValues(member, path, depth + 1, visit, lists);
        // What is pushed for a member must be popped before the next one, or the next member's
        // path would start with this one's.
        path.pop_back();
      }
      break;
    }
    case Json::Type::Null: break;  // an optional value left out: nothing to change
    default: visit(path, value);
  }
}

// The entry for callers that want the values alone. It starts with an empty path at depth 0, which
// the walk takes to mean the whole file; starting it on a part of the tree would treat that part's
// lists as rows.
template <class Visit>
void walkValues(Json& file, Visit visit) {
  Path path;
  walkValues(file, path, 0, visit);
}

// Also hands over the lists inside rows, which the search for lists and their lengthening need as
// wholes. A visitor must look at the value's type, as a path may be a list in one row and a plain
// value in another.
template <class Visit>
void walkValuesAndLists(Json& file, Visit visit) {
  Path path;
  walkValues(file, path, 0, visit, true);
}

/// A field as the survey names it: "Config_GameData.official.grade[]".
std::string fieldName(const std::string& table, const Path& path) {
  // The steps join with dots, apart from "[]", which sits directly on the name before it. The
  // entries of kShownNowhere are written in this form and covers() compares the texts, so a change
  // here must be made in that list as well.
  std::string shown = table;
  for (const std::string& step : path) {
    if (step != "[]") shown += '.';
    shown += step;
  }
  return shown;
}

// Changes.

constexpr std::string_view kMark = "(edited)";
/// How many ways a value is tried: a table that refuses one change may take the next.
constexpr int kForms = 4;

// Form 0 doubles the number, or makes 0 a 1 since doubling would leave it; form 1 adds one and
// form 2 takes one away. So 6 is tried as 12, 7 and 5, and 0 as 1, 1 and -1. Doubling comes first
// because a step of one is often too small for a screen to show.
std::string movedNumber(const std::string& written, int form) {
  if (written.find_first_of(".eE") != std::string::npos) {
    const double number = std::stod(written);
    const double moved = form == 0 ? (number == 0 ? 1 : number * 2) : form == 1 ? number + 1 : number - 1;
    return fmt::format("{}", moved);
  }
  // Whole numbers go through 64-bit integers rather than a double, which cannot hold each whole
  // number above 2^53 and would change the digits of a long id.
  std::int64_t number = 0;
  std::from_chars(written.data(), written.data() + written.size(), number);
  const std::int64_t moved = form == 0 ? (number == 0 ? 1 : number * 2) : form == 1 ? number + 1 : number - 1;
  return std::to_string(moved);
}

/// A value changed in one of the ways tried; false if it has no such way.
bool change(Json& value, int form) {
  // Changes the value in place, or leaves it untouched and returns false. A boolean has one form,
  // a number three and a text four. Lists and records never reach this from the walk that edited()
  // uses, and null is passed over there.
  switch (value.type) {
    case Json::Type::Boolean:
      if (form > 0) return false;
      value.scalar = value.scalar == "true" ? "false" : "true";
      return true;
    case Json::Type::Number:
      if (form > 2) return false;
      value.scalar = movedNumber(value.scalar, form);
      return true;
    case Json::Type::Text: {
      // The first form marks the text at its end, which shows wherever the text is printed whole.
      // A text that a table parses is likely to be refused with the mark, and the later forms then
      // move a number inside it.
      if (form == 0) return value.scalar += kMark, true;
      // A text that holds numbers, such as a reward or a list, moves its last.
      const std::size_t end = value.scalar.find_last_of("0123456789");
      if (end == std::string::npos) return false;
      std::size_t begin = end;
      while (begin > 0 && std::isdigit(static_cast<unsigned char>(value.scalar[begin - 1]))) --begin;
      // Takes the last run of digits, without a sign before it. From "1001:5" the run is "5", and
      // forms 1 to 3 write "1001:10", "1001:6" and "1001:4". A minus stays outside the run, so the
      // 1 of "-1" becomes 2 and the text "-2".
      const std::string digits = value.scalar.substr(begin, end + 1 - begin);
      // A run of ten digits or more is left alone.
      if (digits.size() > 9) return false;
      // Taking one from 0 would put a minus into the middle of the text, as in "1001:-1", so this
      // form is skipped for it.
      if (form == 3 && digits == "0") return false;
      value.scalar.replace(begin, digits.size(), movedNumber(digits, form - 1));
      return true;
    }
    default: return false;
  }
}

// A path is a prefix of itself, and the empty path is a prefix of all of them, which is how
// narrow() starts with the whole table. Steps are compared whole, so {"random"} is no prefix of
// {"random1"}.
bool startsWith(const Path& path, const Path& prefix) {
  return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

/// The file with every value under a path changed, or only those at the path; none if one of them cannot be.
std::optional<std::string> edited(const Json& file, const Path& under, bool exact, int form) {
  // The walk changes values in place, so it works on a copy and the tree that the survey read
  // stays as shipped for the next try.
  Json copy = file;
  bool changed = true;
  walkValues(copy, [&](const Path& path, Json& value) {
    // All the matching values change by the same form, in each row. The call to change() stands
    // before the && so that an earlier false does not keep it from running. One value that has no
    // such form is enough to give up the whole edit, and the caller then goes on to narrower paths
    // or other forms.
    if (exact ? path == under : startsWith(path, under)) changed = change(value, form) && changed;
  });
  if (!changed) return std::nullopt;
  std::string out;
  write(copy, out);
  return out;
}

// What a screen shows, as one number.

class Fingerprint {
 public:
  // Mixes in each byte by the steps of the 64-bit FNV-1a hash. After the last byte comes 0xFF,
  // which valid UTF-8 never contains, so that the texts "ab" and "c" do not give the same stream
  // as "a" and "bc".
  void add(std::string_view bytes) {
    for (const char c : bytes) value_ = (value_ ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    value_ = (value_ ^ 0xFF) * 1099511628211ULL;
  }
  // Hashes the bytes of the number, so that two values differ here when their bits differ. Counts,
  // kinds and colours are turned into doubles first to share this overload.
  void add(double number) { add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number)); }
  void add(const Texture& texture) { add(texture.name); }

  // Takes in what a player could see or use of a node, and then its children. A property that is
  // not added here is one that the survey cannot notice: a field that changes nothing else is then
  // reported as shown nowhere. The order of the calls is part of the result, so old and new values
  // compare only within one run.
  void add(const Node& node) {
    add(node.name);
    add(static_cast<double>(node.kind()));
    add(node.visible ? "shown" : "hidden");
    // A node answers a tap only when it takes touches and has an action. What the action does
    // cannot be hashed, so a field that changes it alone leaves no trace here.
    add(node.touch && node.onTap ? "answers" : "still");
    add(static_cast<double>(node.opacity));
    // Packs the three parts into one number with a byte for each, so red 1, green 2, blue 3 gives
    // 65536 + 512 + 3 = 66051, and no other colour with parts from 0 to 255 gives the same.
    add(static_cast<double>(node.colour.red * 65536 + node.colour.green * 256 + node.colour.blue));
    add(node.position.x);
    add(node.position.y);
    add(node.scale.x);
    add(node.scale.y);
    // A node without a size adds nothing here, so giving it one changes the stream as well.
    if (node.size) {
      add(node.size->width);
      add(node.size->height);
    }
    // The first type that fits is the one whose properties count. The type itself is already in
    // the stream through kind(), so a label and a button with the same words differ.
    if (const auto* text = node.as<TextNode>()) {
      add(text->text);
      add(static_cast<double>(text->fontSize));
      for (const ColourRun& run : text->runs) {
        add(static_cast<double>(run.begin * 1000 + run.end));
        add(static_cast<double>(run.colour.red * 65536 + run.colour.green * 256 + run.colour.blue));
      }
    } else if (const auto* button = node.as<ButtonNode>()) {
      add(button->title);
      add(button->normal);
      add(button->pressed);
      add(button->disabled);
      add(button->enabled ? "enabled" : "disabled");
      add(button->lit ? "lit" : "unlit");
    } else if (const auto* image = node.as<ImageNode>()) {
      add(image->texture);
    } else if (const auto* sprite = node.as<SpriteNode>()) {
      add(sprite->texture);
    } else if (const auto* bar = node.as<ProgressBarNode>()) {
      add(bar->texture);
      add(bar->percent);
    } else if (const auto* box = node.as<CheckBoxNode>()) {
      add(box->selected ? "ticked" : "clear");
      add(box->enabled ? "enabled" : "disabled");
    } else if (const auto* slider = node.as<SliderNode>()) {
      add(slider->percent);
    } else if (const auto* field = node.as<TextField>()) {
      add(field->text);
      add(field->prompt);
    } else if (const auto* nested = node.as<NestedLayout>()) {
      add(nested->layout);
    } else if (const auto* effect = node.as<SkillAni>()) {
      add(static_cast<double>(effect->effectId));
    }
    // The number of children goes in before them and marks where a node's own part ends. Without
    // it a child of a child and two children side by side could give the same stream.
    add(static_cast<double>(node.children().size()));
    for (const auto& child : node.children()) add(*child);
  }

  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ULL;
};

/// A layout built and wired, and the pages behind its tabs, one after another.
std::uint64_t fingerprintOf(Preview& preview, const std::string& layout) {
  // The result covers the layout as it opens and the whole tree again after each tab, so a field
  // shown only behind a tab still counts.
  Fingerprint print;
  try {
    const std::unique_ptr<Node> root = preview.build(layout);
    print.add(*root);
    test::forEachTabPage(preview.wiring(), layout, *root, [&] { print.add(*root); });
  } catch (const std::exception& error) {
    // A screen that cannot be built has a fingerprint too, made of what was added before the error
    // and its message. One that fails in the same way on shipped and changed tables counts as
    // unchanged, and one that begins to fail counts as a difference.
    print.add(error.what());
  }
  return print.value();
}

// The survey.

/// What a screen showed on the shipped tables, and the tables that its building read.
struct Screen {
  // The layout's path, by which fingerprintOf() builds it again on other tables.
  std::string layout;
  std::uint64_t shown;
  // Taken while this screen was being built and at no other time. take() picks the screens for a
  // table by it, so a table missing here would have its fields reported without a single build.
  std::set<std::string, std::less<>> reads;
};

// What narrow() reports for a field. Both kinds need an entry in kShownNowhere: a field whose
// changes made no difference on any screen, and one where no change could be tried to the end,
// about which the screens say nothing.
struct Finding {
  std::string field;
  bool refused;  ///< The table refused every change tried.
};

// Learns once what each screen shows and reads on the shipped tables, then changes one table at a
// time in a folder of its own and builds only the screens that the change can reach. For a table,
// take() has to run first: refusal(), shows() and narrow() work on the table, the dependents and
// the screens that it sets.
class FieldSurvey {
 public:
  FieldSurvey() : base_(test::dataFolder()) {
    // The start-up step runs before anything is learnt, so the fingerprints are those of tables as
    // the game has them, and tables shared from here bring its results along.
    data::startUp(base_);
    folder_.copyShippedData();
    learnScreens();
    // The order matters little between these two, but both must be done before the first survey:
    // screens_ is not to grow later, as reading_ points into it.
    learnDependents();
  }

  /// Screens that show otherwise when built again on the same tables, in another order.
  std::vector<std::string> unsteadyScreens() {
    // Shares all the tables, so nothing differs from the first time but the player and the order,
    // which is reversed. A screen that depends on what was opened before it, on chance or on the
    // clock turns up here. Such a screen would make any field of its tables look shown, so the
    // test asks this before it trusts the survey.
    data::Tables again(folder_.path());
    again.share(base_, [](std::string_view) { return true; });
    test::Player player(again);
    std::vector<std::string> unsteady;
    for (auto screen = screens_.rbegin(); screen != screens_.rend(); ++screen) {
      if (fingerprintOf(player.preview, screen->layout) != screen->shown) unsteady.push_back(screen->layout);
    }
    return unsteady;
  }

  /// Every field that no screen shows.
  std::vector<Finding> survey() {
    std::vector<Finding> found;
    // The tables are taken one after another, each put back before the next, so a finding is due
    // to one table alone.
    for (const std::string_view name : data::tableNames()) surveyTable(std::string(name), found);
    return found;
  }

  std::size_t screenCount() const { return screens_.size(); }
  std::size_t fieldCount() const { return fields_; }
  std::size_t builds() const { return builds_; }

 protected:
  void learnScreens() {
    // Says whose reads are being recorded. It is null between screens, so the reads made while
    // listing the layouts are charged to none of them.
    std::set<std::string, std::less<>>* reads = nullptr;
    base_.watch([&](std::string_view table) {
      if (reads) reads->emplace(table);
    });
    test::Player player(base_);
    const std::set<std::string> screens = test::everyScreen(player.preview.tables().load(data::Config_UI));
    for (const std::string& layout : test::wiredLayouts(player.preview, screens)) {
      // The reads go into this local object while it is still in place. The pointer is cleared
      // before the move below, as it would otherwise go on pointing at a moved-from set.
      Screen screen{layout, 0, {}};
      reads = &screen.reads;
      screen.shown = fingerprintOf(player.preview, layout);
      reads = nullptr;
      screens_.push_back(std::move(screen));
    }
    // The watcher holds references to local variables of this method, so it has to be taken off
    // before the method returns.
    base_.watch({});
  }

  /// Which tables are computed, as they load, from which.
  void learnDependents() {
    for (const std::string_view name : data::tableNames()) {
      // For each table a fresh set shares all the others ready made and loads this one alone, so
      // the reads that the watcher sees are those its loading makes.
      data::Tables probe(test::dataFolder());
      probe.share(base_, [&](std::string_view other) { return other != name; });
      std::set<std::string, std::less<>> read;
      probe.watch([&](std::string_view table) { read.emplace(table); });
      try {
        // An exception ends this load only. What the table read before it is already recorded and
        // still counts.
        probe.load(fmt::format("data.{}", name));
      } catch (const std::exception&) {  // a table that ships empty of rows it needs, which `check` reports
      }
      for (const std::string& table : read) {
        // Stored the other way round from how it is learnt: under the table that was read stands
        // the one that read it, for the question asked later is what a change reaches. Reading
        // itself makes no table its own dependent.
        if (table != name) dependents_[table].insert(std::string(name));
      }
    }
  }

  /// A table and all that are computed from it.
  std::set<std::string, std::less<>> withDependents(const std::string& table) const {
    // Follows the dependents of dependents with a list of tables still to look at. If B is
    // computed from A and C from B, a change of A gives A, B and C.
    std::set<std::string, std::less<>> all{table};
    std::vector<std::string> next{table};
    while (!next.empty()) {
      const std::string one = next.back();
      next.pop_back();
      const auto found = dependents_.find(one);
      if (found == dependents_.end()) continue;
      for (const std::string& dependent : found->second) {
        // A table goes on the list only when it is new to the set, so one reached by two ways is
        // followed once and a circle comes to an end.
        if (all.insert(dependent).second) next.push_back(dependent);
      }
    }
    return all;
  }

  // The path in the survey's own copy of the tables. Nothing is written to the folder of shipped
  // data.
  std::string fileOf(const std::string& table) const {
    return (std::filesystem::path(folder_.path()) / (table + ".json")).string();
  }

  static std::string contentOf(const std::string& path) {
    std::stringstream read;
    // A file that cannot be opened leaves the result empty, which both kinds of survey take as a
    // table without a file and pass over. Binary mode keeps the bytes as they are, so writing them
    // back restores the file exactly.
    read << std::ifstream(path, std::ios::binary).rdbuf();
    return read.str();
  }

  /// The field of a table's rows that holds their keys, if they have one.
  std::optional<std::string> keyFieldOf(const std::string& table) {
    const data::TableInfo* info = data::findTable(table);
    // Looks at the first two rows, since in one row another field may equal the key by chance. If
    // a level of 1 stands before the id in the row with key 1, the level is taken there, but in
    // the row with key 2 the id is; the two disagree and no field is named. A table of one row
    // goes by that row, and an empty one has no key field.
    std::optional<std::string> key;
    for (std::size_t place = 0; place < 2; ++place) {
      const std::optional<data::RowView> row = base_.rowAt(*info, place);
      if (!row) break;
      std::optional<std::string> holder;
      for (const data::FieldView& field : row->fields) {
        data::JsonWriter written;
        field.codec->write(field.value, written);
        const std::string& value = written.str();
        // Fields are compared as JSON text, so a number matches the key as it stands and a text
        // matches once its two quotes are taken off.
        if (value == row->key || (value.size() >= 2 && value.substr(1, value.size() - 2) == row->key)) {
          holder = std::string(field.name);
          break;
        }
      }
      if (!holder || (key && key != holder)) return std::nullopt;
      key = holder;
    }
    return key;
  }

  void surveyTable(const std::string& table, std::vector<Finding>& found) {
    const std::string original = contentOf(fileOf(table));
    if (original.empty()) return;
    Json file = JsonReader(original).read();
    // A row's key names it, and its draft mark is the loader's: neither is a value that a screen shows.
    const std::optional<std::string> key = keyFieldOf(table);
    std::vector<Path> fields;
    walkValues(file, [&](const Path& path, Json&) {
      // Compares whole paths, so it leaves out just the row's own field of that name; a "draft"
      // deeper in a row stays a field. The same path comes once for each row, and the search below
      // keeps it once.
      if (path == Path{"draft"} || (key && path == Path{*key})) return;
      if (std::ranges::find(fields, path) == fields.end()) fields.push_back(path);
    });
    fields_ += fields.size();
    if (fields.empty()) return;

    // Must come after the early returns and before narrow(), which finds the table's name and its
    // screens in what this sets.
    take(table);
    // No screen read the table or one computed from it, so no change can show: the fields are
    // reported without a build, and the file has not been touched.
    if (reading_.empty()) {
      for (const Path& field : fields) found.push_back({fieldName(table, field), false});
      return;
    }
    narrow(file, fields, {}, false, found);
    // Puts the shipped text back. A later table may have this one among its dependents, and
    // refusal() then loads it again from this folder.
    std::ofstream(fileOf(table), std::ios::binary) << original;
  }

  /// Finds the fields under a path that no screen shows: all at once, and where a screen shows one, part by part. A
  /// path may be a value and hold others, as a field of several forms does: `exact` takes the value alone.
  void narrow(const Json& file, const std::vector<Path>& fields, const Path& under, bool exact,
              std::vector<Finding>& found) {
    // Say a table has the fields a, b.x and b.y, and a screen shows b.y. The change of all three
    // shows, so the parts a and b are tried: a does not show and is reported, b does. Its parts
    // follow: b.x is reported, b.y shows and is done. Five edits settle three fields, and a table
    // that shows nothing takes one.
    std::vector<const Path*> inside;
    for (const Path& field : fields) {
      if (exact ? field == under : startsWith(field, under)) inside.push_back(&field);
    }
    // True when one field is left and the path is its whole path. Then a refusal cannot be split
    // any further and the other forms are worth trying.
    const bool single = inside.size() == 1 && *inside.front() == under;
    // A change that a table refuses tells nothing: a field alone is tried in other ways.
    for (int form = 0; form < (single ? kForms : 1); ++form) {
      // Three outcomes: none when the change could not be made or the tables refused it, false
      // when no screen differs and true when one does. Only false settles a whole group at once;
      // the other two lead to its parts, or for a single field to the next form or the end.
      const std::optional<bool> shown = shows(file, under, single, form);
      if (!shown) continue;
      if (!*shown) {
        for (const Path* field : inside) found.push_back({fieldName(table_, *field), false});
        return;
      }
      // A screen shows the field, so there is nothing to report.
      if (single) return;
      break;
    }
    if (single) {
      // The loop ended without an answer, so each form was refused. The mark keeps this apart from
      // a field that was changed and made no difference.
      found.push_back({fieldName(table_, under), true});
      return;
    }
    std::vector<Path> parts;
    for (const Path* field : inside) {
      if (*field == under) {
        narrow(file, fields, under, true, found);
        continue;
      }
      // One step longer than the path just tried, so each call goes deeper and the recursion ends
      // at whole fields. The fields a[].id and a[].num share the part a at first and separate two
      // steps later.
      Path part(field->begin(), field->begin() + static_cast<std::ptrdiff_t>(under.size() + 1));
      if (std::ranges::find(parts, part) == parts.end()) parts.push_back(part);
    }
    for (const Path& part : parts) narrow(file, fields, part, false, found);
  }

  /// Changes a table from now on: it, those computed from it and the screens that read any of them.
  void take(const std::string& table) {
    table_ = table;
    // Loading a table alone would leave the ones computed from it with the shipped values, and a
    // screen that reads only those would seem not to show the field.
    changed_ = withDependents(table);
    reading_.clear();
    for (Screen& screen : screens_) {
      if (std::ranges::any_of(changed_, [&](const std::string& one) { return screen.reads.contains(one); })) {
        // These pointers stay good because screens_ keeps its elements where they are after
        // learning.
        reading_.push_back(&screen);
      }
    }
  }

  /// Loads the table changed, and those computed from it, over the shipped ones; what refuses them, if anything does.
  std::optional<std::string> refusal(data::Tables& tables) {
    // The tables that the change cannot reach come from base_ already loaded, and only the others
    // are read from the folder. This is what keeps a single try cheap.
    tables.share(base_, [&](std::string_view name) { return !changed_.contains(name); });
    // A table computed from others loads after them, in whatever order they are named.
    for (std::size_t round = 0; round <= changed_.size(); ++round) {
      try {
        for (const std::string& name : changed_) tables.load(fmt::format("data.{}", name));
        return std::nullopt;
      } catch (const data::NotLoadedYet& error) {
        // A table that waits for another is not refused until the rounds run out. With three
        // tables changed there are four rounds, and the last one's message is handed back.
        if (round == changed_.size()) return error.what();
      } catch (const std::exception& error) {
        // Any other error is the refusal itself, and another round would not change it.
        return error.what();
      }
    }
    return std::nullopt;
  }

  /// Whether a screen shows otherwise with every value under a path changed; none if the tables refuse the change.
  std::optional<bool> shows(const Json& file, const Path& under, bool exact, int form) {
    // Nothing is written when the edit cannot be made, so the file keeps what the last try left.
    // That does no harm within a table, as each try starts from the tree in memory and writes the
    // whole file.
    const std::optional<std::string> content = edited(file, under, exact, form);
    if (!content) return std::nullopt;
    std::ofstream(fileOf(table_), std::ios::binary) << *content;
    data::Tables tables(folder_.path());
    if (refusal(tables)) return std::nullopt;
    if (reading_.empty()) return false;
    // One player serves all the screens of a try, while each try gets its own, since the tables
    // differ.
    test::Player player(tables);
    for (auto screen = reading_.begin(); screen != reading_.end(); ++screen) {
      ++builds_;
      // Compared with what the screen showed when learnt. The first difference answers the
      // question, so the full cost of building all the screens falls on fields that none of them
      // shows.
      if (fingerprintOf(player.preview, (*screen)->layout) != (*screen)->shown) {
        // The screen that shows one field of a table likely shows the next.
        std::rotate(reading_.begin(), screen, screen + 1);
        return true;
      }
    }
    return false;
  }

  // The shipped tables, loaded and started up. They lend the tables that a change does not reach,
  // and keyFieldOf() reads its rows here.
  data::Tables base_;
  // A copy of the data files, in which the table under survey is rewritten for each try.
  test::TempFolder folder_;
  // Filled by learnScreens() alone. Order has no meaning for the result, but unsteadyScreens()
  // runs through it backwards.
  std::vector<Screen> screens_;
  // From a table to those computed directly from it; withDependents() follows the chain further.
  std::map<std::string, std::set<std::string>, std::less<>> dependents_;
  std::string table_;
  // This set, table_ and reading_ describe one table and are set together by take(). Changing one
  // without the others would load one table and build the screens of another.
  std::set<std::string, std::less<>> changed_;
  // The screens that can show a change of the table. shows() reorders it while searching; the list
  // survey does not, and relies on its order staying as it is.
  std::vector<Screen*> reading_;
  std::size_t fields_ = 0;
  // Counts the builds made while fields are changed. Those made to learn the screens and to check
  // that they are steady are not in it.
  std::size_t builds_ = 0;
};

// Lists that a screen lays out slot by slot: a list in a row, or a text that encodes one, such as rewards or the steps
// of a goal.

/// The separators of the lists that a text encodes, from the outermost in.
constexpr std::string_view kSeparators = ";|,";

/// A text that encodes numbers, as a list of rewards or of ids does, rather than words.
bool isEncoded(std::string_view text) {
  // At least one digit, and otherwise only letters, digits and the signs listed. So
  // "1001:5;1002:3" passes, while a text with a space or in Korean does not. An empty text has no
  // digit and fails. A file name with a number passes too, and is sorted out later, when its table
  // refuses it as a list of three.
  return std::ranges::any_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
         std::ranges::all_of(text, [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) ||
                  std::string_view("_-.:#,|;").find(c) != std::string_view::npos;
         });
}

/// A text with each of its lists at one separator's level made of `count` entries, its own taken in turn. An empty
/// list stays empty.
std::string lengthenedText(std::string_view text, char separator, std::size_t count) {
  // Gives one more part than there are separators, empty parts included, so "1,,2" gives three and
  // a text without the separator gives itself. The parts are views into the text and are used only
  // while it lives.
  const auto split = [](std::string_view whole, char between) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
      const std::size_t to = whole.find(between, from);
      parts.push_back(whole.substr(from, to == std::string_view::npos ? to : to - from));
      if (to == std::string_view::npos) return parts;
      from = to + 1;
    }
  };
  std::string out;
  // The outer separators come first. The text is split at the first one it contains and each part
  // is handled by a call of its own. With "1|2;3", the separator | and a count of 3, the parts
  // "1|2" and "3" become "1|2|1" and "3|3|3", joined again as "1|2|1;3|3|3".
  for (const char outer : kSeparators) {
    if (outer == separator) break;
    if (text.find(outer) == std::string_view::npos) continue;
    for (const std::string_view part : split(text, outer)) {
      // The second test is for a text that starts with the separator. Its first part is empty and
      // leaves the result empty, so only the place of the part tells that it is not the first;
      // without it ";5" would lose its leading sign.
      if (!out.empty() || part.data() != text.data()) out += outer;
      out += lengthenedText(part, separator, count);
    }
    return out;
  }
  // "-1" stands for none in these tables. Repeating it would turn no entries into several wrong
  // ones.
  if (text.empty() || text == "-1") return std::string(text);
  const std::vector<std::string_view> entries = split(text, separator);
  for (std::size_t at = 0; at < count; ++at) {
    if (at) out += separator;
    // Goes round the entries, so a count above their number repeats them and one below cuts them
    // off: "1,2" gives "1" for a count of 1 and "1,2,1" for 3.
    out += entries[at % entries.size()];
  }
  return out;
}

/// A list of a table's rows: a list in the JSON, or the entries between one separator of a text.
struct ListField {
  // Together with the separator this identifies a list. One path may give several lists, as a text
  // such as "1:2|3;4" has one at each level.
  Path path;
  char separator = 0;  ///< 0 for a list in the JSON.

  std::string name(const std::string& table) const {
    const std::string shown = fieldName(table, path);
    return separator ? fmt::format("{} (entries between \"{}\")", shown, separator) : shown;
  }
};

/// How many values a file holds of a field, in all its rows.
std::size_t occurrences(const Json& file, const ListField& field) {
  Json copy = file;
  std::size_t found = 0;
  // Adds one for each match, since a true comparison counts as 1. Lists and plain values on the
  // path count alike, whatever their type, so that the number fits the places that lengthened()
  // counts.
  walkValuesAndLists(copy, [&](const Path& path, Json&) { found += path == field.path; });
  return found;
}

/// The file with the lists of a field made of `count` entries: every one, or those of the values from `from` to `to`
/// in the order written.
std::string lengthened(const Json& file, const ListField& field, std::size_t count, std::size_t from = 0,
                       std::size_t to = SIZE_MAX) {
  // The same tree serves for many counts and batches, so the lengthening is done on a copy.
  Json copy = file;
  std::size_t place = 0;
  walkValuesAndLists(copy, [&](const Path& path, Json& value) {
    if (path != field.path) return;
    // The place moves on for each value on the path, before its type is looked at, in step with
    // occurrences(). Were it to count only the values that get longer, the batches would skip rows
    // or take them twice. The range takes in `from` and leaves out `to`, so the next batch can
    // start at the last one's end.
    if (const std::size_t at = place++; at < from || at >= to) return;
    if (!field.separator && value.type == Json::Type::List && !value.items.empty()) {
      std::vector<Json> items;
      items.reserve(count);
      // The copies come from the old entries, so the new list is built apart and moved in once
      // complete. An empty list has been ruled out above, which also keeps the remainder from
      // dividing by zero.
      for (std::size_t at = 0; at < count; ++at) items.push_back(value.items[at % value.items.size()]);
      value.items = std::move(items);
    } else if (field.separator && value.type == Json::Type::Text) {
      value.scalar = lengthenedText(value.scalar, field.separator, count);
    }
  });
  std::string out;
  write(copy, out);
  return out;
}

/// What a screen lays out: its nodes, over the pages behind its tabs, and the heap that its first page holds, its
/// tables loaded.
struct Laid {
  std::size_t nodes = 0;
  std::size_t bytes = 0;
  std::string error;
};

// Measures one screen on one set of tables. The figures mean little alone: surveyTable() compares
// two of them, taken with a list long and twice as long.
Laid laidOut(Preview& preview, const std::string& layout) {
  Laid laid;
  const auto count = [&laid](Node& page) { walk(page, [&laid](Node&) { ++laid.nodes; }); };
  try {
    // Once before the count, for the tables that the screen loads on first use hold the lists whatever shows them.
    preview.build(layout);
    // The bytes that the C library's allocator has in use, read right before and right after the
    // build. Nothing else may allocate between the two readings, which is why the nodes are
    // counted only afterwards.
    const std::size_t before = mallinfo2().uordblks;
    const std::unique_ptr<Node> root = preview.build(layout);
    const std::size_t after = mallinfo2().uordblks;
    // The figures are unsigned, so a build that leaves less in use than before would wrap to a
    // huge number; it counts as 0.
    laid.bytes = after > before ? after - before : 0;
    count(*root);
    test::forEachTabPage(preview.wiring(), layout, *root, [&] { count(*root); });
  } catch (const std::exception& error) {
    // The message is kept for comparison: a screen that fails in the same way with both lengths
    // has not grown, while one that fails only with the longer list is reported.
    laid.error = error.what();
  }
  return laid;
}

/// Lengthens every list of every table and holds what the screens that read the table lay out with it long and twice
/// as long, past every cap that a load or an area sets: a list in the JSON to kLong entries, rows at once as many as
/// keep the file within what a table may hold; a text to kLongText, for past its 16,384 characters a text is refused.
class ListSurvey : public FieldSurvey {
 public:
  /// Past the 500 rows that an area shows, of up to four cells.
  static constexpr std::size_t kLong = 2'100;
  /// Past the 500 rewards that a list may hold.
  static constexpr std::size_t kLongText = 510;
  /// The heap that a screen may hold more with lists twice as long: texts that show a list whole.
  static constexpr std::size_t kSlack = std::size_t{1} << 20;
  /// The bytes of a lengthened file, under the 4 MiB that a table may hold.
  static constexpr std::size_t kMostFileBytes = std::size_t{7} << 19;

  struct Counts {
    // Each list counted in the first number ends in one of four ways: no screen reads it, a load
    // refuses it, all its screens stay as they are, or it grows and is reported. The last has no
    // counter, as the reports themselves name those lists. Batches count rounds of rows rather
    // than lists.
    std::size_t lists = 0, refused = 0, bounded = 0, unread = 0, batches = 0;
  };

  /// What grows with a list: "field: screen: ..." a line each.
  std::vector<std::string> survey() {
    // Works on the learning done by the base class's constructor, but with this class's own
    // surveyTable(), which hides the one that changes fields.
    std::vector<std::string> found;
    for (const std::string_view name : data::tableNames()) surveyTable(std::string(name), found);
    return found;
  }

  const Counts& counts() const { return counts_; }

 private:
  std::vector<ListField> listsOf(Json& file) {
    std::vector<ListField> lists;
    const auto add = [&lists](ListField field) {
      // A path comes once for each row, so a list already held is not added again. Both the path
      // and the separator must be equal for that.
      if (std::ranges::none_of(lists, [&](const ListField& held) {
            return held.path == field.path && held.separator == field.separator;
          })) {
        lists.push_back(std::move(field));
      }
    };
    walkValuesAndLists(file, [&](const Path& path, Json& value) {
      if (value.type == Json::Type::List) add({path, 0});
      if (value.type != Json::Type::Text || !isEncoded(value.scalar)) return;
      // All three levels are added, whether or not the text contains the separator: a row may hold
      // just one entry where the form allows more. Levels that the table does not know drop out
      // when a list of three is loaded.
      for (const char separator : kSeparators) add({path, separator});
    });
    return lists;
  }

  /// Writes the table with its lists lengthened, and loads it; what refuses it, if anything does.
  std::optional<std::string> loadLengthened(const std::string& content, std::optional<data::Tables>& tables) {
    std::ofstream(fileOf(table_), std::ios::binary) << content;
    // Replaces the set of the try before, whose memory is given back first. What is to be compared
    // later must therefore be copied out of it, as the Laid values are.
    tables.emplace(folder_.path());
    return refusal(*tables);
  }

  std::vector<Laid> laidOnReadingScreens(data::Tables& tables) {
    test::Player player(tables);
    std::vector<Laid> laid;
    // The results stand in the order of reading_, so those of two calls can be compared place by
    // place.
    for (const Screen* screen : reading_) laid.push_back(laidOut(player.preview, screen->layout));
    return laid;
  }

  /// Whether a refusal names the file, and the row or the field.
  static bool namesItsPlace(const std::string& refusal, const std::string& file, const ListField& field) {
    // A designer has to find the place from the message, so the file must stand at its start.
    // After that a row will do, or the name of a step of the path; "*" and "[]" are marks of this
    // survey and cannot occur as names. For the path {"official", "grade", "[]"} the word "grade"
    // is enough.
    if (!refusal.starts_with(file + ": ")) return false;
    if (refusal.find(": row ") != std::string::npos) return true;
    return std::ranges::any_of(field.path, [&](const std::string& step) {
      return step != "*" && step != "[]" && refusal.find(step) != std::string::npos;
    });
  }

  void surveyTable(const std::string& table, std::vector<std::string>& found) {
    const std::string original = contentOf(fileOf(table));
    if (original.empty()) return;
    Json file = JsonReader(original).read();
    take(table);
    for (const ListField& field : listsOf(file)) {
      // A few entries tell a list of that form from a text that is not one.
      const std::string one = lengthened(file, field, 1);
      const std::string three = lengthened(file, field, 3);
      // Equal texts mean that there is nothing to lengthen: the lists are empty or the texts are
      // "-1" in all the rows.
      if (three == one) continue;
      std::optional<data::Tables> tables;
      // The table takes no list of three here, so the text is something else, such as a single
      // number or a name, and is not counted among the lists.
      if (loadLengthened(three, tables)) continue;
      ++counts_.lists;
      if (reading_.empty()) {
        ++counts_.unread;
        continue;
      }
      const std::size_t longer = field.separator ? kLongText : kLong;
      // Rows at once as many as keep the file within what a table may hold.
      const std::size_t values = occurrences(file, field);
      // From one entry to three each value gains two, so half the difference, shared among the
      // values, is the size of an entry, and this is what a value takes at its longest. With 500
      // rows and 8 bytes an entry the files differ by 8,000 bytes: 4,000 / 500 = 8, and 8 * 4,200
      // = 33,600 bytes a row.
      const std::size_t each = std::max<std::size_t>(1, (three.size() - one.size()) / 2 / values) * 2 * longer;
      // What the file holds anyway is taken off first, but at most half of the room, so the
      // difference cannot wrap below zero. With 100,000 bytes of file and 33,600 a row it gives
      // 3,570,016 / 33,600 = 106 rows to a batch, and 500 rows take five batches.
      std::size_t batch = std::max<std::size_t>(1, (kMostFileBytes - std::min(kMostFileBytes / 2, one.size())) / each);
      bool refused = false;
      bool grows = false;
      // Has no step of its own: `from` moves at the end of a round that was measured, so a batch
      // found too large is tried again from the same row. A refusal or a growth ends the loop, as
      // one is enough to judge the list.
      for (std::size_t from = 0; from < values && !refused && !grows;) {
        // The longer file is made first, because it decides whether the batch fits. The rows
        // outside the batch keep their shipped lists.
        const std::string twiceAsLong = lengthened(file, field, 2 * longer, from, from + batch);
        // Rows whose lists are longer than most take fewer to a batch.
        if (twiceAsLong.size() > kMostFileBytes && batch > 1) {
          // A batch of one row is not halved but goes on to the load as it is, so the loop comes
          // to an end even where a single row is over the limit.
          batch /= 2;
          continue;
        }
        ++counts_.batches;
        std::optional<std::string> refusal =
            loadLengthened(lengthened(file, field, longer, from, from + batch), tables);
        std::vector<Laid> shorter;
        // Must be measured before the longer file is loaded, which takes the place of these
        // tables.
        if (!refusal) shorter = laidOnReadingScreens(*tables);
        // A cap may lie between the two lengths, say at 600 entries between 510 and 1,020. The
        // first load then passes and this one is refused, which counts as refused past a cap like
        // the other case.
        if (!refusal) refusal = loadLengthened(twiceAsLong, tables);
        if (refusal) {
          refused = true;
          // Refused as it loads, with the file, and the row or the field.
          if (!namesItsPlace(*refusal, fileOf(table), field)) {
            found.push_back(fmt::format("{}: refused without its place: {}", field.name(table), *refusal));
          }
          break;
        }
        const std::vector<Laid> twice = laidOnReadingScreens(*tables);
        for (std::size_t at = 0; at < reading_.size(); ++at) {
          const Laid& a = shorter[at];
          const Laid& b = twice[at];
          // Three signs of growth: more nodes, more heap than the allowance, or another error.
          // Fewer nodes or bytes are no growth. All the screens of the batch are compared before
          // the loop ends, so the report names each one that grew.
          if (b.nodes > a.nodes || b.bytes > a.bytes + kSlack || b.error != a.error) {
            grows = true;
            found.push_back(fmt::format("{}: {}: {} nodes and {} KiB with {} entries, {} and {} KiB with {}{}",
                                        field.name(table), reading_[at]->layout, a.nodes, a.bytes >> 10, longer,
                                        b.nodes, b.bytes >> 10, 2 * longer, b.error.empty() ? "" : ": " + b.error));
          }
        }
        from += batch;
      }
      // A refusal leaves the loop at once and a growth ends it, so a list is never both. One that
      // is neither has been through all its rows and is bounded.
      counts_.refused += refused;
      counts_.bounded += !refused && !grows;
    }
    // Reached by all the lists, also those passed over with continue, so the folder holds the
    // shipped table again before the next one is taken.
    std::ofstream(fileOf(table), std::ios::binary) << original;
  }

  Counts counts_;
};

/// Fields, or whole tables and parts of them, that no screen shows, with the reason.
struct ShownNowhere {
  // For whoever reads or extends the list; the test goes by the fields.
  std::string reason;
  std::vector<std::string> fields;
};

// An entry is a field as fieldName() writes it, or the start of one up to a dot or a bracket, and
// then stands for all below it. The list is held to both sides: a field found on no screen must
// have an entry, and an entry must match at least one such field. An entry beneath a wider one
// that stands earlier is never reached by entryOf(), so it would be reported as unneeded.
const std::vector<ShownNowhere> kShownNowhere = {
    {"A battle's units, their places, models and strengths, and the kinds of battle: the battle shows them, and the "
     "preview plays none",
     {"Config_NpcData",
      "Config_PosArr",
      "Config_SpriteData",
      "Config_Spine",
      "Config_CityAtkNpc",
      "Config_CityDefenseNpc",
      "Config_CityNpcLevel",
      "Config_cityNpcStrength",
      "Config_CompetHero",
      "Config_CompetHeroLv",
      "Config_CompetNpcDiff",
      "Config_CompetBuff",
      "Config_DuelInstMaster",
      "Config_DuelNpcStrength",
      "Config_QijinHeroStrength",
      "Config_SanJunNpcStrength",
      "Config_GameData.batType",
      "Config_GameData.subBatType",
      "Config_GameData.pvpBattle",
      "Config_GameData.battle",
      "Config_EquipSkills.levelUp",
      "Config_GameData.country.WU",
      "Config_UIPath.*.healAdd",
      "Config_UIPath.*.healCri",
      "Config_UIPath.*.normalCri",
      "Config_UIPath.*.normalSub",
      "Config_UIPath.*.skillCri",
      "Config_UIPath.*.skillSub",
      "Config_UIPath.*.dodgeArtText",
      "Config_HeroJob.atkDis",
      "Config_HeroJob.atkSpd",
      "Config_HeroJob.moveSpd",
      "Config_HeroJob.hit",
      "Config_HeroJob.hitShake",
      "Config_HeroJob.form",
      "Config_HeroJob.unitType",
      "Config_HeroJob.restrainValue",
      "Config_HeroJob.restrainPower",
      "Config_HeroSkill.skillPower[]",
      "Config_HeroSkill.priority",
      "Config_HeroSkill.source",
      "Config_HeroSkill.eff",
      "Config_HeroSkill.effectType",
      "Config_HeroSkill.bTimeExtend",
      "Config_HeroSkill.canDodged",
      "Config_HeroSkill.copyStateTosummoned",
      "Config_HeroSkill.damageEffectByInte",
      "Config_HeroSkill.passiveEffectByCmd",
      "Config_HeroSkill.delWhenDie",
      "Config_HeroSkill.delOthersWhenDie",
      "Config_HeroSkill.isControlSkill",
      "Config_HeroSkill.isRealDamage",
      "Config_HeroSkill.isShow",
      "Config_HeroSkill.needCalculate",
      "Config_HeroSkill.type",
      "Config_HeroSkill.stack",
      "Config_HeroSkill.effect[]",
      "Config_InstanceData.instanceType",
      "Config_InstanceData.instanceMapId",
      "Config_InstanceData.logic",
      "Config_InstanceData.cameraPos[]",
      "Config_HeroTrialsInst.battleFieldId",
      "Config_HeroTrialsInst.instanceMapId",
      "Config_HeroTrialsInst.logic",
      "Config_HeroTrialsInst.npc[]",
      "Config_HeroTrialsInst.country[]",
      "Config_HeroTrialsInst.job[]",
      "Config_Rotla",
      "Config_RotlaHurtReward",
      "Config_HeroSkill.cd",
      "Config_HeroSkill.time"}},
    {"What a draw or a roll yields and how likely each outcome is: the server draws, and no screen shows the odds",
     {"Config_CityKillEquipDrop",
      "Config_LandInfo",
      "Config_FourSidesWarFreeShop",
      "Config_FourSidesWarGoldShop",
      "Config_ShopDropItem.probability",
      "Config_Mingjiang.goldOneRate",
      "Config_Mingjiang.goldTenRate",
      "Config_LimitHero.tenTeamId",
      "Config_LimitHeroOneTime",
      "Config_LimitHeroTen",
      "Config_Treasure.smallBoxDrop",
      "Config_Treasure.bigBoxDrop",
      "Config_Item.drop",
      "Config_AncTrea.oneDropId",
      "Config_AncTrea.twoDropId",
      "Config_AncTrea.threeDropId",
      "Config_AncTrea.genDropId",
      "Config_AncTrea.ancTreaOneDropTeamId",
      "Config_AncTrea.tenDropTeamId",
      "Config_BossBoxReward.genDropId",
      "Config_BossBoxReward.bigDropId",
      "Config_BossBoxReward.bigNumber",
      "Config_CsBoxReward.bigNumber",
      "Config_CityCumuReward.dropId",
      "Config_CityRankReward.dropId",
      "Config_CityReward.dropId",
      "Config_ClassicPoint.dropId",
      "Config_CsBoxReward.genDropId",
      "Config_CsBoxReward.bigDropId",
      "Config_Drop.dropId",
      "Config_Drop.probability",
      "Config_Drop.team",
      "Config_Drop.itemType",
      "Config_Drop.itemId",
      "Config_Drop.minNum",
      "Config_Drop.maxNum",
      "Config_DuelInst.dropId",
      "Config_FourSidesWarInst.dropId",
      "Config_HeroTrialsInst.dropId",
      "Config_InstanceData.dropId",
      "Config_PalacePeriod.visitEmperorDropId",
      "Config_PlayerExp.artisanDropId",
      "Config_Treasure.genDrop"}},
    {"No screen shows these: the game's own logic, its battles or the server read them",
     {"Config_AccumCostGold",
      "Config_AccumRecharge",
      "Config_ActivityOpen",
      "Config_ActivityOpen_quel",
      "Config_ActivityParam",
      "Config_ArenaInst",
      "Config_ArenaUpRankReward",
      "Config_CityAtkNpcType",
      "Config_CityKillOneArmyReward",
      "Config_CityPos",
      "Config_ClassicBattle",
      "Config_CompetDayRankRewards",
      "Config_CompetPeriod",
      "Config_CompetScoreRewards",
      "Config_CompetStage",
      "Config_CompetUpRankRewards",
      "Config_ConstantDefine.text",
      "Config_CrossKingRanking",
      "Config_CsBoxReward.granaryType",
      "Config_CsBoxReward.needWorldLv",
      "Config_DuelRefreshMoney",
      "Config_DuelSkill",
      "Config_EquipmentRefineLv",
      "Config_EquipmentUpgrade",
      "Config_EquipmentYuan",
      "Config_FactionOpenCall",
      "Config_FactionShopDropItem",
      "Config_FourSidesWarBattleReward",
      "Config_FourSidesWarChapter",
      "Config_FourSidesWarRankReward",
      "Config_FunctionalActivities",
      "Config_ArenaShopDropItem.freeShow",
      "Config_ArenaShopDropItem.goldShow",
      "Config_BattleOfLevel.name",
      "Config_BattleOfLevel.pic",
      "Config_BattleOfLevel.country",
      "Config_Build.otherexplain",
      "Config_Build.produceTime",
      "Config_BuildNum.mainChamber",
      "Config_ChristmasExchange.period",
      "Config_DailyreCharge.teamId",
      "Config_Doujiu.teamId",
      "Config_FactionStar.name",
      "Config_FactionStar.pic",
      "Config_GameData.worldCity1",
      "Config_GameData.kuaFuTime",
      "Config_GameData.oldPlayerStandard",
      "Config_GameData.weaponOpenLv",
      "Config_GameData.arenaFightTimes",
      "Config_GameData.arenaCoolTime",
      "Config_GameData.arenaPurchaseTimeInc",
      "Config_GameData.arenaPurchasePrice",
      "Config_GameData.shopRefreshTimes",
      "Config_GameData.buyTrialCost",
      "Config_GameData.buyClassicBattleTimeCost",
      "Config_GameData.dimReset",
      "Config_GameData.buyHufuCost",
      "Config_GameData.worldWar",
      "Config_GameData.hero.tarvek",
      "Config_GameData.sanGuoName2",
      "Config_GameData.gameMountDataCache"}},
    {"What starts a battle and how it is fought: its stage, battle, map, logic, foes and chatter; the preview plays "
     "none",
     {"Config_BattleOfLevel.instance",
      "Config_City.fightIns",
      "Config_City.logic",
      "Config_City.simInst",
      "Config_ClassicPoint.battleId",
      "Config_ClassicPoint.instanceMapId",
      "Config_ClassicPoint.battleFieldId",
      "Config_ClassicPoint.logic",
      "Config_ClassicPoint.npc",
      "Config_DuelInst.npcStr",
      "Config_DuelInst.battleId",
      "Config_DuelInst.instanceMapId",
      "Config_DuelInst.logic",
      "Config_FourSidesWarInst.battleFieldId",
      "Config_FourSidesWarInst.logic",
      "Config_FourSidesWarInst.npc",
      "Config_GameData.cityWar.talkBubble",
      "Config_QijinInst.battleId",
      "Config_QijinInst.logic",
      "Config_QijinInst.teamId"}},
    {"The server counts a constellation task's points by its kind and rule; the page shows what it reports",
     {"Config_FactionStar.type", "Config_FactionStar.score"}},
    {"The codes in which the server's mails arrive, and how often the unread counts are asked: the server's",
     {"Config_GameData.mail"}},
    {"Shown on the road that opens them, which the screen built by itself does not take: a research cabin's levels on "
     "its own popup, opened from its building in the harbour; the boss's damage steps on the rewards window's step tab",
     {"Config_Ammunition", "Config_Deckarmour", "Config_BossDamageReward"}},
    {"The manor popup shows the building whose button in the harbour opened it: built by itself it shows the food "
     "store, so the other buildings' levels and manor ids show only on the roads from their own buttons",
     {"Config_Farm", "Config_GameData.Manor.buildId.yinku", "Config_GameData.Manor.buildId.nongtian",
      "Config_GameData.Manor.buildId.minhu", "Config_GameData.Manor.buildId.shangpu",
      "Config_GameData.Manor.buildId.muchang"}},
    {"Read when a control is used, not as the screen is built: a price or a daily count that a tap checks and "
     "charges, a wait that a free draw used starts, the aptitudes that the filter opened by a button lists, the level "
     "from which the battle's auto button answers, the level that a sortie into a port's story battle asks, where a "
     "quest row's go button leads, the most sorties that the camp's count takes below its limit",
     {"Config_Achieve.scene", "Config_GameData.instance.drinkTimesOneDay", "Config_GameData.instance.drinkCost",
      "Config_GameData.genCoolTime", "Config_GameData.goldCoolTime", "Config_GameData.heroShowPotential[]",
      "Config_GameData.newBie.allowAutoBattleLv", "Config_GameData.junfuHangTimes"}},
    {"Shown as the sample stands after a change too small to move it: the hard hunt's mop-up cap and the talent "
     "stages' limits stay on the same side of the sample; the level-up popup writes its open word only beside a "
     "feature that opens at the level that it announces; the activity centre lists an activity whose "
     "place is not -1 and closes its page outside its days and hours, and the changes keep the treasure island "
     "listed and open on the sample's third day, with no hours",
     {"Config_GameData.instance.hardMaxMopupTimes", "Config_GameData.heroTalentLimit[].lv",
      "Config_GameData.heroTalentLimit[].star", "Config_GameData.levelUp.opened", "Config_Activity.endTime",
      "Config_Activity.durationTimes", "Config_Activity.showSite"}},
    {"A port's class is one of four: every change tried puts a port out of them, which the port table refuses; the "
     "port card and the declaration badge each port with its class",
     {"Config_City.cityType"}},
    {"A kind that is one of a list: every change tried puts some row out of it, which its table refuses; the bag's "
     "tabs "
     "list items by kind, the first recharge's gifts and the funds' tabs show rewards by their type and rows by their "
     "fund, the famous captains' tabs their captains by tab, and the resonance popup its steps by kind",
     {"Config_Item.type", "Config_FirstRecharge.itemType", "Config_FundReward.type", "Config_Mingjiang.label",
      "Config_EquipLegion.type"}},
    {"Rows stand in the order of these numbers, which a change of every row keeps",
     {"Config_Achieve.sortIndex", "Config_ShopDropItem.show"}},
    {"The features' keys tie a double drop's row to the screen that the notice's button leads to, which shows "
     "nothing of its own; no screen of theirs but the pirate hunts' shows a double; and the activity's row ties the "
     "double drop to its activity, whose notice opens by its key",
     {"Config_GameData.doubleDrop.fuku", "Config_GameData.doubleDrop.yuanzheng",
      "Config_GameData.doubleDrop.kingdomFortress", "Config_GameData.doubleDrop.activityId"}},
    {"Their screens are the game's own or have no layout: the classic battles, the torrent contest, the ocean "
     "expedition and its shop, the storm tower, the guild's technologies and the cross-server kill ranking",
     {"Config_ClassicPoint.diffic",
      "Config_ClassicPoint.name",
      "Config_ClassicPoint.desc",
      "Config_ClassicPoint.needPlayerLv",
      "Config_ClassicPoint.consumeFood",
      "Config_ClassicPoint.acqItem",
      "Config_ClassicPoint.acqPlayerExp",
      "Config_DuelInst.needPlayerLv",
      "Config_DuelInst.power",
      "Config_DuelInst.acqItem",
      "Config_DuelInst.artiNum",
      "Config_FourSidesWarInst.name",
      "Config_FourSidesWarInst.desc",
      "Config_FourSidesWarInst.imageId",
      "Config_FourSidesWarInst.diff",
      "Config_FourSidesWarInst.randomDiff",
      "Config_FourSidesWarInst.baseExp",
      "Config_FourSidesWarInst.baseSliver",
      "Config_FourSidesWarInst.awardInfo",
      "Config_FourSidesWarShopDropItem",
      "Config_FactionTech",
      "Config_GameData.faction.upTechNeedFund[]",
      "Config_GameData.towers"}},
    {"Another table or rule gives the same: founding asks its VIP level through the VIP table's flag; captains show "
     "their own rows' aptitude; the noble grades' groups are found by the grade words of the ids by name; the "
     "ship-type lines describe each skill by its formula, which names what it raises; a member's post is the "
     "server's number, named through the posts' names, and founding a guild makes its founder the leader when "
     "it is done; the equipment's eight parts are its page's eight slots",
     {"Config_GameData.faction.createNeedVip", "Config_GameData.equipNew.max", "Config_GameData.heroPotential[]",
      "Config_GameData.official.key", "Config_GameData.jobAdvancedSkill", "Config_GameData.faction.position"}},
    {"A purchase that no control offers: further mop-ups, and skill points",
     {"Config_GameData.instance.buyMopupNeedMoney[]", "Config_GameData.hero.buySpCost[]"}},
    {"Shown as the sample stands after a change too small to move it: the sample's world level, 18, selects the same "
     "boss ranking bands; the inspire popup multiplies the bought layers, of which the sample has none",
     {"Config_BossRankingReward.needWorldLv", "Config_GameData.bossInspireBuffAdd"}},
    {"A word list refuses what is typed: its words show on no screen",
     {"Config_ForbiddenChatWords", "Config_ForbiddenGiftWords", "Config_ForbiddenWords"}},
    {"How the game's engine draws and layers its screens: the preview draws every text in its one font, and a layout's "
     "nodes stand in their own order",
     {"Config_GameData.font", "Config_GameData.artFonts", "Config_GameData.defaultFont",
      "Config_GameData.defaultFontSize", "Config_GameData.gZorder", "Config_GameData.lZorder"}},
    {"The network, the store's platform, updates, logs and the engine's own tools: none of them is a screen's",
     {"Config_Sys.sokectAddress",
      "Config_Sys.sokectPort",
      "Config_Sys.chatAddress",
      "Config_Sys.chatPort",
      "Config_Sys.serverId",
      "Config_Sys.serverListPath",
      "Config_Sys.callBoardPath",
      "Config_Sys.VersionCodePath",
      "Config_Sys.windows",
      "Config_Sys.stat",
      "Config_Sys.printTime",
      "Config_Sys.showFps",
      "Config_Sys.showScriptErrorMsg",
      "Config_Sys.aStarNative",
      "Config_Sys.showTerrain",
      "Config_Recharge.moneyType",
      "Config_Recharge.appId",
      "Config_Recharge.ioslv",
      "Config_Recharge.iosStr",
      "Config_Recharge.googleStr",
      "Config_Recharge.fbStr",
      "Config_Sys.forcePlatForm",
      "Config_Sys.checkUpdate",
      "Config_Sys.enterGameInitDropData",
      "Config_GameData.yysdkEnabled",
      "Config_GameData.sdkRelated"}},
    {"Which edition's texts are loaded: the switch rewrites the tables at start-up, before any screen, and the Korean "
     "edition switches nothing",
     {"Config_GameData.multiLanguage"}},
    {"Which layout a key opens, with which sheets and how: each layout is built here by its path, so that the "
     "registry's own fields change none",
     {"Config_UI"}},
    {"An open level refuses its feature's entries when they are used: no screen shows it as it is built",
     {"Config_GameData.newBie.openLvs"}},
    {"A setting that lets a tool or the back key work acts when the control is used: no screen shows it as it is "
     "built",
     {"Config_Sys.editArmy", "Config_Sys.editCallBoard", "Config_Sys.editMapItem", "Config_Sys.isClientKeyBack"}},
    {"A noble title's tier is its slot's, which the grade list gives; every title is of the one type; its desc "
     "writes "
     "out the bonuses that the title's popup shows a line each; a grade shows by its word's picture, not its name",
     {"Config_FactionCityJob.level", "Config_FactionCityJob.type", "Config_FactionCityJob.desc",
      "Config_FactionOfficial.name"}},
    {"The update step's texts of a download, a failed network and a question to quit, and the other platform's "
     "set: "
     "no version server answers, so the check finds the version the latest, and says so once the screen is built",
     {"Config_LanguageForUpdate.strUpdate.cancel", "Config_LanguageForUpdate.strUpdate.confirm",
      "Config_LanguageForUpdate.strUpdate.consume", "Config_LanguageForUpdate.strUpdate.consumeDefault",
      "Config_LanguageForUpdate.strUpdate.continue", "Config_LanguageForUpdate.strUpdate.download",
      "Config_LanguageForUpdate.strUpdate.entry", "Config_LanguageForUpdate.strUpdate.exit",
      "Config_LanguageForUpdate.strUpdate.mobNet", "Config_LanguageForUpdate.strUpdate.netError",
      "Config_LanguageForUpdate.strUpdate.new", "Config_LanguageForUpdate.strUpdate.retry",
      "Config_LanguageForUpdate.strUpdate.try", "Config_LanguageForUpdate.strUpdate.ios",
      "Config_LanguageForUpdate.strUpdate.default.exit", "Config_LanguageForUpdate.strUpdate.default.load",
      "Config_LanguageForUpdate.strUpdate.default.strError", "Config_LanguageForUpdate.strUpdate.default.wait"}},
    {"A random admiral name is drawn from these when the naming dialog's button is pressed: no screen shows them "
     "as "
     "it is built",
     {"Config_LastName", "Config_ManName", "Config_WomanName", "Config_RandomName", "Config_RandomcName"}},
    {"The world map's grids and sea routes: the game's own map walks them, and no screen's rules show a cell of "
     "them",
     {"Config_MapTerrain", "Config_WorldMapLine", "Config_WorldMapTerrainCopy", "Config_WorldMapTerrain"}},
    {"No screen's rules show them: the game's logic and the server use them",
     {"Config_HeroRestraintLevel",
      "Config_LandLv",
      "Config_NewbieItem",
      "Config_PracLv",
      "Config_Practice",
      "Config_ScorePoints",
      "Config_SevenDayRecharge",
      "Config_ShopNeedLv",
      "Config_SpelEffect",
      "Config_Zhengshui",
      "Config_cityMission",
      "Config_eventInfo",
      "Config_Achieve.times",
      "Config_Activity.Desc",
      "Config_Activity.type",
      "Config_Activity.timeType",
      "Config_Activity.triggerLv",
      "Config_Activity.showTimeOnBtn",
      "Config_Activity.referLogic",
      "Config_Activity.extConf",
      "Config_Activity.pic",
      "Config_Activity.sendMsg",
      "Config_BattleOfLevel.timeLimit",
      "Config_City.desc",
      "Config_City.cityBelong",
      "Config_City.cost",
      "Config_City.canLeadTo[]",
      "Config_City.simInstAward2",
      "Config_City.random",
      "Config_City.random1",
      "Config_City.random2",
      "Config_City.random3",
      "Config_City.random4",
      "Config_EquipLevelRankUp.quality",
      "Config_EquipLevelRankUp.attr",
      "Config_EquipLevelRankUp.baseAttr",
      "Config_EquipSkills.StoneLvUpName",
      "Config_FactionLv.storeBuyTimes",
      "Config_FactionStarRank.maxId",
      "Config_GameData.heroBagMaxNum",
      "Config_GameData.faction.MemebersNumByLv[]",
      "Config_GameData.faction.declareWarNeedMember",
      "Config_GameData.hero.potential",
      "Config_GameData.levelUp.start",
      "Config_GameData.levelUp.reward",
      "Config_GameData.Manor.max",
      "Config_GameData.Manor.removeTime",
      "Config_GameData.Manor.guandiIndex",
      "Config_GameData.Manor.colorNum",
      "Config_GameData.Manor.color",
      "Config_GameData.privilege.openLv",
      "Config_GameData.eventUIType",
      "Config_GameData.cityWar.normal",
      "Config_GameData.cityWar.guozhan",
      "Config_GameData.cityWar.huangCheng",
      "Config_GameData.cityWar.kuaFu",
      "Config_GameData.guojiahuangdi",
      "Config_GameData.sanGuoShaCity[].id",
      "Config_GameData.sanGuoShaCity[].type",
      "Config_HeroJob.addAttribute",
      "Config_HeroJob.rank",
      "Config_PalacePeriod.emperorRewards",
      "Config_GodsTreasure.boxId",
      "Config_Hero.sex",
      "Config_Hero.heroType",
      "Config_Hero.callRoll",
      "Config_Hero.face",
      "Config_Hero.season",
      "Config_Hero.pos[]",
      "Config_HeroEquPolicy.job",
      "Config_HeroQuality.cost",
      "Config_HeroStar.cost",
      "Config_HeroStar.backNum",
      "Config_HeroTrain.quality",
      "Config_HeroTreasure.page",
      "Config_HeroTreasure.needMoney",
      "Config_HeroTreasure.needPlayerLv",
      "Config_Item.ueslevel",
      "Config_Item.level",
      "Config_Item.pile",
      "Config_Item.data",
      "Config_InstanceData.addPlayerExp",
      "Config_InstanceData.addPlayerExpRatio",
      "Config_InstanceData.noCost",
      "Config_InstanceData.giveHero",
      "Config_LuxuryRecharge.lv",
      "Config_MeanMission.times",
      "Config_Mingjia",
      "Config_ShopDropItem.discountRate2",
      "Config_ShopDropItem.itemPriority",
      "Config_ShopDropItem.limitType",
      "Config_ShopDropItem.limitNum",
      "Config_ShopDropItem.refreshTimes",
      "Config_ShopDropItem.data1",
      "Config_Treasure.gridNum",
      "Config_Tips.priority",
      "Config_Mission.laowanjia",
      "Config_Mission.zhidingchuanzhang",
      "Config_PlayerExp.baseAcqExp",
      "Config_PlayerExp.barn",
      "Config_Item.script",
      "Config_Item.skillId[]",
      "Config_Item.restrainExp",
      "Config_Recharge.chaoType",
      "Config_Recharge.quality",
      "Config_Recharge.extraItems",
      "Config_Recharge.data",
      "Config_Recharge.actId",
      "Config_UIPath.hcTitle",
      "Config_UIPath.*.winArrow",
      "Config_UIPath.*.bigStage[]",
      "Config_UIPath.*.selectStage[]",
      "Config_UIPath.*.singleTopStage[]",
      "Config_UIPath.*.singleDownStage[]",
      "Config_UIPath.*.bWin",
      "Config_Vip.trialsFreeTimes",
      "Config_Vip.dimNormalResetBuyTimes",
      "Config_Vip.buyClassicBattleTimes",
      "Config_Vip.legendResetBuyTimes",
      "Config_Vip.RotlaResetBuyTimes",
      "Config_Vip.fourSidesTimes",
      "Config_Vip.drillGroundTimes",
      "Config_Vip.duelRefreshTimes",
      "Config_Vip.artisanTimes",
      "Config_Vip.practiceCrit",
      "Config_Vip.equipExtraBuyTimes",
      "Config_Vip.createFactionValid",
      "Config_Vip.trialsBuyTimes",
      "Config_Vip.buyArenaTimes",
      "Config_Vip.buyCompetTimes",
      "Config_Vip.buyDimNormalTimes",
      "Config_Vip.buyDimEliteTimes",
      "Config_Vip.manorCleanUpBaseTime",
      "Config_Mission.type",
      "Config_Mission.times",
      "Config_Mission.zhangjie",
      "Config_Mission.zhangjiemingcheng",
      "Config_Mission.zhangjiejiangli",
      "Config_Mission.heroreward",
      "Config_PalaceExpMoney",
      "Config_PalacePeriod.visitMaxNum",
      "Config_RankReward.showPanel",
      "Config_ShenjiangChallenge.country",
      "Config_ShenjiangMission.type",
      "Config_Sys.payRatio",
      "Config_Talent",
      "Config_UIPath.*.downArrow",
      "Config_UIPath.*.stage"}},
    {"Shown once a noble title is given, which no member of the sample holds: the tag of the holder's guild post on "
     "the title's slot",
     {"Config_UIPath.*.positionTag"}},
    {"Shown on the road that opens them, which the screen built by itself does not take: the firepower research on "
     "its popup, opened from its cabin in the harbour; a training's material, counts and silver in the popup "
     "that its slot opens, with the voyage trials that yield the material; the limited draw's pool in the list that "
     "its button opens; an activity chest's reward as "
     "it is claimed, and where a main-line quest's button goes while the quest is open, which the sample's is not",
     {"Config_Gunpowder", "Config_HeroEquPolicy.equ2", "Config_HeroEquPolicy.equ3", "Config_HeroEquPolicy.equ4",
      "Config_HeroEquPolicy.num2", "Config_HeroEquPolicy.num3", "Config_HeroEquPolicy.num4",
      "Config_HeroEquPolicy.price2", "Config_HeroEquPolicy.price3", "Config_HeroEquPolicy.price4",
      "Config_HeroTrialsInst.acqItem", "Config_HeroTrialsChapterHard.needLv", "Config_HeroTrialsChapterHard.instance[]",
      "Config_LimitHero.canShowTeamId", "Config_LimitHeroCanShow", "Config_Liveness.acqItems",
      "Config_MeanMission.scene"}},
    {"A step that the sample does not reach: a text's last number, which a change moves, is a captain's fifth "
     "breakthrough stage and a bond's twentieth level, where the screens show the sample captain's first stages and "
     "its bond's next level; the endurance research grants no skill at any level, {-1}, and a skill id moved a step "
     "names none",
     {"Config_Hero.superHeroAttribute", "Config_Hero.talentBuff", "Config_HeroYuan.costSilver",
      "Config_Statue.skill[]"}},
    {"The column of a ship type or an aptitude grade that no captain on the screens has: the captain in view is of "
     "type 3 and aptitude 4, the others held of types 1 and 2, and none of aptitude 5 (the gate garrisons' power reads "
     "the growth of types 4 and 5 and aptitude 1 through their ships' captains); the training sets of types 1 and 2 "
     "show once their captains come into view",
     {"Config_HeroQuality.policy1", "Config_HeroQuality.policy2", "Config_HeroQuality.policy4",
      "Config_HeroQuality.policy5", "Config_HeroStar.add5", "Config_HeroStar.addHp5"}},
    {"An amount that the sample passes under every change tried: its 200 gold recharged today passes a luxury day's "
     "1",
     {"Config_LuxurySign.needMoney"}},
    {"A mode's own screen, which is the game's: the voyage trials' chapters and stages and the legend challenge's "
     "stages show there",
     {"Config_HeroTrialsChapter.name", "Config_HeroTrialsChapter.story", "Config_HeroTrialsChapter.herohead",
      "Config_HeroTrialsChapter.needChapterId", "Config_HeroTrialsChapter.starReward",
      "Config_HeroTrialsChapterHard.name", "Config_HeroTrialsChapterHard.needChapterId",
      "Config_HeroTrialsChapterHard.starReward", "Config_HeroTrialsInst.desc", "Config_HeroTrialsInst.addPlayerExp",
      "Config_HeroTrialsInst.firstStarReward", "Config_HeroTrialsInst.consumeFood", "Config_LegendChallenge"}},
    {"The limited draw's point ladder: no layout shows it",
     {"Config_LimitHero.progressTeamId", "Config_LimitHeroReward"}},
    {"The manor's production buildings: the harbour binds their hidden text buttons to nothing, so no popup opens on "
     "their levels",
     {"Config_Household"}},
    {"The harbour's background music and weather: the preview plays no sound, and the one weather is none",
     {"Config_HomeStyleData"}},
    {"The world map's own content, which the game's map draws: the port that covers each cell of its grid, and the "
     "items placed around the ports; none of these is of the building kind, so no resource point's popup shows one, "
     "and the map-item editor starts from empty fields",
     {"Config_Map2Port", "Config_MapItem"}},
    {"\"-1\", none, in every row, which the table takes in no other form tried: a stage's side reward and the items "
     "that its sweep takes",
     {"Config_InstanceData.addSpeItem", "Config_InstanceData.saodangItems"}},
    {"A quest's place in the list: the main line shows one quest at a time", {"Config_MeanMission.sortIndex"}},
    {"The zh-tw edition's rewards and VIP levels: the Korean edition shows the rows' own",
     {"Config_SevenLogin.twreward", "Config_LoginDayReward.twVipLv"}},
    {"An announcement comes from the server with its values: no screen shows one as it is built", {"Config_Notice"}},
    {"The market's refresh is charged in gold by the game's own steps, so the steps in money show nowhere",
     {"Config_ShopRefreshMoney"}},
    {"A player level, or a band of levels, from which a row applies: the sample player's level stands on the same "
     "side of it under every change tried, a step up, a step down or twice as high",
     {"Config_HeroPowerMission.needPlayerLv", "Config_Liveness.rewardDemandLevel", "Config_Recharge.needPlayerLv",
      "Config_RechargeBack.minLv", "Config_RechargeBack.maxLv", "Config_ShopDropItem.level",
      "Config_Shenjiang.needLv"}},
    {"A dialog row's word pictures for its buttons and the button that its countdown presses: the box shows them "
     "when a control asks for the row, not as a screen is built",
     {"Config_Message.timeOutCall", "Config_Message.btn1", "Config_Message.btn2"}},
    {"The treasure island's boxes: they stand in the order of their levels, which a change of every row keeps; the "
     "sample's online time opens the same boxes under every change of their waits; a box's reward shows in the popup "
     "that its tap opens",
     {"Config_GodsTreasure.lv", "Config_GodsTreasure.onlineTime", "Config_GodsTreasure.rewards"}},
    {"The tutorial is the game's own",
     {"Config_Mission.guideId", "Config_Sys.skipNewBie", "Config_Sys.skipNewBieLv",
      "Config_GameData.newBie.tipToGoWorldBeforeLv", "Config_GameData.newBie.lejinId",
      "Config_GameData.newbieSpecialId"}},
    {"A recharge product is bought with real money at the store, which the preview leaves out: what a purchase "
     "credits and delivers, how often and until when it sells, and its display codes act there; its card has no place "
     "for its description",
     {"Config_Recharge.desc", "Config_Recharge.gold", "Config_Recharge.vipExp", "Config_Recharge.clientShow",
      "Config_Recharge.canBuyTimes", "Config_Recharge.icon", "Config_Recharge.items", "Config_Recharge.time",
      "Config_Recharge.price"}},
    {"A product's kind picks its card's badge: every change tried keeps the month card on offer a pass and the top-up "
     "on offer none",
     {"Config_Recharge.type"}},
    {"Its screen's rules give it no place: the page or popup that reads the row shows its other fields (the pet's "
     "needed level and skill costs, the luxury row's days, the goddess's name and power); a "
     "goods row's second price and the all-ship-type bonuses are none in every row, so their places stay hidden",
     {"Config_MountUpRank.needPlayerLv", "Config_MountUpSkill", "Config_RechargeBack.day", "Config_Zhangu.name",
      "Config_Zhangu.batPower", "Config_ShopDropItem.costType2", "Config_ShopDropItem.costNum2",
      "Config_SoldierAdvanced.allAttr", "Config_SoldierAdvanced.allTotalSkill"}},
    {"The production cabins' levels: their buttons in the harbour stand hidden and bound to nothing, so no road opens "
     "their popup",
     {"Config_Pasture", "Config_Store"}},
    {"Shown on the road that opens it, which the screen built by itself does not take: the silver vault's levels on "
     "the cabin popup that its building in the harbour opens; the popup built alone shows the food store",
     {"Config_SilverHouse"}},
    {"The first wandering merchant comes at level 50, above the sample player's: the prompt announces none",
     {"Config_Xunyou"}},
    {"The guild opens at level 14, above the sample player's, who stands in none: the ports next to a port decide a "
     "declaration of war by a guild that holds one of them",
     {"Config_City.near[]"}},
    {"The daily quests open at level 14, past the last player level that the tables hold: no state reaches their "
     "tab, so no daily quest's text, level, chain, key, picture, experience or points shows; the quest screen's "
     "tests open the tab with the daily quests' level lowered",
     {"Config_Mission.desc", "Config_Mission.needPlayerLv", "Config_Mission.needMissionId", "Config_Mission.scene",
      "Config_Mission.icon", "Config_Mission.acqPlayerExp", "Config_Mission.activeValue"}},
    {"The hero contest offers its first tier at level 31, above the sample player's: its popup lists no tier, so a "
     "tier's captain and stage rewards show once the player's level reaches it",
     {"Config_BattleOfLevel.heroId", "Config_BattleOfLevel.reward"}},
    {"A discount shows by its first percentage, the share of the price paid: the changes tried move only its second, "
     "which no price reads",
     {"Config_ShopDropItem.discountRate"}},
    {"Every daily quest's items are none (\"-1\"), the one value the table takes there: a row's slots show the items "
     "that it holds",
     {"Config_Mission.acqItems"}},
    {"An order of rows, by a number or a heading that every change tried, made to every row at once, keeps: the quest "
     "rows by their order numbers, the help entries by their group headings, whose blocks show each entry's own title",
     {"Config_Mission.sortIndex", "Config_boatDesc.name", "Config_captainDesc.name"}},
    {"Where a row's button leads when it is used: no screen shows it as it is built",
     {"Config_ShenjiangMission.switch", "Config_ThreeMission.scene"}},
    {"A three-day goal's picture is none (\"-1\"): the row keeps its title strip bare", {"Config_ThreeMission.icon"}},
    {"Shown on the road that opens it, which the screen built by itself does not take: the inn's pool in the odds "
     "list that its see button opens; and a mastery level's currency, which decides whether the level-up pays and "
     "which no text shows",
     {"Config_SoldierMasteryLv.currencyType", "Config_RecruitTotalTimes"}},
    {"A gem's synthesis silver acts when gems are picked or a socket's level-up is used, not as a screen is built, and "
     "no cost line shows gold, 0 in every row",
     {"Config_Stone.silver", "Config_Stone.gold"}},
    {"What an exclusive item's type selects is not given", {"Config_artiFact.type"}},
    {"The item stage that an exclusive skill level needs: the sample's item stands on the same side of it under every "
     "change tried, or below the slot's own opening stage",
     {"Config_artiFactSkillLv.needArtifactLv"}},
    {"The war goddess's hit, dodge and critical damage begin at levels 7 to 9, above the levels that the sample's "
     "goddesses show: the player's is not yet bought, and the inspected player's stands at 6",
     {"Config_Zhangu.perValue.hitValue", "Config_Zhangu.perValue.dodgeValue", "Config_Zhangu.perValue.criDmgRate",
      "Config_Zhangu.intValue.hitValue", "Config_Zhangu.intValue.dodgeValue"}},
    {"The screen is the game's own: the list of the world's modes has no layout among the system's, nor has the storm "
     "tower's map of floors, whose shop shows the sample's highest floor cleared",
     {"Config_WorldWar", "Config_dimElite", "Config_dimNormal"}},
    {"None in every row (-1 or 0): a goods row's progress and ranking conditions, and a three-day goal's earlier goal "
     "and level, whose screen lists each day's goals whole",
     {"Config_ShopDropItem.braveMax", "Config_ShopDropItem.sportsRank", "Config_ThreeMission.needMissionId",
      "Config_ThreeMission.needPlayerLv"}},
    {"A chest's reward shows in the popup that its tap opens, once the score reaches it: not as the screen is built",
     {"Config_archery.reward"}},
    {"The table refuses every change tried, made to every row at once, since a row's none (\"-1\") takes no other "
     "value: the level-up popup shows the level's gifts",
     {"Config_PlayerExp.rewardStr"}},
    {"A refine level's star is one of the five of its quality, 0 to 5: every change tried, made to every row at once, "
     "takes a level past them, which the table refuses; the stars light as many as the level has",
     {"Config_EquipLevelRankUp.star"}},
    {"A number that picks a fixed place of its screen, whose table refuses every change tried, made to every row at "
     "once, as it takes the rows past the places: a ship type's advancement levels run 1, 2, 3 for the five types, "
     "each level a point of the board; a three-day goal's label is a row of the labels, and its kind a player level, "
     "the one whose progress is known. The points, the label tabs and the progress show their rows' own",
     {"Config_SoldierAdvanced.realJob", "Config_SoldierAdvanced.level", "Config_ThreeMission.labelId",
      "Config_ThreeMission.type"}},
    {"A constellation stage's level is its star on the page, 1 to 8: every change tried, made to every row at once, "
     "takes a stage past them, which the table refuses; each star stands for the stage of its level",
     {"Config_FactionStarReward.level"}},
    {"A seven-stage challenge stage is named by the text table's chapter list: the stage rows' own names and "
     "descriptions (\"던전 1\", \"없음\") show on no screen",
     {"Config_QijinInst.name", "Config_QijinInst.desc"}},
    {"The tavern's pool holds one captain, whose chance is whole under every weight tried; the odds list names each "
     "captain from its own row, so the pool's copy of the name and its count range, which the draw reads, show nowhere",
     {"Config_Recruit"}},
    {"How a building's picture is previewed, its scale, offset and effect sprites, is the game's own drawing: the "
     "cabin popups show the building's picture in their frame",
     {"Config_UIPath.*.buildPreviews"}},
    {"The other head patterns: the round one names the same frames as the head pattern that the screens use, and the "
     "unknown head's picture is for a head id that no sample player has",
     {"Config_UIPath.*.circle", "Config_UIPath.*.circleUnknown", "Config_UIPath.*.default"}},
    {"The expedition token's picture shows on a reward of that token, which the ocean expedition alone pays and no "
     "screen pays as the sample stands",
     {"Config_UIPath.*.junling"}},
};

bool covers(const std::string& entry, const std::string& field) {
  if (!field.starts_with(entry)) return false;
  // The name must end where the entry does, or go on with a step of its own. So "Config_City"
  // covers "Config_City.cost" but not "Config_CityReward.dropId", and "Config_HeroJob.hit" does
  // not cover "Config_HeroJob.hitShake".
  return field.size() == entry.size() || field[entry.size()] == '.' || field[entry.size()] == '[';
}

/// The entry that lists a field, if one does.
std::optional<std::string> entryOf(const std::string& field) {
  // The first entry that covers the field is returned, in the order of the list, and it alone is
  // marked as used by the test.
  for (const ShownNowhere& group : kShownNowhere) {
    for (const std::string& entry : group.fields) {
      if (covers(entry, field)) return entry;
    }
  }
  return std::nullopt;
}

TEST(TableFields, ShowOnTheScreensThatReadThem) {
  const auto start = std::chrono::steady_clock::now();
  FieldSurvey survey;
  // Checked first, since the survey rests on it: a screen that changes by itself would pass for
  // one that shows each field of the tables it reads. It is an expectation rather than an
  // assertion, so the survey still runs and its results are reported too.
  EXPECT_THAT(survey.unsteadyScreens(), testing::IsEmpty())
      << "screens that show otherwise when built again on the same tables";
  const std::vector<Finding> found = survey.survey();
  std::string unlisted;
  std::set<std::string> used;
  for (const Finding& finding : found) {
    if (const std::optional<std::string> entry = entryOf(finding.field)) {
      // Remembers which entries had something to excuse. One field found is enough for an entry
      // that stands for a whole table.
      used.insert(*entry);
    } else {
      unlisted += fmt::format("  {}{}\n", finding.field, finding.refused ? "   (refuses every change)" : "");
    }
  }
  std::string unneeded;
  for (const ShownNowhere& group : kShownNowhere) {
    for (const std::string& entry : group.fields) {
      // Nothing was found under this entry, so its fields now show on a screen, or no table has
      // them any more. Either way it has to go, or it would hide the field if it dropped off the
      // screens later.
      if (!used.contains(entry)) unneeded += fmt::format("  {}\n", entry);
    }
  }
  // Compared with an empty text rather than asserted as a flag, so the failure prints the complete
  // list, one field to a line, after a run that takes many builds.
  EXPECT_EQ(unlisted, "") << "fields that no screen shows: show them where a screen's rules name them, or list them "
                             "with the reason";
  EXPECT_EQ(unneeded, "") << "listed fields that a screen shows";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Goes into the test's report, where a sudden drop in fields, screens or builds tells that the
  // survey has covered less even though it passed.
  RecordProperty("summary",
                 fmt::format("{} fields, {} shown nowhere, {} screens, {} builds, {:.1f} s", survey.fieldCount(),
                             found.size(), survey.screenCount(), survey.builds(), seconds));
}

// Every list that a screen lays out a slot for each entry of is bounded: by a cap that its table's load refuses past,
// naming the file, the row and the field, or by the area that shows it. Each list of each table is lengthened in all
// its rows at once, and the screens that read the table are built with it long and twice as long.
TEST(TableFields, EveryListThatAScreenLaysOutIsBounded) {
  const auto start = std::chrono::steady_clock::now();
  ListSurvey survey;
  std::string found;
  // Gathers all the lines before judging, so one run names each list and screen to be dealt with.
  // A refusal that does not name its place is among them, beside the lists that grow.
  for (const std::string& line : survey.survey()) found += "  " + line + "\n";
  EXPECT_EQ(found, "") << "lists whose screens grow with them: cap them as their table loads, or show their first rows";
  const ListSurvey::Counts& counts = survey.counts();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The numbers tell how the lists came to pass. Lists that no screen reads are counted apart, as
  // they were loaded with three entries and never laid out.
  RecordProperty("summary",
                 fmt::format("{} lists: {} refused past a cap, {} bounded by their areas, {} read by no "
                             "screen; {} batches of rows, {:.1f} s",
                             counts.lists, counts.refused, counts.bounded, counts.unread, counts.batches, seconds));
}

}  // namespace
}  // namespace keel::app
