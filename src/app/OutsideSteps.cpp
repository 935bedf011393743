/*
 * Describes the steps outside the application that wait for the person's answer: card payments,
 * share sheets and posts, photo pickers, cameras, text messages and scanning. Each is read from
 * the platform kits' shared state, and each line names the console command that answers it.
 * waiting() builds the whole text again on each call and puts "waiting: " before every line. It
 * remembers how many posts and sheets it has seen, so a share sheet counts as answered once a post
 * follows it.
 */
#include "app/OutsideSteps.h"

#include <vector>

#include "platform/kits/AssetsPickerController.h"
#include "platform/kits/CaptureSession.h"
#include "platform/kits/CardPayment.h"
#include "platform/kits/ImagePickerController.h"
#include "platform/kits/MessageComposeViewController.h"
#include "platform/kits/ShareKit.h"
#include "platform/testing/ScreenScope.h"

namespace quorvi {

namespace {

// The word the console's `sheet` command takes for the platform; none for one it cannot pick.
const char* outsideStepsSheetWord(platform::SharePlatform platform) {
    switch (platform) {
        case platform::SharePlatform::MicroBlog:
            return "weibo";
        case platform::SharePlatform::SecondMicroBlog:
            return "tweibo";
        case platform::SharePlatform::ChatSession:
            return "friend";
        case platform::SharePlatform::ChatTimeline:
            return "moments";
        case platform::SharePlatform::Messenger:
            // No word exists for the messenger, so it cannot be picked from a sheet.
            break;
    }
    return nullptr;
}

std::string outsideStepsJoined(const std::vector<std::string>& parts, const char* between) {
    std::string text;
    // Parts are separated only between each other; an empty list gives "".
    for (const auto& part : parts) text += (text.empty() ? "" : between) + part;
    return text;
}

}  // namespace

std::string OutsideSteps::describePost(const platform::ShareKit::Post& post) {
    const char* word = outsideStepsSheetWord(post.platform);
    std::string text = std::string("a share post to ") + (word ? word : "the messenger") + " of " +
                       platform::ScreenScope::quote(post.text);
    if (!post.imageName.empty()) text += " with the picture " + platform::ScreenScope::quote(post.imageName);
    if (!post.url.empty()) text += " and the link " + platform::ScreenScope::quote(post.url);
    return text;
}

std::string OutsideSteps::waiting() {
    std::vector<std::string> lines;
    // A payment start is listed only until it has a result.
    for (const auto& start : platform::CardPayment::shared().starts())
        if (!start.result)
            lines.push_back("the card payment plug-in is open for trade " + start.tradeNo +
                            ": pay success|fail|cancel answers it");

    auto& share = platform::ShareKit::shared();
    const auto posts = share.posts();
    const auto sheets = share.sheets();
    // A new post since the last call means the sheet shown before it was answered. With one sheet
    // open and none answered, it is listed; once a platform is picked and a post appears,
    // postsSeen_ and sheetsAnswered_ both become 1, and the sheet is listed no more.
    if (posts.size() != postsSeen_) {
        postsSeen_ = posts.size();
        sheetsAnswered_ = sheets.size();
    }
    if (sheets.size() > sheetsAnswered_) {
        std::vector<std::string> words;
        // Only the latest sheet is offered, leaving out platforms that have no word.
        for (auto offered : sheets.back().platforms)
            if (const char* word = outsideStepsSheetWord(offered)) words.push_back(word);
        lines.push_back("the share sheet is open: sheet " + outsideStepsJoined(words, "|") + " picks where to share");
    }
    for (const auto& post : posts)
        if (!post.responseCode) lines.push_back(describePost(post) + " is open: share success|cancel|fail answers it");

    for (const auto& album : platform::AssetsPickerController::openPickers())
        lines.push_back("the photo album is open for up to " + std::to_string(album->maximumNumberOfSelection()) +
                        " photos: photo picture|cancel|file PATH... answers it");
    for (const auto& picker : platform::ImagePickerController::openPickers()) {
        const bool camera = picker->sourceType() == platform::ImagePickerSourceType::Camera;
        lines.push_back(std::string(camera ? "the camera" : "the photo picker") +
                        " is open: photo picture|cancel|file PATH answers it");
    }
    for (const auto& composer : platform::MessageComposeViewController::openComposers())
        lines.push_back("a text message to " + outsideStepsJoined(composer->recipients(), ", ") +
                        " is being written: sms sent|cancel|fail answers it");
    // One line, however many sessions run.
    if (!platform::CaptureSession::runningSessions().empty())
        lines.push_back("the camera is scanning: camera FILE shows it a picture");

    std::string text;
    // Nothing waiting gives "".
    for (const auto& line : lines) text += "waiting: " + line + "\n";
    return text;
}

}  // namespace quorvi
