#pragma once

namespace platform {

enum class KeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    DecimalPad
};

enum class ReturnKeyType { Default, Go, Join, Next, Route, Search, Send, Done, EmergencyCall };

// When an accessory view of a text field shows.
enum class TextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };

enum class TextBorderStyle { None, Line, Bezel, RoundedRect };

}  // namespace platform
