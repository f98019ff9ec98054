/*
 * Keeps the changes waiting for the class folder in one JSON file inside the mirror folder. Edits
 * go through change, which holds the lock file while it reads and parses everything, lets a
 * callback alter the contents in memory and writes the whole file back. queue gives a change the
 * key by which update, withdraw, sent and hold find it later. Reading takes no lock.
 */
#include "classlink/Outbox.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>

#include "runtime/FileLock.h"

namespace lexova::classlink {

namespace {
// The order must match the values of RosterEdit: toJson uses the value as an index here, and
// fromJson turns the index back into the value.
const char* const kEdits[] = {"First", "Add", "Rename", "Remove"};

QJsonObject toJson(const WaitingChange& c) {
    QJsonObject o{{"key", c.key}, {"folder", c.folder}, {"game", gameKey(c.game)}};
    if (c.isGame) {
        o.insert("type", "game");
        o.insert("name", c.name);
        o.insert("number", c.number);
        // The record is raw bytes, which a JSON string cannot hold, so it goes in as base64; the
        // detail is stored as UTF-8 text.
        o.insert("record", QString::fromLatin1(c.record.toBase64()));
        o.insert("detail", QString::fromUtf8(c.detail));
        o.insert("place", c.place);
    } else {
        o.insert("type", "roster");
        o.insert("edit", kEdits[static_cast<int>(c.edit)]);
        o.insert("name", c.name);
        o.insert("number", c.number);
        o.insert("typed", c.typed);
        o.insert("sent", c.sent);
    }
    if (!c.why.isEmpty()) o.insert("why", c.why);
    return o;
}

// Missing fields read as empty text or 0. An unknown game is the one thing that rejects an entry.
std::optional<WaitingChange> fromJson(const QJsonObject& o) {
    WaitingChange c;
    c.key = o.value("key").toInteger();
    c.folder = o.value("folder").toString();
    const QString game = o.value("game").toString();
    if (game == gameKey(GameKind::Trekkan))
        c.game = GameKind::Trekkan;
    else if (game == gameKey(GameKind::Dabbit))
        c.game = GameKind::Dabbit;
    else
        return std::nullopt;
    // Any other type, or none, is read as a roster change.
    c.isGame = o.value("type").toString() == QLatin1String("game");
    c.name = o.value("name").toString();
    c.number = o.value("number").toString();
    c.why = o.value("why").toString();
    if (c.isGame) {
        c.record = QByteArray::fromBase64(o.value("record").toString().toLatin1());
        c.detail = o.value("detail").toString().toUtf8();
        c.place = o.value("place").toInteger();
        return c;
    }
    const QString edit = o.value("edit").toString();
    for (int i = 0; i < 4; ++i)
        if (edit == QLatin1String(kEdits[i])) c.edit = static_cast<classfolder::RosterEdit>(i);
    c.typed = o.value("typed").toString();
    c.sent = o.value("sent").toString();
    return c;
}

QJsonArray arrayOf(const std::vector<WaitingChange>& changes) {
    QJsonArray a;
    for (const WaitingChange& c : changes) a.append(toJson(c));
    return a;
}

QJsonObject objectOf(const std::map<QString, QString>& map) {
    QJsonObject o;
    for (const auto& [k, v] : map) o.insert(k, v);
    return o;
}

// One unreadable entry fails the whole list. Skipping it would lose the change for good at the
// next write, since the file is rewritten from what was parsed. On false, out may already hold
// earlier entries, which parse discards.
bool changesOf(const QJsonValue& value, std::vector<WaitingChange>& out) {
    for (const QJsonValue& v : value.toArray()) {
        auto c = fromJson(v.toObject());
        if (!c) return false;
        out.push_back(std::move(*c));
    }
    return true;
}

std::map<QString, QString> mapOf(const QJsonValue& value) {
    std::map<QString, QString> map;
    const QJsonObject o = value.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) map[it.key()] = it.value().toString();
    return map;
}

// The format line must match exactly, so a file in another layout is reported as damaged rather
// than half understood. Absent lists and maps read as empty.
std::optional<OutboxContents> parse(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    if (o.value("format").toString() != QLatin1String("lexova-outbox 1")) return std::nullopt;
    OutboxContents contents;
    if (!changesOf(o.value("waiting"), contents.waiting) ||
        !changesOf(o.value("held"), contents.held))
        return std::nullopt;
    contents.renumbered = mapOf(o.value("renumbered"));
    contents.etags = mapOf(o.value("etags"));
    contents.inStepAt = o.value("inStepAt").toString();
    // Keys start at 1 even when the file has no nextKey, which would read as 0.
    contents.nextKey = std::max<long long>(1, o.value("nextKey").toInteger());
    return contents;
}

QByteArray bytesOf(const OutboxContents& c) {
    const QJsonObject o{{"format", "lexova-outbox 1"}, {"waiting", arrayOf(c.waiting)},
                        {"held", arrayOf(c.held)},     {"renumbered", objectOf(c.renumbered)},
                        {"etags", objectOf(c.etags)},  {"inStepAt", c.inStepAt},
                        {"nextKey", c.nextKey}};
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// The game is part of the key because both games can have the same number: "trekkan:7" and
// "dabbit:7" are separate entries.
QString renumberKey(GameKind game, const QString& number) {
    return gameKey(game) + QLatin1Char(':') + number;
}

rt::FileError damagedOutbox() {
    return rt::FileError{
        EILSEQ, QStringLiteral("the list of changes waiting for the class folder is damaged")};
}
}  // namespace

// These words are stored in the outbox file and compared by fromJson, so changing one would make
// existing outboxes with waiting changes for that game unreadable.
QString gameKey(GameKind game) {
    return game == GameKind::Trekkan ? QStringLiteral("trekkan") : QStringLiteral("dabbit");
}

// Looks at the folders beside this mirror and adds up their waiting changes by the class folder
// they are meant for. Two copies with 2 and 1 games for the same folder give one entry with 3
// games. Held changes are not counted.
std::vector<WaitingElsewhere> waitingInOtherCopies(const QString& mirrorFolder) {
    std::map<QString, OutboxCounts> byFolder;
    const QDir copies = QFileInfo(mirrorFolder).dir();
    const QString own = QFileInfo(mirrorFolder).fileName();
    for (const QString& name : copies.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name == own) continue;
        rt::FileError error;
        const auto contents = Outbox(copies.filePath(name)).read(error);
        // A copy whose outbox cannot be read is passed over without an error; one without an
        // outbox file reads as empty and adds nothing.
        if (!contents) continue;
        for (const WaitingChange& c : contents->waiting) {
            OutboxCounts& counts = byFolder[c.folder];
            (c.isGame ? counts.games : counts.changes) += 1;
        }
    }
    std::vector<WaitingElsewhere> found;
    for (const auto& [folder, counts] : byFolder) found.push_back({folder, counts});
    return found;
}

OutboxCounts countsOf(const OutboxContents& contents) {
    OutboxCounts counts;
    for (const WaitingChange& c : contents.waiting) (c.isGame ? counts.games : counts.changes) += 1;
    counts.held = static_cast<int>(contents.held.size());
    return counts;
}

Outbox::Outbox(const QString& mirrorFolder)
    : path_(mirrorFolder + QStringLiteral("/lexova-outbox.json")),
      lockPath_(mirrorFolder + QStringLiteral("/lexova-outbox.lock")) {}

std::optional<OutboxContents> Outbox::read(rt::FileError& error) const {
    const rt::FileProbe probe = rt::probeFile(path_);
    if (probe.error.failed()) {
        error = probe.error;
        return std::nullopt;
    }
    // No file yet means nothing has been queued, which is not an error. Something at the path that
    // is not a file goes on to readBytes instead of passing for an empty outbox.
    if (!probe.exists && !probe.notAFile) return OutboxContents{};
    const auto bytes = rt::readBytes(path_, error);
    if (!bytes) return std::nullopt;
    auto contents = parse(*bytes);
    if (!contents) error = damagedOutbox();
    return contents;
}

// The lock spans reading, editing and writing; otherwise two programs could read the same contents
// and the later write would drop the other's change. When the callback returns false, nothing is
// written and the result is still success.
rt::FileError Outbox::change(const std::function<bool(OutboxContents&)>& edit) const {
    const rt::FileLock lock(lockPath_);
    if (!lock.held()) return lock.error();
    rt::FileError error;
    std::optional<OutboxContents> contents = read(error);
    if (!contents) return error;
    if (!edit(*contents)) return {};
    return rt::replaceFile(path_, bytesOf(*contents));
}

rt::FileError Outbox::queue(WaitingChange& change) const {
    // The parameter hides the method of the same name, hence this->.
    return this->change([&](OutboxContents& c) {
        // The caller's copy gets the key too, for a later withdraw or update. The raised counter
        // is saved together with the change, so with nextKey 3 this change gets 3, the next gets
        // 4, and 3 is not given out again after it is removed.
        change.key = c.nextKey++;
        c.waiting.push_back(change);
        return true;
    });
}

rt::FileError Outbox::withdraw(long long key) const {
    return change([&](OutboxContents& c) {
        // A key that is no longer waiting, because it was sent or held meanwhile, leaves the file
        // untouched and is not an error.
        return std::erase_if(c.waiting, [&](const WaitingChange& w) { return w.key == key; }) > 0;
    });
}

// nullopt means either that nothing waits or that reading failed; only error tells the two apart.
std::optional<WaitingChange> Outbox::first(rt::FileError& error) const {
    const std::optional<OutboxContents> contents = read(error);
    if (!contents || contents->waiting.empty()) return std::nullopt;
    return contents->waiting.front();
}

// Replaces the change where it stands, so the sending order stays the same. A key that is not
// waiting adds nothing.
rt::FileError Outbox::update(const WaitingChange& change) const {
    return this->change([&](OutboxContents& c) {
        for (WaitingChange& w : c.waiting)
            if (w.key == change.key) w = change;
        return true;
    });
}

rt::FileError Outbox::sent(const WaitingChange& change, const QString& finalNumber) const {
    return this->change([&](OutboxContents& c) {
        std::erase_if(c.waiting, [&](const WaitingChange& w) { return w.key == change.key; });
        // Recorded in the same edit as the removal, so later changes that still carry the old
        // number can be translated. If Dabbit's "7" ended up as "9", "dabbit:7" maps to "9".
        if (!finalNumber.isEmpty())
            c.renumbered[renumberKey(change.game, change.number)] = finalNumber;
        return true;
    });
}

// Moves the change out of the waiting list, so first returns the next one and a change that cannot
// be applied does not block those behind it.
rt::FileError Outbox::hold(const WaitingChange& change, const QString& why) const {
    return this->change([&](OutboxContents& c) {
        std::erase_if(c.waiting, [&](const WaitingChange& w) { return w.key == change.key; });
        WaitingChange kept = change;
        kept.why = why;
        c.held.push_back(kept);
        return true;
    });
}

// Looks in the contents it is given and does not read the file. A number without an entry is
// returned unchanged, and the lookup is a single step: a result is not looked up again.
QString Outbox::finalNumber(const OutboxContents& contents, GameKind game,
                            const QString& number) const {
    const auto it = contents.renumbered.find(renumberKey(game, number));
    return it == contents.renumbered.end() ? number : it->second;
}

}  // namespace lexova::classlink
