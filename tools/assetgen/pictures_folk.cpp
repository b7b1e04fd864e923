// Paints the people (and pets) met on the squares: the eight kinds of young women, the odd men of
// the events and jobs, the mascot costume, the puppy and the cat.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "assetgen/pictures_face.h"
#include "assetgen/pictures_kit.h"
#include "assetgen/pictures_parts.h"
#include "assetgen/pictures_things.h"

namespace assetgen {

namespace {

// Size of each portrait in this file, the same 110 x 180 frame the face helpers lay their parts
// out in; PaintPerson passes it both to FineCanvas and to Shrink.
const QSize kPortrait(110, 180);

// Shared by all eight young women. Compared with the FaceFrame defaults it narrows the head
// (halfWidth 31 to 29), points the chin (jaw 0.55 to 0.42), lowers eyes, brows and mouth by half a
// pixel to a pixel, and drops the shoulders from 106 to 108, while centreX, top, cheekY and
// neckTop keep their defaults. Every hair and clothing coordinate in the lady painters is placed
// for these numbers.
FaceFrame LadyFrame() {
    FaceFrame f;
    f.halfWidth = 29;
    f.jaw = 0.42;
    f.chinY = 92;
    f.eyeY = 62;
    f.eyeDX = 12.5;
    f.browY = 48.5;
    f.mouthY = 81;
    f.neckTop = 84;
    f.shoulderY = 108;
    return f;
}

// Sets lady and blush to true every time and copies the four colours, eyes and mouth from the
// arguments. Brows are left at the default Calm, so a painter that wants other brows changes
// look.brows afterwards, as the idol, gyaru, sporty and blonde painters do.
FaceLook LadyLook(QColor skin, QColor iris, QColor brow, QColor lips, Eyes eyes, Mouth mouth) {
    FaceLook look;
    look.lady = true;
    look.skin = skin;
    look.iris = iris;
    look.brow = brow;
    look.lips = lips;
    look.eyes = eyes;
    look.mouth = mouth;
    look.blush = true;
    return look;
}

// Long hair falling behind the shoulders down to bottom.
QPainterPath LongHair(qreal bottom, qreal spread) {
    // Spread moves the two bottom corners out by its full value and the side points at y 64 by
    // half of it. For example, LongHair(150, 8) puts the bottom corners at x 13 and 97 on y 150,
    // the sides at x 10 and 100, and the bottom middle at (55, 154). Callers draw it first, so the
    // body and head cover its middle.
    return Blob({{55 - 34 - spread, bottom},
                 {14 - spread * 0.5, 64},
                 {22, 20},
                 {55, 6},
                 {88, 20},
                 {96 + spread * 0.5, 64},
                 {55 + 34 + spread, bottom},
                 {55, bottom + 4}},
                0.18);
}

// A narrow lady's body: shoulders, and a neckline cut as a vee or a round neck.
QPainterPath LadyBody(const FaceFrame& f) {
    // A negative spread narrows the shoulders below the default body, because the header says
    // spread widens them. The neckline is not part of this path; callers add it with
    // PaintCollarVee or their own collars.
    return ShouldersPath(f, -7);
}

// The neckline is a triangle whose top edge runs along shoulderY - 1 from x 40 to 70 and whose tip
// sits at (55, shoulderY + depth). With LadyFrame and a depth of 30 the tip lands at y 138. Every
// caller draws it before PaintHead, so the neck paints over it wherever the two meet.
void PaintCollarVee(QPainter& p, const FaceFrame& f, qreal depth, const QColor& inner) {
    QPainterPath vee;
    vee.moveTo(40, f.shoulderY - 1);
    vee.lineTo(70, f.shoulderY - 1);
    vee.lineTo(55, f.shoulderY + depth);
    vee.closeSubpath();
    Solid(p, vee, inner, inner, 1);
}

// 5: an elegant flight attendant with her cap, scarf and neat bun.
void PaintStewardess(QPainter& p) {
    // The order of the calls sets the layering. Back hair and bun come first, then body, lapels
    // and buttons, head, scarf, features, fringe and finally the cap, and each shape covers the
    // ones before it.
    const FaceFrame f = LadyFrame();
    const QColor hair(84, 50, 36), navy(34, 52, 116), skin(255, 226, 206);
    Solid(p, Blob({{22, 66}, {20, 26}, {55, 8}, {90, 26}, {88, 66}, {55, 72}}, 0.2),
          Fall(8, 70, hair, hair.darker(125)), hair);
    QPainterPath bun;
    // The bun sits high on the left at (30, 18). It is drawn after the back hair, so its outline
    // shows over that hair.
    bun.addEllipse(QPointF(30, 18), 13, 12);
    Solid(p, bun, Fall(6, 30, hair.lighter(130), hair), hair);
    Solid(p, LadyBody(f), Fall(f.shoulderY, 180, navy.lighter(130), navy), navy);
    PaintCollarVee(p, f, 30, QColor(252, 252, 255));
    // Side -1 builds the left lapel and side 1 the right one from the same offsets. For side 1 the
    // corners are (70, 107), (56, 140), (69, 132) and (79, 112), so the two lapels nearly meet at
    // the tip of the vee.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath lapel;
        lapel.moveTo(55 + side * 15, f.shoulderY - 1);
        lapel.lineTo(55 + side * 1, f.shoulderY + 32);
        lapel.lineTo(55 + side * 14, f.shoulderY + 24);
        lapel.lineTo(55 + side * 24, f.shoulderY + 4);
        lapel.closeSubpath();
        Solid(p, lapel, navy.lighter(145), navy);
    }
    // This pen and brush serve all four buttons. Rows 0 and 1 place them at y 152 and 168, at x 47
    // and 63.
    p.setPen(QPen(QColor(150, 110, 20), 0.8));
    p.setBrush(QColor(250, 210, 80));
    for (int row = 0; row < 2; ++row) {
        p.drawEllipse(QPointF(47, f.shoulderY + 44 + row * 16), 2.4, 2.4);
        p.drawEllipse(QPointF(63, f.shoulderY + 44 + row * 16), 2.4, 2.4);
    }
    // Wing badge.
    p.setPen(QPen(QColor(150, 110, 20), 0.8));
    // Only the pen is set again here. The brush is still the gold one set for the buttons, so the
    // badge is filled gold.
    p.drawRoundedRect(QRectF(72, f.shoulderY + 26, 16, 4), 2, 2);
    // The braces fill in only the skin colour. Every other FaceLook field keeps its default, and
    // PaintHead only needs the skin.
    PaintHead(p, f, {skin});
    // Silk scarf tied at the side of the neck.
    QPainterPath scarf;
    // The scarf is drawn after PaintHead so that it lies over the foot of the neck. It is a band
    // between two curves from x 42 to 68, which sag down toward the middle.
    scarf.moveTo(44, f.shoulderY - 4);
    scarf.quadTo(55, f.shoulderY + 4, 66, f.shoulderY - 4);
    scarf.lineTo(68, f.shoulderY + 2);
    scarf.quadTo(55, f.shoulderY + 10, 42, f.shoulderY + 2);
    scarf.closeSubpath();
    const QColor silk(226, 60, 60);
    Solid(p, scarf, silk, silk, 1);
    // Both tails share one path. Each closed triangle starts at the knot (64, shoulderY + 2), one
    // reaching out to the right and one hanging down, so one gradient running from yellow to the
    // silk red over 20 pixels colours both.
    QPainterPath ends;
    ends.moveTo(64, f.shoulderY + 2);
    ends.lineTo(78, f.shoulderY + 16);
    ends.lineTo(70, f.shoulderY + 18);
    ends.closeSubpath();
    ends.moveTo(64, f.shoulderY + 2);
    ends.lineTo(60, f.shoulderY + 20);
    ends.lineTo(67, f.shoulderY + 20);
    ends.closeSubpath();
    Solid(p, ends, Fall(f.shoulderY, f.shoulderY + 20, QColor(255, 220, 80), silk), silk, 1);
    // The features go after the head and scarf but before the fringe. The fringe Curvy drawn next
    // can therefore overlap the top of the brows; its first seven points trace the outer edge and
    // the rest come back along the inner edge.
    PaintFeatures(p, f, LadyLook(skin, QColor(110, 60, 40), hair, QColor(214, 40, 70), Eyes::Open, Mouth::Lips));
    // Smooth swept fringe, tucked behind the ears.
    Solid(p,
          Curvy({{26, 66},
                 {22, 40},
                 {30, 20},
                 {52, 11},
                 {76, 14},
                 {88, 30},
                 {86, 60},
                 {82, 44},
                 {70, 34},
                 {50, 34},
                 {36, 44},
                 {30, 58}},
                0.1),
          Fall(8, 60, hair.lighter(140), hair), hair);
    // The highlight runs across the crown of the fringe. It is drawn after the fringe, so it shows
    // on top of it.
    PaintShine(p, {{40, 22}, {54, 16}, {70, 20}}, 2.2);
    // The little cap, worn tilted.
    p.save();
    // The cap is drawn in its own coordinates, with the origin at (68, 16) and the axes turned 14
    // degrees. In Qt's y-down space that tips it clockwise, so its right end sits lower. The save
    // and restore keep this transform from reaching later drawing.
    p.translate(68, 16);
    p.rotate(14);
    QPainterPath cap;
    cap.moveTo(-20, 6);
    cap.lineTo(-16, -8);
    cap.quadTo(0, -12, 16, -8);
    cap.lineTo(20, 6);
    cap.quadTo(0, 9, -20, 6);
    Solid(p, cap, Fall(-10, 8, navy.lighter(150), navy), navy);
    p.setPen(QPen(QColor(250, 210, 80), 2));
    // The gold band runs from x -18.5 to 18.5 along y 2 in the cap's coordinates, just inside the
    // cap's bottom corners at x -20 and 20.
    p.drawLine(QPointF(-18.5, 2), QPointF(18.5, 2));
    p.setPen(QPen(QColor(150, 110, 20), 0.8));
    p.setBrush(QColor(250, 210, 80));
    p.drawEllipse(QPointF(0, -3), 3.5, 3);
    p.restore();
}

// 6: a cute idol with pink twin tails, ribbons and a frilly dress.
void PaintIdol(QPainter& p) {
    const FaceFrame f = LadyFrame();
    const QColor hair(244, 140, 178), dress(255, 120, 170), skin(255, 230, 214);
    for (qreal side : {-1.0, 1.0}) {
        // The tails are rooted at x 25 and 85 and drawn before everything else, so the back hair
        // and head cover their roots. Each Blob mirrors its offsets by side, so the tip sits at (x
        // + side * 16, 150).
        const qreal x = 55 + side * 30;
        QPainterPath tail = Blob({{x, 24},
                                  {x + side * 18, 40},
                                  {x + side * 24, 90},
                                  {x + side * 16, 150},
                                  {x + side * 6, 120},
                                  {x + side * 2, 70}},
                                 0.2);
        Solid(p, tail, Fall(24, 150, hair.lighter(110), hair.darker(120)), hair);
    }
    Solid(p, Blob({{24, 64}, {22, 26}, {55, 8}, {88, 26}, {86, 64}, {55, 70}}, 0.2),
          Fall(8, 70, hair, hair.darker(120)), hair);
    Solid(p, LadyBody(f), Fall(f.shoulderY, 180, dress.lighter(120), dress.darker(110)), dress);
    // Frilled collar: a row of white scallops.
    PaintHead(p, f, {skin});
    // The frills are drawn after the head so they cover the foot of the neck. Seven ellipses stand
    // 7 apart from x 34 to 76. The term abs(i - 3) * -1.2 lifts the outer ones, so i = 0 and i = 6
    // sit at y 106.4 and the middle one at 110, bending the collar downward at the centre.
    for (int i = 0; i < 7; ++i) {
        QPainterPath frill;
        frill.addEllipse(QPointF(34 + i * 7, f.shoulderY + 2 + std::abs(i - 3) * -1.2), 5, 4.2);
        Solid(p, frill, Qt::white, QColor(230, 200, 210), 0.9);
    }
    // Five white dots without outlines sit at x 20, 37, 54, 71 and 88. Through i % 2 they
    // alternate between y 160 and 168.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(20 + i * 17, 160 + (i % 2) * 8), 2.2, 2.2);
    // This bow sits at the top of the dress, 14 below the shoulder line, under the frilled collar.
    PaintBow(p, QPointF(55, f.shoulderY + 14), 9, QColor(230, 40, 90));
    FaceLook look =
        LadyLook(skin, QColor(200, 70, 130), hair.darker(150), QColor(240, 80, 110), Eyes::Wink, Mouth::Grin);
    // These raised brows replace the Calm default that LadyLook leaves in place.
    look.brows = Brows::Raised;
    PaintFeatures(p, f, look);
    // Straight-cut fringe.
    Solid(p,
          Curvy({{26, 62},
                 {22, 36},
                 {34, 14},
                 {55, 9},
                 {78, 14},
                 {88, 36},
                 {84, 62},
                 {82, 46},
                 {76, 48},
                 {72, 42},
                 {64, 47},
                 {58, 42},
                 {50, 47},
                 {44, 42},
                 {36, 48},
                 {30, 46}},
                0.1),
          Fall(8, 50, hair.lighter(125), hair), hair);
    // The shine is drawn after the fringe so it lies on top. Its middle point is at the crown,
    // (55, 14).
    PaintShine(p, {{38, 20}, {55, 14}, {72, 20}}, 2.4);
    // The two bows at x 24 and 86 sit on the roots of the twin tails, over the hair already drawn.
    PaintBow(p, QPointF(24, 26), 9, QColor(230, 40, 90));
    PaintBow(p, QPointF(86, 26), 9, QColor(230, 40, 90));
    PaintSparkle(p, QPointF(98, 58), 6, QColor(255, 236, 90));
    PaintSparkle(p, QPointF(10, 86), 5, QColor(255, 180, 230));
    DrawEmoji(p, QString::fromUtf8("💖"), QRectF(90, 100, 16, 16));
}

// 7: a tanned gyaru with bleached hair, a flower and a peace sign.
void PaintGyaru(QPainter& p) {
    // The tanned skin colour goes both to PaintHead and to LadyLook, so the head and the features
    // share one tone.
    const FaceFrame f = LadyFrame();
    const QColor hair(240, 196, 120), top(255, 182, 214), skin(210, 146, 104);
    // This is the widest long hair in the file: spread 8 puts the bottom corners at x 13 and 97.
    Solid(p, LongHair(150, 8), Fall(8, 150, hair.lighter(110), hair.darker(120)), hair);
    Solid(p, LadyBody(f), Fall(f.shoulderY, 180, top.lighter(110), top.darker(110)), top);
    // A depth of 36 puts the tip of the white vee at y 144, deeper than the stewardess's 138.
    PaintCollarVee(p, f, 36, Qt::white);
    PaintHead(p, f, {skin});
    PaintBow(p, QPointF(55, f.shoulderY + 16), 6, QColor(220, 40, 60));
    FaceLook look =
        LadyLook(skin, QColor(150, 100, 60), hair.darker(160), QColor(255, 222, 226), Eyes::Open, Mouth::Teeth);
    look.brows = Brows::Raised;
    PaintFeatures(p, f, look);
    // Big gold hoops.
    p.setPen(QPen(QColor(250, 204, 60), 1.8));
    p.setBrush(Qt::NoBrush);
    // The hoops are centred on eyeY + 17 = 79 at x 25 and 85, beside the head. They are drawn
    // after the features but before the front locks, so the locks can cover their tops.
    p.drawEllipse(QPointF(25, f.eyeY + 17), 4.5, 5.5);
    p.drawEllipse(QPointF(85, f.eyeY + 17), 4.5, 5.5);
    // Layered locks swept to both sides.
    Solid(p,
          Curvy({{26, 74},
                 {18, 46},
                 {26, 18},
                 {55, 6},
                 {84, 18},
                 {92, 46},
                 {84, 74},
                 {82, 54},
                 {74, 40},
                 {60, 32},
                 {56, 38},
                 {50, 32},
                 {36, 40},
                 {28, 54}},
                0.1),
          Fall(6, 60, hair.lighter(125), hair), hair);
    // The shine follows the left half of the locks. On the inner edge of the locks, the point (56,
    // 38) sits between two dips to y 32, which parts the fringe slightly off centre.
    PaintShine(p, {{34, 20}, {50, 13}, {62, 14}}, 2.4);
    DrawEmoji(p, QString::fromUtf8("🌺"), QRectF(72, 10, 26, 26));
    DrawEmoji(p, QString::fromUtf8("✌🏽"), QRectF(80, 86, 28, 32));
    PaintSparkle(p, QPointF(10, 100), 5, QColor(255, 236, 90));
}

// 8: a sporty instructor with a ponytail, headband, track jacket and whistle.
void PaintSporty(QPainter& p) {
    const FaceFrame f = LadyFrame();
    const QColor hair(96, 56, 36), jacket(28, 176, 186), skin(252, 212, 178);
    // The ponytail on the right is painted first. The back hair and head then cover its root, so
    // only the part swinging out past x 88 stays visible.
    Solid(p, Blob({{68, 14}, {92, 20}, {106, 50}, {102, 92}, {92, 70}, {82, 36}}, 0.2),
          Fall(10, 90, hair.lighter(120), hair.darker(115)), hair);
    Solid(p, Blob({{24, 62}, {22, 26}, {55, 8}, {88, 26}, {86, 62}, {55, 68}}, 0.2),
          Fall(8, 68, hair, hair.darker(120)), hair);
    Solid(p, LadyBody(f), Fall(f.shoulderY, 180, jacket.lighter(120), jacket.darker(115)), jacket);
    // White stripes down the sleeves and a zip.
    p.setPen(QPen(Qt::white, 3.2));
    // The sleeve stripes run down to y 182, past the 180 frame, so each stroke reaches the bottom
    // edge with no cap showing.
    p.drawLine(QPointF(22, f.shoulderY + 6), QPointF(6, 182));
    p.drawLine(QPointF(88, f.shoulderY + 6), QPointF(104, 182));
    PaintHead(p, f, {skin});
    QPainterPath collar;
    // The collar is drawn after PaintHead so that it wraps over the neck. A radius of 5 on a
    // 12-pixel height rounds it almost fully.
    collar.addRoundedRect(QRectF(40, f.shoulderY - 6, 30, 12), 5, 5);
    Solid(p, collar, Qt::white, QColor(200, 200, 200), 1);
    p.setPen(QPen(QColor(90, 90, 100), 1.4));
    // The zip starts under the collar at shoulderY + 6 and runs past the bottom edge.
    p.drawLine(QPointF(55, f.shoulderY + 6), QPointF(55, 182));
    // Whistle on its cord.
    p.setPen(QPen(QColor(230, 50, 60), 1.4));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree. This one starts at 200 degrees and spans 140,
    // ending at 340, the lower part of the ellipse. The cord therefore hangs down to y 134
    // (shoulderY - 20 + 46), just inside the whistle at 132 to 139.
    p.drawArc(QRectF(42, f.shoulderY - 20, 26, 46), 200 * 16, 140 * 16);
    QPainterPath whistle;
    whistle.addRoundedRect(QRectF(52, f.shoulderY + 24, 12, 7), 3.5, 3.5);
    Solid(p, whistle, Fall(f.shoulderY + 24, f.shoulderY + 31, QColor(240, 240, 250), QColor(150, 150, 170)),
          QColor(150, 150, 170), 1);
    FaceLook look =
        LadyLook(skin, QColor(90, 60, 40), hair.darker(140), QColor(236, 100, 100), Eyes::Open, Mouth::Grin);
    look.brows = Brows::Raised;
    PaintFeatures(p, f, look);
    // The fringe is drawn after the features so it can cover the brows. Its inner edge dips to y
    // 38 between (66, 40) and (40, 44).
    Solid(p,
          Curvy({{26, 58},
                 {22, 34},
                 {34, 14},
                 {55, 8},
                 {78, 14},
                 {88, 34},
                 {84, 58},
                 {80, 44},
                 {66, 40},
                 {58, 44},
                 {52, 38},
                 {40, 44},
                 {30, 50}},
                0.1),
          Fall(6, 50, hair.lighter(140), hair), hair);
    // Headband.
    QPainterPath band;
    // The headband is filled between two curves. The outer curve is pulled up by a control point
    // at y 18 and the inner one by y 26, so the band is 7 pixels thick at its ends and thins
    // toward the top.
    band.moveTo(23, 38);
    band.quadTo(55, 18, 87, 38);
    band.lineTo(86, 45);
    band.quadTo(55, 26, 24, 45);
    band.closeSubpath();
    Solid(p, band, QColor(255, 112, 140), QColor(255, 112, 140), 1);
    PaintSparkle(p, QPointF(12, 60), 5, QColor(255, 236, 90));
}

// 9: a refined piano teacher with long black hair, a bow blouse and pearls.
void PaintRefined(QPainter& p) {
    const FaceFrame f = LadyFrame();
    const QColor hair(34, 28, 46), blouse(206, 178, 236), skin(255, 232, 220);
    // LongHair(176, 4) falls almost to the bottom of the frame; its bottom middle reaches y 180.
    Solid(p, LongHair(176, 4), Fall(8, 176, hair.lighter(160), hair), hair);
    Solid(p, LadyBody(f), Fall(f.shoulderY, 180, blouse.lighter(112), blouse.darker(112)), blouse);
    PaintHead(p, f, {skin});
    // Pearls.
    p.setPen(QPen(QColor(200, 200, 210), 0.5));
    // Thirteen pearls sit on an ellipse with radii 18 and 12 around (55, 106). Their angle goes
    // from 0.12 pi at i = 0 to 0.876 pi at i = 12, and the sine stays positive, so in y-down space
    // they hang below the centre. For example, i = 0 lands near (72, 110) and i = 12 near (38,
    // 110). The angle at i = 6 is 0.498 pi, so that pearl is the lowest, near y 118.
    for (int i = 0; i <= 12; ++i) {
        const qreal a = M_PI * (0.12 + 0.063 * i);
        const QPointF at(55 + std::cos(a) * 18, f.shoulderY - 2 + std::sin(a) * 12);
        // The gradient centre is shifted 0.6 up and to the left, and its radius of 2.2 is just
        // over the pearl's 1.9, so each pearl shows a white highlight up and to the left.
        QRadialGradient g(at - QPointF(0.6, 0.6), 2.2);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(226, 220, 232));
        p.setBrush(g);
        p.drawEllipse(at, 1.9, 1.9);
    }
    PaintBow(p, QPointF(55, f.shoulderY + 16), 8, QColor(140, 100, 190));
    FaceLook look = LadyLook(skin, QColor(90, 60, 100), hair, QColor(210, 70, 110), Eyes::Open, Mouth::Lips);
    // Brows stay Calm, and the brow colour is the black of the hair.
    PaintFeatures(p, f, look);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 50, 50));
    p.drawEllipse(QPointF(64, 84), 0.8, 0.8);  // beauty mark
    // Centre-parted long hair framing the face.
    Solid(p,
          Curvy({{25, 100},
                 {20, 60},
                 {26, 24},
                 {54, 8},
                 {56, 8},
                 {84, 24},
                 {90, 60},
                 {85, 100},
                 {82, 64},
                 {76, 38},
                 {56, 18},
                 {54, 18},
                 {34, 38},
                 {28, 64}},
                0.06),
          Fall(6, 100, hair.lighter(170), hair), hair);
    // The two strokes follow the hair on each side of the parting. The parting itself comes from
    // the paired points (54, 8) and (56, 8) on the crown and (56, 18) and (54, 18) on the inner
    // edge. A small bulge of 0.06 keeps the strands nearly straight.
    PaintShine(p, {{30, 40}, {36, 24}, {50, 16}}, 2.2);
    PaintShine(p, {{62, 16}, {76, 22}, {82, 38}}, 2.2);
    // The pearl earrings sit at eyeY + 14 = 76, on x 25 and 85. They are drawn last so they show
    // over the long hair.
    p.setPen(QPen(QColor(190, 190, 200), 0.6));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(25, f.eyeY + 14), 2, 2);
    p.drawEllipse(QPointF(85, f.eyeY + 14), 2, 2);
}

// 10: the girl next door, a college student with a bob and a cardigan.
void PaintNextDoor(QPainter& p) {
    const FaceFrame f = LadyFrame();
    const QColor hair(150, 94, 56), cardigan(250, 232, 196), skin(255, 228, 210);
    // The bob is one blob reaching down to y 96. It is drawn before the body, so the shoulders
    // cover its lower edge.
    Solid(p, Blob({{18, 92}, {14, 50}, {30, 12}, {55, 6}, {80, 12}, {96, 50}, {92, 92}, {55, 96}}, 0.2),
          Fall(8, 96, hair.lighter(110), hair.darker(125)), hair);
    Solid(p, LadyBody(f), Fall(f.shoulderY, 180, cardigan, cardigan.darker(112)), cardigan);
    // A depth of 44 takes the pale blue vee down to y 152. The white buttons are drawn next, below
    // it on the centre line.
    PaintCollarVee(p, f, 44, QColor(178, 214, 244));
    p.setPen(QPen(cardigan.darker(140), 0.8));
    p.setBrush(QColor(255, 255, 255));
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(55 + (i == 0 ? 0 : 0), f.shoulderY + 52 + i * 14), 2.2, 2.2);
    PaintHead(p, f, {skin});
    // The collar wings are drawn after PaintHead so they lie over the neck. Both wings start at
    // (55, 114) and reach out to x 40 and 70.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath collar;
        collar.moveTo(55, f.shoulderY + 6);
        collar.lineTo(55 + side * 15, f.shoulderY - 3);
        collar.quadTo(55 + side * 18, f.shoulderY + 10, 55 + side * 6, f.shoulderY + 12);
        collar.closeSubpath();
        Solid(p, collar, Qt::white, QColor(180, 200, 220), 1);
    }
    FaceLook look =
        LadyLook(skin, QColor(120, 72, 40), hair.darker(140), QColor(240, 110, 120), Eyes::Open, Mouth::Smile);
    PaintFeatures(p, f, look);
    // In this fringe, the zigzag of the inner edge between y 40 and 46 forms the cut of the bob's
    // bangs.
    Solid(p,
          Curvy({{24, 88},
                 {18, 50},
                 {28, 18},
                 {55, 8},
                 {82, 18},
                 {92, 50},
                 {86, 88},
                 {82, 60},
                 {80, 48},
                 {72, 46},
                 {64, 40},
                 {55, 46},
                 {46, 40},
                 {38, 46},
                 {30, 48},
                 {28, 62}},
                0.1),
          Fall(6, 88, hair.lighter(130), hair.darker(110)), hair);
    PaintShine(p, {{36, 22}, {52, 14}, {68, 18}}, 2.4);
    // Hair clip.
    QPainterPath clip;
    // The clip is a 12 x 4 rectangle centred on (76, 34). Translating there, rotating by -30
    // degrees and translating back turns it in place around that centre, counter-clockwise on
    // screen, instead of swinging it around the origin.
    clip.addRoundedRect(QRectF(70, 32, 12, 4), 2, 2);
    p.save();
    p.translate(76, 34);
    p.rotate(-30);
    p.translate(-76, -34);
    Solid(p, clip, QColor(255, 210, 90), QColor(255, 210, 90), 0.8);
    p.restore();
}

// 11: a blonde from abroad, wavy hair, blue eyes and freckles.
void PaintBlonde(QPainter& p) {
    const FaceFrame f = LadyFrame();
    const QColor hair(252, 214, 110), jacket(100, 146, 206), skin(255, 230, 216);
    // The sides alternate between x 14 and 8 on the left and between 96 and 102 on the right,
    // which gives the long hair its waves. The last two points, (80, 138) and (30, 138), bring the
    // outline back inward under the shoulders.
    Solid(p,
          Curvy({{16, 150},
                 {8, 120},
                 {14, 90},
                 {8, 60},
                 {20, 20},
                 {55, 4},
                 {90, 20},
                 {102, 60},
                 {96, 90},
                 {102, 120},
                 {94, 150},
                 {80, 138},
                 {30, 138}},
                0.12),
          Fall(8, 150, hair.lighter(110), hair.darker(122)), hair);
    Solid(p, LadyBody(f), Fall(f.shoulderY, 180, jacket.lighter(115), jacket.darker(115)), jacket);
    // The white tee shows in the gap of the open jacket. Its neckline curves down toward shoulderY
    // + 12, and it narrows to x 44 to 66 at the bottom edge.
    QPainterPath tee;
    tee.moveTo(40, f.shoulderY - 1);
    tee.quadTo(55, f.shoulderY + 12, 70, f.shoulderY - 1);
    tee.lineTo(66, 182);
    tee.lineTo(44, 182);
    tee.closeSubpath();
    Solid(p, tee, QColor(250, 250, 250), QColor(200, 200, 200), 1);
    // The sparkle sits on the tee, 18 below the shoulder line, and the head drawn after it does
    // not reach that low.
    PaintSparkle(p, QPointF(55, f.shoulderY + 18), 4, QColor(255, 210, 60));
    PaintHead(p, f, {skin});
    FaceLook look =
        LadyLook(skin, QColor(60, 140, 230), hair.darker(150), QColor(236, 90, 100), Eyes::Open, Mouth::Grin);
    look.brows = Brows::Raised;
    PaintFeatures(p, f, look);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 140, 100, 170));
    // There are three translucent dots on each cheek, at 11, 14 and 17 from the middle line.
    // Through i % 2 they sit at y 72, 74 and 72, so the left ones fall at x 44, 41 and 38.
    for (qreal side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(55 + side * (11 + i * 3), 72 + (i % 2) * 2), 0.8, 0.8);
    }
    // Side-swept waves.
    Solid(p,
          Curvy({{24, 96},
                 {16, 64},
                 {22, 26},
                 {55, 8},
                 {86, 22},
                 {94, 60},
                 {86, 96},
                 {84, 70},
                 {80, 48},
                 {68, 34},
                 {48, 30},
                 {36, 42},
                 {30, 56},
                 {30, 76}},
                0.12),
          Fall(6, 96, hair.lighter(125), hair), hair);
    // Two strokes follow the side-swept waves: one over the crown on the left, and a thinner one
    // down the right side at x 86 to 90.
    PaintShine(p, {{30, 40}, {40, 20}, {58, 14}}, 2.4);
    PaintShine(p, {{86, 44}, {90, 60}, {86, 78}}, 1.8);
}

// 12: a neat girl of an elite school: long hair, hairband, blazer with crest and ribbon.
void PaintSchoolGirl(QPainter& p) {
    const FaceFrame f = LadyFrame();
    const QColor hair(36, 30, 40), blazer(38, 48, 96), skin(255, 230, 214);
    // LongHair(164, 2) puts the bottom corners at x 19 and 91 and the bottom middle at y 168.
    Solid(p, LongHair(164, 2), Fall(8, 164, hair.lighter(150), hair), hair);
    Solid(p, LadyBody(f), Fall(f.shoulderY, 180, blazer.lighter(140), blazer), blazer);
    PaintCollarVee(p, f, 40, QColor(252, 252, 255));
    // These lapels reach 8 lower than the stewardess's, down to shoulderY + 40. That keeps them
    // along the edges of the deeper vee of depth 40.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath lapel;
        lapel.moveTo(55 + side * 15, f.shoulderY - 1);
        lapel.lineTo(55 + side * 2, f.shoulderY + 40);
        lapel.lineTo(55 + side * 16, f.shoulderY + 30);
        lapel.lineTo(55 + side * 25, f.shoulderY + 5);
        lapel.closeSubpath();
        Solid(p, lapel, blazer.lighter(160), blazer);
    }
    // School crest.
    QPainterPath crest;
    // The crest has a flat top and straight sides, and its lower edge curves to a point that
    // reaches about y 155.
    crest.moveTo(72, f.shoulderY + 36);
    crest.lineTo(82, f.shoulderY + 36);
    crest.lineTo(82, f.shoulderY + 44);
    crest.quadTo(77, f.shoulderY + 50, 72, f.shoulderY + 44);
    crest.closeSubpath();
    Solid(p, crest, QColor(250, 210, 80), QColor(200, 150, 40), 0.8);
    PaintHead(p, f, {skin});
    // The collar points are drawn after the head, over the neck, and the ribbon at shoulderY + 8
    // then covers the place where the two points meet.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath collar;
        collar.moveTo(55, f.shoulderY + 6);
        collar.lineTo(55 + side * 14, f.shoulderY - 4);
        collar.lineTo(55 + side * 15, f.shoulderY + 8);
        collar.closeSubpath();
        Solid(p, collar, Qt::white, QColor(190, 190, 210), 1);
    }
    PaintBow(p, QPointF(55, f.shoulderY + 8), 7, QColor(210, 36, 56));
    FaceLook look = LadyLook(skin, QColor(70, 50, 60), hair, QColor(236, 110, 120), Eyes::Open, Mouth::Smile);
    PaintFeatures(p, f, look);
    // The hair gets a bulge of only 0.08, so the strands stay straight. Its inner edge zigzags
    // between y 38 and 46.
    Solid(p,
          Curvy({{25, 92},
                 {20, 56},
                 {26, 22},
                 {55, 8},
                 {84, 22},
                 {90, 56},
                 {85, 92},
                 {82, 60},
                 {78, 46},
                 {70, 40},
                 {62, 44},
                 {55, 38},
                 {48, 44},
                 {40, 40},
                 {32, 46},
                 {28, 60}},
                0.08),
          Fall(6, 92, hair.lighter(170), hair), hair);
    // Hairband.
    QPainterPath band;
    // The hairband follows the same arch twice. The control point of the outer curve is at (55, 2)
    // and that of the inner one at (55, 8), so the band is 4 pixels thick at the ends.
    band.moveTo(22, 40);
    band.quadTo(55, 2, 88, 40);
    band.lineTo(86, 44);
    band.quadTo(55, 8, 24, 44);
    band.closeSubpath();
    Solid(p, band, QColor(70, 90, 180), QColor(70, 90, 180), 0.8);
    PaintShine(p, {{34, 30}, {44, 20}, {56, 16}}, 2);
}

// 15: a burly man with a big moustache and a rose, winking warmly.
void PaintBurly(QPainter& p) {
    // This frame has a wider head (halfWidth 35) and a squarer jaw (0.86). It also moves the
    // crown, chin, neck and shoulders, while the eyes, brows and mouth keep their default
    // positions.
    FaceFrame f;
    f.halfWidth = 35;
    f.jaw = 0.86;
    f.top = 20;
    f.chinY = 96;
    f.neckTop = 86;
    f.shoulderY = 104;
    const QColor hair(40, 34, 34), shirt(255, 130, 180), skin(240, 196, 160);
    // Big shoulders in a tight tank top.
    Solid(p, ShouldersPath(f, 10), Fall(f.shoulderY, 180, skin.lighter(106), skin.darker(108)), skin);
    // The shoulders above are filled with skin, and the tank top is laid over them. Its scoop neck
    // curves down toward a control point at shoulderY + 34, leaving bare skin at the arms outside
    // x 28 and 82.
    QPainterPath tank;
    tank.moveTo(28, 182);
    tank.lineTo(30, f.shoulderY + 4);
    tank.lineTo(38, f.shoulderY + 2);
    tank.quadTo(55, f.shoulderY + 34, 72, f.shoulderY + 2);
    tank.lineTo(80, f.shoulderY + 4);
    tank.lineTo(82, 182);
    tank.closeSubpath();
    Solid(p, tank, Fall(f.shoulderY, 180, shirt.lighter(110), shirt.darker(110)), shirt);
    p.setPen(QPen(skin.darker(130), 1.2));
    p.setBrush(Qt::NoBrush);
    // Each arc starts at 30 degrees and spans 120, so it draws the top of its ellipse. These two
    // arcs mark the upper arms at x 2 to 28 and 82 to 108.
    p.drawArc(QRectF(2, f.shoulderY + 24, 26, 30), 30 * 16, 120 * 16);  // muscles
    p.drawArc(QRectF(82, f.shoulderY + 24, 26, 30), 30 * 16, 120 * 16);
    PaintHead(p, f, {skin});
    // Blue shadow of a strong beard.
    TintFace(p, f, QColor(90, 110, 150, 70), QRectF(22, 70, 66, 34));
    // The look is built field by field because lady must stay false here. This keeps the smaller
    // eyes and wider mouth; the header describes lady as big lashed eyes and a smaller mouth.
    FaceLook look;
    look.skin = skin;
    look.iris = QColor(60, 40, 30);
    look.brow = hair;
    look.eyes = Eyes::Wink;
    look.brows = Brows::Thick;
    look.mouth = Mouth::Grin;
    look.blush = true;
    PaintFeatures(p, f, look);
    // Handlebar moustache.
    QPainterPath tache;
    // The moustache is six cubic segments that mirror around x 55. Starting from (55, 74), it
    // sweeps out to curled tips at x 25 and 85 and comes back to the start.
    tache.moveTo(55, 74);
    tache.cubicTo(48, 70, 36, 72, 32, 80);
    tache.cubicTo(30, 84, 27, 84, 25, 80);
    tache.cubicTo(30, 90, 46, 84, 55, 79);
    tache.cubicTo(64, 84, 80, 90, 85, 80);
    tache.cubicTo(83, 84, 80, 84, 78, 80);
    tache.cubicTo(74, 72, 62, 70, 55, 74);
    Solid(p, tache, Fall(70, 88, hair.lighter(160), hair), hair, 1);
    // Flat-top crew cut.
    Solid(p,
          Curvy({{21, 54},
                 {20, 30},
                 {26, 16},
                 {55, 12},
                 {84, 16},
                 {90, 30},
                 {89, 54},
                 {84, 38},
                 {70, 32},
                 {40, 32},
                 {26, 38}},
                0.04),
          Fall(10, 50, hair.lighter(180), hair), hair);
    // The crew cut comes just before this: a bulge of 0.04 keeps its edges nearly straight, which
    // makes the flat top. The flower is drawn after the hair so nothing covers it.
    DrawEmoji(p, QString::fromUtf8("🌹"), QRectF(78, 96, 28, 34));
    PaintSparkle(p, QPointF(96, 44), 5, QColor(255, 236, 90));
    PaintSparkle(p, QPointF(12, 30), 4, QColor(255, 160, 210));
}

// 17: a masked robber in a knitted balaclava, clutching his loot.
void PaintRobber(QPainter& p) {
    FaceFrame f;
    f.halfWidth = 32;
    const QColor wool(52, 54, 66), coat(36, 36, 44), skin(250, 214, 186);
    Solid(p, ShouldersPath(f, 4), Fall(f.shoulderY, 180, coat.lighter(160), coat), coat);
    p.setPen(QPen(coat.lighter(190), 1));
    // Four short strokes mark folds in the coat. Each one is 2 to the right of and 10 lower than
    // the last, from y 140 to 170.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(14 + i * 2, 140 + i * 10), QPointF(30 + i * 2, 142 + i * 10));
    // A full face is painted under the mask; only what the eye slot lets through stays visible.
    PaintHead(p, f, {skin});
    // The balaclava covers the whole head but the eyes.
    QPainterPath mask = HeadPath(f);
    // The mask joins the head outline, two ears and a neck. The ears are centred at centreX ±
    // (halfWidth + 1), which is x 22 and 88, on y eyeY + 4 = 65. The neck starts at chinY - 10 =
    // 83 and is shoulderY - chinY + 14 = 27 tall, so it ends at 110 and overlaps the shoulders by
    // 4.
    QPainterPath ears;
    ears.addEllipse(QPointF(f.centreX - f.halfWidth - 1, f.eyeY + 4), 6.5, 9);
    ears.addEllipse(QPointF(f.centreX + f.halfWidth + 1, f.eyeY + 4), 6.5, 9);
    QPainterPath neck;
    neck.addRect(QRectF(42, f.chinY - 10, 26, f.shoulderY - f.chinY + 14));
    mask = mask.united(ears).united(neck);
    QPainterPath slot;
    // The slot covers x 28 to 82 and y 51 to 71. Its corner radius of 10 is half its height, so
    // both ends are fully round.
    slot.addRoundedRect(QRectF(28, f.eyeY - 10, 54, 20), 10, 10);
    Solid(p, mask.subtracted(slot), Fall(f.top, f.shoulderY, wool.lighter(150), wool), wool, 1.4);
    p.save();
    // The knit ribs are vertical lines every 5 from x 20 to 90, fifteen in all. They are clipped
    // to the same mask minus the slot, so none cross the eyes.
    p.setClipPath(mask.subtracted(slot));
    p.setPen(QPen(wool.lighter(185), 0.8));
    for (qreal x = 20; x < 92; x += 5) p.drawLine(QPointF(x, f.top), QPointF(x, f.shoulderY + 10));
    p.restore();
    FaceLook look;
    look.skin = skin;
    look.iris = QColor(50, 36, 30);
    look.brow = QColor(40, 30, 30);
    look.eyes = Eyes::Angry;
    look.brows = Brows::Angry;
    look.mouth = Mouth::Flat;
    p.save();
    // The features are clipped to the slot, so only the parts of the eyes and brows inside it
    // appear.
    p.setClipPath(slot);
    FaceFrame eyesOnly = f;
    // The default brows at y 48 would fall above the slot's top at 51 and be clipped away. Moving
    // them to eyeY - 7 = 54 keeps them visible.
    eyesOnly.browY = f.eyeY - 7;
    eyesOnly.mouthY = 400;  // the mouth is under the wool
    PaintFeatures(p, eyesOnly, look);
    p.restore();
    // A mouth hole with clenched teeth.
    QPainterPath hole;
    // The hole is centred on x 55 between y 76 and 85. The white stroke at 80.5 runs through its
    // middle as clenched teeth.
    hole.addRoundedRect(QRectF(46, 76, 18, 9), 4.5, 4.5);
    Solid(p, hole, QColor(150, 40, 56), QColor(150, 40, 56), 1);
    p.setPen(QPen(Qt::white, 2.2));
    p.drawLine(QPointF(49, 80.5), QPointF(61, 80.5));
    DrawEmoji(p, QString::fromUtf8("💰"), QRectF(66, 118, 42, 46));
}

// 18: a stern old master red with anger, in headband and work apron: the boss of the milk round
// and the pottery teacher alike.
void PaintOldMaster(QPainter& p) {
    // Apart from the crown moved to y 18, this frame widens the head to halfWidth 33 and squares
    // the jaw to 0.7. The eyes, brows and mouth stay at their defaults, because the brows drawn by
    // hand below are placed for them.
    FaceFrame f;
    f.halfWidth = 33;
    f.jaw = 0.7;
    f.top = 18;
    const QColor skin(250, 186, 160), shirt(70, 120, 200), grey(170, 170, 176), indigo(40, 56, 110);
    Solid(p, ShouldersPath(f, 6), Fall(f.shoulderY, 180, shirt.lighter(115), shirt.darker(115)), shirt);
    // The apron starts at shoulderY + 12 = 118 and runs past the bottom edge. The two strap lines
    // rise from its top corners toward the neck.
    QPainterPath apron;
    apron.moveTo(30, 182);
    apron.lineTo(32, f.shoulderY + 12);
    apron.lineTo(78, f.shoulderY + 12);
    apron.lineTo(80, 182);
    apron.closeSubpath();
    Solid(p, apron, Fall(f.shoulderY, 180, indigo.lighter(135), indigo), indigo);
    p.setPen(QPen(indigo.darker(130), 2));
    p.drawLine(QPointF(36, f.shoulderY + 12), QPointF(42, f.shoulderY - 2));
    p.drawLine(QPointF(74, f.shoulderY + 12), QPointF(68, f.shoulderY - 2));
    // Stitched pocket and a white stripe along the hem.
    p.setPen(QPen(QColor(220, 226, 240), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The pocket is a dashed rectangle, 26 x 20, on the apron below the bib's top edge.
    p.drawRect(QRectF(42, f.shoulderY + 24, 26, 20));
    p.setPen(QPen(QColor(236, 240, 250), 2.4));
    p.drawLine(QPointF(31, 170), QPointF(79, 170));
    PaintHead(p, f, {skin});
    // Grey hair left round the sides, bald on top.
    for (qreal side : {-1.0, 1.0}) {
        // The tufts are mirrored by side to hug the head from x 55 ± 24 to 55 ± 36. No hair is
        // drawn on top, which leaves him bald.
        QPainterPath tuft = Blob({{55 + side * 24, 36},
                                  {55 + side * 36, 44},
                                  {55 + side * 35, 62},
                                  {55 + side * 30, 66},
                                  {55 + side * 30, 48}},
                                 0.2);
        Solid(p, tuft, grey, grey);
    }
    // Anger shows on the whole face.
    TintFace(p, f, QColor(255, 60, 60, 60), QRectF(18, 50, 74, 50));
    FaceLook look;
    look.skin = skin;
    look.iris = QColor(60, 40, 30);
    look.eyes = Eyes::Angry;
    // With Brows::None, PaintFeatures draws no brows. The thick grey brows are drawn by hand next,
    // in a fixed place.
    look.brows = Brows::None;
    look.mouth = Mouth::Shout;
    PaintFeatures(p, f, look);
    // Thick grey brows frowning hard, and the creases between them.
    p.setPen(QPen(QColor(110, 110, 118), 4.2, Qt::SolidLine, Qt::RoundCap));
    // The inner ends of the brows, at (50, 51) and (60, 51), sit 8 lower than the outer ends at x
    // 32 and 78. That slant gives the frown, and the round caps soften the ends of the 4.2-pixel
    // strokes.
    p.drawLine(QPointF(50, 51), QPointF(32, 43));
    p.drawLine(QPointF(60, 51), QPointF(78, 43));
    p.setPen(QPen(skin.darker(150), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(53, 44), QPointF(54, 49));
    p.drawLine(QPointF(57, 44), QPointF(56, 49));
    // Grey moustache.
    Solid(p, Blob({{55, 73}, {70, 72}, {74, 78}, {55, 76}, {36, 78}, {40, 72}}, 0.18), grey, grey, 1);
    // Twisted headband.
    QPainterPath band;
    // The band's outer curve is pulled up toward y 20 and its inner curve toward y 28, so it is 8
    // pixels thick at the sides.
    band.moveTo(21, 38);
    band.quadTo(55, 20, 89, 38);
    band.lineTo(89, 46);
    band.quadTo(55, 28, 21, 46);
    band.closeSubpath();
    Solid(p, band, Qt::white, QColor(200, 200, 200), 1.1);
    p.setPen(QPen(QColor(210, 210, 210), 1));
    // Seven short diagonal strokes, 9 apart from x 26, mark the twist of the headband. Each is
    // lifted by (3 - |i - 3|) * 2, which is 0 at the ends and 6 at i = 3, to follow the band's
    // arch. For example, i = 3 runs from (53, 36) to (58, 30).
    for (int i = 0; i < 7; ++i)
        p.drawLine(QPointF(26 + i * 9, 42 - (3 - std::abs(i - 3)) * 2),
                   QPointF(31 + i * 9, 36 - (3 - std::abs(i - 3)) * 2));
    // The knot is a small blob sticking out past the right end of the band, up to x 102.
    Solid(p, Blob({{86, 36}, {100, 28}, {102, 36}, {94, 42}}, 0.2), Qt::white, QColor(200, 200, 200), 1);
    DrawEmoji(p, QString::fromUtf8("💢"), QRectF(76, 2, 28, 28));
}

// 19: a TV director in a cap, headphones round his neck, with megaphone and clapperboard.
void PaintDirector(QPainter& p) {
    // The director uses the default FaceFrame unchanged.
    const FaceFrame f;
    const QColor cap(220, 50, 50), turtle(40, 40, 50), jumper(60, 116, 210), skin(248, 210, 180);
    Solid(p, ShouldersPath(f, 4), Fall(f.shoulderY, 180, jumper.lighter(115), jumper.darker(115)), jumper);
    p.setFont(Lettering(9));
    p.setPen(Qt::white);
    // The word sits on the right of the chest, between x 62 and 98. It is drawn before PaintHead
    // and the headphones, so they could cover it only where they overlap that box.
    p.drawText(QRectF(62, f.shoulderY + 30, 36, 12), Qt::AlignCenter, "STAFF");
    p.setPen(QPen(jumper.darker(140), 1.2));
    p.drawLine(QPointF(55, f.shoulderY + 8), QPointF(55, 182));
    PaintHead(p, f, {skin});
    QPainterPath neckRoll;
    // The turtleneck roll is drawn after the head so that it wraps the foot of the neck.
    neckRoll.addRoundedRect(QRectF(42, f.shoulderY - 8, 26, 14), 5, 5);
    Solid(p, neckRoll, turtle.lighter(150), turtle);
    // Headphones resting round the neck.
    p.setPen(QPen(QColor(70, 70, 80), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // As with the whistle cord, the arc from 200 to 340 degrees draws the lower part of the
    // ellipse, here the headband hanging under the chin. The cups are 14 wide and centred at x 31
    // and 79, at the ends of that band.
    p.drawArc(QRectF(30, f.shoulderY - 22, 50, 40), 200 * 16, 140 * 16);
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath cup;
        cup.addRoundedRect(QRectF(55 + side * 24 - 7, f.shoulderY - 2, 14, 16), 6, 6);
        Solid(p, cup, Fall(f.shoulderY - 2, f.shoulderY + 14, QColor(110, 110, 124), QColor(50, 50, 60)),
              QColor(70, 70, 80));
        p.setPen(QPen(QColor(230, 60, 60), 1.6));
        // The red line runs across the middle of each cup at shoulderY + 6.
        p.drawLine(QPointF(55 + side * 24 - 4, f.shoulderY + 6), QPointF(55 + side * 24 + 4, f.shoulderY + 6));
    }
    DrawEmoji(p, QString::fromUtf8("🎬"), QRectF(6, 136, 38, 38));
    FaceLook look;
    look.skin = skin;
    look.iris = QColor(60, 40, 30);
    look.brow = QColor(60, 44, 34);
    look.eyes = Eyes::Open;
    look.brows = Brows::Raised;
    look.mouth = Mouth::Shout;
    // The features come before the beard and the cap. The beard and the brim drawn after them
    // cover whatever they overlap.
    PaintFeatures(p, f, look);
    // Beard round the mouth.
    QPainterPath beard;
    // The beard is a crescent below the mouth. Its outer edge is pulled down toward (55, 108), and
    // its inner edge returns through (55, 96), so it spans about y 82 to 95.
    beard.moveTo(40, 82);
    beard.quadTo(55, 108, 70, 82);
    beard.quadTo(66, 96, 55, 96);
    beard.quadTo(44, 96, 40, 82);
    Solid(p, beard, QColor(80, 60, 48), QColor(80, 60, 48), 0.8);
    // Cap with its brim.
    QPainterPath dome;
    // The dome rises from y 46 to about 20, because both cubic control points sit at y 10. Its
    // lower edge curves up to y 42 in the middle, so the brim drawn next covers the seam.
    dome.moveTo(22, 46);
    dome.cubicTo(20, 10, 90, 10, 88, 46);
    dome.quadTo(55, 38, 22, 46);
    Solid(p, dome, Fall(10, 46, cap.lighter(125), cap), cap);
    QPainterPath brim;
    // The brim runs the full width from x 20 to 90. Its lower edge rounds its corners at y 54 and
    // curves up to about 50 in the middle.
    brim.moveTo(20, 46);
    brim.quadTo(55, 34, 90, 46);
    brim.quadTo(92, 54, 80, 54);
    brim.quadTo(55, 46, 30, 54);
    brim.quadTo(18, 54, 20, 46);
    Solid(p, brim, cap.darker(115), cap);
    p.setFont(Lettering(10));
    p.setPen(Qt::white);
    p.drawText(QRectF(40, 24, 30, 14), Qt::AlignCenter, "TV");
    DrawEmoji(p, QString::fromUtf8("📣"), QRectF(70, 62, 38, 38));
}

// 20: a suspicious man in a striped shirt, cloth tied over his head, loot bundle on his back.
void PaintThief(QPainter& p) {
    const FaceFrame f;
    const QColor cloth(60, 150, 80), skin(246, 208, 176);
    // The bundle peeks over both shoulders.
    QPainterPath bundle = Blob({{8, 130}, {6, 90}, {30, 76}, {80, 76}, {104, 90}, {102, 130}}, 0.18);
    // The bundle is drawn first, so the body and head cover its middle. Only its ends, beyond x 30
    // and 80, and the part above the shoulders stay visible.
    Solid(p, bundle, Fall(76, 130, cloth.lighter(115), cloth.darker(110)), cloth);
    p.save();
    p.setClipPath(bundle);
    p.setPen(QPen(QColor(255, 255, 255, 210), 1.6));
    p.setBrush(Qt::NoBrush);
    // There are six swirls, clipped to the bundle, at x 12 + 17i, with y alternating between 88
    // and 98. Each swirl is a 10-pixel arc of 270 degrees from 0 plus a 5-pixel arc of 270 degrees
    // starting at 90.
    for (int i = 0; i < 6; ++i) {
        const QPointF at(12 + i * 17, 88 + (i % 2) * 10);
        p.drawArc(QRectF(at.x() - 5, at.y() - 5, 10, 10), 0, 270 * 16);
        p.drawArc(QRectF(at.x() - 2.5, at.y() - 2.5, 5, 5), 90 * 16, 270 * 16);
    }
    p.restore();
    // Striped shirt.
    const QPainterPath body = ShouldersPath(f, 2);
    // The shirt is drawn white first. The dark stripes are then added inside the clip, so the
    // outline keeps the grey ink.
    Solid(p, body, Qt::white, QColor(90, 90, 90));
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 40));
    // The dark bands are 5 tall and start every 10 from shoulderY (106) up to y 182. They run from
    // x -4 to 116, wider than the frame, so the clip to the body alone sets their ends.
    for (qreal y = f.shoulderY; y < 182; y += 10) p.drawRect(QRectF(-4, y, 120, 5));
    p.restore();
    PaintHead(p, f, {skin});
    // Stubble.
    TintFace(p, f, QColor(90, 100, 130, 80), QRectF(30, 74, 50, 26));
    FaceLook look;
    look.skin = skin;
    look.iris = QColor(50, 36, 30);
    look.brow = QColor(50, 40, 36);
    look.eyes = Eyes::Shifty;
    look.brows = Brows::Worried;
    look.mouth = Mouth::Wavy;
    PaintFeatures(p, f, look);
    // The cloth over his head, knotted under the nose.
    QPainterPath hood;
    // The hood rises to about y 24, because its cubic control points are at y 12. Its lower edge
    // dips to y 40 at the forehead and comes down the sides to y 62. The tie band crosses the face
    // from y 60 at the sides to 73 to 78 in the middle, and uniting the two gives one outline and
    // one clip.
    hood.moveTo(21, 62);
    hood.cubicTo(16, 12, 94, 12, 89, 62);
    hood.quadTo(84, 46, 70, 44);
    hood.quadTo(55, 40, 40, 44);
    hood.quadTo(26, 46, 21, 62);
    QPainterPath tie;
    tie.moveTo(22, 60);
    tie.quadTo(30, 72, 55, 73);
    tie.quadTo(80, 72, 88, 60);
    tie.lineTo(88, 66);
    tie.quadTo(80, 78, 55, 78);
    tie.quadTo(30, 78, 22, 66);
    tie.closeSubpath();
    const QPainterPath scarf = hood.united(tie);
    Solid(p, scarf, Fall(14, 78, cloth.lighter(120), cloth), cloth);
    p.save();
    p.setClipPath(scarf);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.4));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& at : {QPointF(36, 28), QPointF(56, 22), QPointF(76, 28), QPointF(46, 38), QPointF(66, 38),
                              QPointF(30, 50), QPointF(82, 50)}) {
        // The seven swirls use the same two arcs as on the bundle, scaled to 9 and 4 pixels. They
        // are clipped to the scarf.
        p.drawArc(QRectF(at.x() - 4.5, at.y() - 4.5, 9, 9), 0, 270 * 16);
        p.drawArc(QRectF(at.x() - 2, at.y() - 2, 4, 4), 90 * 16, 270 * 16);
    }
    p.restore();
    // The knot is a small blob centred under the nose, between y 72 and 80, over the middle of the
    // tie band.
    Solid(p, Blob({{50, 72}, {60, 72}, {64, 80}, {55, 78}, {46, 80}}, 0.2), cloth.darker(110), cloth, 1);
    // Two sweat drops sit outside the head, one high on the right at a larger size and one lower
    // on the left at a smaller size.
    PaintSweat(p, QPointF(92, 40), 1.1);
    PaintSweat(p, QPointF(16, 54), 0.9);
}

// 21: the fluffy bear costume of the amusement park, waving.
void PaintMascot(QPainter& p) {
    const QColor fur(176, 116, 64), cream(252, 232, 196);
    // The lambda places bumps + 1 points on the ellipse at angles 2πi/bumps, with the last point
    // equal to the first. Each step is a quadratic curve whose control point sits on the middle
    // angle, pushed out to 1.08 times the radii, so every segment bows outward into a bump. For
    // example, with 12 bumps the points are 30 degrees apart and the controls sit at 15, 45 and so
    // on. Every call passes 12 to 30 bumps.
    auto fluffy = [](QPointF c, qreal rx, qreal ry, int bumps) {
        QPainterPath edge;
        for (int i = 0; i <= bumps; ++i) {
            const qreal a = 2 * M_PI * i / bumps;
            const QPointF at(c.x() + std::cos(a) * rx, c.y() + std::sin(a) * ry);
            if (i == 0) {
                edge.moveTo(at);
                continue;
            }
            const qreal mid = 2 * M_PI * (i - 0.5) / bumps;
            edge.quadTo(QPointF(c.x() + std::cos(mid) * rx * 1.08, c.y() + std::sin(mid) * ry * 1.08), at);
        }
        edge.closeSubpath();
        return edge;
    };
    // Body and belly.
    Solid(p, fluffy(QPointF(55, 160), 50, 58, 26), Fall(100, 180, fur.lighter(115), fur.darker(110)), fur);
    Solid(p, fluffy(QPointF(55, 158), 28, 30, 18), cream, cream.darker(120));
    // Waving arm and the other paw.
    Solid(p, fluffy(QPointF(14, 116), 11, 18, 12), fur.lighter(108), fur);
    Solid(p, fluffy(QPointF(96, 146), 11, 14, 12), fur.lighter(104), fur);
    p.setPen(QPen(QColor(100, 60, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(0, 88, 10, 12), 30 * 16, 120 * 16);
    p.drawArc(QRectF(2, 82, 14, 14), 40 * 16, 100 * 16);
    // Ears.
    for (qreal side : {-1.0, 1.0}) {
        // The ears are drawn before the head, centred 33 either side at y 20. The head, with its
        // radius of 43, then covers their inner halves.
        Solid(p, fluffy(QPointF(55 + side * 33, 20), 15, 15, 12), fur, fur);
        QPainterPath inner;
        inner.addEllipse(QPointF(55 + side * 33, 21), 8, 8);
        Solid(p, inner, QColor(255, 170, 170), QColor(220, 120, 120), 0.8);
    }
    // Head.
    QRadialGradient g(QPointF(45, 44), 60);
    // The gradient is centred at (45, 44), up and to the left of the head's centre (55, 60). This
    // lights the upper left and darkens the lower right.
    g.setColorAt(0, fur.lighter(125));
    g.setColorAt(1, fur.darker(110));
    Solid(p, fluffy(QPointF(55, 60), 43, 40, 30), g, fur);
    QPainterPath muzzle;
    muzzle.addEllipse(QPointF(55, 76), 18, 13);
    Solid(p, muzzle, cream, cream.darker(125), 1);
    QPainterPath nose;
    nose.addEllipse(QPointF(55, 70), 6, 4.2);
    Solid(p, nose, QColor(60, 36, 30), QColor(60, 36, 30), 0.8);
    p.setPen(QPen(QColor(60, 36, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(55, 74), QPointF(55, 78));
    QPainterPath smile;
    smile.moveTo(46, 78);
    smile.quadTo(50.5, 83, 55, 78);
    smile.quadTo(59.5, 83, 64, 78);
    // The smile is two small curves, from x 46 to 55 and from 55 to 64, each dipping toward y 83.
    // Together they hang under the short line from the nose.
    p.drawPath(smile);
    for (qreal side : {-1.0, 1.0}) {
        // The eyes sit at x 39 and 71. Each highlight is offset 1.8 to the left and 2.4 up, and
        // the pink cheeks sit further out at x 28 and 82.
        const QPointF eye(55 + side * 16, 56);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 24, 30));
        p.drawEllipse(eye, 5.5, 6.5);
        p.setBrush(Qt::white);
        p.drawEllipse(eye + QPointF(-1.8, -2.4), 2, 2);
        p.setBrush(QColor(255, 130, 150, 120));
        p.drawEllipse(QPointF(55 + side * 27, 72), 6, 4);
    }
    // The bow is placed at y 104, where the head's lower edge meets the body.
    PaintBow(p, QPointF(55, 104), 10, QColor(230, 40, 60));
    PaintSparkle(p, QPointF(100, 100), 5, QColor(255, 236, 90));
    PaintSparkle(p, QPointF(8, 60), 4, QColor(255, 236, 90));
}

// 23: a happy puppy sitting up.
void PaintPuppy(QPainter& p) {
    const QColor coat(232, 170, 98), white(255, 248, 236);
    // Tail, body and chest.
    Solid(p, Blob({{86, 150}, {100, 130}, {106, 108}, {98, 132}, {84, 142}}, 0.2), coat, coat);
    Solid(p, Blob({{16, 180}, {18, 130}, {34, 100}, {76, 100}, {92, 130}, {94, 180}}, 0.18),
          Fall(100, 180, coat.lighter(110), coat.darker(110)), coat);
    Solid(p, Blob({{40, 108}, {70, 108}, {66, 150}, {55, 160}, {44, 150}}, 0.2), white, white.darker(130), 1);
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath leg;
        // The legs are 14 wide and fully rounded, centred at x 41 and 69. Each ends in a white paw
        // at y 174, drawn over its bottom.
        leg.addRoundedRect(QRectF(55 + side * 14 - 7, 134, 14, 44), 7, 7);
        Solid(p, leg, Fall(134, 178, coat.lighter(106), coat), coat);
        QPainterPath paw;
        paw.addEllipse(QPointF(55 + side * 14, 174), 8.5, 5.5);
        Solid(p, paw, white, white.darker(130), 1);
    }
    // Head with floppy ears.
    for (qreal side : {-1.0, 1.0}) {
        // The floppy ears are a darker coat colour and are drawn before the head. The head covers
        // their roots, and they hang down the sides to y 74.
        Solid(p,
              Blob({{55 + side * 26, 24},
                    {55 + side * 44, 34},
                    {55 + side * 46, 66},
                    {55 + side * 36, 74},
                    {55 + side * 28, 48}},
                   0.2),
              coat.darker(125), coat);
    }
    QRadialGradient g(QPointF(46, 46), 50);
    g.setColorAt(0, coat.lighter(118));
    g.setColorAt(1, coat.darker(106));
    // The head is filled with a radial gradient centred up and to the left at (46, 46), the same
    // lighting as the mascot's head.
    Solid(p, Blob({{55, 18}, {84, 30}, {88, 62}, {74, 92}, {55, 98}, {36, 92}, {22, 62}, {26, 30}}, 0.18), g, coat);
    Solid(p, Blob({{55, 58}, {72, 66}, {74, 84}, {55, 94}, {36, 84}, {38, 66}}, 0.2), white, white.darker(130), 1);
    // Collar with a bell.
    QPainterPath collar;
    // The collar spans y 98 to 106. The bell below is centred at (55, 110), so it hangs from the
    // collar's lower edge, and its gradient centre at (54, 108) puts its shine up and to the left.
    collar.addRoundedRect(QRectF(34, 98, 42, 8), 4, 4);
    Solid(p, collar, QColor(220, 40, 60), QColor(220, 40, 60), 1);
    QRadialGradient bell(QPointF(54, 108), 6);
    bell.setColorAt(0, QColor(255, 240, 150));
    bell.setColorAt(1, QColor(220, 170, 30));
    QPainterPath ball;
    ball.addEllipse(QPointF(55, 110), 5, 5);
    Solid(p, ball, bell, QColor(220, 170, 30), 0.8);
    // Face: shiny eyes, nose, open mouth and tongue.
    for (qreal side : {-1.0, 1.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(36, 24, 24));
        // The eyes sit at x 41 and 69, with highlights up and to the left. The cheeks are further
        // out, at x 31 and 79.
        p.drawEllipse(QPointF(55 + side * 14, 56), 5, 6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(55 + side * 14 - 1.6, 53.5), 1.8, 1.8);
        p.setBrush(QColor(255, 130, 150, 110));
        p.drawEllipse(QPointF(55 + side * 24, 72), 5, 3);
    }
    QPainterPath nose;
    nose.addEllipse(QPointF(55, 68), 5.5, 4);
    Solid(p, nose, QColor(40, 26, 26), QColor(40, 26, 26), 0.8);
    QPainterPath mouth;
    mouth.moveTo(46, 76);
    // The open mouth is a thin crescent between two curves from x 46 to 64. The lower edge is
    // pulled down toward (55, 92) and the upper edge toward (55, 80). The tongue centred at y 84
    // sits inside it.
    mouth.quadTo(55, 92, 64, 76);
    mouth.quadTo(55, 80, 46, 76);
    Solid(p, mouth, QColor(150, 40, 56), QColor(150, 40, 56), 1);
    QPainterPath tongue;
    tongue.addEllipse(QPointF(55, 84), 4.5, 4);
    Solid(p, tongue, QColor(255, 120, 140), QColor(220, 80, 100), 0.8);
}

// 22: a calico cat sitting with its tail round its paws.
void PaintCat(QPainter& p) {
    const QColor white(255, 252, 246), orange(240, 150, 60), black(60, 54, 60);
    // The body path is kept so it can serve both as the fill and as the clip for the coloured
    // patches.
    const QPainterPath body = Blob({{22, 180}, {24, 132}, {38, 100}, {72, 100}, {86, 132}, {88, 180}}, 0.18);
    Solid(p, body, Fall(100, 180, white, white.darker(108)), white.darker(110));
    p.save();
    // The patches are clipped to the body, so only the parts of the ellipses inside the body show:
    // orange on the right side and black low on the left.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    p.drawEllipse(QPointF(78, 136), 18, 22);
    p.setBrush(black);
    p.drawEllipse(QPointF(28, 160), 14, 16);
    p.restore();
    QPainterPath tail;
    // The tail is a closed curl in black. It runs from the lower right up to (98, 120) and back
    // down along a thinner inner curve to (80, 164).
    tail.moveTo(84, 170);
    tail.cubicTo(104, 166, 108, 140, 98, 120);
    tail.cubicTo(96, 116, 92, 118, 94, 124);
    tail.cubicTo(100, 144, 96, 160, 80, 164);
    tail.closeSubpath();
    Solid(p, tail, black, black);
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath paw;
        paw.addEllipse(QPointF(55 + side * 10, 174), 9, 6);
        Solid(p, paw, white, white.darker(125), 1);
    }
    // Head with ears.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath ear;
        // Side -1 builds the left ear in orange and side 1 the right ear in black, matching the
        // head patches painted at (34, 36) and (80, 34). Each pink inner triangle is drawn without
        // an outline, inside its ear.
        ear.moveTo(55 + side * 14, 30);
        ear.lineTo(55 + side * 36, 10);
        ear.lineTo(55 + side * 36, 48);
        ear.closeSubpath();
        Solid(p, ear, side < 0 ? orange : black, side < 0 ? orange : black);
        QPainterPath inner;
        inner.moveTo(55 + side * 20, 30);
        inner.lineTo(55 + side * 33, 18);
        inner.lineTo(55 + side * 33, 40);
        inner.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 170, 180));
        p.drawPath(inner);
    }
    const QPainterPath head =
        Blob({{55, 24}, {86, 36}, {92, 66}, {78, 92}, {55, 98}, {32, 92}, {18, 66}, {24, 36}}, 0.2);
    Solid(p, head, white, white.darker(125));
    p.save();
    // The orange and black patches are clipped to the head, the same way as on the body.
    p.setClipPath(head);
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    p.drawEllipse(QPointF(34, 36), 20, 18);
    p.setBrush(black);
    p.drawEllipse(QPointF(80, 34), 16, 16);
    p.restore();
    // The patches painted inside the clip cover the inner half of the outline that Solid drew. The
    // head outline is therefore stroked again in the same ink colour and width 1.2, the default
    // line width of Solid.
    p.setPen(QPen(white.darker(125), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
    for (qreal side : {-1.0, 1.0}) {
        const QPointF eye(55 + side * 14, 60);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(QColor(130, 200, 90));
        // Each eye is a green ellipse with a dark outline, a slit pupil 2.2 wide and 5.5 high, and
        // a white highlight up and to the left.
        p.drawEllipse(eye, 6, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(eye, 2.2, 5.5);
        p.setBrush(Qt::white);
        p.drawEllipse(eye + QPointF(-2, -2.6), 1.7, 1.7);
        // Whiskers.
        p.setPen(QPen(QColor(120, 110, 110), 0.9));
        // There are three whiskers per side. Their inner ends are 3 apart at x 55 ± 22, and their
        // outer ends are 6 apart at x 55 ± 42, so they fan out.
        for (int i = -1; i <= 1; ++i) {
            p.drawLine(QPointF(55 + side * 22, 76 + i * 3), QPointF(55 + side * 42, 72 + i * 6));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 140, 160, 110));
        p.drawEllipse(QPointF(55 + side * 22, 72), 5, 3);
    }
    QPainterPath nose;
    // The nose is a small pink triangle pointing down to y 73.5. The mouth's two curves meet just
    // under it at (55, 75).
    nose.moveTo(52, 70);
    nose.lineTo(58, 70);
    nose.lineTo(55, 73.5);
    nose.closeSubpath();
    Solid(p, nose, QColor(255, 130, 150), QColor(255, 130, 150), 0.8);
    p.setPen(QPen(QColor(110, 48, 44), 1.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth;
    mouth.moveTo(48, 76);
    mouth.quadTo(51.5, 80, 55, 75);
    mouth.quadTo(58.5, 80, 62, 76);
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    QPainterPath collar;
    // The collar spans y 96 to 103, and the bell at (55, 106) hangs from its lower edge.
    collar.addRoundedRect(QRectF(36, 96, 38, 7), 3.5, 3.5);
    Solid(p, collar, QColor(60, 130, 230), QColor(60, 130, 230), 1);
    QPainterPath bell;
    bell.addEllipse(QPointF(55, 106), 4.5, 4.5);
    Solid(p, bell, QColor(250, 210, 70), QColor(200, 160, 30), 0.8);
}

}  // namespace

// Numbers 5 to 12, 15 and 17 to 23 have their own painter in this file. Any other number,
// including 13, 14 and 16, goes to PaintEventFigure. Every branch paints on the same FineCanvas
// made from kPortrait, and the painter is ended before the canvas goes to Shrink and Sticker, so
// all drawing is finished first.
QImage PaintPerson(int number) {
    QImage canvas = FineCanvas(kPortrait);
    QPainter p;
    BeginFine(p, canvas);
    switch (number) {
        case 5:
            PaintStewardess(p);
            break;
        case 6:
            PaintIdol(p);
            break;
        case 7:
            PaintGyaru(p);
            break;
        case 8:
            PaintSporty(p);
            break;
        case 9:
            PaintRefined(p);
            break;
        case 10:
            PaintNextDoor(p);
            break;
        case 11:
            PaintBlonde(p);
            break;
        case 12:
            PaintSchoolGirl(p);
            break;
        case 15:
            PaintBurly(p);
            break;
        case 17:
            PaintRobber(p);
            break;
        case 18:
            PaintOldMaster(p);
            break;
        case 19:
            PaintDirector(p);
            break;
        case 20:
            PaintThief(p);
            break;
        case 21:
            PaintMascot(p);
            break;
        case 22:
            PaintCat(p);
            break;
        case 23:
            PaintPuppy(p);
            break;
        default:
            PaintEventFigure(p, number);
            break;
    }
    p.end();
    return Sticker(Shrink(canvas, kPortrait));
}

}  // namespace assetgen
