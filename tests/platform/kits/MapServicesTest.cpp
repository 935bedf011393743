/*
 * Tests the map coordinate helpers and the reverse geocoding search. Points move from GPS to the
 * national offset system and on to the map's BD-09 system. The converter returns each map
 * coordinate as two Base64 number texts that decode back exactly. Reverse geocoding requests are
 * recorded by MapServicesController, which either answers them at once through a script or holds
 * them until a test answers them oldest first. In both cases the delegate hears the answer only on
 * the main loop, and an answer for a released search is dropped.
 */
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "platform/foundation/Base64.h"
#include "platform/foundation/RunLoop.h"
#include "platform/kits/GeoCodeSearch.h"
#include "platform/kits/MapServices.h"
#include "platform/kits/MapServicesController.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// The published inverse of the BD-09 step, to check the forward step independently.
Coordinate bd09ToGcj02(const Coordinate& bd) {
    // The inverse takes off the forward step's fixed shifts of 0.0065 in longitude and 0.006 in
    // latitude, then its small sine and cosine corrections to radius and angle, which scale
    // degrees by xPi, that is π times 3000/180.
    const double xPi = M_PI * 3000.0 / 180.0;
    double x = bd.longitude - 0.0065;
    double y = bd.latitude - 0.006;
    double z = std::sqrt(x * x + y * y) - 0.00002 * std::sin(y * xPi);
    double theta = std::atan2(y, x) - 0.000003 * std::cos(x * xPi);
    // Coordinate takes latitude first, and y was the latitude, so the sine of theta gives latitude
    // and the cosine gives longitude.
    return {z * std::sin(theta), z * std::cos(theta)};
}

struct GeoListener : GeoCodeSearchDelegate {
    struct Heard {
        std::optional<ReverseGeoCodeResult> result;
        int error;
        std::thread::id thread;
    };
    std::vector<Heard> heard;
    void onGetReverseGeoCodeResult(GeoCodeSearch&, const std::optional<ReverseGeoCodeResult>& result,
                                   int error) override {
        // Records the thread each answer arrives on, so the cross-thread test can compare it with
        // the test thread.
        heard.push_back({result, error, std::this_thread::get_id()});
    }
};

AddressComponent zhengzhou() {
    return {"河南省", "郑州市", "金水区", "花园路", "1号"};
}


class MapServicesTest : public QuorviTest {
  protected:
    std::shared_ptr<GeoListener> listener = std::make_shared<GeoListener>();
    std::shared_ptr<GeoCodeSearch> search = std::make_shared<GeoCodeSearch>();

    void SetUp() override {
        QuorviTest::SetUp();
        // The delegate is set after the base SetUp, so each test starts with the listener
        // attached.
        search->setDelegate(listener);
    }
};

TEST_F(MapServicesTest, GpsPointsInChinaGetTheNationalOffsetThenTheMapOffset) {
    const Coordinate points[] = {
        {39.9087, 116.3975}, {34.7466, 113.6253}, {22.5431, 114.0579}, {45.8038, 126.5350}};
    for (const Coordinate& gps : points) {
        Coordinate gcj = MapServices::wgs84ToGcj02(gps);
        // The national offset is a few hundred metres, north-east on the mainland.
        double dLat = gcj.latitude - gps.latitude;
        double dLon = gcj.longitude - gps.longitude;
        // For every sample point, latitude moves by less than 0.004 degrees either way, longitude
        // moves east by 0.002 to 0.008, and the total shift exceeds 0.002.
        EXPECT_GT(dLat, -0.004) << gps.latitude;
        EXPECT_LT(dLat, 0.004) << gps.latitude;
        EXPECT_GT(dLon, 0.002) << gps.latitude;
        EXPECT_LT(dLon, 0.008) << gps.latitude;
        EXPECT_GT(std::hypot(dLat, dLon), 0.002) << gps.latitude;

        // The forward BD-09 step must agree with the independent inverse above to within 2e-5
        // degrees.
        Coordinate bd = MapServices::gcj02ToBd09(gcj);
        Coordinate back = bd09ToGcj02(bd);
        EXPECT_NEAR(back.latitude, gcj.latitude, 2e-5);
        EXPECT_NEAR(back.longitude, gcj.longitude, 2e-5);
    }
}

TEST_F(MapServicesTest, OutsideChinaTheNationalOffsetIsNone) {
    for (Coordinate gps :
         {Coordinate{48.8566, 2.3522}, Coordinate{-33.8688, 151.2093}, Coordinate{60.0, 100.0}}) {
        // Each of the three points, including one at 60 N 100 E, counts as outside, and the
        // conversion returns it unchanged.
        EXPECT_TRUE(MapServices::isOutOfChina(gps));
        EXPECT_EQ(MapServices::wgs84ToGcj02(gps), gps);
    }
    EXPECT_FALSE(MapServices::isOutOfChina({39.9, 116.4}));
}

TEST_F(MapServicesTest, ConverterEncodesTheMapCoordinateExactlyBySourceType) {
    const Coordinate gps{34.7466, 113.6253};
    // Source type 0 is treated as GPS and goes through both steps. Type 1, below, is taken as
    // already offset and only gets the BD-09 step. Type 7 is refused.
    auto encoded = MapServices::convertCoordinate(gps, 0);
    ASSERT_TRUE(encoded);
    // Longitude is x, latitude is y, each Base64 of a number text.
    auto xText = Base64::decode(encoded->x);
    ASSERT_TRUE(xText);
    // This is exact equality, so the number text must carry enough digits to parse back to the
    // same double.
    EXPECT_EQ(std::stod(std::string(xText->begin(), xText->end())),
              MapServices::gcj02ToBd09(MapServices::wgs84ToGcj02(gps)).longitude);
    EXPECT_EQ(MapServices::decodeCoordinate(*encoded),
              MapServices::gcj02ToBd09(MapServices::wgs84ToGcj02(gps)));

    auto fromCommon = MapServices::convertCoordinate(gps, 1);
    ASSERT_TRUE(fromCommon);
    EXPECT_EQ(MapServices::decodeCoordinate(*fromCommon), MapServices::gcj02ToBd09(gps));

    EXPECT_FALSE(MapServices::convertCoordinate(gps, 7));
}

TEST_F(MapServicesTest, DecodingRefusesTextsThatAreNotEncodedNumbers) {
    const std::string number = Base64::encode(std::string_view("113.6"));
    // Each pair has one bad side: an empty x, a y that is not Base64, or an x text that is not a
    // number, has trailing letters, or is nan.
    const EncodedCoordinate bad[] = {
        {"", number},
        {number, "!!notbase64"},
        {Base64::encode(std::string_view("abc")), number},
        {Base64::encode(std::string_view("12.5xyz")), number},
        {Base64::encode(std::string_view("nan")), number},
    };
    for (const EncodedCoordinate& encoded : bad) {
        EXPECT_FALSE(MapServices::decodeCoordinate(encoded)) << encoded.x << " " << encoded.y;
    }
}

TEST_F(MapServicesTest, ScriptedAnswerArrivesLaterFromTheMainLoop) {
    std::vector<Coordinate> asked;
    // The script answers at once and records each point it is asked about.
    MapServicesController::setScript([&](const Coordinate& point) {
        asked.push_back(point);
        return std::optional(ReverseGeocodeAnswer::address(zhengzhou(), "河南省郑州市"));
    });

    ASSERT_TRUE(search->reverseGeocode({34.75, 113.62}));
    // Even a scripted answer is never delivered inside reverseGeocode.
    EXPECT_TRUE(listener->heard.empty());
    pump();

    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].error, kSearchNoError);
    ASSERT_TRUE(listener->heard[0].result);
    EXPECT_EQ(listener->heard[0].result->addressDetail, zhengzhou());
    // The result's location is the point that was requested.
    EXPECT_EQ(listener->heard[0].result->location, (Coordinate{34.75, 113.62}));
    EXPECT_EQ(asked, (std::vector<Coordinate>{{34.75, 113.62}}));
}

TEST_F(MapServicesTest, RequestFromAnotherThreadIsAnsweredOnTheMainThread) {
    MapServicesController::setScript(
        [](const Coordinate&) { return std::optional(ReverseGeocodeAnswer::address(zhengzhou())); });
    bool accepted = false;
    // The request is made from a worker thread, and the answer is looked for only after the test
    // thread pumps its main loop.
    std::thread asker([&] { accepted = search->reverseGeocode({34.75, 113.62}); });
    asker.join();
    EXPECT_TRUE(accepted);
    pump();
    ASSERT_EQ(listener->heard.size(), 1u);
    // The delegate runs on the thread that pumped, which is the test's own thread.
    EXPECT_EQ(listener->heard[0].thread, std::this_thread::get_id());
}

TEST_F(MapServicesTest, HeldRequestsAreAnsweredOldestFirstAndFailuresCarryNoResult) {
    auto second = std::make_shared<GeoCodeSearch>();
    auto otherListener = std::make_shared<GeoListener>();
    second->setDelegate(otherListener);
    ASSERT_TRUE(search->reverseGeocode({34.75, 113.62}));
    ASSERT_TRUE(second->reverseGeocode({39.9, 116.4}));
    pump();
    // With no script set, the requests are held, pumping delivers nothing, and both are pending.
    EXPECT_EQ(MapServicesController::pendingCount(), 2u);

    // A failure code with a result still delivers no result.
    ReverseGeocodeAnswer failure = ReverseGeocodeAnswer::address(zhengzhou());
    failure.error = kSearchNetworkError;
    // Answers go to the oldest pending request first: search's request, then second's. The third
    // answerPending finds nothing left and returns false.
    EXPECT_TRUE(MapServicesController::answerPending(failure));
    EXPECT_TRUE(MapServicesController::answerPending(
        ReverseGeocodeAnswer::address({"北京市", "北京市", "", "", ""})));
    EXPECT_FALSE(MapServicesController::answerPending(ReverseGeocodeAnswer::failure(kSearchResultNotFound)));
    EXPECT_TRUE(listener->heard.empty());
    pump();

    ASSERT_EQ(listener->heard.size(), 1u);
    // The network error code survives, but the address sent with it is dropped.
    EXPECT_EQ(listener->heard[0].error, kSearchNetworkError);
    EXPECT_FALSE(listener->heard[0].result);
    ASSERT_EQ(otherListener->heard.size(), 1u);
    EXPECT_EQ(otherListener->heard[0].result->addressDetail.province, "北京市");
    EXPECT_EQ(otherListener->heard[0].result->location, (Coordinate{39.9, 116.4}));
}

TEST_F(MapServicesTest, RefusedRequestsAreNotRecordedAndNeverAnswered) {
    MapServicesController::setScript(
        [](const Coordinate&) { return std::optional(ReverseGeocodeAnswer::address(zhengzhou())); });
    // Out-of-range latitude 91 and longitude -181 are refused. So is any request made while the
    // controller does not accept them, and none of these is recorded.
    EXPECT_FALSE(search->reverseGeocode({91, 0}));
    EXPECT_FALSE(search->reverseGeocode({0, -181}));
    MapServicesController::setAcceptsRequests(false);
    EXPECT_FALSE(search->reverseGeocode({34.75, 113.62}));
    pump();
    EXPECT_TRUE(MapServicesController::requests().empty());
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(MapServicesTest, AnswerForASearchThatHasGoneIsDropped) {
    ASSERT_TRUE(search->reverseGeocode({34.75, 113.62}));
    pump();
    search.reset();
    // The held request still counts as answered, but its search is gone, so nothing reaches the
    // listener.
    EXPECT_TRUE(MapServicesController::answerPending(ReverseGeocodeAnswer::address(zhengzhou())));
    pump();
    EXPECT_TRUE(listener->heard.empty());
}

}  // namespace
