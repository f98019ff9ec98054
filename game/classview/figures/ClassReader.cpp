/*
 * Builds a class from three kinds of player file, all fetched through the caller's FileSource. The
 * names file gives the entries, and each entry's number leads to its progress file, whose path in
 * turn gives the detail file's. Trouble in a file becomes text in a note, on the class for the
 * names file and on the pupil for the other two, and reading goes on with what is left. The games
 * must be in place before the details, which are paired with them.
 */
#include "ClassReader.h"

#include <cerrno>
#include <cstring>

#include "records/ProgressBytes.h"
#include "roster/RosterRules.h"
#include "runtime/PlainText.h"

namespace lexova::figures {

namespace {
// Notes are joined by a space in the order they are found. An empty note changes nothing, so
// progressNote's result can be passed on unchecked.
void addNote(Pupil& pupil, const std::string& note) {
    if (note.empty()) return;
    pupil.note += (pupil.note.empty() ? "" : " ") + note;
}

// Gives an empty text when nothing is wrong. With 12 games in the header, 9 read and a partial
// record, it says "it holds 9 of the 12 games its header names and it ends in part of a game; the
// 9 whole games are shown."
std::string progressNote(const records::ProgressContents& read, const std::string& path) {
    const auto gamesRead = static_cast<long long>(read.games.size());
    std::string damage;
    const auto also = [&damage](const std::string& what) {
        damage += (damage.empty() ? "" : " and ") + what;
    };
    // Only a header that names more games than were read counts as damage here; one that names
    // fewer passes without a note.
    if (read.headerGames > gamesRead)
        also("it holds " + std::to_string(gamesRead) + " of the " +
             std::to_string(read.headerGames) + " games its header names");
    if (read.headerGames < 0) also("its header's game count is negative");
    if (read.partialRecord) also("it ends in part of a game");
    if (damage.empty()) return {};
    return "The progress file " + path + " is damaged: " + damage + "; the " +
           std::to_string(gamesRead) + " whole games are shown.";
}

// A missing detail file adds no note here, an unreadable one does. Both still reach attachDetails,
// with empty contents.
void readDetailsOf(Pupil& pupil, const FileSource& files, const std::string& progressPath,
                   const std::string& folder) {
    const std::string path = records::detailPath(progressPath);
    const SourceFile file = files(path);
    if (file.state == SourceFile::State::Unreadable)
        addNote(pupil, "The detail file " + folder + path + " could not be read (" + file.error +
                           "): the games' choices show as not recorded.");
    const records::DetailContents details = file.state == SourceFile::State::Read
                                                ? records::parseDetails(file.bytes)
                                                : records::DetailContents{};
    attachDetails(pupil, details, folder + path);
}

Pupil readPupil(const std::string& entry, const GameConfig& config, const FileSource& files,
                const std::string& folder) {
    Pupil pupil;
    pupil.name = roster::namePart(entry);
    pupil.number = roster::numberPart(entry);
    // The number becomes part of a file path below, so an entry that fails this check returns
    // before any file is asked for.
    if (!roster::isPlayerNumber(pupil.number)) {
        addNote(pupil, "No games are kept for this entry: its number \"" + pupil.number +
                           "\" is not a whole number.");
        return pupil;
    }
    const std::string path = config.pupilPrefix + pupil.number;
    const SourceFile progress = files(path);
    switch (progress.state) {
        case SourceFile::State::Missing:
            return pupil;  // no games yet
        case SourceFile::State::Unreadable:
            addNote(pupil, "The progress file " + folder + path + " could not be read whole (" +
                               progress.error + "): 0 games read.");
            break;
        case SourceFile::State::Read: {
            records::ProgressContents read = records::parseProgress(progress.bytes, config.reclen);
            // The note counts read.games, so it has to be made before the games are moved out.
            addNote(pupil, progressNote(read, folder + path));
            pupil.games = std::move(read.games);
            break;
        }
    }
    readDetailsOf(pupil, files, path, folder);
    return pupil;
}
}  // namespace

std::vector<report::CsvPlayer> csvPlayers(const ClassGames& games) {
    std::vector<report::CsvPlayer> players;
    players.reserve(games.players.size());
    for (const Pupil& p : games.players) players.push_back({p.name, p.number, p.games, p.details});
    return players;
}

ClassGames readClass(const GameDescription& game, const FileSource& files,
                     const std::string& folder) {
    ClassGames read;
    read.kind = game.kind;
    const SourceFile names = files(game.config.namesFile);
    std::vector<std::string> entries;
    // An error that comes with a Read state is kept too, and is enough to put a note on the class.
    std::string unreadable = names.error;
    if (names.state == SourceFile::State::Read) {
        entries = roster::namesFileEntries(names.bytes);
        if (!plain::isText(names.bytes)) {
            // Shown only, never written: a line with a NUL in it (every line of a UTF-16 file) is
            // no name anybody typed.
            std::erase_if(entries,
                          [](const std::string& e) { return e.find('\0') != std::string::npos; });
            unreadable = std::strerror(EILSEQ);  // as a reader of text files says it
        }
    }
    // A missing names file with no error text gives an empty class without a note.
    if (names.state == SourceFile::State::Unreadable || !unreadable.empty())
        read.note = "The names file " + folder + game.config.namesFile +
                    " could not be read whole (" + unreadable +
                    "): the players shown are those that could be read.";
    read.players.reserve(entries.size());
    for (const std::string& entry : entries)
        read.players.push_back(readPupil(entry, game.config, files, folder));
    return read;
}

}  // namespace lexova::figures
