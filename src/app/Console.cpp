#include "app/Console.h"

#include <chrono>
#include <istream>
#include <ostream>

#include "app/CommandParser.h"
#include "app/LineReader.h"
#include "app/WebPages.h"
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

}  // namespace

Console::Console(std::ostream& out)
    : out_(out), loop_(world_), runner_(driver_, world_, loop_), printer_(out) {}

Console::~Console() = default;

void Console::launch() {
    world_.install();
    WebPages::install();
    delegate_ = std::make_shared<AppDelegate>();
    auto& application = platform::Application::sharedApplication();
    application.setDelegate(delegate_);
    application.launch();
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
                printer_.show(true);
                break;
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

void Console::settleAndShow(double limit) {
    if (!loop_.settle(limit)) out_ << "(still busy after " << limit << " s)\n";
    printer_.show();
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

int Console::runInteractive(LineReader& input, bool echo) {
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> busySince;
    while (true) {
        const bool settled = loop_.settle(kTurn);
        if (settled) {
            printer_.show();
            busySince.reset();
        } else if (!busySince) {
            busySince = Clock::now();
        }
        // A line waits for the application to settle, as a person waits for the screen.
        const bool mayRun =
            settled || std::chrono::duration<double>(Clock::now() - *busySince).count() > kSettleLimit;
        if (mayRun && input.hasLine()) {
            std::string line = withoutCarriageReturn(*input.take());
            if (echo && !blank(line)) out_ << "> " << line << "\n";
            if (!execute(line)) break;
            continue;
        }
        if (settled && input.finished()) break;
        if (settled) loop_.waitForActivity(1.0, [&] { return input.hasLine() || input.finished(); });
    }
    return failed_ ? 1 : 0;
}

}  // namespace quorvi
