// Pictures of the teachers' window for the README: a class of twelve invented children with
// varied games, the window at 1024x768 and 1920x1080 with a child selected, the PDF, and the
// menu with its Teachers button.
// Usage: lexova_classview_screens OUTPUT_FOLDER [PLAYER_FOLDER]
// PLAYER_FOLDER keeps the invented class (pupils/ and trk/pupils/) for trying the real program with
// LEXOVA_PLAYER_DIR; it must not hold a class already.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

#include "ClassFixture.h"
#include "menu/GameRegistry.h"
#include "menu/Menuform.h"
#include "window/ClassPrinting.h"
#include "window/ClassProgressWindow.h"

using namespace lexova;
using namespace lexova::classview;
using namespace lexova::classview::testing;

namespace {

// Each child has a pace (games played) and a reach (how far into the word list they get).
struct Child {
    const char* name;
    int games;
    double reach;
};
constexpr Child kChildren[] = {
    {"Amira Haddad", 34, 0.9}, {"Ben Okafor", 12, 0.4},   {"Chloé Martin", 25, 0.7},
    {"Dev Patel", 6, 0.25},    {"Ella Nowak", 41, 1.0},   {"Finn O'Brien", 18, 0.5},
    {"Grace Liu", 9, 0.3},     {"Hugo Schmidt", 22, 0.6}, {"Isla Campbell", 3, 0.15},
    {"Jonah Reyes", 15, 0.45}, {"Kemi Adeyemi", 28, 0.8}, {"Leo Rossi", 0, 0},
};

std::vector<FixturePlayer> inventedClass(GameKind kind) {
    const Vocabulary& words = vocabulary(kind);
    std::mt19937 random(kind == GameKind::Trekkan ? 7 : 11);
    std::vector<FixturePlayer> players;
    const QDateTime termStart(QDate(2025, 9, 8), QTime(9, 30));
    for (const Child& child : kChildren) {
        FixturePlayer player{QString::fromUtf8(child.name), {}};
        const int known = std::max(4, static_cast<int>(words.words.size() * child.reach));
        for (int g = 0; g < child.games; ++g) {
            FixtureGame game;
            game.started = termStart.addDays(g * 70 / std::max(1, child.games))
                               .addSecs(static_cast<int>(random() % 20000));
            game.skill = 1 + static_cast<int>(std::min<unsigned>(4, g / 8 + random() % 2));
            const int made = std::min<int>(4, static_cast<int>(random() % 5) + g / 10);
            for (int w = 0; w < made; ++w)
                game.words.push_back(words.words[random() % static_cast<unsigned>(known)].word);
            game.errors = static_cast<int>(random() % (child.reach > 0.6 ? 3 : 7));
            game.seconds = 60 + static_cast<int>(random() % 120);
            if (kind == GameKind::Dabbit) game.pairs = {1, 1, 1, 0, 0, 0, 0};
            player.games.push_back(game);
        }
        players.push_back(player);
    }
    return players;
}

bool shoot(QWidget& window, const QString& path) {
    QApplication::processEvents();
    return window.grab().save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [PLAYER_FOLDER]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir temporary;
    const QString playerDir = argc == 3 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    if (QFile::exists(playerDir + QStringLiteral("/pupils/names.txt")) ||
        QFile::exists(playerDir + QStringLiteral("/trk/pupils/trknames.txt"))) {
        std::fprintf(stderr, "%s already holds a class\n", qPrintable(playerDir));
        return 2;
    }
    QDir(playerDir).mkpath(QStringLiteral("pupils"));
    QDir(playerDir).mkpath(QStringLiteral("trk/pupils"));
    for (GameKind kind : {GameKind::Trekkan, GameKind::Dabbit})
        if (!writeClass(playerDir, kind, inventedClass(kind))) return 1;
    // One damaged progress file: a game cut off in the middle, as a full disk might leave it.
    QFile damaged(playerDir + QStringLiteral("/trk/pupils/trk6"));
    if (damaged.open(QIODevice::Append)) damaged.write(QByteArray(20, '\x01'));
    damaged.close();

    ClassProgressWindow window(playerDir);
    bool ok = true;
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        window.resize(size);
        window.show();
        for (GameKind kind : {GameKind::Trekkan, GameKind::Dabbit}) {
            ClassTab& tab = window.tab(kind);
            window.tabWidget().setCurrentWidget(&tab);
            tab.table().selectRow(2);
            const QString name = QStringLiteral("%1/teachers-%2-%3x%4.png")
                                     .arg(out, kind == GameKind::Trekkan ? "trekkan" : "dabbit")
                                     .arg(size.width())
                                     .arg(size.height());
            ok = shoot(window, name) && ok;
        }
    }
    for (GameKind kind : {GameKind::Trekkan, GameKind::Dabbit}) {
        ClassTab& tab = window.tab(kind);
        const QString pdf = QStringLiteral("%1/teachers-%2.pdf")
                                .arg(out, kind == GameKind::Trekkan ? "trekkan" : "dabbit");
        ok = savePdf(pdf, kind, tab.model(), tab.proxy()).isEmpty() && ok;
    }
    registerClassWindow([&] { return std::make_unique<ClassProgressWindow>(playerDir); });
    Menuform menu;
    ok = shoot(menu, QStringLiteral("%1/teachers-menu.png").arg(out)) && ok;
    return ok ? 0 : 1;
}
