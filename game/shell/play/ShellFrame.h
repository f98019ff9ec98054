#pragma once
// The part of a game's frame that both games' hosts answer alike: the shell's game variables
// (PlayControl) with the game's state under its code, the choice log, the end of a game, and the
// view's sounds. Frame is the game's frame interface (trekkan::TrekkanFrame, dabbit::DabbitFrame)
// and State its state type; each host adds what only its game asks. Standard library only.

#include <optional>
#include <string>

#include "play/HostView.h"
#include "play/PlayControl.h"
#include "records/GameRecord.h"

namespace lexova {

template <class Frame, class State>
class ShellFrame : public Frame {
  protected:
    ShellFrame(PlayControl& play, GameRecord& gamerec, HostView& view)
        : play_(play), gamerec_(gamerec), view_(view) {}

    State gamestate() const override { return static_cast<State>(play_.gamestate); }
    void setgamestate(State s) override { play_.gamestate = static_cast<short>(s); }
    short running() const override { return play_.running; }
    void setrunning(short value) override { play_.running = value; }
    short skill() const override { return play_.skill; }
    ChoiceLog& choicelog() override { return play_.choicelog; }
    void endofgame(short reas) override { play_.endofgame(reas); }
    void noise(const std::string& name) override { view_.noise(name); }
    std::optional<int> soundMillis(const std::string& name) const override {
        return view_.soundMillis(name);
    }
    int doubleClickMillis() const override { return view_.doubleClickMillis(); }

    PlayControl& play_;
    GameRecord& gamerec_;
    HostView& view_;
};

}  // namespace lexova
