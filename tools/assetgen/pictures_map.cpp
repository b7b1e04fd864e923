// Paints the town map from the board table: a road between two squares exactly where both are
// open toward each other, a coloured pad with an icon on every square, and a town around them.
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "assetgen/pictures_kit.h"
#include "assetgen/pictures_parts.h"
#include "core/board.h"

namespace assetgen {

namespace {

using glimrow::kBoardColumns;
using glimrow::kBoardRows;
using glimrow::Square;

// These are design pixels. PaintMap multiplies them by OutputScale for the picture, while Ground
// and the water mask stay at this size.
constexpr int kMapWidth = 992;
constexpr int kMapHeight = 608;
constexpr qreal kPad = 46;          // side of a square's pad; the piece covers its middle 32 pixels
constexpr qreal kRoadWidth = 20;    // asphalt
// The kerb is 8 wider than the asphalt, which leaves 4 pixels of pavement on each side.
constexpr qreal kKerbWidth = 28;    // asphalt and pavement
constexpr qreal kWaterCourse = 12;  // the canal

const QColor kGrass(163, 214, 112);
const QColor kAsphalt(118, 122, 134);
const QColor kPavement(236, 228, 206);
const QColor kWater(84, 178, 232);
const QColor kSand(246, 224, 160);

// Where the piece stands on the square in column c, row r: the pad is centred there.
QPointF CentreOf(int column, int row) {
    // Squares are 64 design pixels apart. Column 0, row 0 centres at (112, 24), and column 3, row
    // 2 at (64*3+112, 64*2+24) = (304, 152).
    return QPointF(64 * column + 112, 64 * row + 24);
}

const Square* SquareAt(int column, int row) {
    // This is a linear search of the whole table. It returns null for a cell with no square, which
    // RoadsOfBoard treats as a dead end.
    for (const Square& s : glimrow::SquareTable()) {
        if (s.column == column && s.row == row) return &s;
    }
    return nullptr;
}

struct Road {
    QPointF from, to;
};

// Roads run right and down from each square to the next one when both ends are open to each other.
std::vector<Road> RoadsOfBoard() {
    std::vector<Road> roads;
    for (const Square& s : glimrow::SquareTable()) {
        // Only right and down are tried, so each neighbouring pair is visited once from its left
        // or upper square and no road is added twice.
        for (int dir : {glimrow::kRight, glimrow::kDown}) {
            if (!s.open[dir]) continue;
            const int c = s.column + (dir == glimrow::kRight ? 1 : 0);
            const int r = s.row + (dir == glimrow::kDown ? 1 : 0);
            const Square* next = SquareAt(c, r);
            // Both ends must agree. A square open to the right whose right neighbour is not open
            // in the Opposite direction gets no road there.
            if (next == nullptr || !next->open[glimrow::Opposite(dir)]) continue;
            roads.push_back({CentreOf(s.column, s.row), CentreOf(c, r)});
        }
    }
    return roads;
}

// Things of the town, drawn back to front by the line they stand on.
struct Prop {
    enum Kind { kHouse, kTree, kFlowers, kGlyph } kind;
    QRectF box;       // footprint on the map
    QString glyph;    // for kGlyph
    // The paint functions reduce variant modulo their palette sizes, so any non-negative value is
    // accepted.
    int variant = 0;  // colour scheme of houses and trees
};

// The lake in the park by the eastern crossroads and the canal from it to the sea.
QPainterPath LakePath() {
    QPainterPath lake;
    lake.moveTo(676, 262);
    lake.cubicTo(670, 214, 716, 196, 748, 206);
    lake.cubicTo(786, 218, 790, 262, 778, 298);
    lake.cubicTo(768, 334, 742, 360, 712, 352);
    lake.cubicTo(680, 344, 680, 300, 676, 262);
    lake.closeSubpath();
    return lake;
}

QPainterPath CanalCourse() {
    QPainterPath canal;
    canal.moveTo(752, 340);
    canal.cubicTo(770, 370, 784, 384, 784, 408);
    canal.cubicTo(784, 440, 752, 450, 752, 480);
    // The canal runs to the bottom edge, where the sea path also lies, so it reads as flowing into
    // the sea.
    canal.lineTo(752, kMapHeight);
    return canal;
}

QPainterPath SeaPath() {
    QPainterPath sea;
    // The path starts and ends 2 pixels beyond the bottom and right edges, so antialiasing leaves
    // no grass seam along the border.
    sea.moveTo(700, kMapHeight + 2);
    sea.cubicTo(730, 580, 780, 560, 840, 556);
    sea.cubicTo(900, 552, 950, 530, kMapWidth + 2, 520);
    sea.lineTo(kMapWidth + 2, kMapHeight + 2);
    sea.closeSubpath();
    return sea;
}

QPainterPath BeachPath() {
    QPainterPath beach;
    // The beach starts further left and rises higher than the sea (486 against 520 at the right
    // edge). A strip of sand therefore stays visible above the water.
    beach.moveTo(664, kMapHeight + 2);
    beach.cubicTo(676, 540, 720, 512, 800, 510);
    beach.cubicTo(870, 508, 930, 498, kMapWidth + 2, 486);
    beach.lineTo(kMapWidth + 2, kMapHeight + 2);
    beach.closeSubpath();
    return beach;
}

// The amusement park between the northern roads.
const QRectF kFairground(196, 124, 216, 136);

void PaintGround(QPainter& p) {
    p.fillRect(QRectF(0, 0, kMapWidth, kMapHeight), kGrass);
    // Soft patches so the grass is not one flat colour.
    std::mt19937 rng(7);
    for (int i = 0; i < 160; ++i) {
        const qreal x = rng() % kMapWidth, y = rng() % kMapHeight;
        // The radii range from 14 to 43, and the ellipses are 0.7 as tall as they are wide.
        const qreal r = 14 + rng() % 30;
        QColor c = (i % 2) ? kGrass.lighter(106) : kGrass.darker(104);
        c.setAlpha(120);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), r, r * 0.7);
    }
    // Tiny grass strokes.
    p.setPen(QPen(kGrass.darker(114), 0.8));
    // The same generator carries on after the patches, so changing the patch count moves every
    // stroke too.
    for (int i = 0; i < 900; ++i) {
        const qreal x = rng() % kMapWidth, y = rng() % kMapHeight;
        p.drawLine(QPointF(x, y), QPointF(x + 1.2, y - 2.2));
    }
}

void PaintFairgroundGround(QPainter& p) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 236, 190));
    p.drawRoundedRect(kFairground, 18, 18);
    // Coloured tiles in rings, like a fairground square.
    p.setClipRect(kFairground.adjusted(2, 2, -2, -2));
    const QPointF hub(kFairground.center().x() + 30, kFairground.top() + 56);
    // The rings are drawn largest first, so each smaller ellipse covers the middle of the one
    // before and leaves alternating bands. Ring 5 has radii 90 by 70.
    for (int ring = 5; ring >= 1; --ring) {
        p.setBrush(ring % 2 ? QColor(255, 214, 170) : QColor(252, 236, 200));
        p.drawEllipse(hub, ring * 18.0, ring * 14.0);
    }
    p.restore();
    // White picket fence.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::DotLine, Qt::RoundCap));
    p.drawRoundedRect(kFairground.adjusted(-3, -3, 3, 3), 20, 20);
}

void PaintWater(QPainter& p) {
    p.save();
    p.setPen(Qt::NoPen);
    // Sand is laid under the beach, the lake and the canal before any water. The 8-pixel pen gives
    // the lake 4 pixels of shore, and the canal pen 6 wider gives 3 on each side.
    p.setBrush(kSand);
    p.drawPath(BeachPath());
    // Lake with a sandy shore.
    p.setBrush(kSand);
    p.setPen(QPen(kSand, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(LakePath());
    p.strokePath(CanalCourse(), QPen(kSand, kWaterCourse + 6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setPen(Qt::NoPen);
    // The gradient runs down from y 200 to y 360, which spans the lake's extent from about 196 to
    // 360.
    QLinearGradient deep(QPointF(0, 200), QPointF(0, 360));
    deep.setColorAt(0, kWater.lighter(112));
    deep.setColorAt(1, kWater.darker(110));
    p.setBrush(deep);
    p.drawPath(LakePath());
    p.strokePath(CanalCourse(), QPen(kWater, kWaterCourse, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    QLinearGradient sea(QPointF(0, 520), QPointF(0, kMapHeight));
    sea.setColorAt(0, kWater.lighter(108));
    sea.setColorAt(1, QColor(40, 120, 200));
    p.setBrush(sea);
    p.drawPath(SeaPath());
    // Ripples and surf.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& at : {QPointF(700, 250), QPointF(740, 300), QPointF(712, 322), QPointF(758, 236)}) {
        // Angles are in sixteenths of a degree, so each ripple is an arc from 20 to 160 degrees,
        // an upward bow.
        p.drawArc(QRectF(at.x() - 6, at.y() - 2, 12, 6), 20 * 16, 140 * 16);
    }
    for (const QPointF& at : {QPointF(800, 585), QPointF(860, 570), QPointF(930, 556), QPointF(960, 590),
                              QPointF(880, 598), QPointF(750, 600)}) {
        p.drawArc(QRectF(at.x() - 9, at.y() - 3, 18, 8), 20 * 16, 140 * 16);
    }
    p.setPen(QPen(QColor(255, 255, 255, 230), 2.4, Qt::SolidLine, Qt::RoundCap));
    // Translated 3 pixels up, the sea outline stroked in white becomes a surf line just above the
    // shore. restore undoes the shift.
    p.translate(0, -3);
    p.drawPath(SeaPath());
    p.restore();
}

void PaintRoads(QPainter& p, const std::vector<Road>& roads) {
    // Pavement first under all roads, then asphalt, then the centre dashes, so that crossings merge.
    p.save();
    for (const Road& r : roads) {
        p.setPen(QPen(kPavement, kKerbWidth, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(r.from, r.to);
    }
    for (const Road& r : roads) {
        // The darker pass is 4 narrower, so 2 pixels of light pavement remain at each outer edge.
        // The asphalt then leaves 2 darker pixels beside it.
        p.setPen(QPen(kPavement.darker(112), kKerbWidth - 4, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(r.from, r.to);
    }
    for (const Road& r : roads) {
        p.setPen(QPen(kAsphalt, kRoadWidth, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(r.from, r.to);
    }
    QPen dash(QColor(255, 255, 255, 220), 2, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths are in pen widths. At width 2 this is 6 pixels on and 5 off.
    dash.setDashPattern({3, 2.5});
    p.setPen(dash);
    for (const Road& r : roads) p.drawLine(r.from, r.to);
    p.restore();
}

// Railings wherever a road crosses water, read from the painted picture itself.
void PaintBridges(QPainter& p, const QImage& waterMask, const std::vector<Road>& roads) {
    p.save();
    QPen dash(QColor(255, 255, 255, 220), 2, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({3, 2.5});
    for (const Road& r : roads) {
        // Every road joins squares 64 pixels apart, so one step is one design pixel. across is a
        // perpendicular of kKerbWidth/2 + 1 = 15, just outside the pavement.
        const QPointF step = (r.to - r.from) / 64.0;
        const QPointF across(-step.y() * (kKerbWidth / 2 + 1), step.x() * (kKerbWidth / 2 + 1));
        int first = -1;
        for (int i = 0; i <= 64; ++i) {
            const QPoint at = (r.from + step * i).toPoint();
            const bool wet = qAlpha(waterMask.pixel(at)) > 0;
            if (wet && first < 0) first = i;
            // A wet run ends at the first dry sample or at the road's last sample. The bridge
            // extends 3 steps before and 2 after the run to cover the banks. Resetting first lets
            // one road cross water more than once.
            if ((!wet || i == 64) && first >= 0) {
                const QPointF a = r.from + step * (first - 3), b = r.from + step * (i + 2);
                // Over the deck 3 wider than the kerb, the asphalt and dashes are repainted so the
                // road continues across. Each railing is a dark line with a thin light core.
                p.setPen(QPen(QColor(214, 200, 176), kKerbWidth + 3, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(a, b);
                p.setPen(QPen(kAsphalt, kRoadWidth, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(a, b);
                p.setPen(dash);
                p.drawLine(a, b);
                for (int side : {-1, 1}) {
                    p.setPen(QPen(QColor(150, 96, 60), 3.4, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(a + across * side, b + across * side);
                    p.setPen(QPen(QColor(255, 246, 226), 1.4, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(a + across * side, b + across * side);
                }
                first = -1;
            }
        }
    }
    p.restore();
}

void PaintHouse(QPainter& p, const QRectF& b, int variant) {
    static const std::array<QColor, 6> roofs{QColor(226, 84, 72), QColor(70, 124, 214), QColor(240, 150, 48),
                                             QColor(98, 170, 84), QColor(160, 98, 196), QColor(120, 84, 64)};
    static const std::array<QColor, 3> walls{QColor(255, 250, 238), QColor(255, 236, 204), QColor(236, 240, 250)};
    // Roof and wall use variant % 6 and (variant / 3) % 3. Variants 0 to 17 give 18 distinct
    // pairs; for example, 7 gives roof 1 and wall 2.
    const QColor roof = roofs[variant % roofs.size()];
    const QColor wall = walls[(variant / 3) % walls.size()];
    const qreal w = b.width(), h = b.height();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 30, 60));
    p.drawRoundedRect(QRectF(b.left() + 3, b.bottom() - 4, w, 6), 3, 3);
    // The wall fills the lower 58%, inset by 8% on each side. The roof polygon drawn after it
    // covers the wall's top edge.
    const QRectF front(b.left() + w * 0.08, b.top() + h * 0.42, w * 0.84, h * 0.58);
    p.setPen(QPen(wall.darker(150), 0.8));
    p.setBrush(wall);
    p.drawRect(front);
    QPolygonF top;
    top << QPointF(b.left(), b.top() + h * 0.5) << QPointF(b.left() + w * 0.22, b.top())
        << QPointF(b.right() - w * 0.22, b.top()) << QPointF(b.right(), b.top() + h * 0.5);
    QLinearGradient shine(b.topLeft(), QPointF(b.left(), b.top() + h * 0.5));
    shine.setColorAt(0, roof.lighter(125));
    shine.setColorAt(1, roof);
    p.setPen(QPen(roof.darker(150), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(shine);
    p.drawPolygon(top);
    // Door and windows.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 98, 58));
    p.drawRect(QRectF(b.left() + w * 0.42, b.bottom() - h * 0.3, w * 0.16, h * 0.3));
    p.setBrush(QColor(150, 214, 250));
    p.drawRect(QRectF(b.left() + w * 0.18, b.bottom() - h * 0.32, w * 0.16, h * 0.14));
    p.drawRect(QRectF(b.right() - w * 0.34, b.bottom() - h * 0.32, w * 0.16, h * 0.14));
    p.restore();
}

void PaintTree(QPainter& p, const QRectF& b, int variant) {
    static const std::array<QColor, 4> leaves{QColor(64, 160, 72), QColor(48, 136, 84), QColor(96, 178, 64),
                                              QColor(246, 170, 196)};  // the last one is a cherry
    // Neighbourhood chooses the last colour one time in seven and otherwise picks one of the first
    // three.
    const QColor leaf = leaves[variant % leaves.size()];
    const qreal w = b.width(), h = b.height();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 30, 70));
    p.drawEllipse(QRectF(b.left() + w * 0.15, b.bottom() - 4, w * 0.8, 6));
    p.setBrush(QColor(130, 88, 52));
    // The trunk is drawn before the crown, so the crown hides its top.
    p.drawRect(QRectF(b.center().x() - w * 0.08, b.top() + h * 0.55, w * 0.16, h * 0.42));
    const QRectF crown(b.left(), b.top(), w, h * 0.72);
    // The highlight sits up and to the left of the crown's centre, and the gradient darkens toward
    // the lower right.
    QRadialGradient g(crown.center() - QPointF(w * 0.18, h * 0.16), w * 0.7);
    g.setColorAt(0, leaf.lighter(135));
    g.setColorAt(1, leaf.darker(108));
    p.setPen(QPen(leaf.darker(150), 0.8));
    p.setBrush(g);
    p.drawEllipse(crown);
    p.restore();
}

void PaintFlowers(QPainter& p, const QRectF& b, int variant) {
    static const std::array<QColor, 4> petals{QColor(255, 90, 120), QColor(255, 220, 60), QColor(255, 255, 255),
                                              QColor(190, 120, 255)};
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // Five dots run from 15% to 87% across the bed, alternating between 35% and 70% of its
        // height, each in the next petal colour.
        const QPointF at(b.left() + b.width() * (0.15 + 0.18 * i), b.top() + b.height() * ((i % 2) ? 0.35 : 0.7));
        p.setBrush(petals[(variant + i) % petals.size()]);
        p.drawEllipse(at, 1.8, 1.8);
    }
    p.restore();
}

void PaintProp(QPainter& p, const Prop& prop) {
    switch (prop.kind) {
        case Prop::kHouse:
            PaintHouse(p, prop.box, prop.variant);
            break;
        case Prop::kTree:
            PaintTree(p, prop.box, prop.variant);
            break;
        case Prop::kFlowers:
            PaintFlowers(p, prop.box, prop.variant);
            break;
        case Prop::kGlyph: {
            // Landmarks get a soft shadow so they stand on the ground.
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 70, 30, 60));
            p.drawEllipse(
                QRectF(prop.box.left() + prop.box.width() * 0.1, prop.box.bottom() - 4, prop.box.width() * 0.85, 6));
            p.restore();
            DrawEmoji(p, prop.glyph, prop.box);
            break;
        }
    }
}

// Landmarks placed by hand in the blocks that the roads leave free.
std::vector<Prop> Landmarks() {
    auto glyph = [](const char* g, qreal x, qreal y, qreal w, qreal h) {
        // Landmarks all use variant 0, since the glyph alone decides their look.
        return Prop{Prop::kGlyph, QRectF(x, y, w, h), QString::fromUtf8(g), 0};
    };
    // Some boxes start at or above the top edge, such as y -2. They are marked in Ground without a
    // Free check and clipped by the picture.
    return {
        // Fairground.
        glyph("🎡", 300, 122, 72, 72),
        glyph("🎢", 204, 190, 62, 52),
        glyph("🎪", 360, 204, 46, 40),
        glyph("🎠", 274, 212, 36, 36),
        glyph("🎈", 206, 132, 18, 26),
        glyph("🎈", 384, 130, 16, 24),
        // Shopping street and offices in the north.
        glyph("🏬", 456, 40, 70, 66),
        glyph("🏢", 466, 120, 54, 62),
        glyph("🏦", 592, 2, 44, 44),
        glyph("🏨", 650, 0, 46, 48),
        glyph("🏢", 708, -2, 44, 50),
        glyph("🏢", 770, 2, 40, 44),
        glyph("🗼", 900, 60, 56, 92),
        glyph("⛪", 828, 96, 46, 46),
        // School between the middle roads.
        glyph("🏫", 442, 234, 74, 68),
        // TV station and hospital in the southern block.
        glyph("🏢", 466, 372, 60, 62),
        glyph("📡", 528, 360, 40, 40),
        glyph("🏥", 560, 420, 52, 52),
        glyph("🏪", 262, 428, 44, 42),
        // The lake park and the beach.
        glyph("⛲", 836, 320, 30, 32),
        glyph("🦆", 700, 268, 20, 18),
        glyph("🦆", 724, 282, 14, 13),
        glyph("⛵", 880, 548, 34, 38),
        glyph("⛱️", 764, 500, 30, 34),
        glyph("⛱️", 930, 478, 28, 32),
        glyph("🏄", 950, 560, 28, 28),
        // Shrine in the south-west and the station square in the north-west.
        glyph("⛩️", 20, 400, 52, 46),
        glyph("🏣", 14, 22, 50, 48),
        glyph("🏟️", 930, 190, 58, 46),
    };
}

// What is already taken on the map: roads, pads, water and landmarks, with some room around.
class Ground {
public:
    // This is an 8-bit mask at design size, cleared to zero. Any non-zero byte means the spot is
    // taken.
    Ground() : taken_(kMapWidth, kMapHeight, QImage::Format_Alpha8) { taken_.fill(0); }

    QPainter& Painter() {
        // The painter begins lazily with no pen and a black brush, so Take fills exact rectangles.
        if (!painter_.isActive()) {
            painter_.begin(&taken_);
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(Qt::black);
        }
        return painter_;
    }
    bool Free(const QRectF& box) {
        // The painter is ended so the scan below reads finished drawing. The next Painter call
        // starts it again.
        if (painter_.isActive()) painter_.end();
        const QRect r = box.toAlignedRect();
        // A box may reach past the map by up to 8 at the left and right, 12 at the top and 4 at
        // the bottom. Only its part on the map is checked.
        if (r.left() < -8 || r.top() < -12 || r.right() >= kMapWidth + 8 || r.bottom() >= kMapHeight + 4) return false;
        for (int y = std::max(0, r.top()); y <= std::min(kMapHeight - 1, r.bottom()); ++y) {
            const uchar* line = taken_.constScanLine(y);
            for (int x = std::max(0, r.left()); x <= std::min(kMapWidth - 1, r.right()); ++x) {
                if (line[x]) return false;
            }
        }
        return true;
    }
    void Take(const QRectF& box) { Painter().drawRect(box); }

private:
    QImage taken_;
    QPainter painter_;
};

// Fills the free ground with houses, trees and flower beds, in a fixed pseudo-random order.
std::vector<Prop> Neighbourhood(Ground& ground) {
    std::vector<Prop> props;
    // With a fixed seed, the same town is built on every run and at every output scale.
    std::mt19937 rng(20241);
    std::vector<QPointF> spots;
    for (int y = -6; y < kMapHeight; y += 9) {
        // Candidate spots lie 9 pixels apart with 0 to 4 pixels of jitter. They start slightly
        // above and left of the map, so props can overhang those edges.
        for (int x = -4; x < kMapWidth; x += 9) spots.emplace_back(x + rng() % 5, y + rng() % 5);
    }
    // Shuffling lets spots claim ground in a scattered order instead of filling the map from the
    // top-left corner.
    std::shuffle(spots.begin(), spots.end(), rng);
    for (const QPointF& at : spots) {
        // Values 0 to 47 give a house, 48 to 95 a tree, and 96 to 99 a flower bed.
        const unsigned pick = rng() % 100;
        Prop prop{};
        if (pick < 48) {
            const qreal w = 24 + rng() % 9;
            prop = {Prop::kHouse, QRectF(at, QSizeF(w, w * 0.86)), {}, static_cast<int>(rng() % 18)};
        } else if (pick < 96) {
            const qreal w = 15 + rng() % 8;
            // The ternary draws rng() % 7 first and calls rng again only when that is not 0, so
            // the count of draws varies and moves every later pick.
            prop = {Prop::kTree, QRectF(at, QSizeF(w, w * 1.2)), {}, static_cast<int>(rng() % 7 == 0 ? 3 : rng() % 3)};
        } else {
            prop = {Prop::kFlowers, QRectF(at, QSizeF(14, 8)), {}, static_cast<int>(rng() % 4)};
        }
        // Free checks a box grown by 1, while Take marks a box shrunk inside the prop. Props may
        // then stand close together, yet they keep clear of the full-size areas marked in
        // PaintMap.
        if (!ground.Free(prop.box.adjusted(-1, -1, 1, 1))) continue;
        ground.Take(prop.box.adjusted(1, 2, -1, -1));
        props.push_back(prop);
    }
    return props;
}

void PaintPad(QPainter& p, const Square& s) {
    // icons is indexed by s.kind, so a kind must lie between 0 and 4.
    static const std::array<const char*, 5> icons{"", "💼", "⭐", "💗", "🛍️"};
    const QPointF c = CentreOf(s.column, s.row);
    const QRectF pad(c.x() - kPad / 2, c.y() - kPad / 2, kPad, kPad);
    const QColor colour = KindColour(s.kind);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 30, 90));
    // A dark offset copy gives the shadow. Next comes a white pad, a coloured inset 2.5 smaller,
    // then a white disc of radius 14.5 behind the 22-pixel icon.
    p.drawRoundedRect(pad.translated(1.5, 2.5), 12, 12);
    p.setPen(QPen(colour.darker(160), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(pad, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(pad.adjusted(2.5, 2.5, -2.5, -2.5), 10, 10);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c, 14.5, 14.5);
    p.restore();
    DrawEmoji(p, QString::fromUtf8(icons[s.kind]), QRectF(c.x() - 11, c.y() - 11, 22, 22));
}

}  // namespace

QColor KindColour(int kind) {
    switch (kind) {
        case glimrow::kJob:
            return QColor(52, 116, 222);
        case glimrow::kEvent:
            return QColor(255, 146, 28);
        case glimrow::kPickUp:
            return QColor(240, 84, 150);
        case glimrow::kShop:
            return QColor(46, 174, 86);
        default:
            // Any kind not listed gets grey.
            return QColor(128, 128, 128);
    }
}

QImage PaintMap() {
    // The roads are computed once and used for the clearance marks, the painting and the bridges.
    const std::vector<Road> roads = RoadsOfBoard();

    // The town's props must leave roads, pads, water and landmarks clear.
    Ground ground;
    {
        QPainter& g = ground.Painter();
        // Roads are marked 6 wider than the kerb, which keeps 3 pixels clear on each side. Pads
        // get 4 pixels, the canal 5 per side, and the fairground 4.
        g.setPen(QPen(Qt::black, kKerbWidth + 6, Qt::SolidLine, Qt::SquareCap));
        for (const Road& r : roads) g.drawLine(r.from, r.to);
        g.setPen(Qt::NoPen);
        for (const Square& s : glimrow::SquareTable()) {
            const QPointF c = CentreOf(s.column, s.row);
            g.drawRect(QRectF(c.x() - kPad / 2 - 4, c.y() - kPad / 2 - 4, kPad + 8, kPad + 8));
        }
        g.drawPath(LakePath());
        g.drawPath(BeachPath());
        g.strokePath(CanalCourse(), QPen(Qt::black, kWaterCourse + 10));
        g.drawRect(kFairground.adjusted(-4, -4, 4, 4));
    }
    std::vector<Prop> props = Landmarks();
    // Landmarks are marked before Neighbourhood runs, so generated props avoid them. Landmarks are
    // not checked against roads themselves.
    for (const Prop& prop : props) ground.Take(prop.box);
    for (const Prop& prop : Neighbourhood(ground)) props.push_back(prop);
    // Props whose boxes end lower on the map are painted later and overlap those behind. The
    // stable sort keeps landmarks before generated props on ties.
    std::stable_sort(props.begin(), props.end(),
                     [](const Prop& a, const Prop& b) { return a.box.bottom() < b.box.bottom(); });

    // Painted straight at its scale; the water mask below only answers questions in design pixels.
    QImage map(QSize(kMapWidth, kMapHeight) * OutputScale(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&map);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // After scaling, all painting below uses design coordinates.
    p.scale(OutputScale(), OutputScale());
    // The layers go from the bottom up: grass, fairground, water, then roads, bridges, props and
    // pads.
    PaintGround(p);
    PaintFairgroundGround(p);
    PaintWater(p);

    // The mask stays at design size, so PaintBridges samples it directly with design coordinates.
    // Only its alpha is read, and the canal is stroked without its sand margin.
    QImage waterMask(kMapWidth, kMapHeight, QImage::Format_ARGB32_Premultiplied);
    waterMask.fill(Qt::transparent);
    {
        QPainter w(&waterMask);
        w.setPen(Qt::NoPen);
        w.setBrush(Qt::black);
        w.drawPath(LakePath());
        w.drawPath(SeaPath());
        w.strokePath(CanalCourse(), QPen(Qt::black, kWaterCourse));
    }
    PaintRoads(p, roads);
    PaintBridges(p, waterMask, roads);
    for (const Prop& prop : props) PaintProp(p, prop);
    for (const Square& s : glimrow::SquareTable()) PaintPad(p, s);
    p.end();
    // Grass covers the whole map, so dropping alpha changes no visible pixel.
    return map.convertToFormat(QImage::Format_RGB32);
}

}  // namespace assetgen
