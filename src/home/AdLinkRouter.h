#pragma once

namespace quorvi {

class ADInfo;

// Opens what an advertisement links to, by its link type: 0 the in-app browser on its address,
// 1 the merchant, 2 the coupon, 3 the deal, each by the advertisement's relation id. The screen
// is pushed, animated, on the outer navigation container.
class AdLinkRouter {
  public:
    // False when the link type names nothing to open.
    static bool open(const ADInfo& ad);
};

}  // namespace quorvi
