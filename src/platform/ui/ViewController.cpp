/*
 * Implements the screen controller: the view is loaded lazily from a layout resource or a
 * screen-sized fallback, children form a containment tree, appearance calls nest through it, and
 * controllers can be presented modally. Children are owned through shared_ptrs and point back to
 * their parent through raw parent pointers. Presentation links are stored only on the root of a
 * containment tree, so presenting, dismissing and the presented/presenting getters first climb
 * parent_ to that root. Both kinds of transition call TransitionCoordinator::finishPending before
 * changing links. They fire the will-calls at once, and the did-calls and the completion run
 * inside TransitionCoordinator::run. Each constructed controller stays in a serial-keyed registry
 * until it is destroyed, so memory warnings can reach it.
 */
#include "platform/ui/ViewController.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeinfo>

#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/TransitionCoordinator.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace platform {

namespace {

// Every live controller in creation order, for memory warnings. Never destroyed: controllers
// held by other statics (the application's delegate) are released after this file's statics.
std::map<std::uint64_t, ViewController*>& liveControllers() {
    static auto* controllers = new std::map<std::uint64_t, ViewController*>;
    return *controllers;
}

std::uint64_t nextSerial() {
    static std::uint64_t serial = 0;
    // Serials start at 1 and only grow, so the std::map keyed by them iterates in creation order.
    return ++serial;
}

// Origin 0,0 with the device's screen size; used whenever no layout supplies a view.
Rect screenBounds() {
    auto size = Device::current().screenSize();
    return {0, 0, size.width, size.height};
}

}  // namespace

// Both constructors register; the matching erase is in the destructor, so the registry holds only
// controllers not yet destroyed.
ViewController::ViewController() : serial_(nextSerial()) {
    liveControllers()[serial_] = this;
}

ViewController::ViewController(std::string layoutName)
    : serial_(nextSerial()), layoutName_(std::move(layoutName)) {
    liveControllers()[serial_] = this;
}

ViewController::~ViewController() {
    liveControllers().erase(serial_);
    // parent_ is a raw pointer, so children still held elsewhere must lose their link here; a
    // child already relinked to another parent keeps its own.
    for (const auto& child : children_)
        if (child->parent_ == this) child->parent_ = nullptr;
}

std::shared_ptr<ViewController> ViewController::parentViewController() const {
    // The lock yields null when the parent isn't owned by a shared_ptr or is losing its last
    // owner, even though parent_ is set.
    return parent_ ? parent_->weak_from_this().lock() : nullptr;
}

std::string ViewController::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // A failed demangle (nonzero status or null result) falls back to the mangled name; free
    // accepts the null case.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Only the part after the last "::" is kept: "platform::HomeViewController" gives
    // "HomeViewController", which layoutName uses to find a layout.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

void ViewController::bindings(LayoutBindings& b) {
    // Lets a layout resource assign view_ through the "view" outlet while loadView is loading it.
    b.outlet("view", &ViewController::view_);
}

std::string ViewController::layoutName() const {
    return layoutName_.empty() ? className() : layoutName_;
}

std::shared_ptr<View> ViewController::view() {
    // loadingView_ stops recursion: view() called from inside loadView, for example while a layout
    // binds, returns the still-empty view_ instead of loading again.
    if (!view_ && !loadingView_) {
        loadingView_ = true;
        loadView();
        // An overriding loadView may leave view_ empty; the fallback means viewDidLoad sees a
        // view.
        if (!view_) view_ = std::make_shared<View>(screenBounds());
        loadingView_ = false;
        viewDidLoad();
    }
    return view_;
}

void ViewController::setView(std::shared_ptr<View> view) {
    view_ = std::move(view);
}

void ViewController::loadView() {
    std::string name = layoutName();
    if (LayoutResource::exists(name)) {
        // The controller is passed as the layout's owner so outlets can be bound into it; without
        // a shared_ptr owner the load goes ahead with a null owner after logging.
        auto self = weak_from_this().lock();
        if (!self) QLOG("%s loads its layout before it is owned by a shared_ptr", className().c_str());
        auto objects = LayoutResource::load(name, self);
        // A view bound through the outlet wins; otherwise the resource's first top-level object
        // becomes the view.
        if (!view_ && !objects.empty()) view_ = objects.front();
    }
    if (!view_) view_ = std::make_shared<View>(screenBounds());
}

void ViewController::setTitle(const std::string& title) {
    title_ = title;
    // Creates the navigation item if needed; an existing tab bar item keeps the title it was made
    // with.
    navigationItem()->setTitle(title);
}

const std::shared_ptr<NavigationItem>& ViewController::navigationItem() {
    // Made with the title at that moment, so a title set earlier carries over.
    if (!navigationItem_) navigationItem_ = std::make_shared<NavigationItem>(title_);
    return navigationItem_;
}

const std::shared_ptr<TabBarItem>& ViewController::tabBarItem() {
    if (!tabBarItem_) {
        tabBarItem_ = std::make_shared<TabBarItem>();
        tabBarItem_->setTitle(title_);
    }
    return tabBarItem_;
}

void ViewController::setTabBarItem(std::shared_ptr<TabBarItem> item) {
    tabBarItem_ = std::move(item);
}

void ViewController::addChildViewController(const std::shared_ptr<ViewController>& child) {
    // Null, self and an existing child are ignored, so this call adds no self-link and no
    // duplicate.
    if (!child || child.get() == this) return;
    if (child->parent_ == this) return;
    adoptChild(child);
    children_.push_back(child);
}

void ViewController::removeFromParentViewController() {
    if (!parent_) return;
    // The strong reference keeps this controller alive while the parent erases it from children_,
    // possibly its last owner.
    auto self = shared_from_this();
    parent_->releaseChild(self);
}

void ViewController::adoptChild(const std::shared_ptr<ViewController>& child) {
    // A child of another parent leaves that parent first, dropping out of its children_ before
    // being relinked here.
    if (child->parent_ && child->parent_ != this) child->removeFromParentViewController();
    child->parent_ = this;
}

void ViewController::releaseChild(const std::shared_ptr<ViewController>& child) {
    if (child->parent_ == this) child->parent_ = nullptr;
    std::erase(children_, child);
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    // Starts at the direct parent, so the nearest navigation controller wins and this controller
    // itself is not checked.
    for (auto* p = parent_; p; p = p->parent_)
        if (auto* nav = dynamic_cast<NavigationController*>(p))
            return std::static_pointer_cast<NavigationController>(nav->weak_from_this().lock());
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (auto* p = parent_; p; p = p->parent_)
        if (auto* tabs = dynamic_cast<TabBarController*>(p))
            return std::static_pointer_cast<TabBarController>(tabs->weak_from_this().lock());
    return nullptr;
}

// Appearance

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    if (appearing) {
        // Appearing or Appeared already counts as showing, so a repeated begin fires no second
        // viewWillAppear.
        if (isAppearanceActive()) return;
        // Loaded before viewWillAppear so the will-call can use the view.
        view();
        appearance_ = Appearance::Appearing;
        appearanceAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        // Only an appearing or appeared controller starts disappearing; otherwise nothing fires
        // and children aren't visited.
        if (!isAppearanceActive()) return;
        appearance_ = Appearance::Disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    // Children begin after this controller's will-call, in childrenForAppearance order.
    for (const auto& child : childrenForAppearance()) child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
    if (appearance_ == Appearance::Appearing) {
        appearance_ = Appearance::Appeared;
        // The did-call reuses the animated flag saved by the matching begin.
        viewDidAppear(appearanceAnimated_);
    } else if (appearance_ == Appearance::Disappearing) {
        appearance_ = Appearance::Disappeared;
        viewDidDisappear(appearanceAnimated_);
    } else {
        return;
    }
    for (const auto& child : childrenForAppearance()) child->endAppearanceTransition();
}

// Modal presentation

std::shared_ptr<ViewController> ViewController::presentationContext() {
    // Climbs to the containment root, where presentation links live, so a child inside a container
    // presents through that container.
    auto* context = this;
    while (context->parent_) context = context->parent_;
    return context->shared_from_this();
}

std::shared_ptr<ViewController> ViewController::presentedViewController() const {
    auto* context = this;
    while (context->parent_) context = context->parent_;
    return context->presented_;
}

std::shared_ptr<ViewController> ViewController::presentingViewController() const {
    auto* context = this;
    while (context->parent_) context = context->parent_;
    return context->presenting_.lock();
}

void ViewController::presentViewController(const std::shared_ptr<ViewController>& controller, bool animated,
                                           std::function<void()> completion) {
    if (!controller) return;
    auto context = presentationContext();
    std::string name = controller->className();
    if (context->presented_) {
        QLOG("Attempt to present %s on %s which is already presenting %s", name.c_str(),
             context->className().c_str(), context->presented_->className().c_str());
        return;
    }
    // The presented controller must be free: no parent container, no presenter, and not the
    // context itself.
    if (controller->parentViewController() || controller->presenting_.lock() || controller == context) {
        QLOG("Attempt to present %s, which is already shown elsewhere", name.c_str());
        return;
    }
    auto window = context->view_ ? context->view_->window() : nullptr;
    if (!window) {
        QLOG("Attempt to present %s on %s whose view is not in the window hierarchy", name.c_str(),
             context->className().c_str());
        return;
    }
    // A running transition completes first, so its did-calls and completion come before this
    // presentation's will-calls.
    TransitionCoordinator::finishPending();

    context->presented_ = controller;
    controller->presenting_ = context;
    auto presentedView = controller->view();
    presentedView->setFrame(window->bounds());
    presentedView->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    // The presented view fills and resizes with the window and goes in before the context's view
    // comes out.
    window->addSubview(presentedView);
    context->view_->removeFromSuperview();

    // Appearance calls happen only when the context was showing; otherwise views are swapped
    // silently.
    bool visible = context->isAppearanceActive();
    if (visible) {
        context->beginAppearanceTransition(false, animated);
        controller->beginAppearanceTransition(true, animated);
    }
    // The closure keeps both controllers alive until the transition ends; the appearing one
    // finishes first, then the context, then the completion.
    TransitionCoordinator::run(animated, [context, controller, visible, completion = std::move(completion)] {
        if (visible) {
            controller->endAppearanceTransition();
            context->endAppearanceTransition();
        }
        if (completion) completion();
    });
}

void ViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion) {
    auto context = presentationContext();
    // With A presenting B presenting C: called on A it dismisses B and C, on B just C; on C, which
    // presents nothing, it asks B to dismiss C.
    if (context->presented_) {
        context->dismissPresented(animated, std::move(completion));
    } else if (auto presenter = context->presenting_.lock()) {
        presenter->dismissPresented(animated, std::move(completion));
    }
}

void ViewController::dismissPresented(bool animated, std::function<void()> completion) {
    // Pending transitions finish before the check, so a dismissal right after a presentation sees
    // the settled links.
    TransitionCoordinator::finishPending();
    if (!presented_) return;

    // Everything above this presenter goes; only the topmost is on screen.
    std::vector<std::shared_ptr<ViewController>> chain;
    // For A presenting B presenting C, called on A: chain is B then C, and top is C, the only one
    // whose view is in the window.
    for (auto p = presented_; p; p = p->presented_) chain.push_back(p);
    auto top = chain.back();
    auto self = shared_from_this();

    auto topView = top->view_;
    auto window = topView ? topView->window() : nullptr;
    // With no window for the top view the links are still cleared, but no view is put back.
    if (window) {
        auto ownView = view();
        ownView->setFrame(window->bounds());
        ownView->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
        // The presenter's view, loaded if needed, goes under the top view before the chain's views
        // are removed.
        window->insertSubviewBelow(ownView, topView);
    }
    for (const auto& p : chain) {
        if (p->view_) p->view_->removeFromSuperview();
        p->presenting_.reset();
    }
    for (const auto& p : chain) p->presented_.reset();
    presented_.reset();

    // Only the top's state decides, and only the top and this presenter get appearance calls.
    bool visible = top->isAppearanceActive();
    if (visible) {
        top->beginAppearanceTransition(false, animated);
        beginAppearanceTransition(true, animated);
    }
    TransitionCoordinator::run(animated, [self, top, visible, completion = std::move(completion)] {
        if (visible) {
            self->endAppearanceTransition();
            top->endAppearanceTransition();
        }
        if (completion) completion();
    });
}

void ViewController::sendMemoryWarningToAll() {
    // Locked first: a warning may let other controllers go.
    std::vector<std::shared_ptr<ViewController>> controllers;
    for (const auto& [serial, c] : liveControllers())
        if (auto strong = c->weak_from_this().lock()) controllers.push_back(std::move(strong));
    // Map order makes the warnings run in creation order; controllers that failed to lock get
    // none.
    for (const auto& c : controllers) c->didReceiveMemoryWarning();
}

}  // namespace platform
