#include "ClassFixture.h"

#include "records/DetailFile.h"
#include "records/ProgressFile.h"
#include "roster/NamesFile.h"
#include "roster/Roster.h"
#include "runtime/OleDate.h"

namespace lexova::classview::testing {

bool writeClass(const QString& playerDir, GameKind kind,
                const std::vector<FixturePlayer>& players) {
    const GameConfig config =
        kind == GameKind::Trekkan ? GameConfig::trekkan() : GameConfig::dabbit();
    const QString names = playerDir + QString::fromStdString(config.namesFile);
    const auto change = roster::changeNamesFile(
        names, names + QStringLiteral(".lock"), {}, [&](std::vector<QString>& entries) {
            entries.clear();
            for (size_t i = 0; i < players.size(); ++i)
                entries.push_back(roster::makeEntry(players[i].name, QString::number(i + 1)));
            return true;
        });
    if (change.outcome != roster::ChangeOutcome::Saved) return false;
    for (size_t i = 0; i < players.size(); ++i) {
        const QString progress =
            playerDir + QString::fromStdString(config.pupilPrefix) + QString::number(i + 1);
        for (const FixtureGame& game : players[i].games) {
            GameRecord record;
            record.started = rt::toOleDate(game.started);
            record.finished = rt::toOleDate(game.started.addSecs(game.seconds));
            record.skill = static_cast<int16_t>(game.skill - 1);
            record.wordoption = static_cast<int16_t>(game.wordoption);
            record.errors = static_cast<int16_t>(game.errors);
            for (size_t w = 0; w < game.words.size() && w < 4; ++w)
                record.setWord(static_cast<int>(w), game.words[w]);
            if (kind == GameKind::Dabbit) record.pairs = game.pairs;
            const records::AppendResult saved =
                records::appendProgress(progress, config.reclen, record);
            if (saved.status != records::AppendStatus::Saved) return false;
            if (!game.end) continue;
            const records::GameDetail detail{saved.game, records::startText(record.started),
                                             *game.end, game.offered, game.choices};
            const QString details =
                QString::fromStdString(records::detailPath(progress.toStdString()));
            if (records::appendDetail(details, detail).failed()) return false;
        }
    }
    return true;
}

}  // namespace lexova::classview::testing
