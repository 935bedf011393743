#pragma once

#include <string>

namespace platform {

// Chinese text to pinyin, lower case and without tones; ü is written "v".
// Characters that are not Han pass through unchanged (letters lower-cased).
// Thread-safe.
class Pinyin {
  public:
    // "郑州市" -> "zhengzhoushi"; with separator " ": "zheng zhou shi".
    // The separator goes only between two Han readings.
    static std::string fullPinyin(const std::string& text, const std::string& separator = "");
    // "郑州市" -> "zzs"; "KTV包房" -> "ktvbf".
    static std::string firstLetters(const std::string& text);
};

}  // namespace platform
