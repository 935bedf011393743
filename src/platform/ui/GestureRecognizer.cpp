/*
 * Runs a recogniser's state machine: subclasses report progress through setState, which applies
 * the allowed transitions, defers Began or Ended while a required recogniser is undecided, and
 * sends actions to the targets. When one recogniser wins, recognize fails every other undecided
 * one in the window's sequenceRecognizers_ and lingering_ lists; a failing recogniser wakes its
 * dependents through requirementDecided.
 */
#include "platform/ui/GestureRecognizer.h"

#include <algorithm>

#include "platform/foundation/RunLoop.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace platform {

GestureRecognizer::~GestureRecognizer() = default;

void GestureRecognizer::addTarget(std::weak_ptr<void> target, Action action) {
    targets_.add(std::move(target), std::move(action));
}

void GestureRecognizer::removeTarget(const std::weak_ptr<void>& target) {
    targets_.remove(target);
}

std::shared_ptr<View> GestureRecognizer::view() const {
    return view_ ? view_->weak_from_this().lock() : nullptr;
}

void GestureRecognizer::setView(View* view) {
    // Moving to another view drops any progress made on the old one; setting the same view keeps
    // it.
    if (view_ != view) resetState();
    view_ = view;
}

void GestureRecognizer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        // Disabling cancels a running gesture and fails an undecided one; enabling changes no
        // state.
        if (state_ == GestureState::Began || state_ == GestureState::Changed)
            setState(GestureState::Cancelled);
        else if (undecided())
            setState(GestureState::Failed);
    }
}

void GestureRecognizer::requireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other) {
    if (!other || other.get() == this) return;
    requiredToFail_.push_back(other);
    // The link is kept both ways so that other's failure can release this recogniser's deferred
    // state.
    other->dependents_.push_back(weak_from_this());
}

Point GestureRecognizer::locationInView(const View* view) const {
    return view ? view->convertPointFrom(location_, nullptr) : location_;
}

double GestureRecognizer::now() {
    return RunLoop::main().now();
}

void GestureRecognizer::touchesCancelled(const Touches&) {
    if (state_ == GestureState::Began || state_ == GestureState::Changed)
        setState(GestureState::Cancelled);
    else if (state_ == GestureState::Possible)
        setState(GestureState::Failed);
}

bool GestureRecognizer::waitsForRequirements() const {
    // Required recognisers that are gone, or have already decided, do not hold this one back.
    for (auto& w : requiredToFail_) {
        auto other = w.lock();
        if (other && other->undecided()) return true;
    }
    return false;
}

void GestureRecognizer::setState(GestureState state) {
    // Keeps the recogniser alive while actions run, since a target may drop the last reference.
    auto keep = weak_from_this().lock();
    switch (state) {
        case GestureState::Possible:
            resetState();
            return;
        case GestureState::Began:
        case GestureState::Ended:
            if (state_ != GestureState::Possible) {
                // Already running: a continuous gesture ends.
                state_ = state;
                sendActions();
                break;
            }
            if (shouldBegin && !shouldBegin(*this)) {
                setState(GestureState::Failed);
                return;
            }
            // Returns with state_ still Possible and engaged_ unchanged, so an engaged recogniser
            // stays undecided and keeps blocking its own dependents.
            if (waitsForRequirements()) {
                deferred_ = true;
                deferredState_ = state;
                return;
            }
            recognize(state);
            break;
        case GestureState::Changed:
            if (state_ == GestureState::Began || state_ == GestureState::Changed) {
                state_ = state;
                sendActions();
            }
            break;
        case GestureState::Cancelled:
            state_ = state;
            engaged_ = false;
            sendActions();
            break;
        case GestureState::Failed:
            // A recogniser that has left Possible ignores Failed.
            if (state_ != GestureState::Possible) return;
            state_ = state;
            engaged_ = false;
            deferred_ = false;
            // Iterates over a copy, because a dependent's actions can run from here and change
            // this list.
            for (auto& w : std::vector<std::weak_ptr<GestureRecognizer>>(dependents_))
                if (auto d = w.lock()) d->requirementDecided();
            break;
    }
    // Outside a touch sequence nobody else will put it back to Possible.
    if (!inSequence_ && (state_ == GestureState::Ended || state_ == GestureState::Cancelled ||
                         state_ == GestureState::Failed))
        resetState();
}

void GestureRecognizer::recognize(GestureState state) {
    state_ = state;
    engaged_ = false;
    deferred_ = false;
    if (Window* w = view_ ? view_->windowPtr() : nullptr) {
        // Only one gesture wins: every other recogniser still deciding fails.
        std::vector<std::shared_ptr<GestureRecognizer>> others = w->sequenceRecognizers_;
        for (auto& l : w->lingering_)
            if (auto g = l.lock()) others.push_back(g);
        for (auto& g : others)
            if (g.get() != this && g->undecided()) g->setState(GestureState::Failed);
        if (cancelsTouchesInView_) w->cancelTouchesInView(*this);
    }
    // Actions go out only after the rivals have failed, so a target sees this recogniser as the
    // sole winner.
    sendActions();
}

void GestureRecognizer::requirementDecided() {
    if (!deferred_ || state_ != GestureState::Possible) return;
    if (waitsForRequirements()) return;
    // The stored state is replayed through setState, so shouldBegin is consulted at that moment.
    GestureState s = deferredState_;
    deferred_ = false;
    setState(s);
}

void GestureRecognizer::sendActions() {
    targets_.send(*this, 1);
}

void GestureRecognizer::resetState() {
    state_ = GestureState::Possible;
    engaged_ = false;
    deferred_ = false;
    // The subclass hook runs last, after the base state is back to Possible.
    reset();
}

}  // namespace platform
