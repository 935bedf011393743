#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace quorvi {

// Everything the console prints passes here, a line at a time: control bytes and bytes that are
// not UTF-8 (from answers, QR codes, a typed command) reach the terminal escaped, never raw.
class TerminalBuffer : public std::streambuf {
  public:
    explicit TerminalBuffer(std::ostream& target) : target_(target) {}
    ~TerminalBuffer() override { sync(); }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

  private:
    void passLines();

    std::ostream& target_;
    std::string pending_;
};

}  // namespace quorvi
