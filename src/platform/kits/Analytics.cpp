/*
 * Records analytics calls in memory instead of sending them anywhere. Each reporting method builds
 * a Record and hands it to add, which stamps the run-loop time and appends it under the mutex. The
 * query methods scan a copy or the list itself under the same lock, and reset empties the list.
 */
#include "platform/kits/Analytics.h"

#include <algorithm>

#include "platform/foundation/RunLoop.h"

namespace platform {

Analytics& Analytics::shared() {
    // Never deleted, so the instance stays usable while other statics are destroyed at exit.
    static Analytics* kit = new Analytics();
    return *kit;
}

void Analytics::add(Record record) {
    // The time is read before locking. It overwrites whatever time the caller put in the record,
    // which is why the callers pass 0.
    record.time = RunLoop::main().now();
    std::lock_guard lock(mutex_);
    records_.push_back(std::move(record));
}

void Analytics::startWithAppkey(const std::string& appKey, int reportPolicy, const std::string& channelId) {
    // The initializer follows Record's member order: kind, name, label, attributes, time.
    add({Kind::Start, appKey, std::nullopt, Json{{"reportPolicy", reportPolicy}, {"channelId", channelId}},
         0});
}

void Analytics::beginLogPageView(const std::string& pageName) {
    add({Kind::PageBegin, pageName, std::nullopt, Json(), 0});
}

void Analytics::endLogPageView(const std::string& pageName) {
    add({Kind::PageEnd, pageName, std::nullopt, Json(), 0});
}

void Analytics::event(const std::string& eventId) {
    add({Kind::Event, eventId, std::nullopt, Json(), 0});
}

void Analytics::event(const std::string& eventId, const std::string& label) {
    add({Kind::Event, eventId, label, Json(), 0});
}

void Analytics::event(const std::string& eventId, const Json& attributes) {
    add({Kind::Event, eventId, std::nullopt, attributes, 0});
}

// True once any start is recorded since the last reset. Repeated starts are each kept.
bool Analytics::isStarted() const {
    std::lock_guard lock(mutex_);
    return std::any_of(records_.begin(), records_.end(),
                       [](const Record& r) { return r.kind == Kind::Start; });
}

std::vector<Analytics::Record> Analytics::records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<Analytics::Record> Analytics::events(const std::string& eventId) const {
    std::lock_guard lock(mutex_);
    std::vector<Record> found;
    for (const Record& r : records_) {
        // Only events match; a page record with the same name is not returned.
        if (r.kind == Kind::Event && r.name == eventId) found.push_back(r);
    }
    return found;
}

std::vector<std::string> Analytics::openPages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> open;
    for (const Record& r : records_) {
        if (r.kind == Kind::PageBegin) {
            open.push_back(r.name);
        } else if (r.kind == Kind::PageEnd) {
            // The latest begin of that name closes.
            auto it = std::find(open.rbegin(), open.rend(), r.name);
            // Converting the reverse iterator to a forward one that points at the same element
            // requires std::next before base(). Example: begin A, begin B, begin A, end A leaves
            // [A, B]. An end with no open begin is ignored.
            if (it != open.rend()) open.erase(std::next(it).base());
        }
    }
    return open;
}

void Analytics::reset() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

}  // namespace platform
