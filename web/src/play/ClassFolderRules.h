#pragma once
// The class folder's rules for the page, from bytes to bytes (classfolder/): a roster change
// applied to the class folder's names file as it is now, and where a finished game goes.

#include <emscripten/val.h>

#include <string>

#include "classfolder/GameDestination.h"
#include "classfolder/RosterChange.h"

namespace lexova::web {

// What the page does with its roster change: the step, the names file to write (null unless
// Write), the entry to remember as sent, the added player's number, and the number whose files go.
struct RosterChangeOnServer {
    classfolder::RosterStep step = classfolder::RosterStep::Dropped;
    emscripten::val bytes = emscripten::val::null();
    std::string entry;
    std::string number;
    std::string removedNumber;
};

// `names` is the class folder's names file (null when there is none); `numbersWithFiles` the
// numbers (as text) of the players with files in the class folder.
RosterChangeOnServer rosterChangeOnServer(const emscripten::val& names,
                                          const classfolder::RosterChange& change,
                                          const emscripten::val& numbersWithFiles);

classfolder::GameDestination gameDestinationOnServer(const emscripten::val& names,
                                                     const std::string& name,
                                                     const std::string& number);

}  // namespace lexova::web
