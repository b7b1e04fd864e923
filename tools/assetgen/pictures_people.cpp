// Paints the four players' portraits in their three expressions.
#include <QLinearGradient>
#include <cmath>
#include <vector>

#include "assetgen/pictures_face.h"
#include "assetgen/pictures_kit.h"
#include "assetgen/pictures_parts.h"

namespace assetgen {

namespace {

// Every coordinate in the painters below is in this 110 x 180 space. Points such as y 182 or x 102
// run just past the border so shapes reach the edge. PaintPlayer both makes and shrinks its canvas
// to this size.
const QSize kPortrait(110, 180);

// How each expression shows on a face.
struct Mood {
    Eyes eyes;
    Brows brows;
    Mouth mouth;
    // blush is copied into the FaceLook and also decides the sparkles; sweat and gloom are read
    // only by PaintMoodMarks, which draws them on top after the hair.
    bool blush, sweat, gloom;
};

// Any character other than 'b' or 'c', 'a' included, gives the plain mood, so an unknown
// expression still yields a picture. For example 'c' gives wide eyes, worried brows, a wavy mouth,
// sweat and gloom, but no blush.
Mood MoodOf(char expression) {
    switch (expression) {
        case 'b':
            return {Eyes::Happy, Brows::Raised, Mouth::Grin, true, false, false};
        case 'c':
            return {Eyes::Wide, Brows::Worried, Mouth::Wavy, false, true, true};
        default:
            return {Eyes::Open, Brows::Calm, Mouth::Smile, false, false, false};
    }
}

// Takes the mood's eyes, brows, mouth and blush plus the face's own colours. Any other FaceLook
// field keeps its default. Callers may still overwrite fields afterwards, as face 2 does with the
// eyes.
FaceLook LookOf(const Mood& mood, QColor skin, QColor iris, QColor brow) {
    FaceLook look;
    look.skin = skin;
    look.iris = iris;
    look.brow = brow;
    look.eyes = mood.eyes;
    look.brows = mood.brows;
    look.mouth = mood.mouth;
    look.blush = mood.blush;
    return look;
}

// Called last by every face painter, so the marks lie over the hair. Sparkles need both blush and
// happy eyes, which MoodOf sets together only for 'b'. The check reads mood.eyes, not the look's
// eyes, so face 2's hidden eyes do not stop its sparkles.
void PaintMoodMarks(QPainter& p, const FaceFrame& f, const Mood& mood) {
    if (mood.gloom) PaintGloom(p, f);
    if (mood.sweat) {
        // Two drops at fixed points on either side of the head, the right one larger (scale 1.1
        // against 0.8).
        PaintSweat(p, QPointF(90, 34), 1.1);
        PaintSweat(p, QPointF(19, 48), 0.8);
    }
    if (mood.blush && mood.eyes == Eyes::Happy) {
        PaintSparkle(p, QPointF(12, 26), 6, QColor(255, 236, 90));
        PaintSparkle(p, QPointF(98, 60), 4.5, QColor(255, 236, 90));
    }
}

// Face 1: spiky brown hair and a red hoodie.
void PaintPlayer1(QPainter& p, const Mood& mood) {
    // Each painter works back to front: back hair, clothes, head, features, then the fringe over
    // the forehead. Moving a step changes what covers what.
    const FaceFrame f;
    const QColor hair(122, 72, 40), hoodie(226, 52, 52), skin(255, 220, 192);
    // The back hair is painted before the body and the head, so only its edges show around them.
    Solid(p, Blob({{22, 60}, {20, 30}, {40, 10}, {70, 10}, {90, 30}, {88, 60}}, 0.25),
          Fall(8, 60, hair, hair.darker(130)), hair);
    QPainterPath hood;
    // The hood's rounded band straddles the shoulder line, 10 above and 10 below, so its top shows
    // above the shoulders drawn next.
    hood.addRoundedRect(QRectF(27, f.shoulderY - 10, 56, 20), 10, 10);
    Solid(p, hood, hoodie.darker(125), hoodie);
    Solid(p, ShouldersPath(f, 2), Fall(f.shoulderY, 180, hoodie.lighter(112), hoodie.darker(125)), hoodie);
    QPainterPath tee;
    tee.moveTo(41, f.shoulderY - 2);
    // The neckline dips to shoulderY + 30 at the centre line x 55.
    tee.quadTo(55, f.shoulderY + 30, 69, f.shoulderY - 2);
    tee.closeSubpath();
    Solid(p, tee, QColor(250, 250, 250), QColor(200, 200, 200));
    p.setPen(QPen(Ink(hoodie), 1.2));
    // A zip line from inside the neckline down past the lower edge.
    p.drawLine(QPointF(55, f.shoulderY + 22), QPointF(55, 182));
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    // The drawstrings end at shoulderY + 34, and the aglets drawn below sit at +35 on their ends.
    p.drawLine(QPointF(45, f.shoulderY + 8), QPointF(44, f.shoulderY + 34));
    p.drawLine(QPointF(65, f.shoulderY + 8), QPointF(66, f.shoulderY + 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 220, 120));
    p.drawEllipse(QPointF(44, f.shoulderY + 35), 1.6, 2.2);
    p.drawEllipse(QPointF(66, f.shoulderY + 35), 1.6, 2.2);

    // The head is painted over the clothes, so the neck and chin cover the collar.
    PaintHead(p, f, {skin});
    FaceLook look = LookOf(mood, skin, QColor(110, 64, 30), hair.darker(150));
    PaintFeatures(p, f, look);
    // The tips at y -1 and y 1 reach the top edge. The later points zigzag back along the forehead
    // and make the spiky lower edge of the fringe.
    const QPainterPath spikes =
        Curvy({{24, 62}, {19, 44}, {10, 38},  {20, 28}, {14, 14}, {31, 18}, {33, 1},  {48, 12}, {61, -1}, {67, 13},
               {84, 4},  {83, 20}, {100, 21}, {89, 34}, {97, 47}, {86, 50}, {86, 62}, {83, 48}, {77, 39}, {73, 52},
               {65, 37}, {59, 50}, {51, 36},  {45, 50}, {39, 37}, {33, 48}, {29, 41}, {26, 57}},
              0.12);
    Solid(p, spikes, Fall(0, 56, hair.lighter(125), hair.darker(115)), hair);
    PaintShine(p, {{40, 20}, {52, 14}, {64, 16}}, 2.4);
    PaintMoodMarks(p, f, mood);
}

// Face 2: a black pompadour and sunglasses he never takes off.
void PaintPlayer2(QPainter& p, const Mood& mood) {
    const FaceFrame f;
    const QColor hair(46, 40, 52), jacket(44, 44, 54), skin(250, 214, 186);
    Solid(p, Blob({{22, 62}, {20, 30}, {42, 10}, {72, 10}, {92, 30}, {88, 62}}, 0.25),
          Fall(8, 62, hair, hair.darker(130)), hair);
    Solid(p, ShouldersPath(f, 4), Fall(f.shoulderY, 180, jacket.lighter(150), jacket), jacket);
    QPainterPath tee;
    tee.moveTo(38, f.shoulderY - 1);
    tee.lineTo(72, f.shoulderY - 1);
    tee.lineTo(66, 182);
    tee.lineTo(44, 182);
    tee.closeSubpath();
    Solid(p, tee, QColor(248, 248, 248), QColor(190, 190, 190));
    // The lapels are mirrored about the centre line x 55: side -1 is the left one and 1 the right
    // one.
    for (int side : {-1, 1}) {
        QPainterPath lapel;
        lapel.moveTo(55 + side * 18, f.shoulderY - 1);
        lapel.lineTo(55 + side * 9, 182);
        lapel.lineTo(55 + side * 22, 150);
        lapel.lineTo(55 + side * 30, f.shoulderY + 4);
        lapel.closeSubpath();
        Solid(p, lapel, Fall(f.shoulderY, 180, jacket.lighter(190), jacket.lighter(120)), jacket);
    }
    // Zips and studs of the leather jacket.
    p.setPen(QPen(QColor(200, 200, 210), 1.2));
    p.drawLine(QPointF(20, 150), QPointF(30, 178));
    p.drawLine(QPointF(90, 150), QPointF(80, 178));
    PaintHead(p, f, {skin});
    // Gold chain.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 200, 60));
    // Eleven beads lie on an arc from 0.15 pi to 0.85 pi. Because y grows downward, the arc hangs
    // below the neck. For example, i = 5 gives a = pi / 2 and a bead at (55, shoulderY + 20), just
    // above the pendant at +22.
    for (int i = 0; i <= 10; ++i) {
        const qreal a = M_PI * (0.15 + 0.07 * i);
        p.drawEllipse(QPointF(55 + std::cos(a) * 15, f.shoulderY + 4 + std::sin(a) * 16), 1.5, 1.5);
    }
    p.setPen(QPen(QColor(160, 120, 20), 0.8));
    p.setBrush(QColor(255, 220, 80));
    p.drawEllipse(QPointF(55, f.shoulderY + 22), 3, 3.5);

    FaceLook look = LookOf(mood, skin, QColor(40, 30, 30), hair);
    // Hidden eyes leave the eye area to the sunglasses painted next.
    look.eyes = Eyes::Hidden;
    look.brows = mood.brows;
    PaintFeatures(p, f, look);
    // Sunglasses.
    for (int side : {-1, 1}) {
        QPainterPath lens;
        // Each lens is 22 x 15, centred on an eye at 55 ± eyeDX.
        lens.addRoundedRect(QRectF(55 + side * f.eyeDX - 11, f.eyeY - 7.5, 22, 15), 6, 6);
        QLinearGradient tint(QPointF(0, f.eyeY - 8), QPointF(0, f.eyeY + 8));
        tint.setColorAt(0, QColor(30, 26, 50));
        tint.setColorAt(1, QColor(90, 60, 140));
        p.setPen(QPen(QColor(16, 14, 20), 2.2));
        p.setBrush(tint);
        p.drawPath(lens);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(55 + side * f.eyeDX - 5, f.eyeY + 3), QPointF(55 + side * f.eyeDX + 1, f.eyeY - 4));
        p.setPen(QPen(QColor(16, 14, 20), 2.2));
        // The temple arm runs from the lens's outer edge to just past the face's half width.
        p.drawLine(QPointF(55 + side * (f.eyeDX + 11), f.eyeY - 5), QPointF(55 + side * (f.halfWidth + 1), f.eyeY - 3));
    }
    // The bridge between the lenses uses the dark pen left set by the loop.
    p.drawLine(QPointF(53, f.eyeY - 4), QPointF(57, f.eyeY - 4));
    // The quiff reaches x 102 and y 0, so the pompadour overhangs the right side and meets the top
    // edge.
    const QPainterPath quiff = Curvy({{24, 62},
                                      {21, 34},
                                      {30, 14},
                                      {50, 2},
                                      {76, 0},
                                      {96, 10},
                                      {102, 26},
                                      {92, 36},
                                      {84, 30},
                                      {70, 30},
                                      {54, 30},
                                      {38, 36},
                                      {30, 46},
                                      {27, 60}},
                                     0.1);
    Solid(p, quiff, Fall(0, 50, hair.lighter(190), hair), hair);
    PaintShine(p, {{44, 12}, {64, 6}, {86, 10}}, 2.6);
    PaintShine(p, {{40, 26}, {56, 20}, {74, 20}}, 1.6);
    PaintMoodMarks(p, f, mood);
}

// Face 3: shaggy bleached hair, a denim jacket and one earring.
void PaintPlayer3(QPainter& p, const Mood& mood) {
    const FaceFrame f;
    const QColor hair(246, 196, 84), denim(72, 118, 184), skin(246, 206, 170);
    // This back hair falls to y 86, lower than the other faces' y 60 to 62, so it hangs longer at
    // the sides.
    Solid(p,
          Curvy({{22, 80},
                 {14, 56},
                 {18, 28},
                 {40, 8},
                 {72, 8},
                 {94, 28},
                 {98, 56},
                 {90, 80},
                 {86, 70},
                 {82, 86},
                 {28, 86},
                 {24, 70}},
                0.1),
          Fall(10, 86, hair, hair.darker(125)), hair);
    Solid(p, ShouldersPath(f, 2), Fall(f.shoulderY, 180, denim.lighter(118), denim.darker(118)), denim);
    QPainterPath tee;
    tee.moveTo(40, f.shoulderY - 1);
    tee.lineTo(70, f.shoulderY - 1);
    tee.lineTo(64, 182);
    tee.lineTo(46, 182);
    tee.closeSubpath();
    Solid(p, tee, QColor(255, 226, 90), QColor(230, 180, 40));
    for (int side : {-1, 1}) {
        QPainterPath collar;
        collar.moveTo(55 + side * 14, f.shoulderY - 4);
        collar.lineTo(55 + side * 30, f.shoulderY - 1);
        collar.lineTo(55 + side * 22, f.shoulderY + 16);
        collar.lineTo(55 + side * 10, f.shoulderY + 8);
        collar.closeSubpath();
        Solid(p, collar, denim.lighter(125), denim);
        // A dashed stitch line on each side of the jacket's chest.
        p.setPen(QPen(QColor(240, 200, 120), 0.9, Qt::DashLine));
        p.drawLine(QPointF(55 + side * 30, f.shoulderY + 30), QPointF(55 + side * 44, f.shoulderY + 34));
    }
    PaintHead(p, f, {skin});
    FaceLook look = LookOf(mood, skin, QColor(120, 80, 40), hair.darker(170));
    PaintFeatures(p, f, look);
    p.setPen(QPen(QColor(200, 200, 220), 1.4));
    p.setBrush(Qt::NoBrush);
    // The earring is an unfilled ring, drawn only on the left side at x 23.
    p.drawEllipse(QPointF(23, f.eyeY + 14), 2.4, 2.4);
    const QPainterPath fringe =
        Curvy({{23, 70}, {17, 50}, {20, 28}, {36, 10}, {60, 5},  {82, 12}, {95, 30}, {94, 54}, {88, 70}, {86, 56},
               {84, 44}, {75, 54}, {74, 38}, {61, 50}, {60, 34}, {47, 48}, {46, 33}, {33, 50}, {32, 40}, {26, 60}},
              0.14);
    Solid(p, fringe, Fall(0, 60, hair.lighter(118), hair.darker(108)), hair);
    PaintShine(p, {{38, 22}, {52, 16}, {68, 18}}, 2.6);
    PaintMoodMarks(p, f, mood);
}

// Face 4: neat side-parted hair, round glasses and a sweater over a shirt and tie.
void PaintPlayer4(QPainter& p, const Mood& mood) {
    const FaceFrame f;
    const QColor hair(40, 42, 70), sweater(40, 160, 150), skin(255, 224, 200);
    Solid(p, Blob({{22, 60}, {22, 30}, {42, 12}, {70, 12}, {90, 30}, {88, 60}}, 0.25),
          Fall(8, 60, hair, hair.darker(120)), hair);
    Solid(p, ShouldersPath(f, 0), Fall(f.shoulderY, 180, sweater.lighter(115), sweater.darker(120)), sweater);
    QPainterPath vee;
    vee.moveTo(39, f.shoulderY - 2);
    vee.lineTo(71, f.shoulderY - 2);
    vee.lineTo(55, f.shoulderY + 34);
    vee.closeSubpath();
    Solid(p, vee, QColor(252, 252, 255), QColor(200, 200, 210));
    // The tie narrows to a point at shoulderY + 33, just above the vee's tip at +34.
    QPainterPath tie;
    tie.moveTo(52, f.shoulderY + 4);
    tie.lineTo(58, f.shoulderY + 4);
    tie.lineTo(60, f.shoulderY + 26);
    tie.lineTo(55, f.shoulderY + 33);
    tie.lineTo(50, f.shoulderY + 26);
    tie.closeSubpath();
    // The fill and the outline share one colour.
    Solid(p, tie, QColor(210, 50, 70), QColor(210, 50, 70), 0.9);
    // The head comes after the tie but before the collar points, so the collar lies over the neck.
    PaintHead(p, f, {skin});
    for (int side : {-1, 1}) {
        QPainterPath collar;
        collar.moveTo(55, f.shoulderY + 4);
        collar.lineTo(55 + side * 14, f.shoulderY - 4);
        collar.lineTo(55 + side * 16, f.shoulderY + 8);
        collar.closeSubpath();
        Solid(p, collar, Qt::white, QColor(200, 200, 210), 1);
    }
    // Ribbing at the neckline.
    p.setPen(QPen(sweater.darker(130), 2.4));
    p.drawLine(QPointF(38, f.shoulderY - 1), QPointF(55, f.shoulderY + 35));
    p.drawLine(QPointF(72, f.shoulderY - 1), QPointF(55, f.shoulderY + 35));
    FaceLook look = LookOf(mood, skin, QColor(60, 50, 90), hair);
    PaintFeatures(p, f, look);
    for (int side : {-1, 1}) {
        p.setPen(QPen(QColor(120, 70, 40), 1.5));
        // The lenses get a faint white fill, so the eyes painted before them still show through.
        p.setBrush(QColor(255, 255, 255, 45));
        p.drawEllipse(QPointF(55 + side * f.eyeDX, f.eyeY + 0.5), 10, 9.5);
        p.drawLine(QPointF(55 + side * (f.eyeDX + 10), f.eyeY - 1), QPointF(55 + side * (f.halfWidth + 1), f.eyeY - 3));
    }
    p.drawLine(QPointF(52, f.eyeY - 1), QPointF(58, f.eyeY - 1));
    const QPainterPath cap = Curvy({{24, 62},
                                    {20, 42},
                                    {24, 22},
                                    {40, 9},
                                    {60, 6},
                                    {80, 12},
                                    {92, 28},
                                    {90, 46},
                                    {87, 60},
                                    {84, 46},
                                    {74, 36},
                                    {58, 30},
                                    {44, 30},
                                    {40, 24},
                                    {34, 36},
                                    {28, 46},
                                    {27, 58}},
                                   0.12);
    Solid(p, cap, Fall(0, 50, hair.lighter(160), hair), hair);
    PaintShine(p, {{52, 14}, {66, 14}, {78, 20}}, 2.2);
    PaintMoodMarks(p, f, mood);
}

}  // namespace

// Faces 1 to 3 pick their own painter. Any other number, 4 included, gives face 4.
QImage PaintPlayer(int face, char expression) {
    QImage canvas = FineCanvas(kPortrait);
    QPainter p;
    BeginFine(p, canvas);
    const Mood mood = MoodOf(expression);
    switch (face) {
        case 1:
            PaintPlayer1(p, mood);
            break;
        case 2:
            PaintPlayer2(p, mood);
            break;
        case 3:
            PaintPlayer3(p, mood);
            break;
        default:
            PaintPlayer4(p, mood);
            break;
    }
    // The painter is ended before Shrink reads the canvas.
    p.end();
    return Sticker(Shrink(canvas, kPortrait));
}

}  // namespace assetgen
