/*
 * Turns one console line into a Command. The first word picks an entry of kCommands, and that
 * entry's kind chooses how the rest of the line is read. Small readers take quoted or bare words
 * off the front, or numbers and directions off the end. Each reader writes only the Command fields
 * its kind uses and throws CommandError with the entry's usage when the words do not fit. The same
 * table feeds help(), so a command's name, usage and meaning sit in one place.
 */
#include "app/CommandParser.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/CommandError.h"
#include "platform/foundation/Json.h"

namespace quorvi {

namespace {

// One command as the console knows it: the word that names it, its kind, and the usage and meaning
// that help() prints and that usage errors quote.
struct Entry {
    const char* name;
    Command::Kind kind;
    const char* usage;
    const char* meaning;
};

// help() lists the commands in this order. parse matches the first word exactly against these
// names, and of two entries with one name the later would win.
const Entry kCommands[] = {
    {"tap", Command::Kind::Tap, "tap TARGET [N]",
     "tap what shows TARGET (text, placeholder, picture) or the outlet, #id, class or kind (button, "
     "field, row...) of that name as a finger does: a label passes it to what lies under it, a list "
     "scrolls to it, a switch flips by the name it prints with (the label beside it: tap 推送通知); "
     "N: the N-th of several, from 1"},
    {"pin", Command::Kind::Pin, "pin TITLE [N]",
     "tap the map pin titled TITLE, opening its bubble (N: the N-th of several, from 1)"},
    {"type", Command::Kind::Type, "type FIELD [N] TEXT",
     "fill the field named as tap names it or by the label beside it with TEXT: what it held gives way, "
     "as when a person selects it all and types, key by key (after N, quote a TEXT that starts with a "
     "number)"},
    {"clear", Command::Kind::Clear, "clear FIELD [N]", "empty the field"},
    {"row", Command::Kind::Row, "row TEXT | row S R [N]",
     "choose the row showing TEXT (TEXT | TEXT: each of them), or row R of section S "
     "(N: of the N-th list on screen, counted as their rows print); a row that takes no tap flips its "
     "switch"},
    {"delete", Command::Kind::Delete, "delete TEXT | delete S R [N]",
     "swipe across the row showing TEXT (or row R of section S) and tap the delete button it shows"},
    {"scroll", Command::Kind::Scroll, "scroll [TARGET] WAY | TARGET X Y",
     "drag a page down, up, left or right the list holding TARGET (else the biggest that goes that "
     "way), or drag it to the offset X Y"},
    {"pinch", Command::Kind::Pinch, "pinch TARGET SCALE",
     "two fingers pinch on the view to SCALE (above 1 apart, zooming in; below 1 together)"},
    {"back", Command::Kind::Back, "back", "swipe back on the top navigation container"},
    {"tab", Command::Kind::Tab, "tab TITLE | tab N", "choose a tab by its title (or picture name) or index"},
    {"answer", Command::Kind::Answer, "answer TITLE | answer N",
     "tap a button of the alert or action sheet on top, by title or index"},
    {"wait", Command::Kind::Wait, "wait SECONDS", "let the time pass, the application running"},
    {"location", Command::Kind::Location, "location LAT LON",
     "a position fix, also given to every later position request"},
    {"push", Command::Kind::Push, "push JSON",
     "the user opens a push with that payload, e.g. push {\"Type\":3,\"Id\":\"456\"}"},
    {"link", Command::Kind::Link, "link URL", "another application opens the link in this one"},
    {"pay", Command::Kind::Pay, "pay success|fail|cancel", "the result of the card payment under way"},
    {"share", Command::Kind::Share, "share success|cancel|fail|CODE",
     "the result of the oldest open share post"},
    {"photo", Command::Kind::Photo, "photo picture|cancel|file PATH...",
     "the user hands the oldest open photo picker a 640 x 480 picture or the PNG or JPEG files (the "
     "album takes several), or backs out"},
    {"sms", Command::Kind::Sms, "sms sent|cancel|fail",
     "the user sends or cancels the oldest open text message, or its sending fails"},
    {"sheet", Command::Kind::ShareSheet, "sheet weibo|tweibo|friend|moments",
     "the user picks a platform on the last share sheet; answer its post with share"},
    {"camera", Command::Kind::Camera, "camera FILE",
     "the running camera sees the PNG or JPEG picture of the file; the codes in it are read"},
    {"page", Command::Kind::Page,
     "page [links | N | TEXT | fill FIELD TEXT | submit [BUTTON]]",
     "list the links and forms of the web page on screen (a page of many links by its blocks, alike "
     "links run together: page links lists every one); follow link N or the link showing TEXT; type "
     "TEXT into the form's field labelled or named FIELD; send the form with its button BUTTON (none: the "
     "only form's first)"},
    {"save", Command::Kind::SavePicture, "save picture N FILE.png",
     "write picture N of the screen (numbered as printed) to a PNG file"},
    {"return", Command::Kind::Return, "return",
     "press the keyboard's return key (search, done, next...) on the field being edited"},
    {"shake", Command::Kind::Shake, "shake", "shake the phone; the screen in front feels it"},
    {"screen", Command::Kind::Screen, "screen", "show the screen"},
    {"help", Command::Kind::Help, "help", "this list"},
    {"quit", Command::Kind::Quit, "quit", "leave"},
};

// Longer waits are typing mistakes; the console would not answer for that long.
constexpr double kLongestWait = 3600;

// The only characters words are split and trimmed on; any other character, a full-width space
// among them, is part of a word.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Both ends lose white space; an all-space text gives the empty string once begin meets end.
std::string trim(const std::string& s) {
    size_t begin = 0, end = s.size();
    while (begin < end && isSpace(s[begin])) ++begin;
    while (end > begin && isSpace(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

// A quoted word from the start of `text` (which begins with '"'); `end` is just past the closing quote.
std::string quoted(const std::string& text, size_t* end) {
    std::string word;
    // Starts at 1 to step over the opening quote. Only backslash-quote and double backslash are
    // escapes; a backslash before anything else is kept as typed.
    for (size_t i = 1; i < text.size(); ++i) {
        // The escaped character is taken and i moves past it, so an escaped quote does not close
        // the word: "a\"b" c gives a"b.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
            word += text[++i];
        } else if (text[i] == '"') {
            *end = i + 1;
            return word;
        } else {
            word += text[i];
        }
    }
    // Reaching the end without a closing quote is an error rather than taking the rest as the
    // word.
    throw CommandError("a quote is not closed: " + text);
}

// The first word of `rest` (quoted or up to a space); `rest` keeps what follows it, trimmed.
std::string takeWord(std::string& rest) {
    std::string word;
    size_t end = 0;
    // A leading quote makes the word run to its closing quote, spaces and all; otherwise the word
    // ends at the first white space. For "我 的" tab, the word is 我 的 and rest becomes tab.
    if (!rest.empty() && rest[0] == '"') {
        word = quoted(rest, &end);
    } else {
        while (end < rest.size() && !isSpace(rest[end])) ++end;
        word = rest.substr(0, end);
    }
    // Trimming what follows keeps every later reader free of leading spaces.
    rest = trim(rest.substr(end));
    return word;
}

// The whole of `rest` as one text: the inside of the quotes when it is one quoted word.
std::string wholeText(const std::string& rest) {
    // Only a rest that is exactly one quoted word loses its quotes. "a b" gives a b, while "a" b
    // is returned as typed, quotes kept; an unclosed leading quote throws through quoted().
    if (!rest.empty() && rest[0] == '"') {
        size_t end = 0;
        std::string word = quoted(rest, &end);
        if (trim(rest.substr(end)).empty()) return word;
    }
    return rest;
}

std::optional<double> number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtod must use up the whole text and give a finite value, so 1.5x, inf and nan are refused,
    // while 1e3 reads as 1000.
    double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> integer(const std::string& text) {
    // Digits only, with no sign, and at most nine of them. 999999999 stays inside the int range,
    // so std::stoi never throws here; -1 and +2 are not integers to this reader.
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(text);
}

// A view named by `rest`, with an optional trailing " [n]" (from 0) or " N" (from 1).
void readTarget(const std::string& rest, Command& command) {
    std::string target = rest;
    // A trailing [n] counts only after white space or a closing quote. tap 付款 [1] sets at to 1 and
    // target to 付款, because trimming made before shorter than open. tap a[1] keeps a[1] as the
    // whole name, and [1] alone has nothing before it.
    if (!target.empty() && target.back() == ']') {
        size_t open = target.rfind('[');
        // With no [ at all, or anything but digits inside the brackets, the line goes on to the
        // trailing-number test below.
        auto n = open == std::string::npos ? std::nullopt
                                           : integer(target.substr(open + 1, target.size() - open - 2));
        std::string before = open == std::string::npos ? "" : trim(target.substr(0, open));
        if (n && !before.empty() && (before.size() < open || before.back() == '"')) {
            command.at = static_cast<size_t>(*n);
            command.target = wholeText(before);
            return;
        }
    }
    // A plain trailing number counts from 1. tap 付款 2 gives choice 2 (so pick() is 1), target 付款
    // and whole 付款 2. A trailing 0, or a lone number such as tap 2, leaves the whole text as the
    // name.
    const size_t cut = target.find_last_of(" \t");
    if (cut != std::string::npos) {
        auto n = integer(target.substr(cut + 1));
        const std::string before = trim(target.substr(0, cut));
        if (n && *n >= 1 && !before.empty()) {
            command.choice = static_cast<size_t>(*n);
            command.target = wholeText(before);
            // A quoted name keeps its number out; a bare one may show it ("商户 2").
            if (before.front() != '"') command.whole = target;
            return;
        }
    }
    command.target = wholeText(target);
}

// "FIELD [n] TEXT", "FIELD N TEXT" or "FIELD TEXT".
void readField(std::string rest, Command& command) {
    // The field's name is always the first word, quoted or bare. A name given alone leaves text
    // empty, which parse turns into a usage error.
    command.target = takeWord(rest);
    if (rest.empty()) return;
    std::string after = rest;
    const std::string word = takeWord(after);
    // With only one word after the name, or with a quoted text, all of it is the text: type code 2
    // types 2, and type code "3 apples" types 3 apples.
    if (after.empty() || rest[0] == '"') {
        command.text = wholeText(rest);
        return;
    }
    // A [n] word picks the n-th matching field, counted from 0, and the words after it are the
    // text: type name [1] 张三.
    if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
        if (auto n = integer(word.substr(1, word.size() - 2))) {
            command.at = static_cast<size_t>(*n);
            command.text = wholeText(after);
            return;
        }
    }
    // A number of one to three digits, counted from 1, picks the n-th field. A longer number stays
    // in the text, so type phone 12345 678 fills the field with 12345 678.
    if (auto n = integer(word); n && *n >= 1 && word.size() <= 3) {
        command.choice = static_cast<size_t>(*n);
        command.text = wholeText(after);
        return;
    }
    // Anything else after the name is the text, unquoted when it is one quoted word.
    command.text = wholeText(rest);
}

bool isDirection(const std::string& word) {
    return word == "down" || word == "up" || word == "left" || word == "right";
}

// "S R", "S,R" or "[S, R]".
std::optional<platform::IndexPath> indexPath(std::string text) {
    // Brackets are dropped and commas become spaces first, so [1, 2], 1,2 and 1 2 all give section
    // 1, row 2.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    for (char& c : text)
        if (c == ',') c = ' ';
    std::string rest = trim(text);
    // A quoted word is a name, never a number.
    if (rest.empty() || rest[0] == '"') return std::nullopt;
    // Exactly two bare integers must remain. A third word, as in 1 2 3, gives no path here,
    // leaving parse to read the line as section, row and list number.
    auto section = integer(takeWord(rest));
    if (!section || rest.empty() || rest[0] == '"') return std::nullopt;
    auto row = integer(takeWord(rest));
    if (!row || !rest.empty()) return std::nullopt;
    return platform::IndexPath{*section, *row};
}

// A title, or an index when the text is a plain number.
void readTitleOrIndex(const std::string& rest, Command& command) {
    // A text of digits is an index (tab 2); any other text, -1 or 2a included, is a title.
    if (auto n = integer(rest)) {
        command.index = *n;
    } else {
        command.target = wholeText(rest);
    }
}

double coordinate(const std::string& text, double limit, const char* what) {
    // Refuses a non-number or a value beyond plus or minus limit, naming the range in whole
    // degrees: a latitude of 91 is reported as outside -90 to 90.
    auto value = number(text);
    if (!value || std::fabs(*value) > limit)
        throw CommandError(std::string(what) + " must be a number from -" + std::to_string(int(limit)) +
                           " to " + std::to_string(int(limit)) + ": \"" + text + "\"");
    return *value;
}

// "picture N FILE": the picture's number from 1, and the file.
void readSavedPicture(std::string rest, Command& command) {
    const std::string what = takeWord(rest);
    const std::optional<int> nth = integer(takeWord(rest));
    // The word must be picture and N a whole number from 1. The file is everything after it, so a
    // path with spaces may be given bare or quoted.
    if (what != "picture" || !nth || *nth < 1 || rest.empty()) throw CommandError("usage: save picture N FILE.png");
    command.index = *nth;
    command.target = wholeText(rest);
}

}  // namespace

std::optional<Command> CommandParser::parse(const std::string& line) {
    std::string rest = trim(line);
    // Blank lines and # comments give no command. The name is checked before anything after it, so
    // an unknown word never reaches a reader.
    if (rest.empty() || rest[0] == '#') return std::nullopt;
    const std::string name = takeWord(rest);
    const Entry* entry = nullptr;
    for (const Entry& e : kCommands)
        if (name == e.name) entry = &e;
    if (!entry) throw CommandError("unknown command \"" + name + "\"; type help for the list");

    Command command;
    command.kind = entry->kind;
    // The error is built only when thrown, and quotes the matched entry's usage line.
    auto usage = [&] { return CommandError(std::string("usage: ") + entry->usage); };
    switch (command.kind) {
        case Command::Kind::Tap:
        case Command::Kind::Pin:
        case Command::Kind::Clear:
            if (rest.empty()) throw usage();
            readTarget(rest, command);
            break;
        case Command::Kind::Type:
            if (rest.empty()) throw usage();
            readField(rest, command);
            // type needs text: type name alone is a usage error even though readField accepts it.
            if (command.text.empty()) throw usage();
            break;
        case Command::Kind::Row:
        case Command::Kind::Delete:
            if (rest.empty()) throw usage();
            // A whole index path is tried first. Failing that, the last word is split off, the
            // rest is read as a path and that word as the list number from 1: row 0 3 2 is row 3
            // of section 0 in the second list. Otherwise the whole rest, unquoted, is the row's
            // text.
            command.indexPath = indexPath(rest);
            // "S R N": the row of the N-th list on screen, counted as their rows print.
            if (const size_t cut = rest.find_last_of(" \t"); !command.indexPath && cut != std::string::npos) {
                auto path = indexPath(trim(rest.substr(0, cut)));
                auto n = integer(rest.substr(cut + 1));
                if (path && n && *n >= 1) {
                    command.indexPath = path;
                    command.choice = static_cast<size_t>(*n);
                }
            }
            if (!command.indexPath) command.target = wholeText(rest);
            break;
        case Command::Kind::Scroll: {
            // A direction as the whole rest, or as its last word, makes a page scroll: scroll down
            // has no target, and in scroll 列表 up the word 列表 is read as the target, with [n] or N
            // allowed.
            if (const size_t last = rest.find_last_of(" \t");
                isDirection(rest) || (last != std::string::npos && isDirection(rest.substr(last + 1)))) {
                command.direction = last == std::string::npos ? rest : rest.substr(last + 1);
                if (last != std::string::npos) readTarget(trim(rest.substr(0, last)), command);
                break;
            }
            // Otherwise the last two words are the offset and the words before them the target.
            // scroll 列表 0 120 drags 列表's list to x 0, y 120. Fewer than three words, or an offset
            // that is not a number, is a usage error.
            size_t cut = rest.find_last_of(" \t");
            std::string yText = cut == std::string::npos ? "" : rest.substr(cut + 1);
            std::string head = cut == std::string::npos ? "" : trim(rest.substr(0, cut));
            cut = head.find_last_of(" \t");
            std::string xText = cut == std::string::npos ? "" : head.substr(cut + 1);
            std::string target = cut == std::string::npos ? "" : trim(head.substr(0, cut));
            auto x = number(xText), y = number(yText);
            if (!x || !y || target.empty()) throw usage();
            readTarget(target, command);
            command.x = *x;
            command.y = *y;
            break;
        }
        case Command::Kind::Pinch: {
            const size_t cut = rest.find_last_of(" \t");
            const std::string target = cut == std::string::npos ? "" : trim(rest.substr(0, cut));
            auto scale = number(cut == std::string::npos ? "" : rest.substr(cut + 1));
            // The scale is the last word and must be above 0, with a target before it: pinch 地图 2
            // spreads the fingers, and pinch 地图 0 is refused.
            if (!scale || !(*scale > 0) || target.empty()) throw usage();
            readTarget(target, command);
            command.x = *scale;
            break;
        }
        case Command::Kind::Tab:
        case Command::Kind::Answer:
            if (rest.empty()) throw usage();
            readTitleOrIndex(rest, command);
            break;
        case Command::Kind::Wait: {
            auto seconds = number(rest);
            // Seconds may be fractional, from 0 up to kLongestWait; a wait of 3601 gets its own
            // message rather than the usage line.
            if (!seconds || *seconds < 0) throw usage();
            if (*seconds > kLongestWait)
                throw CommandError("wait at most " + std::to_string(int(kLongestWait)) +
                                   " seconds at a time");
            command.x = *seconds;
            break;
        }
        case Command::Kind::Location: {
            std::string latitude = takeWord(rest);
            std::string longitude = takeWord(rest);
            // Exactly two words: a missing longitude or a third word is a usage error before
            // either word is read as a number.
            if (longitude.empty() || !rest.empty()) throw usage();
            command.x = coordinate(latitude, 90, "the latitude");
            command.y = coordinate(longitude, 180, "the longitude");
            break;
        }
        case Command::Kind::Push: {
            if (rest.empty()) throw usage();
            platform::Json payload = platform::Json::parse(rest, nullptr, false);
            // Only a JSON object passes. The runner gets the text as typed, not a re-written one.
            if (!payload.is_object()) throw CommandError("the push payload must be a JSON object: " + rest);
            command.target = rest;
            break;
        }
        case Command::Kind::Link:
            if (rest.empty()) throw usage();
            command.target = wholeText(rest);
            break;
        case Command::Kind::Pay:
            // The three words must match exactly, so pay SUCCESS is refused.
            if (rest != "success" && rest != "fail" && rest != "cancel") throw usage();
            command.target = rest;
            break;
        case Command::Kind::Share:
            // Besides the three words, a bare number of up to nine digits passes as a share code
            // for the runner.
            if (rest != "success" && rest != "fail" && rest != "cancel" && !integer(rest)) throw usage();
            command.target = rest;
            break;
        case Command::Kind::Photo: {
            std::string files = rest;
            const std::string kind = takeWord(files);
            // The first word file, with paths after it, keeps the paths unsplit in text. Otherwise
            // the whole rest must be picture or cancel, so photo file alone is a usage error.
            if (kind == "file" && !files.empty()) {
                command.target = kind;
                command.text = files;
            } else if ((rest != "picture" && rest != "cancel")) {
                throw usage();
            } else {
                command.target = rest;
            }
            break;
        }
        case Command::Kind::Sms:
            if (rest != "sent" && rest != "cancel" && rest != "fail") throw usage();
            command.target = rest;
            break;
        case Command::Kind::ShareSheet:
            // Only the four platform words the runner maps are taken.
            if (rest != "weibo" && rest != "tweibo" && rest != "friend" && rest != "moments") throw usage();
            command.target = rest;
            break;
        case Command::Kind::Camera:
            if (rest.empty()) throw usage();
            command.target = wholeText(rest);
            break;
        case Command::Kind::SavePicture:
            readSavedPicture(rest, command);
            break;
        case Command::Kind::Page:
            // No word lists the links.
            if (!rest.empty()) command.target = wholeText(rest);
            break;
        case Command::Kind::Back:
        case Command::Kind::Return:
        case Command::Kind::Shake:
        case Command::Kind::Screen:
        case Command::Kind::Help:
        case Command::Kind::Quit:
            // These take no words: quit now is a usage error.
            if (!rest.empty()) throw usage();
            break;
    }
    return command;
}

std::string CommandParser::help() {
    size_t width = 0;
    // Every usage is padded to the longest one plus two spaces, so the meanings start in one
    // column. With a longest usage of 40 characters, back (4 characters) is followed by 38 spaces.
    for (const Entry& e : kCommands) width = std::max(width, std::string(e.usage).size());
    std::string text;
    for (const Entry& e : kCommands) {
        std::string usage = e.usage;
        text += usage + std::string(width + 2 - usage.size(), ' ') + e.meaning + "\n";
    }
    // After the table come notes on names without text, picks from 1 or [n] from 0, white space in
    // names, and how pictures print.
    text +=
        "\nA view that shows no text: a button, bar button or tab with only a picture prints as\n"
        "image \"NAME\" and NAME reaches it (tap btn_back.png, tab btn_home_black.png); any other goes\n"
        "by its kind and place as the screen prints it (tap button 2, type field 3 TEXT).\n"
        "A switch prints with the label beside it and its state (switch \"推送通知\" on): tap 推送通知\n"
        "flips it, as does row 推送通知 when its row takes no tap.\n"
        "When several views match, the console lists them: tap 付款 2 takes the second (\"[1]\" after\n"
        "the name, counted from 0, does the same).\n"
        "Names are read as a person reads them: white space does not count (tab 我的 is the tab\n"
        "\"我 的\", row 客服 400-660-0371 the row \"客服  400-660-0371\").\n"
        "\nPictures follow the screen as picture N: WIDTHxHEIGHT \"NAME\" (the view's size in points);\n"
        "a QR picture prints as a block to scan off the terminal (light modules as ink, for a dark\n"
        "background).\n";
    return text;
}

}  // namespace quorvi
