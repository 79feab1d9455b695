#include "data/table.h"

#include "data/amounts.h"
#include "data/text/utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <unordered_map>

namespace keel::data {
namespace {

constexpr std::string_view kLoadPrefix = "data.";
constexpr std::string_view kLoader = "data.RequireAllConfig";

using Catalogue = std::map<std::string_view, const TableInfo*>;

Catalogue& listedTables() {
  static Catalogue tables;
  return tables;
}

/// The row of a table that is in the load order but that no feature reads yet: it has no fields.
struct OpenRow {};
KEEL_FIELDS(OpenRow, );

/// The tables listed so far, and those of the load order that none lists. Tables listed after a first look, by a
/// program that looks before all its files have started, are taken in at the next. Tables are listed before main, so
/// the threads of a game that look at once find them under the lock, and after that only read.
const Catalogue& catalogue() {
  static std::map<std::string_view, Table<OpenRow>> open;
  static Catalogue all;
  static std::mutex filling;
  static std::atomic<std::size_t> listed = std::numeric_limits<std::size_t>::max();
  if (listed.load(std::memory_order_acquire) != listedTables().size()) {
    const std::scoped_lock lock(filling);
    if (listed.load(std::memory_order_relaxed) != listedTables().size()) {
      all = listedTables();
      for (const std::string_view name : loadOrder()) {
        if (!all.contains(name)) all[name] = &open.try_emplace(name, name, CountedFrom{1}).first->second;
      }
      listed.store(listedTables().size(), std::memory_order_release);
    }
  }
  return all;
}

}  // namespace

Listed::Listed(std::initializer_list<const TableInfo*> tables) {
  for (const TableInfo* table : tables) {
    if (!listedTables().emplace(table->name(), table).second) {
      throw std::logic_error(fmt::format("{} is listed twice", table->name()));
    }
  }
}

const TableInfo* findTable(std::string_view name) {
  const auto found = catalogue().find(name);
  return found == catalogue().end() ? nullptr : found->second;
}

std::vector<std::string_view> tableNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, table] : catalogue()) names.push_back(name);
  return names;
}

struct Tables::Budget {
  std::mutex mutex;
  /// Each file read, by the path that it resolves to, and the most bytes that it has held when read.
  std::unordered_map<std::string, std::uintmax_t> counted;
  std::uintmax_t bytes = 0;
};

struct Tables::Guard {
  mutable std::shared_mutex mutex;
  std::thread::id holder;  ///< The thread that loads or changes the tables, while `holds` is above 0.
  int holds = 0;           ///< Its holds, one inside another.
  /// The tables went to another registry. A guard outlives the move, so that a thread that waits on it meanwhile is
  /// then refused in words rather than left with a lock that is gone.
  std::atomic<bool> movedFrom = false;
  std::thread::id owner;  ///< The thread that made the registry, or last moved tables into it.
  mutable std::atomic<bool> readElsewhere = false;  ///< Another thread has looked tables up since then.
};

namespace {

constexpr std::string_view kMovedFrom =
    "a registry of tables that was moved from cannot be used; use the one it was moved to";

}  // namespace

Tables::Tables(std::string folder, Edition edition)
    : folder_(std::move(folder)),
      edition_(std::move(edition)),
      budget_(std::make_shared<Budget>()),
      guard_(std::make_unique<Guard>()) {
  guard_->owner = std::this_thread::get_id();
}

Tables::Tables(Tables&& other) : guard_(std::make_unique<Guard>()) {
  guard_->owner = std::this_thread::get_id();
  *this = std::move(other);
}

Tables& Tables::operator=(Tables&& other) {
  if (this == &other) return *this;
  // Both are locked throughout: a thread that looks either up meanwhile waits for the move, then finds the new tables
  // or is refused in words.
  std::unique_lock mine(guard_->mutex, std::defer_lock);
  std::unique_lock theirs(other.guard_->mutex, std::defer_lock);
  std::lock(mine, theirs);
  if (other.guard_->movedFrom) throw DataError(std::string(kMovedFrom));
  // One moved from may be given another's tables anew.
  for (const Guard* guard : {other.guard_.get(), guard_.get()}) {
    if (guard->holds > 0) throw DataError("a registry of tables cannot be moved while it is loading or changing");
  }
  // Rows of the tables replaced that another thread looked up may still be read there: those are kept for as long as
  // the registry lives, as `put` keeps what it replaces.
  std::vector<std::shared_ptr<void>> kept = std::move(replaced_);
  const std::thread::id self = std::this_thread::get_id();
  // A thread that moves in tables on a registry that another thread made or last moved into cannot know what that
  // thread holds, so the tables are kept then too.
  if (guard_->readElsewhere || guard_->owner != self) {
    for (auto& [name, value] : loaded_) kept.push_back(std::move(value));
  }
  folder_ = std::move(other.folder_);
  edition_ = std::move(other.edition_);
  switchedToEdition_ = other.switchedToEdition_;
  loaded_ = std::move(other.loaded_);
  other.loaded_.clear();
  replaced_ = std::move(other.replaced_);
  other.replaced_.clear();
  replaced_.insert(replaced_.end(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
  failed_ = std::move(other.failed_);
  other.failed_.clear();
  budget_ = std::move(other.budget_);
  watcher_ = std::move(other.watcher_);
  guard_->movedFrom = false;
  // The tables moved in were looked up elsewhere too where the thread that made or last moved into theirs is another.
  guard_->readElsewhere = other.guard_->readElsewhere.load() || other.guard_->owner != self;
  guard_->owner = self;
  other.guard_->movedFrom = true;
  return *this;
}

Tables::~Tables() = default;

Tables::Guard& Tables::guard() const {
  if (guard_->movedFrom) throw DataError(std::string(kMovedFrom));
  return *guard_;
}

void Tables::refuseOthers(const Guard& guard) const {
  if (guard.movedFrom) throw DataError(std::string(kMovedFrom));
  const std::thread::id self = std::this_thread::get_id();
  if (self != guard.owner && !guard.readElsewhere.load(std::memory_order_relaxed)) {
    guard.readElsewhere.store(true, std::memory_order_relaxed);
  }
  if (guard.holds > 0 && guard.holder != self) {
    throw DataError(
        "the tables are being loaded or changed on another thread: a registry that threads share is started up, and "
        "any table loaded later, while the others leave it be");
  }
}

Tables::Hold::Hold(const Tables& tables) : guard_(tables.guard()) {
  const std::unique_lock lock(guard_.mutex);
  tables.refuseOthers(guard_);
  guard_.holder = std::this_thread::get_id();
  ++guard_.holds;
}

Tables::Hold::~Hold() {
  const std::unique_lock lock(guard_.mutex);
  if (--guard_.holds == 0) guard_.holder = {};
}

Edition Tables::edition() const {
  const Guard& guard = this->guard();
  const std::shared_lock lock(guard.mutex);
  refuseOthers(guard);
  return edition_;
}

bool Tables::switchedToEdition() const {
  const Guard& guard = this->guard();
  const std::shared_lock lock(guard.mutex);
  refuseOthers(guard);
  return switchedToEdition_;
}

bool Tables::isLoaded(const TableInfo& table) const {
  const Guard& guard = this->guard();
  const std::shared_lock lock(guard.mutex);
  refuseOthers(guard);
  return loaded_.contains(table.name());
}

void Tables::readWithin(const Tables& other) {
  const Hold held(*this);
  if (&other == this) return;
  const Guard& theirs = other.guard();
  const std::shared_lock lock(theirs.mutex);
  other.refuseOthers(theirs);
  budget_ = other.budget_;
}

void Tables::load(std::string_view loadName) {
  if (loadName == kLoader) {
    for (const std::string_view name : loadOrder()) loadOnce(*findTable(name));
    return;
  }
  const TableInfo* table = loadName.starts_with(kLoadPrefix) ? findTable(loadName.substr(kLoadPrefix.size())) : nullptr;
  if (!table) throw DataError(fmt::format("no table has the load name \"{}\"", brief(loadName)));
  loadOnce(*table);
}

std::string Tables::fileOf(const TableInfo& table) const {
  const Guard& guard = this->guard();
  const std::shared_lock lock(guard.mutex);
  if (guard.movedFrom) throw DataError(std::string(kMovedFrom));
  return (std::filesystem::path(folder_) / fmt::format("{}.json", table.name())).string();
}

std::string Tables::readFile(const TableInfo& table) {
  const Hold held(*this);
  const std::string path = fileOf(table);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw DataError(fmt::format("{}: {}", shown(path), error.message()));
  // A table is read from the folder given, and a link in it may stand for another file of the folder, but not for
  // one elsewhere. What is read is the file that was found inside.
  const std::filesystem::path inside = std::filesystem::canonical(path, error);
  if (error) throw DataError(fmt::format("{}: {}", shown(path), error.message()));
  const std::filesystem::path home = std::filesystem::canonical(folder_.empty() ? "." : folder_, error);
  if (error) throw DataError(fmt::format("{}: {}", shown(path), error.message()));
  if (std::ranges::mismatch(home, inside).in1 != home.end()) {
    throw DataError(fmt::format("{}: is a link that leads out of the data folder", shown(path)));
  }
  if (size > kMostTableBytes) {
    throw DataError(
        fmt::format("{}: {} bytes are more than a table may have ({})", shown(path), size, kMostTableBytes));
  }
  {
    // A file counts once, at the most that it has held, however many registries read it and however often: a table
    // read again after a patch adds only what it has grown by. Files of one name in two folders are two files.
    const std::scoped_lock lock(budget_->mutex);
    std::uintmax_t& counted = budget_->counted[inside.string()];
    const std::uintmax_t grown = size > counted ? size - counted : 0;
    if (budget_->bytes + grown > kMostDataBytes) {
      if (counted == 0) budget_->counted.erase(inside.string());
      throw DataError(fmt::format("{}: the tables read come to more than {} bytes", shown(path), kMostDataBytes));
    }
    budget_->bytes += grown;
    counted += grown;
  }
  std::string bytes(size, '\0');
  if (!std::ifstream(inside, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    throw DataError(fmt::format("{}: cannot be read", shown(path)));
  }
  return bytes;
}

void Tables::share(const Tables& other, const std::function<bool(std::string_view)>& keep) {
  const Hold held(*this);
  const std::shared_lock lock(other.guard().mutex);
  other.refuseOthers(other.guard());
  for (const auto& [name, value] : other.loaded_) {
    if (keep(name)) loaded_.insert_or_assign(name, value);
  }
}

void Tables::watch(std::function<void(std::string_view)> watcher) {
  const Hold held(*this);
  if (watching_) throw DataError("a watcher of the tables cannot set another while it runs");
  watcher_ = std::move(watcher);
}

void Tables::notify(std::string_view name) const {
  if (!watcher_ || watching_) return;
  watching_ = true;
  try {
    watcher_(name);
  } catch (...) {
    watching_ = false;
    throw;
  }
  watching_ = false;
}

const void* Tables::loadOnce(const TableInfo& table) {
  {
    // Formulas ask for their tables on every call, so a loaded one is found with one look, by any number of threads
    // together once no thread loads.
    const Guard& guard = this->guard();
    const std::shared_lock lock(guard.mutex);
    refuseOthers(guard);
    if (!watcher_) {
      if (const auto found = loaded_.find(table.name()); found != loaded_.end()) return found->second.get();
      if (const auto failed = failed_.find(table.name()); failed != failed_.end()) throw TableFailed(failed->second);
    }
  }
  // A load, and a watcher, are for one thread at a time.
  const Hold held(*this);
  notify(table.name());
  if (const auto found = loaded_.find(table.name()); found != loaded_.end()) return found->second.get();
  if (const auto failed = failed_.find(table.name()); failed != failed_.end()) throw TableFailed(failed->second);
  ++loading_;
  try {
    std::shared_ptr<void> loaded = table.load(*this);
    refuseNegativeAmounts(table, loaded.get(), fileOf(table));
    loaded_.emplace(table.name(), std::move(loaded));
    --loading_;
  } catch (const NotLoadedYet&) {
    --loading_;
    throw;
  } catch (const DataError& error) {
    --loading_;
    // Not read again: a second reading would only fail again.
    failed_.emplace(table.name(), error.what());
    throw TableFailed(error.what());
  } catch (...) {
    --loading_;
    throw;
  }
  return loadedValue(table);
}

void* Tables::loadedValue(const TableInfo& table) const {
  const Guard& guard = this->guard();
  std::shared_lock lock(guard.mutex);
  refuseOthers(guard);
  std::optional<Hold> held;
  if (watcher_) {
    lock.unlock();
    held.emplace(*this);
    notify(table.name());
  }
  const auto found = loaded_.find(table.name());
  if (found != loaded_.end()) return found->second.get();
  if (const auto failed = failed_.find(table.name()); failed != failed_.end()) throw TableFailed(failed->second);
  throw NotLoadedYet(fmt::format("{} must be loaded first", table.name()));
}

}  // namespace keel::data
