#pragma once
// Children who know every answer, playing through the real control: the Trekkan player presses
// the block that completes the current slot, the Dabbit player the tile some open rung takes and
// then that rung. Both fire the ticks themselves; afterTick runs after every tick (to film it).

#include <QString>

class QWidget;
#include <functional>

#include "LiveStage.h"

namespace lexova {
class Trkform;
class Dabform;
}  // namespace lexova

namespace lexova::programtest {

using AfterTick = std::function<void()>;

// How the child answers: with the mouse on the control, or with the keys alone (Trekkan's block
// letters; Dabbit's tile numbers, then the arrow keys and Enter for the rung).
enum class Hands { Mouse, Keys };

// From Play's walk-in: answers `words` slots, each carried up to its slot and the boys back; after
// the fourth the dance has begun. False as soon as a step does not go as the game describes.
bool playTrekkanWords(Trkform& w, LiveStage& stage, int words, const AfterTick& afterTick = {},
                      Hands hands = Hands::Mouse);

// From Play: clicks the right choices and ticks until `done` holds or the game has ended.
// Returns the ticks fired, -1 when the limit was reached first.
int playDabbitUntil(Dabform& w, LiveStage& stage, const std::function<bool()>& done,
                    const AfterTick& afterTick = {}, int limit = 8000, Hands hands = Hands::Mouse);
// Until `words` words are made and the boy is back at his start; with 4, to the game's end.
int playDabbitWords(Dabform& w, LiveStage& stage, int words, const AfterTick& afterTick = {},
                    int limit = 8000, Hands hands = Hands::Mouse);

// Adds a player as a user does: Add, the name typed into the edit box, Enter.
void addPlayer(GameWindow& w, const QString& name);

// Presses one of the play bar's buttons (0 Play, 1 Pause, 2 Stop) with the mouse.
void pressPlayBar(GameWindow& w, int index);

// Taps a control in its middle with a finger, as a touch screen delivers it to the window.
void tap(QWidget* control);

// Presses and releases a key where the window's focus is.
void pressKey(GameWindow& w, Qt::Key key);

}  // namespace lexova::programtest
