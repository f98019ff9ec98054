#pragma once
// What the gate's dialogs share: a label for what went wrong, and the busy cursor while a
// password's hash is worked out (a fifth of a second or so).

#include <QLabel>

namespace lexova::gate {

// Plain text, wrapped, in a warning colour; hidden until it has something to say.
QLabel* warningLabel();

class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace lexova::gate
