// Checks that every picture the windows ask for is shipped with the size they expect and shows
// what it should (no two of a set alike, the possessions as on the shelves, the lit stage lit), and
// that the town map agrees with the board: one colour per square kind, roads exactly where squares
// are joined.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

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

// A picture's design-size file "name.ext" and the sharper "name@2x.ext" and "name@3x.ext" beside it.
QString AtScale(const QString& path, int scale) {
    if (scale == 1) return path;
    QString scaled = path;
    return scaled.insert(path.lastIndexOf('.'), QString("@%1x").arg(scale));
}

// One row for each scale a picture is shipped at, each at its scale's size.
void AddAtEveryScale(const QString& name, const QString& path, QSize size, bool clearCorner) {
    for (int scale = 1; scale <= 3; ++scale) {
        const QString row = scale == 1 ? name : AtScale(name, scale);
        QTest::newRow(qPrintable(row)) << AtScale(path, scale) << size * scale << clearCorner;
    }
}

}  // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizes_data();
    void picturesHaveTheirSizes();
    void sharperPicturesShowTheDesignSizePicture_data() { picturesHaveTheirSizes_data(); }
    void sharperPicturesShowTheDesignSizePicture();
    void sharperPicturesAreNotEnlargedOnes_data() { picturesHaveTheirSizes_data(); }
    void sharperPicturesAreNotEnlargedOnes();
    void picturesOfOneSetAreAllDifferent_data();
    void picturesOfOneSetAreAllDifferent();
    void possessionPicturesAreTheShelfPictures();
    void litStageIsBrighterThanUnlitStage();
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
            AddAtEveryScale(name, QDir(GifDir()).filePath(name), portrait, true);
        }
        const QString face_name = QString("face%1.png").arg(face);
        AddAtEveryScale(face_name, QDir(UiDir()).filePath(face_name), portrait, true);
        const QString koma = QString("koma%1.png").arg(face);
        AddAtEveryScale(koma, QDir(UiDir()).filePath(koma), QSize(32, 64), true);
    }
    for (int n = 5; n <= 28; ++n) {
        const QString name = QString("chara%1.gif").arg(n);
        AddAtEveryScale(name, QDir(GifDir()).filePath(name), portrait, true);
    }
    for (int n = 1; n <= 8; ++n) {
        const QString name = QString("shop%1.gif").arg(n);
        AddAtEveryScale(name, QDir(GifDir()).filePath(name), QSize(300, 200), false);
    }
    for (int n = 1; n <= 44; ++n) {
        if (n == 11) continue;  // the cap is sold nowhere, so it has no shelf picture
        const QString name = QString("item%1.gif").arg(n);
        AddAtEveryScale(name, QDir(GifDir()).filePath(name), QSize(150, 150), true);
    }
    for (int n = 1; n <= 34; ++n) {
        const QString name = QString("possession%1.png").arg(n);
        AddAtEveryScale(name, QDir(UiDir()).filePath(name), QSize(150, 150), true);
    }
    for (const char* name : {"stage_dark.png", "stage_light.png"}) {
        AddAtEveryScale(name, QDir(UiDir()).filePath(name), QSize(110, 250), false);
    }
    for (int n = 1; n <= 6; ++n) {
        const QString name = QString("sai%1.png").arg(n);
        AddAtEveryScale(name, QDir(UiDir()).filePath(name), QSize(32, 32), false);
    }
    for (const char* name : {"arrow_up.png", "arrow_right.png", "arrow_down.png", "arrow_left.png"}) {
        AddAtEveryScale(name, QDir(UiDir()).filePath(name), QSize(32, 32), true);
    }
    AddAtEveryScale("map.png", QDir(UiDir()).filePath("map.png"), QSize(992, 608), false);
    AddAtEveryScale("title.png", QDir(UiDir()).filePath("title.png"), QSize(400, 200), false);
    AddAtEveryScale("icon.png", QDir(UiDir()).filePath("icon.png"), QSize(64, 64), false);
    for (const char* name : {"notice_info.png", "notice_question.png"}) {
        AddAtEveryScale(name, QDir(UiDir()).filePath(name), QSize(32, 32), true);
    }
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
        // Something stands on the clear background: a figure, not an empty frame.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 0;
        }
        QVERIFY2(opaque * 5 > image.width() * image.height(), qPrintable(path));
    }
}

namespace {

// A small colour thumbnail over white, to compare pictures by what they show.
// A picture with its transparent parts white; every pixel of a sharper ("@2x") file counts, not the design
// size its name gives it.
QImage OverWhite(QImage image) {
    if (image.isNull()) return image;
    image.setDevicePixelRatio(1);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

QImage Thumbnail(const QString& path) {
    const QImage flat = OverWhite(QImage(path));
    if (flat.isNull()) return flat;
    return flat.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Mean difference per colour channel of two thumbnails, 0 (alike) to 255.
double Difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (a.width() * a.height() * 3);
}

}  // namespace

void AssetsTest::picturesOfOneSetAreAllDifferent_data() {
    QTest::addColumn<QStringList>("paths");
    QStringList people, shops, goods;
    for (int n = 5; n <= 28; ++n) people << QDir(GifDir()).filePath(QString("chara%1.gif").arg(n));
    for (int n = 1; n <= 8; ++n) shops << QDir(GifDir()).filePath(QString("shop%1.gif").arg(n));
    for (int n = 1; n <= 44; ++n) {
        if (n != 11) goods << QDir(GifDir()).filePath(QString("item%1.gif").arg(n));
    }
    goods << QDir(UiDir()).filePath("possession11.png");
    QTest::newRow("people met on squares") << people;
    QTest::newRow("shop fronts") << shops;
    QTest::newRow("goods") << goods;
}

void AssetsTest::picturesOfOneSetAreAllDifferent() {
    QFETCH(QStringList, paths);
    std::vector<QImage> thumbs;
    for (const QString& path : paths) {
        thumbs.push_back(Thumbnail(path));
        QVERIFY2(!thumbs.back().isNull(), qPrintable(path));
    }
    for (size_t i = 0; i < thumbs.size(); ++i) {
        for (size_t j = i + 1; j < thumbs.size(); ++j) {
            const double d = Difference(thumbs[i], thumbs[j]);
            QVERIFY2(d > 2.0, qPrintable(QString("%1 and %2 look alike (%3)").arg(paths[i], paths[j]).arg(d)));
        }
    }
}

void AssetsTest::sharperPicturesShowTheDesignSizePicture() {
    QFETCH(QString, path);
    QString design = path;
    design.remove("@2x").remove("@3x");
    if (design == path) return;
    // Painted anew at the larger size, it shows what the design size shows, where it shows it: brought
    // down to the design size it is the design-size picture but for the rounding of edges.
    const QImage plain = OverWhite(QImage(design));
    const QImage sharp = OverWhite(QImage(path)).scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(!sharp.isNull() && !plain.isNull(), qPrintable(path));
    const double d = Difference(sharp, plain);
    QVERIFY2(d < 3, qPrintable(QString("%1: %2").arg(path).arg(d)));
}

namespace {

// How much a picture changes from pixel to pixel: the mean squared step in grey between neighbours. An
// edge drawn sharp is one large step; the same edge enlarged smoothly is several small ones, which count less.
double Detail(const QImage& image) {
    double sum = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const int here = qGray(image.pixel(x, y));
            const int right = qGray(image.pixel(x + 1, y)) - here, below = qGray(image.pixel(x, y + 1)) - here;
            sum += right * right + below * below;
        }
    }
    return sum / (image.width() * image.height());
}

// The share of scale x scale blocks, starting at `offset`, whose pixels are not all alike. A picture
// enlarged pixel by pixel has none on the blocks each design pixel became, and many one pixel beside them.
double MixedBlocks(const QImage& image, int scale, int offset) {
    int mixed = 0, blocks = 0;
    for (int y = offset; y + scale <= image.height(); y += scale) {
        for (int x = offset; x + scale <= image.width(); x += scale) {
            const QRgb first = image.pixel(x, y);
            bool alike = true;
            for (int dy = 0; dy < scale && alike; ++dy) {
                for (int dx = 0; dx < scale && alike; ++dx) alike = image.pixel(x + dx, y + dy) == first;
            }
            mixed += !alike;
            ++blocks;
        }
    }
    return blocks == 0 ? 0 : double(mixed) / blocks;
}

}  // namespace

void AssetsTest::sharperPicturesAreNotEnlargedOnes() {
    QFETCH(QString, path);
    QString design = path;
    design.remove("@2x").remove("@3x");
    if (design == path) return;
    const int scale = path.contains("@3x") ? 3 : 2;
    const QImage sharp = OverWhite(QImage(path));
    const QImage enlarged =
        OverWhite(QImage(design)).scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Painted at its size, it has the sharp edges a smooth enlargement of the design size lacks ...
    const double detail = Detail(sharp) / Detail(enlarged);
    QVERIFY2(detail > 1.4,
             qPrintable(QString("%1 is no sharper than the design size enlarged (%2)").arg(path).arg(detail)));
    // ... and is not made of the design size's pixels each repeated.
    const double aligned = MixedBlocks(sharp, scale, 0), beside = MixedBlocks(sharp, scale, 1);
    QVERIFY2(
        aligned > 0.5 * beside,
        qPrintable(QString("%1 looks enlarged pixel by pixel (%2 against %3)").arg(path).arg(aligned).arg(beside)));
}

void AssetsTest::possessionPicturesAreTheShelfPictures() {
    // The possessions window shows each good as the shelves do: possession n must be nearest to
    // item n of all the shelf pictures.
    std::map<int, QImage> shelf;
    for (int n = 1; n <= 44; ++n) {
        if (n != 11) shelf[n] = Thumbnail(QDir(GifDir()).filePath(QString("item%1.gif").arg(n)));
    }
    for (int n = 1; n <= 34; ++n) {
        if (n == 11) continue;
        const QImage mine = Thumbnail(QDir(UiDir()).filePath(QString("possession%1.png").arg(n)));
        QVERIFY(!mine.isNull());
        int nearest = 0;
        double best = 1e9;
        for (const auto& [item, thumb] : shelf) {
            const double d = Difference(mine, thumb);
            if (d < best) best = d, nearest = item;
        }
        QVERIFY2(nearest == n, qPrintable(QString("possession%1.png looks like item%2.gif").arg(n).arg(nearest)));
        QVERIFY2(best < 3.0, qPrintable(QString("possession%1.png differs from its shelf picture").arg(n)));
    }
}

void AssetsTest::litStageIsBrighterThanUnlitStage() {
    // Only the part of the stage the ending window shows counts: below its top 48 rows, and the
    // strips beside the player's portrait.
    auto brightness = [](const QImage& stage) {
        double sum = 0;
        int count = 0;
        for (int y = 48; y < stage.height(); ++y) {
            for (int x = 0; x < stage.width(); ++x) {
                if (y >= 72 && x >= 20 && x < 90) continue;
                sum += qGray(stage.pixel(x, y));
                ++count;
            }
        }
        return sum / count;
    };
    const QImage dark(QDir(UiDir()).filePath("stage_dark.png"));
    const QImage light(QDir(UiDir()).filePath("stage_light.png"));
    QVERIFY(!dark.isNull() && !light.isNull());
    QVERIFY2(brightness(light) > brightness(dark) * 2,
             qPrintable(QString("lit %1, unlit %2").arg(brightness(light)).arg(brightness(dark))));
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
