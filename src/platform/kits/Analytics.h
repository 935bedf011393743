#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace platform {

// The usage-analytics kit, one for the process. Everything the app reports is
// recorded in order, with the run-loop time, for tests and the console.
class Analytics {
  public:
    enum class Kind { Start, PageBegin, PageEnd, Event };

    struct Record {
        Kind kind = Kind::Event;
        std::string name;  // app key, page name or event id
        std::optional<std::string> label;
        Json attributes;  // event attributes; for Start {"reportPolicy", "channelId"}
        double time = 0;
    };

    static Analytics& shared();

    void startWithAppkey(const std::string& appKey, int reportPolicy, const std::string& channelId);
    void beginLogPageView(const std::string& pageName);
    void endLogPageView(const std::string& pageName);
    void event(const std::string& eventId);
    void event(const std::string& eventId, const std::string& label);
    void event(const std::string& eventId, const Json& attributes);

    bool isStarted() const;
    std::vector<Record> records() const;
    std::vector<Record> events(const std::string& eventId) const;
    // Pages begun and not yet ended, in the order they began.
    std::vector<std::string> openPages() const;

    void reset();

  private:
    Analytics() = default;
    void add(Record record);

    mutable std::mutex mutex_;
    std::vector<Record> records_;
};

}  // namespace platform
