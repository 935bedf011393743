/*
 * Records the name of each sound played in one process-wide list, oldest first, which played()
 * returns and reset() empties.
 */
#include "platform/kits/SystemSound.h"

namespace platform {

namespace {

std::vector<std::string>& playedSounds() {
    static std::vector<std::string> sounds;
    return sounds;
}

}  // namespace

void SystemSound::play() {
    playedSounds().push_back(name_);
}

const std::vector<std::string>& SystemSound::played() {
    return playedSounds();
}

void SystemSound::reset() {
    playedSounds().clear();
}

}  // namespace platform
