#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/LayoutBindings.h"

namespace platform {

// What a layout's builder uses to hand over its top-level objects and to wire outlets and
// actions, by name, on the owner the layout is loaded for (or on an object the layout made).
// Connections are made after the builder has returned, as a whole.
class LayoutBuilder {
  public:
    // A top-level object, in order; returns it.
    template <class T>
    std::shared_ptr<T> top(std::shared_ptr<T> view) {
        tops_.push_back(view);
        return view;
    }

    // The owner's outlet `name` gets the object.
    void outlet(const std::string& name, LayoutObject object);
    // The outlet of an object the layout made (a cell's own outlets).
    void outlet(const std::shared_ptr<LayoutOwner>& target, const std::string& name, LayoutObject object);

    // The control's events send the owner's action `name`.
    void action(const std::shared_ptr<Control>& control, const std::string& name,
                ControlEvents events = ControlEvents::TouchUpInside);
    // The recogniser sends the owner's action `name`.
    void action(const std::shared_ptr<GestureRecognizer>& recognizer, const std::string& name);
    // The same, sent to an object the layout made.
    void action(const std::shared_ptr<LayoutOwner>& target, const std::shared_ptr<Control>& control,
                const std::string& name, ControlEvents events = ControlEvents::TouchUpInside);
    void action(const std::shared_ptr<LayoutOwner>& target,
                const std::shared_ptr<GestureRecognizer>& recognizer, const std::string& name);

    // One recorded outlet or action.
    struct Connection {
        bool isAction = false;
        std::shared_ptr<LayoutOwner> target;  // none: the owner
        std::string name;
        LayoutObject object;
        ControlEvents events = ControlEvents::TouchUpInside;
    };

  private:
    friend class LayoutResource;
    std::vector<std::shared_ptr<View>> tops_;
    std::vector<Connection> connections_;
};

// The registry of layouts: a name (usually the owner's class name) and a builder that makes the
// layout's top-level objects. Define layouts with PLATFORM_LAYOUT (see README.md).
class LayoutResource {
  public:
    using Builder = std::function<void(LayoutBuilder&)>;

    // Owner is the class the layout is loaded for (its binding table is what check() uses); void
    // for a layout loaded without owner, such as a cell's. A second definition of a name is
    // refused and reported by check().
    template <class Owner>
    static void define(const std::string& name, Builder builder) {
        if constexpr (std::is_void_v<Owner>) {
            add(name, nullptr, "", std::move(builder));
        } else {
            static_assert(std::is_base_of_v<LayoutOwner, Owner>, "a layout's owner is a LayoutOwner");
            add(name, &LayoutBindings::of<Owner>(), ownerName<Owner>(), std::move(builder));
        }
    }
    static void remove(const std::string& name);
    static bool exists(const std::string& name);
    static std::vector<std::string> names();  // sorted

    // Makes the layout's top-level objects and binds outlets and actions on the owner (actions
    // hold it weakly). Unknown names give nothing; a connection that does not bind is logged
    // and skipped.
    static std::vector<std::shared_ptr<View>> load(const std::string& name,
                                                   const std::shared_ptr<LayoutOwner>& owner = nullptr);
    template <class T>
    static std::shared_ptr<T> loadFirst(const std::string& name,
                                        const std::shared_ptr<LayoutOwner>& owner = nullptr) {
        auto objects = load(name, owner);
        return objects.empty() ? nullptr : std::dynamic_pointer_cast<T>(objects.front());
    }
    template <class T>
    static std::shared_ptr<T> loadLast(const std::string& name,
                                       const std::shared_ptr<LayoutOwner>& owner = nullptr) {
        auto objects = load(name, owner);
        return objects.empty() ? nullptr : std::dynamic_pointer_cast<T>(objects.back());
    }

    // Every outlet and action of the layout that would not bind, one line each; empty when all
    // bind. checkAll() covers every registered layout.
    static std::vector<std::string> check(const std::string& name);
    static std::vector<std::string> checkAll();

    // The object the owner's outlet `name` holds now (the owner's class declares the outlet); none
    // when there is no such outlet or it holds nothing.
    static LayoutObject outletObject(const LayoutOwner& owner, const std::string& name);

    // "Label" for typeid(Label); "no sender" for typeid(void).
    static std::string typeName(std::type_index type);

  private:
    template <class Owner>
    static std::string ownerName() {
        return demangle(typeid(Owner).name());
    }
    static std::string demangle(const char* mangled);
    static void add(const std::string& name, const LayoutBindings* ownerBindings, std::string ownerName,
                    Builder builder);
};

// Defines a layout at start-up, from the file of the class it belongs to.
struct LayoutRegistration {
    template <class Owner>
    struct For {};
    template <class Owner>
    LayoutRegistration(For<Owner>, const std::string& name, LayoutResource::Builder builder) {
        LayoutResource::define<Owner>(name, std::move(builder));
    }
};

}  // namespace platform

#define PLATFORM_LAYOUT_CAT2(a, b) a##b
#define PLATFORM_LAYOUT_CAT(a, b) PLATFORM_LAYOUT_CAT2(a, b)

// PLATFORM_LAYOUT(MyScreen, "MyScreen", b) { ...build with b... }
// Owner is the owner's class, or void for a layout loaded without owner (cells).
#define PLATFORM_LAYOUT(Owner, name, builder) PLATFORM_LAYOUT_AT(__COUNTER__, Owner, name, builder)
// The id keeps the names apart when several sources are compiled as one (unity builds).
#define PLATFORM_LAYOUT_AT(id, Owner, name, builder)                                                      \
    static void PLATFORM_LAYOUT_CAT(platformLayoutBuild_, id)(::platform::LayoutBuilder&);                \
    static const ::platform::LayoutRegistration PLATFORM_LAYOUT_CAT(platformLayoutRegistration_, id){     \
        ::platform::LayoutRegistration::For<Owner>{}, name,                                               \
        &PLATFORM_LAYOUT_CAT(platformLayoutBuild_, id)};                                                  \
    static void PLATFORM_LAYOUT_CAT(platformLayoutBuild_, id)(::platform::LayoutBuilder & builder)
