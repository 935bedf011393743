#pragma once

#include <memory>
#include <string>

#include "platform/kits/RefreshHeaderViewDelegate.h"
#include "platform/ui/View.h"

namespace platform {

class ActivityIndicator;
class ImageView;
class Label;
class ScrollView;

enum class RefreshState { Normal, Pulling, Loading };

// The pull-to-refresh header. The owner adds it to its table above the content (y = minus its
// height) and forwards the table's did-scroll and did-end-dragging. Pulled more than
// kTriggerDistance down it reads the release text; let go at kTriggerDistance or more while
// nothing loads, it reads the loading text, keeps a kLoadingInset gap above the rows and tells the
// delegate. The owner ends the load with refreshScrollViewDataSourceDidFinishedLoading.
class RefreshHeaderView : public View {
  public:
    static constexpr double kTriggerDistance = 65;
    static constexpr double kLoadingInset = 60;
    static constexpr double kOpenDuration = 0.2;
    static constexpr double kCloseDuration = 0.3;

    explicit RefreshHeaderView(const Rect& frame);
    ~RefreshHeaderView() override;

    std::shared_ptr<RefreshHeaderViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<RefreshHeaderViewDelegate> delegate) { delegate_ = std::move(delegate); }
    RefreshState state() const { return state_; }

    // The texts the header shows; the app's own are the defaults.
    const std::string& pullText() const { return pullText_; }
    void setPullText(std::string text);
    const std::string& releaseText() const { return releaseText_; }
    void setReleaseText(std::string text);
    const std::string& loadingText() const { return loadingText_; }
    void setLoadingText(std::string text);
    // "%@" stands for the date.
    const std::string& lastUpdatedFormat() const { return lastUpdatedFormat_; }
    void setLastUpdatedFormat(std::string format) { lastUpdatedFormat_ = std::move(format); }
    // Pattern letters y M d H m s, in the local time zone; other characters are copied.
    const std::string& dateFormat() const { return dateFormat_; }
    void setDateFormat(std::string format) { dateFormat_ = std::move(format); }

    const std::shared_ptr<Label>& statusLabel() const { return statusLabel_; }
    const std::shared_ptr<Label>& lastUpdatedLabel() const { return lastUpdatedLabel_; }
    const std::shared_ptr<ImageView>& arrowView() const { return arrowView_; }
    const std::shared_ptr<ActivityIndicator>& activityView() const { return activityView_; }

    // Asks the delegate for the date of the last update and shows it.
    void refreshLastUpdatedDate();
    void refreshScrollViewDidScroll(ScrollView& scrollView);
    void refreshScrollViewDidEndDragging(ScrollView& scrollView);
    void refreshScrollViewDataSourceDidFinishedLoading(ScrollView& scrollView);

    // Seconds since 1970 as local time in the pattern (see dateFormat).
    static std::string formatDate(double date, const std::string& pattern);

  private:
    void setState(RefreshState state);
    bool delegateIsLoading();

    std::weak_ptr<RefreshHeaderViewDelegate> delegate_;
    RefreshState state_ = RefreshState::Normal;
    std::string pullText_ = "下拉开始刷新";
    std::string releaseText_ = "松开即可开始刷新";
    std::string loadingText_ = "正在加载...";
    std::string lastUpdatedFormat_ = "最后更新于%@";
    std::string dateFormat_ = "yyyy-MM-dd HH:mm";
    std::shared_ptr<Label> statusLabel_;
    std::shared_ptr<Label> lastUpdatedLabel_;
    std::shared_ptr<ImageView> arrowView_;
    std::shared_ptr<ActivityIndicator> activityView_;
};

}  // namespace platform
