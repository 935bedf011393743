/*
 * Exercises the default NotificationCenter: observers are registered with an owner, a name (empty
 * means every name) and an optional sender filter. Posting calls the matching blocks in
 * registration order. Owners are held weakly, so expired ones are skipped and pruned. Blocks may
 * add or remove observers during a post, and removal may use any base-class pointer to the owner.
 */
#include <string>
#include <vector>

#include "platform/foundation/NotificationCenter.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

struct Listener {
    virtual ~Listener() = default;
};
struct Extra {
    virtual ~Extra() = default;
    int padding = 0;
};
// Extra comes first, so a Listener* into a Screen points at a different address from the object
// itself; removal must still find it.
struct Screen : Extra, Listener {};

class NotificationCenterTest : public QuorviTest {
  protected:
    // A reference to the single shared center that every case uses.
    NotificationCenter& center = NotificationCenter::defaultCenter();
    std::vector<std::string> heard;

    // Returns a block that appends "who:name" to heard, so tests compare the delivery order as
    // strings.
    NotificationCenter::Block hear(const std::string& who) {
        return [this, who](const Notification& n) { heard.push_back(who + ":" + n.name); };
    }
};

// Trace: the post from otherSender reaches b, a and c-any; c-from-manager is filtered out by
// sender. The post from manager reaches all four in registration order. login_canceled reaches
// only c-any, through its empty name.
TEST_F(NotificationCenterTest, DeliversInRegistrationOrderByNameAndSender) {
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    auto c = std::make_shared<int>(3);
    auto sender = std::make_shared<std::string>("manager");
    auto otherSender = std::make_shared<std::string>("other");

    center.addObserver(b, "login_success", hear("b"));
    center.addObserver(a, "login_success", hear("a"));
    // The sender filter is a raw pointer compared with the posting object.
    center.addObserver(c, "login_success", hear("c-from-manager"), sender.get());
    center.addObserver(c, "", hear("c-any"));

    center.postNotificationName("login_success", otherSender);
    center.postNotificationName("login_success", sender, Json{{"k", 1}});
    center.postNotificationName("login_canceled");
    EXPECT_EQ(heard,
              (std::vector<std::string>{"b:login_success", "a:login_success", "c-any:login_success",
                                        "b:login_success", "a:login_success", "c-from-manager:login_success",
                                        "c-any:login_success", "c-any:login_canceled"}));
}

TEST_F(NotificationCenterTest, PassesObjectAndUserInfo) {
    auto observer = std::make_shared<int>(0);
    auto object = std::make_shared<std::string>("area");
    Notification got;
    center.addObserver(observer, "switchcity_success", [&](const Notification& n) { got = n; });
    center.postNotificationName("switchcity_success", object, Json{{"citycode", "0571"}});
    EXPECT_EQ(got.object, object);
    EXPECT_EQ(got.userInfo["citycode"], "0571");
}

// Resetting the only strong reference expires the observer. The post skips it and also drops its
// entry, leaving one.
TEST_F(NotificationCenterTest, GoneObserverIsSkippedAndForgotten) {
    auto gone = std::make_shared<int>(1);
    auto staying = std::make_shared<int>(2);
    center.addObserver(gone, "comment_sent", hear("gone"));
    center.addObserver(staying, "comment_sent", hear("staying"));
    gone.reset();
    center.postNotificationName("comment_sent");
    EXPECT_EQ(heard, (std::vector<std::string>{"staying:comment_sent"}));
    EXPECT_EQ(center.observerCount(), 1u);
}

// Trace of the first post: first runs, removes second before it is reached, and adds late, which
// does not hear the post in progress. In the second post first runs again and adds another late,
// and the earlier late hears it.
TEST_F(NotificationCenterTest, BlocksMayRemoveAndAddObserversDuringDelivery) {
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    auto late = std::make_shared<int>(3);
    center.addObserver(first, "x", [&](const Notification& n) {
        heard.push_back("first:" + n.name);
        center.removeObserver(second.get());
        center.addObserver(late, "x", hear("late"));
    });
    center.addObserver(second, "x", hear("second"));

    center.postNotificationName("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"first:x"}));
    // The second delivery registers "late" again; that copy hears only later posts.
    center.postNotificationName("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"first:x", "first:x", "late:x"}));
}

// The block removes its own observer and drops the test's last reference, yet runs to completion.
// Afterwards the owner is freed and no entries remain.
TEST_F(NotificationCenterTest, ObserverMayDropItselfAndItsOwnerFromItsBlock) {
    auto owner = std::make_shared<int>(1);
    std::weak_ptr<int> watch = owner;
    center.addObserver(owner, "x", [&](const Notification&) {
        center.removeObserver(owner.get());
        owner.reset();  // the center keeps it alive until the block returns
    });
    center.postNotificationName("x");
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(center.observerCount(), 0u);
}

// Removing by name leaves the category observer. Removing with no name then drops all of that
// owner's observers, so heard stays at one.
TEST_F(NotificationCenterTest, RemovesByNameOrAllAndByAnyBasePointer) {
    auto screen = std::make_shared<Screen>();
    center.addObserver(screen, "district_update_success", hear("district"));
    center.addObserver(screen, "category_update_success", hear("category"));

    center.removeObserver(static_cast<const Listener*>(screen.get()), "district_update_success");
    center.postNotificationName("district_update_success");
    center.postNotificationName("category_update_success");
    EXPECT_EQ(heard, (std::vector<std::string>{"category:category_update_success"}));

    center.removeObserver(static_cast<const Listener*>(screen.get()));
    center.postNotificationName("category_update_success");
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
