#include "app/LineReader.h"

#include <thread>

#include "platform/foundation/RunLoop.h"

namespace quorvi {

LineReader::LineReader(std::istream& in) : shared_(std::make_shared<Shared>()) {
    std::thread([shared = shared_, &in] {
        std::string line;
        while (std::getline(in, line)) {
            {
                std::lock_guard lock(shared->mutex);
                shared->lines.push_back(line);
            }
            platform::RunLoop::main().post([] {});
        }
        {
            std::lock_guard lock(shared->mutex);
            shared->ended = true;
        }
        platform::RunLoop::main().post([] {});
    }).detach();
}

bool LineReader::hasLine() const {
    std::lock_guard lock(shared_->mutex);
    return !shared_->lines.empty();
}

std::optional<std::string> LineReader::take() {
    std::lock_guard lock(shared_->mutex);
    if (shared_->lines.empty()) return std::nullopt;
    std::string line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return line;
}

bool LineReader::finished() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->ended && shared_->lines.empty();
}

}  // namespace quorvi
