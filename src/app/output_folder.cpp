#include "app/output_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/text/utf8.h"

namespace keel::app {
namespace {

/// What went wrong, in the system's own words.
std::runtime_error failure(const std::string& file, int error) {
  return std::runtime_error(fmt::format("{}: cannot be written: {}", file, std::strerror(error)));
}

/// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int value;
  explicit Descriptor(int value) : value(value) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (value >= 0) ::close(value);
  }
};

std::vector<std::string_view> stepsOf(std::string_view name) {
  std::vector<std::string_view> steps;
  for (std::size_t cut = name.find('/'); cut != std::string_view::npos; cut = name.find('/')) {
    if (cut > 0) steps.push_back(name.substr(0, cut));
    name.remove_prefix(cut + 1);
  }
  steps.push_back(name);
  return steps;
}

/// Refuses an entry that exists and is a link, or that is not of the kind needed.
void refuseEntry(int folder, std::string_view step, const std::string& place, bool isFolder) {
  struct stat entry {};
  if (::fstatat(folder, std::string(step).c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return;
    throw failure(place, errno);
  }
  if (S_ISLNK(entry.st_mode)) {
    throw std::runtime_error(
        fmt::format("{} is a link: nothing is written through a link, so that nothing lands "
                    "outside the output folder",
                    place));
  }
  if (isFolder && !S_ISDIR(entry.st_mode)) throw std::runtime_error(fmt::format("{} is not a folder", place));
  if (!isFolder && S_ISDIR(entry.st_mode)) throw std::runtime_error(fmt::format("{} is a folder", place));
}

/// Writes all the bytes, and returns 0 or what went wrong.
int writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

OutputFolder::OutputFolder(std::string path, NamedBy namedBy) : path_(std::move(path)), descriptor_(-1) {
  if (path_.empty()) throw std::invalid_argument("the output folder is empty");
  // A write past the size that the system lets a file have would end the run at once, with no word and a
  // half-written file left; ignored, the write fails and is reported as any other.
  std::signal(SIGXFSZ, SIG_IGN);
  while (path_.size() > 1 && path_.ends_with('/')) path_.pop_back();
  std::error_code error;
  const bool own = namedBy == NamedBy::Program;
  if (own) {
    // Only the folder's own name is looked at: the folder that holds it is the user's.
    struct stat entry {};
    if (::lstat(path_.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
      throw std::runtime_error(
          fmt::format("{} is a link: pictures are written only into a folder that stands there, "
                      "so that none lands elsewhere",
                      data::shown(path_)));
    }
    if (::mkdir(path_.c_str(), 0777) != 0 && errno != EEXIST) {
      throw std::runtime_error(fmt::format("{}: cannot be written: {}", data::shown(path_), std::strerror(errno)));
    }
  } else {
    std::filesystem::create_directories(path_, error);
  }
  if (error) throw std::runtime_error(fmt::format("{}: cannot be written: {}", data::shown(path_), error.message()));
  // A link put in the place of the program's own folder since is not followed either.
  descriptor_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (own ? O_NOFOLLOW : 0));
  if (descriptor_ < 0 && own && (errno == ELOOP || errno == ENOTDIR)) {
    throw std::runtime_error(fmt::format("{} is {}: pictures are written only into a folder that stands there",
                                         data::shown(path_), errno == ELOOP ? "a link" : "not a folder"));
  }
  if (descriptor_ < 0) {
    throw std::runtime_error(fmt::format("{}: cannot be written: {}", data::shown(path_), std::strerror(errno)));
  }
}

OutputFolder::~OutputFolder() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void OutputFolder::check(std::string_view name) const {
  const std::vector<std::string_view> steps = stepsOf(name);
  std::string place = path_;
  std::string folder;
  for (std::size_t at = 0; at < steps.size(); ++at) {
    place += '/';
    place += steps[at];
    const bool last = at + 1 == steps.size();
    refuseEntry(descriptor_, folder + std::string(steps[at]), data::shown(place), !last);
    folder += std::string(steps[at]) + '/';
  }
}

std::string OutputFolder::write(std::string_view bytes, std::string_view name) const {
  const std::vector<std::string_view> steps = stepsOf(name);
  std::string place = path_;
  Descriptor folder(::dup(descriptor_));
  if (folder.value < 0) throw failure(data::shown(place), errno);
  for (std::size_t at = 0; at + 1 < steps.size(); ++at) {
    place += '/';
    place += steps[at];
    const std::string step(steps[at]);
    if (::mkdirat(folder.value, step.c_str(), 0777) != 0 && errno != EEXIST) throw failure(data::shown(place), errno);
    refuseEntry(folder.value, step, data::shown(place), true);
    // A link put in its place since is not followed either.
    Descriptor inner(::openat(folder.value, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (inner.value < 0) throw failure(data::shown(place), errno);
    std::swap(folder.value, inner.value);
  }
  const std::string leaf(steps.back());
  place += '/';
  place += leaf;
  const std::string file = data::shown(place);
  refuseEntry(folder.value, leaf, file, false);

  // Written beside under a name of its own, then put in place at once: a failed write leaves nothing, and a link or a
  // second name of the old file is replaced, not written through.
  static std::atomic<unsigned> parts{0};
  std::string part;
  Descriptor out(-1);
  for (int attempt = 0; out.value < 0; ++attempt) {
    part = fmt::format(".{}.{}-{}.part", leaf, ::getpid(), parts++);
    out.value = ::openat(folder.value, part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out.value < 0 && (errno != EEXIST || attempt == 100)) throw failure(file, errno);
  }
  int error = writeAll(out.value, bytes);
  if (error == 0 && ::close(std::exchange(out.value, -1)) != 0) error = errno;
  if (error == 0 && ::renameat(folder.value, part.c_str(), folder.value, leaf.c_str()) != 0) error = errno;
  if (error == 0) return place;

  ::unlinkat(folder.value, part.c_str(), 0);
  throw failure(file, error);
}

}  // namespace keel::app
