// lexova-trace GAME [--frames PROGRAMDIR]: prints the trace of the game's (trekkan or dabbit)
// seeded won game; with --frames, plays it on the stage core with the pictures of PROGRAMDIR and
// prints the checksum of every stage update instead.
#include <cstdio>
#include <string>

#include "trace/SeededGames.h"
#include "trace/TraceReplay.h"

int main(int argc, char** argv) {
    const std::string game = argc >= 2 ? argv[1] : "";
    const bool frames = argc == 4 && std::string(argv[2]) == "--frames";
    if ((game != "trekkan" && game != "dabbit") || (argc != 2 && !frames)) {
        std::fprintf(stderr, "usage: lexova-trace trekkan|dabbit [--frames PROGRAMDIR]\n");
        return 2;
    }
    const std::string trace =
        game == "trekkan" ? lexova::trace::trekkanTrace() : lexova::trace::dabbitTrace();
    const std::string text = frames ? lexova::trace::replayFrames(trace, argv[3]) : trace;
    std::fwrite(text.data(), 1, text.size(), stdout);
    return text.rfind("the stage refused", 0) == 0 ? 1 : 0;
}
