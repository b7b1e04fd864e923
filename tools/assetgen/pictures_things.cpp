// The people and things of the event squares, in the 110 x 180 frame and the style of the portraits.
#include "assetgen/pictures_things.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "assetgen/pictures_face.h"
#include "assetgen/pictures_kit.h"

namespace assetgen {

namespace {

// Converts the UTF-8 literal to a QString so callers can pass emoji straight from source text.
void Glyph(QPainter& p, const char* glyph, const QRectF& box) {
    DrawEmoji(p, QString::fromUtf8(glyph), box);
}

// A hand seen from the palm side, fingers up, centred at the heel of the palm and turned by angle.
void PaintHand(QPainter& p, const QPointF& at, qreal angle, const QColor& skin) {
    // Save and restore bracket the translate and rotate, so the caller's transform is the same
    // after the hand is drawn.
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath hand;
    // The palm is 18 by 18 and spans y -14 to 4, so the given point sits 4 units above its bottom
    // edge.
    hand.addRoundedRect(QRectF(-9, -14, 18, 18), 7, 7);
    // The four fingers step 4.6 to the right and rise 2 units less for every step nearer the
    // middle. For i = 0..3 the tops are -22, -24, -24 and -22, so the two middle fingers stand
    // tallest.
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(-9 + i * 4.6, -25 + std::abs(i - 1.5) * 2, 4.4, 16), 2.2, 2.2);
    // The thumb juts out to x -15, left of the palm, at y -10 to -5.
    hand.addRoundedRect(QRectF(-15, -10, 10, 5), 2.5, 2.5);
    // simplified() merges the overlapping palm, finger and thumb rectangles into one outline, so
    // no seams are stroked inside the hand.
    Solid(p, hand.simplified(), skin, skin, 1.1);
    p.restore();
}

// 13: the neighbourhood aunt: a tight purple perm, apron, shopping bag, a hand at her mouth.
void PaintAunt(QPainter& p) {
    FaceFrame f;
    f.halfWidth = 33;
    f.jaw = 0.78;
    f.top = 22;
    f.chinY = 95;
    f.eyeY = 63;
    f.browY = 51;
    f.mouthY = 82;
    const QColor perm(118, 76, 128), sweater(196, 84, 74), apron(255, 214, 226), skin(250, 214, 190);
    // The curls behind the head.
    p.setPen(QPen(Ink(perm), 1.1));
    const QColor dark = perm.darker(115);
    // Nine curls at angles from 0.95π to 2.05π, 0.1375π apart, sweep 198° over the top of an
    // ellipse with radii 36 by 40 around (55, 58). With y pointing down, those angles put the
    // curls above the centre, from just under it on the left to just under it on the right.
    for (int i = 0; i < 9; ++i) {
        const qreal a = M_PI * (0.95 + i * 0.1375);
        // The gradient centre is two units up and left of a point near the curl's centre, so each
        // curl is lit from the upper left.
        QRadialGradient g(QPointF(55 + std::cos(a) * 36, 56 + std::sin(a) * 38) - QPointF(2, 2), 11);
        g.setColorAt(0, perm.lighter(120));
        g.setColorAt(1, dark);
        p.setBrush(g);
        p.drawEllipse(QPointF(55 + std::cos(a) * 36, 58 + std::sin(a) * 40), 11, 11);
    }
    // Body, apron, head and features are painted in that order, each covering the last. The front
    // perm, sleeve and hand come after the face, so they overlap it.
    Solid(p, ShouldersPath(f, 8), Fall(f.shoulderY, 180, sweater.lighter(115), sweater.darker(112)), sweater);
    QPainterPath bib;
    // The bib starts at y 182, below the 180 frame edge, so its bottom edge is never seen.
    bib.moveTo(32, 182);
    bib.lineTo(34, f.shoulderY + 16);
    bib.quadTo(55, f.shoulderY + 10, 76, f.shoulderY + 16);
    bib.lineTo(78, 182);
    bib.closeSubpath();
    Solid(p, bib, Fall(f.shoulderY, 180, apron, apron.darker(112)), apron);
    p.setPen(QPen(apron.darker(130), 0.8));
    // Gingham check: vertical lines at x 38, 45, ... 73 and horizontal lines every 7 units, all
    // starting under the bib's curved top.
    for (qreal x = 38; x < 76; x += 7) p.drawLine(QPointF(x, f.shoulderY + 18), QPointF(x, 182));
    for (qreal y = f.shoulderY + 24; y < 182; y += 7) p.drawLine(QPointF(34, y), QPointF(78, y));
    // Frill round the bib.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (qreal y = f.shoulderY + 16; y < 182; y += 7) {
        p.drawPoint(QPointF(33, y));
        p.drawPoint(QPointF(77, y));
    }
    p.setPen(QPen(apron.darker(120), 2.4));
    // The two straps slant outward from the bib's top corners to 2 units above the shoulder line.
    p.drawLine(QPointF(36, f.shoulderY + 16), QPointF(44, f.shoulderY - 2));
    p.drawLine(QPointF(74, f.shoulderY + 16), QPointF(66, f.shoulderY - 2));
    PaintHead(p, f, {skin});
    FaceLook look;
    look.skin = skin;
    look.iris = QColor(70, 46, 40);
    look.brow = perm.darker(130);
    look.lips = QColor(220, 70, 90);
    look.eyes = Eyes::Shifty;
    look.brows = Brows::Raised;
    look.mouth = Mouth::Open;
    look.blush = true;
    PaintFeatures(p, f, look);
    // Laugh lines.
    p.setPen(QPen(skin.darker(135), 1, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes sixteenths of a degree, counted counter-clockwise from three o'clock. This arc
    // runs from 100° to 180°, the upper left of its box; the next runs from 0° to 80°, the upper
    // right.
    p.drawArc(QRectF(33, 70, 10, 12), 100 * 16, 80 * 16);
    p.drawArc(QRectF(67, 70, 10, 12), -0 * 16, 80 * 16);
    // The perm on top: rows of tight curls.
    for (int row = 0; row < 3; ++row) {
        const int count = 5 + row;
        for (int i = 0; i < count; ++i) {
            // Each curl is offset from x 55 by its distance from the row's middle. In row 0 that
            // is -2..2 times 11, so x runs from 33 to 77; in row 2 it is -3..3 times 9.5, so x
            // runs from 26.5 to 83.5.
            const qreal x = 55 + (i - (count - 1) / 2.0) * (row == 2 ? 9.5 : 11);
            // Outer curls sit lower in proportion to that offset, so each row bows downward at its
            // ends. Row 0's ends drop to y 18 and row 2's to 34 + 3 × 3.5 = 44.5.
            const qreal y = 14 + row * 10 + std::abs(i - (count - 1) / 2.0) * (row == 2 ? 3.5 : 2);
            QRadialGradient g(QPointF(x - 2, y - 2), 9);
            g.setColorAt(0, perm.lighter(135));
            g.setColorAt(1, dark);
            // The pen and brush are set again for every curl because the highlight arc below
            // leaves a thin pen and no brush behind.
            p.setPen(QPen(Ink(perm), 1));
            p.setBrush(g);
            p.drawEllipse(QPointF(x, y), 7.5, 7);
            p.setPen(QPen(perm.lighter(150), 0.8));
            p.setBrush(Qt::NoBrush);
            // The highlight is a 200° arc starting at 30°, wrapping over the top and left of the
            // curl.
            p.drawArc(QRectF(x - 3.5, y - 3.5, 7, 7), 30 * 16, 200 * 16);
        }
    }
    // Her hand up at the side of her mouth, the sleeve coming up from below.
    QPainterPath sleeve;
    // The sleeve starts below the frame's bottom edge and narrows up to the wrist near (80..94,
    // 110..114), where the hand is placed.
    sleeve.moveTo(104, 182);
    sleeve.quadTo(106, 130, 94, 110);
    sleeve.lineTo(80, 114);
    sleeve.quadTo(88, 140, 84, 182);
    sleeve.closeSubpath();
    Solid(p, sleeve, Fall(110, 182, sweater.lighter(120), sweater), sweater);
    // The hand's palm heel sits at the sleeve's top, turned 12° counter-clockwise.
    PaintHand(p, QPointF(88, 104), -12, skin);
    // The shopping bag on her other arm, with a leek standing out.
    p.save();
    // The bag, leek and handle are drawn in a local frame moved to (6, 150) and tipped 6°,
    // restored before the lettering.
    p.translate(6, 150);
    p.rotate(-6);
    QPainterPath leek;
    // The leek runs from y -44 to 6. The bag drawn next starts at y -8, so it hides the leek's
    // bottom 14 units and the leek seems to stand inside it.
    leek.addRoundedRect(QRectF(14, -44, 7, 50), 3, 3);
    Solid(p, leek, Fall(-44, 6, QColor(90, 180, 80), QColor(250, 250, 240)), QColor(90, 160, 80), 1);
    // Blob receives five points for the fan of leaves at the leek's top and a tension argument of
    // 0.1.
    QPainterPath leaves = Blob({{13, -42}, {8, -60}, {16, -48}, {22, -64}, {22, -42}}, 0.1);
    Solid(p, leaves, QColor(80, 170, 70), QColor(80, 170, 70), 1);
    QPainterPath bag;
    bag.moveTo(0, -8);
    bag.lineTo(34, -8);
    bag.lineTo(32, 30);
    bag.lineTo(2, 30);
    bag.closeSubpath();
    Solid(p, bag, Fall(-8, 30, QColor(236, 226, 200), QColor(206, 190, 160)), QColor(190, 170, 130));
    p.setPen(QPen(QColor(150, 120, 80), 2));
    p.setBrush(Qt::NoBrush);
    // The arc from 0° through 180° is the upper half of its box, a handle rising to y -22 above
    // the bag's rim.
    p.drawArc(QRectF(6, -22, 22, 28), 0, 180 * 16);
    p.restore();
    // Whispered gossip.
    p.setFont(Lettering(10));
    // The lettering sits in the top-right 40 by 14 box, away from the curls on the left.
    OutlinedText(p, QRectF(70, 0, 40, 14), Qt::AlignCenter, QString::fromUtf8("ヒソヒソ"), QColor(150, 60, 160),
                 Qt::white, 3);
}

// 14: the owner of the lost note: a balding office worker, glasses, relieved and grateful.
void PaintNoteOwner(QPainter& p) {
    FaceFrame f;
    f.halfWidth = 31;
    f.jaw = 0.62;
    const QColor suit(110, 116, 130), hair(60, 54, 50), skin(252, 218, 192);
    // The second argument to ShouldersPath differs per figure: 8 for the aunt, 4 here, 6 for the
    // fan.
    Solid(p, ShouldersPath(f, 4), Fall(f.shoulderY, 180, suit.lighter(120), suit.darker(115)), suit);
    QPainterPath shirt;
    shirt.moveTo(40, f.shoulderY - 1);
    shirt.lineTo(70, f.shoulderY - 1);
    // The shirt is a triangle whose point, 46 below the shoulders, is hidden by the lapels drawn
    // after it.
    shirt.lineTo(55, f.shoulderY + 46);
    shirt.closeSubpath();
    Solid(p, shirt, QColor(236, 244, 255), QColor(190, 200, 220), 1);
    QPainterPath tie;
    // The tie's knot starts 4 below the shoulders and its tip ends 44 below, short of the shirt's
    // point at 46.
    tie.moveTo(52, f.shoulderY + 4);
    tie.lineTo(58, f.shoulderY + 4);
    tie.lineTo(60, f.shoulderY + 36);
    tie.lineTo(55, f.shoulderY + 44);
    tie.lineTo(50, f.shoulderY + 36);
    tie.closeSubpath();
    Solid(p, tie, QColor(60, 90, 170), QColor(60, 90, 170), 0.9);
    p.setPen(QPen(QColor(230, 200, 90), 1.4));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(51.5, f.shoulderY + 14 + i * 8), QPointF(58.5, f.shoulderY + 10 + i * 8));
    // side is -1 for the left and +1 for the right, so each lapel is drawn as a mirror image
    // across x 55.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath lapel;
        lapel.moveTo(55 + side * 15, f.shoulderY - 1);
        lapel.lineTo(55 + side * 3, f.shoulderY + 48);
        lapel.lineTo(55 + side * 18, f.shoulderY + 30);
        lapel.lineTo(55 + side * 26, f.shoulderY + 6);
        lapel.closeSubpath();
        Solid(p, lapel, Fall(f.shoulderY, 160, suit.lighter(140), suit), suit);
    }
    // The head is painted after the lapels and before the collar, so the collar points lie over
    // the bottom of the neck.
    PaintHead(p, f, {skin});
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath collar;
        collar.moveTo(55, f.shoulderY + 5);
        collar.lineTo(55 + side * 14, f.shoulderY - 4);
        collar.lineTo(55 + side * 15, f.shoulderY + 8);
        collar.closeSubpath();
        Solid(p, collar, Qt::white, QColor(190, 200, 220), 1);
    }
    FaceLook look;
    look.skin = skin;
    look.iris = QColor(60, 44, 36);
    look.brow = hair;
    look.eyes = Eyes::Happy;
    look.brows = Brows::Worried;
    look.mouth = Mouth::Grin;
    look.blush = true;
    PaintFeatures(p, f, look);
    // Glasses.
    for (qreal side : {-1.0, 1.0}) {
        p.setPen(QPen(QColor(80, 60, 50), 1.6));
        p.setBrush(QColor(255, 255, 255, 40));
        // Each lens is an 18 by 13 box centred on the eye at 55 ± eyeDX. The arm runs from the
        // lens's outer edge to one unit past the face's half-width.
        p.drawRoundedRect(QRectF(55 + side * f.eyeDX - 9, f.eyeY - 7, 18, 13), 4, 4);
        p.drawLine(QPointF(55 + side * (f.eyeDX + 9), f.eyeY - 3), QPointF(55 + side * (f.halfWidth + 1), f.eyeY - 5));
    }
    // The bridge is drawn with the brown pen still set by the loop above.
    p.drawLine(QPointF(51, f.eyeY - 3), QPointF(59, f.eyeY - 3));
    // Thin hair round the sides and a few strands combed over the top.
    for (qreal side : {-1.0, 1.0}) {
        // The sideburn blob is mirrored with side like the lapels and glasses, running from y 32
        // down to 64.
        QPainterPath side_hair = Blob({{55 + side * 22, 32},
                                       {55 + side * 33, 42},
                                       {55 + side * 33, 62},
                                       {55 + side * 29, 64},
                                       {55 + side * 28, 46}},
                                      0.2);
        Solid(p, side_hair, Fall(30, 64, hair.lighter(140), hair), hair);
    }
    p.setPen(QPen(hair, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Four combed strands: the starts rise 3 units each (y 40..31) and the ends 2 units each (y
    // 34..28), arching through control points near y 14..18.5.
    for (int i = 0; i < 4; ++i) {
        QPainterPath strand;
        strand.moveTo(30, 40 - i * 3);
        strand.quadTo(55, 14 + i * 1.5, 80, 34 - i * 2);
        p.drawPath(strand);
    }
    // Two sweat drops of different sizes sit on either side of the head.
    PaintSweat(p, QPointF(90, 30), 1.1);
    PaintSweat(p, QPointF(16, 44), 0.8);
    Glyph(p, "🙏🏻", QRectF(34, 134, 42, 42));
    PaintSparkle(p, QPointF(12, 110), 5, QColor(255, 236, 90));
    PaintSparkle(p, QPointF(98, 120), 4.5, QColor(255, 236, 90));
}

// 16: a rival team's fan: tiger-striped happi coat and cap, shouting with his fist up.
void PaintRivalFan(QPainter& p) {
    FaceFrame f;
    f.halfWidth = 32;
    f.jaw = 0.7;
    const QColor yellow(252, 210, 30), black(34, 30, 30), skin(240, 196, 156);
    const QPainterPath body = ShouldersPath(f, 6);
    Solid(p, body, Fall(f.shoulderY, 180, yellow.lighter(110), yellow.darker(108)), yellow);
    p.save();
    // Clipping to the body path keeps the stripes inside the coat's outline. Each stripe starts at
    // 55 ± 60, outside the 110-wide frame.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    for (int i = 0; i < 7; ++i) {
        const qreal y = f.shoulderY + 8 + i * 11;
        for (qreal side : {-1.0, 1.0}) {
            QPainterPath stripe;
            stripe.moveTo(55 + side * 60, y);
            // Each stripe tapers to a tip at 55 ± 24 on even rows and 55 ± 30 on odd rows, so
            // stripe lengths alternate down the coat.
            stripe.quadTo(55 + side * 40, y + 2, 55 + side * (24 + (i % 2) * 6), y + 6);
            stripe.quadTo(55 + side * 40, y + 6, 55 + side * 60, y + 7);
            stripe.closeSubpath();
            p.drawPath(stripe);
        }
    }
    p.restore();
    // Black collar band of the happi: round the neck, down the front, left side over right.
    for (qreal side : {1.0, -1.0}) {
        QPainterPath band;
        band.moveTo(55 + side * 14, f.shoulderY - 3);
        band.lineTo(55 + side * 25, f.shoulderY);
        // Each band runs from its side down to a point near the middle, x 55 ± 7, and then to 55 -
        // side × 2 past the centre. The two bands therefore cross by 2 units each way down the
        // front.
        band.lineTo(55 - side * 2 + side * 9, f.shoulderY + 48);
        band.lineTo(55 + side * 9, 182);
        band.lineTo(55 - side * 2, 182);
        band.lineTo(55 - side * 2, f.shoulderY + 44);
        band.closeSubpath();
        Solid(p, band, black, black, 1);
    }
    PaintHead(p, f, {skin});
    // The white vee is painted after the head, over the neck, and fills the opening between the
    // bands.
    QPainterPath vee;
    vee.moveTo(45, f.shoulderY);
    vee.lineTo(65, f.shoulderY);
    vee.lineTo(55, f.shoulderY + 14);
    vee.closeSubpath();
    Solid(p, vee, Qt::white, QColor(200, 200, 200), 1);
    // Red with shouting.
    TintFace(p, f, QColor(255, 60, 60, 50), QRectF(20, 56, 70, 44));
    FaceLook look;
    look.skin = skin;
    look.iris = QColor(50, 36, 30);
    look.brow = black;
    look.eyes = Eyes::Angry;
    look.brows = Brows::Angry;
    look.mouth = Mouth::Shout;
    PaintFeatures(p, f, look);
    // The striped cap.
    QPainterPath dome;
    dome.moveTo(22, 46);
    // The dome is a cubic from (22, 46) to (88, 46) with controls at y 8. A quadratic back through
    // a control at y 38 makes its base curve upward.
    dome.cubicTo(20, 8, 90, 8, 88, 46);
    dome.quadTo(55, 38, 22, 46);
    Solid(p, dome, yellow, yellow);
    p.save();
    p.setClipPath(dome);
    p.setPen(QPen(black, 4.5));
    // Seven stripes fan out downward: they are 10 apart at the top (y 8) and 13 apart at the base
    // (y 48). The clip to the dome trims them to the cap's shape.
    for (int i = -3; i <= 3; ++i) p.drawLine(QPointF(55 + i * 10, 8), QPointF(55 + i * 13, 48));
    p.restore();
    p.setPen(QPen(Ink(yellow), 1.2));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked after restore() because the clip was still active while the stripes
    // were drawn; outside it the full stroke shows.
    p.drawPath(dome);
    QPainterPath brim;
    brim.moveTo(20, 46);
    brim.quadTo(55, 34, 90, 46);
    brim.quadTo(92, 54, 80, 54);
    brim.quadTo(55, 46, 30, 54);
    brim.quadTo(18, 54, 20, 46);
    Solid(p, brim, black, black);
    QPainterPath button;
    button.addEllipse(QPointF(55, 14), 3, 2);
    Solid(p, button, black, black, 0.8);
    // Fist up, anger mark and a shout.
    QPainterPath sleeve;
    // The raised sleeve goes up from the frame's right edge to (96, 116), where the fist glyph box
    // sits above it.
    sleeve.moveTo(110, 180);
    sleeve.lineTo(110, 130);
    sleeve.lineTo(96, 116);
    sleeve.lineTo(86, 124);
    sleeve.lineTo(94, 180);
    sleeve.closeSubpath();
    Solid(p, sleeve, Fall(116, 180, yellow.lighter(110), yellow), yellow);
    Glyph(p, "✊🏽", QRectF(80, 88, 30, 34));
    Glyph(p, "💢", QRectF(2, 8, 26, 26));
    p.setFont(Lettering(11));
    OutlinedText(p, QRectF(70, 2, 40, 18), Qt::AlignCenter, QString::fromUtf8("なにぃ!"), QColor(220, 30, 30),
                 Qt::white, 3);
}

// 24: a glazed pot on a little stand, the player's own work.
void PaintPottery(QPainter& p) {
    const QColor clay(170, 110, 70), glaze(60, 130, 150);
    QPainterPath stand;
    stand.moveTo(16, 164);
    stand.lineTo(94, 164);
    stand.lineTo(100, 174);
    stand.lineTo(10, 174);
    stand.closeSubpath();
    // The stand is painted first, so the pot's foot (from x 36 to 74 at y 164) rests on its top
    // edge.
    Solid(p, stand, Fall(164, 174, QColor(120, 60, 40), QColor(70, 34, 24)), QColor(90, 44, 30));
    QPainterPath pot;
    pot.moveTo(36, 164);
    pot.cubicTo(10, 150, 8, 104, 32, 86);
    pot.cubicTo(40, 80, 42, 74, 40, 64);
    pot.lineTo(36, 58);
    pot.lineTo(74, 58);
    pot.lineTo(70, 64);
    pot.cubicTo(68, 74, 70, 80, 78, 86);
    pot.cubicTo(102, 104, 100, 150, 74, 164);
    pot.closeSubpath();
    // The horizontal gradient spans x 14..98 with its lightest stop at 0.35, about x 43, so the
    // pot looks lit from the left.
    QLinearGradient body(QPointF(14, 0), QPointF(98, 0));
    body.setColorAt(0, clay.darker(130));
    body.setColorAt(0.35, clay.lighter(125));
    body.setColorAt(1, clay.darker(140));
    Solid(p, pot, body, clay, 1.4);
    // Glaze poured over the shoulder, running down in drips.
    QPainterPath drip;
    // The glaze outline starts left of the pot's shoulder, crosses the neck at y 60, then comes
    // back right to left along the drip edge.
    drip.moveTo(30, 84);
    drip.lineTo(40, 60);
    drip.lineTo(70, 60);
    drip.lineTo(80, 84);
    // One drip depth per loop pass: the array length and the loop count of 7 must change together.
    const qreal drops[] = {118, 102, 124, 108, 114, 98, 120};
    for (int i = 0; i < 7; ++i) {
        // The drips fall at x 86, 75.5, ... 23, 10.5 apart. Each is two quadratics: one down to
        // its tip at drops[i], one back up 6 units above it.
        const qreal x = 86 - i * 10.5;
        drip.quadTo(x + 2, drops[i] - 10, x - 2, drops[i]);
        drip.quadTo(x - 5, drops[i] + 3, x - 6, drops[i] - 6);
    }
    drip.lineTo(22, 96);
    drip.closeSubpath();
    p.save();
    // Clipping to the pot keeps the drips and the path's corners inside the pot's silhouette.
    p.setClipPath(pot);
    // This gradient has the same span and stops as the body's, so the glaze shading lines up with
    // the clay beneath it.
    QLinearGradient g(QPointF(14, 0), QPointF(98, 0));
    g.setColorAt(0, glaze.darker(130));
    g.setColorAt(0.35, glaze.lighter(150));
    g.setColorAt(1, glaze.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(drip);
    p.restore();
    QPainterPath lip;
    // The mouth ellipse is drawn after the glaze so the opening stays dark on top of it.
    lip.addEllipse(QPointF(55, 58), 19, 4.5);
    Solid(p, lip, Fall(54, 62, QColor(40, 60, 70), QColor(20, 30, 34)), glaze, 1.2);
    p.setPen(QPen(QColor(255, 255, 255, 170), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The highlight arc runs from 130° to 200°, down the upper-left side of the belly.
    p.drawArc(QRectF(24, 96, 40, 60), 130 * 16, 70 * 16);
    PaintSparkle(p, QPointF(94, 70), 7, QColor(255, 236, 90));
    PaintSparkle(p, QPointF(14, 80), 5, QColor(255, 236, 90));
    PaintSparkle(p, QPointF(98, 140), 4.5, QColor(255, 236, 90));
}

// 25: the latest personal computer: monitor showing the internet, keyboard and mouse.
void PaintComputer(QPainter& p) {
    const QColor shell(226, 230, 238);
    QPainterPath stand;
    stand.moveTo(46, 120);
    stand.lineTo(64, 120);
    stand.lineTo(70, 136);
    stand.lineTo(40, 136);
    stand.closeSubpath();
    // The stand is drawn before the bezel, which reaches y 124 and so covers the stand's top from
    // y 120.
    Solid(p, stand, Fall(120, 136, shell, shell.darker(125)), shell);
    QPainterPath bezel;
    bezel.addRoundedRect(QRectF(4, 52, 102, 72), 7, 7);
    Solid(p, bezel, Fall(52, 124, shell.lighter(108), shell.darker(118)), shell, 1.4);
    // The screen is inset 6 units from the bezel on every side.
    const QRectF screen(10, 58, 90, 58);
    QLinearGradient sky(screen.topLeft(), screen.bottomLeft());
    sky.setColorAt(0, QColor(60, 150, 240));
    sky.setColorAt(1, QColor(120, 60, 200));
    p.setPen(QPen(QColor(40, 50, 80), 1));
    p.setBrush(sky);
    p.drawRect(screen);
    // Two windows on the desktop, one with the globe of the internet.
    p.setPen(QPen(QColor(70, 80, 110), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(16, 64, 46, 34));
    // The second window is drawn after the first and overlaps its lower right corner.
    p.drawRect(QRectF(52, 80, 42, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 90, 90));
    p.drawRect(QRectF(16, 64, 46, 5));
    p.setBrush(QColor(80, 190, 120));
    p.drawRect(QRectF(52, 80, 42, 5));
    p.setBrush(QColor(180, 190, 210));
    // Three text bars under the first title bar, 7 units apart, shrinking from 30 to 18 units
    // wide.
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(20, 74 + i * 7, 30 - i * 6, 3));
    Glyph(p, "🌐", QRectF(62, 87, 22, 22));
    p.setPen(QPen(QColor(255, 255, 255, 120), 3, Qt::SolidLine, Qt::RoundCap));
    // A translucent white streak across the screen's left side reads as glare.
    p.drawLine(QPointF(14, 112), QPointF(30, 62));
    // Keyboard in perspective, and the mouse.
    QPainterPath board;
    board.moveTo(14, 142);
    board.lineTo(84, 142);
    board.lineTo(94, 166);
    board.lineTo(4, 166);
    board.closeSubpath();
    Solid(p, board, Fall(142, 166, shell.lighter(106), shell.darker(115)), shell, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 156, 172));
    for (int row = 0; row < 3; ++row) {
        const qreal y = 145 + row * 7;
        // Each row widens by 3.2 on both sides to follow the keyboard's slanted sides. Row 0 has
        // keys at x 16, 22.2 ... 78, eleven in all, since the loop stops before 80.
        const qreal left = 14 - row * 3.2, right = 84 + row * 3.2;
        for (qreal x = left + 2; x < right - 4; x += 6.2) p.drawRoundedRect(QRectF(x, y, 4.8, 4.6), 1, 1);
    }
    QPainterPath mouse;
    mouse.addEllipse(QPointF(100, 156), 7, 10);
    // The mouse ellipse spans y 146 to 166, the same range as its fill argument.
    Solid(p, mouse, Fall(146, 166, Qt::white, shell.darker(120)), shell, 1.2);
    p.setPen(QPen(QColor(150, 156, 172), 1));
    p.drawLine(QPointF(100, 146), QPointF(100, 154));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(100, 146);
    cable.cubicTo(100, 134, 96, 132, 86, 132);
    // The cable is stroked with the grey pen from the button line, curling from the mouse's top to
    // the left, up to (86, 132).
    p.drawPath(cable);
    PaintSparkle(p, QPointF(98, 40), 7, QColor(255, 236, 90));
    PaintSparkle(p, QPointF(14, 36), 5, QColor(140, 220, 255));
}

// 26: a 10,000-yen note, standing on end as if blown about.
void PaintBanknote(QPainter& p) {
    const QColor paper(236, 222, 186), ink(130, 96, 62);
    p.save();
    // The origin moves to the frame centre and the axes turn 74° counter-clockwise. The 140-wide
    // note then stands nearly upright in the 110-wide frame.
    p.translate(55, 92);
    p.rotate(-74);
    const QRectF note(-70, -32, 140, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is offset (3, 4) in the note's rotated frame, so it falls along the note's tilt.
    p.drawRoundedRect(note.translated(3, 4), 3, 3);
    QPainterPath sheet;
    sheet.addRoundedRect(note, 3, 3);
    QLinearGradient g(note.topLeft(), note.bottomRight());
    g.setColorAt(0, paper.lighter(106));
    g.setColorAt(1, paper.darker(106));
    Solid(p, sheet, g, paper, 1.2);
    // Fine frame and rosettes.
    p.setPen(QPen(ink.lighter(130), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(note.adjusted(4, 4, -4, -4), 2, 2);
    p.setPen(QPen(ink.lighter(140), 0.7));
    p.setBrush(Qt::NoBrush);
    // Twelve ellipses turned 15° apart cover 180°; since an ellipse is symmetric, that completes a
    // full rosette.
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(-40, 4);
        p.rotate(i * 15);
        p.drawEllipse(QPointF(0, 0), 15, 5);
        p.restore();
    }
    p.setBrush(paper);
    // The paper-filled dot hides where the twelve ellipses cross at the rosette's centre.
    p.drawEllipse(QPointF(-40, 4), 4, 4);
    // The watermark window.
    p.setPen(QPen(ink.lighter(160), 0.8));
    p.setBrush(paper.lighter(110));
    p.drawEllipse(QPointF(42, 2), 15, 19);
    p.setFont(Lettering(13));
    p.setPen(ink);
    p.drawText(QRectF(-30, -28, 60, 18), Qt::AlignCenter, QString::fromUtf8("壱万円"));
    p.setFont(Lettering(10));
    p.drawText(QRectF(-64, -28, 34, 12), Qt::AlignLeft, "10000");
    p.drawText(QRectF(30, 14, 34, 12), Qt::AlignRight, "10000");
    p.setFont(Lettering(9, false));
    p.drawText(QRectF(-30, 16, 60, 12), Qt::AlignCenter, QString::fromUtf8("ぐりむろう銀行券"));
    // The red seal.
    p.setPen(QPen(QColor(210, 50, 40), 1.2));
    p.setBrush(QColor(230, 80, 60, 90));
    // The seal's square spans x 14 to 26, just left of the watermark oval at x 27 to 57.
    p.drawRect(QRectF(14, -10, 12, 12));
    p.setPen(QPen(QColor(210, 50, 40), 0.8));
    p.drawLine(QPointF(17, -7), QPointF(23, -1));
    p.drawLine(QPointF(23, -7), QPointF(17, -1));
    // The note's transform is restored here, so the sparkles and gusts use the frame's own
    // coordinates.
    p.restore();
    PaintSparkle(p, QPointF(88, 32), 7, QColor(255, 236, 90));
    PaintSparkle(p, QPointF(18, 150), 6, QColor(255, 236, 90));
    PaintSparkle(p, QPointF(96, 120), 4.5, QColor(255, 236, 90));
    // Breath of wind.
    p.setPen(QPen(QColor(150, 200, 240), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Two gusts 12 units apart, each one quadratic bowing upward, at the left edge by the note.
    for (int i = 0; i < 2; ++i) {
        QPainterPath gust;
        gust.moveTo(4, 60 + i * 12);
        gust.quadTo(16, 54 + i * 12, 26, 62 + i * 12);
        p.drawPath(gust);
    }
}

// 27: a love letter, sealed with a heart, among floating hearts.
void PaintLoveLetter(QPainter& p) {
    p.save();
    p.translate(55, 104);
    p.rotate(-12);
    // The glyph box is centred on the rotation origin, so the letter turns 12° about its own
    // centre at (55, 104).
    Glyph(p, "💌", QRectF(-50, -40, 100, 80));
    p.restore();
    Glyph(p, "💕", QRectF(64, 30, 36, 36));
    Glyph(p, "💗", QRectF(10, 44, 24, 24));
    Glyph(p, "💓", QRectF(76, 146, 26, 26));
    PaintSparkle(p, QPointF(16, 150), 5, QColor(255, 180, 230));
}

// 28: the key ring that is said to make you taller: a giraffe charm on a ring with a key.
void PaintKeyRing(QPainter& p) {
    const QColor metal(200, 206, 220);
    p.setPen(QPen(metal.darker(160), 6));
    p.setBrush(Qt::NoBrush);
    // The ring is stroked twice on the same circle, dark 6 wide and then metal 3.6 wide, leaving a
    // dark rim on both edges.
    p.drawEllipse(QPointF(40, 34), 16, 16);
    p.setPen(QPen(metal, 3.6));
    p.drawEllipse(QPointF(40, 34), 16, 16);
    p.setPen(QPen(Qt::white, 1.2));
    p.drawArc(QRectF(24, 18, 32, 32), 100 * 16, 60 * 16);
    // Short chain down to the charm's head.
    for (int i = 0; i < 6; ++i) {
        // Links step 5.5 down and 0.8 left from (39, 54). Their widths alternate between 2.8 and
        // 1.4, so they look alternately face-on and edge-on. The last link, at y 81.5, falls
        // inside the giraffe's box, which starts at 70.
        const QPointF at(39 - i * 0.8, 54 + i * 5.5);
        p.setPen(QPen(metal.darker(150), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, i % 2 ? 1.4 : 2.8, 3.2);
    }
    Glyph(p, "🦒", QRectF(22, 70, 64, 104));
    p.save();
    // The key's box starts at the pivot's x, so after the 62° turn the key hangs down and to the
    // right, out of the ring's lower right.
    p.translate(56, 42);
    p.rotate(62);
    Glyph(p, "🔑", QRectF(0, -16, 52, 32));
    p.restore();
    // It promises growth: an arrow going up.
    QPainterPath arrow;
    // The arrow's shaft is 12 wide (x 90..102) and its head spans 80..112, with its point at (96,
    // 74).
    arrow.moveTo(90, 150);
    arrow.lineTo(90, 96);
    arrow.lineTo(80, 96);
    arrow.lineTo(96, 74);
    arrow.lineTo(112, 96);
    arrow.lineTo(102, 96);
    arrow.lineTo(102, 150);
    arrow.closeSubpath();
    Solid(p, arrow, Fall(74, 150, QColor(120, 230, 120), QColor(40, 170, 70)), QColor(40, 170, 70), 1.2);
    PaintSparkle(p, QPointF(100, 60), 6, QColor(255, 236, 90));
    PaintSparkle(p, QPointF(10, 70), 4.5, QColor(255, 236, 90));
}

}  // namespace

// A figure is drawn only for the eight listed numbers, in each case returning true. Any other
// number draws nothing and returns false, which tells the caller no picture exists for it here.
bool PaintEventFigure(QPainter& p, int number) {
    switch (number) {
        case 13:
            PaintAunt(p);
            return true;
        case 14:
            PaintNoteOwner(p);
            return true;
        case 16:
            PaintRivalFan(p);
            return true;
        case 24:
            PaintPottery(p);
            return true;
        case 25:
            PaintComputer(p);
            return true;
        case 26:
            PaintBanknote(p);
            return true;
        case 27:
            PaintLoveLetter(p);
            return true;
        case 28:
            PaintKeyRing(p);
            return true;
        default:
            return false;
    }
}

}  // namespace assetgen
