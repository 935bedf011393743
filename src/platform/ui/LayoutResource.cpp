/*
 * Keeps a registry of named layouts, each a builder that makes top-level views and records outlet
 * and action connections in a LayoutBuilder. load runs the builder afresh, wires every connection
 * into the given owner or an explicit target through that class's LayoutBindings, logs each
 * connection that fails, then calls awakeFromLayout bottom-up through every top-level view tree.
 * check runs the same builder with no owner and only validates names and types, collecting
 * problems instead of logging them; checkAll does this for every registered name.
 */
#include "platform/ui/LayoutResource.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <map>

#include "platform/foundation/Log.h"
#include "platform/ui/Control.h"

namespace platform {

namespace {

// A registered layout: the binding table and class name its owner is expected to have, which only
// check uses, and the builder that load and check both run.
struct Entry {
    const LayoutBindings* ownerBindings = nullptr;  // none: loaded without owner
    std::string ownerName;
    LayoutResource::Builder builder;
};

struct Registry {
    std::map<std::string, Entry> layouts;
    // Counts repeats beyond the first, so a name added three times holds 2 and check reports it as
    // defined 3 times.
    std::map<std::string, int> extraDefinitions;  // names defined more than once
};

Registry& registry() {
    static Registry r;
    return r;
}

// The class name of the object for messages; a null pointer of either kind reads as "nothing".
std::string nameOf(const LayoutObject& object) {
    if (auto* v = std::get_if<std::shared_ptr<View>>(&object)) return *v ? (*v)->className() : "nothing";
    if (auto* g = std::get_if<std::shared_ptr<GestureRecognizer>>(&object))
        return *g ? (*g)->className() : "nothing";
    return "nothing";
}

// True when the pointer in the variant, whichever alternative it holds, is null.
bool isEmpty(const LayoutObject& object) {
    return std::visit([](const auto& p) { return p == nullptr; }, object);
}

void awakeTree(const std::shared_ptr<View>& view) {
    if (!view) return;
    // Subviews first, so an owner's awakeFromLayout sees awake children.
    auto children = view->subviews();
    // Iterates a copy of the subview list, so an awakeFromLayout that changes subviews does not
    // disturb the loop.
    for (const auto& child : children) awakeTree(child);
    // Only views that are also layout owners are woken; recognisers are not visited here.
    if (auto* owner = dynamic_cast<LayoutOwner*>(view.get())) owner->awakeFromLayout();
}

// Makes one connection, or says why it cannot be made. With `wire` false nothing is changed: the
// owner is absent and only names and types are checked.
std::string connect(const LayoutBuilder::Connection& c, const std::shared_ptr<LayoutOwner>& owner,
                    const LayoutBindings* ownerBindings, const std::string& ownerName, bool wire) {
    const char* kind = c.isAction ? "action" : "outlet";
    // An explicit target overrides the owner and brings its own table and class name, even in
    // check mode. In check mode with no target, target is null but is never dereferenced, since
    // the code returns before wiring.
    LayoutOwner* target = c.target ? c.target.get() : owner.get();
    const LayoutBindings* bindings = c.target ? &c.target->layoutBindings() : ownerBindings;
    std::string targetName = c.target ? c.target->className() : ownerName;
    // With no explicit target and no owner bindings, as for a layout added with no owner, every
    // connection fails here.
    if (!bindings) return std::string(kind) + " \"" + c.name + "\" has no owner to bind to";
    if (isEmpty(c.object)) return std::string(kind) + " \"" + c.name + "\" is given no object";

    if (!c.isAction) {
        const auto* outlet = bindings->findOutlet(c.name);
        if (!outlet) return "outlet \"" + c.name + "\" is not an outlet of " + targetName;
        // In check mode the setter gets no owner and only tests the object's type; while loading,
        // an owner of another class also returns false and yields this same type message.
        if (!outlet->set(wire ? target : nullptr, c.object)) {
            return "outlet \"" + c.name + "\" of " + targetName + " holds " +
                   LayoutResource::typeName(outlet->type) + ", not " + nameOf(c.object);
        }
        return {};
    }

    const auto* action = bindings->findAction(c.name);
    if (!action) return "action \"" + c.name + "\" is not an action of " + targetName;
    if (!action->accepts(c.object)) {
        return "action \"" + c.name + "\" of " + targetName + " takes " +
               LayoutResource::typeName(action->sender) + ", not " + nameOf(c.object);
    }
    // Checking stops here, so a view sender that is no Control is found only while loading.
    if (!wire) return {};

    // The sender is rebuilt from the reference at each call: capturing it would make the control
    // own itself.
    std::weak_ptr<LayoutOwner> weakTarget = c.target ? c.target : owner;
    auto invoke = action->invoke;
    // A view sender must be a Control and is registered for the recorded events; gesture
    // recognisers take no event mask.
    if (auto* v = std::get_if<std::shared_ptr<View>>(&c.object)) {
        auto control = std::dynamic_pointer_cast<Control>(*v);
        if (!control)
            return "action \"" + c.name + "\" is sent by " + nameOf(c.object) + ", which is no control";
        control->addTarget(
            weakTarget,
            [target, invoke](Control& sender) { invoke(*target, LayoutObject(sender.shared_from_this())); },
            c.events);
    } else if (auto* g = std::get_if<std::shared_ptr<GestureRecognizer>>(&c.object)) {
        (*g)->addTarget(weakTarget, [target, invoke](GestureRecognizer& sender) {
            invoke(*target, LayoutObject(sender.shared_from_this()));
        });
    }
    return {};
}

}  // namespace

// Connections are only recorded here; they are checked and wired when load or check runs the
// builder.
void LayoutBuilder::outlet(const std::string& name, LayoutObject object) {
    // No target, so the connection binds to whatever owner load is given.
    connections_.push_back({false, nullptr, name, std::move(object)});
}

void LayoutBuilder::outlet(const std::shared_ptr<LayoutOwner>& target, const std::string& name,
                           LayoutObject object) {
    connections_.push_back({false, target, name, std::move(object)});
}

void LayoutBuilder::action(const std::shared_ptr<Control>& control, const std::string& name,
                           ControlEvents events) {
    // The control goes into the variant as a View; connect casts it back to Control before adding
    // the target.
    connections_.push_back({true, nullptr, name, LayoutObject(std::shared_ptr<View>(control)), events});
}

void LayoutBuilder::action(const std::shared_ptr<GestureRecognizer>& recognizer, const std::string& name) {
    connections_.push_back({true, nullptr, name, LayoutObject(recognizer)});
}

// The target's own binding table and class name decide whether the action name exists, not the
// owner's.
void LayoutBuilder::action(const std::shared_ptr<LayoutOwner>& target,
                           const std::shared_ptr<Control>& control, const std::string& name,
                           ControlEvents events) {
    connections_.push_back({true, target, name, LayoutObject(std::shared_ptr<View>(control)), events});
}

void LayoutBuilder::action(const std::shared_ptr<LayoutOwner>& target,
                           const std::shared_ptr<GestureRecognizer>& recognizer, const std::string& name) {
    connections_.push_back({true, target, name, LayoutObject(recognizer)});
}

// The table for classes with no bindings; lookups on it find nothing.
const LayoutBindings& LayoutBindings::empty() {
    static const LayoutBindings table;
    return table;
}

const LayoutBindings::Outlet* LayoutBindings::findOutlet(const std::string& name) const {
    // The last declaration wins, so a subclass may re-declare a base's outlet.
    for (auto it = outlets_.rbegin(); it != outlets_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

const LayoutBindings::Action* LayoutBindings::findAction(const std::string& name) const {
    // Same rule as for outlets: the last declaration of a name wins.
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

LayoutObject LayoutResource::outletObject(const LayoutOwner& owner, const std::string& name) {
    const auto* outlet = owner.layoutBindings().findOutlet(name);
    // An unknown name gives an empty View pointer, the same result as an outlet that holds
    // nothing.
    if (!outlet) return std::shared_ptr<View>();
    return outlet->get(owner);
}

std::string LayoutResource::demangle(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // On a demangling failure the mangled text is kept; the buffer is freed either way.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Keeps only the text after the last "::", so platform::Label gives Label.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

std::string LayoutResource::typeName(std::type_index type) {
    if (type == typeid(void)) return "no sender";
    return demangle(type.name());
}

void LayoutResource::add(const std::string& name, const LayoutBindings* ownerBindings, std::string ownerName,
                         Builder builder) {
    auto& r = registry();
    // A repeated name keeps the first builder and only counts the repeat for check.
    if (r.layouts.count(name)) {
        ++r.extraDefinitions[name];
        QLOG("layout %s is defined twice; the first definition stays", name.c_str());
        return;
    }
    r.layouts[name] = Entry{ownerBindings, std::move(ownerName), std::move(builder)};
}

void LayoutResource::remove(const std::string& name) {
    registry().layouts.erase(name);
    // Also forgets the repeat count, so a later add starts afresh.
    registry().extraDefinitions.erase(name);
}

bool LayoutResource::exists(const std::string& name) {
    return registry().layouts.count(name) > 0;
}

std::vector<std::string> LayoutResource::names() {
    std::vector<std::string> result;
    for (const auto& [name, entry] : registry().layouts) result.push_back(name);
    return result;
}

std::vector<std::shared_ptr<View>> LayoutResource::load(const std::string& name,
                                                        const std::shared_ptr<LayoutOwner>& owner) {
    auto it = registry().layouts.find(name);
    if (it == registry().layouts.end()) {
        QLOG("no layout named %s", name.c_str());
        return {};
    }
    // A copy: the builder may load other layouts, which must not disturb this entry.
    Builder builder = it->second.builder;
    LayoutBuilder b;
    // The builder runs on every load, so each load makes new objects.
    builder(b);
    // Binds against the live owner's table, not the bindings recorded at add.
    const LayoutBindings* ownerBindings = owner ? &owner->layoutBindings() : nullptr;
    std::string ownerName = owner ? owner->className() : std::string();
    // Failed connections are logged and skipped; loading goes on and still returns the top-level
    // views.
    for (const auto& c : b.connections_) {
        std::string error = connect(c, owner, ownerBindings, ownerName, true);
        if (!error.empty()) QLOG("layout %s: %s", name.c_str(), error.c_str());
    }
    // Awakening comes after every connection is tried, so awakeFromLayout sees its outlets bound.
    for (const auto& top : b.tops_) awakeTree(top);
    return b.tops_;
}

std::vector<std::string> LayoutResource::check(const std::string& name) {
    auto& r = registry();
    auto it = r.layouts.find(name);
    if (it == r.layouts.end()) return {name + ": no such layout"};
    std::vector<std::string> problems;
    if (auto extra = r.extraDefinitions.find(name); extra != r.extraDefinitions.end())
        problems.push_back(name + ": defined " + std::to_string(extra->second + 1) + " times");

    Entry entry = it->second;
    LayoutBuilder b;
    try {
        entry.builder(b);
    } catch (const std::exception& e) {
        problems.push_back(name + ": the builder failed: " + e.what());
        return problems;
    }
    // A builder that makes no top-level object is still checked for its connections.
    if (b.tops_.empty()) problems.push_back(name + ": makes no top-level object");
    for (const auto& c : b.connections_) {
        // No owner and wire false, so no object is changed; the bindings recorded at add take the
        // place of a live owner's table.
        std::string error = connect(c, nullptr, entry.ownerBindings, entry.ownerName, false);
        if (!error.empty()) problems.push_back(name + ": " + error);
    }
    return problems;
}

std::vector<std::string> LayoutResource::checkAll() {
    std::vector<std::string> problems;
    // Names come from the map in sorted order, so problems are grouped by layout in name order.
    for (const auto& name : names()) {
        auto more = check(name);
        problems.insert(problems.end(), more.begin(), more.end());
    }
    return problems;
}

}  // namespace platform
