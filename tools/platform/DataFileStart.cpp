#include "DataFileStart.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "SeedSql.h"

namespace quorvi {

namespace {

sqlite3* openFile(const std::filesystem::path& file, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    return DataFileStart::openFile(file, flags);
}

// Names the seed a database was made from (its user_version), so a file from an older seed,
// whose tables the services no longer match, is set aside rather than failing request by request.
int seedVersion() {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : SeedSql::text()) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash & 0x7fffffffu) | 1;
}

// The files SQLite keeps beside a database. They hold part of it: one left beside a fresh
// database of the same name would be read into it.
constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path named = file;
    named += std::string(suffix);
    return named;
}

bool present(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

bool companionPresent(const std::filesystem::path& file) {
    return std::ranges::any_of(kCompanions, [&](std::string_view suffix) { return present(withSuffix(file, suffix)); });
}

// A file or folder marked read-only is left as it is, even by a process that could write it anyway.
bool writable(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(path.c_str(), W_OK) == 0;
}

void refuseReadOnly(const std::filesystem::path& file) {
    for (std::string_view suffix : {std::string_view(), kCompanions[0], kCompanions[1], kCompanions[2]}) {
        const std::filesystem::path part = withSuffix(file, suffix);
        if (present(part) && !writable(part))
            throw std::runtime_error(part.string() + " is read-only; make it writable or move it away, and start again");
    }
}

// The test hook DataFileStart::setStepHook sets.
void (*stepHook)() = nullptr;

// One change a start made in the folder.
void stepDone() {
    if (stepHook) stepHook();
}

bool sameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
    std::error_code error;
    return present(one) && present(other) && std::filesystem::equivalent(one, other, error);
}

std::filesystem::path asideName(const std::filesystem::path& file, int n) {
    return withSuffix(file, n == 1 ? ".older" : ".older-" + std::to_string(n));
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The highest n of the .older names (.older being 1) any file in the folder bears; 0 for none.
int highestAside(const std::filesystem::path& file) {
    const std::string older = file.filename().string() + ".older";
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(older)) continue;
        name.erase(0, older.size());
        for (std::string_view suffix : kCompanions) {
            if (name.ends_with(suffix)) {
                name.erase(name.size() - suffix.size());
                break;
            }
        }
        if (name.empty()) highest = std::max(highest, 1);
        else if (name[0] == '-' && name.size() <= 7 && allDigits(std::string_view(name).substr(1)))
            highest = std::max(highest, std::stoi(name.substr(1)));
    }
    return highest;
}

// The .older name a set-aside of file that was interrupted had begun to use: the one already
// holding the database or, for a log left without its database, a part of that log.
std::optional<std::filesystem::path> begunAside(const std::filesystem::path& file) {
    const bool hasDatabase = present(file);
    const int highest = highestAside(file);
    for (int n = 1; n <= highest; ++n) {
        const std::filesystem::path aside = asideName(file, n);
        const auto holdsPart = [&](std::string_view suffix) {
            return sameFile(withSuffix(file, suffix), withSuffix(aside, suffix));
        };
        if (hasDatabase ? holdsPart("") : std::ranges::any_of(kCompanions, holdsPart)) return aside;
    }
    return std::nullopt;
}

// Whether that set-aside had begun removing the old names: part of the log is then only under
// the new name, and the database left under the old one would be read without it.
bool removalBegun(const std::filesystem::path& file, const std::filesystem::path& aside) {
    return std::ranges::any_of(kCompanions, [&](std::string_view suffix) {
        const std::filesystem::path kept = withSuffix(aside, suffix);
        return present(kept) && !sameFile(withSuffix(file, suffix), kept);
    });
}

// Every part gets its new name before any loses its old one, and the database loses its last, so
// an interruption never leaves an old log beside a fresh database; a part already under its new
// name keeps it, and a name another file holds is never taken.
void moveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    for (std::string_view suffix : {std::string_view(), kCompanions[0], kCompanions[1], kCompanions[2]}) {
        const std::filesystem::path from = withSuffix(file, suffix);
        const std::filesystem::path to = withSuffix(aside, suffix);
        if (!present(from)) continue;
        if (::link(from.c_str(), to.c_str()) == 0) {
            stepDone();
            continue;
        }
        const int failure = errno;
        if (failure == EEXIST && sameFile(from, to)) continue;
        throw std::runtime_error("cannot set " + from.string() + " aside as " + to.string() + ": " +
                                 std::strerror(failure) + "; nothing was removed");
    }
    for (std::string_view suffix : {kCompanions[0], kCompanions[1], kCompanions[2], std::string_view()}) {
        const std::filesystem::path from = withSuffix(file, suffix);
        if (::unlink(from.c_str()) == 0) {
            stepDone();
            continue;
        }
        const int failure = errno;
        if (failure != ENOENT)
            throw std::runtime_error("cannot remove " + from.string() + " after keeping it as " +
                                     withSuffix(aside, suffix).string() + ": " + std::strerror(failure));
    }
}

// Gives the database and its companions the name an interrupted set-aside of them had begun to
// use, or else the first free one of platform.sqlite.older, .older-2, ..., never an earlier one's;
// a reader still holding the files goes on with them under their new names.
std::filesystem::path setAside(const std::filesystem::path& file) {
    std::optional<std::filesystem::path> aside = begunAside(file);
    for (int n = 1; !aside; ++n) {
        const std::filesystem::path free = asideName(file, n);
        if (!present(free) && !companionPresent(free)) aside = free;
    }
    moveAside(file, *aside);
    return *aside;
}

enum class Inspection { current, setAside, changed };

// Sets the file aside when an older seed made it. A writer of another process holds it back:
// moved under it, the writer would go on in the set-aside file while this one starts afresh, so
// the start is refused instead.
Inspection setAsideIfOlder(const std::filesystem::path& file, std::filesystem::path& aside) {
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(openFile(file, SQLITE_OPEN_READWRITE), &sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    const bool isDatabase = sqlite3_prepare_v2(db.get(), "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
                            sqlite3_step(statement) == SQLITE_ROW;
    const int version = isDatabase ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (version == seedVersion()) return Inspection::current;
    refuseReadOnly(file);
    if (isDatabase) {
        const int begun = sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (begun == SQLITE_BUSY || begun == SQLITE_LOCKED)
            throw std::runtime_error(file.string() + " was made from an older seed and another process is writing it "
                                     "(a quorvi-platform still running on this folder?); stop that and start again");
    }
    int moved = 0;
    sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    // Another server starting on this folder set it aside first.
    if (moved) return Inspection::changed;
    aside = setAside(file);
    // Closed under its new name, the old file is neither checkpointed nor has its log removed.
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return Inspection::setAside;
}

constexpr std::string_view kSeeding = ".seeding-";

// Removes a seeding file with the files SQLite keeps beside it, its database last.
void removeSeeding(const std::filesystem::path& seeding) {
    for (std::string_view suffix : kCompanions) ::unlink(withSuffix(seeding, suffix).c_str());
    ::unlink(seeding.c_str());
}

bool sameInode(int descriptor, const std::filesystem::path& path) {
    struct stat held {}, named {};
    return ::fstat(descriptor, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// A seeding file stays locked by the process making it until it is placed and its name removed.
class SeedingLock {
  public:
    // Makes and locks the seeding file. A start clearing abandoned ones may remove the name
    // between the two, so it is made again until the name holds the locked file.
    explicit SeedingLock(const std::filesystem::path& seeding) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            removeSeeding(seeding);  // one of a process that had this id before
            descriptor_ = ::open(seeding.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX) != 0) {
                const int failure = errno;
                throw std::runtime_error("cannot make " + seeding.string() + ": " + std::strerror(failure));
            }
            if (sameInode(descriptor_, seeding)) return;
            ::close(descriptor_);
            descriptor_ = -1;
        }
        throw std::runtime_error("cannot make " + seeding.string() + ": other processes keep removing it");
    }
    ~SeedingLock() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    SeedingLock(const SeedingLock&) = delete;
    SeedingLock& operator=(const SeedingLock&) = delete;

  private:
    int descriptor_ = -1;
};

// A seeding file no process holds locked was left by one that died midway; no one else would
// ever finish or remove it.
void removeAbandonedSeedings(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + std::string(kSeeding);
    std::vector<std::filesystem::path> seedings;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && allDigits(std::string_view(name).substr(prefix.size())))
            seedings.push_back(entry.path());
    }
    for (const std::filesystem::path& seeding : seedings) {
        const int descriptor = ::open(seeding.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor < 0) continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && sameInode(descriptor, seeding)) {
            removeSeeding(seeding);
            std::cerr << "quorvi-platform: removed " << seeding.string() << ", left by a start that was stopped\n";
        }
        ::close(descriptor);
    }
}

// Seeds a file of its own and links it into place, so an interrupted seeding never leaves a
// half-filled database behind and a database another process placed meanwhile is never
// replaced; false when one was there first.
bool seed(const std::filesystem::path& file) {
    const std::filesystem::path seeding = withSuffix(file, std::string(kSeeding) + std::to_string(::getpid()));
    const SeedingLock lock(seeding);
    stepDone();
    sqlite3* db = openFile(seeding);
    const std::string script = "BEGIN;\n" + std::string(SeedSql::text());
    const std::string commit = "PRAGMA user_version = " + std::to_string(seedVersion()) + ";\nCOMMIT;";
    char* error = nullptr;
    int status = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error);
    if (status == SQLITE_OK) {
        stepDone();
        status = sqlite3_exec(db, commit.c_str(), nullptr, nullptr, &error);
    }
    if (status != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        sqlite3_close(db);
        removeSeeding(seeding);
        throw std::runtime_error("cannot seed " + file.string() + ": " + message);
    }
    sqlite3_close(db);
    stepDone();
    const bool placed = ::link(seeding.c_str(), file.c_str()) == 0;
    const int failure = errno;
    if (placed) stepDone();
    removeSeeding(seeding);
    stepDone();
    if (!placed && failure != EEXIST)
        throw std::runtime_error("cannot place the seeded " + file.string() + ": " + std::strerror(failure));
    return placed;
}

}  // namespace

void DataFileStart::prepare(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    if (!writable(folder))
        throw std::runtime_error("cannot write in " + folder.string() + "; make it writable and start again");
    const std::filesystem::path file = folder / kFileName;
    removeAbandonedSeedings(file);
    // Goes round again only when another process starting on this folder placed or moved the file meanwhile.
    for (int round = 0;; ++round) {
        if (round == 10) throw std::runtime_error("cannot settle " + file.string() + ": other processes keep changing it");
        std::filesystem::path aside;
        const std::optional<std::filesystem::path> begun = present(file) ? begunAside(file) : std::nullopt;
        if (begun && removalBegun(file, *begun)) {
            // A start that found the file older was stopped midway; its log is already only under the new
            // name, so opened now it would be read without it.
            moveAside(file, *begun);
            aside = *begun;
            std::cerr << "quorvi-platform: finished setting " << file.string() << " aside as " << aside.string()
                      << ", which a stopped start had begun; seeding afresh\n";
        } else if (present(file)) {
            const Inspection found = setAsideIfOlder(file, aside);
            if (found == Inspection::current) break;
            if (found == Inspection::changed) continue;
            std::cerr << "quorvi-platform: " << file.string() << " was made from an older seed; kept as "
                      << aside.string() << ", seeding afresh\n";
        } else if (companionPresent(file)) {
            aside = setAside(file);
            std::cerr << "quorvi-platform: the log of a removed " << file.string() << " was left behind; kept as "
                      << aside.string() << "-wal/-shm/-journal, seeding afresh\n";
        }
        if (seed(file)) break;
    }
    refuseReadOnly(file);
}

sqlite3* DataFileStart::openFile(const std::filesystem::path& file, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

void DataFileStart::setStepHook(void (*hook)()) {
    stepHook = hook;
}

}  // namespace quorvi
