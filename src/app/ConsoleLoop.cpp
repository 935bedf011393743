#include "app/ConsoleLoop.h"

#include <algorithm>
#include <chrono>

#include "app/OutsideWorld.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SerialQueue.h"
#include "platform/kits/PictureDecoder.h"
#include "platform/net/HttpClient.h"
#include "service/APIClient.h"

namespace quorvi {

namespace {

// Time passes in steps this long, so the outside world answers within one.
constexpr double kStep = 0.1;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// No work that posts back to the loop is under way off the main thread: transfers, the
// background queues (answers' decoding, the camera, cache clearing) and picture decoding. Only
// the main thread starts such work, so once this holds it holds until the loop runs again.
bool backgroundDone() {
    return platform::HttpClient::shared().waitUntilIdle(std::chrono::milliseconds(0)) &&
           platform::SerialQueue::sharedIdle() && platform::PictureDecoder::shared().isIdle();
}

}  // namespace

bool ConsoleLoop::quiet() {
    auto& loop = platform::RunLoop::main();
    if (!backgroundDone()) return false;
    loop.pump();
    APIClient::waitUntilAnswersPosted();
    loop.pump();
    // What ran may have sent a request, and a quick answer may be back already: its completion
    // is posted, not yet run, though no transfer is in flight any more.
    return backgroundDone() && !loop.hasPostedTasks();
}

bool ConsoleLoop::settleNow(double limit) {
    auto& loop = platform::RunLoop::main();
    const auto start = Clock::now();
    while (true) {
        const bool answered = world_.answer();
        loop.pump();
        if (!answered && quiet()) return true;
        const double left = limit - secondsSince(start);
        if (left <= 0) return false;
        loop.pumpUntil(backgroundDone, std::min(kStep, left));
    }
}

bool ConsoleLoop::settle(double limit, double pause, const std::function<void(double)>& beforeWaiting) {
    auto& loop = platform::RunLoop::main();
    const auto start = Clock::now();
    const double pauseEnds = loop.now() + kLongestPause;
    while (true) {
        if (!settleNow(limit - secondsSince(start))) return false;
        // Quiet now, just after the command or the last thing that ran: the next call due
        // within the pause is what a person would still wait for.
        double due = 0;
        const double now = loop.now();
        if (!loop.nextOneShotDue(&due) || due > now + pause || due > pauseEnds) return true;
        if (secondsSince(start) >= limit) return false;
        const double wait = std::max(due - now, 0.0);
        if (beforeWaiting) beforeWaiting(wait);
        runFor(wait);
    }
}

void ConsoleLoop::runFor(double seconds) {
    auto& loop = platform::RunLoop::main();
    if (loop.usesVirtualClock()) {
        for (double left = seconds; left > 0; left -= kStep) {
            world_.answer();
            loop.advance(std::min(kStep, left));
        }
    } else {
        const double end = loop.now() + seconds;
        for (double left = seconds; left > 0; left = end - loop.now()) {
            world_.answer();
            loop.pumpUntil([] { return false; }, std::min(kStep, left));
        }
    }
    world_.answer();
    loop.pump();
}

void ConsoleLoop::waitForActivity(double limit, const std::function<bool()>& until) {
    // pumpUntil checks before its first pump, after it, and after each wake-up: the third check
    // comes once something has happened on the loop.
    int checks = 0;
    platform::RunLoop::main().pumpUntil([&] { return until() || ++checks > 2; }, limit);
}

}  // namespace quorvi
