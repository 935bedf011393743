/*
 * Splits UTF-8 text into Han readings and runs of other text under one lock, then joins the
 * pieces. fullPinyin puts the separator only between adjacent readings, and firstLetters keeps the
 * first letter of each reading. Readings come from ICU's Han-Latin transliterator, decomposed so
 * tone marks can be stripped. If the transliterator cannot be made, or gives no plain reading for
 * a character, that character passes through lower-cased like other text.
 */
#include "platform/kits/Pinyin.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// One token of the input: a Han character's reading, or other text as it is.
struct Piece {
    bool han = false;
    std::string text;
};

class Reader {
  public:
    static Reader& shared() {
        static Reader* reader = new Reader();  // ICU objects must outlive static destruction order
        return *reader;
    }

    std::vector<Piece> read(const std::string& utf8) {
        std::lock_guard lock(mutex_);  // a transliterator is not safe to share between threads
        std::vector<Piece> pieces;
        icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
        // Walks by code point. i and next are UTF-16 indexes, so a character outside the BMP moves
        // two units.
        for (int32_t i = 0; i < text.length();) {
            UChar32 c = text.char32At(i);
            int32_t next = text.moveIndex32(i, 1);
            UErrorCode status = U_ZERO_ERROR;
            bool han = uscript_getScript(c, &status) == USCRIPT_HAN && U_SUCCESS(status);
            // hanLatin_ is null when ICU could not create it; Han characters then fall through to
            // the plain-text path.
            if (han && hanLatin_) {
                std::string reading = readingOf(icu::UnicodeString(c));
                if (!reading.empty()) {
                    pieces.push_back({true, reading});
                    i = next;
                    continue;
                }
            }
            std::string other;
            icu::UnicodeString(c).toLower().toUTF8String(other);
            // Consecutive non-Han characters collect into one piece, so "KTV" becomes the single
            // piece "ktv".
            if (!pieces.empty() && !pieces.back().han) {
                pieces.back().text += other;
            } else {
                pieces.push_back({false, other});
            }
            i = next;
        }
        return pieces;
    }

  private:
    Reader() {
        UErrorCode status = U_ZERO_ERROR;
        hanLatin_.reset(icu::Transliterator::createInstance("Han-Latin", UTRANS_FORWARD, status));
        if (U_FAILURE(status)) hanLatin_.reset();
        status = U_ZERO_ERROR;
        nfd_ = icu::Normalizer2::getNFDInstance(status);
        if (U_FAILURE(status)) nfd_ = nullptr;
    }

    // Plain letters only: tones dropped, ü as v. "" when ICU gives no Latin reading.
    std::string readingOf(icu::UnicodeString han) {
        // Transliterates in place, so han then holds the Latin reading with its tone marks.
        hanLatin_->transliterate(han);
        icu::UnicodeString decomposed = han;
        if (nfd_) {
            UErrorCode status = U_ZERO_ERROR;
            decomposed = nfd_->normalize(han, status);
            if (U_FAILURE(status)) return "";
        }
        std::string reading;
        for (int32_t i = 0; i < decomposed.length(); ++i) {
            UChar c = decomposed.charAt(i);
            if (c == 0x0308 && !reading.empty() && (reading.back() == 'u' || reading.back() == 'U')) {
                reading.back() = 'v';  // u + combining diaeresis
            } else if (u_getCombiningClass(c) != 0 || u_charType(c) == U_NON_SPACING_MARK) {
                continue;  // tone marks
            } else if (c < 0x80 && u_isalpha(c)) {
                reading += static_cast<char>(u_tolower(c));
            } else if (c == ' ' || c == '\'') {
                continue;
            } else {
                return "";  // not transliterated
            }
        }
        return reading;
    }

    std::mutex mutex_;
    std::unique_ptr<icu::Transliterator> hanLatin_;
    const icu::Normalizer2* nfd_ = nullptr;
};

}  // namespace

std::string Pinyin::fullPinyin(const std::string& text, const std::string& separator) {
    std::string result;
    bool previousHan = false;
    for (const Piece& piece : Reader::shared().read(text)) {
        // With separator " ", "KTV包房" gives "ktvbao fang": no separator goes between "ktv" and
        // "bao".
        if (piece.han && previousHan) result += separator;
        result += piece.text;
        previousHan = piece.han;
    }
    return result;
}

std::string Pinyin::firstLetters(const std::string& text) {
    std::string result;
    for (const Piece& piece : Reader::shared().read(text)) {
        if (piece.han) {
            // A Han piece is pushed only with a non-empty reading, so front() always has a letter.
            result += piece.text.front();
        } else {
            result += piece.text;
        }
    }
    return result;
}

}  // namespace platform
