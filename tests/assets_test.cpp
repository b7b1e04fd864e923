// Checks that every picture the windows ask for is shipped with the size they expect, and that the
// town map agrees with the board: one colour per square kind, roads exactly where squares are joined.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <map>
#include <optional>

#include "core/board.h"

namespace {

QString GifDir() {
    return QDir(qEnvironmentVariable("GLIMROW_ASSET_DIR")).filePath("gif");
}
QString UiDir() {
    return QDir(QStringLiteral(GLIMROW_SOURCE_DIR)).filePath("assets/ui");
}

// The pad of a square is probed left of its middle, where the piece standing on it leaves it visible.
QPoint PadProbe(int column, int row) {
    return QPoint(64 * column + 112 - 18, 64 * row + 24);
}

// A road between a cell and its right or lower neighbour is probed halfway between them, off the centre line.
QPoint RoadProbe(int column, int row, int dir) {
    return dir == glimrow::kRight ? QPoint(64 * column + 144, 64 * row + 24 + 6)
                                  : QPoint(64 * column + 112 + 6, 64 * row + 56);
}

std::optional<glimrow::Square> SquareAt(int column, int row) {
    for (const glimrow::Square& s : glimrow::SquareTable()) {
        if (s.column == column && s.row == row) return s;
    }
    return std::nullopt;
}

}  // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizes_data();
    void picturesHaveTheirSizes();
    void mapColoursEachKindAlike();
    void mapHasRoadsExactlyWhereSquaresAreJoined();
};

void AssetsTest::picturesHaveTheirSizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("clearCorner");  // stands on the board with a transparent background

    const QSize portrait(110, 180);
    for (int face = 1; face <= 4; ++face) {
        for (const char* expression : {"a", "b", "c"}) {
            const QString name = QString("chara%1%2.gif").arg(face).arg(expression);
            QTest::newRow(qPrintable(name)) << QDir(GifDir()).filePath(name) << portrait << true;
        }
        const QString face_name = QString("face%1.png").arg(face);
        QTest::newRow(qPrintable(face_name)) << QDir(UiDir()).filePath(face_name) << portrait << true;
        const QString koma = QString("koma%1.png").arg(face);
        QTest::newRow(qPrintable(koma)) << QDir(UiDir()).filePath(koma) << QSize(32, 64) << true;
    }
    for (int n : {5, 6, 7, 8, 9, 10, 11, 12, 15, 17, 18, 19, 20, 21, 22, 23}) {
        const QString name = QString("chara%1.gif").arg(n);
        QTest::newRow(qPrintable(name)) << QDir(GifDir()).filePath(name) << portrait << true;
    }
    for (int n = 1; n <= 6; ++n) {
        const QString name = QString("sai%1.png").arg(n);
        QTest::newRow(qPrintable(name)) << QDir(UiDir()).filePath(name) << QSize(32, 32) << false;
    }
    for (const char* name : {"arrow_up.png", "arrow_right.png", "arrow_down.png", "arrow_left.png"}) {
        QTest::newRow(name) << QDir(UiDir()).filePath(name) << QSize(32, 32) << true;
    }
    QTest::newRow("map.png") << QDir(UiDir()).filePath("map.png") << QSize(992, 608) << false;
    QTest::newRow("title.png") << QDir(UiDir()).filePath("title.png") << QSize(400, 200) << false;
    QTest::newRow("icon.png") << QDir(UiDir()).filePath("icon.png") << QSize(64, 64) << false;
}

void AssetsTest::picturesHaveTheirSizes() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, clearCorner);
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
    QCOMPARE(image.size(), size);
    if (clearCorner) {
        QVERIFY2(image.hasAlphaChannel(), qPrintable(path));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
}

void AssetsTest::mapColoursEachKindAlike() {
    const QImage map(QDir(UiDir()).filePath("map.png"));
    QVERIFY(!map.isNull());
    std::map<int, QRgb> kindColour;
    for (const glimrow::Square& s : glimrow::SquareTable()) {
        const QRgb here = map.pixel(PadProbe(s.column, s.row));
        const auto [it, first] = kindColour.emplace(s.kind, here);
        QVERIFY2(first || it->second == here,
                 qPrintable(QString("square at column %1, row %2 is %3, others of its kind %4")
                                .arg(s.column)
                                .arg(s.row)
                                .arg(QColor(here).name(), QColor(it->second).name())));
    }
    QCOMPARE(kindColour.size(), size_t{4});
    QSet<QRgb> distinct;
    for (const auto& [kind, colour] : kindColour) distinct.insert(colour);
    QCOMPARE(distinct.size(), 4);

    // A cell without a square must not look like one.
    for (int r = 0; r < glimrow::kBoardRows; ++r) {
        for (int c = 0; c < glimrow::kBoardColumns; ++c) {
            if (SquareAt(c, r)) continue;
            QVERIFY2(!distinct.contains(map.pixel(PadProbe(c, r))),
                     qPrintable(QString("empty cell at column %1, row %2 has a square's colour").arg(c).arg(r)));
        }
    }
}

void AssetsTest::mapHasRoadsExactlyWhereSquaresAreJoined() {
    const QImage map(QDir(UiDir()).filePath("map.png"));
    QVERIFY(!map.isNull());
    // The road colour is whatever the start square's road to the right is painted in.
    const glimrow::Square start = *glimrow::FindSquare(glimrow::kStartMapx, glimrow::kStartMapy);
    QVERIFY(start.open[glimrow::kRight]);
    const QRgb road = map.pixel(RoadProbe(start.column, start.row, glimrow::kRight));

    int roads = 0, openEnds = 0;
    for (const glimrow::Square& s : glimrow::SquareTable()) openEnds += std::count(s.open.begin(), s.open.end(), true);
    for (int r = 0; r < glimrow::kBoardRows; ++r) {
        for (int c = 0; c < glimrow::kBoardColumns; ++c) {
            for (int dir : {glimrow::kRight, glimrow::kDown}) {
                const int c2 = c + (dir == glimrow::kRight ? 1 : 0), r2 = r + (dir == glimrow::kDown ? 1 : 0);
                if (c2 >= glimrow::kBoardColumns || r2 >= glimrow::kBoardRows) continue;
                const auto a = SquareAt(c, r), b = SquareAt(c2, r2);
                const bool joined = a && b && a->open[dir] && b->open[glimrow::Opposite(dir)];
                roads += joined;
                const bool painted = map.pixel(RoadProbe(c, r, dir)) == road;
                QVERIFY2(painted == joined, qPrintable(QString("column %1, row %2 %3: road %4, board %5")
                                                           .arg(c)
                                                           .arg(r)
                                                           .arg(dir == glimrow::kRight ? "right" : "down")
                                                           .arg(painted)
                                                           .arg(joined)));
            }
        }
    }
    QCOMPARE(roads * 2, openEnds);
}

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
