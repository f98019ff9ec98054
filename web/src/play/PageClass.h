#pragma once
// A class as the page's storage holds it: its files (an array of StoredFile) read through the
// class figures' reader, the one the desktop's class view and `--export-csv` read their folder
// with.

#include <emscripten/val.h>

#include "ClassFigures.h"

namespace lexova::web {

figures::ClassGames pageClass(GameKind kind, const emscripten::val& files);

}  // namespace lexova::web
