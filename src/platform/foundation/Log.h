#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Console lines on standard error. Thread-safe.
class Log {
  public:
    static void line(const std::string& text);
    // printf-style; used through QLOG.
    static void format(const char* function, int line, const char* fmt, ...)
        __attribute__((format(printf, 3, 4)));

    // Collects every line written while it is alive (lines still reach the console).
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<std::string> lines() const;
        bool contains(const std::string& part) const;  // any line containing part
        void clear();

      private:
        friend class Log;
        void add(const std::string& text);

        mutable std::mutex mutex_;
        std::vector<std::string> lines_;
    };
};

}  // namespace platform

// One line "<function> [L<line>] <message>", the system's console style.
#define QLOG(fmt, ...) ::platform::Log::format(__func__, __LINE__, fmt __VA_OPT__(, ) __VA_ARGS__)
