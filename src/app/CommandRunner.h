#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "app/Command.h"

namespace platform {
class By;
class ScrollView;
class TableView;
class UiDriver;
class View;
}  // namespace platform

namespace quorvi {

class ConsoleLoop;
class OutsideWorld;

// Carries out the commands that act on the application: the driver's finger, time, and the
// outside world's events. Screen, help and quit are the console's own.
class CommandRunner {
  public:
    CommandRunner(platform::UiDriver& driver, OutsideWorld& world, ConsoleLoop& loop)
        : driver_(driver), world_(world), loop_(loop) {}

    // What to tell the user ("" for nothing). Throws UiDriverError when the driver refuses, and
    // CommandError when nothing takes the command.
    std::string run(const Command& command);
    // What to tell when a row command left the screen as it was: that it did, and the row's
    // buttons as the console takes them.
    std::string rowTookNothing(const Command& command) const;
    // After a row command that changed nothing: taps the row's one switch and says so ("" when the
    // row holds no single switch).
    std::string flipRowSwitch(const Command& command);
    // What to tell when a tap left the screen as it was: what took it, and that nothing changed.
    std::string tapTookNothing(const Command& command) const;

  private:
    // The row the row command names by its text, if it shows.
    std::shared_ptr<platform::View> rowNamed(const Command& command) const;
    void tap(const Command& command);
    // Scrolls the list holding a view that something in front covers (a tab bar) to uncover it.
    void bringOut(const std::shared_ptr<platform::View>& view);
    // Writes the n-th picture shown (as the screen prints them) to a PNG file.
    std::string savePicture(const Command& command) const;
    // The text input the command names, scrolled into view: named itself, or by a label beside it.
    std::shared_ptr<platform::View> field(const Command& command, const std::string& verb,
                                          const std::string& tail = "");
    std::shared_ptr<platform::ScrollView> scroller(const Command& command);
    void scroll(const Command& command);
    void pin(const Command& command);
    void tapPin(const std::shared_ptr<platform::View>& pin);
    std::string shake();
    // `back` on a screen presented without a navigation container of its own (a full-screen
    // photo) closes it; false when the top screen is no such one.
    bool closePresented();

    // The list a row or delete command by index path means: the only one on screen, else the one
    // its trailing number picks (counted as they print). Throws, listing them, when it is unsaid.
    std::shared_ptr<platform::TableView> table(const Command& command, const std::string& verb) const;
    // Throws, `named` first, when a finger on the view would meet what lies in front of it: an
    // alert or sheet (with the answers that close it) or a view (with the way it goes, when it
    // says one).
    void refuseCovered(const std::string& named, const platform::View& view) const;

    platform::UiDriver& driver_;
    OutsideWorld& world_;
    ConsoleLoop& loop_;
    // The line of what took the last tap.
    std::string touched_;
};

}  // namespace quorvi
