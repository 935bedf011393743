/*
 * Drives a pull-to-refresh header through three states from the scroll events its owner forwards.
 * Scrolling switches between Normal and Pulling around kTriggerDistance. Ending a drag far enough
 * down switches to Loading, opens a top inset and calls the delegate. The owner's finish call
 * returns the header to Normal and closes the gap. setState is the one place that updates status
 * text, arrow and spinner; the text setters touch the label only when their state is current.
 */
#include "platform/kits/RefreshHeaderView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/TimeZone.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace platform {

RefreshHeaderView::RefreshHeaderView(const Rect& frame) : View(frame) {
    // Subviews are placed from the bottom edge, since only the lower part shows when the header
    // sits above the content and is pulled into view.
    double w = frame.width(), h = frame.height();
    setAutoresizingMask(AutoresizingFlexibleWidth);
    setBackgroundColor(Color::rgb255(226, 231, 237));
    auto makeLabel = [&](double y, const Font& font) {
        auto label = std::make_shared<Label>(Rect{0, y, w, 20});
        label->setAutoresizingMask(AutoresizingFlexibleWidth);
        label->setFont(font);
        label->setTextColor(Color::rgb255(87, 108, 137));
        label->setTextAlignment(TextAlignment::Center);
        addSubview(label);
        return label;
    };
    lastUpdatedLabel_ = makeLabel(h - 30, Font::systemFont(12));
    statusLabel_ = makeLabel(h - 48, Font::boldSystemFont(13));
    arrowView_ = std::make_shared<ImageView>(Rect{25, h - 65, 30, 55});
    addSubview(arrowView_);
    activityView_ = std::make_shared<ActivityIndicator>(ActivityIndicatorStyle::Gray);
    activityView_->setFrame({25, h - 38, 20, 20});
    addSubview(activityView_);
    // Old and new state are both Normal here, so the last-update line is not filled in yet.
    setState(RefreshState::Normal);
}

RefreshHeaderView::~RefreshHeaderView() = default;

void RefreshHeaderView::setPullText(std::string text) {
    pullText_ = std::move(text);
    if (state_ == RefreshState::Normal) statusLabel_->setText(pullText_);
}

void RefreshHeaderView::setReleaseText(std::string text) {
    releaseText_ = std::move(text);
    if (state_ == RefreshState::Pulling) statusLabel_->setText(releaseText_);
}

void RefreshHeaderView::setLoadingText(std::string text) {
    loadingText_ = std::move(text);
    if (state_ == RefreshState::Loading) statusLabel_->setText(loadingText_);
}

void RefreshHeaderView::setState(RefreshState state) {
    RefreshState old = state_;
    state_ = state;
    switch (state) {
        case RefreshState::Pulling:
            statusLabel_->setText(releaseText_);
            arrowView_->setTransform(Transform::scale(1, -1));  // the arrow turns to point up
            break;
        case RefreshState::Normal:
            statusLabel_->setText(pullText_);
            activityView_->stopAnimating();
            arrowView_->setHidden(false);
            arrowView_->setTransform(Transform::identity());
            // Only a finished load refreshes the date; going back from Pulling does not.
            if (old == RefreshState::Loading) refreshLastUpdatedDate();
            break;
        case RefreshState::Loading:
            statusLabel_->setText(loadingText_);
            activityView_->startAnimating();
            arrowView_->setHidden(true);
            break;
    }
}

bool RefreshHeaderView::delegateIsLoading() {
    auto d = delegate();
    return d && d->refreshHeaderDataSourceIsLoading(*this);
}

void RefreshHeaderView::refreshLastUpdatedDate() {
    auto d = delegate();
    auto date = d ? d->refreshHeaderDataSourceLastUpdated(*this) : std::nullopt;
    if (!date) {
        lastUpdatedLabel_->setText("");
        return;
    }
    // Only the first "%@" is replaced; a format without one is shown unchanged.
    std::string text = lastUpdatedFormat_;
    auto at = text.find("%@");
    if (at != std::string::npos) text.replace(at, 2, formatDate(*date, dateFormat_));
    lastUpdatedLabel_->setText(text);
}

void RefreshHeaderView::refreshScrollViewDidScroll(ScrollView& scrollView) {
    double y = scrollView.contentOffset().y;
    EdgeInsets inset = scrollView.contentInset();
    if (state_ == RefreshState::Loading) {
        // The gap follows the rows back up, never more than the loading inset.
        inset.top = std::clamp(-y, 0.0, kLoadingInset);
        scrollView.setContentInset(inset);
        return;
    }
    // Outside loading, only a drag in progress changes state; scrolling after the finger lifts
    // does not.
    if (!scrollView.isDragging()) return;
    bool loading = delegateIsLoading();
    // At exactly y = -65 neither branch fires and the state stays as it is. Both branches also
    // need the delegate not to be loading.
    if (state_ == RefreshState::Pulling && y > -kTriggerDistance && y < 0 && !loading)
        setState(RefreshState::Normal);
    else if (state_ == RefreshState::Normal && y < -kTriggerDistance && !loading)
        setState(RefreshState::Pulling);
    // Clears any gap left behind once the user drags while nothing is loading.
    if (inset.top != 0) {
        inset.top = 0;
        scrollView.setContentInset(inset);
    }
}

void RefreshHeaderView::refreshScrollViewDidEndDragging(ScrollView& scrollView) {
    // Only y = -65 or further up starts a load, and only while the delegate does not report
    // loading.
    if (scrollView.contentOffset().y > -kTriggerDistance || delegateIsLoading()) return;
    // Holds a strong reference so the header survives until return, even if the delegate drops it
    // during the callback.
    auto keep = weak_from_this().lock();
    // The state changes before the delegate is told, so the delegate already reads Loading.
    setState(RefreshState::Loading);
    View::animate(kOpenDuration, [&scrollView] {
        EdgeInsets inset = scrollView.contentInset();
        inset.top = kLoadingInset;
        scrollView.setContentInset(inset);
    });
    if (auto d = delegate()) d->refreshHeaderDidTriggerRefresh(*this);
}

void RefreshHeaderView::refreshScrollViewDataSourceDidFinishedLoading(ScrollView& scrollView) {
    auto keep = weak_from_this().lock();
    // Coming from Loading, this also refreshes the last-update line.
    setState(RefreshState::Normal);
    View::animate(kCloseDuration, [&scrollView] {
        EdgeInsets inset = scrollView.contentInset();
        inset.top = 0;
        scrollView.setContentInset(inset);
        // Rows held down by the gap go back to the top.
        Point offset = scrollView.contentOffset();
        if (offset.y < 0) scrollView.setContentOffset({offset.x, 0});
    });
}

std::string RefreshHeaderView::formatDate(double date, const std::string& pattern) {
    return TimeZone::format(date, pattern);
}

}  // namespace platform
