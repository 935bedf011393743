#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A short system sound made from a bundled file. Playing is recorded, process-wide, so a test
// or the console can tell what was heard.
class SystemSound {
  public:
    SystemSound(std::string name, std::string type) : name_(std::move(name)), type_(std::move(type)) {}
    static std::shared_ptr<SystemSound> soundWithResource(const std::string& name, const std::string& type) {
        return std::make_shared<SystemSound>(name, type);
    }

    void play();
    const std::string& name() const { return name_; }
    const std::string& type() const { return type_; }

    // The names of the sounds played, oldest first.
    static const std::vector<std::string>& played();
    static void reset();

  private:
    std::string name_;
    std::string type_;
};

}  // namespace platform
