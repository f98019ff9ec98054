// The player files' rules on standard strings, as the browser build uses them: text, dates, the
// names file and its edits, progress files and the report. Where the desktop reads and writes a
// real file, both ways must give the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "ShellTestSupport.h"
#include "records/ProgressBytes.h"
#include "records/ProgressFile.h"
#include "report/ProgressReport.h"
#include "report/ReportText.h"
#include "roster/RosterRules.h"
#include "runtime/OleCalendar.h"
#include "runtime/PlainText.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {
// Entries in these tests have 72 spaces between name and number, however long either part is: "Bo"
// and "12345678" are as far apart as longer names and shorter numbers.
const std::string kGap(72, ' ');

// A record is compared through its encoded bytes, so two records count as equal when they would be
// stored alike at this record length.
std::string bytesOf(const GameRecord& r, int reclen) {
    const std::vector<uint8_t> encoded = r.encode(reclen);
    return {encoded.begin(), encoded.end()};
}

// The length is passed along because encoded records may hold zero bytes, at which a plain C
// string would end.
QByteArray qbytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

// The count n is in visible characters, not bytes or code points. The family is five code points
// in 18 bytes and still counts as one, so a cut at n = 1 must keep it whole.
TEST(PlayerFilesText, LeftCharactersKeepsWhatAReaderSeesAsOneCharacter) {
    const std::string family = "\U0001F469\u200D\U0001F469\u200D\U0001F467";  // joined emoji
    const std::string flag = "\U0001F1EC\U0001F1E7";                          // two indicators
    const std::string wales =
        "\U0001F3F4\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F";
    // An n beyond the text gives the whole text, and 0 gives none. Flags are paired from the left,
    // so two flags in a row split after the second indicator, not after the first or third. A
    // carriage return with its line feed is one character too. The literal with the stray byte is
    // written in two pieces because a hex escape would otherwise take the following b as another
    // digit.
    const struct {
        std::string text;
        int n;
        std::string left;
    } cases[] = {
        {"abc", 2, "ab"},
        {"abc", 9, "abc"},
        {"abc", 0, ""},
        {"", 3, ""},
        {"e\u0301\u0323x", 1, "e\u0301\u0323"},  // a letter with two accents
        {"Zo\u00eb", 3, "Zo\u00eb"},             // a precomposed one
        {family + "x", 1, family},
        {"\U0001F44D\U0001F3FDx", 1, "\U0001F44D\U0001F3FD"},  // with a skin tone
        {"\u2764\uFE0Fx", 1, "\u2764\uFE0F"},                  // with a variation selector
        {flag + flag + "x", 1, flag},
        {flag + flag + "x", 2, flag + flag},
        {wales + "x", 1, wales},                           // a flag spelt with tags
        {"\u0915\u093F\u0937x", 2, "\u0915\u093F\u0937"},  // a Devanagari vowel sign
        {"\u05E9\u05C1\u05B8x", 1, "\u05E9\u05C1\u05B8"},  // Hebrew points
        {"a\r\nb", 2, "a\r\n"},
        {"\t\u0301x", 1, "\t"},  // no accent joins a control
        {"a\xff"
         "b",
         2, "a\xff"},  // a stray byte stands alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(plain::leftCharacters(c.text, c.n), c.left) << c.text << " " << c.n;
}

// Bytes that form valid UTF-8 are read as such, and otherwise each byte is taken as a Windows-1252
// character. Thus C0 80, which a strict decoder refuses, comes out as two characters, À and the
// euro sign.
TEST(PlayerFilesText, DecodesUtf8AsItIsAndOtherBytesAsWindows1252) {
    // isText is a separate answer from the decoded text: a zero byte or the unassigned 0x9D still
    // decodes, but marks the bytes as no text. The case with the zero byte gives its length of 3,
    // or the string would end after the A. Literals are split after a hex escape where the next
    // letter could be read as a hex digit.
    const struct {
        std::string bytes;
        std::string text;
        bool isText;
    } cases[] = {
        {"Zo\xc3\xab \xf0\x9f\x98\x80", "Zo\u00eb \U0001F600", true},
        {"\xef\xbb\xbf"
         "Ann",
         "Ann", true},  // the byte order mark goes, once
        {"\xef\xbb\xbf\xef\xbb\xbf"
         "A",
         "\uFEFF"
         "A",
         true},
        {"Zo\xeb", "Zo\u00eb", true},
        {"\x80uro \x93q\x94", "\u20acuro \u201cq\u201d", true},
        {"\xc0\x80", "\u00c0\u20ac", true},            // overlong: no UTF-8
        {"\xed\xa0\x80", "\u00ed\u00a0\u20ac", true},  // a surrogate: no UTF-8
        {"\xe2\x82", "\u00e2\u201a", true},            // cut short
        {"Zo\xeb \x9d", "Zo\u00eb \u009d", false},     // 0x9D is no Windows-1252 character
        {std::string("A\0B", 3), std::string("A\0B", 3), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plain::decodeText(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(plain::isText(c.bytes), c.isText) << c.bytes;
    }
}

// Covers the reading and writing of lines and the reading of a number at the start of a text.
TEST(PlayerFilesText, LinesAndNumbers) {
    using Lines = std::vector<std::string>;
    // CR, LF and the pair CR LF each end one line, but LF followed by CR is two line ends. A line
    // end at the very end of the text starts no further line, and an empty text has no lines at
    // all.
    const struct {
        std::string text;
        Lines lines;
    } splits[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"\r\n\r\n", {"", ""}},
        {"\n\r", {"", ""}},
        {"", {}},
    };
    for (const auto& c : splits) EXPECT_EQ(plain::splitLines(c.text), c.lines) << c.text;
    // Each line gets its CR LF, the last and the empty ones included, so splitting the result
    // gives the same lines back.
    EXPECT_EQ(plain::crlfLines({"one", "", "Zo\u00eb"}), "one\r\n\r\nZo\u00eb\r\n");

    // Leading blanks are skipped, and reading stops at the first character that cannot continue a
    // plain decimal. So "1,5" gives 1, "2.5.1" gives 2.5 and "1e3" gives 1, as exponents are not
    // read. A text without a number gives 0 rather than an error.
    const struct {
        std::string text;
        double value;
    } numbers[] = {{" \t12abc", 12}, {"-4", -4}, {"+.5", 0.5}, {"2.5.1", 2.5}, {"1,5", 1},
                   {"Player ?", 0},  {"-", 0},   {"", 0},      {"1e3", 1}};
    for (const auto& c : numbers) EXPECT_EQ(plain::val(c.text), c.value) << c.text;
    // Four hundred nines are more than a double can hold, so the value becomes infinity with the
    // sign kept, not an error or a cut number.
    EXPECT_EQ(plain::val(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(plain::val("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
}

// A date is a count of days from 30 December 1899, with the time of day as its fraction. Weekdays
// run from 1 for Monday to 7 for Sunday.
TEST(PlayerFilesCalendar, DaysRoundTripAcrossLeapDaysAndBeforeTheEpoch) {
    // Before day 0 the time is still added forwards: 6:00 on 29 December 1899 is -1 + 0.25 =
    // -0.75. The count to 1 March 1900 is 2 days to 1 January, then 31 and 28, which makes 61. The
    // Gregorian calendar is carried back to the earliest years, and year -1 comes straight before
    // year 1, with no year 0.
    const struct {
        plain::CivilTime t;
        double date;
    } cases[] = {
        {{1899, 12, 30, 0, 0, 0, 6}, 0.0},
        {{1900, 1, 1, 12, 0, 0, 1}, 2.5},
        {{1900, 3, 1, 0, 0, 0, 4}, 61},  // 1900 has no 29 February
        {{2000, 2, 29, 0, 0, 0, 2}, 36585},
        {{2024, 2, 29, 23, 59, 59, 4}, 45351 + 86399 / 86400.0},
        {{1899, 12, 29, 6, 0, 0, 5}, -0.75},
        {{1066, 10, 14, 9, 0, 0, 7}, -304324 + 0.375},
        {{1, 1, 1, 0, 0, 0, 1}, -693593},
        {{-1, 12, 31, 0, 0, 0, 7}, -693594},  // the day before 1 January 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.t.year) + "-" + std::to_string(c.t.month) + "-" +
                     std::to_string(c.t.day));
        EXPECT_DOUBLE_EQ(plain::oleDate(c.t), c.date);
        // The way back is taken from the expected date, not from the result above, so a fault in
        // one direction cannot hide one in the other.
        const plain::CivilTime back = plain::splitOleDate(c.date);
        EXPECT_EQ(
            std::tie(back.year, back.month, back.day, back.hour, back.minute, back.second,
                     back.weekday),
            std::tie(c.t.year, c.t.month, c.t.day, c.t.hour, c.t.minute, c.t.second, c.t.weekday));
    }
    // Rounded to the nearest second, and no day at all for what is no number of days.
    EXPECT_EQ(plain::splitOleDate(2.5 + 0.4 / 86400).second, 0);
    // Counted from noon on day 2, 0.6 of a second goes up to second 1, while 0.4 goes back to
    // second 0.
    EXPECT_EQ(plain::splitOleDate(2.5 + 0.6 / 86400).second, 1);
    // Month 0 is the sign for no date. Finite values can give it as well: 1e12 days is a number,
    // but too far off to be given a day.
    for (const double none : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300, 1e12})
        EXPECT_EQ(plain::splitOleDate(none).month, 0) << none;

    // The name lists start at index 0, so Monday is days[0] and May is months[4]. What is not
    // replaced, such as "am", stays English.
    plain::DateNames german = plain::DateNames::english();
    german.days[0] = "Montag";
    german.months[4] = "Mai";
    german.timeSeparator = ".";
    // The weekday is passed as 0, yet the formatted text says Montag: the day's name follows from
    // the date, not from this field.
    const double date = plain::oleDate({1998, 5, 4, 9, 30, 0, 0});
    EXPECT_EQ(plain::formatTrekkanStart(date, german), " 9.30 am Montag 4-Mai-98");
    // The Dabbit form uses numbers for the date and no am or pm, so of the German names only the
    // time separator shows. The month is padded to two digits and the day is not.
    EXPECT_EQ(plain::formatDabbitStart(date, german), " 9.30 4-05-98");
}

// The names file is a line with the number of entries, then one entry a line, in UTF-8 with CR LF
// ends.
TEST(PlayerFilesNames, NamesFileBytesRoundTrip) {
    const std::vector<std::string> entries = {roster::makeEntry("Zo\u00eb \U0001F600", "1"),
                                              roster::makeEntry("Bo", "12345678")};
    const std::string bytes = roster::namesFileBytes(entries);
    EXPECT_EQ(bytes, "2\r\nZo\u00eb \U0001F600" + kGap + "1\r\nBo" + kGap + "12345678\r\n");
    EXPECT_EQ(roster::namesFileEntries(bytes), entries);

    // Reading is more lenient than writing. A count line may be missing, LF alone may end a line,
    // and lines that are empty or hold only a blank are not entries.
    const struct {
        std::string bytes;
        std::vector<std::string> entries;
    } reads[] = {
        {"1\r\nZo\xeb" + kGap + "9\r\n", {"Zo\u00eb" + kGap + "9"}},  // Windows-1252
        {"\xef\xbb\xbf"
         "1\nAnn" +
             kGap + "3\n",
         {"Ann" + kGap + "3"}},
        {"Ann" + kGap + "3\r\n", {"Ann" + kGap + "3"}},  // no count line
        {"1\r\nAnn" + kGap + "3\r\n\r\n \r\n", {"Ann" + kGap + "3"}},
        {"", {}},
    };
    for (const auto& c : reads) EXPECT_EQ(roster::namesFileEntries(c.bytes), c.entries) << c.bytes;

    // The name is cut after whole characters, the number counts characters from the end.
    const std::string x31(31, 'x');
    // The 31 x's and the accented e make 32 characters, which is where a name ends. The accent is
    // a code point of its own and must stay with its letter, while the z is the 33rd character and
    // goes.
    EXPECT_EQ(roster::namePart(roster::makeEntry(x31 + "e\u0301z", "7")), x31 + "e\u0301");
    // Nine two-byte letters leave the last eight, so the number part counts characters. Eight
    // bytes would leave only four letters.
    EXPECT_EQ(roster::numberPart("\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"),
              "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");
    // Control characters inside a name become a blank, as U+0085 does here, and those at the ends
    // go altogether.
    EXPECT_EQ(roster::cleanName("\tAnn\u0085Lee\x7f\r\n"), "Ann Lee");
}

// The edits work on a list in memory and are told by a callback which numbers have a progress
// file, so a new player is not given the games of an earlier one.
TEST(PlayerFilesNames, EditsSkipNumbersWhoseProgressFileExists) {
    // Numbers 1, 2 and 5 have files. The expected numbers below all follow from this set and the
    // numbers already in the list.
    const auto hasFile = [](long long n) { return n == 1 || n == 2 || n == 5; };
    const std::string ann = roster::makeEntry("Ann", "1");
    const std::string bob = roster::makeEntry("Bob", "4");

    std::vector<std::string> entries;
    EXPECT_TRUE(roster::firstEntryEdit(entries, hasFile));
    // Numbers 1 and 2 are passed over for their files, so the placeholder gets 3. The second call
    // finds an entry in the list and leaves it as it is.
    EXPECT_EQ(entries, std::vector<std::string>{roster::questionMarkEntry(3)});
    EXPECT_FALSE(roster::firstEntryEdit(entries, hasFile));  // someone wrote it meanwhile

    entries = {ann, bob};
    // The new number follows the highest one in the list: after 4 comes 5, which has a file, so Cy
    // gets 6. The unused 3 is not filled in.
    EXPECT_EQ(roster::addEntryEdit(entries, "Cy", hasFile), roster::makeEntry("Cy", "6"));
    EXPECT_TRUE(roster::renameEntryEdit(entries, bob, roster::makeEntry("Rob", "4")));
    // Bob's old entry has just been replaced, so it is no longer found. The edit reports false and
    // changes nothing, as the list below shows.
    EXPECT_FALSE(roster::renameEntryEdit(entries, bob, ann));
    // A renamed entry keeps its place in the list, and an added one goes to the end.
    EXPECT_EQ(entries, (std::vector<std::string>{ann, roster::makeEntry("Rob", "4"),
                                                 roster::makeEntry("Cy", "6")}));

    entries = {ann, bob};
    // While another player is left, removing an entry just shortens the list and no placeholder is
    // added.
    EXPECT_TRUE(roster::removeEntryEdit(entries, bob, hasFile));
    EXPECT_EQ(entries, std::vector<std::string>{ann});
    EXPECT_FALSE(roster::removeEntryEdit(entries, bob, hasFile));
    // The last player: "?" may take the deleted player's number, whose file goes next.
    EXPECT_TRUE(roster::removeEntryEdit(entries, ann, hasFile));
    // The list must not end up empty. hasFile still says yes to 1, so without the exception for
    // the removed player the placeholder would get 3.
    EXPECT_EQ(entries, std::vector<std::string>{roster::questionMarkEntry(1)});
}

// Each starting state is appended to twice, once in a real file and once in a string, and the two
// results are compared byte for byte at both record lengths.
TEST(PlayerFilesProgress, AppendGivesTheBytesTheDesktopWrites) {
    for (const int reclen : {kTrekkanReclen, kDabbitReclen}) {
        const auto header = [&](int16_t count) {
            GameRecord h = GameRecord::emptyHeader();
            h.gamecount = count;
            h.started = 12.5;  // whatever else a header holds is kept
            return bytesOf(h, reclen);
        };
        // The skill also sets the playing time in seconds, so games with different skills differ
        // in their bytes and a record in the wrong place shows up.
        const auto game = [&](int16_t skill) {
            GameRecord g;
            g.skill = skill;
            g.setWord(0, "chip");
            g.pairs[3] = 1;
            g.started = 35919.5;
            g.finished = 35919.5 + skill / 86400.0;
            return g;
        };
        const std::string two = bytesOf(game(1), reclen) + bytesOf(game(2), reclen);
        // The full file needs its games and not just a high count: a count beyond the records
        // present is not believed, as the case with 9 for two games shows.
        std::string full = header(records::kMaxGames);
        for (int i = 0; i < records::kMaxGames; ++i) full += bytesOf(game(3), reclen);
        // The header's count decides where the new game goes, within what the file holds. Too high
        // or negative, it gives way to the number of whole records, so two games become three. Too
        // low, it is obeyed: with a count of 1 the new game takes the place of the second record
        // and the file has two. Part of a record at the end is written over.
        const struct {
            const char* what;
            bool exists;
            std::string bytes;
            int gamesAfter;  // 0: refused as full
        } cases[] = {
            {"no file", false, "", 1},
            {"an empty file", true, "", 1},
            {"part of a header", true, header(2).substr(0, static_cast<size_t>(reclen - 5)), 1},
            {"a whole file", true, header(2) + two, 3},
            {"a negative count", true, header(-5) + two, 3},
            {"a count beyond the games", true, header(9) + two, 3},
            {"a count short of the games", true, header(1) + two, 2},
            {"part of a record at the end", true,
             header(3) + two + bytesOf(game(7), reclen).substr(0, 20), 3},
            {"a full file", true, full, 0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(reclen) + "-byte records");
            // A new directory for each case keeps one case's file from being there for the next,
            // above all for the case without a file.
            ProgramDirFixture p;
            const QString path = p.path("/pupils/1");
            if (c.exists) writeBytes(path, qbytes(c.bytes));

            // Both readers must agree before the append, so that a difference found later comes
            // from the writing.
            if (c.exists) {
                const records::ReadResult read = records::readProgress(path, reclen);
                const records::ProgressContents parsed = records::parseProgress(c.bytes, reclen);
                // This must stop the test when it fails, because the loop below uses one index for
                // both lists.
                ASSERT_EQ(parsed.games.size(), read.games.size());
                for (size_t i = 0; i < read.games.size(); ++i)
                    EXPECT_EQ(bytesOf(parsed.games[i], reclen), bytesOf(read.games[i], reclen));
                EXPECT_EQ(parsed.headerGames, read.headerGames);
                EXPECT_EQ(parsed.partialRecord, read.partialRecord);
            }

            const records::AppendResult desktop = records::appendProgress(path, reclen, game(9));
            // appendedProgress changes the string it is given, so it works on a copy and c.bytes
            // remains for the check of a refused append.
            std::string bytes = c.bytes;
            const records::AppendOutcome outcome =
                records::appendedProgress(bytes, reclen, game(9));
            EXPECT_EQ(desktop.status,
                      c.gamesAfter ? records::AppendStatus::Saved : records::AppendStatus::Full);
            EXPECT_EQ(outcome, c.gamesAfter ? records::AppendOutcome::Appended
                                            : records::AppendOutcome::Full);
            // Compared as a plain true or false, so that a failure prints the message and not both
            // contents, which in the full case are tens of thousands of records.
            EXPECT_TRUE(fileBytes(path) == qbytes(bytes)) << "the same bytes both ways";
            const records::ProgressContents after = records::parseProgress(bytes, reclen);
            if (c.gamesAfter == 0) {
                EXPECT_EQ(bytes, c.bytes);
                // A refused append must leave the bytes as they were. The checks below look for
                // the new game, which is not there.
                continue;
            }
            EXPECT_EQ(after.headerGames, c.gamesAfter);
            ASSERT_EQ(after.games.size(), static_cast<size_t>(c.gamesAfter));
            // The new game must be the last one read, which also shows that the count and the
            // place it was written to fit together.
            EXPECT_EQ(bytesOf(after.games.back(), reclen), bytesOf(game(9), reclen));
        }
    }
}

// Spells out one whole report, then checks that the desktop's builder gives the same text for both
// games.
TEST(PlayerFilesReport, ReportTextByteForByte) {
    GameRecord r;
    r.setWord(0, "\xe9t\xe9");  // Windows-1252, as an old file may hold it
    r.setWord(1, "that");
    // This word is not in the word list, so it shows in the game's line but is missing from the
    // tally and the total.
    r.setWord(2, "\xf0\x9f\x98\x80");  // two UTF-16 units wide in the first column
    r.errors = 2;
    r.skill = 1;
    r.wordoption = 1;
    r.started = plain::oleDate({1998, 5, 4, 9, 30, 0, 0});
    r.finished = r.started + 61 / 86400.0;
    // Each word takes six bytes, filled up with blanks. été has three blanks after it because in
    // Windows-1252 it is three bytes long.
    const std::string wordtext = "that  \xe9t\xe9   chat  ";

    report::ReportRequest request;
    request.playername = "Zo\u00eb \U0001F600";
    request.games = {r};
    request.wordtext = wordtext;
    request.wordcount = 3;
    request.names.days[0] = "Montag";
    request.names.months[4] = "Mai";
    request.names.timeSeparator = ".";
    // Skill is shown one higher than stored, so 1 becomes 2, and word option 1 reads Hard. The
    // tally follows the word list, not the game, so "that" comes before "été". Two words of three
    // are 66.7 percent, which is cut to 66 and not rounded.
    EXPECT_EQ(report::reportText(request),
              "Quillon Progress Report for: Zo\u00eb \U0001F600\r\n"
              "\r\n"
              "Words successfully made:\t\tErrors:\tSkill: \tPauses:\tWord Endings:\tTime taken: "
              "\tTime started:\r\n"
              "\u00e9t\u00e9 that \U0001F600\t\t\t2\t2\t0\tHard\t\t61 secs.\t\t 9.30 am Montag "
              "4-Mai-98\r\n"
              "\r\n"
              "List of words made to date:\r\n"
              "that x 1 \t\u00e9t\u00e9 x 1 \t\r\n"
              "Total: 2 (66%)\r\n"
              "\r\n"
              "Words not yet made:\r\n"
              "chat\t\r\n");

    // The desktop's report is this text with its locale's names.
    for (const GameKind kind : {GameKind::Trekkan, GameKind::Dabbit}) {
        request.kind = kind;
        // The German names are dropped here because the desktop takes its names from the locale
        // below, which is British English.
        request.names = plain::DateNames::english();
        report::ReportInput input;
        input.kind = kind;
        input.playername = QString::fromUtf8(request.playername.c_str());
        input.games = request.games;
        input.wordtext = wordtext;
        input.wordcount = 3;
        input.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
        EXPECT_EQ(report::buildReport(input).toUtf8().toStdString(), report::reportText(request));
    }
    EXPECT_EQ(report::noReportText("Ann"),
              "Sorry, there is no Progress Report for Ann who hasn't played a game yet.");
}
