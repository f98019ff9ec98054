#pragma once
// SIGTERM and SIGINT (a logout, a shutdown, kill, Ctrl+C in a terminal) end lexova the way a
// user does: the open game window is closed (a game in progress is abandoned and leaves no
// record), then the menu, which ends the program. The signal only wakes the event loop; the
// windows close between two events, so no file is ever left half-written. A second signal while
// the first is still waiting for the event loop ends the process at once.

namespace lexova {

class Menuform;

// Installs the handlers for the life of the process; menu must outlive the event loop.
void endOnTerminationSignals(Menuform& menu);

}  // namespace lexova
