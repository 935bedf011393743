#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aroundme/BaseMapViewController.h"
#include "platform/foundation/Json.h"

namespace quorvi {

class PartnerInfo;
class TTAnnotation;

// A filtered merchant list on a map, ten list positions a page with the page bar; pages past
// the merchants held are asked with "GetPartnerList" as the user pages on.
class MapViewController : public BaseMapViewController {
    PLATFORM_CLASS(MapViewController)

  public:
    static constexpr const char* kAction = "GetPartnerList";

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void loadDataForPage(int page);
    void showPage(int page) override;
    static std::shared_ptr<TTAnnotation> annotationFromPartner(const std::shared_ptr<PartnerInfo>& partner);
    void showPartnerDetail(const std::shared_ptr<TTAnnotation>& annotation);

    bool hasMore = false;
    std::optional<std::string> orderBy;
    std::optional<std::string> category;
    std::optional<std::string> subcategory;
    std::optional<std::string> district;
    std::optional<std::string> bizzone;
    std::optional<std::string> keyword;
    // Every merchant loaded so far, in the order of the pages; none until some are held.
    std::optional<std::vector<std::shared_ptr<PartnerInfo>>> partners;
    std::shared_ptr<platform::Button> previousPageButton;
    std::shared_ptr<platform::Button> nextPageButton;
};

}  // namespace quorvi
