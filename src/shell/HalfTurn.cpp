#include "shell/HalfTurn.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/ui/View.h"

using namespace platform;

namespace quorvi {

namespace {

long halfTurns(const View& view) {
    return std::lround(view.transform().rotation / std::numbers::pi);
}

}  // namespace

void turnOnByHalfTurn(View& view, double duration) {
    std::shared_ptr<View> turning = view.shared_from_this();
    Transform from = turning->transform();
    const long turns = halfTurns(*turning);
    // Only while it rests: a view still on its way goes on from where it is seen.
    if (turns != 0 && turns % 2 == 0 && !turning->presentationAnimation()) {
        from.rotation = 0;
        turning->setTransform(from);
    }
    Transform to = from;
    to.rotation += std::numbers::pi;
    View::animate(duration, [turning, to] { turning->setTransform(to); });
}

bool standsTurnedOver(const View& view) {
    return halfTurns(view) % 2 != 0;
}

}  // namespace quorvi
