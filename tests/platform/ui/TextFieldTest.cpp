/*
 * Tests text editing on fields and text views, typing, deleting, pasting and selections, against a
 * delegate that limits length and records what it was asked, along with focus moves, keyboard show
 * and hide notifications, return-key handling and secure display. Each test runs in a key window
 * of 320 by 568, where the fixture turns every keyboard notification into a string such as "Show
 * 352". The string holds the keyboard's end-frame top, so 352 means a 216-point keyboard at the
 * bottom. Action and notification order are checked alongside the text, so both the result and the
 * event sequence matter.
 */
#include <gtest/gtest.h>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// Keeps at most `limit` UTF-16 units and records every offer, like a phone-number form.
class LimitDelegate : public TextFieldDelegate {
  public:
    explicit LimitDelegate(size_t limit) : limit(limit) {}
    // Records every offer before deciding, so refused offers are still checked in the
    // expectations.
    bool shouldChangeCharactersInRange(TextField& f, TextRange range, const std::string& s) override {
        offers.push_back({range, s});
        // Length after the edit is the current units minus the replaced units plus the new units,
        // e.g. "中😀" is 3 units: adding the 4-unit thumb gives 7 > 6 and is refused, while "a"
        // gives 4.
        return Utf16::length(f.text()) - range.length + Utf16::length(s) <= limit;
    }
    bool textFieldShouldBeginEditing(TextField&) override { return allowBegin; }
    bool textFieldShouldEndEditing(TextField&) override { return allowEnd; }
    void textFieldDidBeginEditing(TextField&) override { events.push_back("didBegin"); }
    void textFieldDidEndEditing(TextField&) override { events.push_back("didEnd"); }
    bool textFieldShouldReturn(TextField&) override {
        events.push_back("return");
        return true;
    }
    size_t limit;
    bool allowBegin = true;
    bool allowEnd = true;
    std::vector<std::pair<TextRange, std::string>> offers;
    std::vector<std::string> events;
};

class TextFieldTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        window->makeKeyAndVisible();
        // One observer handles both names and stays registered for the fixture's lifetime; it
        // captures this, so it appends to the current test's keyboard vector.
        for (const char* name : {Keyboard::WillShowNotification, Keyboard::WillHideNotification}) {
            NotificationCenter::defaultCenter().addObserver(nullptr, name, [this](const Notification& n) {
                Rect end = Keyboard::frameEnd(n.userInfo);
                // Four characters at offset 12 of the notification name, which the expectations
                // read as "Show" or "Hide", followed by the end frame's top edge.
                keyboard.push_back(n.name.substr(12, 4) + " " +
                                   std::to_string(static_cast<int>(end.origin.y)));
                // Each keyboard notification must also carry a 0.25 animation duration, checked
                // inside the callback.
                EXPECT_EQ(n.userInfo[Keyboard::AnimationDurationKey], 0.25);
            });
        }
    }
    std::shared_ptr<TextField> addField(double y) {
        auto f = std::make_shared<TextField>(Rect{10, y, 300, 30});
        window->addSubview(f);
        return f;
    }
    std::shared_ptr<Window> window;
    std::vector<std::string> keyboard;
};

TEST_F(TextFieldTest, TypingOffersUtf16RangesAndHonoursVetoes) {
    auto field = addField(10);
    auto delegate = std::make_shared<LimitDelegate>(6);
    field->setDelegate(delegate);
    ASSERT_TRUE(field->becomeFirstResponder());

    // "中" is one unit, "😀" two, "👍🏽" (with a skin tone) four: each is one key press.
    EXPECT_TRUE(field->typeText("中😀"));
    // The call reports false because one key press was vetoed, yet the presses after it are still
    // offered and applied.
    EXPECT_FALSE(field->typeText("👍🏽a"));  // the thumb would make 7 units; "a" still fits
    EXPECT_EQ(field->text(), "中😀a");
    std::vector<std::pair<TextRange, std::string>> expected = {
        {{0, 0}, "中"}, {{1, 0}, "😀"}, {{3, 0}, "👍🏽"}, {{3, 0}, "a"}};
    EXPECT_EQ(delegate->offers, expected);

    // Backspace removes whole characters: "a", then both units of the emoji.
    delegate->offers.clear();
    EXPECT_TRUE(field->deleteBackward());
    EXPECT_TRUE(field->deleteBackward());
    EXPECT_EQ(field->text(), "中");
    // Ranges are in UTF-16 units: "a" sits at unit 3 with length 1, and the emoji spans units 1 to
    // 2.
    expected = {{{3, 1}, ""}, {{1, 2}, ""}};
    EXPECT_EQ(delegate->offers, expected);

    // A paste is one offer for the whole text, refused as a whole.
    delegate->offers.clear();
    // Ten units on top of the one already there would make 11, over the limit of 6, so nothing is
    // inserted.
    EXPECT_FALSE(field->insertText("1380013800"));
    EXPECT_EQ(field->text(), "中");
    ASSERT_EQ(delegate->offers.size(), 1u);

    // Typing replaces a selection.
    field->setText("13800");
    // Selects "380"; inserting "9" leaves "1" + "9" + "0", and the caret lands after the inserted
    // text, at unit 2.
    field->setSelectedRange({1, 3});
    EXPECT_TRUE(field->insertText("9"));
    EXPECT_EQ(field->text(), "190");
    EXPECT_EQ(field->selectedRange(), (TextRange{2, 0}));
}

TEST_F(TextFieldTest, EditingEventsAndNotificationsFollowUserChangesOnly) {
    auto field = addField(10);
    std::vector<std::string> seen;
    field->addAction([&](Control& c) { seen.push_back("changed " + static_cast<TextField&>(c).text()); },
                     ControlEvents::EditingChanged);
    NotificationCenter::defaultCenter().addObserver(nullptr, TextField::TextDidChangeNotification,
                                                    [&](const Notification&) { seen.push_back("note"); });
    field->setText("from code");
    // Changes made from code raise neither the EditingChanged action nor the text-change
    // notification.
    EXPECT_TRUE(seen.empty());
    field->setText("");
    field->typeText("ab");
    field->deleteBackward();
    // The action runs before the notification for every user edit, and it already sees the new
    // text.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"changed a", "note", "changed ab", "note", "changed a", "note"}));
    // The first call removes the last "a" and returns true, so && reaches the second call, which
    // has nothing to remove.
    EXPECT_FALSE(field->deleteBackward() && field->deleteBackward()) << "nothing left to delete";
}

TEST_F(TextFieldTest, FirstResponderMovesAndKeyboardFollows) {
    auto name = addField(10);
    auto phone = addField(50);
    auto delegate = std::make_shared<LimitDelegate>(20);
    name->setDelegate(delegate);

    EXPECT_TRUE(name->becomeFirstResponder());
    EXPECT_TRUE(name->isEditing());
    EXPECT_EQ(window->firstResponder(), name);
    EXPECT_EQ(keyboard, (std::vector<std::string>{"Show 352"}));

    // Moving to another field: the first one ends, the keyboard stays up and is announced again.
    EXPECT_TRUE(phone->becomeFirstResponder());
    EXPECT_FALSE(name->isFirstResponder());
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"didBegin", "didEnd"}));
    // Handing focus to another field ends the first one's editing but still posts a fresh show
    // notification, with the same 352 top.
    EXPECT_EQ(keyboard, (std::vector<std::string>{"Show 352", "Show 352"}));

    // A tap on a field focuses it; tapping elsewhere does not end editing by itself.
    EXPECT_EQ(window->tap({100, 20}), name);
    EXPECT_TRUE(name->isFirstResponder());

    // The delegate may keep the field editing.
    delegate->allowEnd = false;
    EXPECT_FALSE(name->resignFirstResponder());
    // While the current field refuses to end, no other field can take focus.
    EXPECT_FALSE(phone->becomeFirstResponder());
    EXPECT_TRUE(name->isFirstResponder());
    // endEditing(force) does not ask.
    EXPECT_TRUE(window->endEditing(true));
    EXPECT_EQ(window->firstResponder(), nullptr);
    // A hidden keyboard's frame starts at the window's bottom edge, 568.
    EXPECT_EQ(keyboard.back(), "Hide 568");

    // Or refuse to begin.
    delegate->allowBegin = false;
    EXPECT_FALSE(name->becomeFirstResponder());

    // Leaving the window ends editing, and a field out of any window cannot be focused.
    keyboard.clear();
    ASSERT_TRUE(phone->becomeFirstResponder());
    phone->removeFromSuperview();
    EXPECT_FALSE(phone->isEditing());
    EXPECT_EQ(window->firstResponder(), nullptr);
    EXPECT_EQ(keyboard, (std::vector<std::string>{"Show 352", "Hide 568"}));
    EXPECT_FALSE(phone->becomeFirstResponder());
}

TEST_F(TextFieldTest, AnInputViewSetsTheKeyboardHeight) {
    auto city = addField(10);
    city->setInputView(std::make_shared<View>(Rect{0, 0, 320, 180}));
    city->setInputAccessoryView(std::make_shared<View>(Rect{0, 0, 320, 44}));
    ASSERT_TRUE(city->becomeFirstResponder());
    // The keyboard height comes from the custom input view plus its accessory: 180 + 44 = 224, so
    // the top is 568 - 224 = 344.
    EXPECT_EQ(keyboard, (std::vector<std::string>{"Show 344"}));
}

TEST_F(TextFieldTest, ReturnKeyEndsEditingOnlyWhenSomethingListens) {
    auto field = addField(10);
    auto delegate = std::make_shared<LimitDelegate>(20);
    field->setDelegate(delegate);
    field->becomeFirstResponder();
    // The delegate returns true here, but with no EditingDidEndOnExit action the field keeps
    // focus.
    field->pressReturn();
    EXPECT_TRUE(field->isFirstResponder());
    field->addAction([](Control&) {}, ControlEvents::EditingDidEndOnExit);
    field->pressReturn();
    EXPECT_FALSE(field->isFirstResponder());
    // Each press consults the delegate; only the second, with a listener, ends editing.
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"didBegin", "return", "return", "didEnd"}));
}

TEST_F(TextFieldTest, SecureFieldsShowDotsPerCharacter) {
    auto field = addField(10);
    field->setPlaceholder("密码");
    EXPECT_EQ(field->displayText(), "密码");
    field->setSecureTextEntry(true);
    field->setText("a中😀");
    // One dot per character, not per UTF-16 unit or byte: "a中😀" is three characters but four
    // units.
    EXPECT_EQ(field->displayText(), "\u2022\u2022\u2022");
}

class ReturnEndsDelegate : public TextViewDelegate {
  public:
    bool shouldChangeTextInRange(TextView& v, TextRange, const std::string& text) override {
        // A newline offer resigns focus and refuses, so the line break never reaches the text.
        if (text == "\n") {
            v.resignFirstResponder();
            return false;
        }
        return true;
    }
    void textViewDidChange(TextView& v) override { changes.push_back(v.text()); }
    std::vector<std::string> changes;
};

TEST_F(TextFieldTest, TextViewSharesTheTypingModel) {
    auto view = std::make_shared<TextView>(Rect{10, 100, 300, 100});
    window->addSubview(view);
    auto delegate = std::make_shared<ReturnEndsDelegate>();
    view->setDelegate(delegate);
    // The point lies inside the text view's frame (x 10 to 310, y 100 to 200), so tapping focuses
    // it.
    window->tap({50, 150});
    ASSERT_TRUE(view->isFirstResponder());
    view->typeText("好评");
    EXPECT_FALSE(view->pressReturn());
    EXPECT_FALSE(view->isFirstResponder());
    EXPECT_EQ(view->text(), "好评");
    // The delegate hears each character separately, so "好评" produces two change calls.
    EXPECT_EQ(delegate->changes, (std::vector<std::string>{"好", "好评"}));
    EXPECT_EQ(keyboard, (std::vector<std::string>{"Show 352", "Hide 568"}));

    // A non-editable view refuses focus and refuses direct insertion.
    view->setEditable(false);
    EXPECT_FALSE(view->becomeFirstResponder());
    EXPECT_FALSE(view->insertText("x"));
}

}  // namespace
