/*
 * Checks presenting screens over others and the order of lifecycle calls. JournalScreen screens
 * write each lifecycle call into one shared journal. Each test presents, dismisses, pushes or
 * replaces the root, then compares the journal lines taken so far with the expected order. Where
 * the change is animated, it steps past TransitionCoordinator::kDuration first. The last test
 * checks that a view controller loads its view from a layout registered under its class name, with
 * outlets bound before viewDidLoad.
 */
#include "ControllerJournal.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TransitionCoordinator.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

// The window's root is a navigation container with screen A.
class ModalTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        a = screen("A");
        root = std::make_shared<NavigationController>(a);
        window = std::make_shared<Window>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        // Drops the lines A wrote while being set up and shown, so each test sees only its own.
        journal->clear();
    }

    std::shared_ptr<JournalScreen> screen(const std::string& name) {
        return std::make_shared<JournalScreen>(name, journal);
    }
    // A screen in a navigation container of its own, as the login and the order forms come.
    std::shared_ptr<NavigationController> wrapped(const std::shared_ptr<JournalScreen>& s) {
        return std::make_shared<NavigationController>(s);
    }
    // The returned callback adds line to the journal, so a completion shows where it runs among
    // the lifecycle calls.
    std::function<void()> noting(const std::string& line) {
        return [this, line] { journal->push_back(line); };
    }

    // One journal shared by the fixture and every screen it makes; its initializer runs before
    // SetUp creates A.
    std::shared_ptr<JournalScreen::Journal> journal = std::make_shared<JournalScreen::Journal>();
    std::shared_ptr<JournalScreen> a;
    std::shared_ptr<NavigationController> root;
    std::shared_ptr<Window> window;
};

TEST_F(ModalTest, PresentingFromAChildCoversTheWindowAndTheRootDisappears) {
    auto login = screen("L");
    auto form = wrapped(login);
    form->setModalTransitionStyle(ModalTransitionStyle::FlipHorizontal);
    // Presented from A, a child of root; the checks below find the presentation on root.
    a->presentViewController(form, true, noting("presented"));
    // Animated: the will calls come at once, and the did calls and the completion only after
    // kDuration.
    EXPECT_EQ(take(journal), (Lines{"L load", "A will disappear", "L will appear"}));
    advance(TransitionCoordinator::kDuration);
    // The appearing screen's did comes before the disappearing one's, and the completion comes
    // last.
    EXPECT_EQ(take(journal), (Lines{"L did appear", "A did disappear", "presented"}));

    // The presentation belongs to the topmost container.
    EXPECT_EQ(root->presentedViewController(), form);
    EXPECT_EQ(a->presentedViewController(), form);
    EXPECT_EQ(form->presentingViewController(), root);
    EXPECT_EQ(login->presentingViewController(), root);
    EXPECT_EQ(root->visibleViewController(), form);
    EXPECT_EQ(form->modalTransitionStyle(), ModalTransitionStyle::FlipHorizontal);
    // The window holds only the presented form's view, filling its bounds.
    ASSERT_EQ(window->subviews().size(), 1u);
    EXPECT_EQ(window->subviews().front(), form->view());
    EXPECT_EQ(form->view()->frame(), window->bounds());

    login->dismissViewControllerAnimated(true, noting("dismissed"));  // asks its presenter
    EXPECT_EQ(take(journal), (Lines{"L will disappear", "A will appear"}));
    advance(TransitionCoordinator::kDuration);
    EXPECT_EQ(take(journal), (Lines{"A did appear", "L did disappear", "dismissed"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(form->presentingViewController(), nullptr);
    ASSERT_EQ(window->subviews().size(), 1u);
    EXPECT_EQ(window->subviews().front(), root->view());
}

TEST_F(ModalTest, WithoutAnimationEverythingHappensAtOnce) {
    auto p = screen("P");
    a->presentViewController(p, false, noting("presented"));
    EXPECT_EQ(take(journal), (Lines{"P load", "A will disappear", "P will appear", "P did appear",
                                    "A did disappear", "presented"}));
    // Dismissing from root, the presenter, gives the same order as from the presented screen.
    root->dismissViewControllerAnimated(false, noting("dismissed"));
    EXPECT_EQ(take(journal),
              (Lines{"P will disappear", "A will appear", "A did appear", "P did disappear", "dismissed"}));
}

TEST_F(ModalTest, NestedPresentationsDismissTogetherAndOnlyTheTopOneDisappears) {
    auto p = screen("P");
    auto q = screen("Q");
    a->presentViewController(p, false);
    p->presentViewController(q, false);
    EXPECT_EQ(take(journal),
              (Lines{"P load", "A will disappear", "P will appear", "P did appear", "A did disappear",
                     "Q load", "P will disappear", "Q will appear", "Q did appear", "P did disappear"}));
    EXPECT_EQ(q->presentingViewController(), p);
    EXPECT_EQ(window->subviews(), (std::vector<std::shared_ptr<View>>{q->view()}));

    // Q dismissing itself goes back to P.
    q->dismissViewControllerAnimated(false);
    // Q's dismissal goes back to P; P then presents Q again so both are up for the root's
    // dismissal.
    EXPECT_EQ(take(journal), (Lines{"Q will disappear", "P will appear", "P did appear", "Q did disappear"}));
    p->presentViewController(q, false);
    journal->clear();

    // The root's dismissal takes both away; P, out of sight, hears nothing.
    a->dismissViewControllerAnimated(true, noting("dismissed"));
    // Only Q, on top, and A, coming back, are told.
    EXPECT_EQ(take(journal), (Lines{"Q will disappear", "A will appear"}));
    advance(TransitionCoordinator::kDuration);
    EXPECT_EQ(take(journal), (Lines{"A did appear", "Q did disappear", "dismissed"}));
    EXPECT_EQ(p->presentedViewController(), nullptr);
    EXPECT_EQ(window->subviews(), (std::vector<std::shared_ptr<View>>{root->view()}));
}

TEST_F(ModalTest, RefusedPresentationsChangeNothing) {
    // Captures log lines so each refusal can be checked by its message.
    Log::Capture log;
    auto p = screen("P");
    a->presentViewController(p, false);
    journal->clear();

    bool called = false;
    // A already presents P, so this is refused and its completion is not run.
    a->presentViewController(screen("X"), false, [&] { called = true; });
    EXPECT_TRUE(log.contains("which is already presenting"));

    auto stray = screen("S");  // not in any window
    stray->presentViewController(screen("Y"), false, [&] { called = true; });
    EXPECT_TRUE(log.contains("not in the window hierarchy"));

    stray->dismissViewControllerAnimated(false, [&] { called = true; });  // nothing to dismiss
    // None of the three completions ran, the earlier presentation stands, and no lifecycle call
    // was made.
    EXPECT_FALSE(called);
    EXPECT_EQ(root->presentedViewController(), p);
    EXPECT_TRUE(journal->empty());
}

TEST_F(ModalTest, APresentationDuringAnAnimatedPushFinishesThePushFirst) {
    auto b = screen("B");
    root->pushViewController(b, true);
    auto p = screen("P");
    b->presentViewController(p, true, noting("presented"));
    // The push's did calls come before P loads: the pending push is finished before the
    // presentation begins.
    EXPECT_EQ(take(journal), (Lines{"B load", "A will disappear", "B will appear", "A did disappear",
                                    "B did appear", "P load", "B will disappear", "P will appear"}));
    advance(TransitionCoordinator::kDuration);
    EXPECT_EQ(take(journal), (Lines{"P did appear", "B did disappear", "presented"}));
}

TEST_F(ModalTest, ReplacingTheWindowsRootMakesTheOldOneDisappear) {
    auto other = screen("O");
    window->setRootViewController(other);
    // Replacing the root runs the whole lifecycle of both at once.
    EXPECT_EQ(take(journal),
              (Lines{"O load", "A will disappear", "O will appear", "A did disappear", "O did appear"}));
    EXPECT_EQ(window->subviews(), (std::vector<std::shared_ptr<View>>{other->view()}));
    window->setHidden(true);
    // Hiding the window makes its root disappear.
    EXPECT_EQ(take(journal), (Lines{"O will disappear", "O did disappear"}));
}

TEST_F(ModalTest, AMemoryWarningReachesEveryLiveScreen) {
    auto b = screen("B");
    Application::sharedApplication().receiveMemoryWarning();
    // B is in no window, yet it still receives the warning.
    EXPECT_EQ(take(journal), (Lines{"A memory warning", "B memory warning"}));  // in creation order
}

// Layout-backed views

class TitledScreen : public ViewController {
    PLATFORM_CLASS(TitledScreen)

  public:
    using ViewController::ViewController;
    // Calls the base bindings first, then binds the outlet named titleLabel to the member.
    static void bindings(LayoutBindings& b) {
        ViewController::bindings(b);
        b.outlet("titleLabel", &TitledScreen::titleLabel);
    }
    // Records the label's text, or "(none)" when no layout bound the outlet.
    void viewDidLoad() override { loadedTitle = titleLabel ? titleLabel->text() : "(none)"; }

    std::shared_ptr<Label> titleLabel;
    std::string loadedTitle;
};

// Registers the layout TitledScreen: a 320 x 480 top view with one label, bound as titleLabel.
PLATFORM_LAYOUT(TitledScreen, "TitledScreen", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 480}));
    auto label = std::make_shared<Label>(Rect{10, 10, 300, 20});
    label->setText("from the layout");
    root->addSubview(label);
    b.outlet("titleLabel", label);
}

class ViewControllerTest : public QuorviTest {};

TEST_F(ViewControllerTest, TheViewComesFromTheLayoutNamedAfterTheClassOnFirstUse) {
    auto s = std::make_shared<TitledScreen>();
    // The view is loaded on the first call to view(), not at construction.
    EXPECT_FALSE(s->isViewLoaded());
    EXPECT_EQ(s->className(), "TitledScreen");
    EXPECT_EQ(s->layoutName(), "TitledScreen");
    auto view = s->view();
    EXPECT_TRUE(s->isViewLoaded());
    EXPECT_EQ(view->frame(), (Rect{0, 0, 320, 480}));
    EXPECT_EQ(s->loadedTitle, "from the layout");  // outlets are bound before viewDidLoad
    // Later calls return the same view.
    EXPECT_EQ(s->view(), view);

    auto plain = std::make_shared<ViewController>();
    // With no layout of its own, a plain ViewController gets a 320 x 568 view.
    EXPECT_EQ(plain->view()->frame(), (Rect{0, 0, 320, 568}));
    // A named layout that does not exist falls back to the same default view and leaves the outlet
    // unbound.
    auto named = std::make_shared<TitledScreen>("NoSuchLayout");
    EXPECT_EQ(named->view()->frame(), (Rect{0, 0, 320, 568}));
    EXPECT_EQ(named->loadedTitle, "(none)");
}

}  // namespace
