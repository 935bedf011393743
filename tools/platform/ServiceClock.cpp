#include "ServiceClock.h"

#include <atomic>
#include <chrono>
#include <cmath>

#include "service/LocalCalendar.h"

namespace quorvi {

namespace {

// What setNow added to the machine's time.
std::atomic<double> serviceClockShift{0};

double serviceMachineNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

double ServiceClock::now() {
    return serviceMachineNow() + serviceClockShift.load();
}

void ServiceClock::setNow(std::optional<double> moment) {
    serviceClockShift.store(moment ? *moment - serviceMachineNow() : 0);
}

long long ServiceClock::seconds() {
    return static_cast<long long>(std::floor(now()));
}

std::string ServiceClock::text(double date) {
    return LocalCalendar::format(date, "yyyy-MM-dd HH:mm:ss");
}

std::string ServiceClock::nowPreciseText() {
    return LocalCalendar::format(now(), "yyyy-MM-dd HH:mm:ss.SSS");
}

long long ServiceClock::midnight(double date, int days) {
    return static_cast<long long>(LocalCalendar::startOfDay(LocalCalendar::addDays(date, days)));
}

}  // namespace quorvi
