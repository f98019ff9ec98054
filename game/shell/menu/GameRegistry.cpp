/*
 * Keeps the registered window factories in function-local statics, which are built on first use,
 * so registrations run by static initialisers elsewhere find them ready whatever the
 * initialisation order.
 */
#include "menu/GameRegistry.h"

#include <QWidget>
#include <map>

namespace lexova {

namespace {
std::map<int, GameWindowFactory>& registry() {
    static std::map<int, GameWindowFactory> factories;
    return factories;
}
ClassWindowFactory& classWindow() {
    static ClassWindowFactory factory;
    return factory;
}
}  // namespace

bool registerGameWindow(int slot, GameWindowFactory factory) {
    // A later registration for the same slot replaces the earlier one.
    registry()[slot] = std::move(factory);
    return true;
}

GameWindowFactory gameWindowFactory(int slot) {
    const auto it = registry().find(slot);
    return it == registry().end() ? GameWindowFactory{} : it->second;
}

bool registerClassWindow(ClassWindowFactory factory) {
    classWindow() = std::move(factory);
    return true;
}

ClassWindowFactory classWindowFactory() { return classWindow(); }

}  // namespace lexova
