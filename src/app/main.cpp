#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/Console.h"
#include "app/LineReader.h"
#include "platform/foundation/RunLoop.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: quorvi [--script FILE] [--version]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* script = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quorvi %s\n", QUORVI_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc && !script) {
            script = argv[++i];
        } else {
            return usage();
        }
    }
    std::ifstream file;
    if (script) {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "quorvi: cannot read %s\n", script);
            return 2;
        }
    }
    if (!std::getenv("QUORVI_CONNECT_TO"))
        std::fprintf(stderr, "quorvi: QUORVI_CONNECT_TO is not set; the services will not be reached\n");

    // The application log goes to this file when it is set, so the terminal shows the screen only.
    // It is the user's alone: it quotes every request, the device id among them.
    if (const char* log = std::getenv("QUORVI_LOG_FILE"); log && *log) {
        const int fd = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600);  // a log an older run left readable by others
            std::fflush(stderr);
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
        } else {
            std::fprintf(stderr, "quorvi: cannot write the log %s; it stays on the terminal\n", log);
        }
    }
    platform::RunLoop::main().useSteadyClock();
    quorvi::Console console(std::cout);
    console.launch();
    if (script) return console.runScript(file);
    const bool typed = isatty(STDIN_FILENO);
    if (typed) std::cout << "quorvi " << QUORVI_VERSION << ": type help for the commands\n";
    // At a terminal the console echoes the keys itself, so that what is half typed shows again
    // after a line the console prints meanwhile (when it prints elsewhere, the terminal echoes).
    auto input = typed && isatty(STDOUT_FILENO)
                     ? std::make_unique<quorvi::LineReader>(STDIN_FILENO, STDOUT_FILENO)
                     : std::make_unique<quorvi::LineReader>(std::cin);
    const int status =
        console.runInteractive(*input, typed ? quorvi::Console::Input::Typed : quorvi::Console::Input::Piped);
    // The reader may still wait on the terminal: leave without unwinding it, the terminal as it was.
    std::cout.flush();
    quorvi::LineReader::restoreTerminal();
    std::_Exit(status);
}
