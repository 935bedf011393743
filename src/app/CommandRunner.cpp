#include "app/CommandRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/CommandError.h"
#include "app/ConsoleLoop.h"
#include "app/OutsideWorld.h"
#include "app/PageLinks.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SerialQueue.h"
#include "platform/kits/CaptureSession.h"
#include "platform/kits/CardPayment.h"
#include "platform/kits/AssetsPickerController.h"
#include "platform/kits/ImagePickerController.h"
#include "platform/kits/MessageComposeViewController.h"
#include "platform/kits/PushKit.h"
#include "platform/kits/ShareKit.h"
#include "platform/testing/PictureName.h"
#include "platform/testing/ScreenPictures.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

namespace quorvi {

namespace {

// The pictures of the files named (paths apart by spaces, or quoted).
std::vector<std::shared_ptr<platform::Image>> picturesFromFiles(std::string paths) {
    std::vector<std::shared_ptr<platform::Image>> pictures;
    while (!paths.empty()) {
        std::string path;
        size_t end = 0;
        if (paths[0] == '"') {
            end = paths.find('"', 1);
            if (end == std::string::npos) throw CommandError("a quote is not closed: " + paths);
            path = paths.substr(1, end - 1);
            ++end;
        } else {
            end = paths.find(' ');
            if (end == std::string::npos) end = paths.size();
            path = paths.substr(0, end);
        }
        paths = paths.substr(std::min(end, paths.size()));
        while (!paths.empty() && paths[0] == ' ') paths.erase(0, 1);
        std::ifstream file(path, std::ios::binary);
        if (!file) throw CommandError("cannot read " + path);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto picture = platform::Image::fromData(bytes);
        if (!picture) throw CommandError("not a PNG or JPEG picture: " + path);
        pictures.push_back(picture);
    }
    return pictures;
}

int shareCode(const std::string& result) {
    if (result == "success") return platform::kShareResponseSuccess;
    if (result == "cancel") return platform::kShareResponseCancel;
    if (result == "fail") return platform::kShareResponseFailure;
    return std::stoi(result);
}

}  // namespace

platform::By CommandRunner::locate(const Command& command) const {
    const std::string& name = command.target;
    std::vector<platform::By> ways = {platform::By::text(name), platform::By::outlet(name),
                                      platform::By::identifier(name), platform::By::className(name)};
    for (platform::By& by : ways) {
        if (command.at) by.at(*command.at);
        if (!driver_.findAll(by).empty()) return by;
    }
    if (auto shown = pictureButton(name, command.at.value_or(0))) return *shown;
    return ways.front();
}

// A button showing only a picture goes by the picture's name, as the screen prints it.
std::optional<platform::By> CommandRunner::pictureButton(const std::string& name, size_t nth) const {
    const auto buttons = driver_.findAll(platform::By::className("Button"));
    for (size_t i = 0, seen = 0; i < buttons.size(); ++i) {
        if (platform::PictureName::of(*buttons[i]) != name) continue;
        if (seen++ == nth) return platform::By::className("Button").at(i);
    }
    return std::nullopt;
}

void CommandRunner::tap(const Command& command) {
    platform::By by = locate(command);
    if (!command.at) {
        // A title label often shows the text of the button beside it: take the one a finger reaches.
        auto shown = driver_.findAll(by);
        if (shown.size() > 1) {
            auto scope = driver_.scope();
            std::vector<std::shared_ptr<platform::View>> reachable;
            for (const auto& view : shown)
                if (!scope.whyNotTappable(*view)) reachable.push_back(view);
            if (reachable.size() == 1) return driver_.tap(reachable.front());
        }
    }
    driver_.tap(by);
}

std::string CommandRunner::savePicture(const Command& command) const {
    const auto shown = platform::ScreenPictures::list(driver_.scope());
    const size_t nth = static_cast<size_t>(command.index.value_or(0));
    if (nth < 1 || nth > shown.size())
        throw CommandError("no picture " + std::to_string(nth) + " on the screen: it shows " +
                           std::to_string(shown.size()) + " picture(s)");
    const platform::Image& picture = *shown[nth - 1].picture;
    const std::vector<std::uint8_t> png = platform::pngData(picture);
    if (png.empty()) throw CommandError("picture " + std::to_string(nth) + " has no pixels to write");
    std::ofstream file(command.target, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    file.close();
    if (!file) throw CommandError("cannot write " + command.target);
    // A bundle picture has no pixels here: it is written blank, at its size.
    const std::string blank = picture.hasPixels() ? "" : ", blank: a bundle picture has no pixels here";
    const int width = picture.hasPixels() ? picture.pixelWidth()
                                          : static_cast<int>(std::lround(picture.size().width * picture.scale()));
    const int height = picture.hasPixels() ? picture.pixelHeight()
                                           : static_cast<int>(std::lround(picture.size().height * picture.scale()));
    return "picture " + std::to_string(nth) + " (" + std::to_string(width) + "x" + std::to_string(height) +
           " pixels" + blank + ") written to " + command.target;
}

std::string CommandRunner::run(const Command& command) {
    auto& application = platform::Application::sharedApplication();
    switch (command.kind) {
        case Command::Kind::Tap:
            tap(command);
            return "";
        case Command::Kind::Pin: {
            // Only pins: a bubble's rows may show the same title.
            platform::By pin = platform::By::text(command.target).ofClass("MapAnnotationView");
            if (command.at) pin.at(*command.at);
            driver_.tap(pin);
            return "";
        }
        case Command::Kind::Type:
            if (!driver_.type(locate(command), command.text)) return "the field did not take all of the text";
            return "";
        case Command::Kind::Clear:
            driver_.clear(locate(command));
            return "";
        case Command::Kind::Row:
            if (command.indexPath) {
                driver_.chooseRow(*command.indexPath);
            } else {
                driver_.chooseRow(command.target);
            }
            return "";
        case Command::Kind::Scroll:
            driver_.scroll(locate(command), {command.x, command.y});
            return "";
        case Command::Kind::Pinch:
            driver_.pinch(locate(command), command.x);
            return "";
        case Command::Kind::Back:
            if (!driver_.swipeBack()) throw CommandError("swipe back: the screen did not go back");
            return "";
        case Command::Kind::Tab:
            if (command.index) {
                driver_.chooseTab(*command.index);
            } else {
                driver_.chooseTab(command.target);
            }
            return "";
        case Command::Kind::Answer:
            if (command.index) {
                driver_.tapAlertButton(*command.index);
            } else {
                driver_.tapAlertButton(command.target);
            }
            return "";
        case Command::Kind::Wait:
            loop_.runFor(command.x);
            return "";
        case Command::Kind::Location: {
            const size_t told = world_.moveTo(command.x, command.y);
            char text[96];
            std::snprintf(text, sizeof text,
                          "position %.6f, %.6f, told to %zu location manager(s) updating now", command.x,
                          command.y, told);
            return text;
        }
        case Command::Kind::Push:
            // The user taps the push: the application comes back from the background with it.
            application.enterBackground();
            application.enterForeground();
            platform::PushKit::shared().deliverRemoteNotification(platform::Json::parse(command.target));
            platform::RunLoop::main().pump();
            application.becomeActive();
            return "";
        case Command::Kind::Link:
            if (!application.openIncomingURL(command.target)) return "the application did not take the link";
            return "";
        case Command::Kind::Pay: {
            std::optional<std::string> tradeNo;
            for (const auto& start : platform::CardPayment::shared().starts())
                if (!start.result) {
                    tradeNo = start.tradeNo;
                    break;
                }
            if (!tradeNo) throw CommandError("nothing is waiting for a payment result");
            // A settle the platform refuses is a failed payment, never one shown as paid.
            if (command.target == platform::CardPayment::kSuccess && !world_.settleCardTrade(*tradeNo)) {
                platform::CardPayment::shared().answerNext(platform::CardPayment::kFail);
                return "the platform refused to settle trade " + *tradeNo + ": the card payment failed";
            }
            platform::CardPayment::shared().answerNext(command.target);
            return "";
        }
        case Command::Kind::Share:
            if (!platform::ShareKit::shared().answerNextPost(shareCode(command.target)))
                throw CommandError("nothing is waiting for a share result");
            return "";
        case Command::Kind::Photo: {
            std::vector<std::shared_ptr<platform::Image>> files;
            if (command.target == "file") files = picturesFromFiles(command.text);
            if (auto albums = platform::AssetsPickerController::openPickers(); !albums.empty()) {
                auto album = albums.front();
                if (command.target == "cancel") {
                    album->cancel();
                } else if (files.empty()) {
                    album->finishPicking({platform::Image::filled({640, 480}, platform::Color::rgb255(90, 140, 200))});
                } else if (!album->finishPicking(files)) {
                    throw CommandError("the album takes at most " +
                                       std::to_string(album->maximumNumberOfSelection()) + " photos");
                }
                return "";
            }
            auto pickers = platform::ImagePickerController::openPickers();
            if (pickers.empty()) throw CommandError("no photo picker is open");
            if (files.size() > 1) throw CommandError("the camera takes one picture");
            if (!files.empty()) {
                pickers.front()->finishPickingMedia({"public.image", files.front(), nullptr});
            } else if (command.target == "cancel") {
                pickers.front()->cancel();
            } else {
                pickers.front()->finishPickingMedia(
                    {"public.image", platform::Image::filled({640, 480}, platform::Color::rgb255(90, 140, 200)),
                     nullptr});
            }
            return "";
        }
        case Command::Kind::Sms: {
            auto composers = platform::MessageComposeViewController::openComposers();
            if (composers.empty()) throw CommandError("no text message is being written");
            using Result = platform::MessageComposeResult;
            composers.front()->finish(command.target == "sent"   ? Result::Sent
                                      : command.target == "fail" ? Result::Failed
                                                                 : Result::Cancelled);
            return "";
        }
        case Command::Kind::ShareSheet: {
            using Platform = platform::SharePlatform;
            const Platform chosen = command.target == "weibo"    ? Platform::MicroBlog
                                    : command.target == "tweibo" ? Platform::SecondMicroBlog
                                    : command.target == "friend" ? Platform::ChatSession
                                                                 : Platform::ChatTimeline;
            if (!platform::ShareKit::shared().chooseOnLastSheet(chosen))
                throw CommandError("no share sheet offers that platform");
            return "";
        }
        case Command::Kind::Camera: {
            if (platform::CaptureSession::runningSessions().empty()) throw CommandError("the camera is not running");
            if (!std::ifstream(command.target, std::ios::binary)) throw CommandError("cannot read " + command.target);
            platform::CaptureSession::feedPictureFile(command.target);
            // The codes are read in the background; the screen settles once they are delivered.
            platform::SerialQueue::waitUntilSharedIdle();
            return "";
        }
        case Command::Kind::Page:
            return PageLinks::run(driver_, command.target);
        case Command::Kind::SavePicture:
            return savePicture(command);
        case Command::Kind::Screen:
        case Command::Kind::Help:
        case Command::Kind::Quit:
            break;
    }
    throw CommandError("the console carries out this command itself");
}

}  // namespace quorvi
