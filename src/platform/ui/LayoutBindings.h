#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/View.h"

namespace platform {

class LayoutOwner;

// What a layout makes and binds: a view or a gesture recogniser.
using LayoutObject = std::variant<std::shared_ptr<View>, std::shared_ptr<GestureRecognizer>>;

// The table of outlets and actions a class offers to layouts, by name. A class fills it in a
// static member `bindings`, calling its base's first:
//
//     static void bindings(platform::LayoutBindings& b) {
//         BaseScreen::bindings(b);
//         b.outlet("titleLabel", &MyScreen::titleLabel).action("onTap", &MyScreen::onTap);
//     }
//
// Outlets are std::shared_ptr members of a view or recogniser type; actions are methods taking
// nothing or the sender by reference (a control or recogniser type). When a method name is
// overloaded, name the sender type: b.action<View>("backAction:", &MyScreen::backAction).
class LayoutBindings {
  public:
    struct Outlet {
        std::string name;
        std::type_index type;
        // Stores the object in the owner; with no owner only checks the type. False on a type mismatch.
        std::function<bool(LayoutOwner* owner, const LayoutObject& object)> set;
        // What the owner's outlet holds now; none when it holds nothing or the owner is another class.
        std::function<LayoutObject(const LayoutOwner& owner)> get;
    };
    struct Action {
        std::string name;
        std::type_index sender;  // typeid(void) when the method takes none
        std::function<bool(const LayoutObject& sender)> accepts;
        std::function<void(LayoutOwner& owner, const LayoutObject& sender)> invoke;
    };

    // The table of class C: built once from C::bindings (inherited from its base when C declares
    // none); empty when there is none at all.
    template <class C>
    static const LayoutBindings& of() {
        static const LayoutBindings table = [] {
            LayoutBindings b;
            if constexpr (requires { C::bindings(b); }) C::bindings(b);
            return b;
        }();
        return table;
    }
    static const LayoutBindings& empty();

    template <class C, class T>
    LayoutBindings& outlet(std::string name, std::shared_ptr<T> C::*member) {
        static_assert(std::is_base_of_v<View, T> || std::is_base_of_v<GestureRecognizer, T>,
                      "an outlet holds a view or a gesture recogniser");
        outlets_.push_back({std::move(name), typeid(T),
                            [member](LayoutOwner* owner, const LayoutObject& object) {
                                auto typed = cast<T>(object);
                                if (!typed) return false;
                                if (!owner) return true;
                                auto* self = dynamic_cast<C*>(owner);
                                if (!self) return false;
                                self->*member = std::move(typed);
                                return true;
                            },
                            [member](const LayoutOwner& owner) -> LayoutObject {
                                const auto* self = dynamic_cast<const C*>(&owner);
                                std::shared_ptr<T> held = self ? self->*member : nullptr;
                                if constexpr (std::is_base_of_v<View, T>) {
                                    return std::shared_ptr<View>(held);
                                } else {
                                    return std::shared_ptr<GestureRecognizer>(held);
                                }
                            }});
        return *this;
    }

    template <class S, class C>
    LayoutBindings& action(std::string name, void (C::*method)(S&)) {
        static_assert(std::is_base_of_v<View, S> || std::is_base_of_v<GestureRecognizer, S>,
                      "an action's sender is a view or a gesture recogniser");
        actions_.push_back({std::move(name), typeid(S),
                            [](const LayoutObject& sender) { return cast<S>(sender) != nullptr; },
                            [method](LayoutOwner& owner, const LayoutObject& sender) {
                                auto* self = dynamic_cast<C*>(&owner);
                                auto typed = cast<S>(sender);
                                if (self && typed) (self->*method)(*typed);
                            }});
        return *this;
    }

    template <class C>
    LayoutBindings& action(std::string name, void (C::*method)()) {
        actions_.push_back({std::move(name), typeid(void), [](const LayoutObject&) { return true; },
                            [method](LayoutOwner& owner, const LayoutObject&) {
                                if (auto* self = dynamic_cast<C*>(&owner)) (self->*method)();
                            }});
        return *this;
    }

    const Outlet* findOutlet(const std::string& name) const;
    const Action* findAction(const std::string& name) const;
    const std::vector<Outlet>& outlets() const { return outlets_; }
    const std::vector<Action>& actions() const { return actions_; }

  private:
    template <class T>
    static std::shared_ptr<T> cast(const LayoutObject& object) {
        if constexpr (std::is_base_of_v<View, T>) {
            if (auto* v = std::get_if<std::shared_ptr<View>>(&object))
                return std::dynamic_pointer_cast<T>(*v);
        } else {
            if (auto* g = std::get_if<std::shared_ptr<GestureRecognizer>>(&object))
                return std::dynamic_pointer_cast<T>(*g);
        }
        return nullptr;
    }

    std::vector<Outlet> outlets_;
    std::vector<Action> actions_;
};

// A class whose outlets and actions layouts bind by name: screens, and cells or views that a
// layout makes with outlets of their own.
class LayoutOwner {
  public:
    virtual ~LayoutOwner() = default;
    virtual std::string className() const = 0;
    virtual const LayoutBindings& layoutBindings() const { return LayoutBindings::empty(); }
    // Called on every layout owner a layout made, once all its outlets and actions are bound.
    virtual void awakeFromLayout() {}
};

}  // namespace platform

// First thing in the body of every screen class (and every cell or view that is a layout
// owner): gives its class name and its binding table.
// clang-format off
#define PLATFORM_CLASS(Name)                                                           \
  public:                                                                              \
    std::string className() const override { return #Name; }                           \
    const ::platform::LayoutBindings& layoutBindings() const override {                \
        return ::platform::LayoutBindings::of<Name>();                                 \
    }                                                                                  \
                                                                                       \
  private:
// clang-format on
