#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {
class ViewController;
}  // namespace platform

namespace quorvi {

// How one subsystem opens another's screen without knowing its class. `Destination` is a small
// struct in shell/routes/ carrying what the opener sets on the screen; the subsystem that owns the
// screen registers, from its own files, how a destination becomes that screen. The opener keeps
// pushing or presenting the screen the way it did.
template <class Destination>
class Route {
  public:
    using Screen = std::shared_ptr<platform::ViewController>;
    using Maker = std::function<Screen(const Destination&)>;
    using Test = std::function<bool(const platform::ViewController&)>;

    // Made at start-up by the owning subsystem: `const Route<X>::Registration registered{...};`.
    struct Registration {
        Registration(Maker maker, Test shows) {
            Route::maker() = std::move(maker);
            Route::test() = std::move(shows);
        }
    };

    // The screen for `destination`; none when no subsystem registered one (a build without it).
    static Screen make(const Destination& destination) {
        return maker() ? maker()(destination) : nullptr;
    }
    // Whether `screen` is this route's screen (to find it in a navigation stack).
    static bool shows(const platform::ViewController& screen) { return test() && test()(screen); }
    static bool shows(const Screen& screen) { return screen && shows(*screen); }

  private:
    static Maker& maker() {
        static Maker made;
        return made;
    }
    static Test& test() {
        static Test made;
        return made;
    }
};

// The usual test of a registration: the screen is of the owner's class.
template <class ScreenClass>
bool isScreen(const platform::ViewController& screen) {
    return dynamic_cast<const ScreenClass*>(&screen) != nullptr;
}

}  // namespace quorvi
