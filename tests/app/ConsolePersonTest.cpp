#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "app/ConsoleTest.h"
#include "app/LineReader.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/ViewController.h"
#include "shell/AppDelegate.h"

using namespace quorvi;
using platform::Rect;

namespace {

// A photo over the whole screen.
class PersonPhoto : public platform::ViewController {
    PLATFORM_CLASS(PersonPhoto)
};

// A countdown label, a picture that takes a tap and a photo that opens full screen.
class PersonScreen : public platform::ViewController {
    PLATFORM_CLASS(PersonScreen)

  public:
    void viewDidLoad() override {
        setTitle("验证");
        countdown = std::make_shared<platform::Label>(Rect{20, 80, 200, 30});
        countdown->setText("60秒后重发");
        view()->addSubview(countdown);
        auto plain = std::make_shared<platform::ImageView>(Rect{20, 120, 80, 80});
        plain->setImage(platform::Image::named("list_default_pic.png"));
        view()->addSubview(plain);
        auto photo = std::make_shared<platform::ImageView>(Rect{120, 120, 80, 80});
        photo->setImage(platform::Image::named("mine_pic_bg.png"));
        photo->setUserInteractionEnabled(true);
        std::weak_ptr<PersonScreen> weak = sharedAs<PersonScreen>();
        photo->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>(
            std::weak_ptr<void>(), [weak](platform::GestureRecognizer&) {
                auto self = weak.lock();
                if (!self) return;
                ++self->photoTaps;
                self->presentViewController(std::make_shared<PersonPhoto>(), true);
            }));
        view()->addSubview(photo);
    }

    std::shared_ptr<platform::Label> countdown;
    int photoTaps = 0;
};

class ConsolePersonTest : public ConsoleTest {
  protected:
    std::shared_ptr<PersonScreen> open() {
        run("wait 3.5\n");
        auto screen = std::make_shared<PersonScreen>();
        AppDelegate::shared()->pushController(screen);
        run("screen\n");
        return screen;
    }
};

TEST_F(ConsolePersonTest, AChangeNobodyAskedForIsOneShortLineUntilTheNextCommandPrintsTheScreen) {
    auto screen = open();
    size_t before = out.str().size();
    screen->countdown->setText("59秒后重发");
    EXPECT_TRUE(console->betweenCommands(1));
    std::string told = out.str().substr(before);
    EXPECT_EQ(told, "(changed: label \"59秒后重发\"; screen prints it)\n");

    // The next ticks add nothing while the person types.
    before = out.str().size();
    screen->countdown->setText("58秒后重发");
    EXPECT_TRUE(console->betweenCommands(1));
    screen->countdown->setText("57秒后重发");
    EXPECT_TRUE(console->betweenCommands(1));
    EXPECT_EQ(out.str().substr(before), "");

    // A command prints the whole settled screen.
    const std::string printed = ran("wait 0\n");
    EXPECT_NE(printed.find("screen: "), std::string::npos) << printed;
    EXPECT_NE(printed.find("label \"57秒后重发\"\n"), std::string::npos) << printed;
}

TEST_F(ConsolePersonTest, TapPictureTakesThePrintedNumberAndBackClosesAPresentedPhotoFirst) {
    auto screen = open();
    const std::string shown = out.str();
    EXPECT_NE(shown.find("picture 2: 80x80 \"mine_pic_bg.png\""), std::string::npos) << shown;
    const std::string printed = ran("tap picture 2\n");
    EXPECT_EQ(status, 0) << printed;
    EXPECT_EQ(screen->photoTaps, 1);
    EXPECT_NE(printed.find("PersonPhoto"), std::string::npos) << printed;
    EXPECT_NE(ran("tap picture 9\n").find("! tap picture 9: the screen shows"), std::string::npos);

    const std::string back = ran("back\n");
    EXPECT_EQ(back.find("PersonPhoto"), std::string::npos) << back;
    EXPECT_NE(back.find("PersonScreen \"验证\""), std::string::npos) << back;
}

TEST_F(ConsolePersonTest, SeveralMatchesAreListedEveryOne) {
    auto screen = open();
    for (int i = 0; i < 14; ++i) {
        auto seat = std::make_shared<platform::Button>(Rect{static_cast<double>(20 * i), 300, 18, 30});
        seat->setTitle("选座");
        screen->view()->addSubview(seat);
    }
    const std::string printed = ran("tap 选座\n");
    EXPECT_NE(printed.find("! tap 选座: 14 match; say which:"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\n  tap 选座 14    button \"选座\" enabled"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("more"), std::string::npos) << printed;
}

TEST_F(ConsolePersonTest, ControlBytesOfACommandOrAnAnswerReachTheTerminalEscaped) {
    auto screen = open();
    screen->countdown->setText("\x1b[2J\x1b[31m\r\xff");
    const std::string printed = ran("tap \x1b[31mred\xff\nscreen\n");
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\r'), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\xff'), std::string::npos) << printed;
    EXPECT_NE(printed.find("> tap \\x1b[31mred\\xff\n! tap "), std::string::npos) << printed;
    EXPECT_NE(printed.find("label \"\\x1b[2J\\x1b[31m\\r\\xff\""), std::string::npos) << printed;
}

TEST_F(ConsolePersonTest, QuitAtThePromptEndsWellAfterAFailedCommandAndPipedInputFailsAsAScript) {
    {
        std::istringstream typed("wait 3.5\nbogus\nquit\n");
        LineReader input(typed);
        EXPECT_EQ(console->runInteractive(input, Console::Input::Typed), 0);
    }
    EXPECT_NE(out.str().find("! unknown command \"bogus\""), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("> bogus"), std::string::npos) << "a typed line is on the terminal already";
    // The prompt waited for each line, the terminal's echo of it after the prompt.
    EXPECT_NE(out.str().find("> ! unknown command \"bogus\""), std::string::npos) << out.str();
    EXPECT_TRUE(out.str().ends_with("> ")) << "quit was typed at the prompt: " << out.str();
}

TEST_F(ConsolePersonTest, WhatIsHalfTypedAtThePromptShowsAgainAfterANoteAndRunsWhole) {
    auto screen = open();
    int keys[2];
    ASSERT_EQ(::pipe(keys), 0);
    {
        LineReader input(keys[0]);
        console->listenTo(input, Console::Input::Typed);
        ASSERT_EQ(::write(keys[1], "wait 0", 6), 6);
        // The reader's thread takes the keys; the console echoes them after the prompt.
        ASSERT_TRUE(platform::RunLoop::main().pumpUntil([&] { return input.typing() == "wait 0"; }, 60));
        EXPECT_TRUE(console->betweenCommands(1));
        EXPECT_TRUE(out.str().ends_with("\n> wait 0")) << out.str();

        const size_t before = out.str().size();
        screen->countdown->setText("59秒后重发");
        EXPECT_TRUE(console->betweenCommands(1));
        EXPECT_EQ(out.str().substr(before), "\n(changed: label \"59秒后重发\"; screen prints it)\n> wait 0");

        // The rest of the line: it runs as typed, whole.
        ASSERT_EQ(::write(keys[1], ".5\nbogus\n", 10), 10);
        ::close(keys[1]);
        EXPECT_EQ(console->runInteractive(input, Console::Input::Typed), 0);
    }
    ::close(keys[0]);
    const std::string output = out.str();
    EXPECT_NE(output.find("> wait 0.5\n"), std::string::npos) << output;
    EXPECT_NE(output.find("> bogus\n! unknown command \"bogus\""), std::string::npos) << output;
}

}  // namespace
