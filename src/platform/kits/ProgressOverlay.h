#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/View.h"

namespace platform {

class Label;
class ProgressOverlay;

class ProgressOverlayDelegate {
  public:
    virtual ~ProgressOverlayDelegate() = default;
    // The overlay has finished hiding.
    virtual void hudWasHidden(ProgressOverlay& /*overlay*/) {}
};

// The waiting overlay: covers a view (dimmed when asked), shows a box with a spinner or progress
// and a short text, and swallows the taps meant for what lies below while it shows. Hiding takes
// kAnimationDuration on the main run loop's clock when animated; the overlay stops swallowing
// taps at once and, when asked, leaves its view at the end.
class ProgressOverlay : public View {
  public:
    enum class Mode { Indeterminate, Determinate, AnnularDeterminate, CustomView, Text };
    static constexpr double kAnimationDuration = 0.3;

    // Covers the view's bounds; not yet added or shown.
    explicit ProgressOverlay(const std::shared_ptr<View>& view);

    // Makes an overlay over the view, adds it on top and shows it.
    static std::shared_ptr<ProgressOverlay> showInView(const std::shared_ptr<View>& view, bool animated);
    // The topmost overlay showing over the view (a direct subview), or none.
    static std::shared_ptr<ProgressOverlay> overlayForView(const std::shared_ptr<View>& view);
    // Hides that overlay and has it leave the view; false when there is none.
    static bool hideOverlayForView(const std::shared_ptr<View>& view, bool animated);

    // None (or empty) shows no label.
    const std::optional<std::string>& labelText() const { return labelText_; }
    void setLabelText(std::optional<std::string> text);
    const std::optional<std::string>& detailsLabelText() const { return detailsText_; }
    void setDetailsLabelText(std::optional<std::string> text);
    Mode mode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }
    double progress() const { return progress_; }
    void setProgress(double progress) { progress_ = progress; }
    const std::shared_ptr<View>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<View> view);
    bool dimBackground() const { return dimBackground_; }
    void setDimBackground(bool dim);
    bool removeFromSuperViewOnHide() const { return removeOnHide_; }
    void setRemoveFromSuperViewOnHide(bool remove) { removeOnHide_ = remove; }
    std::shared_ptr<ProgressOverlayDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ProgressOverlayDelegate> delegate) { delegate_ = std::move(delegate); }

    bool isShowing() const { return showing_; }
    void show(bool animated);
    void hide(bool animated);
    // Hides after the delay on the main run loop's clock, unless hidden before.
    void hide(bool animated, double delay);

    const std::shared_ptr<Label>& label() const { return label_; }
    const std::shared_ptr<Label>& detailsLabel() const { return detailsLabel_; }

    void layoutSubviews() override;
    // Touches end here: nothing below the overlay sees them.
    void touchesBegan(const Touches&) override {}
    void touchesMoved(const Touches&) override {}
    void touchesEnded(const Touches&) override {}
    void touchesCancelled(const Touches&) override {}

  private:
    void finishHiding();

    std::optional<std::string> labelText_;
    std::optional<std::string> detailsText_;
    Mode mode_ = Mode::Indeterminate;
    double progress_ = 0;
    std::shared_ptr<View> customView_;
    bool dimBackground_ = false;
    bool removeOnHide_ = false;
    std::weak_ptr<ProgressOverlayDelegate> delegate_;
    bool showing_ = false;
    int hideGeneration_ = 0;  // a later show or hide outdates a pending hide
    std::shared_ptr<View> box_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<Label> detailsLabel_;
};

}  // namespace platform
