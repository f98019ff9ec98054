// Names, help and reports are shown as they were typed or stored, never taken as markup: a name
// that looks like HTML shows literally, and a picture it names is never read.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ShellTestSupport.h"
#include "records/ProgressFile.h"
#include "roster/Roster.h"
#include "runtime/Files.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {
// How a label sized for exactly this text, as plain text, would measure.
QSize plainSizeHint(const QLabel& shown) {
    QLabel reference;
    reference.setFont(shown.font());
    reference.setTextFormat(Qt::PlainText);
    reference.setText(shown.text());
    return reference.sizeHint();
}
}  // namespace

TEST(PlainText, MarkupInANameShowsLiterallyEverywhere) {
    ProgramDirFixture p;
    // A tall picture: a label that took the name as markup would grow to its height.
    const QString picture = p.path("/tall.png");
    ASSERT_TRUE(QImage(4, 300, QImage::Format_RGB32).save(picture));
    const QString names[] = {
        QStringLiteral("<b>Bo</b>"),
        QStringLiteral("<img src=\"%1\">").arg(picture),
        QStringLiteral("<i>Al</i> &amp; Cy"),
        QStringLiteral("a<br>b"),
        QStringLiteral("<font size=\"7\">Di</font>"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ProgramDirFixture folder;
        // The same name twice: number 1 has played a game, number 2 has not.
        const QString played = roster::makeEntry(name, "1");
        const QString notPlayed = roster::makeEntry(name, "2");
        ASSERT_FALSE(rt::writeLines(folder.path("/pupils/names.txt"),
                                    roster::namesFileLines({played, notPlayed}))
                         .failed());
        records::appendProgress(folder.path("/pupils/1"), kDabbitReclen, GameRecord());
        lexova::testing::RecordingStage* stage = nullptr;
        TestGame w(GameConfig::dabbit(), &stage);
        w.load();

        EXPECT_EQ(w.players().Combo1()->itemText(0), played);
        EXPECT_EQ(w.playBar().plabel()->text(), played);
        EXPECT_EQ(w.playBar().plabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(w.playBar().plabel()->sizeHint(), plainSizeHint(*w.playBar().plabel()));

        ModalAnswers answers({Answer::Close, Answer::Ok, Answer::No});
        QTest::mouseClick(w.options().repcom(), Qt::LeftButton);
        w.players().Combo1()->setCurrentIndex(1);
        EXPECT_EQ(w.playBar().plabel()->text(), notPlayed);
        EXPECT_EQ(w.playBar().plabel()->sizeHint(), plainSizeHint(*w.playBar().plabel()));
        QTest::mouseClick(w.options().repcom(), Qt::LeftButton);
        QTest::mouseClick(w.players().Command2(), Qt::LeftButton);

        const QString shownName = roster::namePart(played);
        ASSERT_EQ(answers.seen.size(), 3u);
        EXPECT_TRUE(answers.seen[0].text.startsWith(
            QStringLiteral("Quillon Progress Report for: ") + shownName + QStringLiteral("\n")));
        EXPECT_EQ(answers.seen[1].text, QStringLiteral("Sorry, there is no Progress Report for ") +
                                            shownName +
                                            QStringLiteral(" who hasn't played a game yet."));
        EXPECT_TRUE(answers.seen[1].plainText);
        EXPECT_TRUE(answers.seen[2].yesNo);  // the delete question, answered No
        EXPECT_TRUE(answers.seen[2].plainText);
        EXPECT_EQ(w.players().Combo1()->count(), 2);
    }
    // The probe works: the same text taken as markup shows the picture.
    QLabel rich(QStringLiteral("<img src=\"%1\">").arg(picture));
    EXPECT_GE(rich.sizeHint().height(), 300);
}

TEST(PlainText, HelpAndTheDabbitMessageLineTooShowTextLiterally) {
    ProgramDirFixture p;
    writeBytes(p.path("/help.txt"), "<h1>Big</h1>\r\n<b>bold</b> &amp;\r\n");
    lexova::testing::RecordingStage* stage = nullptr;
    TestGame w(GameConfig::dabbit(), &stage);
    w.load();
    ModalAnswers answers;
    QTest::mousePress(w.options().Command4(), Qt::LeftButton);
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].text, QStringLiteral("<h1>Big</h1>\n<b>bold</b> &amp;\n"));
    EXPECT_EQ(w.Label1()->textFormat(), Qt::PlainText);
}
