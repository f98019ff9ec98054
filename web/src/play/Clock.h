#pragma once
// The time a game record stores, as an OLE Automation date in local time. The page may fix it
// (its tests do, so that a record's bytes can be compared with the desktop's).

namespace lexova::web {

double now();
// A fixed date from now on; 0 goes back to the computer's clock.
void fixClock(double oleDate);

}  // namespace lexova::web
