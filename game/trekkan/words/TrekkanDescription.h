#pragma once
// Trekkan as the class view, the command line and the browser know it.

#include "play/GameDescription.h"

namespace lexova::trekkan {

// Built once from the game's word model and configuration.
const GameDescription& description();

}  // namespace lexova::trekkan
