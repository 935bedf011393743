#pragma once

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace quorvi {

// What a start does to the services' data file before opening it. A missing file is made from the
// seed in a file of its own and linked into place; a file made from another seed is set aside with
// its log (platform.sqlite.older, then .older-2, ..., never over an earlier one) and made afresh,
// and so is a log left without its file. Every step leaves a folder the next start takes up: a
// set-aside a kill interrupted is finished under the name it had begun to use, and a seeding file
// nobody holds locked any more is removed.
class DataFileStart {
  public:
    static constexpr std::string_view kFileName = "platform.sqlite";

    // Makes folder/platform.sqlite ready to open. Throws std::runtime_error, changing nothing, when
    // the file cannot be seeded, when the folder or the file is marked read-only, and when another
    // process is writing a file that would be set aside.
    static void prepare(const std::filesystem::path& folder);

    // Opens an SQLite file with the busy time-out every connection to the data file uses; throws
    // std::runtime_error when it cannot.
    static sqlite3* openFile(const std::filesystem::path& file, int flags);

    // Test hook: called after each change a start makes in the folder (a name linked or removed,
    // the seed written), so a test can end the process at each step as a kill -9 would.
    static void setStepHook(void (*hook)());
};

}  // namespace quorvi
