/*
 * Drives the console as a person at a terminal would, on a small screen with a ticking countdown
 * label, a plain picture and a tappable photo. Tests send commands and raw keys, then check what
 * the console wrote to `out`. PersonTerminal joins a LineReader to one end of a pseudo-terminal,
 * so keys and the window's width reach it as from a real window. TerminalScreen replays the
 * console's output to get the rows a person would see. Each test first calls open(), and press()
 * waits for the reader and the console to catch up with each batch of keys before its output is
 * compared.
 */
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "TerminalScreen.h"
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
using Rows = std::vector<std::string>;

namespace {

// A photo over the whole screen.
class PersonPhoto : public platform::ViewController {
    PLATFORM_CLASS(PersonPhoto)
};

// A countdown label, a picture that takes a tap and a photo that opens full screen.
class PersonScreen : public platform::ViewController {
    PLATFORM_CLASS(PersonScreen)

  public:
    // Subviews go in this order: the countdown label, the plain picture, then the photo. The tap
    // test expects the photo to print as picture 2, after the plain one.
    void viewDidLoad() override {
        setTitle("验证");
        // Kept in a field so tests can change its text after the screen is shown and watch what
        // the console says.
        countdown = std::make_shared<platform::Label>(Rect{20, 80, 200, 30});
        countdown->setText("60秒后重发");
        view()->addSubview(countdown);
        auto plain = std::make_shared<platform::ImageView>(Rect{20, 120, 80, 80});
        plain->setImage(platform::Image::named("list_default_pic.png"));
        view()->addSubview(plain);
        auto photo = std::make_shared<platform::ImageView>(Rect{120, 120, 80, 80});
        photo->setImage(platform::Image::named("mine_pic_bg.png"));
        // Only the photo takes touches and carries a recognizer; the plain picture has neither.
        photo->setUserInteractionEnabled(true);
        // The handler holds the screen weakly, so the recognizer on the screen's own subview does
        // not keep the screen alive. Once the screen is gone, a tap does nothing.
        std::weak_ptr<PersonScreen> weak = sharedAs<PersonScreen>();
        photo->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>(
            std::weak_ptr<void>(), [weak](platform::GestureRecognizer&) {
                auto self = weak.lock();
                if (!self) return;
                ++self->photoTaps;
                // Each tap counts once and presents a full-screen PersonPhoto over this screen,
                // which `back` is expected to close first.
                self->presentViewController(std::make_shared<PersonPhoto>(), true);
            }));
        view()->addSubview(photo);
    }

    std::shared_ptr<platform::Label> countdown;
    // Starts at 0; the tap test expects 1 after a single `tap picture 2`.
    int photoTaps = 0;
};

// A person's terminal window as a pseudo-terminal: the console reads the keys and the window's
// width at one end, the test types and resizes the window at the other.
struct PersonTerminal {
    // Opens a pseudo-terminal already sized to `columns` by 24 rows. On failure both ends stay -1,
    // which each test checks before use.
    explicit PersonTerminal(int columns) {
        auto size = sizeOf(columns);
        // openpty hands back the controlling end first, kept as `window`, and the device end
        // second, kept as `console`.
        if (::openpty(&window, &console, nullptr, nullptr, &size) != 0) window = console = -1;
    }
    ~PersonTerminal() {
        // The reader set the console's end not to echo: put it back before the end goes.
        LineReader::restoreTerminal();
        if (window >= 0) ::close(window);
        if (console >= 0) ::close(console);
    }
    // Sets a new width on the window end, where a person's resize would arrive; the reader is
    // expected to report it from input.columns() afterwards.
    void resize(int columns) const {
        const auto size = sizeOf(columns);
        ::ioctl(window, TIOCSWINSZ, &size);
    }
    // Rows are fixed at 24, matching the 80-by-24 TerminalScreen the tests replay output into;
    // columns are narrowed to the unsigned short that winsize holds.
    static struct winsize sizeOf(int columns) {
        struct winsize size {};
        size.ws_row = 24;
        size.ws_col = static_cast<unsigned short>(columns);
        return size;
    }
    int window = -1;
    int console = -1;
};

class ConsolePersonTest : public ConsoleTest {
  protected:
    // Runs `wait 3.5` before pushing a fresh PersonScreen, then `screen` prints it, so tests can
    // look for its lines in `out`.
    std::shared_ptr<PersonScreen> open() {
        run("wait 3.5\n");
        auto screen = std::make_shared<PersonScreen>();
        AppDelegate::shared()->pushController(screen);
        run("screen\n");
        return screen;
    }
    // Keys typed at the terminal, once the reader holds the line `typed` ("|" at its cursor) and the
    // console has shown it: what the console wrote meanwhile.
    std::string press(PersonTerminal& terminal, LineReader& input, const std::string& keys,
                      const std::string& typed) {
        // Output is measured from here, so the returned text holds only what these keys caused.
        const size_t before = out.str().size();
        // Keys go in at the window end, as if typed; a short write fails the expectation.
        EXPECT_EQ(::write(terminal.window, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
        // Pumps the main run loop until the reader's text and cursor match `typed` as
        // TerminalScreen::typed reads its "|" marker, with 60 as the bound. For example, "abc|"
        // means the text abc with the cursor after c.
        EXPECT_TRUE(platform::RunLoop::main().pumpUntil(
            [&] { return input.typed() == TerminalScreen::typed(typed); }, 60))
            << typed;
        // Lets the console finish writing between commands before the output is taken.
        EXPECT_TRUE(console->betweenCommands(1));
        return out.str().substr(before);
    }
};

// A change on screen that no command caused is told once, in one line. Further changes stay silent
// until a command prints the screen.
TEST_F(ConsolePersonTest, AChangeNobodyAskedForIsOneShortLineUntilTheNextCommandPrintsTheScreen) {
    auto screen = open();
    size_t before = out.str().size();
    screen->countdown->setText("59秒后重发");
    EXPECT_TRUE(console->betweenCommands(1));
    std::string told = out.str().substr(before);
    // The note names the changed label with its new text and points at `screen`, instead of
    // printing the whole screen.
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
    // The countdown ticked twice after the note; only the last text, 57, appears in the print.
    EXPECT_NE(printed.find("screen: "), std::string::npos) << printed;
    EXPECT_NE(printed.find("label \"57秒后重发\"\n"), std::string::npos) << printed;
}

// A picture is tapped by the number the screen print gives it, and a number beyond those shown is
// refused. `back` first dismisses the presented photo, leaving PersonScreen shown.
TEST_F(ConsolePersonTest, TapPictureTakesThePrintedNumberAndBackClosesAPresentedPhotoFirst) {
    auto screen = open();
    const std::string shown = out.str();
    EXPECT_NE(shown.find("picture 2: 80x80 \"mine_pic_bg.png\""), std::string::npos) << shown;
    const std::string printed = ran("tap picture 2\n");
    EXPECT_EQ(status, 0) << printed;
    EXPECT_EQ(screen->photoTaps, 1);
    EXPECT_NE(printed.find("PersonPhoto"), std::string::npos) << printed;
    // Only two pictures are on screen, so picture 9 is refused with a line starting "!".
    EXPECT_NE(ran("tap picture 9\n").find("! tap picture 9: the screen shows"), std::string::npos);

    const std::string back = ran("back\n");
    EXPECT_EQ(back.find("PersonPhoto"), std::string::npos) << back;
    EXPECT_NE(back.find("PersonScreen \"验证\""), std::string::npos) << back;
}

TEST_F(ConsolePersonTest, SeveralMatchesAreListedEveryOne) {
    auto screen = open();
    for (int i = 0; i < 14; ++i) {
        // Buttons 18 wide, every 20 points from x 0 to x 260, do not overlap, so all 14 are
        // separate matches for the same title.
        auto seat = std::make_shared<platform::Button>(Rect{static_cast<double>(20 * i), 300, 18, 30});
        seat->setTitle("选座");
        screen->view()->addSubview(seat);
    }
    const std::string printed = ran("tap 选座\n");
    EXPECT_NE(printed.find("! tap 选座: 14 match; say which:"), std::string::npos) << printed;
    // Each match gets a command with its own number; the 14th is listed too, so none is held back.
    EXPECT_NE(printed.find("\n  tap 选座 14    button \"选座\" enabled"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("more"), std::string::npos) << printed;
}

TEST_F(ConsolePersonTest, ControlBytesOfACommandOrAnAnswerReachTheTerminalEscaped) {
    auto screen = open();
    // Escape, carriage-return and a lone 0xff byte in a label's text; the print must show them as
    // escapes, not send them raw.
    screen->countdown->setText("\x1b[2J\x1b[31m\r\xff");
    // A command holding an escape sequence and 0xff, then `screen` to print the label.
    const std::string printed = ran("tap \x1b[31mred\xff\nscreen\n");
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\r'), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\xff'), std::string::npos) << printed;
    // The echoed command shows the bytes escaped as \x1b and \xff, and its error follows on the
    // next line.
    EXPECT_NE(printed.find("> tap \\x1b[31mred\\xff\n! tap "), std::string::npos) << printed;
    EXPECT_NE(printed.find("label \"\\x1b[2J\\x1b[31m\\r\\xff\""), std::string::npos) << printed;
}

TEST_F(ConsolePersonTest, QuitAtThePromptEndsWellAfterAFailedCommandAndPipedInputFailsAsAScript) {
    {
        // A script read as typed: a wait, an unknown command, then quit.
        std::istringstream typed("wait 3.5\nbogus\nquit\n");
        LineReader input(typed);
        // quit still ends with 0 though bogus failed.
        EXPECT_EQ(console->runInteractive(input, Console::Input::Typed), 0);
    }
    EXPECT_NE(out.str().find("! unknown command \"bogus\""), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("> bogus"), std::string::npos) << "a typed line is on the terminal already";
    // The prompt waited for each line, the terminal's echo of it after the prompt.
    EXPECT_NE(out.str().find("> ! unknown command \"bogus\""), std::string::npos) << out.str();
    // The output ends at the prompt that read quit, with nothing printed after it.
    EXPECT_TRUE(out.str().ends_with("> ")) << "quit was typed at the prompt: " << out.str();
}

// A note arriving mid-line breaks to a new line, prints, and redraws the prompt with the
// half-typed text. The finished line then runs as one command.
TEST_F(ConsolePersonTest, WhatIsHalfTypedAtThePromptShowsAgainAfterANoteAndRunsWhole) {
    auto screen = open();
    int keys[2];
    // A pipe stands in for the keyboard: the test writes keys[1], and the LineReader reads
    // keys[0].
    ASSERT_EQ(::pipe(keys), 0);
    {
        LineReader input(keys[0]);
        // listenTo hooks the reader to the console without running a command loop; runInteractive
        // later takes the rest of the input.
        console->listenTo(input, Console::Input::Typed);
        // Six bytes with no newline, so the line is still being typed.
        ASSERT_EQ(::write(keys[1], "wait 0", 6), 6);
        // The reader's thread takes the keys; the console echoes them after the prompt.
        ASSERT_TRUE(platform::RunLoop::main().pumpUntil([&] { return input.typed().text == "wait 0"; }, 60));
        EXPECT_TRUE(console->betweenCommands(1));
        EXPECT_TRUE(out.str().ends_with("\n> wait 0")) << out.str();

        const size_t before = out.str().size();
        screen->countdown->setText("59秒后重发");
        EXPECT_TRUE(console->betweenCommands(1));
        // The note starts with a newline so it does not land after "wait 0". The prompt and the
        // half-typed text are written again after it.
        EXPECT_EQ(out.str().substr(before), "\n(changed: label \"59秒后重发\"; screen prints it)\n> wait 0");

        // The rest of the line: it runs as typed, whole.
        ASSERT_EQ(::write(keys[1], ".5\nbogus\n", 10), 10);
        ::close(keys[1]);
        // The write end was closed, so runInteractive returns once the reader reaches end of
        // input, here with 0.
        EXPECT_EQ(console->runInteractive(input, Console::Input::Typed), 0);
    }
    ::close(keys[0]);
    const std::string output = out.str();
    // The pieces "wait 0" and ".5" ran as one command, "wait 0.5".
    EXPECT_NE(output.find("> wait 0.5\n"), std::string::npos) << output;
    EXPECT_NE(output.find("> bogus\n! unknown command \"bogus\""), std::string::npos) << output;
}

// After each edit, the output is replayed into an 80-column TerminalScreen to check every row the
// line spans, not just the cursor's row.
TEST_F(ConsolePersonTest, ALineLongerThanAnEightyColumnTerminalIsEditedOnEveryRowItTakes) {
    auto screen = open();
    PersonTerminal terminal(80);
    ASSERT_GE(terminal.window, 0);
    TerminalScreen window(80, 24);
    // 73 columns with the prompt; then 一二三 to the 79th, and 四, which does not fit in the last
    // column, starts the second row.
    const std::string start = "type 备注 abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijk";
    // `edited` is the first row once ZZ goes in after 二: 73 + 4 + 2 = 79 columns, so the
    // two-column 三 starts the second row.
    const std::string edited = "> " + start + "一二ZZ";
    {
        LineReader input(terminal.console, terminal.console);
        size_t before = out.str().size();
        console->listenTo(input, Console::Input::Typed);
        EXPECT_EQ(input.columns(), 80);
        window.feed(out.str().substr(before));
        // Typed in one write; the rows split after 三, at column 79, as the count above says.
        window.feed(press(terminal, input, start + "一二三四五xyz", start + "一二三四五xyz|"));
        EXPECT_EQ(window.rowsFrom("> type"), (Rows{"> " + start + "一二三", "四五xyz|"}));
        // Three DEL bytes erase x, y and z from the end.
        window.feed(press(terminal, input, "\x7f\x7f\x7f", start + "一二三四五|"));
        EXPECT_EQ(window.rowsFrom("> type"), (Rows{"> " + start + "一二三", "四五|"}));

        // Three left-arrow sequences move the cursor back over 五, 四 and 三, across the row break.
        window.feed(press(terminal, input, "\x1b[D\x1b[D\x1b[D", start + "一二|三四五"));
        EXPECT_EQ(window.rowsFrom("> type"), (Rows{"> " + start + "一二|三", "四五"}));
        window.feed(press(terminal, input, "ZZ", start + "一二ZZ|三四五"));
        EXPECT_EQ(window.rowsFrom("> type"), (Rows{edited, "|三四五"}));
        // ESC [ H moves the cursor to the line's start and ESC [ F to its end, each shown by the
        // cursor mark.
        window.feed(press(terminal, input, "\x1b[H", "|" + start + "一二ZZ三四五"));
        EXPECT_EQ(window.rowsFrom("> type"), (Rows{"> |" + edited.substr(2), "三四五"}));
        window.feed(press(terminal, input, "\x1b[F", start + "一二ZZ三四五|"));
        EXPECT_EQ(window.rowsFrom("> type"), (Rows{edited, "三四五|"}));

        // A note goes under the whole line, which shows again under it, the cursor where it was.
        window.feed(press(terminal, input, "\x01", "|" + start + "一二ZZ三四五"));
        // Ctrl-A has put the cursor at the start; the note must keep it there when the line is
        // redrawn.
        before = out.str().size();
        screen->countdown->setText("59秒后重发");
        EXPECT_TRUE(console->betweenCommands(1));
        window.feed(out.str().substr(before));
        // Rows 0 and 1 are the line before the note and row 2 is the note. Rows 3 and 4 are the
        // redrawn line, with the cursor mark at its start.
        EXPECT_EQ(window.rowsFrom("> type"),
                  (Rows{edited, "三四五", "(changed: label \"59秒后重发\"; screen prints it)",
                        "> |" + edited.substr(2), "三四五"}));

        // Return within the line: it runs whole, what it prints under its last row.
        before = out.str().size();
        // Return with the cursor at the line's start, then Ctrl-D, so runInteractive runs the line
        // and reaches end of input.
        ASSERT_EQ(::write(terminal.window, "\r\x04", 2), 2);
        EXPECT_EQ(console->runInteractive(input, Console::Input::Typed), 0);
        window.feed(out.str().substr(before));
    }
    const auto rows = window.rowsFrom("> type");
    ASSERT_GE(rows.size(), 6u) << out.str();
    // Rows 3 and 4 are the redrawn line and row 5 is its answer: 备注 matches nothing on the screen.
    EXPECT_EQ(Rows(rows.begin() + 3, rows.begin() + 6),
              (Rows{edited, "三四五", "! type 备注: nothing on screen shows \"备注\" or is named so"}));
}

// A resize between keys is seen when the next key is handled, and the redraw moves up from where
// the terminal rewrapped the cursor.
TEST_F(ConsolePersonTest, AResizedTerminalIsReadAtTheNextKey) {
    open();
    PersonTerminal terminal(80);
    ASSERT_GE(terminal.window, 0);
    LineReader input(terminal.console, terminal.console);
    console->listenTo(input, Console::Input::Typed);
    // 85 columns with the prompt: two rows of 80, three of 40.
    const std::string line =
        "type 备注 abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijk一二ZZ三四五";
    press(terminal, input, line, line + "|");
    // Narrowed to 40 columns, with the whole line typed and the cursor at its end.
    terminal.resize(40);
    EXPECT_EQ(input.columns(), 40);
    // The terminal has wrapped the line anew: the cursor is two rows under the prompt's.
    const std::string shown = press(terminal, input, "\x7f", line.substr(0, line.size() - 3) + "|");
    // At 40 wide, 85 columns put the cursor on the third row. The redraw goes up two rows (ESC
    // [2A), back to column 0, clears to the end of the screen, then writes the prompt and the line
    // less 五, whose UTF-8 is three bytes.
    EXPECT_EQ(shown, "\x1b[2A\r\x1b[J> " + line.substr(0, line.size() - 3)) << shown;
    // Ctrl-U then Ctrl-D; runInteractive is expected to return 0 once input ends.
    ASSERT_EQ(::write(terminal.window, "\x15\x04", 2), 2);
    EXPECT_EQ(console->runInteractive(input, Console::Input::Typed), 0);
}

}  // namespace
