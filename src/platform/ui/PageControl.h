#pragma once

#include "platform/ui/Control.h"

namespace platform {

// A row of page dots. A tap on the left half goes one page back, on the right half one page
// on, and sends ValueChanged when the page moved. Subclasses that show dots of their own
// override the page setters and the size.
class PageControl : public Control {
  public:
    PageControl();
    explicit PageControl(const Rect& frame);

    int numberOfPages() const { return numberOfPages_; }
    void setNumberOfPages(int pages);
    // Clamped to the pages there are; from code: no ValueChanged.
    int currentPage() const { return currentPage_; }
    virtual void setCurrentPage(int page);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool on) { hidesForSinglePage_ = on; }
    bool defersCurrentPageDisplay() const { return defersCurrentPageDisplay_; }
    void setDefersCurrentPageDisplay(bool on) { defersCurrentPageDisplay_ = on; }
    virtual void updateCurrentPageDisplay() { displayedPage_ = currentPage_; }
    // The page the dots show (lags currentPage while display is deferred).
    int displayedPage() const { return displayedPage_; }
    // False when there is nothing to draw: no pages, or one page with hidesForSinglePage.
    bool showsDots() const;

    const Color& pageIndicatorTintColor() const { return pageTint_; }
    void setPageIndicatorTintColor(const Color& c) { pageTint_ = c; }
    const Color& currentPageIndicatorTintColor() const { return currentTint_; }
    void setCurrentPageIndicatorTintColor(const Color& c) { currentTint_ = c; }

    static constexpr double kDotSize = 7;
    static constexpr double kDotSpacing = 9;
    static constexpr double kHeight = 37;
    virtual Size sizeForNumberOfPages(int pages) const;
    Size sizeThatFits(Size) const override { return sizeForNumberOfPages(numberOfPages_); }

  protected:
    void endTracking(const Touch& touch, bool inside) override;

  private:
    int numberOfPages_ = 0;
    int currentPage_ = 0;
    int displayedPage_ = 0;
    bool hidesForSinglePage_ = false;
    bool defersCurrentPageDisplay_ = false;
    Color pageTint_ = Color::white(1, 0.2);
    Color currentTint_ = Color::white();
};

}  // namespace platform
