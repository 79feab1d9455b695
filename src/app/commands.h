#pragma once

// What the commands of `keel` do. Each writes its results to `out` and throws what goes wrong.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"

namespace keel::app {

/// The options that come before a command.
struct Options {
  std::string dataFolder;
  std::optional<std::string> assetFolder;
  data::Edition edition;
  /// The player's state that screens show: "sample", or one of its edges, "beginning" or "end".
  std::string state = "sample";

  /// The tables after start-up and the edition switch.
  data::Tables startedTables() const;
};

/// Opens a window on a screen, or on the start of the game. With no display it renders instead.
void showCommand(const Options& options, const std::optional<std::string>& screen, std::ostream& out);
/// Renders screens by key, layouts by path and all layouts of folders; with no names, every layout. A folder that the
/// program picks by itself, and not the user, is written only where it stands: a link or a file there is refused. A
/// heading is written once the folder is taken, before the first picture.
void renderCommand(const Options& options, const std::vector<std::string>& names, const std::string& folder,
                   std::ostream& out, bool folderPickedByProgram = false, std::string_view heading = {});
/// Prints one layout; with no path, every layout.
void layoutCommand(const std::optional<std::string>& path, std::ostream& out);
void tableCommand(const Options& options, const std::string& name, std::ostream& out);
/// The threads that a process may draw texts on, and what stopped it at that count.
struct ThreadsHad {
  std::size_t count = 0;
  bool memoryShort = false;     ///< memory ran short before the system's limit on threads was reached
  std::size_t started = 0;      ///< threads that the system did start, some of which may have been too few to draw on
  std::size_t leastToDraw = 0;  ///< threads that drawing on one needs at the least
};
/// How many of `wanted` threads the system lets this process draw texts on, each with room for the short-lived
/// threads in which the text library matches fonts: none where not even those of one can be had, for the text library
/// then ends the process.
ThreadsHad threadsToBeHad(std::size_t wanted);
/// As `threadsToBeHad`, with the process's heaps and the room kept for the drawing libraries first set as drawing on
/// threads sets them, so that the count is the one that drawing will find.
ThreadsHad drawingThreadsToBeHad(std::size_t wanted);
/// Why `command` cannot start the threads that drawing texts needs, where none can be had.
std::string noThreadsToBeHad(std::string_view command, const ThreadsHad& had);
/// Tries all content, and returns everything that fails.
std::vector<std::string> checkCommand(const Options& options, std::ostream& out);

/// Runs a command line, given without the program's name, and returns the exit status.
int runCommandLine(const std::vector<std::string>& arguments, const std::string& ownDataFolder, std::ostream& out,
                   std::ostream& errors);

}  // namespace keel::app
