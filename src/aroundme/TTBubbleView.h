#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/JsonFwd.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/View.h"

namespace platform {
class TableView;
}  // namespace platform

namespace quorvi {

class BubbleViewDelegate;
class TTAnnotation;

// The bubble above a selected pin: a small table about the pin's annotation. Kind 0 shows the
// merchant (its name row, then picture, stars, address and spend); kind 1 the merchant's name
// and its offers. A row opens the merchant or the offer through the delegate; a touch on the
// bubble outside its table reports the bubble itself.
class TTBubbleView : public platform::View,
                     public platform::TableViewDataSource,
                     public platform::TableViewDelegate {
  public:
    static constexpr double kNameRowHeight = 35;
    static constexpr double kPictureRowHeight = 84;
    static constexpr double kOfferRowHeight = 35;

    explicit TTBubbleView(const platform::Rect& frame);
    // The table answers to the bubble; call once the bubble is held by a shared_ptr.
    static std::shared_ptr<TTBubbleView> make(const platform::Rect& frame);

    const std::shared_ptr<TTAnnotation>& annotation() const { return annotation_; }
    void setAnnotation(std::shared_ptr<TTAnnotation> annotation);
    std::shared_ptr<BubbleViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<BubbleViewDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<platform::TableView>& pTableView() const { return pTableView_; }

    // The title and price texts of one offer of a product's list.
    static std::string offerTitle(const platform::Json& offer);
    static std::string offerPrice(const platform::Json& offer);

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    void touchesBegan(const platform::Touches& touches) override;
    void touchesEnded(const platform::Touches& touches) override;

  private:
    int offerCount() const;

    std::shared_ptr<TTAnnotation> annotation_;
    std::weak_ptr<BubbleViewDelegate> delegate_;
    std::shared_ptr<platform::TableView> pTableView_;
};

}  // namespace quorvi
