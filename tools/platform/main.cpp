// quorvi-platform: the platform's nine services on 127.0.0.1, for running the
// application against.
//
//   quorvi-platform [--port N] [--port-file PATH] [--data DIR]
//
// --port N         the port to listen on; 0 (the default) picks a free one
// --port-file PATH written with the port once the server accepts connections
// --data DIR       folder of the SQLite file, seeded when absent
//                  (default: ./quorvi-platform-data)
//
// Runs until SIGINT or SIGTERM.

#include <malloc.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "PlatformServer.h"
#include "DataFileStart.h"

namespace {

int usage(const char* message) {
    std::cerr << "quorvi-platform: " << message << "\n"
              << "usage: quorvi-platform [--port N] [--port-file PATH] [--data DIR]\n";
    return 2;
}

// Written beside the target and renamed, so a reader never sees half a number.
bool writePortFile(const std::filesystem::path& path, int port) {
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << port << "\n";
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

// Test hook: QUORVI_PLATFORM_KILL_AT_STEP=K ends the process as a kill -9 does at the K-th change
// its start makes in the data folder.
int killAtStep = 0;
int stepsDone = 0;

void countStep() {
    if (++stepsDone == killAtStep) ::raise(SIGKILL);
}

}  // namespace

int main(int argc, char** argv) {
    // A photo's form is megabytes: its buffers and their copies are mapped apart and given back
    // when freed, where the allocator would otherwise raise its threshold to their size and keep
    // them in its heaps (32 uploads of 4 MB at once left 240 MB held). Connections come and go on
    // threads of their own: eight allocator arenas at most let eight of them allocate at once
    // while bounding what freed small blocks hold; with two, threads waited on each other's
    // allocations and served a tenth fewer reads a second.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_ARENA_MAX, 8);
    quorvi::PlatformServer::Options options;
    options.dataFolder = "quorvi-platform-data";
    std::filesystem::path portFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            usage("the platform's services on 127.0.0.1");
            return 0;
        }
        if (i + 1 >= argc) return usage("missing value");
        const std::string value = argv[++i];
        if (argument == "--port") {
            char* end = nullptr;
            long port = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || port < 0 || port > 65535) return usage("bad port");
            options.port = static_cast<int>(port);
        } else if (argument == "--port-file") {
            portFile = value;
        } else if (argument == "--data") {
            options.dataFolder = value;
        } else {
            return usage("unknown option");
        }
    }

    if (const char* step = std::getenv("QUORVI_PLATFORM_KILL_AT_STEP")) {
        killAtStep = std::atoi(step);
        quorvi::DataFileStart::setStepHook(&countStep);
    }

    // Blocked before any thread starts, so only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        quorvi::PlatformServer server(options);
        const int port = server.start();
        if (!portFile.empty() && !writePortFile(portFile, port)) {
            std::cerr << "quorvi-platform: cannot write " << portFile << "\n";
            return 1;
        }
        std::cerr << "quorvi-platform: listening on 127.0.0.1:" << port << ", data in "
                  << std::filesystem::absolute(options.dataFolder).string() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    } catch (const std::exception& error) {
        std::cerr << "quorvi-platform: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
