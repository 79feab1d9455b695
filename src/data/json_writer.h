#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keel::data {

/// Writes JSON, placing the commas. Numbers are written in full precision, whatever the locale.
class JsonWriter {
 public:
  /// The members of the outermost `brokenLevels` lists or records each get a line of their own.
  explicit JsonWriter(int brokenLevels = 0) : brokenLevels_(brokenLevels) {}

  void beginRecord() { begin('{'); }
  void endRecord() { end('}'); }
  void beginList() { begin('['); }
  void endList() { end(']'); }
  JsonWriter& key(std::string_view name);

  void null();
  void boolean(bool value);
  void integer(std::int64_t value);
  /// JSON has no infinity and no NaN: they are written as null.
  void number(double value);
  /// The same, but a negative zero keeps its sign, as a table's value must: a division by it shows the sign.
  void exactNumber(double value);
  void text(std::string_view value);

  const std::string& str() const { return out_; }

 private:
  void begin(char bracket);
  void end(char bracket);
  void separate();
  void breakLine();

  std::string out_;
  int brokenLevels_;
  int depth_ = 0;
  bool first_ = true;
  bool afterKey_ = false;
};

}  // namespace keel::data
