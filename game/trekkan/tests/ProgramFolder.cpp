/*
 * Writes a roster of one player into its directory, makes that the program directory, and reads
 * the player's progress file back as game records.
 */
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "runtime/ProgramDir.h"

namespace lexova::trekkan::testing {

ProgramFolder::ProgramFolder(const QString& player, int number) : number_(number) {
    QDir(dir_.path()).mkpath(QStringLiteral("trk/pupils"));
    QFile names(dir_.path() + QStringLiteral("/trk/pupils/trknames.txt"));
    EXPECT_TRUE(names.open(QIODevice::WriteOnly));
    names.write("1\r\n");
    // The 72 spaces are added whatever the length of the name, so the number's column moves with
    // it.
    names.write((player + QString(72, QLatin1Char(' ')) + QString::number(number)).toUtf8());
    names.write("\r\n");
    names.close();
    rt::setProgramDir(dir_.path());
}

QString ProgramFolder::progressFile() const {
    return dir_.path() + QStringLiteral("/trk/pupils/trk") + QString::number(number_);
}

qint64 ProgramFolder::progressFileSize() const { return QFileInfo(progressFile()).size(); }

std::vector<GameRecord> ProgramFolder::games() const {
    std::vector<GameRecord> out;
    QFile file(progressFile());
    if (!file.open(QIODevice::ReadOnly)) return out;
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    // Starts one record in to step over the header. A trailing piece shorter than a record is left
    // out: two and a half record lengths give one game.
    for (qsizetype at = kTrekkanReclen; at + kTrekkanReclen <= bytes.size(); at += kTrekkanReclen) {
        out.push_back(GameRecord::decode(data + at, kTrekkanReclen));
    }
    return out;
}

}  // namespace lexova::trekkan::testing
