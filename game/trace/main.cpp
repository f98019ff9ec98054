// lexova-trace trekkan|dabbit: prints the trace of the game's seeded won game.
#include <cstdio>
#include <string>

#include "trace/SeededGames.h"

int main(int argc, char** argv) {
    const std::string game = argc == 2 ? argv[1] : "";
    if (game != "trekkan" && game != "dabbit") {
        std::fprintf(stderr, "usage: lexova-trace trekkan|dabbit\n");
        return 2;
    }
    const std::string text =
        game == "trekkan" ? lexova::trace::trekkanTrace() : lexova::trace::dabbitTrace();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
