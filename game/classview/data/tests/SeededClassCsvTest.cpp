// The class export of the seeded games' class, as the desktop program writes it: Trekkan's Ann
// and Ben and Dabbit's Ann, each with the seeded won game of their game and its detail line saved
// at the browser checks' fixed clock. The browser build's class export is checked against the same
// fixture (web/tests), so the two programs export a class alike.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "ClassData.h"
#include "roster/RosterRules.h"

namespace lexova::classview {
namespace {

std::string traceFixture(const std::string& name) {
    std::ifstream in(std::string(LEXOVA_TRACE_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

// A names file of "?" (1) and the named players, numbered from 2, as the browser's first start
// and Add write it.
QByteArray namesFile(const std::vector<std::string>& names) {
    std::vector<std::string> entries{roster::questionMarkEntry(1)};
    for (size_t i = 0; i < names.size(); ++i)
        entries.push_back(roster::makeEntry(names[i], std::to_string(i + 2)));
    return QByteArray::fromStdString(roster::namesFileBytes(entries));
}

QByteArray progressFixture(const std::string& game) {
    const std::string hex = traceFixture(game + "-seeded.progress");
    return QByteArray::fromHex(QByteArray::fromStdString(hex.substr(0, hex.find('\n'))));
}

TEST(SeededClass, ExportIsTheFixture) {
    QTemporaryDir dir;
    const QString root = dir.path();
    ASSERT_TRUE(writeFile(root + "/trk/pupils/trknames.txt", namesFile({"Ann", "Ben"})));
    for (const char* number : {"2", "3"}) {
        const QString progress = root + "/trk/pupils/trk" + number;
        ASSERT_TRUE(writeFile(progress, progressFixture("trekkan")));
        ASSERT_TRUE(writeFile(progress + ".games",
                              QByteArray::fromStdString(traceFixture("trekkan-seeded.games"))));
    }
    ASSERT_TRUE(writeFile(root + "/pupils/names.txt", namesFile({"Ann"})));
    ASSERT_TRUE(writeFile(root + "/pupils/2", progressFixture("dabbit")));
    ASSERT_TRUE(writeFile(root + "/pupils/2.games",
                          QByteArray::fromStdString(traceFixture("dabbit-seeded.games"))));
    const QByteArray csv =
        exportCsv(readClass(GameKind::Trekkan, root), readClass(GameKind::Dabbit, root));
    EXPECT_EQ(csv.toStdString(), traceFixture("class-seeded.csv"));
}

// A Trekkan names file that is not clean text (a line with a NUL in it, a name in Latin-1): the
// players that can be read are exported, with the reason on the roster's note. The browser build
// exports the same fixture class to the same bytes.
TEST(UncleanClass, ExportIsTheFixture) {
    const QString root = QStringLiteral(LEXOVA_TRACE_FIXTURES) + QStringLiteral("/class-unclean");
    const ClassRoster trekkan = readClass(GameKind::Trekkan, root);
    EXPECT_NE(trekkan.note.find("could not be read whole"), std::string::npos);
    EXPECT_EQ(exportCsv(trekkan, readClass(GameKind::Dabbit, root)).toStdString(),
              traceFixture("class-unclean.csv"));
}

}  // namespace
}  // namespace lexova::classview
