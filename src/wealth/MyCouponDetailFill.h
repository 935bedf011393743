#pragma once

namespace quorvi {

class MyCouponDetailViewController;

// Fills the downloaded coupon's page from whichever records have arrived and lays its blocks out
// one under the other: the top part, the rows of facts of the download, the terms, the merchant.
class MyCouponDetailFill {
  public:
    static void fill(MyCouponDetailViewController& screen);

  private:
    // Builds the rows of facts once; the running height grows past them.
    static void buildInfoRows(MyCouponDetailViewController& screen, double& y);
    static void layOutLowerBlocks(MyCouponDetailViewController& screen, double y);
};

}  // namespace quorvi
