/*
 * Fetches Home's advertisement lists and builds the header row that shows them. load posts the ad
 * action with the device identifier, the logged-in number and the chosen city. When the platform
 * returns no ads, it falls back to the cached answer. headerRow then gives one list's pictures to
 * the slider and the other list to the cell's four picture slots.
 */
#include "home/HomeAdvertisements.h"

#include "home/HomeBtnTableViewCell.h"
#include "home/HomeViewController.h"
#include "model/ADInfo.h"
#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/kits/LocationManager.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "service/APIClient.h"
#include "service/Area.h"
#include "service/CacheUtil.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

void HomeAdvertisements::load(const std::string& area, const std::string& cacheFile,
                              std::function<void(Ads)> loaded, std::function<void()> failed) {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    auto place = delegate ? delegate->area() : nullptr;
    // A missing login or city gives an empty number and the city code "0".
    Json parameters = Json::object();
    parameters["imei"] = Device::current().identifier();
    parameters["msisdn"] = login ? login->phonenum.value_or("") : "";
    parameters["citycode"] = place && place->city() ? place->city()->cityCode().value_or("0") : "0";
    parameters["adarea"] = area;
    APIClient::sharedClient().postAction(
        HomeViewController::kAdAction, parameters,
        [cacheFile, loaded = std::move(loaded)](const APIOperation&, const std::optional<Json>& answer) {
            // A missing answer is read as empty Json, so it takes the cache path just like an
            // answer without ads.
            const Json body = answer.value_or(Json());
            auto ads = ADInfo::adListWithDic(body).value_or(Ads{});
            if (!ads.empty()) {
                CacheUtil::writeCache(body, cacheFile);
            } else if (auto cached = CacheUtil::readCacheOfType(cacheFile)) {
                // The platform has none today: the last ones it had stay.
                ads = ADInfo::adListWithDic(*cached).value_or(Ads{});
            }
            loaded(std::move(ads));
        },
        [failed = std::move(failed)](const APIOperation& operation, const APIError& error) {
            failed();
            QLOG("error:%s, %s", error.description.c_str(), operation.responseString().c_str());
        });
}

std::shared_ptr<ADInfo> HomeAdvertisements::coverAd(const Ads& ads, size_t index) {
    // Example: with 3 ads, index 7 gives ads[1]; with no ads the result is null whatever the
    // index.
    return ads.empty() ? nullptr : ads[index % ads.size()];
}

std::shared_ptr<HomeBtnTableViewCell> HomeAdvertisements::headerRow(TableView& tableView, const Ads& rollAds,
                                                                    const Ads& ads) {
    auto cell = std::dynamic_pointer_cast<HomeBtnTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(HomeBtnTableViewCell::kIdentifier));
    // Falls back to a fresh cell from the layout; the result is null only when neither works.
    if (!cell) cell = LayoutResource::loadFirst<HomeBtnTableViewCell>(HomeBtnTableViewCell::kIdentifier);
    if (!cell) return nullptr;
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    if (!LocationManager::locationServicesEnabled()) {
        if (cell->addressIcon) cell->addressIcon->setHidden(true);
        if (cell->addressLabel) cell->addressLabel->setHidden(true);
    }
    std::vector<std::string> pictures;
    // Ads without a picture address are skipped, so a slider page's position need not match its
    // ad's position in rollAds.
    for (const auto& ad : rollAds) {
        if (ad && ad->imageUrl) pictures.push_back(*ad->imageUrl);
    }
    cell->configPicAdScrollViewWithData(pictures);
    // Picture ads that came while the row was off screen are the screen's to hand on.
    cell->setAdsArray(ads);
    return cell;
}

}  // namespace quorvi
