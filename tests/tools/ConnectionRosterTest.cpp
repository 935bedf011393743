#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BodyBudget.h"
#include "ConnectionRoster.h"

using namespace quorvi;

namespace {

using Clock = std::chrono::steady_clock;
using Phase = ConnectionRoster::Phase;
using std::chrono::milliseconds;

constexpr milliseconds kGrace{1000};

// A connection held: how long since it came and since it entered its phase; a body's place in
// line (0 outside it) and what it brought; how long its answer has waited for its client.
struct Held {
    Phase phase;
    milliseconds age;
    milliseconds inPhase;
    bool waiting = false;
    uint64_t ticket = 0;
    size_t brought = 0;
    milliseconds stalledFor{-1};  // not stalled
};

struct Roster {
    BodyBudget budget;
    ConnectionRoster roster{budget};
    std::vector<std::unique_ptr<ConnectionRoster::Entry>> entries;
    std::vector<std::unique_ptr<BodyBudget::Account>> bodies;

    explicit Roster(const std::vector<Held>& held) {
        roster.setLimit(held.size());
        roster.setGrace(kGrace);
        budget.setBudget(1u << 30);
        const auto now = Clock::now();
        for (const Held& each : held) {
            entries.push_back(std::make_unique<ConnectionRoster::Entry>());
            bodies.push_back(std::make_unique<BodyBudget::Account>());
            ConnectionRoster::Entry& entry = *entries.back();
            BodyBudget::Account& body = *bodies.back();
            EXPECT_TRUE(roster.join(entry, -1));
            roster.enter(entry, each.phase, &body);
            if (each.stalledFor >= milliseconds::zero()) roster.stall(entry, true);
            // Nothing else runs: the test sets the ages and the bodies' state itself.
            entry.sheddable = now - each.age + kGrace;
            entry.since = now - each.inPhase;
            entry.stalledSince = now - each.stalledFor;
            budget.open(body, 1u << 20, -1);
            Clock::duration wait{};
            if (each.brought > 0) {
                EXPECT_TRUE(budget.take(body, each.brought, wait));
            }
            // As if it waited for room.
            body.waiting = each.waiting;
            body.ticket = each.ticket;
        }
    }
    ~Roster() {
        for (auto& entry : entries) roster.leave(*entry);
        for (auto& body : bodies) budget.close(*body);
    }

    // The one shed for a newcomer, -1 for none (the newcomer is not let in).
    int shedFor(ConnectionRoster::Entry& newcomer) {
        const bool joined = roster.join(newcomer, -1);
        int shed = -1;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i]->shed) continue;
            EXPECT_EQ(shed, -1) << "one connection is shed for one newcomer";
            shed = static_cast<int>(i);
            EXPECT_EQ(bodies[i]->cut.load(), entries[i]->phase == Phase::body) << "a shed body's wait ends";
        }
        EXPECT_EQ(joined, shed >= 0);
        if (joined) roster.leave(newcomer);
        return shed;
    }
};

constexpr milliseconds s(double seconds) {
    return milliseconds(static_cast<long long>(seconds * 1000));
}

// At the limit a new connection takes the place of the one that serves the server least, and
// never of one that came a moment ago, nor of an idle one between two requests of its client.
TEST(ConnectionRosterTest, ANewcomerTakesThePlaceOfTheConnectionThatServesLeast) {
    const struct {
        const char* what;
        std::vector<Held> held;
        int shed;
    } cases[] = {
        {"a head arriving for seconds before a connection idle for a moment",
         {{Phase::idle, s(30), s(0.1)}, {Phase::head, s(5), s(3)}},
         1},
        {"of idle connections and heads, the one longest so",
         {{Phase::head, s(10), s(2)}, {Phase::idle, s(10), s(5)}, {Phase::head, s(10), s(4)}},
         1},
        {"new connections have a moment, idle ones after an answer too",
         {{Phase::idle, s(0.5), s(0.5)},
          {Phase::head, s(0.5), s(0.4)},
          {Phase::body, s(0.5), s(0.4)},
          {Phase::idle, s(20), s(0.5)}},
         -1},
        {"a head before a body", {{Phase::body, s(10), s(9)}, {Phase::head, s(2), s(1)}}, 1},
        {"of bodies, one waiting for room: the last in line",
         {{Phase::body, s(10), s(9), false, 0, 10},
          {Phase::body, s(10), s(9), true, 4, 0},
          {Phase::body, s(10), s(9), true, 7, 0},
          {Phase::body, s(10), s(9), true, 5, 0}},
         2},
        {"of bodies arriving, the one that brought least",
         {{Phase::body, s(10), s(9), false, 0, 5000},
          {Phase::body, s(10), s(9), false, 0, 100},
          {Phase::body, s(10), s(9), false, 0, 300}},
         1},
        {"a body before an answer its client does not read",
         {{Phase::busy, s(10), s(9), false, 0, 0, s(4)}, {Phase::body, s(10), s(9), false, 0, 1u << 20}},
         1},
        {"of answers not read, the one waiting longest",
         {{Phase::busy, s(10), s(9), false, 0, 0, s(1)}, {Phase::busy, s(10), s(9), false, 0, 0, s(3)}},
         1},
        {"never one at work on its answer", {{Phase::busy, s(10), s(9)}, {Phase::busy, s(10), s(9)}}, -1},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        Roster roster(item.held);
        ConnectionRoster::Entry newcomer;
        EXPECT_EQ(roster.shedFor(newcomer), item.shed);
    }
}

// While none may be shed, a newcomer waits for the first that may: the roster lets it in then.
TEST(ConnectionRosterTest, ANewcomerIsLetInOnceAConnectionHasHadItsMoment) {
    Roster roster({{Phase::idle, s(30), s(0.1)}, {Phase::head, s(0.7), s(0.7)}});
    const auto start = Clock::now();
    EXPECT_TRUE(roster.roster.awaitAdmission());
    EXPECT_GE(Clock::now() - start, s(0.25)) << "the head came 0.7 s ago";
    ConnectionRoster::Entry newcomer;
    EXPECT_EQ(roster.shedFor(newcomer), 1);
}

}  // namespace
