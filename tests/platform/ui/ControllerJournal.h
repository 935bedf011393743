#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ViewController.h"

// A screen that writes its lifecycle calls ("A load", "A will appear", ...) into a shared journal.
class JournalScreen : public platform::ViewController {
  public:
    using Journal = std::vector<std::string>;

    JournalScreen(std::string name, std::shared_ptr<Journal> journal)
        : name_(std::move(name)), journal_(std::move(journal)) {}

    const std::string& name() const { return name_; }

    void viewDidLoad() override { note("load"); }
    void viewWillAppear(bool) override { note("will appear"); }
    void viewDidAppear(bool) override { note("did appear"); }
    void viewWillDisappear(bool) override { note("will disappear"); }
    void viewDidDisappear(bool) override { note("did disappear"); }
    void didReceiveMemoryWarning() override { note("memory warning"); }

  private:
    void note(const std::string& what) { journal_->push_back(name_ + " " + what); }

    std::string name_;
    std::shared_ptr<Journal> journal_;
};

// Takes what the journal holds and empties it.
inline std::vector<std::string> take(const std::shared_ptr<JournalScreen::Journal>& journal) {
    auto lines = *journal;
    journal->clear();
    return lines;
}
