/*
 * Prints a class report on a paged device, or into a PDF file through savePdf. printClass runs one
 * PagePainter through the whole report: the class table, the sound grid, the class's confusions
 * and weeks, then a page for each child shown. The drawing functions work down the page with a y
 * that the helpers take and hand back, in units of a page 800 wide. The table and the child pages
 * follow the rows as the proxy model sorts and filters them, while the class pages use the whole
 * model. PagePainter must have begun before anything is drawn, and its end writes the last footer.
 */
#include "window/ClassPrinting.h"

#include <QDateTime>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <vector>

#include "SoundGridModel.h"
#include "window/ChildFacts.h"
#include "window/ClassCharts.h"
#include "window/WordGrid.h"

namespace lexova::classview {

namespace {
// Pages are laid out in units of a page 800 wide, whatever the device's resolution.
constexpr qreal kPageWidth = 800;
constexpr qreal kRowHeight = 20;
constexpr qreal kFooterHeight = 24;

// Sizes are in pixels because the painter's scale applies to them: the text keeps its proportion
// to the 800-wide page at any resolution, which a size in points would not.
QFont pageFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Holds the painter, the page scale and the page number for one print job. begin must succeed
// before the other methods are used. A footer is drawn when a page is left, by newPage or end, so
// a page gets exactly one. The device is held by reference and has to outlive this object.
class PagePainter {
  public:
    PagePainter(QPagedPaintDevice& device, GameKind kind) : device_(device), kind_(kind) {}

    bool begin() {
        if (!painter_.begin(&device_)) return false;
        // The viewport is in device pixels and is not changed by scale(). For A4 at 300 dots an
        // inch with 15 mm margins it is about 2126 by 3154 pixels: the scale is about 2.66 and the
        // page about 1187 units high.
        const qreal scale = painter_.viewport().width() / kPageWidth;
        painter_.scale(scale, scale);
        pageHeight_ = painter_.viewport().height() / scale;
        painter_.setRenderHint(QPainter::Antialiasing);
        return true;
    }
    // The last page has no newPage after it, so its footer is drawn here, while the painter is
    // still active.
    void end() {
        footer();
        painter_.end();
    }
    void newPage() {
        // The footer has to come before the device moves on, and before the number goes up, to
        // land on the page it belongs to with the right number.
        footer();
        device_.newPage();
        ++page_;
    }
    QPainter& painter() { return painter_; }
    // The lowest y for contents; the strip below it is kept for the footer.
    qreal bottom() const { return pageHeight_ - kFooterHeight; }

    // A heading line at y; returns the y below it.
    qreal heading(qreal y, const QString& text, int pixelSize) {
        painter_.setFont(pageFont(pixelSize, true));
        painter_.setPen(Qt::black);
        const qreal height = pixelSize * 1.6;
        painter_.drawText(QRectF(0, y, kPageWidth, height), Qt::AlignLeft | Qt::AlignVCenter, text);
        return y + height;
    }
    // Draws the lines one below the other, each wrapped at the page width, and returns the y below
    // the last. An empty list returns y unchanged.
    qreal lines(qreal y, const QStringList& lines, int pixelSize, const QColor& colour) {
        painter_.setFont(pageFont(pixelSize));
        painter_.setPen(colour);
        for (const QString& line : lines) {
            // Measured with the font set above, so a line that wraps moves the next one down by
            // its real height. The 1000 is only room to measure in.
            const QRectF box =
                painter_.boundingRect(QRectF(0, y, kPageWidth, 1000), Qt::TextWordWrap, line);
            painter_.drawText(box, Qt::TextWordWrap, line);
            y += box.height() + 2;
        }
        return y;
    }

  private:
    // Changes the painter's font and pen, which stay changed for whatever is drawn next.
    void footer() {
        painter_.setFont(pageFont(10));
        painter_.setPen(Qt::darkGray);
        painter_.drawText(
            QRectF(0, pageHeight_ - kFooterHeight + 6, kPageWidth, kFooterHeight - 6),
            Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("Class Progress, %1, page %2").arg(gameTitle(kind_)).arg(page_));
    }

    QPagedPaintDevice& device_;
    GameKind kind_;
    QPainter painter_;
    qreal pageHeight_ = 0;
    int page_ = 1;
};

// Each column as wide as its widest text; the last one (the note) takes what is left, at least a
// fifth of the page, and the others shrink together when they need more than the rest.
std::vector<qreal> columnWidths(const QAbstractItemModel& table, const QFontMetricsF& metrics,
                                const QFontMetricsF& headerMetrics) {
    std::vector<qreal> widths;
    qreal total = 0;
    // Stops one short of the end: the last column is not measured but given what remains.
    for (int column = 0; column + 1 < table.columnCount(); ++column) {
        qreal widest = 0;
        const QString heading = table.headerData(column, Qt::Horizontal).toString();
        // The header wraps at its spaces, so its longest single word decides, not the whole
        // heading. The cells below stay on one line and are measured whole.
        for (const QString& word : heading.split(QLatin1Char(' ')))
            widest = std::max(widest, headerMetrics.horizontalAdvance(word));
        for (int row = 0; row < table.rowCount(); ++row)
            widest = std::max(
                widest, metrics.horizontalAdvance(table.index(row, column).data().toString()));
        // tableRow keeps 4 units free at either side of a cell; the other 2 are slack, so that the
        // widest text is not cut by rounding.
        widths.push_back(widest + 10);
        total += widths.back();
    }
    // With 640 units of room, columns that need 800 are multiplied by 0.8, so one of 100 becomes
    // 80 and the last column gets 160. Columns that need 500 keep their widths and leave 300.
    const qreal room = kPageWidth * 0.8;
    if (total > room) {
        for (qreal& w : widths) w *= room / total;
        total = room;
    }
    widths.push_back(kPageWidth - total);
    return widths;
}

// A row of cells; a cell's text that does not fit is cut with an ellipsis, or, in the header
// (two rows high), wrapped at its spaces.
void tableRow(QPainter& painter, qreal y, const std::vector<qreal>& widths,
              const QStringList& cells, bool header = false) {
    // Taken from the painter's current font, so the caller has to set the font before calling.
    const QFontMetricsF metrics(painter.font(), painter.device());
    qreal x = 0;
    for (size_t column = 0; column < widths.size(); ++column) {
        const QRectF cell(x + 4, y, widths[column] - 8, header ? 2 * kRowHeight : kRowHeight);
        // value() gives an empty text past the end of the list, so a short row leaves blank cells.
        const QString text = cells.value(static_cast<int>(column));
        const int align = (column == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
        if (header)
            painter.drawText(cell, align | Qt::TextWordWrap, text);
        else
            painter.drawText(cell, align, metrics.elidedText(text, Qt::ElideRight, cell.width()));
        x += widths[column];
    }
}

void classTable(PagePainter& pages, GameKind kind, const QAbstractItemModel& table) {
    QPainter& painter = pages.painter();
    qreal y = pages.heading(0, QStringLiteral("Class Progress: %1").arg(gameTitle(kind)), 20);
    y = pages.lines(y,
                    {QStringLiteral("%1 children, printed %2")
                         .arg(table.rowCount())
                         .arg(shortDate(QDateTime::currentDateTime()))},
                    12, Qt::darkGray);
    y += 8;
    painter.setFont(pageFont(11));
    // Worked out once for the whole table, so the columns keep their places from page to page. The
    // header is measured in bold, as it is drawn.
    const std::vector<qreal> widths =
        columnWidths(table, QFontMetricsF(painter.font(), painter.device()),
                     QFontMetricsF(pageFont(11, true), painter.device()));
    QStringList header;
    for (int column = 0; column < table.columnCount(); ++column)
        header << table.headerData(column, Qt::Horizontal).toString();

    // Draws the shaded header and returns the y below it. It leaves the normal 11 font set, which
    // the rows need both after the bold header and after a footer has changed the font.
    const auto headerRow = [&](qreal top) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xdd, 0xe6, 0xf0));
        painter.drawRect(QRectF(0, top, kPageWidth, 2 * kRowHeight));
        painter.setFont(pageFont(11, true));
        painter.setPen(Qt::black);
        tableRow(painter, top, widths, header, true);
        painter.setFont(pageFont(11));
        return top + 2 * kRowHeight;
    };
    y = headerRow(y);
    for (int row = 0; row < table.rowCount(); ++row) {
        // The test comes before the row is drawn, so a row is never split or run into the footer;
        // the new page repeats the header.
        if (y + kRowHeight > pages.bottom()) {
            pages.newPage();
            y = headerRow(0);
        }
        // The shading goes by the row's number in the table, not its place on the page.
        if (row % 2 == 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xf4, 0xf6, 0xf8));
            painter.drawRect(QRectF(0, y, kPageWidth, kRowHeight));
        }
        // The shading turns the pen off, and text drawn without a pen does not appear.
        painter.setPen(Qt::black);
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.index(row, column).data().toString();
        tableRow(painter, y, widths, cells);
        y += kRowHeight;
    }
}

// The class as a whole: children × sounds in the window's order, then the class's confusions and
// its weeks.
void classPage(PagePainter& pages, GameKind kind, const ClassTableModel& model) {
    QPainter& painter = pages.painter();
    const Vocabulary& words = vocabulary(kind);
    SoundGridModel grid;
    // Takes the full model, not the proxy, so children filtered out of the table are still in this
    // grid.
    grid.setClass(model);
    qreal y =
        pages.heading(0, QStringLiteral("Children × sounds: right first time, times asked"), 16);
    const int columns = grid.columnCount();
    const qreal nameWidth = 200;
    // The sounds share the 600 units beside the names: 12 sounds would get 50 each. The max avoids
    // a division by zero when there is only the name column.
    const qreal cellWidth = (kPageWidth - nameWidth) / std::max(1, columns - 1);
    painter.setFont(pageFont(11, true));
    painter.setPen(Qt::black);
    for (int c = 0; c < columns; ++c)
        painter.drawText(QRectF(c == 0 ? 0 : nameWidth + (c - 1) * cellWidth, y,
                                c == 0 ? nameWidth : cellWidth, kRowHeight),
                         (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                         grid.headerData(c, Qt::Horizontal).toString());
    y += kRowHeight;
    painter.setFont(pageFont(11));
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (y + kRowHeight > pages.bottom()) {
            pages.newPage();
            y = 0;
        }
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(4, y, nameWidth - 8, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(grid.index(r, 0).data().toString(), Qt::ElideRight, nameWidth - 8));
        for (int c = 1; c < columns; ++c) {
            // Two units less each way leave a thin gap between the coloured cells.
            const QRectF cell(nameWidth + (c - 1) * cellWidth, y, cellWidth - 2, kRowHeight - 2);
            const QVariant background = grid.index(r, c).data(Qt::BackgroundRole);
            painter.setPen(Qt::NoPen);
            // A cell without a background colour is painted white.
            painter.setBrush(background.isValid() ? background.value<QColor>() : QColor(Qt::white));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.drawText(cell, Qt::AlignCenter, grid.cellText(r, c));
        }
        y += kRowHeight;
    }
    // The sum over the whole class lets confusionLines tell a class without recorded games from
    // one without wrong choices.
    int recorded = 0;
    for (int row = 0; row < model.rowCount(); ++row) recorded += model.summary(row).recordedGames;
    pages.newPage();
    y = pages.heading(0, QStringLiteral("The class's wrong choices, most frequent first"), 16);
    y = pages.lines(y, confusionLines(figures::confusions(words, model.roster()), recorded, 12), 12,
                    Qt::black) +
        10;
    const std::vector<figures::WeekFigures> weeks = figures::weeklyTrend(words, model.roster());
    const std::unique_ptr<QChart> skill =
        makeSkillTrendChart(weeks, QStringLiteral("The class, how well, week by week"));
    paintChart(painter, *skill, QRectF(0, y, kPageWidth, 300));
    y += 310;
    const std::unique_ptr<QChart> play =
        makePlayTrendChart(weeks, QStringLiteral("The class, how much, week by week"));
    // Takes 300 units, or what is left above the footer if that is less.
    paintChart(painter, *play, QRectF(0, y, kPageWidth, std::min<qreal>(300, pages.bottom() - y)));
}

// Draws one child from the top of a page that the caller has already started. The attention and
// note lines take room only when there is something to say, so what follows moves up without them.
void childPage(PagePainter& pages, const Vocabulary& vocabulary, const PlayerGames& player,
               const PlayerSummary& summary, const QStringList& attention) {
    QPainter& painter = pages.painter();
    qreal y = pages.heading(0, QString::fromStdString(player.name), 20);
    const QColor warning(0xa0, 0x30, 0x10);
    if (!attention.isEmpty())
        y = pages.lines(
            y, {QStringLiteral("Needs attention: %1").arg(attention.join(QStringLiteral("; ")))},
            12, warning);
    if (!player.note.empty())
        y = pages.lines(y,
                        {QStringLiteral("Not every file could be read: %1")
                             .arg(QString::fromStdString(player.note))},
                        12, warning);
    y = pages.lines(y, childFacts(vocabulary, summary), 13, Qt::black) + 6;
    // At most four confusions, joined into one paragraph that wraps as a whole.
    y = pages.lines(
            y,
            {QStringLiteral("Wrong choices: ") +
             confusionLines(figures::confusions(vocabulary, player), summary.recordedGames, 4)
                 .join(QStringLiteral("; "))},
            12, Qt::black) +
        6;
    // A child without games gets no chart, and the word grid moves up into its place.
    if (summary.gamesPlayed > 0) {
        const std::unique_ptr<QChart> chart = makeSkillTrendChart(
            figures::weeklyTrend(vocabulary, player), QStringLiteral("How well, week by week"));
        paintChart(painter, *chart, QRectF(0, y, kPageWidth, 280));
        y += 290;
    }
    y = pages.heading(y, QStringLiteral("Words of the game"), 14);
    // heading() has left a bold 14 font behind. The layout is measured with the painter's font, so
    // the normal one has to be set before it is worked out.
    painter.setFont(pageFont(11));
    const WordCounts counts = WordCounts::of(vocabulary, player);
    const WordGridLayout layout = layoutWordGrid(
        vocabulary, counts, QFontMetricsF(painter.font(), painter.device()), kPageWidth);
    paintWordGrid(painter, QPointF(0, y), layout, vocabulary, counts);
}
}  // namespace

// Returns false, with nothing drawn, when the device cannot be painted on. newPage is called
// before a part and not after it, so the report does not end in a blank page.
bool printClass(QPagedPaintDevice& device, GameKind kind, const ClassTableModel& model,
                const QSortFilterProxyModel& shown) {
    PagePainter pages(device, kind);
    if (!pages.begin()) return false;
    classTable(pages, kind, shown);
    pages.newPage();
    classPage(pages, kind, model);
    const Vocabulary& words = vocabulary(kind);
    for (int row = 0; row < shown.rowCount(); ++row) {
        pages.newPage();
        // The model counts children in its own order, so the shown row has to be translated: after
        // sorting, the first row shown may be the model's fourth. Using the row directly would
        // print another child's page.
        const int source = shown.mapToSource(shown.index(row, 0)).row();
        childPage(pages, words, model.player(source), model.summary(source),
                  model.attention(source));
    }
    pages.end();
    return true;
}

// Returns an empty string on success and otherwise a message to show. QSaveFile writes to a
// temporary file and replaces the one at path only in commit, so an earlier PDF survives when a
// step before that fails.
QString savePdf(const QString& path, GameKind kind, const ClassTableModel& model,
                const QSortFilterProxyModel& shown) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("Class Progress: %1").arg(gameTitle(kind)));
        pdf.setCreator(QStringLiteral("Lexova"));
        // Sets how fine the drawing is, not its layout: PagePainter scales its 800 units to
        // whatever width results. Resolution, page size and margins have to be set before
        // printClass starts painting.
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        if (!printClass(pdf, kind, model, shown))
            return QStringLiteral("The PDF could not be drawn.");
    }
    // The block above has ended, so the writer no longer uses the file when commit closes it and
    // puts it in place.
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace lexova::classview
