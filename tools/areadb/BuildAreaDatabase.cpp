// Builds area.sqlite from the checked-in SQL text and fills the pinyin columns.
//
//   quorvi_areadb <area.sql> <pinyin_overrides.txt> <area.sqlite>
//
// Pinyin comes from ICU's Han-Latin transliteration, lower case without tones or
// separators ("zhengzhoushi"), with ü written as v. Han-Latin reads some
// polyphonic characters wrongly in place names, so names listed in the override
// file take their reading from there. The build fails on anything suspicious: an
// override naming no row, a reading that is not plain letters, a city whose code
// does not belong to its province, a province without cities or a duplicate name.

#include <sqlite3.h>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uclean.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The one error type the tool throws; main catches it, like any std::exception, and prints its
// text.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the whole file as bytes, so the UTF-8 SQL and names reach SQLite and ICU unchanged.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Accepts only a non-empty run of ASCII a to z; UTF-8 bytes fail as well, since they fall outside
// that range whether char is signed or not.
bool isPlainPinyin(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

// name -> pinyin, from lines "name syllable syllable ...".
std::map<std::string, std::string> readOverrides(const std::string& path) {
    // Syllables after the name are joined without spaces, so "zhong qing" becomes "zhongqing". A
    // name with no syllables leaves an empty reading and throws, while blank, whitespace-only and
    // # lines are skipped. The line number counts every line, skipped ones too, so errors point at
    // the right line.
    std::map<std::string, std::string> overrides;
    std::istringstream lines(readFile(path));
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, syllable, pinyin;
        words >> name;
        while (words >> syllable) pinyin += syllable;
        if (name.empty()) continue;
        if (!isPlainPinyin(pinyin)) {
            throw Failure(path + ":" + std::to_string(number) + ": reading must be lower-case letters");
        }
        if (!overrides.emplace(name, pinyin).second) {
            throw Failure(path + ":" + std::to_string(number) + ": " + name + " is listed twice");
        }
    }
    return overrides;
}

class PinyinReader {
  public:
    // Both ICU objects are built before status is checked once; ICU calls handed a failed status
    // return at once, so a failure in either shows up here.
    PinyinReader() {
        UErrorCode status = U_ZERO_ERROR;
        hanLatin_.reset(icu::Transliterator::createInstance("Han-Latin", UTRANS_FORWARD, status));
        nfd_ = icu::Normalizer2::getNFDInstance(status);
        if (U_FAILURE(status)) throw Failure(std::string("ICU: ") + u_errorName(status));
    }

    // Transliterates the name, then decomposes it with NFD so tone marks become separate combining
    // marks that the loop drops; a syllable lǜ decomposes to l, u, diaeresis and grave, and yields
    // lv.
    std::string read(const std::string& name) const {
        icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
        hanLatin_->transliterate(text);
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString decomposed = nfd_->normalize(text, status);
        if (U_FAILURE(status)) throw Failure(std::string("ICU: ") + u_errorName(status));

        std::string pinyin;
        for (int32_t i = 0; i < decomposed.length();) {
            UChar32 c = decomposed.char32At(i);
            i += U16_LENGTH(c);
            // The ü test must come before the mark test, because the diaeresis after u is itself a
            // non-spacing mark and would otherwise be dropped, leaving u.
            if (c == 'u' && i < decomposed.length() && decomposed.char32At(i) == 0x0308) {
                pinyin += 'v';  // ü, as typed on a keyboard
                ++i;
            } else if (c >= 'a' && c <= 'z') {
                pinyin += static_cast<char>(c);
            } else if (c >= 'A' && c <= 'Z') {
                pinyin += static_cast<char>(c - 'A' + 'a');
            } else if (c == ' ' || c == '\'' || u_charType(c) == U_NON_SPACING_MARK) {
                // Spaces and apostrophes between syllables are dropped, so separate words run
                // together.
                continue;
            } else {
                // Any other character, such as a digit, punctuation or a Han character the
                // transliterator left, fails the build instead of being skipped.
                throw Failure("no reading for a character of " + name);
            }
        }
        return pinyin;
    }

  private:
    std::unique_ptr<icu::Transliterator> hanLatin_;
    // Points at a normalizer owned by ICU; unlike the transliterator it is not freed here.
    const icu::Normalizer2* nfd_ = nullptr;
};

class Database {
  public:
    // sqlite3_open creates the file when it is missing; build removes any old temporary file
    // first, so the SQL text runs on an empty database.
    explicit Database(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw Failure("cannot create " + path);
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw Failure("SQL: " + message);
        }
    }

    // Rows of (integer, text) pairs.
    std::vector<std::pair<long long, std::string>> pairs(const std::string& sql) {
        std::vector<std::pair<long long, std::string>> rows;
        sqlite3_stmt* statement = prepare(sql);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 1);
            rows.emplace_back(sqlite3_column_int64(statement, 0),
                              text ? reinterpret_cast<const char*>(text) : "");
        }
        sqlite3_finalize(statement);
        return rows;
    }

    // Binds the texts to placeholders 1 to n in order and the key to n+1, so the statement must
    // put its key placeholder last; SQLITE_TRANSIENT makes SQLite copy each text.
    void update(const std::string& sql, const std::vector<std::string>& texts, long long key) {
        sqlite3_stmt* statement = prepare(sql);
        int index = 1;
        for (const std::string& text : texts) {
            sqlite3_bind_text(statement, index++, text.c_str(), -1, SQLITE_TRANSIENT);
        }
        sqlite3_bind_int64(statement, index, key);
        int result = sqlite3_step(statement);
        sqlite3_finalize(statement);
        // A single step must end in SQLITE_DONE; the statement is finalized before the check, so a
        // throw leaves no statement open.
        if (result != SQLITE_DONE) throw Failure("SQL: " + std::string(sqlite3_errmsg(db_)));
    }

  private:
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw Failure("SQL: " + std::string(sqlite3_errmsg(db_)));
        }
        return statement;
    }

    sqlite3* db_ = nullptr;
};

void build(const std::string& sqlPath, const std::string& overridesPath, const std::string& outPath) {
    const std::string sql = readFile(sqlPath);
    std::map<std::string, std::string> overrides = readOverrides(overridesPath);
    // Starts with every override name and crosses each off when a row uses it, so whatever remains
    // after the build names no row.
    std::set<std::string> unusedOverrides;
    for (const auto& [name, pinyin] : overrides) unusedOverrides.insert(name);

    PinyinReader reader;
    // Overrides win over the transliterator; either way the reading is non-empty plain letters,
    // which the first-letter code below relies on.
    auto pinyinOf = [&](const std::string& name) {
        auto found = overrides.find(name);
        if (found != overrides.end()) {
            unusedOverrides.erase(name);
            return found->second;
        }
        std::string pinyin = reader.read(name);
        if (!isPlainPinyin(pinyin)) throw Failure("no usable reading for " + name);
        return pinyin;
    };

    const std::string temporary = outPath + ".tmp";
    std::filesystem::remove(temporary);
    {
        // The scope closes the database before the file is renamed; on a throw the pinyin updates
        // stay uncommitted and main removes the temporary file.
        Database db(temporary);
        db.exec(sql);
        // The pinyin updates run in one transaction, after the SQL text has built and filled the
        // tables.
        db.exec("BEGIN");

        std::set<long long> provinces;
        for (const auto& [code, name] : db.pairs("select province_code, province_name from province")) {
            if (code < 100 || code > 999) throw Failure("province code out of form: " + name);
            provinces.insert(code);
            std::string pinyin = pinyinOf(name);
            // The first letter is the upper-case form of the reading's first letter, so a reading
            // "henan" gives H.
            std::string letter(1, static_cast<char>(pinyin[0] - 'a' + 'A'));
            db.update(
                "update province set province_full_pinyin = ?, province_first_letter = ? "
                "where province_code = ?",
                {pinyin, letter}, code);
        }

        std::set<std::string> cityNames;
        std::set<long long> provincesWithCities;
        for (const auto& [code, name] : db.pairs("select city_code, city_name from city")) {
            if (!cityNames.insert(name).second) throw Failure("city name listed twice: " + name);
            // A city code's leading three digits name its province, so 410100 counts toward
            // province 410.
            provincesWithCities.insert(code / 1000);
            db.update("update city set city_pinyin = ? where city_code = ?", {pinyinOf(name)}, code);
        }
        for (const auto& [code, province] :
             db.pairs("select city_code, cast(province_code as text) from city")) {
            // Province code is read back as text so it can be compared with the city code's
            // leading digits written out: city 410100 passes only against "410", and a code
            // outside 100001 to 999999 fails first.
            if (code < 100001 || code > 999999 || std::to_string(code / 1000) != province) {
                throw Failure("city code " + std::to_string(code) + " does not belong to province " +
                              province);
            }
            if (!provinces.count(code / 1000))
                throw Failure("city of unknown province: " + std::to_string(code));
        }
        for (long long province : provinces) {
            if (!provincesWithCities.count(province)) {
                throw Failure("province without cities: " + std::to_string(province));
            }
        }
        db.exec("COMMIT");
    }
    // This check runs after the commit but before the rename, so an unused override still keeps
    // the new database from reaching the output path.
    if (!unusedOverrides.empty())
        throw Failure("override for a name that is not in the data: " + *unusedOverrides.begin());
    // Renaming only at the end means the output path receives a database only when every check has
    // passed.
    std::filesystem::rename(temporary, outPath);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s area.sql pinyin_overrides.txt area.sqlite\n", argv[0]);
        // Status 2 marks wrong arguments, and 1 marks a failed build.
        return 2;
    }
    int status = 0;
    try {
        build(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvi_areadb: %s\n", error.what());
        std::filesystem::remove(std::string(argv[3]) + ".tmp");
        status = 1;
    }
    // Runs after build has returned, so the reader's transliterator is already destroyed when ICU
    // frees its caches.
    u_cleanup();
    return status;
}
