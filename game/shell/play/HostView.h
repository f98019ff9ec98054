#pragma once
// What a game's host (trekkan::TrekkanHost, dabbit::DabbitHost) asks of the front end that shows
// the game: the sounds it plays and the panels around the stage. The desktop's game window, the
// browser's game session and the tests' plain hosts answer it; everything else the host keeps in
// PlayControl (the shell's game variables) and the game record. Standard library only.

#include <optional>
#include <string>

namespace lexova {

class HostView {
  public:
    virtual ~HostView() = default;

    // Plays the named sound of the game's sound folder when sound is on.
    virtual void noise(const std::string& name) = 0;
    // How long the named sound lasts, in milliseconds; nothing while that is not known yet.
    virtual std::optional<int> soundMillis(const std::string& name) const = 0;
    // The system's double-click interval, in milliseconds.
    virtual int doubleClickMillis() const = 0;
    // 1 plays the victory tune, any other value the opening tune.
    virtual void playtune(short t) = 0;
    // Shows or hides the options panel Frame5 and the play bar Frame6.
    virtual void showPanels(bool shown) = 0;
    // The options panel's controls at their defaults, as the window's load leaves them (the
    // shell's game variables and the game's own option are set by the host).
    virtual void showDefaults() {}
};

}  // namespace lexova
