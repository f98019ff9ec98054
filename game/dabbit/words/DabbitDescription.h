#pragma once
// Dabbit as the class view, the command line and the browser know it.

#include "play/GameDescription.h"

namespace lexova::dabbit {

// Built once from the game's word table and configuration.
const GameDescription& description();

}  // namespace lexova::dabbit
