/*
 * Plays the back end of reverse geocoding from one state shared by every request, with each step
 * taken under its mutex. handle asks the installed script for each request and either delivers the
 * answer or queues the request. answerPending pops the oldest queued request and posts its answer
 * to the main run loop. deliver drops answers for searches that are gone and passes a result only
 * when there is no error.
 */
#include "platform/kits/MapServicesController.h"

#include "platform/foundation/RunLoop.h"

namespace platform {

ReverseGeocodeAnswer ReverseGeocodeAnswer::address(AddressComponent detail, std::string address) {
    ReverseGeocodeAnswer answer;
    // The location stays empty here and is filled with the asked point when the answer is
    // delivered.
    answer.result = ReverseGeoCodeResult{std::move(detail), std::move(address), {}};
    return answer;
}

ReverseGeocodeAnswer ReverseGeocodeAnswer::failure(int error) {
    ReverseGeocodeAnswer answer;
    answer.error = error;
    return answer;
}

MapServicesController::State& MapServicesController::state() {
    static State* shared = new State();  // background askers may outlive statics at exit
    return *shared;
}

void MapServicesController::setScript(Script script) {
    std::lock_guard lock(state().mutex);
    state().script = std::move(script);
}

void MapServicesController::setAcceptsRequests(bool accepts) {
    std::lock_guard lock(state().mutex);
    state().accepts = accepts;
}

std::vector<Coordinate> MapServicesController::requests() {
    std::lock_guard lock(state().mutex);
    return state().requests;
}

size_t MapServicesController::pendingCount() {
    std::lock_guard lock(state().mutex);
    return state().pending.size();
}

void MapServicesController::handle(const std::weak_ptr<GeoCodeSearch>& search, const Coordinate& point) {
    Script script;
    {
        std::lock_guard lock(state().mutex);
        // The script is copied under the lock and called after the lock is released, so a script
        // may call setScript or other controller methods without deadlocking on the non-recursive
        // mutex.
        script = state().script;
    }
    std::optional<ReverseGeocodeAnswer> answer;
    if (script) answer = script(point);
    if (!answer) {
        std::lock_guard lock(state().mutex);
        state().pending.push_back({search, point});
        return;
    }
    // The asked point overwrites any location the script set.
    if (answer->result) answer->result->location = point;
    deliver(search, *answer);
}

void MapServicesController::deliver(const std::weak_ptr<GeoCodeSearch>& search,
                                    const ReverseGeocodeAnswer& answer) {
    auto asker = search.lock();
    if (!asker) return;
    std::optional<ReverseGeoCodeResult> result;
    // Any result the answer carries is dropped when its error is not kSearchNoError.
    if (answer.error == kSearchNoError) result = answer.result;
    asker->answer(result, answer.error);
}

bool MapServicesController::answerPending(const ReverseGeocodeAnswer& answer) {
    Pending oldest;
    {
        std::lock_guard lock(state().mutex);
        if (state().pending.empty()) return false;
        oldest = state().pending.front();
        // Erasing from the front keeps pending oldest first.
        state().pending.erase(state().pending.begin());
    }
    // The search and point are captured by value because oldest goes out of scope, and delivery is
    // posted, so this returns before the delegate hears the answer.
    RunLoop::main().post([search = oldest.search, point = oldest.point, answer] {
        ReverseGeocodeAnswer located = answer;
        if (located.result) located.result->location = point;
        deliver(search, located);
    });
    return true;
}

void MapServicesController::reset() {
    std::lock_guard lock(state().mutex);
    // Answers already posted to the main loop still arrive.
    state().script = nullptr;
    state().accepts = true;
    state().requests.clear();
    state().pending.clear();
}

}  // namespace platform
