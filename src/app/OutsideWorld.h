#pragma once

#include <cstddef>
#include <string>

namespace quorvi {

// What the kits wait for from outside the phone, played by the console: the position hardware
// (location on and allowed, a fix in 郑州 unless told another), the map service's reverse
// geocoder (an address in 郑州 for any point), the push service (a fixed token for every
// registration) and the card network (its notice of a paid trade). Main thread only.
class OutsideWorld {
  public:
    static constexpr double kLatitude = 34.7466;
    static constexpr double kLongitude = 113.6254;
    // The token the push service hands out, as the app shows it.
    static constexpr const char* kPushToken =
        "6a1f0c3e9b27d4580e6f3a9c1b2d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f";
    static constexpr const char* kAddress = "河南省郑州市金水区花园路8号";

    // Before launch: location on and allowed; the geocoder answers.
    void install();
    // Answers what the kits wait for now: the fix for every position request that has none yet,
    // the token for every new registration for pushes. True when it answered something.
    bool answer();
    // A new fix: told to the requests running now and given to later ones. How many were told.
    size_t moveTo(double latitude, double longitude);
    // The card network tells the platform that the trade was paid, before the plug-in reports
    // success to the app, as the bank does; the notice is signed with the key of the file
    // QUORVI_CARD_KEY_FILE names. False when the platform did not take the notice, or when
    // there is no key to sign it with.
    bool settleCardTrade(const std::string& tradeNo);

  private:
    double latitude_ = kLatitude;
    double longitude_ = kLongitude;
    size_t registrationsAnswered_ = 0;
};

}  // namespace quorvi
