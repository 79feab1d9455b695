#include <fmt/core.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "app/commands.h"
#include "app/connect.h"
#include "app/output_folder.h"
#include "app/preview.h"
#include "app/sample_edges.h"
#include "data/config/screens.h"
#include "data/encoded.h"
#include "data/text/utf8.h"
#include "platform/art/assets.h"
#include "platform/art/room.h"
#include "platform/canvas/contact_sheet.h"

namespace keel::app {

using platform::ContactSheet;
using platform::Surface;
using scene::Rect;

namespace {

/// The screens and layouts that names stand for: a folder stands for all the layouts in it. A name given twice is
/// drawn once.
std::vector<std::string> expand(const std::vector<std::string>& names, const Preview& preview) {
  const std::vector<std::string> paths = layout::layouts().paths();
  if (names.empty()) return paths;
  std::vector<std::string> screens;
  std::set<std::string, std::less<>> taken;
  const auto take = [&](const std::string& screen) {
    if (taken.insert(screen).second) screens.push_back(screen);
  };
  for (const std::string& name : names) {
    const std::string folder = name.ends_with('/') ? name : name + '/';
    bool found = false;
    for (const std::string& path : paths) {
      if (path.starts_with(folder)) take(path), found = true;
    }
    if (found) continue;
    preview.layoutOf(name);
    take(name);
  }
  return screens;
}

/// A screen as the window shows it; a smaller layout framed on what it draws.
/// Makes or encodes a screen's picture, naming the screen where that fails, as it does where memory runs short.
template <class Step>
auto named(const std::string& screen, Step step) -> decltype(step()) {
  try {
    return step();
  } catch (const platform::NoRoomForPicture& error) {
    throw std::runtime_error(fmt::format("render: {}: {}", data::brief(screen), error.what()));
  } catch (const platform::ArtError&) {
    throw;  // the fault of a file of the art, said alike for every screen that draws it, as the check says it
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("render: {}: {}", data::brief(screen), platform::wordsOf(error)));
  }
}

Surface picture(Preview& preview, const std::string& screen) {
  // Before the screen is built, as that takes memory that the libraries may then lack.
  platform::requireRoom(0, fmt::format("render: {}", data::brief(screen)));
  scene::Node* opened = nullptr;
  try {
    opened = &preview.open(screen);
    preview.settle();
    // A text that the screen would draw in part is refused, as `check` finds it.
    if (const auto parts = textsDrawnInPart(*opened); !parts.empty()) throw std::runtime_error(parts.front());
  } catch (...) {
    rethrowOnScreen("render: " + screen);
  }
  scene::Node& root = *opened;
  return named(screen, [&] {
    if (isScreenRoot(root)) return preview.canvas().render(preview.stage(), Rect::of(scene::kDesignSize));
    constexpr double kMargin = 24;
    constexpr double kLongestSide = 2000;
    const Rect drawn = root.bounds(preview.canvas());
    const Rect view{std::floor(drawn.x - kMargin), std::floor(drawn.y - kMargin), std::ceil(drawn.width + 2 * kMargin),
                    std::ceil(drawn.height + 2 * kMargin)};
    return preview.canvas().render(root, view, std::min(1.0, kLongestSide / std::max(view.width, view.height)));
  });
}

/// Refuses, before anything is written, a picture that would lie outside the output folder.
void refuseEscapes(const std::vector<std::string>& screens, const std::string& folder) {
  if (folder.empty()) throw std::invalid_argument("render: the output folder is empty");
  for (const std::string& screen : screens) {
    if (const auto escape = data::folderEscape(screen)) {
      throw std::invalid_argument(fmt::format("render: \"{}\" {}, so its picture would lie outside the output folder",
                                              data::brief(screen), *escape));
    }
  }
}

/// Whether a path, links followed, is a folder or lies below it.
bool liesWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path inner = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
  if (error) return false;
  const std::filesystem::path outer = std::filesystem::weakly_canonical(std::filesystem::absolute(folder), error);
  if (error) return false;
  return std::ranges::mismatch(outer, inner).in1 == outer.end();
}

/// The file that a picture's name leads to, below the output folder: empty steps and "." lead nowhere.
std::vector<std::string_view> fileSteps(std::string_view name) {
  std::vector<std::string_view> steps;
  for (const std::string_view step : data::split(name, '/')) {
    if (!step.empty() && step != ".") steps.push_back(step);
  }
  return steps;
}

std::string joined(const std::vector<std::string_view>& steps, std::size_t count) {
  std::string path;
  for (std::size_t at = 0; at < count; ++at) path.append(at ? "/" : "").append(steps[at]);
  return path;
}

/// A text in the script of the edition's language, and the script's name.
std::pair<std::string_view, std::string_view> scriptOf(const data::Edition& edition) {
  if (edition.language == "zh-cn") return {"简体中文", "simplified Chinese"};
  if (edition.language == "zh-tw") return {"繁體中文", "traditional Chinese"};
  if (edition.language == "vi-vn") return {"Tiếng Việt", "Vietnamese"};
  return {"한국어", "Korean"};
}

/// Refuses a run whose texts would all be drawn as empty boxes.
void requireFont(platform::Typesetter& typesetter, const data::Edition& edition) {
  const auto [sample, script] = scriptOf(edition);
  if (!typesetter.covers(sample)) {
    throw std::runtime_error(
        fmt::format("render: no font for {} ({}) was found, so every text would be drawn as empty boxes", script,
                    edition.language));
  }
}

/// The cores that this process may run on.
std::size_t coresAvailable() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (::sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return std::max(1U, std::thread::hardware_concurrency());
}

/// The threads that a render draws on at most. Each holds some 20 MB more, and the pictures kept of an art folder come
/// to 256 MB at most: past a dozen a render would gain little, and its memory would near 1 GB.
constexpr std::size_t kMostDrawingThreads = 12;
/// The heaps that the threads of a render share.
constexpr int kHeaps = 4;
/// The memory kept free for the drawing and font libraries under a limit on the process's addresses: some for the
/// font library's matching, and for each thread that draws, room for the two threads in which the text library
/// matches its fonts and for what a screen builds outside its picture.
constexpr std::size_t kKeptForMatching = std::size_t{16} << 20;
constexpr std::size_t kKeptForEachThread = std::size_t{20} << 20;

/// One file that the run writes: a screen's picture, or a contact sheet of the screens before it.
struct Piece {
  std::string name;
  std::size_t first = 0;  ///< For a sheet, the place of its first screen among the pieces.
  std::size_t count = 0;  ///< For a sheet, how many screens it shows; 0 for a screen.
  bool isSheet() const { return count > 0; }
};

/// The pieces in the order in which they are written and named: the screens of each sheet, then the sheet.
std::vector<Piece> piecesOf(const std::vector<std::string>& screens) {
  std::vector<Piece> pieces;
  for (std::size_t first = 0; first < screens.size(); first += ContactSheet::kCapacity) {
    const std::size_t count = std::min<std::size_t>(ContactSheet::kCapacity, screens.size() - first);
    const std::size_t place = pieces.size();
    for (std::size_t at = first; at < first + count; ++at) pieces.push_back({screens[at]});
    if (screens.size() > 1) {
      pieces.push_back({fmt::format("contact-{:02}", first / ContactSheet::kCapacity + 1), place, count});
    }
  }
  return pieces;
}

/// What a message calls a piece.
std::string named(const Piece& piece) {
  return piece.isSheet() ? "the contact sheet" : fmt::format("\"{}\"", data::brief(piece.name));
}

/// Refuses, before anything is written, two pieces of one run that would take the same file, or a piece whose file
/// another needs as a folder: the later would overwrite the earlier, or fail halfway through the run.
void refuseSharedFiles(const std::vector<Piece>& pieces) {
  std::map<std::string, const Piece*, std::less<>> files;    // file to the piece that takes it
  std::map<std::string, const Piece*, std::less<>> folders;  // folder to a piece below it
  for (const Piece& piece : pieces) {
    const std::vector<std::string_view> steps = fileSteps(piece.name);
    const std::string file = joined(steps, steps.size()) + ".png";
    if (const auto [held, added] = files.try_emplace(file, &piece); !added) {
      throw std::invalid_argument(fmt::format("render: {} and {} would both be written to {}", named(*held->second),
                                              named(piece), data::brief(file)));
    }
    for (std::size_t count = 1; count < steps.size(); ++count) folders.try_emplace(joined(steps, count), &piece);
  }
  for (const auto& [file, piece] : files) {
    if (const auto below = folders.find(file); below != folders.end()) {
      throw std::invalid_argument(fmt::format("render: {} would be written to {}, which {} needs as a folder",
                                              named(*piece), data::brief(file), named(*below->second)));
    }
  }
}

/// Refuses an output folder that is or lies inside a folder that the run reads, and a picture that would be written
/// inside one (where the output folder holds it): it would be mixed with the tables or the art, and could take the
/// name of a picture of the art.
void refuseReadFolders(const Options& options, const std::string& folder, const std::vector<Piece>& pieces) {
  const auto refuse = [&](const std::string& read, std::string_view what) {
    if (liesWithin(folder, read)) {
      throw std::invalid_argument(
          fmt::format("render: the output folder {} lies inside the {} folder {}, which a "
                      "run only reads",
                      data::shown(folder), what, data::shown(read)));
    }
    if (!liesWithin(read, folder)) return;
    for (const Piece& piece : pieces) {
      const std::vector<std::string_view> steps = fileSteps(piece.name);
      const std::filesystem::path file = std::filesystem::path(folder) / (joined(steps, steps.size()) + ".png");
      if (liesWithin(file, read)) {
        throw std::invalid_argument(
            fmt::format("render: {} would be written to {}, inside the {} folder {}, which a "
                        "run only reads",
                        named(piece), data::shown(file.string()), what, data::shown(read)));
      }
    }
  };
  refuse(options.dataFolder, "data");
  if (options.assetFolder) refuse(*options.assetFolder, "art");
}

/// What drawing a piece gave.
struct Drawn {
  Surface surface;  ///< A screen's, kept until its sheet is drawn.
  std::string png;
  std::exception_ptr error;
  bool done = false;
};

/// What one thread draws with: tables and a canvas of its own, and so a text context and font map of its own.
struct Bench {
  data::Tables tables;
  platform::Canvas canvas;
  const Sample* state;  ///< the run's, read alike by every thread
};

/// Draws the pieces of a run on every core, a piece at a time on each thread, and hands them over in their order. A
/// piece is taken only a few places ahead of the one being written, so that what waits to be written stays small.
class Drawing {
 public:
  Drawing(std::vector<Piece> pieces, std::vector<std::unique_ptr<Bench>> benches)
      : pieces_(std::move(pieces)), drawn_(pieces_.size()), benches_(std::move(benches)) {
    ahead_ = benches_.size() + ContactSheet::kCapacity;
    try {
      for (const auto& bench : benches_) threads_.emplace_back([this, own = bench.get()] { work(*own); });
    } catch (const std::system_error& error) {
      // Those that the system has started draw it all.
      if (threads_.empty()) {
        throw std::runtime_error(fmt::format("render: the system starts no thread to draw on: {}", error.what()));
      }
    } catch (...) {
      stop();
      throw;
    }
  }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  ~Drawing() { stop(); }

  /// Waits for the piece at a place, and gives its PNG; rethrows what went wrong in drawing it. Pieces are taken in
  /// order, and what they hold is let go once it is no longer needed.
  std::string take(std::size_t place) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return drawn_[place].done; });
    Drawn& drawn = drawn_[place];
    if (drawn.error) std::rethrow_exception(drawn.error);
    std::string png = std::move(drawn.png);
    // A screen's picture waits for its sheet.
    const Piece& piece = pieces_[place];
    for (std::size_t at = piece.first; at < piece.first + piece.count; ++at) drawn_[at].surface.reset();
    taken_ = place + 1;
    lock.unlock();
    changed_.notify_all();
    return png;
  }

 private:
  /// Lets the threads end once the pieces that they draw are drawn.
  void stop() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  /// A sheet whose screens are all drawn, and that no thread has taken; otherwise the next screen, if it is near
  /// enough to the piece being written.
  std::optional<std::size_t> nextPiece() {
    for (auto sheet = sheetsWaiting_.begin(); sheet != sheetsWaiting_.end(); ++sheet) {
      const Piece& piece = pieces_[*sheet];
      const bool ready = std::all_of(drawn_.begin() + static_cast<std::ptrdiff_t>(piece.first),
                                     drawn_.begin() + static_cast<std::ptrdiff_t>(piece.first + piece.count),
                                     [](const Drawn& drawn) { return drawn.done; });
      if (ready) {
        const std::size_t place = *sheet;
        sheetsWaiting_.erase(sheet);
        return place;
      }
    }
    while (next_ < pieces_.size() && pieces_[next_].isSheet()) sheetsWaiting_.push_back(next_++);
    if (next_ < pieces_.size() && next_ < taken_ + ahead_) return next_++;
    return std::nullopt;
  }

  void work(Bench& bench) {
    std::unique_lock lock(mutex_);
    while (true) {
      std::optional<std::size_t> place;
      changed_.wait(lock, [&] { return stopping_ || (place = nextPiece()).has_value(); });
      if (stopping_) return;
      const Piece& piece = pieces_[*place];
      Drawn made;
      std::vector<cairo_surface_t*> shown;
      bool failed = false;
      for (std::size_t at = piece.first; at < piece.first + piece.count; ++at) {
        shown.push_back(drawn_[at].surface.get());
        failed = failed || drawn_[at].error;
      }
      lock.unlock();
      try {
        if (failed) {
          // Not drawn: the run ends at the screen that failed, before it comes to this sheet.
        } else if (piece.isSheet()) {
          ContactSheet sheet =
              named(piece.name, [&] { return ContactSheet(bench.canvas.typesetter(), static_cast<int>(piece.count)); });
          for (std::size_t at = 0; at < shown.size(); ++at) sheet.add(shown[at], pieces_[piece.first + at].name);
          made.png = named(piece.name, [&] { return platform::encodePng(sheet.surface()); });
        } else {
          Preview preview(bench.tables, bench.canvas);
          preview.sample() = *bench.state;
          made.surface = picture(preview, piece.name);
          made.png = named(piece.name, [&] { return platform::encodePng(made.surface.get()); });
        }
      } catch (...) {
        made.error = std::current_exception();
      }
      lock.lock();
      made.done = true;
      drawn_[*place] = std::move(made);
      changed_.notify_all();
    }
  }

  const std::vector<Piece> pieces_;
  std::vector<Drawn> drawn_;
  std::vector<std::unique_ptr<Bench>> benches_;
  std::size_t ahead_ = 0;
  std::size_t next_ = 0;   ///< The first piece that no thread has taken, sheets apart.
  std::size_t taken_ = 0;  ///< The pieces handed over.
  std::vector<std::size_t> sheetsWaiting_;
  bool stopping_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::thread> threads_;
};

/// Of the threads had, those that leave the run room to draw in under a limit on the process's addresses. On one thread
/// every screen is drawn within some 310 MB of them; on several, some 360 MB and 60 MB a thread, for each holds
/// tables, a font map and pictures of its own; and each keeps room for the libraries.
std::size_t threadsWithinTheLimit(std::size_t had, std::size_t largestPicture) {
  constexpr std::size_t kShared = std::size_t{400} << 20;
  // Each thread also holds, while it draws, the largest picture of the art and a frame cut from it, or two pictures:
  // where the room is short, large art is drawn on fewer threads, down to one, which draws what one core draws.
  const std::size_t each = (std::size_t{80} << 20) + 2 * largestPicture;
  const std::optional<platform::AddressRoom> room = platform::addressRoom();
  if (!room) return had;
  return room->limit < kShared + 2 * each ? 1 : std::min(had, (room->limit - kShared) / each);
}

/// Makes every layout's description now, so that the threads that build layouts only read the catalogue.
void describeEveryLayout() {
  const layout::Catalogue& catalogue = layout::layouts();
  for (const std::string& path : catalogue.paths()) catalogue.at(path).prepare();
}

/// Loads now every table that can be loaded, so that the threads share them rather than each loading its own.
void loadEveryTable(data::Tables& tables) {
  for (const std::string_view name : data::tableNames()) {
    try {
      tables.load(fmt::format("data.{}", name));
    } catch (const data::DataError&) {
      // Said where a screen needs it, as on one core.
    }
  }
}

}  // namespace

/// How many of `wanted` threads the system lets this process draw on: as many as can be started and held at once, each
/// with room to draw in and for the short-lived threads in which the text library matches fonts, two at a time or
/// now and then more. One where only those of this thread can be had, and none where not even those can. The first
/// drawing thread is held to more room than the others: on busy cores the text library's threads outlive their work
/// and pile up, and a limit that leaves them too little room ends the run by the text library's abort, not a message.
ThreadsHad threadsToBeHad(std::size_t wanted) {
  constexpr std::size_t kFirst = 8;
  constexpr std::size_t kEach = 4;
  const auto drawing = [](std::size_t threads) {
    return threads < kFirst ? std::size_t{0} : 1 + (threads - kFirst) / kEach;
  };
  const std::size_t toHold = kFirst + (std::max<std::size_t>(wanted, 1) - 1) * kEach;
  constexpr std::size_t kRoom = std::size_t{64} << 20;  // reserved, never touched
  std::mutex mutex;
  std::condition_variable released;
  bool ending = false;
  std::vector<std::thread> held;
  std::vector<void*> room;
  bool memoryShort = false;
  try {
    while (held.size() < toHold) {
      if (held.empty() || (held.size() >= kFirst && (held.size() - kFirst) % kEach == 0)) {
        room.push_back(std::malloc(kRoom));
        if (!room.back()) {
          memoryShort = true;
          break;
        }
      }
      held.emplace_back([&] {
        void* volatile own = std::malloc(64);  // so that the heap of a thread is made now, as drawing makes it
        std::free(own);
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return ending; });
      });
    }
  } catch (const std::system_error&) {
    // The system refuses more: for its limit on threads, or, under a limit on the addresses, for want of room for
    // another thread's stack, which a smaller allocation than a stack then tells.
    constexpr std::size_t kStack = std::size_t{8} << 20;
    void* stack = platform::addressRoom() ? std::malloc(kStack) : nullptr;
    memoryShort = platform::addressRoom() && !stack;
    std::free(stack);
  }
  const std::size_t had = held.size();
  {
    const std::scoped_lock lock(mutex);
    ending = true;
  }
  released.notify_all();
  for (std::thread& thread : held) thread.join();
  for (void* each : room) std::free(each);
  return {drawing(had), memoryShort, had, kFirst};
}

ThreadsHad drawingThreadsToBeHad(std::size_t wanted) {
  // The threads share a few heaps: one for each, of 64 MB of addresses, would refuse threads under a low memory limit,
  // and hold more memory, for no gain in time. Under a limit on the addresses they share one, which grows as it is
  // used rather than by 64 MB at a time, so that no new heap takes at once the room kept for the libraries.
  mallopt(M_ARENA_MAX, platform::addressRoom() ? 1 : kHeaps);
  platform::keepForLibraries(kKeptForMatching + kKeptForEachThread);
  return threadsToBeHad(wanted);
}

std::string noThreadsToBeHad(std::string_view command, const ThreadsHad& had) {
  if (had.memoryShort) {
    const std::string taken = platform::addressesTaken();
    return fmt::format("{}: too little memory is left to start the threads that drawing texts needs{}{}", command,
                       taken.empty() ? "" : ": ", taken);
  }
  if (had.started == 0)
    return fmt::format("{}: the system starts none of the threads that drawing texts needs", command);
  return fmt::format("{}: the system starts {} of the {} threads that drawing texts needs at the least", command,
                     had.started, had.leastToDraw);
}

void renderCommand(const Options& options, const std::vector<std::string>& names, const std::string& folder,
                   std::ostream& out, bool folderPickedByProgram, std::string_view heading) {
  data::Tables tables = options.startedTables();
  // Before the text library starts, as it ends the process where it cannot start a thread of its own.
  const ThreadsHad had = drawingThreadsToBeHad(std::min(coresAvailable(), kMostDrawingThreads));
  if (had.count == 0) throw std::runtime_error(noThreadsToBeHad("render", had));
  const std::size_t threadsHad = had.count;
  platform::Canvas canvas(options.assetFolder);
  const std::vector<std::string> screens = expand(names, Preview(tables, canvas));
  refuseEscapes(screens, folder);
  const std::vector<Piece> pieces = piecesOf(screens);
  refuseSharedFiles(pieces);
  refuseReadFolders(options, folder, pieces);
  requireFont(canvas.typesetter(), tables.edition());
  const OutputFolder output = [&] {
    try {
      return OutputFolder(folder, folderPickedByProgram ? OutputFolder::NamedBy::Program : OutputFolder::NamedBy::User);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("render: {}", error.what()));
    }
  }();
  // Before anything is drawn, so that a run that cannot write all its pictures writes none.
  for (const Piece& piece : pieces) {
    try {
      output.check(piece.name + ".png");
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("render: {}", error.what()));
    }
  }
  out << heading;
  const auto write = [&](const std::string& png, const std::string& name) {
    try {
      out << output.write(png, name + ".png") << '\n';
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("render: {}", error.what()));
    }
  };

  // On any number of cores the tables are read in one order, so that those past the bytes that a run may read are the
  // same.
  loadEveryTable(tables);
  const Sample state = stateNamed(options.state, tables);
  // An art folder of large pictures is drawn on fewer threads, so that each keeps its largest pictures rather than
  // decoding them again, and the memory that they take does not grow with the cores.
  const std::size_t largestPicture = options.assetFolder ? platform::largestPictureBytes(*options.assetFolder) : 0;
  const std::size_t threadsForArt =
      options.assetFolder ? platform::poolsForPictures(threadsHad, largestPicture) : threadsHad;
  const std::size_t threads =
      std::min({threadsWithinTheLimit(threadsHad, largestPicture), threadsForArt, screens.size()});
  if (threads <= 1) {
    // Each picture goes onto its sheet as soon as it is drawn, so that only one is held at a time.
    std::optional<ContactSheet> sheet;
    for (std::size_t place = 0; place < pieces.size(); ++place) {
      const Piece& piece = pieces[place];
      if (piece.isSheet()) {
        write(named(piece.name, [&] { return platform::encodePng(sheet->surface()); }), piece.name);
        sheet.reset();
        continue;
      }
      Preview preview(tables, canvas);
      preview.sample() = state;
      const Surface drawn = picture(preview, piece.name);
      write(named(piece.name, [&] { return platform::encodePng(drawn.get()); }), piece.name);
      if (pieces.size() == 1) continue;
      if (!sheet) {
        const auto own = std::find_if(pieces.begin() + static_cast<std::ptrdiff_t>(place), pieces.end(),
                                      [](const Piece& later) { return later.isSheet(); });
        named(own->name, [&] { sheet.emplace(canvas.typesetter(), static_cast<int>(own->count)); });
      }
      sheet->add(drawn.get(), piece.name);
    }
    return;
  }

  platform::keepForLibraries(kKeptForMatching + threads * kKeptForEachThread);
  describeEveryLayout();
  std::vector<std::unique_ptr<Bench>> benches;
  for (std::size_t made = 0; made < threads; ++made) {
    std::unique_ptr<Bench> bench(new Bench{data::Tables(options.dataFolder, options.edition),
                                           platform::Canvas(options.assetFolder, static_cast<int>(threads), &canvas),
                                           &state});
    bench->tables.share(tables, [](std::string_view) { return true; });
    bench->tables.readWithin(tables);
    benches.push_back(std::move(bench));
  }
  Drawing drawing(pieces, std::move(benches));
  for (std::size_t place = 0; place < pieces.size(); ++place) write(drawing.take(place), pieces[place].name);
}

}  // namespace keel::app
