/*
 * Checks how location fixes, errors and access checks travel from LocationController to managers
 * and their delegates. Only managers that are still alive and updating receive a delivery. Each
 * fix comes with the manager's previous fix, and the controller's deliver calls return how many
 * managers they reached. A manager stopped mid-delivery is left out of that delivery, and a denied
 * start is reported on the next pass of the main loop. Authorisation requests are logged in call
 * order.
 */
#include <memory>
#include <optional>
#include <vector>

#include "platform/foundation/RunLoop.h"
#include "platform/kits/LocationController.h"
#include "platform/kits/LocationManager.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// Keeps each update with its previous fix and each error code. onUpdate lets a test act from
// inside a delivery.
struct Recorder : LocationManagerDelegate {
    struct Update {
        Location fix;
        std::optional<Location> old;
    };
    std::vector<Update> updates;
    std::vector<int> failures;
    std::function<void()> onUpdate;

    void didUpdateToLocation(LocationManager&, const Location& fix,
                             const std::optional<Location>& old) override {
        updates.push_back({fix, old});
        if (onUpdate) onUpdate();
    }
    void didFailWithError(LocationManager&, const LocationError& error) override {
        failures.push_back(error.code);
    }
};


class LocationManagerTest : public QuorviTest {
  protected:
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();

    // Creates a manager, gives it the delegate and starts updates. Dropping the returned pointer
    // is enough to stop deliveries to it, as a later test shows.
    std::shared_ptr<LocationManager> startedManager(std::shared_ptr<Recorder> delegate) {
        auto manager = std::make_shared<LocationManager>();
        manager->setDelegate(delegate);
        manager->startUpdatingLocation();
        return manager;
    }
};

TEST_F(LocationManagerTest, FixesReachOnlyUpdatingManagersWithTheirPreviousFix) {
    auto other = std::make_shared<Recorder>();
    auto first = startedManager(recorder);
    auto second = startedManager(other);
    advance(20);

    // Both started managers are reached, so the count is 2. The trailing 3 dates the fix 3 before
    // the clock's 20, which gives the time 17 checked below.
    EXPECT_EQ(LocationController::deliverLocation(34.75, 113.62, 65, 3), 2u);
    second->stopUpdatingLocation();
    // With second stopped only first is reached, and the previous fix it receives is the one from
    // the call above.
    EXPECT_EQ(LocationController::deliverLocation(34.76, 113.63, 30), 1u);

    ASSERT_EQ(recorder->updates.size(), 2u);
    EXPECT_EQ(recorder->updates[0].fix, (Location{34.75, 113.62, 65, 17}));  // made 3 s before now
    EXPECT_FALSE(recorder->updates[0].old.has_value());
    EXPECT_EQ(recorder->updates[1].old, recorder->updates[0].fix);
    // The manager's own location is its latest fix.
    EXPECT_EQ(first->location(), recorder->updates[1].fix);
    EXPECT_EQ(other->updates.size(), 1u);
    // Only first remains in the running list after second stopped.
    EXPECT_EQ(LocationController::runningManagers(), std::vector{first});
}

TEST_F(LocationManagerTest, ManagerStoppedByAnotherDelegateDuringDeliveryIsSkipped) {
    auto other = std::make_shared<Recorder>();
    auto first = startedManager(recorder);
    auto second = startedManager(other);
    // The test relies on first being reached before second, so first's delegate stops second
    // before second's turn comes.
    recorder->onUpdate = [&] { second->stopUpdatingLocation(); };

    EXPECT_EQ(LocationController::deliverLocation(1, 2, 10), 1u);
    EXPECT_TRUE(other->updates.empty());
}

TEST_F(LocationManagerTest, ManagerWhoseDelegateOrSelfHasGoneIsHarmless) {
    auto manager = startedManager(std::make_shared<Recorder>());  // delegate dies at once
    auto dropped = startedManager(recorder);
    dropped.reset();

    // The manager whose delegate died is still counted, while the released one is neither counted
    // nor heard.
    EXPECT_EQ(LocationController::deliverLocation(1, 2, 10), 1u);
    EXPECT_EQ(LocationController::deliverError(kLocationErrorNetwork), 1u);
    EXPECT_TRUE(recorder->updates.empty());
}

TEST_F(LocationManagerTest, StartingWithoutAccessReportsDeniedFromTheMainLoop) {
    struct Case {
        bool servicesOn;
        AuthorizationStatus status;
        bool denied;
    };
    // A case is denied when services are off or the status is Denied or Restricted. NotDetermined
    // and AuthorizedWhenInUse with services on are not denied.
    const Case cases[] = {
        {true, AuthorizationStatus::NotDetermined, false},
        {true, AuthorizationStatus::AuthorizedWhenInUse, false},
        {true, AuthorizationStatus::Denied, true},
        {true, AuthorizationStatus::Restricted, true},
        {false, AuthorizationStatus::AuthorizedAlways, true},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset controller, so the previous case's manager and switches do
        // not carry over.
        LocationController::reset();
        LocationManager::setLocationServicesEnabled(c.servicesOn);
        LocationManager::setAuthorizationStatus(c.status);
        auto delegate = std::make_shared<Recorder>();
        auto manager = startedManager(delegate);
        EXPECT_TRUE(delegate->failures.empty()) << "reported before the loop ran";
        pump();
        EXPECT_EQ(delegate->failures, c.denied ? std::vector<int>{kLocationErrorDenied} : std::vector<int>{})
            << static_cast<int>(c.status) << " services " << c.servicesOn;
    }
}

TEST_F(LocationManagerTest, DeniedReportIsDroppedWhenTheManagerStoppedFirst) {
    LocationManager::setAuthorizationStatus(AuthorizationStatus::Denied);
    auto manager = startedManager(recorder);
    // Stopping before the main loop runs cancels the pending denied report.
    manager->stopUpdatingLocation();
    pump();
    EXPECT_TRUE(recorder->failures.empty());
}

TEST_F(LocationManagerTest, AuthorisationRequestsAreRecordedInOrder) {
    auto manager = std::make_shared<LocationManager>();
    manager->requestAlwaysAuthorization();
    manager->requestWhenInUseAuthorization();
    EXPECT_EQ(LocationController::authorizationRequests(),
              (std::vector{AuthorizationRequest::Always, AuthorizationRequest::WhenInUse}));
    // Requests are only recorded, and the status stays NotDetermined.
    EXPECT_EQ(LocationManager::authorizationStatus(), AuthorizationStatus::NotDetermined);
}

}  // namespace
