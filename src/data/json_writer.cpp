/*
 * Builds JSON text in out_ as values are written one after another. Each value first calls
 * separate(), which places the comma, line break or space from depth_, first_ and afterKey_.
 * Callers must pair begin with end and follow each key with a value.
 */
#include "data/json_writer.h"

#include <fmt/core.h>

#include <cmath>

namespace keel::data {

JsonWriter& JsonWriter::key(std::string_view name) {
  text(name);
  out_ += ": ";
  // Set after text(), whose own separate() clears the flag.
  afterKey_ = true;
  return *this;
}

void JsonWriter::null() {
  separate();
  out_ += "null";
}

void JsonWriter::boolean(bool value) {
  separate();
  out_ += value ? "true" : "false";
}

void JsonWriter::integer(std::int64_t value) {
  separate();
  out_ += std::to_string(value);
}

void JsonWriter::number(double value) {
  // JSON has no form for NaN or infinity, so null stands in.
  if (!std::isfinite(value)) return null();
  separate();
  // Negative zero also equals 0, so it loses its sign here.
  out_ += value == 0 ? "0" : fmt::format("{}", value);
}

void JsonWriter::exactNumber(double value) {
  if (value == 0 && std::signbit(value)) {
    separate();
    out_ += "-0.0";  // "-0" would read back as the whole number 0
    return;
  }
  number(value);
}

void JsonWriter::text(std::string_view value) {
  separate();
  out_ += '"';
  for (const char c : value) {
    if (c == '"' || c == '\\') {
      out_ += {'\\', c};
    } else if (c == '\n') {
      out_ += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out_ += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      out_ += c;
    }
  }
  out_ += '"';
}

void JsonWriter::begin(char bracket) {
  separate();
  out_ += bracket;
  ++depth_;
  // Must follow separate(), which resets first_.
  first_ = true;
}

void JsonWriter::end(char bracket) {
  --depth_;
  // The depth is already lowered, so the bracket lines up with its opener's level; an empty
  // container closes on the same line.
  if (!first_ && depth_ < brokenLevels_) breakLine();
  out_ += bracket;
  first_ = false;
}

void JsonWriter::separate() {
  if (!afterKey_ && depth_ > 0) {
    if (!first_) out_ += ',';
    if (depth_ <= brokenLevels_) {
      breakLine();
    } else if (!first_) {
      out_ += ' ';
    }
  }
  first_ = afterKey_ = false;
}

void JsonWriter::breakLine() {
  out_ += '\n';
  out_.append(2 * static_cast<std::size_t>(depth_), ' ');
}

}  // namespace keel::data
