#pragma once

#include <memory>
#include <string>
#include <vector>

#include "merchants/PartnerDetailsViewController.h"

namespace quorvi {

class ReserveHairManListInfo;

// The merchant page of a hair salon: the merchant detail with the salon's stylists, all of its
// reviews, a link to its other stores, the salon header (portfolio, booking) and a plain share
// text that needs no login. Openers set partnerId only.
class PartnerHairDetailsViewController : public PartnerDetailsViewController {
    PLATFORM_CLASS(PartnerHairDetailsViewController)

  public:
    static constexpr const char* kStylistsAction = "GetPartnerCustomerList";
    static constexpr double kSalonHeaderHeight = 112;
    static constexpr double kStylistRowHeight = 100;
    static constexpr double kReviewRowHeight = 80;
    // Stylists shown on the page; with this many or more the section links to all of them.
    static constexpr size_t kShownStylists = 2;
    static constexpr size_t kStylistsWithLink = 3;

    PartnerHairDetailsViewController();
    explicit PartnerHairDetailsViewController(std::string layoutName);

    void viewDidLoad() override;
    // Back from a stylist the rows are drawn again.
    void viewWillAppear(bool animated) override;
    void backAction(platform::View& sender) override;
    void backAction() override;
    void shareAction(platform::Button& sender) override;

    void loadDateHairMen();

    std::vector<std::shared_ptr<ReserveHairManListInfo>> hairManListArray;
    // Picture addresses of every stylist's works, stylist by stylist: the header's portfolio.
    std::vector<std::string> hairStyleProductsArray;

  protected:
    Sections sections() override;
    void loadSecondRequest() override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& tableView,
                                                        const PartnerDetailRow& row) override;
    void didSelectRow(const PartnerDetailRow& row) override;

  private:
    void useSalonStyle();
    void openOtherStores();
};

}  // namespace quorvi
