/*
 * Drives the shared location service through the scripted location and map controllers on a
 * virtual clock. Each test calls updateLocation, feeds in fixes, errors or geocode answers,
 * advances time, and reads back the two notifications the service posts. SetUp recreates the
 * singleton and records every locationDidUpdated and reverseGeocoderDidFinish with its payload and
 * arrival time, so both order and timing can be asserted. Accepted fixes end up under the
 * rulen.service.location defaults key in map coordinates. TearDown drops the fixture's reference
 * before resetting the singleton.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/LocationController.h"
#include "platform/kits/MapServices.h"
#include "platform/kits/MapServicesController.h"
#include "platform/ui/PopupRegistry.h"
#include "service/Assertion.h"
#include "service/TTLocationService.h"
#include "support/QuorviTest.h"

using namespace quorvi;
using namespace platform;

namespace {

// The fix used throughout: Zhengzhou in GPS coordinates.
constexpr double kGpsLatitude = 34.7466;
constexpr double kGpsLongitude = 113.6253;

// The map-coordinate form of the fix: wgs84ToGcj02, then gcj02ToBd09. This is what the service
// reports and saves for an accepted fix.
Coordinate mapCoordinateOfTheFix() {
    return MapServices::gcj02ToBd09(MapServices::wgs84ToGcj02({kGpsLatitude, kGpsLongitude}));
}

// The position reported when no usable fix arrives in time and nothing is saved. It is also the
// position put in place for an address outside the home province.
const Coordinate kDefault{39.9074, 116.3742};

// A reverse-geocode address whose province alone varies, so tests can compare whole components.
AddressComponent address(const std::string& province) {
    return {province, "郑州市", "金水区", "花园路", "1号"};
}

class TTLocationServiceTest : public QuorviTest {
  protected:
    // One notification as heard: its name, its payload cast according to that name, and the main
    // run loop's time on arrival.
    struct Heard {
        std::string name;
        std::optional<Location> position;
        std::optional<AddressComponent> address;
        double time;
    };

    std::shared_ptr<TTLocationService> service;
    // A token object passed to addObserver; it lives as long as the fixture.
    std::shared_ptr<int> observer = std::make_shared<int>(0);
    std::vector<Heard> heard;

    void SetUp() override {
        QuorviTest::SetUp();
        TTLocationService::resetSharedService();
        service = TTLocationService::sharedService();
        for (const char* name : {"locationDidUpdated", "reverseGeocoderDidFinish"}) {
            NotificationCenter::defaultCenter().addObserver(observer, name, [this](const Notification& n) {
                Heard entry{n.name, std::nullopt, std::nullopt, RunLoop::main().now()};
                // locationDidUpdated carries a Location and the other name an AddressComponent. A
                // notification without an object leaves both empty, as a failed first geocode
                // does.
                if (n.name == "locationDidUpdated" && n.object) {
                    entry.position = *std::static_pointer_cast<Location>(n.object);
                } else if (n.object) {
                    entry.address = *std::static_pointer_cast<AddressComponent>(n.object);
                }
                heard.push_back(entry);
            });
        }
    }

    void TearDown() override {
        service.reset();
        TTLocationService::resetSharedService();
        QuorviTest::TearDown();
    }

    // Filters heard by name, keeping arrival order.
    std::vector<Heard> heardOf(const std::string& name) const {
        std::vector<Heard> found;
        for (const Heard& h : heard) {
            if (h.name == name) found.push_back(h);
        }
        return found;
    }

    // Every later reverse geocode gets this same answer, whatever coordinate it asks about.
    void answerGeocodesWith(std::optional<ReverseGeocodeAnswer> answer) {
        MapServicesController::setScript([answer](const Coordinate&) { return answer; });
    }

    static Coordinate coordinateOf(const Location& location) { return location.coordinate(); }
    // True once a fix has been written to defaults; the default position never is.
    static bool saved() { return UserDefaults::standardUserDefaults().hasKey("rulen.service.location"); }
};

TEST_F(TTLocationServiceTest, FirstRunWithoutAFixEndsAfterTenSecondsAtTheDefaultPosition) {
    Log::Capture log;
    EXPECT_EQ(service->state(), "Initializing");
    service->updateLocation();
    EXPECT_EQ(service->state(), "Updating");
    ASSERT_TRUE(service->locationManager());
    EXPECT_EQ(service->locationManager()->desiredAccuracy(), 100);
    EXPECT_EQ(service->locationManager()->distanceFilter(), kDistanceFilterNone);
    EXPECT_EQ(LocationController::runningManagers().size(), 1u);

    // At 9.9 seconds nothing has been posted; the time-out fires exactly at 10.
    advance(9.9);
    EXPECT_TRUE(heard.empty());
    advance(0.1);

    auto updates = heardOf("locationDidUpdated");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].time, 10.0);
    EXPECT_EQ(coordinateOf(*updates[0].position), kDefault);
    EXPECT_TRUE(LocationController::runningManagers().empty()) << "the manager stops";
    EXPECT_EQ(service->locationManager()->delegate(), nullptr);
    EXPECT_FALSE(saved()) << "the default position is never saved";
    EXPECT_TRUE(log.contains("获取了默认位置 = 39.907400,116.374200"));
    // Even the default position is reverse geocoded, and only once.
    EXPECT_EQ(MapServicesController::requests(), std::vector<Coordinate>{kDefault});
}

TEST_F(TTLocationServiceTest, FixesAreAcceptedUpToOneHundredMetresAndTenSecondsOld) {
    struct Case {
        double accuracy;
        double age;
        bool accepted;
    };
    // An accuracy of 100 and an age of 10 are both accepted, so both limits are inclusive.
    // Anything just over either limit, or a negative accuracy, is ignored.
    const Case cases[] = {
        {100, 10, true}, {0, 0, true}, {100.5, 0, false}, {65, 10.5, false}, {-1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "accuracy " << c.accuracy << " age " << c.age);
        // Each case starts with a new singleton and no saved fix. Otherwise an earlier accepted
        // case would supply the time-out's position instead of kDefault.
        TTLocationService::resetSharedService();
        UserDefaults::standardUserDefaults().removeObjectForKey("rulen.service.location");
        heard.clear();
        auto fresh = TTLocationService::sharedService();
        fresh->updateLocation();
        // The fix arrives three seconds in, well inside the ten-second window.
        advance(3);
        LocationController::deliverLocation(kGpsLatitude, kGpsLongitude, c.accuracy, c.age);

        EXPECT_EQ(heardOf("locationDidUpdated").size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(saved(), c.accepted);
        EXPECT_EQ(LocationController::runningManagers().empty(), c.accepted);
        // Twenty more seconds passes the time-out's moment; either way exactly one update is
        // heard.
        advance(20);
        // An accepted fix disarms the time-out; an ignored one leaves it to end the request.
        auto updates = heardOf("locationDidUpdated");
        ASSERT_EQ(updates.size(), 1u);
        EXPECT_EQ(coordinateOf(*updates[0].position), c.accepted ? mapCoordinateOfTheFix() : kDefault);
    }
}

TEST_F(TTLocationServiceTest, AnIgnoredFixLetsTheRequestGoOnToALaterGoodOne) {
    service->updateLocation();
    // An accuracy of 300 is ignored without ending the request, so the fix of 30 at five seconds
    // is the one posted.
    LocationController::deliverLocation(kGpsLatitude, kGpsLongitude, 300);
    advance(5);
    LocationController::deliverLocation(kGpsLatitude, kGpsLongitude, 30);
    ASSERT_EQ(heardOf("locationDidUpdated").size(), 1u);
    EXPECT_EQ(heardOf("locationDidUpdated")[0].time, 5.0);
}

TEST_F(TTLocationServiceTest, AcceptedFixIsKeptInMapCoordinatesAndOutlivesTheProcess) {
    service->updateLocation();
    LocationController::deliverLocation(kGpsLatitude, kGpsLongitude, 50);
    EXPECT_EQ(coordinateOf(service->location()), mapCoordinateOfTheFix());
    // The free conversion function gives the same coordinate as the two-step transform.
    EXPECT_EQ(BaiduCoordinateFromWgs84({kGpsLatitude, kGpsLongitude}), mapCoordinateOfTheFix());

    auto stored = UserDefaults::standardUserDefaults().objectForKey("rulen.service.location");
    ASSERT_TRUE(stored);
    // Both fields are stored as plain doubles equal to the converted fix, not the raw GPS values.
    EXPECT_EQ((*stored)["latitude"].get<double>(), mapCoordinateOfTheFix().latitude);
    EXPECT_EQ((*stored)["longitude"].get<double>(), mapCoordinateOfTheFix().longitude);

    // A new process with no fix in time starts from the saved fix.
    restartDefaults();
    // Reloading defaults and dropping the service means the new service sees only what was saved.
    TTLocationService::resetSharedService();
    auto next = TTLocationService::sharedService();
    next->updateLocation();
    advance(10);
    EXPECT_EQ(coordinateOf(next->location()), mapCoordinateOfTheFix());
}

TEST_F(TTLocationServiceTest, AProvinceOutsideHenanPutsTheDefaultPositionInPlaceButKeepsTheSavedFix) {
    struct Case {
        std::string province;
        bool home;
    };
    // Only the province decides. With or without its suffix the home province counts, while an
    // empty name, another province, or the home name appearing further into the text does not.
    const Case cases[] = {
        {"河南省", true}, {"河南", true}, {"北京市", false}, {"", false}, {"湖北省河南路", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.province);
        heard.clear();
        answerGeocodesWith(ReverseGeocodeAnswer::address(address(c.province)));
        service->updateLocation();
        LocationController::deliverLocation(kGpsLatitude, kGpsLongitude, 50);
        // The geocode answer is applied later on the main loop, so pumping is needed before
        // checking it.
        pump();

        auto finished = heardOf("reverseGeocoderDidFinish");
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].address, address(c.province));
        EXPECT_EQ(service->addressComponent(), address(c.province));
        // Outside home the reported location becomes the default, yet previousLocation still reads
        // the saved real fix.
        EXPECT_EQ(coordinateOf(service->location()), c.home ? mapCoordinateOfTheFix() : kDefault);
        EXPECT_EQ(service->previousLocation()->coordinate(), mapCoordinateOfTheFix());

        // The next request without a fix starts from the real saved position.
        MapServicesController::setScript(nullptr);
        service->updateLocation();
        // Ten seconds with no fix ends on the time-out, which reports the saved real fix rather
        // than the default left in place.
        advance(10);
        EXPECT_EQ(coordinateOf(heardOf("locationDidUpdated").back().position.value()),
                  mapCoordinateOfTheFix());
    }
}

TEST_F(TTLocationServiceTest, FailedReverseGeocodesKeepThePreviousAddressAndStillNotify) {
    Log::Capture log;
    answerGeocodesWith(ReverseGeocodeAnswer::failure(kSearchNetworkError));
    service->updateLocation();
    // With no fix, the time-out posts the default position and its geocode fails.
    advance(10);
    pump();
    ASSERT_EQ(heardOf("reverseGeocoderDidFinish").size(), 1u);
    EXPECT_FALSE(heardOf("reverseGeocoderDidFinish")[0].address) << "nothing before the first success";
    // The failure is logged together with its error code.
    EXPECT_TRUE(log.contains("Baidu Map Reverse Geocoder has failed. error = 2"));

    answerGeocodesWith(ReverseGeocodeAnswer::address(address("河南省")));
    service->updateLocation();
    advance(10);
    pump();
    answerGeocodesWith(ReverseGeocodeAnswer{kSearchNoError, std::nullopt});  // success without a result
    service->updateLocation();
    advance(10);
    pump();

    auto finished = heardOf("reverseGeocoderDidFinish");
    // Three finishes are posted. The third is a success with no address, so it keeps the address
    // from the second.
    ASSERT_EQ(finished.size(), 3u);
    EXPECT_EQ(finished[2].address, address("河南省"));
    EXPECT_EQ(service->addressComponent(), address("河南省"));
}

TEST_F(TTLocationServiceTest, TheGeocodeAnswerIsAppliedLaterOnTheMainLoop) {
    service->updateLocation();
    LocationController::deliverLocation(kGpsLatitude, kGpsLongitude, 50);
    // The request goes out at the end of the fix request, asking for the converted position.
    EXPECT_EQ(MapServicesController::requests(), std::vector<Coordinate>{mapCoordinateOfTheFix()});
    pump();
    // Nothing has answered the request, so it stays pending and nothing has finished.
    EXPECT_EQ(MapServicesController::pendingCount(), 1u);
    EXPECT_TRUE(heardOf("reverseGeocoderDidFinish").empty());

    // Answering only queues the result; nothing changes until the main loop runs.
    ASSERT_TRUE(MapServicesController::answerPending(ReverseGeocodeAnswer::address(address("北京市"))));
    EXPECT_FALSE(service->addressComponent()) << "nothing is applied from the answering side";
    EXPECT_EQ(coordinateOf(service->location()), mapCoordinateOfTheFix());
    // Once pumped, the address is applied. Being outside home, it also replaces the location with
    // the default.
    pump();
    EXPECT_EQ(service->addressComponent(), address("北京市"));
    EXPECT_EQ(coordinateOf(service->location()), kDefault);
    EXPECT_EQ(heardOf("reverseGeocoderDidFinish").size(), 1u);
}

TEST_F(TTLocationServiceTest, AccessDeniedTwiceNotifiesTwiceShowsOneAlertAndTheTimeOutStillEnds) {
    service->updateLocation();
    advance(2);
    // Each call reaches the one running manager. Both denials post an update, while the network
    // error posts nothing.
    EXPECT_EQ(LocationController::deliverError(kLocationErrorDenied), 1u);
    EXPECT_EQ(LocationController::deliverError(kLocationErrorDenied), 1u);
    EXPECT_EQ(LocationController::deliverError(kLocationErrorNetwork), 1u);  // ignored

    EXPECT_EQ(heardOf("locationDidUpdated").size(), 2u);
    auto alerts = PopupRegistry::alerts();
    // Only one alert appears, however many denials arrive.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title(), "未开启定位服务");
    EXPECT_EQ(alerts[0]->message(), "为了获得更好的服务，请通过 [设置->定位服务] 来开启定位");
    ASSERT_EQ(alerts[0]->numberOfButtons(), 1);
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "确定");
    EXPECT_EQ(alerts[0]->cancelButtonIndex(), 0);
    EXPECT_EQ(alerts[0]->delegate(), nullptr);
    EXPECT_TRUE(service->userDeniedAlert());

    // At ten seconds the time-out armed by updateLocation still fires. It adds a third update and
    // the only geocode request, since denials request none.
    advance(8);
    EXPECT_EQ(heardOf("locationDidUpdated").size(), 3u) << "the armed time-out ends the request";
    EXPECT_EQ(MapServicesController::requests().size(), 1u);
}

TEST_F(TTLocationServiceTest, WithServicesOffNoManagerStartsAndTheAlertShowsOncePerRun) {
    LocationManager::setLocationServicesEnabled(false);
    service->updateLocation();
    service->updateLocation();

    // The state stays Initializing because with services off the request never starts.
    EXPECT_EQ(service->state(), "Initializing");
    EXPECT_FALSE(service->locationManager());
    EXPECT_EQ(RunLoop::main().scheduledCount(), 0u) << "no time-out armed";
    auto updates = heardOf("locationDidUpdated");
    // Each of the two calls posts the default position at once.
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(coordinateOf(*updates[0].position), kDefault);
    // The alert is shown once, though asked for twice.
    EXPECT_EQ(PopupRegistry::alerts().size(), 1u);
    advance(30);
    EXPECT_EQ(heardOf("locationDidUpdated").size(), 2u);
    // No geocode is requested on this path.
    EXPECT_TRUE(MapServicesController::requests().empty());
}

TEST_F(TTLocationServiceTest, AccessRefusedBeforeStartingTakesTheSamePath) {
    LocationManager::setAuthorizationStatus(AuthorizationStatus::Denied);
    // A denied authorization before any manager runs ends like services switched off: one update
    // and one alert.
    service->updateLocation();
    pump();
    EXPECT_EQ(heardOf("locationDidUpdated").size(), 1u);
    EXPECT_EQ(PopupRegistry::alerts().size(), 1u);
}

TEST_F(TTLocationServiceTest, AnEarlierTimeOutEndsALaterRequest) {
    service->updateLocation();
    advance(4);
    // The second call does not restart the window. The time-out armed at 0 fires at 10 and ends
    // this later request.
    service->updateLocation();
    advance(6);
    auto updates = heardOf("locationDidUpdated");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].time, 10.0);
    EXPECT_TRUE(LocationController::runningManagers().empty());
    // Advancing to 20 passes 14, the moment the second call's own time-out would have fired.
    advance(10);
    EXPECT_EQ(heardOf("locationDidUpdated").size(), 1u) << "the end cancelled the later time-out";
}

TEST_F(TTLocationServiceTest, ReleasedManagerOfAnEarlierRequestHearsNoMoreFixes) {
    service->updateLocation();
    auto first = service->locationManager();
    service->updateLocation();
    // Each updateLocation makes a new manager and stops the previous one.
    EXPECT_NE(service->locationManager(), first);
    EXPECT_FALSE(first->isUpdatingLocation());
    // Only the current manager hears the fix, so delivery reaches one.
    EXPECT_EQ(LocationController::deliverLocation(kGpsLatitude, kGpsLongitude, 50), 1u);
}

TEST_F(TTLocationServiceTest, ThereIsOnlyOneService) {
    EXPECT_EQ(TTLocationService::sharedService(), service);
    std::vector<std::string> failures;
    auto previous = Assertion::setHandler([&](const std::string& message) { failures.push_back(message); });
    // A second allocation returns null and raises one assertion. A temporary handler catches the
    // message and is restored right after.
    EXPECT_EQ(TTLocationService::alloc(), nullptr);
    Assertion::setHandler(previous);
    EXPECT_EQ(failures, std::vector<std::string>{"Attempted to allocate a second instance of a singleton."});
}

TEST_F(TTLocationServiceTest, ADamagedSavedFixCountsAsNone) {
    auto& defaults = UserDefaults::standardUserDefaults();
    // A bare string, a non-numeric latitude, a missing longitude and a boolean latitude each make
    // the saved fix unreadable.
    for (const Json& damaged : {Json("34.7,113.6"), Json{{"latitude", "north"}, {"longitude", 113.6}},
                                Json{{"latitude", 34.7}}, Json{{"latitude", true}, {"longitude", 113.6}}}) {
        defaults.setObject(damaged, "rulen.service.location");
        EXPECT_FALSE(service->previousLocation()) << damaged.dump();
    }
    // With no readable fix, the time-out falls back to the default.
    service->updateLocation();
    advance(10);
    EXPECT_EQ(coordinateOf(service->location()), kDefault);

    // A latitude stored as numeric text is still read as a number.
    defaults.setObject(Json{{"latitude", "34.75"}, {"longitude", 113.62}}, "rulen.service.location");
    EXPECT_EQ(service->previousLocation()->coordinate(), (Coordinate{34.75, 113.62}));
}

}  // namespace
