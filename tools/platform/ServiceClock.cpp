/*
 * Supplies the services' current moment, either the machine's clock or one a test has pinned, and
 * formats moments through LocalCalendar. pinned is atomic so a test can pin it while request
 * threads read it.
 */
#include "ServiceClock.h"

#include <atomic>
#include <chrono>
#include <cmath>

#include "service/LocalCalendar.h"

namespace quorvi {

namespace {

// The moment a test holds the clock at; 0 while it follows the machine's.
std::atomic<double> pinned{0};

}  // namespace

double ServiceClock::now() {
    using namespace std::chrono;
    // 0 marks "not pinned", so pin(0) and pin(none) both hand now back to the machine.
    if (const double date = pinned.load(); date != 0) return date;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void ServiceClock::pin(std::optional<double> moment) {
    pinned.store(moment.value_or(0));
}

long long ServiceClock::seconds() {
    // floor rather than truncation, so -0.5 reads -1, not 0.
    return static_cast<long long>(std::floor(now()));
}

std::string ServiceClock::text(double date) {
    return LocalCalendar::format(date, "yyyy-MM-dd HH:mm:ss");
}

std::string ServiceClock::nowPreciseText() {
    return LocalCalendar::format(now(), "yyyy-MM-dd HH:mm:ss.SSS");
}

long long ServiceClock::midnight(double date, int days) {
    // Days are added before the day's start is taken: days 1 gives the coming midnight, days 0
    // today's.
    return static_cast<long long>(LocalCalendar::startOfDay(LocalCalendar::addDays(date, days)));
}

}  // namespace quorvi
