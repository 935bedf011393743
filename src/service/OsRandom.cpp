#include "service/OsRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>

namespace quorvi {

void OsRandom::fill(unsigned char* bytes, size_t count) {
    size_t filled = 0;
    while (filled < count) {
        const ssize_t got = getrandom(bytes + filled, count - filled, 0);
        if (got > 0) filled += static_cast<size_t>(got);
        else if (errno != EINTR) std::abort();  // no randomness: no code that could not be guessed
    }
}

std::string OsRandom::digits(size_t count) {
    std::string text;
    text.reserve(count);
    unsigned char bytes[64];
    while (text.size() < count) {
        fill(bytes, sizeof bytes);
        // Bytes of 250 and above are dropped, so each digit is as likely as any other.
        for (unsigned char byte : bytes)
            if (byte < 250 && text.size() < count) text.push_back(static_cast<char>('0' + byte % 10));
    }
    return text;
}

std::string OsRandom::number(size_t count) {
    std::string text;
    do text = digits(count);
    while (count > 1 && text[0] == '0');
    return text;
}

}  // namespace quorvi
