#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Cells that left the screen, by reuse identifier, for tables and collections. Cells without an
// identifier are not kept, and each identifier keeps at most `limit` cells so a data source
// that never dequeues does not make the queue grow with every row scrolled past.
template <class Cell>
class ReuseQueue {
  public:
    void setLimit(size_t limit) { limit_ = limit; }
    size_t limit() const { return limit_; }

    void enqueue(const std::shared_ptr<Cell>& cell) {
        if (!cell || cell->reuseIdentifier().empty() || contains(cell.get())) return;
        auto& queue = queues_[cell->reuseIdentifier()];
        if (queue.size() < limit_) queue.push_back(cell);
    }

    std::shared_ptr<Cell> dequeue(const std::string& identifier) {
        auto it = queues_.find(identifier);
        if (it == queues_.end() || it->second.empty()) return nullptr;
        auto cell = std::move(it->second.back());
        it->second.pop_back();
        return cell;
    }

    // A cell its owner hands out again by itself leaves the queue.
    void remove(const Cell* cell) {
        for (auto& [id, queue] : queues_) {
            auto it = std::find_if(queue.begin(), queue.end(), [&](auto& c) { return c.get() == cell; });
            if (it != queue.end()) {
                queue.erase(it);
                return;
            }
        }
    }

    bool contains(const Cell* cell) const {
        for (auto& [id, queue] : queues_)
            for (auto& c : queue)
                if (c.get() == cell) return true;
        return false;
    }

    size_t size() const {
        size_t n = 0;
        for (auto& [id, queue] : queues_) n += queue.size();
        return n;
    }
    size_t size(const std::string& identifier) const {
        auto it = queues_.find(identifier);
        return it == queues_.end() ? 0 : it->second.size();
    }
    void clear() { queues_.clear(); }

  private:
    std::map<std::string, std::vector<std::shared_ptr<Cell>>> queues_;
    size_t limit_ = 64;
};

}  // namespace platform
