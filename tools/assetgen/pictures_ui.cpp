// Paints the pictures that belong to the windows: pieces, die faces, arrows, title and icon.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <random>

#include "assetgen/pictures_kit.h"
#include "assetgen/pictures_parts.h"

namespace assetgen {

namespace {

// Index 0 holds a default QColor so that indices 1 to 4 line up with player numbers without an
// offset; PaintKoma indexes this array with its player number and PaintIcon uses entry 1.
const std::array<QColor, 5> kPlayerColours{QColor(), QColor(232, 48, 56), QColor(40, 108, 232), QColor(36, 168, 72),
                                           QColor(250, 168, 20)};

// A game pawn standing with its foot on y = 60 of a 32 x 64 frame.
QPainterPath PawnPath() {
    // The flared body runs from y 31 to 55. The head circle spans y 6 to 26, and the collar (y
    // 26.5 to 32.5) overlaps both. Uniting all four parts gives one outline, so a stroke traces
    // only the outer edge, with no seams where the parts overlap.
    QPainterPath body;
    body.moveTo(4, 55);
    body.cubicTo(4, 47, 10, 42, 11.5, 31);
    body.lineTo(20.5, 31);
    body.cubicTo(22, 42, 28, 47, 28, 55);
    body.closeSubpath();
    QPainterPath base;
    base.addRoundedRect(QRectF(2.5, 51, 27, 8.5), 4.2, 4.2);
    QPainterPath collar;
    collar.addRoundedRect(QRectF(8.5, 26.5, 15, 6), 3, 3);
    QPainterPath head;
    head.addEllipse(QPointF(16, 16), 10, 10);
    return body.united(base).united(collar).united(head);
}

// The pawn is drawn twice, in this order. The first pass uses a white fill and a 3.2 wide pen,
// which reaches 1.6 beyond the outline. The coloured fill then covers the inner half of that
// stroke, leaving only the white rim outside.
void PaintPawn(QPainter& p, const QColor& colour, const QString& label) {
    const QPainterPath pawn = PawnPath();
    // A white rim keeps the piece readable on pads of its own colour.
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(pawn);
    // The horizontal gradient is lighter on the left and darker on the right, matching the shine
    // placed left of centre at x 12.5.
    QLinearGradient side(QPointF(2, 0), QPointF(30, 0));
    side.setColorAt(0, colour.lighter(135));
    side.setColorAt(0.45, colour);
    side.setColorAt(1, colour.darker(150));
    p.setPen(QPen(colour.darker(260), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(side);
    p.drawPath(pawn);
    // Shine on the head and down the body.
    QRadialGradient shine(QPointF(12.5, 12), 7);
    shine.setColorAt(0, QColor(255, 255, 255, 220));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QPointF(12.5, 12), 7, 7);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(QRectF(9.5, 34, 2.6, 14), 1.3, 1.3);
    p.setFont(Lettering(11));
    // The label is centred in the band from y 37 to 51 on the body, outlined in a darkened version
    // of the pawn colour so it stays readable over the gradient.
    OutlinedText(p, QRectF(0, 37, 32, 14), Qt::AlignCenter, label, Qt::white, colour.darker(250), 2.4);
}

}  // namespace

// The player number picks both the colour and the label text. It must lie in 0 to 4, because
// kPlayerColours[] is indexed without a check. The shadow ellipse is drawn first so the pawn
// covers its top half.
QImage PaintKoma(int player) {
    QImage canvas = FineCanvas(QSize(32, 64));
    QPainter p;
    BeginFine(p, canvas);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(QPointF(17, 60.5), 14, 3.2);
    PaintPawn(p, kPlayerColours[player], QString::number(player));
    p.end();
    return Shrink(canvas, QSize(32, 64));
}

// The face indexes the pip table, whose empty row 0 lets faces 1 to 6 index it directly. Face 0
// gives a blank die, and values above 6 fall outside the table. The offset shadow rectangle is
// drawn before the face so it shows only at the lower right.
QImage PaintSai(int face) {
    QImage canvas = FineCanvas(QSize(32, 32));
    QPainter p;
    BeginFine(p, canvas);
    const QRectF cube(1, 1, 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(cube.translated(0.6, 0.9), 7, 7);
    QLinearGradient light(cube.topLeft(), cube.bottomRight());
    light.setColorAt(0, QColor(255, 255, 255));
    light.setColorAt(1, QColor(222, 224, 232));
    p.setPen(QPen(QColor(120, 124, 140), 1));
    p.setBrush(light);
    p.drawRoundedRect(cube.adjusted(0, 0, -0.5, -0.5), 6.5, 6.5);

    // Pip places on a 3 x 3 lattice, row by row.
    static const std::array<std::array<bool, 9>, 7> pips{{
        {},
        {{0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {{0, 0, 1, 0, 0, 0, 1, 0, 0}},
        {{0, 0, 1, 0, 1, 0, 1, 0, 0}},
        {{1, 0, 1, 0, 0, 0, 1, 0, 1}},
        {{1, 0, 1, 0, 1, 0, 1, 0, 1}},
        {{1, 0, 1, 1, 0, 1, 1, 0, 1}},
    }};
    for (int i = 0; i < 9; ++i) {
        if (!pips[face][i]) continue;
        // i % 3 gives the column and i / 3 the row. For example, i = 4 gives (15.8, 15.8) at the
        // centre, and i = 8 gives (23.4, 23.4) at the lower right.
        const QPointF at(8.2 + 7.6 * (i % 3), 8.2 + 7.6 * (i / 3));
        // The one is a big red pip, as on Japanese dice.
        const qreal r = face == 1 ? 5.6 : 2.9;
        // The gradient centre is shifted up and left by 0.3r, and its radius is 1.3r so it still
        // covers the far edge of the pip. For r = 2.9 the shift is 0.87 and the radius is 3.77.
        QRadialGradient g(at - QPointF(r * 0.3, r * 0.3), r * 1.3);
        const QColor ink = face == 1 ? QColor(220, 30, 40) : QColor(30, 32, 48);
        g.setColorAt(0, ink.lighter(160));
        g.setColorAt(1, ink);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, r, r);
    }
    p.end();
    return Shrink(canvas, QSize(32, 32));
}

// The polygon points up. Translating, rotating and translating back turns it about the centre (16,
// 16). Because y grows downward, positive angles turn clockwise: direction 1 points right, 2 down
// and 3 left.
QImage PaintArrow(int direction) {
    QImage canvas = FineCanvas(QSize(32, 32));
    QPainter p;
    BeginFine(p, canvas);
    p.translate(16, 16);
    p.rotate(90.0 * direction);
    p.translate(-16, -16);
    QPolygonF arrow;
    arrow << QPointF(16, 3) << QPointF(29, 16.5) << QPointF(21.5, 16.5) << QPointF(21.5, 28.5) << QPointF(10.5, 28.5)
          << QPointF(10.5, 16.5) << QPointF(3, 16.5);
    QLinearGradient g(QPointF(3, 3), QPointF(29, 29));
    g.setColorAt(0, QColor(120, 196, 255));
    g.setColorAt(0.5, QColor(36, 124, 230));
    g.setColorAt(1, QColor(20, 70, 170));
    p.setPen(QPen(QColor(14, 40, 100), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(arrow);
    // This line is a highlight along the upper-left edge of the arrow head.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 15), QPointF(15.5, 5.8));
    p.end();
    return Shrink(canvas, QSize(32, 32));
}

namespace {

// The evening town along the bottom of the title: two rows of buildings with lit windows.
void PaintSkyline(QPainter& p, qreal width, qreal height) {
    // The fixed seed gives the same skyline on every run, since std::mt19937 produces a standard
    // sequence. The far, lighter layer is painted first, so the nearer, darker row covers it.
    std::mt19937 rng(1102);
    const std::array<std::pair<QColor, qreal>, 2> layers{{{QColor(92, 52, 128), 62}, {QColor(44, 26, 78), 92}}};
    for (const auto& [colour, base] : layers) {
        qreal x = -4;
        while (x < width) {
            const qreal w = 16 + rng() % 22;
            // The % is applied before the * 0.9. With height 143, the far layer's span is 81,
            // giving heights from 30.25 to 102.25. The near layer's span is 51, giving heights
            // from 22.75 to 67.75.
            const qreal h = (height - base) * 0.25 + rng() % static_cast<int>(height - base) * 0.9 + 10;
            // The building is made one unit taller than h so that its base reaches past the bottom
            // edge.
            const QRectF building(x, height - h, w, h + 1);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRect(building);
            if (rng() % 3 == 0) p.drawRect(QRectF(x + w / 2 - 1, building.top() - 7, 2, 7));  // antenna
            // Comparing against the near layer's colour gives bright windows to the front row and
            // dim, translucent windows to the far row.
            p.setBrush(colour == layers[1].first ? QColor(255, 222, 120) : QColor(255, 190, 140, 150));
            for (qreal wy = building.top() + 4; wy < height - 4; wy += 6) {
                for (qreal wx = x + 3; wx < x + w - 4; wx += 5) {
                    // About two windows in five are lit.
                    if (rng() % 5 < 2) p.drawRect(QRectF(wx, wy, 2.2, 2.6));
                }
            }
            // The gap between buildings is 0 to 2 units. Starting x at -4 makes the first building
            // overhang the left edge.
            x += w + rng() % 3;
        }
    }
}

}  // namespace

// Passing true gives a speech bubble with "?", and false gives a blue disc with "i". The bubble
// and its tail are united so that the shadow and the outline form one shape.
QImage PaintNoticeIcon(bool question) {
    QImage canvas = FineCanvas(QSize(32, 32));
    QPainter p;
    BeginFine(p, canvas);
    if (question) {
        QPainterPath bubble;
        bubble.addEllipse(QRectF(2, 2, 28, 22));
        QPainterPath tail;
        tail.moveTo(8, 18);
        tail.lineTo(5, 30);
        tail.lineTo(16, 22.5);
        tail.closeSubpath();
        bubble = bubble.united(tail);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawPath(bubble.translated(0.8, 1));
        p.setPen(QPen(QColor(70, 78, 96), 1.3));
        p.setBrush(Qt::white);
        p.drawPath(bubble);
        p.setPen(QColor(28, 84, 210));
        p.setFont(Lettering(19));
        p.drawText(QRectF(2, 1.5, 28, 22), Qt::AlignCenter, "?");
    } else {
        QRadialGradient disc(QPointF(12, 10), 20);
        disc.setColorAt(0, QColor(120, 176, 255));
        disc.setColorAt(1, QColor(28, 92, 206));
        p.setPen(QPen(QColor(20, 62, 150), 1.2));
        p.setBrush(disc);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setPen(Qt::white);
        p.setFont(Lettering(21));
        p.drawText(QRectF(2, 2.5, 28, 28), Qt::AlignCenter, "i");
    }
    p.end();
    return Shrink(canvas, QSize(32, 32));
}

QImage PaintTitle(const QString& subtitle) {
    // The title window shows this picture stretched to 422 x 143, so it is designed at that size
    // and squeezed into 400 x 200 afterwards.
    const QSize design(422, 143);
    QImage canvas = FineCanvas(design);
    QPainter p;
    BeginFine(p, canvas);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, design.height()));
    sky.setColorAt(0.0, QColor(34, 26, 92));
    sky.setColorAt(0.38, QColor(110, 52, 140));
    sky.setColorAt(0.68, QColor(236, 96, 120));
    sky.setColorAt(1.0, QColor(255, 178, 96));
    p.fillRect(QRectF(QPointF(0, 0), design), sky);

    // The seeded stars stay in the top 60 units, with alpha from 120 to 249 and radii from 0.5 to
    // about 1.25.
    std::mt19937 rng(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng() % design.width(), rng() % 60);
        p.setBrush(QColor(255, 255, 230, 120 + rng() % 130));
        p.drawEllipse(at, 0.5 + (rng() % 10) / 12.0, 0.5 + (rng() % 10) / 12.0);
    }
    // Crescent moon in the corner above the version plate.
    p.setBrush(QColor(255, 246, 200));
    QPainterPath moon;
    moon.addEllipse(QPointF(398, 20), 9, 9);
    QPainterPath bite;
    bite.addEllipse(QPointF(402, 17), 8, 8);
    // Subtracting the circle shifted up and to the right leaves a crescent that opens toward the
    // upper right.
    p.drawPath(moon.subtracted(bite));

    // The skyline is painted after the stars and the moon so that the buildings cover anything
    // low.
    PaintSkyline(p, design.width(), design.height());

    // The version text is written by the window onto this darker plate.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(QColor(28, 16, 58, 215));
    // The plate spans x 304 to 396. The subtitle box ends at x 300, so the two never overlap.
    p.drawRoundedRect(QRectF(304, 52.5, 92, 26), 8, 8);

    // Logo.
    QFont logo = Lettering(46);
    logo.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    p.setFont(logo);
    const QString name = "Glimrow Street";
    QPainterPath path;
    {
        const QFontMetricsF m(logo);
        const qreal w = m.horizontalAdvance(name);
        // The horizontal advance is measured so the text can start at (width − w) / 2 and be
        // centred, with its baseline at y 45.
        path.addText((design.width() - w) / 2, 45, logo, name);
    }
    QLinearGradient gold(QPointF(0, 10), QPointF(0, 46));
    gold.setColorAt(0, QColor(255, 252, 190));
    gold.setColorAt(0.45, QColor(255, 206, 64));
    gold.setColorAt(1, QColor(255, 104, 150));
    p.setBrush(Qt::NoBrush);
    // This is the first of three passes, which must stay in this order. A 9-wide white stroke
    // draws the outer glow, a 5-wide dark stroke the inner outline, and the gold fill covers the
    // inner half of both.
    p.setPen(QPen(QColor(255, 255, 255, 230), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(70, 20, 96), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(path);

    // Sparkles around the logo and the subtitle.
    DrawEmoji(p, QString::fromUtf8("✨"), QRectF(6, 4, 18, 18));
    DrawEmoji(p, QString::fromUtf8("✨"), QRectF(398, 36, 16, 16));
    p.setFont(Lettering(15));
    OutlinedText(p, QRectF(24, 57, 276, 24), Qt::AlignLeft | Qt::AlignVCenter,
                 subtitle, QColor(255, 255, 255), QColor(70, 20, 96), 4);
    p.end();
    return Shrink(canvas, QSize(400, 200));
}

QImage PaintIcon(int size) {
    QImage canvas = FineCanvas(QSize(size, size));
    QPainter p;
    BeginFine(p, canvas);
    // Drawn on a 64-unit grid at any size, so the desktop's larger icons stay sharp.
    p.scale(size / 64.0, size / 64.0);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 2, 60, 60), 13, 13);
    QLinearGradient sky(QPointF(0, 2), QPointF(0, 62));
    sky.setColorAt(0, QColor(60, 40, 130));
    sky.setColorAt(0.6, QColor(236, 96, 130));
    sky.setColorAt(1, QColor(255, 186, 100));
    // The clip keeps the sky and the buildings inside the rounded frame.
    p.setClipPath(frame);
    p.fillRect(QRectF(0, 0, 64, 64), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(44, 26, 78));
    const std::array<QRectF, 6> blocks{QRectF(2, 44, 10, 20), QRectF(11, 36, 9, 28), QRectF(20, 48, 8, 16),
                                       QRectF(42, 40, 9, 24), QRectF(50, 30, 8, 34), QRectF(57, 46, 7, 18)};
    for (const QRectF& b : blocks) p.drawRect(b);
    p.setBrush(QColor(255, 222, 120));
    for (const QRectF& b : blocks) {
        for (qreal y = b.top() + 3; y < 60; y += 6) p.drawRect(QRectF(b.left() + 2.5, y, 2, 2.5));
    }
    // Clipping is turned off before the rim is stroked; otherwise its outer half would be cut
    // away.
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    DrawEmoji(p, QString::fromUtf8("💗"), QRectF(38, 5, 20, 20));
    // These transforms compose with the earlier size / 64 scale. The pawn's 32 × 64 frame becomes
    // 28.8 × 57.6 units, spanning x 16 to 44.8 and y 4 to 61.6 on the 64-unit grid.
    p.translate(16, 4);
    p.scale(0.9, 0.9);
    PaintPawn(p, kPlayerColours[1], "G");
    p.end();
    return Shrink(canvas, QSize(size, size));
}

}  // namespace assetgen
