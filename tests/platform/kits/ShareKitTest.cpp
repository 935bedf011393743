/*
 * Checks the shared share kit. Each post is recorded with its platform, text, image and address,
 * and it waits until the test answers it. The answer reaches the post's callback only when the
 * main loop is pumped. Keys are stored as one set per platform. A platform chosen on the last
 * shown sheet becomes a post that carries that sheet's text and image.
 */
#include <vector>

#include "platform/kits/ShareKit.h"
#include "support/QuorviTest.h"

using namespace platform;

class ShareKitTest : public QuorviTest {
  protected:
    ShareKit& kit = ShareKit::shared();
};

TEST_F(ShareKitTest, PostsWaitForTheirAnswerAndHearItFromTheMainLoop) {
    std::vector<int> first;
    std::vector<int> second;
    int a = kit.postShare(SharePlatform::MicroBlog, "  Quorvi", "Icon-120.png", "",
                          [&](int code) { first.push_back(code); });
    int b = kit.postShare(SharePlatform::ChatTimeline, "hello", "", "http://m.example/1",
                          [&](int code) { second.push_back(code); });
    ASSERT_EQ(kit.posts().size(), 2u);
    EXPECT_EQ(kit.posts()[1].platform, SharePlatform::ChatTimeline);
    EXPECT_EQ(kit.posts()[1].url, "http://m.example/1");

    // b is answered by its id first, so the id-less answer two lines down can only reach a, the
    // one post still open. With no post left open, it returns false.
    EXPECT_TRUE(kit.answerPost(b, kShareResponseCancel));
    EXPECT_FALSE(kit.answerPost(b, kShareResponseSuccess)) << "answered once only";
    EXPECT_TRUE(kit.answerNextPost(kShareResponseSuccess));
    EXPECT_FALSE(kit.answerNextPost(kShareResponseSuccess));
    // Answering does not call back at once: both callbacks stay empty until pump runs them.
    EXPECT_TRUE(first.empty());
    pump();

    EXPECT_EQ(first, std::vector{kShareResponseSuccess});
    EXPECT_EQ(second, std::vector{kShareResponseCancel});
    EXPECT_EQ(kit.posts()[0].id, a);
    EXPECT_EQ(kit.posts()[0].responseCode, kShareResponseSuccess);
}

TEST_F(ShareKitTest, KeepsKeysPerPlatformAndTheLatestWins) {
    kit.setAppKey("0123456789abcdef01234567");
    kit.setPlatformKeys(SharePlatform::ChatSession, {"wx1", "secret1", "http://m.example"});
    kit.setPlatformKeys(SharePlatform::Messenger, {"100", "key", "http://m.example"});
    // A second set for ChatSession replaces the first rather than being added beside it, so appId
    // reads wx2.
    kit.setPlatformKeys(SharePlatform::ChatSession, {"wx2", "secret2", "http://m.example"});
    EXPECT_EQ(kit.platformKeys(SharePlatform::ChatSession)->appId, "wx2");
    EXPECT_EQ(kit.platformKeys(SharePlatform::Messenger)->appSecret, "key");
    // A platform never given keys yields an empty result.
    EXPECT_FALSE(kit.platformKeys(SharePlatform::MicroBlog));
    EXPECT_EQ(kit.appKey(), "0123456789abcdef01234567");
}

TEST_F(ShareKitTest, APlatformPickedOnTheLastSheetPostsTheSheetsText) {
    EXPECT_FALSE(kit.chooseOnLastSheet(SharePlatform::MicroBlog)) << "no sheet yet";
    kit.showShareSheet({"key", "欢迎使用Quorvi ", "icon.png", {SharePlatform::MicroBlog, SharePlatform::ChatSession}, {}});
    EXPECT_FALSE(kit.chooseOnLastSheet(SharePlatform::Messenger)) << "not offered";
    // Choosing an offered platform returns the new post's id, which ties the sheet choice to
    // posts()[0].
    auto id = kit.chooseOnLastSheet(SharePlatform::ChatSession);
    ASSERT_TRUE(id);
    ASSERT_EQ(kit.posts().size(), 1u);
    EXPECT_EQ(kit.posts()[0].id, *id);
    EXPECT_EQ(kit.posts()[0].platform, SharePlatform::ChatSession);
    EXPECT_EQ(kit.posts()[0].text, "欢迎使用Quorvi ");
    EXPECT_EQ(kit.posts()[0].imageName, "icon.png");
    EXPECT_TRUE(kit.answerNextPost(kShareResponseSuccess));
}
