/*
 * Proves card-trade notices with a shared key. It makes a random key, stores it in an owner-only
 * file by writing a sibling file and renaming it, and reads the key back from that file or from
 * the one an environment variable names. A notice is signed with HMAC-SHA256 over its trade
 * number, rendered as lower-case hex. Verification recomputes that signature and compares it
 * without stopping early. The key used everywhere is the hex text itself, not the raw random
 * bytes.
 */
#include "service/CardNetworkProof.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nettle/hmac.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "service/OsRandom.h"
#include "service/StringAdditions.h"

namespace quorvi {

namespace {

// Writes the high nibble first, so the byte 0xA7 becomes "a7". The output is always twice as long
// as the input.
std::string cardProofHex(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        hex.push_back(kDigits[bytes[i] >> 4]);
        hex.push_back(kDigits[bytes[i] & 0xF]);
    }
    return hex;
}

}  // namespace

// 32 bytes become a 64-character hex key.
std::string CardNetworkProof::newKey() {
    unsigned char bytes[32];
    OsRandom::fill(bytes, sizeof bytes);
    return cardProofHex(bytes, sizeof bytes);
}

bool CardNetworkProof::writeKey(const std::filesystem::path& file, const std::string& key) {
    std::filesystem::path partial = file;
    // The partial file sits beside the target so that rename can replace the target in one step.
    // Any leftover partial file is unlinked first, because O_EXCL would otherwise make open fail.
    partial += ".partial";
    ::unlink(partial.c_str());
    // Made 0600 from the start: no moment where another user could read it.
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string text = key + "\n";
    // A short write counts as a failure. fchmod sets the mode to exactly 0600, and fsync makes the
    // data durable before the file takes the target's name.
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                         ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    // On any failure the partial file is removed and the old key file stays as it was.
    if (!written || ::rename(partial.c_str(), file.c_str()) != 0) {
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> CardNetworkProof::readKey(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string key;
    // Only the first line is read; getline drops the newline that writeKey appends.
    if (!in || !std::getline(in, key) || key.empty()) return std::nullopt;
    return key;
}

std::optional<std::string> CardNetworkProof::keyFromEnvironment() {
    const char* file = std::getenv(kKeyFileVariable);
    // An unset or empty variable gives none without touching the file system.
    if (!file || !*file) return std::nullopt;
    return readKey(file);
}

std::string CardNetworkProof::signature(const std::string& key, const std::string& tradeNo) {
    hmac_sha256_ctx context;
    // The key text's characters are the HMAC key bytes.
    hmac_sha256_set_key(&context, key.size(), reinterpret_cast<const std::uint8_t*>(key.data()));
    hmac_sha256_update(&context, tradeNo.size(), reinterpret_cast<const std::uint8_t*>(tradeNo.data()));
    unsigned char digest[SHA256_DIGEST_SIZE];
    hmac_sha256_digest(&context, sizeof digest, digest);
    return cardProofHex(digest, sizeof digest);
}

bool CardNetworkProof::verifies(const std::string& key, const std::string& tradeNo, const std::string& given) {
    if (key.empty()) return false;
    const std::string expected = signature(key, tradeNo);
    // A length mismatch returns at once; only equal-length strings go through the byte loop.
    if (given.size() != expected.size()) return false;
    unsigned char difference = 0;
    // Every byte pair is XORed and ORed in, with no early exit, so the time does not depend on
    // where a difference lies.
    for (size_t i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ given[i]);
    return difference == 0;
}

std::string CardNetworkProof::noticeQuery(const std::string& key, const std::string& tradeNo) {
    // Only the query text is URL-encoded. The signature is computed over the raw trade number.
    return "tradeno=" + URLEncodedString(tradeNo) + "&" + kSignatureField + "=" + signature(key, tradeNo);
}

}  // namespace quorvi
