#include "play/PlayerFiles.h"

#include <charconv>
#include <map>
#include <set>
#include <sstream>

#include "play/GameConfig.h"
#include "records/ProgressBytes.h"
#include "report/ClassCsv.h"
#include "report/ReportText.h"
#include "roster/RosterRules.h"
#include "runtime/PlainText.h"
#include "text/Json.h"

namespace lexova::web {

namespace {

bool missing(const std::string& hex) { return hex == "-"; }

plain::DateNames g_dateNames = plain::DateNames::english();

std::set<long long> numbersOf(const std::string& csv) {
    std::set<long long> numbers;
    std::istringstream in(csv);
    for (std::string n; std::getline(in, n, ',');) {
        long long number = 0;
        const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), number);
        if (roster::isPlayerNumber(n) && error == std::errc() && end == n.data() + n.size())
            numbers.insert(number);
    }
    return numbers;
}

std::string entriesJson(const std::vector<std::string>& entries) {
    std::vector<std::string> names, numbers;
    for (const std::string& e : entries) {
        names.push_back(roster::namePart(e));
        numbers.push_back(roster::numberPart(e));
    }
    return "\"entries\":" + jsonStrings(entries) + ",\"names\":" + jsonStrings(names) +
           ",\"numbers\":" + jsonStrings(numbers);
}

}  // namespace

std::string namesRead(const std::string& namesHex) {
    if (missing(namesHex)) return "{\"status\":\"missing\"," + entriesJson({}) + "}";
    const std::string bytes = bytesOfHex(namesHex);
    if (!plain::isText(bytes)) return "{\"status\":\"unreadable\"," + entriesJson({}) + "}";
    return "{\"status\":\"read\"," + entriesJson(roster::namesFileEntries(bytes)) + "}";
}

std::string namesChange(const std::string& namesHex, const std::string& edit, const std::string& a,
                        const std::string& b, const std::string& numbersWithFiles) {
    const std::string bytes = missing(namesHex) ? std::string() : bytesOfHex(namesHex);
    if (!missing(namesHex) && !plain::isText(bytes))
        return "{\"outcome\":\"unreadable\",\"bytes\":\"\",\"entry\":\"\"}";
    std::vector<std::string> entries = roster::namesFileEntries(bytes);
    const std::set<long long> withFiles = numbersOf(numbersWithFiles);
    const auto hasFile = [&withFiles](long long n) { return withFiles.count(n) > 0; };

    bool applied = false;
    std::string entry;
    if (edit == "first") {
        applied = roster::firstEntryEdit(entries, hasFile);
        if (applied) entry = entries.front();
    } else if (edit == "add") {
        const std::string name = roster::cleanName(a);
        if (!name.empty()) {
            entry = roster::addEntryEdit(entries, name, hasFile);
            applied = true;
        }
    } else if (edit == "rename") {
        const std::string name = roster::cleanName(b);
        entry = roster::makeEntry(name, roster::numberPart(a));
        applied = !name.empty() && roster::renameEntryEdit(entries, a, entry);
    } else if (edit == "remove") {
        entry = a;
        applied = roster::removeEntryEdit(entries, a, hasFile);
    }
    if (!applied)
        return "{\"outcome\":\"unchanged\",\"bytes\":\"\",\"entry\":\"\",\"number\":\"\"}";
    const std::string number = roster::numberPart(entry);
    return "{\"outcome\":\"saved\",\"bytes\":" +
           jsonString(hexOf(roster::namesFileBytes(entries))) + ",\"entry\":" + jsonString(entry) +
           ",\"number\":" + jsonString(roster::isPlayerNumber(number) ? number : "") + "}";
}

std::string cleanedName(const std::string& typed) { return roster::cleanName(typed); }

std::string progressAppend(const std::string& progressHex, int reclen, const std::string& recordHex,
                           const std::string& detailsHex, const std::string& detailHex) {
    std::string bytes = missing(progressHex) ? std::string() : bytesOfHex(progressHex);
    const std::string record = bytesOfHex(recordHex);
    const records::DetailContents sent = records::parseDetails(bytesOfHex(detailHex));
    if (static_cast<int>(record.size()) != reclen || sent.games.size() != 1)
        return "{\"outcome\":\"failed\",\"bytes\":\"\",\"details\":\"\"}";
    const GameRecord game =
        GameRecord::decode(reinterpret_cast<const uint8_t*>(record.data()), reclen);
    const records::AppendOutcome outcome = records::appendedProgress(bytes, reclen, game);
    if (outcome == records::AppendOutcome::Full)
        return "{\"outcome\":\"full\",\"bytes\":\"\",\"details\":\"\"}";
    records::GameDetail detail = sent.games.front();
    detail.game = static_cast<long long>(records::parseProgress(bytes, reclen).games.size());
    std::string details = missing(detailsHex) ? std::string() : bytesOfHex(detailsHex);
    const std::string_view lastByte =
        std::string_view(details).substr(details.empty() ? 0 : details.size() - 1);
    details += records::detailAddition(lastByte, detail);
    return "{\"outcome\":\"saved\",\"bytes\":" + jsonString(hexOf(bytes)) +
           ",\"details\":" + jsonString(hexOf(details)) + "}";
}

namespace {
// The players of one game's folder with the games their progress files hold, as the desktop's
// class reader finds them (an entry whose number names no file has no games).
std::vector<report::CsvPlayer> csvPlayers(const GameConfig& config,
                                          const std::map<std::string, std::string>& files) {
    std::vector<report::CsvPlayer> players;
    const auto names = files.find(config.namesFile);
    if (names == files.end() || !plain::isText(names->second)) return players;
    for (const std::string& entry : roster::namesFileEntries(names->second)) {
        report::CsvPlayer player{roster::namePart(entry), roster::numberPart(entry), {}, {}};
        const std::string path = config.pupilPrefix + player.number;
        const auto progress = files.find(path);
        if (roster::isPlayerNumber(player.number) && progress != files.end())
            player.games = records::parseProgress(progress->second, config.reclen).games;
        const auto detailFile = files.find(records::detailPath(path));
        const records::DetailContents details = detailFile == files.end()
                                                    ? records::DetailContents{}
                                                    : records::parseDetails(detailFile->second);
        for (size_t i = 0; i < player.games.size(); ++i) {
            const records::GameDetail* d =
                records::detailOf(details, static_cast<long long>(i) + 1, player.games[i].started);
            player.details.push_back(d ? std::optional(*d) : std::nullopt);
        }
        players.push_back(std::move(player));
    }
    return players;
}
}  // namespace

std::string classCsvHex(const std::string& files) {
    std::map<std::string, std::string> bytes;
    std::istringstream lines(files);
    for (std::string line; std::getline(lines, line);) {
        const size_t space = line.find(' ');
        if (space != std::string::npos)
            bytes[line.substr(0, space)] = bytesOfHex(std::string_view(line).substr(space + 1));
    }
    return hexOf(report::classCsv(csvPlayers(GameConfig::trekkan(), bytes),
                                  csvPlayers(GameConfig::dabbit(), bytes)));
}

void setDateNames(const std::string& lines) {
    std::vector<std::string> parts;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) parts.push_back(line);
    if (parts.size() != 7 + 12 + 1) return;
    plain::DateNames names;
    for (size_t i = 0; i < 7; ++i) names.days[i] = parts[i];
    for (size_t i = 0; i < 12; ++i) names.months[i] = parts[7 + i];
    names.timeSeparator = parts[19];
    g_dateNames = names;
}

std::string reportFor(const GameSession& session, const std::string& entry,
                      const std::string& progressHex, bool hasFile) {
    const std::string name = roster::namePart(entry);
    const std::string number = roster::numberPart(entry);
    if (!roster::isPlayerNumber(number) || !hasFile || missing(progressHex))
        return "{\"report\":false,\"text\":" + jsonString(report::noReportText(name)) +
               ",\"name\":" + jsonString(name) + "}";
    report::ReportRequest request;
    request.kind = session.config().kind;
    request.playername = name;
    request.games = records::parseProgress(bytesOfHex(progressHex), session.config().reclen).games;
    request.wordtext = session.wordtext();
    request.wordcount = session.wordcount();
    request.names = g_dateNames;
    return "{\"report\":true,\"text\":" + jsonString(report::reportText(request)) +
           ",\"name\":" + jsonString(name) + "}";
}

}  // namespace lexova::web
