/*
 * Applies the rules of the names, progress and detail files to bytes the page hands in, and
 * returns new bytes or a report without storing anything itself. Each call works from the contents
 * it is given, so the page must pass the file as it is now and write back what comes out. The one
 * thing kept between calls is the set of date names used by the reports.
 */
#include "play/PlayerFiles.h"

#include <set>

#include "ClassReader.h"
#include "bind/JsValues.h"
#include "play/PageClass.h"
#include "play/GameConfig.h"
#include "records/AppendOnce.h"
#include "records/ProgressBytes.h"
#include "report/ClassCsv.h"
#include "report/ReportText.h"
#include "roster/RosterRules.h"
#include "runtime/PlainText.h"

namespace lexova::web {

namespace {

// Shared by all sessions; English until setDateNames replaces it.
plain::DateNames g_dateNames = plain::DateNames::english();

// The three lists run in parallel: index i is the same player in each.
NamesFile namesFile(NamesStatus status, const std::vector<std::string>& entries) {
    std::vector<std::string> names, numbers;
    for (const std::string& e : entries) {
        names.push_back(roster::namePart(e));
        numbers.push_back(roster::numberPart(e));
    }
    return {status, jsList(entries), jsList(names), jsList(numbers)};
}

}  // namespace

NamesFile namesRead(const emscripten::val& names) {
    const std::optional<std::string> bytes = bytesOf(names);
    // A file that is not there and one that is not text both give empty lists; only the status
    // tells them apart.
    if (!bytes) return namesFile(NamesStatus::Missing, {});
    if (!plain::isText(*bytes)) return namesFile(NamesStatus::Unreadable, {});
    return namesFile(NamesStatus::Read, roster::namesFileEntries(*bytes));
}

NamesChange namesChange(const emscripten::val& names, NamesEdit edit, const std::string& a,
                        const std::string& b, const emscripten::val& numbersWithFiles) {
    const std::optional<std::string> file = bytesOf(names);
    const std::string bytes = file.value_or(std::string());
    const emscripten::val none = emscripten::val::null();
    // Stops before any edit, so a file that cannot be read as text is not replaced by a new list.
    // A missing file passes as empty bytes and can be started by an edit.
    if (file && !plain::isText(bytes)) return {ChangeOutcome::Unreadable, none, "", ""};
    std::vector<std::string> entries = roster::namesFileEntries(bytes);
    const std::set<long long> withFiles =
        playerNumbersOf(numbersWithFiles);
    // Lets the roster's edits ask whether a number already has a progress file.
    const auto hasFile = [&withFiles](long long n) { return withFiles.count(n) > 0; };

    bool applied = false;
    std::string entry;
    switch (edit) {
        case NamesEdit::First:
            applied = roster::firstEntryEdit(entries, hasFile);
            if (applied) entry = entries.front();
            break;
        case NamesEdit::Add: {
            const std::string name = roster::cleanName(a);
            // A name with nothing left after cleaning adds no entry, and the outcome is Unchanged.
            if (!name.empty()) {
                entry = roster::addEntryEdit(entries, name, hasFile);
                applied = true;
            }
            break;
        }
        case NamesEdit::Rename: {
            const std::string name = roster::cleanName(b);
            // The new entry keeps the old one's number, which is what ties the player to the
            // progress file. It is built before the checks but returned only when the rename was
            // applied.
            entry = roster::makeEntry(name, roster::numberPart(a));
            applied = !name.empty() && roster::renameEntryEdit(entries, a, entry);
            break;
        }
        case NamesEdit::Remove:
            entry = a;
            applied = roster::removeEntryEdit(entries, a, hasFile);
            break;
    }
    // No bytes go back here, so the page has nothing to write.
    if (!applied) return {ChangeOutcome::Unchanged, none, "", ""};
    const std::string number = roster::numberPart(entry);
    return {ChangeOutcome::Saved, jsBytes(roster::namesFileBytes(entries)), entry,
            roster::isPlayerNumber(number) ? number : ""};
}

std::string cleanedName(const std::string& typed) { return roster::cleanName(typed); }

ProgressAppend progressAppend(const emscripten::val& progress, int reclen,
                              const emscripten::val& record, const emscripten::val& details,
                              const emscripten::val& detailLine, double sentPlace) {
    const emscripten::val none = emscripten::val::null();
    const records::DetailContents sent =
        records::parseDetails(bytesOf(detailLine).value_or(std::string()));
    // The line must hold exactly one game; none or several fail before the player's files are
    // looked at.
    if (sent.games.size() != 1) return {SaveOutcome::Failed, none, none, 0};
    // Files that are not there yet go in as empty bytes. The place arrives and leaves as a double,
    // JavaScript's number type, and is a whole number in between.
    const records::AppendOnce append = records::appendOnce(
        bytesOf(progress).value_or(std::string()), bytesOf(details).value_or(std::string()),
        reclen, bytesOf(record).value_or(std::string()), sent.games.front(),
        static_cast<long long>(sentPlace));
    switch (append.outcome) {
        case records::AppendOnceOutcome::Added:
            // Saved can come with one or both files null: those already hold the game and need no
            // write.
            return {SaveOutcome::Saved, append.progress ? jsBytes(*append.progress) : none,
                    append.details ? jsBytes(*append.details) : none,
                    static_cast<double>(append.place)};
        case records::AppendOnceOutcome::Full:
            return {SaveOutcome::Full, none, none, 0};
        case records::AppendOnceOutcome::Invalid:
            break;
    }
    return {SaveOutcome::Failed, none, none, 0};
}

emscripten::val classCsv(const emscripten::val& files) {
    // The same array is read twice, once for each game, with the game kind deciding which paths
    // are looked up.
    return jsBytes(report::classCsv(figures::csvPlayers(pageClass(GameKind::Trekkan, files)),
                                    figures::csvPlayers(pageClass(GameKind::Dabbit, files))));
}

void setDateNames(const plain::DateNames& names) { g_dateNames = names; }

Report reportFor(const GameSession& session, const std::string& entry,
                 const emscripten::val& progress) {
    const std::string name = roster::namePart(entry);
    const std::string number = roster::numberPart(entry);
    const std::optional<std::string> bytes = bytesOf(progress);
    // An entry without a player number gets the message even when progress bytes were passed in.
    if (!roster::isPlayerNumber(number) || !bytes) return {false, report::noReportText(name), name};
    report::ReportRequest request;
    request.kind = session.config().kind;
    request.playername = name;
    // The record length comes from the open session, so the progress bytes must belong to that
    // session's game.
    request.games = records::parseProgress(*bytes, session.config().reclen).games;
    request.wordtext = session.wordtext();
    request.wordcount = session.wordcount();
    request.names = g_dateNames;
    return {true, report::reportText(request), name};
}

}  // namespace lexova::web
