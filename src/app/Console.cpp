#include "app/Console.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <vector>

#include "app/CommandParser.h"
#include "app/LineReader.h"
#include "app/ServicesProbe.h"
#include "app/WebPages.h"
#include "platform/kits/Toast.h"
#include "platform/testing/UiDriverError.h"
#include "platform/ui/Application.h"
#include "shell/AppDelegate.h"

namespace quorvi {

namespace {

// The driver's reason, without the screen it appends: the console has printed that already.
std::string reasonOf(const platform::UiDriverError& error) {
    std::string text = error.what();
    auto cut = text.find("\n--- the screen showed ---");
    return cut == std::string::npos ? text : text.substr(0, cut);
}

bool blank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// A script written elsewhere may end its lines with "\r\n".
std::string withoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// While input waits, the loop runs in turns this long.
constexpr double kTurn = 0.1;

std::vector<std::string> consoleToastTexts() {
    std::vector<std::string> texts;
    for (const auto& toast : platform::Toast::visibleToasts()) texts.push_back(toast->text());
    return texts;
}

}  // namespace

Console::Console(std::ostream& out)
    : raw_(out),
      terminal_(out),
      out_(&terminal_),
      loop_(world_),
      runner_(driver_, world_, loop_),
      printer_(out) {}

Console::~Console() = default;

void Console::launch() {
    world_.install();
    WebPages::install();
    delegate_ = std::make_shared<AppDelegate>();
    auto& application = platform::Application::sharedApplication();
    application.setDelegate(delegate_);
    application.launch();
    startingUp_ = true;
}

bool Console::execute(const std::string& line) {
    try {
        auto command = CommandParser::parse(line);
        if (!command) return true;
        switch (command->kind) {
            case Command::Kind::Quit:
                return false;
            case Command::Kind::Help:
                out_ << CommandParser::help();
                break;
            case Command::Kind::Screen:
                loop_.settle(kSettleLimit);
                showChanges(true);
                break;
            case Command::Kind::Row: {
                // A row whose tap changes nothing is told so: a person would wonder.
                const std::string before = ScreenPrinter::current();
                if (std::string said = runner_.run(*command); !said.empty()) out_ << said << "\n";
                settleAndShow();
                if (ScreenPrinter::current() != before) break;
                // A row that holds a switch and takes no tap means its switch, as its line names it.
                const std::string flipped = runner_.flipRowSwitch(*command);
                out_ << (flipped.empty() ? runner_.rowTookNothing(*command) : flipped) << "\n";
                break;
            }
            case Command::Kind::Tap: {
                // A tap that changes nothing is told so, as a row's is: a person would wonder.
                const std::string before = ScreenPrinter::current() + steps_.waiting();
                const std::string said = runner_.run(*command);
                if (!said.empty()) out_ << said << "\n";
                if (!settleAndShow() && said.empty() && ScreenPrinter::current() + steps_.waiting() == before)
                    out_ << runner_.tapTookNothing(*command) << "\n";
                break;
            }
            default:
                if (std::string said = runner_.run(*command); !said.empty()) out_ << said << "\n";
        }
    } catch (const platform::UiDriverError& error) {
        failed_ = true;
        out_ << "! " << reasonOf(error) << "\n";
    } catch (const std::exception& error) {
        failed_ = true;
        out_ << "! " << error.what() << "\n";
    }
    out_.flush();
    return true;
}

bool Console::settleAndShow(double limit) {
    const double pause = startingUp_ ? ConsoleLoop::kStartPause : ConsoleLoop::kPause;
    const bool started = startingUp_;
    startingUp_ = false;
    // Toasts on screen when a print was made, and those seen only between prints.
    std::vector<std::string> shown = toastsShown_;
    std::vector<std::string> passing;
    auto glance = [&](double wait) {
        // A screen that stays up for a moment is one a person sees: printed before the wait.
        if (wait >= kGlance) {
            showChanges();
            shown.insert(shown.end(), toastsShown_.begin(), toastsShown_.end());
        }
        for (auto& text : consoleToastTexts())
            if (std::find(shown.begin(), shown.end(), text) == shown.end()) passing.push_back(text);
    };
    bool printed = false;
    if (!loop_.settle(limit, pause, glance)) {
        out_ << "(still busy after " << limit << " s)\n";
        printed = true;
    }
    // A toast that came and went while the console waited is still news.
    const auto visible = consoleToastTexts();
    for (const auto& text : passing)
        if (std::find(visible.begin(), visible.end(), text) == visible.end() &&
            std::find(shown.begin(), shown.end(), text) == shown.end()) {
            out_ << "toast \"" << text << "\" (gone)\n";
            shown.push_back(text);
            printed = true;
        }
    printed = showChanges() || printed;
    if (started) tellServicesDown();
    return printed;
}

void Console::tellServicesDown() {
    const auto address = ServicesProbe::routedAddress();
    if (!address) return;
    if (auto why = ServicesProbe::whyNotAnswering(*address)) {
        out_ << "services: " << *address << " does not answer (" << *why
             << "): what the screens load stays empty; once it answers, open the screen again "
                "(another tab, then back)\n";
        out_.flush();
    }
}

bool Console::showChanges(bool evenUnchanged) {
    bool printed = printer_.show(evenUnchanged);
    std::string steps = steps_.waiting();
    if (printed || steps != stepsShown_) {
        out_ << steps;
        printed = printed || !steps.empty();
    }
    out_.flush();
    stepsShown_ = std::move(steps);
    noted_ = false;
    // Printed now or unchanged since the last print: either way on the screen as printed.
    toastsShown_ = consoleToastTexts();
    return printed;
}

int Console::runScript(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
        line = withoutCarriageReturn(line);
        if (blank(line)) continue;
        settleAndShow();
        out_ << "> " << line << "\n";
        if (!execute(line)) break;
    }
    settleAndShow();
    return failed_ ? 1 : 0;
}

bool Console::betweenCommands(double limit) {
    if (!loop_.settle(limit, 0)) return false;
    noteChange();
    return true;
}

void Console::noteChange() {
    const bool wasPrompted = prompted_;
    // What comes between commands goes on lines of its own, the prompt after it again.
    std::string steps = steps_.waiting();
    if (steps != stepsShown_) {
        leavePromptLine();
        out_ << steps;
        stepsShown_ = std::move(steps);
    }
    if (!noted_) {
        if (auto note = printer_.changeNote()) {
            leavePromptLine();
            out_ << *note << "\n";
            noted_ = true;
        }
    }
    if (wasPrompted) prompt();
    // What the person has typed so far follows the prompt, again after a note.
    if (prompted_ && input_ && input_->echoedHere()) showTyped(input_->typed());
    out_.flush();
}

void Console::prompt() {
    if (!prompting_ || prompted_) return;
    out_.flush();
    raw_ << promptLine_.start() << std::flush;
    prompted_ = true;
    if (input_ && input_->echoedHere()) showTyped(input_->typed());
}

void Console::leavePromptLine() {
    if (!prompted_) return;
    prompted_ = false;
    if (!input_ || !input_->echoedHere()) {
        out_ << "\n";
        return;
    }
    // The line may take several rows and the cursor stand within it.
    out_.flush();
    raw_ << promptLine_.leave(input_->columns()) << std::flush;
}

void Console::listenTo(LineReader& input, Input from) {
    input_ = &input;
    echoesLines_ = from == Input::Piped;
    // Only a person at a terminal is asked; a pipe's lines are echoed instead.
    prompting_ = from == Input::Typed;
    settleAndShow();
    prompt();
}

int Console::runInteractive(LineReader& input, Input from) {
    if (input_ != &input) listenTo(input, from);
    while (true) {
        // A line waits for the application to settle, as a person waits for the screen.
        if (input.hasLine()) {
            std::string line = withoutCarriageReturn(*input.take());
            // The line and its end follow the prompt: the terminal echoed them, or they are
            // echoed here.
            if (prompted_ && input.echoedHere()) {
                showTyped({line, line.size()});
                leavePromptLine();
            }
            prompted_ = false;
            if (echoesLines_ && !blank(line)) out_ << "> " << line << "\n";
            if (!execute(line)) break;
            settleAndShow();
            prompt();
            continue;
        }
        if (input.finished()) break;
        // Between lines the application goes on: what lands later is printed as it lands.
        if (betweenCommands(kTurn)) {
            loop_.waitForActivity(1.0, [&] {
                return input.hasLine() || input.finished() ||
                       (prompted_ && input.typed() != promptLine_.shown());
            });
        }
    }
    // The input ended at the prompt (Ctrl-D): the shell starts on a line of its own.
    leavePromptLine();
    out_.flush();
    prompting_ = false;
    input_ = nullptr;
    // A person at the prompt saw each failure as it came; quitting is no failure.
    return echoesLines_ && failed_ ? 1 : 0;
}

void Console::showTyped(const LineEditor::Typed& typed) {
    const std::string change = promptLine_.show(typed, input_ ? input_->columns() : 0);
    if (change.empty()) return;
    // The typed text comes escaped among the terminal's own keys that move its cursor.
    out_.flush();
    raw_ << change << std::flush;
}

}  // namespace quorvi
