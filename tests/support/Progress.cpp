/*
 * Reads and writes progress files for the tests and builds the text a report line should open
 * with. Records decoded by gamesIn can be handed to gameLineStart, which takes their words from
 * wordsOf.
 */
#include "Progress.h"

#include <QFile>
#include <QFileInfo>

namespace lexova::programtest {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

std::vector<GameRecord> gamesIn(const QString& file, int reclen) {
    std::vector<GameRecord> games;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return games;
    const QByteArray bytes = f.readAll();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    // The header fills one record length, so games start at reclen, which must be above 0. A
    // cut-off last record is dropped: 350 bytes at 100 each give the games at 100 and 200.
    for (qsizetype at = reclen; at + reclen <= bytes.size(); at += reclen)
        games.push_back(GameRecord::decode(data + at, reclen));
    return games;
}

// A missing file gives -1, which keeps it apart from an empty one.
qint64 fileSize(const QString& file) {
    const QFileInfo info(file);
    return info.exists() ? info.size() : -1;
}

std::vector<QString> wordsOf(const GameRecord& record) {
    std::vector<QString> words;
    for (const std::string& slot : record.words) {
        const QString w = QString::fromStdString(slot).trimmed();
        if (!w.isEmpty()) words.push_back(w);
    }
    return words;
}

QString gameLineStart(GameKind kind, const GameRecord& record) {
    QString made;
    for (const QString& w : wordsOf(record)) made += w + QLatin1Char(' ');
    // The length counts the space after the last word: "that chat " has 10 characters, 10 / 8 is
    // 1, so 3 tabs follow.
    const QString tabs(4 - static_cast<int>(made.size()) / 8, QLatin1Char('\t'));
    QString line = made.trimmed() + tabs + QString::number(record.errors) + QLatin1Char('\t') +
                   QString::number(record.skill + 1) + QLatin1Char('\t');
    if (kind == GameKind::Trekkan) {
        line += QString::number(record.pauses) + QLatin1Char('\t') +
                QLatin1String(record.wordoption == 0 ? "Easy" : "Hard") + QStringLiteral("\t\t");
    } else {
        for (int16_t pair : record.pairs) line += QLatin1String(pair == 1 ? "y\t" : "n\t");
    }
    return line;
}

}  // namespace lexova::programtest
