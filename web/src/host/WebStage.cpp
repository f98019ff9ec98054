/*
 * Hands out pending sounds and messages once, by swapping each with an empty local.
 */
#include "host/WebStage.h"

namespace lexova::web {

WebStage::WebStage() : stage_(this, &display_) {}

std::vector<std::string> WebStage::takeSounds() {
    std::vector<std::string> taken;
    taken.swap(sounds_);
    return taken;
}

std::string WebStage::takeMessage() {
    std::string taken;
    taken.swap(message_);
    return taken;
}

}  // namespace lexova::web
