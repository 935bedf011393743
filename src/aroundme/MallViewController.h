#pragma once

#include "aroundme/AroundMeViewController.h"

namespace quorvi {

// The mall list: the Around me list as a pushed screen with a back action. It opens on the deals,
// asks for deals that show points, sorts by points instead of price and keeps one set of
// parameters, those of its last request, for the map.
class MallViewController : public AroundMeViewController {
    PLATFORM_CLASS(MallViewController)

  public:
    static void bindings(platform::LayoutBindings& b);

    using AroundMeViewController::AroundMeViewController;

    void viewDidLoad() override;
    void initSort() override;
    void backClick(platform::Button& sender) override;
    platform::Json merchantParameters(int32_t page) override;
    platform::Json dealParameters(int32_t page) override;

    // The parameters of the last request, of either part.
    platform::Json params;

  protected:
    int initialPart() const override { return kDealPart; }
    std::string emptyToast(int part) const override;
    bool opensSalonPage(const PartnerInfo& partner) const override;
    void keepParameters(int part, const platform::Json& parameters) override;
    platform::Json mapParameters(int part) const override;
};

}  // namespace quorvi
