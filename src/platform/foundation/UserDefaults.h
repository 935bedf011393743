#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace platform {

class SerialQueue;

// Settings kept as one JSON file in Paths::preferences(). Every change is
// saved off the calling thread on the defaults' own writer: changes made
// before a save starts share it, the file is replaced atomically (0600), and
// the destructor (a restart, the end of the process) waits for the last save.
// A file nested deeper than JsonDecoder allows, or otherwise unreadable, is
// kept aside as ".corrupt" and the defaults start empty.
//
// Values are Json: strings, integers, floats, booleans, lists, dictionaries,
// and data (Json binary, stored in the file as {"$data": "<base64>"}).
// Reading with another type converts as follows; an absent key reads as none,
// 0, 0.0 or false:
//   stringForKey   a string only; numbers, booleans and the rest give none.
//   integerForKey  integer; float truncated; boolean 0/1; a string by its
//                  leading number ("12", "3.7" -> 3, "abc" -> 0); else 0.
//   floatForKey    number; boolean 0/1; a string by its leading number; else 0.
//   boolForKey     boolean; number != 0; a string "true"/"yes" (any case) or
//                  one whose leading number is non-zero ("1" -> true); else false.
//   dataForKey     data only.
//   objectForKey   the stored value as it is.
class UserDefaults {
  public:
    static UserDefaults& standardUserDefaults();
    // Drops the shared instance; the next call reads the file again (a restart).
    static void resetStandardUserDefaults();

    explicit UserDefaults(std::string filePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    bool hasKey(const std::string& key) const;
    std::optional<Json> objectForKey(const std::string& key) const;
    std::optional<std::string> stringForKey(const std::string& key) const;
    long long integerForKey(const std::string& key) const;
    double floatForKey(const std::string& key) const;
    bool boolForKey(const std::string& key) const;
    std::optional<std::vector<uint8_t>> dataForKey(const std::string& key) const;

    // A null value removes the key.
    void setObject(const Json& value, const std::string& key);
    void setString(const std::string& value, const std::string& key);
    void setInteger(long long value, const std::string& key);
    void setFloat(double value, const std::string& key);
    void setBool(bool value, const std::string& key);
    void setData(const std::vector<uint8_t>& value, const std::string& key);
    void setData(const std::string& bytes, const std::string& key);
    void removeObjectForKey(const std::string& key);

    // Asks for a save without waiting for it; false when the last save failed.
    bool synchronize();
    // Waits for the saves asked for so far; false when the file does not hold
    // every change (the previous file is then left as it was).
    bool flush();

    Json dictionaryRepresentation() const;  // data values as Json binary
    const std::string& filePath() const { return path_; }

    // Encoding of values in the file, exposed for tests.
    static Json encodeForFile(const Json& value);
    static std::optional<Json> decodeFromFile(const Json& value);

  private:
    void load();
    void scheduleSaveLocked();
    void save();
    void store(const std::string& key, Json value);

    mutable std::mutex mutex_;
    std::string path_;
    Json values_ = Json::object();
    uint64_t changes_ = 0;      // changes asked to be saved
    uint64_t saved_ = 0;        // the changes the file holds
    bool saveQueued_ = false;   // a save is queued and has not taken its copy yet
    bool lastSaveOk_ = true;
    std::unique_ptr<SerialQueue> writer_;
};

}  // namespace platform
