#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aroundme/BaseMapViewController.h"
#include "platform/foundation/Json.h"
#include "platform/kits/Coordinate.h"

namespace platform {
class ImageView;
}  // namespace platform

namespace quorvi {

class PartnerDetail;
class PartnerInfo;
class TTAnnotation;

// The merchant map. List mode: the merchants of a list, ten pins a page with the page bar; a
// page past the merchants held is asked with the opener's "GetPartnerList" parameters. Single
// mode: one merchant with the user's position, the distance badge and the driving route to it.
// A bubble opens the ordinary merchant detail.
class PartnerMapViewController : public BaseMapViewController {
    PLATFORM_CLASS(PartnerMapViewController)

  public:
    static constexpr const char* kAction = "GetPartnerList";
    static constexpr const char* kRefusedToast = "加载失败，请检查网络稍后重试";
    static constexpr const char* kFailedToast = "网络出错，请检查网络设置稍后重试";

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void showPage(int page) override;
    void loadDataForPage(int page);
    static std::shared_ptr<TTAnnotation> annotationFromPartner(const std::shared_ptr<PartnerInfo>& partner);
    static std::shared_ptr<TTAnnotation> annotationFromPartnerDetail(const std::shared_ptr<PartnerDetail>& partner);
    static int pinTypeForCategory(const std::string& category, const std::string& subCategory);
    void showPartner(const std::shared_ptr<PartnerDetail>& partner);
    // The badge's distance text; empty when either point is (0, 0) or they are equal.
    static std::string distanceFromCoor(const platform::Coordinate& a, const platform::Coordinate& b);

    void bubbleClicked(TTBubbleView& bubble) override;
    void enterPartner(TTBubbleView& bubble) override;
    void showPartnerDetail(const std::shared_ptr<TTAnnotation>& annotation);

    bool listMode = false;
    // The list's rows (PartnerInfo) or the one merchant record of a merchant page.
    std::vector<std::any> partners;
    bool hasMore = false;
    platform::Json params = platform::Json::object();
    // The distance badge of single mode, once shown.
    std::shared_ptr<platform::ImageView> distanceBadge;

  private:
    std::shared_ptr<TTAnnotation> myPositionPin() const;
    std::shared_ptr<PartnerInfo> partnerAt(size_t index) const;
    void layoutPageBar();
    void openPartner(int partnerId);
    // Single mode shows its merchant once, not again at every appearance.
    bool partnerShown_ = false;
    // The user's own pin of list mode: one on the map whatever the page.
    std::shared_ptr<TTAnnotation> myPagePin_;
};

}  // namespace quorvi
