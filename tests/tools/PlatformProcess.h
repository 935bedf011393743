#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace quorvi {

// The built quorvi-platform running as a process of its own on a data folder, for what only a
// real process shows: kill -9 and its memory. Its log lines (one per request) are read as they
// come, so a test can act on the server's own progress instead of on time.
class PlatformProcess {
  public:
    // Starts the binary, with environment ("NAME=value") added to this process's, or replacing
    // its value of that name, through a
    // launcher when one is given (a program and its arguments, such as prlimit's); port() is 0
    // when it did not start listening within the bound.
    PlatformProcess(const std::string& binary, const std::string& dataFolder,
                    std::chrono::seconds bound = std::chrono::seconds(60),
                    std::vector<std::string> environment = {}, std::vector<std::string> launcher = {}) {
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<std::string> arguments = std::move(launcher);
        arguments.insert(arguments.end(), {binary, "--port", "0", "--data", dataFolder});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        // A name given replaces this process's value of it.
        const auto given = [&environment](std::string_view entry) {
            const std::string_view name = entry.substr(0, entry.find('='));
            return std::ranges::any_of(environment, [&](const std::string& mine) {
                return std::string_view(mine).substr(0, mine.find('=')) == name;
            });
        };
        std::vector<char*> envp;
        for (char** entry = environ; *entry; ++entry)
            if (!given(*entry)) envp.push_back(*entry);
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        pid_t pid = 0;
        const int status = posix_spawn(&pid, arguments.front().c_str(), &actions, nullptr, argv.data(), envp.data());
        pid_ = pid;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        if (status != 0) {
            pid_ = 0;
            close(pipeEnds[0]);
            return;
        }
        reader_ = std::thread([this, fd = pipeEnds[0]] { readLog(fd); });
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, bound, [&] { return port_ != 0 || ended_; });
    }
    ~PlatformProcess() {
        kill9();
        if (reader_.joinable()) reader_.join();
    }
    PlatformProcess(const PlatformProcess&) = delete;
    PlatformProcess& operator=(const PlatformProcess&) = delete;

    int port() const {
        std::lock_guard lock(mutex_);
        return port_;
    }
    pid_t pid() const { return pid_; }

    // Every line logged so far.
    std::string log() const {
        std::lock_guard lock(mutex_);
        return log_;
    }

    // Waits for a process that stopped logging (it ended, or is ending) and gives its exit
    // status; -1 when it was killed or never started.
    int exitStatus() {
        {
            std::unique_lock lock(mutex_);
            if (!changed_.wait_for(lock, std::chrono::seconds(60), [&] { return ended_; })) return -1;
        }
        const pid_t pid = pid_.exchange(0);
        int status = 0;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Called on the reader thread with each log line; set before requests are sent.
    void onLine(std::function<void(const std::string&)> observer) {
        std::lock_guard lock(mutex_);
        observer_ = std::move(observer);
    }

    // Ends the process, as a crash would, once it has answered that many service requests.
    void killAfterAnswers(int count) {
        auto answered = std::make_shared<std::atomic<int>>(0);
        onLine([this, answered, count](const std::string& line) {
            if (line.find(" result=") != std::string::npos && ++*answered == count) kill9();
        });
    }

    // Ends the process at once, as a crash would, and waits for it; safe to call twice and
    // from the reader thread's observer (it only signals there).
    void kill9() {
        const pid_t pid = pid_;
        if (pid > 0) ::kill(pid, SIGKILL);
        if (std::this_thread::get_id() == reader_.get_id()) return;
        if (pid > 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            pid_ = 0;
        }
    }

    // The process's peak resident memory in kB (VmHWM), 0 when unknown.
    long peakKilobytes() const { return statusKilobytes("VmHWM:"); }
    // The process's resident memory now in kB (VmRSS), 0 when unknown.
    long residentKilobytes() const { return statusKilobytes("VmRSS:"); }

  private:
    long statusKilobytes(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(pid_.load()) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
        return 0;
    }

    void readLog(int fd) {
        static const std::string kListening = "listening on 127.0.0.1:";
        std::string pending;
        char buffer[4096];
        ssize_t got;
        while ((got = read(fd, buffer, sizeof buffer)) > 0) {
            pending.append(buffer, static_cast<size_t>(got));
            size_t end;
            while ((end = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                std::function<void(const std::string&)> observer;
                {
                    std::lock_guard lock(mutex_);
                    log_ += line + "\n";
                    if (const size_t at = line.find(kListening); port_ == 0 && at != std::string::npos) {
                        port_ = std::atoi(line.c_str() + at + kListening.size());
                        changed_.notify_all();
                    }
                    observer = observer_;
                }
                if (observer) observer(line);
            }
        }
        close(fd);
        std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }

    std::atomic<pid_t> pid_ = 0;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int port_ = 0;
    bool ended_ = false;
    std::string log_;
    std::function<void(const std::string&)> observer_;
};

}  // namespace quorvi
