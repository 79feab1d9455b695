#pragma once

// Writing pictures into the folder that a command is given, and nowhere else.

#include <string>
#include <string_view>

namespace keel::app {

/// A folder that pictures are written into by relative names such as "ui/common/MessageBox.png". It is created if it
/// is missing. Below it, no link is followed, neither a folder's nor a file's, so nothing lands outside it; and a
/// picture is written whole or not at all.
class OutputFolder {
 public:
  /// Who named the folder. A folder that the user names may be reached through links, as any path they type; one that
  /// the program picks by itself must be a folder where it stands, not a link to another, nor a file in the way.
  enum class NamedBy { User, Program };

  explicit OutputFolder(std::string path, NamedBy namedBy = NamedBy::User);
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;
  ~OutputFolder();

  /// Throws, naming the place, if the name could not be written: one of its steps is a link or not a folder.
  void check(std::string_view name) const;
  /// Writes the bytes of a file under the name and returns the file's path.
  std::string write(std::string_view bytes, std::string_view name) const;

 private:
  std::string path_;
  int descriptor_;
};

}  // namespace keel::app
