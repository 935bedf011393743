#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class TableView;
}  // namespace platform

namespace quorvi {

class ADInfo;
class HomeBtnTableViewCell;

// The two kinds of advertisement Home shows on its header row: the picture ads (area "102") and
// the rolling slider (area "104").
class HomeAdvertisements {
  public:
    using Ads = std::vector<std::shared_ptr<ADInfo>>;

    // "GetNewADList" for `area` in the chosen city. An answer with ads is kept in `cacheFile`;
    // one without brings the last kept ones. `failed` on a network failure.
    static void load(const std::string& area, const std::string& cacheFile, std::function<void(Ads ads)> loaded,
                     std::function<void()> failed);

    // The header row: the slider's pictures and the picture ads, and no address without
    // location services.
    // The older cover flow's item `index`: the picture ads taken round; none without ads.
    static std::shared_ptr<ADInfo> coverAd(const Ads& ads, size_t index);

    static std::shared_ptr<HomeBtnTableViewCell> headerRow(platform::TableView& tableView, const Ads& rollAds,
                                                           const Ads& ads);
};

}  // namespace quorvi
