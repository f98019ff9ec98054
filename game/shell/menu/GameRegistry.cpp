#include "menu/GameRegistry.h"

#include <map>

namespace lexova {

namespace {
std::map<int, GameWindowFactory>& registry() {
    static std::map<int, GameWindowFactory> factories;
    return factories;
}
}  // namespace

bool registerGameWindow(int slot, GameWindowFactory factory) {
    registry()[slot] = std::move(factory);
    return true;
}

GameWindowFactory gameWindowFactory(int slot) {
    const auto it = registry().find(slot);
    return it == registry().end() ? GameWindowFactory{} : it->second;
}

}  // namespace lexova
