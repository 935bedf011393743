/*
 * Tests layouts, which are named builders registered by PLATFORM_LAYOUT or LayoutResource::define.
 * Loading a layout creates its top-level objects and binds its named outlets and actions to an
 * owner through the owner class's static bindings table. SampleScreen is a view controller whose
 * view comes from its layout, while SampleCell binds its own outlets with no owner. check and
 * checkAll list every connection that would not bind, and loading still binds the ones that do.
 * ScopedLayout lets a test define a layout that is removed again when the test ends.
 */
#include <algorithm>

#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// A screen with two outlets and three actions.
class SampleScreen : public ViewController {
    PLATFORM_CLASS(SampleScreen)

  public:
    using ViewController::ViewController;
    // Calls the base table first so its names bind too. Each action's sender type comes from the
    // member function's parameter; "backAction:" has two overloads, so action<View> picks the one
    // that takes a View&.
    static void bindings(LayoutBindings& b) {
        ViewController::bindings(b);
        b.outlet("titleLabel", &SampleScreen::titleLabel)
            .outlet("okButton", &SampleScreen::okButton)
            .action("okAction:", &SampleScreen::okAction)
            .action("refresh", &SampleScreen::refresh)
            .action("handleTapFrom:", &SampleScreen::handleTapFrom)
            .action<View>("backAction:", &SampleScreen::backAction);  // overloaded: the sender names it
    }

    void backAction() { journal.push_back("back"); }
    // This is the overload the layout reaches: tapping back logs "back with sender".
    void backAction(View&) { journal.push_back("back with sender"); }

    // The title names which button sent the action.
    void okAction(Button& sender) { journal.push_back("ok from " + sender.currentTitle()); }
    void refresh() { journal.push_back("refresh"); }
    void handleTapFrom(TapGestureRecognizer&) { journal.push_back("tap"); }

    std::shared_ptr<Label> titleLabel;
    std::shared_ptr<Button> okButton;
    std::vector<std::string> journal;
};

// A cell whose outlets are its own: loaded without an owner.
class SampleCell : public View, public LayoutOwner {
    PLATFORM_CLASS(SampleCell)

  public:
    static void bindings(LayoutBindings& b) {
        // Unlike SampleScreen, the cell does not chain to a base table.
        b.outlet("nameLabel", &SampleCell::nameLabel).action("likeAction:", &SampleCell::likeAction);
    }
    // Records whether nameLabel was already bound when this hook ran; the test expects true, so
    // outlets are set before the hook.
    void awakeFromLayout() override { awokeWithName = nameLabel != nullptr; }
    void likeAction(Button&) { ++likes; }

    std::shared_ptr<Label> nameLabel;
    bool awokeWithName = false;
    int likes = 0;
};

// The root is the first top-level object; its subviews are added in order title, ok, more, back,
// so subviews()[1] is the ok button. Outlet and action names resolve against SampleScreen's
// bindings.
PLATFORM_LAYOUT(SampleScreen, "SampleScreen", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    auto title = std::make_shared<Label>(Rect{0, 0, 320, 44});
    auto ok = std::make_shared<Button>(Rect{10, 100, 100, 44});
    ok->setTitle("确定");
    auto more = std::make_shared<Button>(Rect{10, 200, 100, 44});
    auto back = std::make_shared<Button>(Rect{200, 100, 100, 44});
    auto tap = std::make_shared<TapGestureRecognizer>();
    root->addSubview(title);
    root->addSubview(ok);
    root->addSubview(more);
    root->addSubview(back);
    root->addGestureRecognizer(tap);
    b.outlet("titleLabel", title);
    b.outlet("okButton", ok);
    b.action(ok, "okAction:");
    b.action(more, "refresh");
    b.action(back, "backAction:");
    b.action(tap, "handleTapFrom:");
    b.top(std::make_shared<Label>());  // a second top-level object
}

// There is no owner type, so the outlet and action name the cell as the object to bind to.
PLATFORM_LAYOUT(void, "SampleCell", b) {
    auto cell = b.top(std::make_shared<SampleCell>());
    auto name = std::make_shared<Label>();
    auto like = std::make_shared<Button>(Rect{0, 0, 44, 44});
    cell->addSubview(name);
    cell->addSubview(like);
    b.outlet(cell, "nameLabel", name);
    b.action(cell, like, "likeAction:");
}

// Defines a layout for one test only.
class ScopedLayout {
  public:
    // Keep the result in a named variable: the layout is removed when that variable goes out of
    // scope, and an unnamed temporary would remove it at once.
    template <class Owner>
    static ScopedLayout define(const std::string& name, LayoutResource::Builder builder) {
        LayoutResource::define<Owner>(name, std::move(builder));
        return ScopedLayout(name);
    }
    ~ScopedLayout() { LayoutResource::remove(name_); }

  private:
    explicit ScopedLayout(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

class LayoutResourceTest : public QuorviTest {};

// The screen is default-constructed, yet once shown its outlets are bound, so its view came from
// the SampleScreen layout.
TEST_F(LayoutResourceTest, LoadingBindsOutletsAndActionsOnTheOwner) {
    auto screen = std::make_shared<SampleScreen>();
    auto window = std::make_shared<Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    ASSERT_NE(screen->titleLabel, nullptr);
    ASSERT_NE(screen->okButton, nullptr);
    EXPECT_EQ(screen->titleLabel->superview(), screen->view());

    // The points fall inside ok (x 10..110, y 100..144), more (y 200..244) and back (x 200..300),
    // in that order.
    window->tap({60, 122});
    window->tap({60, 222});
    window->tap({250, 122});
    EXPECT_EQ(screen->journal, (std::vector<std::string>{"ok from 确定", "refresh", "back with sender"}));
    // The tap misses every button, so it reaches the root's tap recogniser instead.
    window->tap({300, 400});
    advance(1);  // the tap recogniser waits out a possible second tap
    EXPECT_EQ(screen->journal.back(), "tap");

    // Actions hold their owner weakly.
    auto objects = LayoutResource::load("SampleScreen", std::make_shared<SampleScreen>());
    auto ok = std::dynamic_pointer_cast<Button>(objects.front()->subviews()[1]);
    ok->sendActionsForControlEvents(ControlEvents::TouchUpInside);  // owner gone: nothing, no crash
}

TEST_F(LayoutResourceTest, CallersTakeTheFirstOrLastObjectAndCellsBindTheirOwnOutlets) {
    // Loading without an owner still creates both top-level objects; loadLast<Label> gets the
    // trailing label.
    EXPECT_EQ(LayoutResource::load("SampleScreen").size(), 2u);
    EXPECT_NE(LayoutResource::loadLast<Label>("SampleScreen"), nullptr);
    EXPECT_EQ(LayoutResource::loadFirst<Label>("SampleScreen"), nullptr);  // the first is a plain view

    // The cell binds its own outlets and has been awoken by the time loadFirst returns it.
    auto cell = LayoutResource::loadFirst<SampleCell>("SampleCell");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->awokeWithName);
    // subviews()[1] is the like button, and sending TouchUpInside reaches likeAction on the cell.
    std::dynamic_pointer_cast<Button>(cell->subviews()[1])
        ->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    EXPECT_EQ(cell->likes, 1);

    // The capture collects log output while it lives; an unknown name gives an empty list and a
    // log line.
    Log::Capture log;
    EXPECT_TRUE(LayoutResource::load("NoSuchLayout").empty());
    EXPECT_TRUE(log.contains("no layout named NoSuchLayout"));
}

TEST_F(LayoutResourceTest, TheCheckReportsEveryConnectionThatDoesNotBind) {
    // Each commented line makes one kind of bad connection. Problems are expected in definition
    // order, and the connections marked fine produce nothing.
    auto broken = ScopedLayout::define<SampleScreen>("BrokenSample", [](LayoutBuilder& b) {
        auto root = b.top(std::make_shared<View>());
        auto label = std::make_shared<Label>();
        auto button = std::make_shared<Button>();
        auto field = std::make_shared<TextField>();
        b.outlet("titleLable", label);      // misspelled
        b.outlet("okButton", label);        // a label where a button belongs
        b.action(button, "cancelAction:");  // no such action
        b.action(field, "okAction:");       // the action takes a button
        b.outlet("titleLabel", label);      // fine
        b.action(button, "refresh");        // fine
        auto cell = std::make_shared<SampleCell>();
        // The cell is not top-level, but its outlet is still checked against SampleCell's
        // bindings.
        b.outlet(cell, "nameLabel", button);  // a button where a label belongs
        (void)root;
    });
    // With no owner type and no target object, titleLabel has nothing to bind to.
    auto ownerless = ScopedLayout::define<void>("OwnerlessSample", [](LayoutBuilder& b) {
        auto label = b.top(std::make_shared<Label>());
        b.outlet("titleLabel", label);
    });

    EXPECT_EQ(LayoutResource::check("BrokenSample"),
              (std::vector<std::string>{
                  "BrokenSample: outlet \"titleLable\" is not an outlet of SampleScreen",
                  "BrokenSample: outlet \"okButton\" of SampleScreen holds Button, not Label",
                  "BrokenSample: action \"cancelAction:\" is not an action of SampleScreen",
                  "BrokenSample: action \"okAction:\" of SampleScreen takes Button, not TextField",
                  "BrokenSample: outlet \"nameLabel\" of SampleCell holds Label, not Button",
              }));
    EXPECT_EQ(LayoutResource::check("OwnerlessSample"),
              (std::vector<std::string>{"OwnerlessSample: outlet \"titleLabel\" has no owner to bind to"}));
    // checkAll includes the scoped definitions while they exist, giving exactly the five
    // BrokenSample problems.
    auto all = LayoutResource::checkAll();
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](const std::string& p) { return p.starts_with("Broken"); }),
        5);

    // Loading still goes ahead with what binds.
    Log::Capture log;
    // A screen can be built with a layout name. Loading it binds titleLabel from the later good
    // line; okButton stays null because the label does not fit it, and the misspelling is logged.
    auto screen = std::make_shared<SampleScreen>("BrokenSample");
    screen->view();
    EXPECT_NE(screen->titleLabel, nullptr);
    EXPECT_EQ(screen->okButton, nullptr);
    EXPECT_TRUE(log.contains("titleLable"));
}

TEST_F(LayoutResourceTest, ASecondDefinitionOfANameIsRefusedAndReported) {
    auto first =
        ScopedLayout::define<void>("Twice", [](LayoutBuilder& b) { b.top(std::make_shared<Label>()); });
    // This second definition of the same name is not kept: loading still gives the first layout's
    // label, and check reports the name defined twice.
    LayoutResource::define<void>("Twice", [](LayoutBuilder& b) { b.top(std::make_shared<Button>()); });
    EXPECT_NE(LayoutResource::loadFirst<Label>("Twice"), nullptr);
    EXPECT_EQ(LayoutResource::check("Twice"), (std::vector<std::string>{"Twice: defined 2 times"}));
}

// Every layout the program defines: each outlet and action binds.
TEST_F(LayoutResourceTest, EveryRegisteredLayoutBinds) {
    // This passes only if the layouts the earlier tests define are removed by their ScopedLayout
    // guards when those tests end.
    auto problems = LayoutResource::checkAll();
    std::string listing;
    for (const auto& p : problems) listing += p + "\n";
    EXPECT_TRUE(problems.empty()) << listing;
    // The two PLATFORM_LAYOUT definitions in this file are always registered.
    EXPECT_FALSE(LayoutResource::names().empty());
}

}  // namespace
