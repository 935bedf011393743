#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A list of (weak target, action, event mask). A target that has gone is skipped and
// dropped; an empty target (never set) means "no owner" and is always called.
template <class Sender>
class TargetActions {
  public:
    using Action = std::function<void(Sender&)>;

    void add(std::weak_ptr<void> target, Action action, std::uint32_t events = 1) {
        if (!action) return;
        bool noTarget = isEmpty(target);
        entries_.push_back({std::move(target), noTarget, std::move(action), events});
    }

    // Removes the events from the target's entries; an empty target means every target.
    void remove(const std::weak_ptr<void>& target, std::uint32_t events = ~0u) {
        bool all = isEmpty(target);
        for (auto& e : entries_)
            if (all || sameOwner(e.target, target)) e.events &= ~events;
        std::erase_if(entries_, [](const Entry& e) { return e.events == 0; });
    }

    bool hasActions(std::uint32_t events = ~0u) const {
        for (const auto& e : entries_)
            if ((e.events & events) && (e.noTarget || !e.target.expired())) return true;
        return false;
    }

    // Calls every live entry for the events, in the order they were added. Actions may add or
    // remove entries while this runs; those changes apply from the next send.
    void send(Sender& sender, std::uint32_t events) {
        std::erase_if(entries_, [](const Entry& e) { return !e.noTarget && e.target.expired(); });
        std::vector<Entry> snapshot = entries_;
        for (auto& e : snapshot) {
            if (!(e.events & events)) continue;
            std::shared_ptr<void> keep = e.target.lock();
            if (!e.noTarget && !keep) continue;
            e.action(sender);
        }
    }

  private:
    struct Entry {
        std::weak_ptr<void> target;
        bool noTarget;
        Action action;
        std::uint32_t events;
    };
    static bool isEmpty(const std::weak_ptr<void>& w) {
        std::weak_ptr<void> none;
        return !w.owner_before(none) && !none.owner_before(w);
    }
    static bool sameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    }
    std::vector<Entry> entries_;
};

}  // namespace platform
