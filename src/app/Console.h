#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandRunner.h"
#include "app/ConsoleLoop.h"
#include "app/LineEditor.h"
#include "app/OutsideSteps.h"
#include "app/OutsideWorld.h"
#include "app/PromptLine.h"
#include "app/ScreenPrinter.h"
#include "app/TerminalBuffer.h"
#include "platform/testing/UiDriver.h"

namespace quorvi {

class AppDelegate;
class LineReader;

// The application on a terminal: it starts Quorvi as the system would, prints each screen as text
// once the application has settled on it, and carries out commands read line by line. A command
// that fails says why; the console goes on.
class Console {
  public:
    // How long a command waits for the application to settle (transfers end, answers arrive)
    // before it goes ahead anyway, in seconds of real time.
    static constexpr double kSettleLimit = 40.0;
    // While settling, a screen that stays up at least this long before the next call is due is
    // printed too (the toast "支付成功" before the success screen), as a person would see it.
    static constexpr double kGlance = 0.5;

    explicit Console(std::ostream& out);
    ~Console();

    // Starts the application with AppDelegate, as the system does; it becomes active.
    void launch();

    // Carries out one line, prints what comes of it. False when it asks to quit.
    bool execute(const std::string& line);
    // Lets the application settle, a person's pause included (ConsoleLoop::kPause, longer at
    // start-up), then prints the screen when it changed, with the steps outside the application
    // that wait for an answer. True when it printed anything.
    bool settleAndShow(double limit = kSettleLimit);

    // Each line of the script echoed ("> line") and carried out once the application has settled;
    // 1 when a command failed, else 0.
    int runScript(std::istream& script);
    // Where the lines come from: typed at the prompt, or piped in (echoed, and a failed command
    // fails the run as in a script).
    enum class Input { Typed, Piped };
    // Lines as they come, the screen printed after each; a change nobody asked for between lines
    // (a timer's tick, a late answer) is told in one short line until the next command. Ends with
    // the input or quit: 0 at the prompt, else 1 when a command failed.
    int runInteractive(LineReader& input, Input from);
    // Starts on the lines of the input: the settled screen and, at a terminal, the prompt with
    // what is typed so far; runInteractive starts so, unless it listens to the input already.
    void listenTo(LineReader& input, Input from);

    // While the person reads or types: lets the application run what is ready and tells a change
    // in one short line (once until the next command). True when the application had settled.
    bool betweenCommands(double limit);

    bool failed() const { return failed_; }
    const std::shared_ptr<AppDelegate>& delegate() const { return delegate_; }

  private:
    // The terminal itself, for the keys that move its cursor; everything else goes through out_.
    std::ostream& raw_;
    TerminalBuffer terminal_;
    std::ostream out_;
    OutsideWorld world_;
    ConsoleLoop loop_;
    // Names typed at the console go as a person reads them, white space apart.
    platform::UiDriver driver_{platform::UiDriver::Reading::WhiteSpaceApart};
    CommandRunner runner_;
    ScreenPrinter printer_;
    // Prints what changed since the last print: the screen, and the waiting steps. True when it
    // printed.
    bool showChanges(bool evenUnchanged = false);
    // Between commands: one short line for the first change, then nothing until the next command.
    void noteChange();
    // At start-up: a line saying so when the routed services take no connection.
    void tellServicesDown();
    // "> " where the console waits for a typed command, once until a line or a note ends it,
    // and what is typed so far when the console echoes the keys.
    void prompt();
    // Brings what follows the prompt to the typed text and its cursor.
    void showTyped(const LineEditor::Typed& typed);
    // Ends the prompt's line, the cursor on the next line, where what comes next prints.
    void leavePromptLine();

    std::shared_ptr<AppDelegate> delegate_;
    OutsideSteps steps_;
    std::string stepsShown_;
    std::vector<std::string> toastsShown_;
    bool startingUp_ = false;
    bool noted_ = false;
    bool failed_ = false;
    bool prompting_ = false;
    bool prompted_ = false;
    // The input at hand, whether its lines are echoed as commands (piped), and the prompt with
    // the typed text shown after it.
    LineReader* input_ = nullptr;
    bool echoesLines_ = false;
    PromptLine promptLine_{"> "};
};

}  // namespace quorvi
