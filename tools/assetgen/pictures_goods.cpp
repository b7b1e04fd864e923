// Paints the 44 goods of the shops: each on a card coloured by its kind, the same drawing for the
// shop shelf and the possessions window. Emoji glyphs where one shows the good plainly; clothes,
// jewellery, cars and toiletries that have no glyph of their own are drawn in the portraits' style.
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "assetgen/pictures_face.h"
#include "assetgen/pictures_kit.h"
#include "assetgen/pictures_parts.h"

namespace assetgen {

namespace {

// The design canvas that every painter in this file draws on, in units of 0 to 150 on both axes.
// DrawGood scales these units to whatever box it is given, and PaintGood paints a canvas of
// exactly this size.
const QSize kCard(150, 150);
// Half of kCard's width: the vertical centre line that the mirrored halves of each drawing are
// laid out from. Several painters also use it as the y of the point they rotate about.
constexpr qreal kMid = 75;

// The six kinds set each card's background colour through CardColour.
enum class Kind { Clothes, Small, Accessory, Car, Convenience, Cosmetics };

// Maps an item number to its kind by range: 1–10 Clothes, 11–15 Small, 16–24 Accessory, 25–29
// Small again, 30–34 Car, 35–39 Convenience, and 40 upward Cosmetics. Zero and negative numbers
// fall into Clothes. The Small test must come before the Car test, because 25–29 would otherwise
// pass `item <= 34`. For example, 27 fails `<= 10` and then passes the second half of the Small
// test.
Kind KindOf(int item) {
    if (item <= 10) return Kind::Clothes;
    if (item <= 15 || (item >= 25 && item <= 29)) return Kind::Small;
    if (item <= 24) return Kind::Accessory;
    if (item <= 34) return Kind::Car;
    if (item <= 39) return Kind::Convenience;
    return Kind::Cosmetics;
}

// One pastel colour per kind.
QColor CardColour(Kind kind) {
    switch (kind) {
        case Kind::Clothes:
            return QColor(196, 226, 255);
        case Kind::Small:
            return QColor(200, 238, 204);
        case Kind::Accessory:
            return QColor(226, 212, 255);
        case Kind::Car:
            return QColor(255, 226, 184);
        case Kind::Convenience:
            return QColor(255, 242, 170);
        case Kind::Cosmetics:
            return QColor(255, 212, 228);
    }
    // Reached only if kind holds a value outside the enum, since every listed kind returns inside
    // the switch.
    return Qt::white;
}

// The variant letter of goods sold as A and B, in a round badge at the top right.
QChar VariantOf(int item) {
    // The pairs are 14/15, 16/17, 18/19, 20/21, 22/23 and 27/28; the lower number of each pair is
    // A. Every other item gets a null QChar, which PaintGood tests with isNull() to skip the
    // badge.
    switch (item) {
        case 14:
        case 16:
        case 18:
        case 20:
        case 22:
        case 27:
            return 'A';
        case 15:
        case 17:
        case 19:
        case 21:
        case 23:
        case 28:
            return 'B';
        default:
            return QChar();
    }
}

// Converts the UTF-8 literal to a QString so that the emoji literals in the switch below can be
// passed straight in.
void Glyph(QPainter& p, const char* glyph, const QRectF& box) {
    DrawEmoji(p, QString::fromUtf8(glyph), box);
}

// A label with lettering on a bottle, tube or tub.
void Label(QPainter& p, const QRectF& box, const QString& text, const QColor& paper, const QColor& ink, qreal size) {
    // The label is a rounded rectangle with corner radius 3, filled with paper and edged with a
    // shade of paper 15% darker. An empty text leaves a blank panel, which PaintHairTonic uses
    // before drawing its own sprout and lettering. The font and pen stay set on the painter after
    // return.
    QPainterPath label;
    label.addRoundedRect(box, 3, 3);
    Solid(p, label, paper, paper.darker(115), 0.8);
    p.setFont(Lettering(size));
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, text);
}

// A highlight stroke in white at alpha 170 with round caps. The pen remains set after return, so
// callers that draw afterwards set their own.
void Glint(QPainter& p, const QPointF& from, const QPointF& to, qreal width = 3) {
    p.setPen(QPen(QColor(255, 255, 255, 170), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// ---- Clothes -------------------------------------------------------------------------------

enum class Sleeves { Long, Short, None };

// A top laid flat, shoulders at y 36 and hem at hemY; the neck opening is left to the caller.
QPainterPath TopPath(qreal hemY, Sleeves sleeves, qreal width = 25) {
    // width is half the body width: the default 25 puts the sides at x 50 and 100. The outline
    // starts at the left edge of the neck and runs down the left sleeve and side to the hem,
    // across it, then up the right side and sleeve back to the neck. Sleeves join the body at y
    // 64, or 70 when there are none; from there the sides run straight down to hemY.
    const qreal l = kMid - width, r = kMid + width;
    QPainterPath top;
    top.moveTo(kMid - 12, 30);
    switch (sleeves) {
        case Sleeves::Long:
            top.lineTo(l - 12, 36);
            // The long sleeve's outer edge bows outward through the control point and ends at its
            // cuff, 26 px left of the body side, at y 108–112.
            top.quadTo(l - 20, 44, l - 26, 108);
            top.lineTo(l - 10, 112);
            top.lineTo(l, 64);
            break;
        case Sleeves::Short:
            top.lineTo(l - 12, 36);
            top.lineTo(l - 30, 66);
            top.lineTo(l - 14, 78);
            top.lineTo(l, 64);
            break;
        case Sleeves::None:
            top.lineTo(l - 4, 36);
            top.quadTo(l - 2, 56, l, 70);
            break;
    }
    top.lineTo(l, hemY);
    // Raising the control point 3 px below hemY makes the hem sag slightly in the middle instead
    // of running straight.
    top.quadTo(kMid, hemY + 3, r, hemY);
    switch (sleeves) {
        case Sleeves::Long:
            top.lineTo(r, 64);
            top.lineTo(r + 10, 112);
            top.lineTo(r + 26, 108);
            top.quadTo(r + 20, 44, r + 12, 36);
            break;
        case Sleeves::Short:
            top.lineTo(r, 64);
            top.lineTo(r + 14, 78);
            top.lineTo(r + 30, 66);
            top.lineTo(r + 12, 36);
            break;
        case Sleeves::None:
            top.quadTo(r + 2, 56, r + 4, 36);
            break;
    }
    top.lineTo(kMid + 12, 30);
    // The control point at y 38 scoops the neckline 8 px below the shoulders. That is the opening
    // the caller covers with a shirt, collar or hood.
    top.quadTo(kMid, 38, kMid - 12, 30);
    top.closeSubpath();
    return top;
}

// Draws count buttons of radius 2.6 down a column from y = top in steps of step. A count of 0
// draws nothing. The rim is the fill colour darkened to 160%.
void Buttons(QPainter& p, qreal x, qreal top, qreal step, int count, const QColor& colour) {
    p.setPen(QPen(colour.darker(160), 0.8));
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) p.drawEllipse(QPointF(x, top + i * step), 2.6, 2.6);
}

// 2: a tailored jacket with notched lapels over a white shirt.
void PaintJacket(QPainter& p) {
    const QColor cloth(186, 140, 92);
    // The body is painted first so the shirt vee, lapels, flaps and buttons all sit on top of it.
    // The gradient spans the top's full height, from y 30 to the hem at 124.
    Solid(p, TopPath(124, Sleeves::Long), Fall(30, 124, cloth.lighter(115), cloth.darker(112)), cloth);
    QPainterPath shirt;
    shirt.moveTo(kMid - 12, 31);
    shirt.lineTo(kMid + 12, 31);
    // The shirt triangle runs from the neck corners down to a point at y 84. That is where the two
    // lapels' inner tips meet, at kMid ± 1 and y 86.
    shirt.lineTo(kMid, 84);
    shirt.closeSubpath();
    Solid(p, shirt, Qt::white, QColor(190, 190, 200), 1);
    // side is −1 for the left half and +1 for the right, so each x offset is mirrored across kMid
    // by one loop.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath lapel;
        lapel.moveTo(kMid + side * 12, 30);
        lapel.lineTo(kMid + side * 22, 34);
        lapel.lineTo(kMid + side * 20, 50);
        lapel.lineTo(kMid + side * 25, 54);
        lapel.lineTo(kMid + side * 1, 86);
        lapel.lineTo(kMid + side * 10, 46);
        lapel.closeSubpath();
        Solid(p, lapel, Fall(30, 86, cloth.lighter(130), cloth), cloth);
        QPainterPath flap;
        flap.addRect(QRectF(kMid + side * 15 - 9, 100, 18, 5));
        Solid(p, flap, cloth.darker(110), cloth, 1);
    }
    p.setPen(QPen(Ink(cloth), 1.2));
    // The front opening runs from the lapels' meeting point at y 86 to just below the hem, leaning
    // 2 px left.
    p.drawLine(QPointF(kMid, 86), QPointF(kMid - 2, 125));
    // Two buttons at y 94 and 106, set 3 px right of the opening line.
    Buttons(p, kMid + 3, 94, 12, 2, QColor(80, 56, 40));
    QPainterPath square;  // a red pocket square
    square.moveTo(88, 62);
    square.lineTo(92, 56);
    square.lineTo(96, 60);
    square.lineTo(99, 56);
    square.lineTo(100, 62);
    square.closeSubpath();
    Solid(p, square, QColor(230, 60, 70), QColor(230, 60, 70), 0.8);
    p.setPen(QPen(Ink(cloth), 1.2));
    // The welt of the breast pocket, drawn over the lower edge of the pocket square (x 86–102 at y
    // 62).
    p.drawLine(QPointF(86, 62), QPointF(102, 62));
}

// 3: a bomber blouson with ribbed collar, cuffs and waistband and a zip.
void PaintBlouson(QPainter& p) {
    const QColor cloth(112, 128, 72), rib(60, 66, 48);
    // Width 28 puts the sides at x 47 and 103. The hem at 110 is then hidden under the waistband
    // that follows.
    Solid(p, TopPath(110, Sleeves::Long, 28), Fall(30, 110, cloth.lighter(125), cloth.darker(110)), cloth);
    QPainterPath band;
    band.addRoundedRect(QRectF(kMid - 29, 106, 58, 14), 4, 4);
    Solid(p, band, rib, rib);
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath cuff;
        // kMid + side * 28 is the body side for this width, so these points line up with TopPath's
        // long-sleeve cuff corners at 26 and 10 px beyond it. The cuff then extends about 10 px
        // below the sleeve's end.
        cuff.moveTo(kMid + side * 28 + side * 26, 108);
        cuff.lineTo(kMid + side * 28 + side * 10, 112);
        cuff.lineTo(kMid + side * 28 + side * 10, 122);
        cuff.lineTo(kMid + side * 28 + side * 26, 119);
        cuff.closeSubpath();
        Solid(p, cuff, rib, rib);
        QPainterPath pocket;
        // The pockets are centred at x 31 and 119.
        pocket.addRoundedRect(QRectF(kMid + side * 44 - 5, 54, 10, 14), 2, 2);
        Solid(p, pocket, cloth.darker(112), cloth, 1);
    }
    p.setPen(QPen(rib.lighter(160), 0.8));
    // Rib lines every 4 px across the waistband, from x 49 up to 101, between y 108 and 118.
    for (qreal x = kMid - 26; x < kMid + 28; x += 4) p.drawLine(QPointF(x, 108), QPointF(x, 118));
    QPainterPath collar;
    collar.moveTo(kMid - 16, 28);
    // A crescent collar: an upper curve dipping to y 42 and a lower curve dipping to y 48, joined
    // at the sides.
    collar.quadTo(kMid, 42, kMid + 16, 28);
    collar.lineTo(kMid + 13, 36);
    collar.quadTo(kMid, 48, kMid - 13, 36);
    collar.closeSubpath();
    Solid(p, collar, rib, rib);
    p.setPen(QPen(QColor(210, 200, 160), 2));
    // The zip runs from below the collar down to the top of the waistband at y 106.
    p.drawLine(QPointF(kMid, 40), QPointF(kMid, 106));
    QPainterPath pull;
    pull.addRoundedRect(QRectF(kMid - 2.5, 46, 5, 10), 2, 2);
    // The zip pull hangs at y 46–56, drawn after the zip line so it covers it.
    Solid(p, pull, QColor(230, 220, 180), QColor(150, 140, 100), 0.8);
    // The orange lining flashes at the collar.
    p.setPen(QPen(QColor(250, 130, 40), 1.6));
    p.drawLine(QPointF(kMid - 3, 41), QPointF(kMid + 3, 41));
}

// 4: a hooded sweatshirt with drawstrings and a front pocket.
void PaintParka(QPainter& p) {
    const QColor cloth(246, 152, 58);
    // The hood is painted before the body so the top's shoulders cover its lower part. The opening
    // is painted after, in a shade 50% darker, to read as the inside of the hood.
    QPainterPath hood = Blob({{kMid - 26, 40}, {kMid - 22, 14}, {kMid, 6}, {kMid + 22, 14}, {kMid + 26, 40}}, 0.2);
    Solid(p, hood, Fall(6, 40, cloth.lighter(110), cloth.darker(120)), cloth);
    Solid(p, TopPath(122, Sleeves::Long), Fall(30, 122, cloth.lighter(118), cloth.darker(110)), cloth);
    QPainterPath opening = Blob({{kMid - 16, 36}, {kMid - 12, 20}, {kMid, 16}, {kMid + 12, 20}, {kMid + 16, 36}}, 0.2);
    Solid(p, opening, cloth.darker(150), cloth, 1);
    for (qreal side : {-1.0, 1.0}) {
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        // Each drawstring runs from y 40 to 66. The small rounded tip drawn next starts at y 64,
        // so it overlaps and caps the cord's end.
        p.drawLine(QPointF(kMid + side * 7, 40), QPointF(kMid + side * 8, 66));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 230, 230));
        p.drawRoundedRect(QRectF(kMid + side * 8 - 1.8, 64, 3.6, 6), 1.5, 1.5);
    }
    QPainterPath pocket;
    // A trapezoid pocket that widens from 36 px at the top to 48 px at the bottom.
    pocket.moveTo(kMid - 18, 88);
    pocket.lineTo(kMid + 18, 88);
    pocket.lineTo(kMid + 24, 112);
    pocket.lineTo(kMid - 24, 112);
    pocket.closeSubpath();
    Solid(p, pocket, cloth.darker(106), cloth);
    QPainterPath hem;
    // The hem band at y 116–124 covers the top's hem at 122.
    hem.addRoundedRect(QRectF(kMid - 25, 116, 50, 8), 3, 3);
    Solid(p, hem, cloth.darker(118), cloth, 1);
}

// 6: a polo shirt: short sleeves, a collar and a buttoned placket.
void PaintPolo(QPainter& p) {
    const QColor cloth(48, 170, 112);
    // Short sleeves end at their cuff corners (l − 30, 66) and (l − 14, 78), where the white bands
    // below are drawn.
    Solid(p, TopPath(120, Sleeves::Short), Fall(30, 120, cloth.lighter(118), cloth.darker(110)), cloth);
    QPainterPath placket;
    placket.addRect(QRectF(kMid - 5, 34, 10, 26));
    Solid(p, placket, cloth.lighter(108), cloth, 1);
    // Two white buttons, at y 42 and 52, inside the placket that spans y 34–60.
    Buttons(p, kMid, 42, 10, 2, Qt::white);
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath collar;
        collar.moveTo(kMid + side * 13, 28);
        collar.lineTo(kMid + side * 24, 34);
        collar.lineTo(kMid + side * 12, 48);
        collar.lineTo(kMid + side * 2, 36);
        collar.closeSubpath();
        Solid(p, collar, Qt::white, QColor(190, 200, 196), 1.1);
        p.setPen(QPen(Qt::white, 2.6));
        // The white sleeve band runs parallel to the short sleeve's cuff edge, a few pixels inside
        // it. On the left it goes from (36, 75) to (22, 63).
        p.drawLine(QPointF(kMid + side * 39, 75), QPointF(kMid + side * 53, 63));
    }
    // A little emblem on the chest.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 120));
    // The emblem is placed 14 px right of centre.
    p.drawEllipse(QPointF(kMid + 14, 56), 4, 3);
}

// 7: a waistcoat: sleeveless, a deep vee, buttons and pointed fronts.
void PaintVest(QPainter& p) {
    const QColor cloth(150, 40, 60), lining(240, 210, 150);
    QPainterPath back;
    // The lining-coloured panel is painted first so it shows through the vee that the body outline
    // leaves open between y 30 and 76.
    back.addRect(QRectF(kMid - 22, 30, 44, 60));
    Solid(p, back, lining, lining, 1);
    QPainterPath body;
    body.moveTo(kMid - 12, 30);
    body.lineTo(kMid - 28, 36);
    body.quadTo(kMid - 22, 58, kMid - 30, 72);
    body.lineTo(kMid - 30, 118);
    // The hem comes down to two points at y 130 on either side of a notch at (kMid, 124), which
    // gives the pointed fronts.
    body.lineTo(kMid - 2, 130);
    body.lineTo(kMid, 124);
    body.lineTo(kMid + 2, 130);
    body.lineTo(kMid + 30, 118);
    body.lineTo(kMid + 30, 72);
    body.quadTo(kMid + 22, 58, kMid + 28, 36);
    body.lineTo(kMid + 12, 30);
    // Returning to the centre at y 76 closes the outline through the deep vee.
    body.lineTo(kMid, 76);
    body.closeSubpath();
    Solid(p, body, Fall(30, 130, cloth.lighter(125), cloth.darker(110)), cloth);
    p.setPen(QPen(Ink(cloth), 1.2));
    p.drawLine(QPointF(kMid, 76), QPointF(kMid, 124));
    // Four buttons at y 84, 94, 104 and 114, all above the notch at 124.
    Buttons(p, kMid + 3, 84, 10, 4, QColor(230, 196, 90));
    for (qreal side : {-1.0, 1.0}) {
        p.setPen(QPen(cloth.darker(150), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Pocket welts at about y 100 on each front, sloping 2 px upward toward the outside.
        p.drawLine(QPointF(kMid + side * 12, 100), QPointF(kMid + side * 24, 98));
    }
}

// ---- Jewellery -----------------------------------------------------------------------------

const QColor kGold(246, 200, 70);
// The two metal colours are shared by jewellery, the atomiser, the cars' trim and the toiletries'
// caps.
const QColor kSilver(210, 214, 226);

// Draws one sparkle in pale yellow at each point, all at the same size. An empty list draws
// nothing.
void Sparkles(QPainter& p, std::initializer_list<QPointF> at, qreal size = 6) {
    for (const QPointF& a : at) PaintSparkle(p, a, size, QColor(255, 246, 160));
}

// Chain links along a path, every step pixels.
void Chain(QPainter& p, const QPainterPath& course, const QColor& metal, qreal step = 5, qreal size = 3.2) {
    // Links are spaced by distance along the path, not by percent. percentAtLength converts each
    // distance d into the t that pointAtPercent and angleAtPercent expect, so the spacing stays
    // even where the curve bends sharply.
    const qreal length = course.length();
    int i = 0;
    // Steps run from 0 up to the full length inclusive. For the bracelet's 52×32 ellipse, about
    // 270 px long with a step of 8, that is roughly 34 links.
    for (qreal d = 0; d <= length; d += step, ++i) {
        const qreal t = course.percentAtLength(d);
        const QPointF at = course.pointAtPercent(t);
        // The save and restore around each link keep the translate and rotate from piling up from
        // one link to the next.
        p.save();
        p.translate(at);
        // The angle is negated because angleAtPercent counts counter-clockwise while
        // QPainter::rotate turns clockwise in y-down coordinates. Every other link gets a further
        // 90° so that neighbours look interlocked.
        p.rotate(-course.angleAtPercent(t) + (i % 2 ? 90 : 0));
        p.setPen(QPen(metal.darker(150), 2.2));
        p.setBrush(Qt::NoBrush);
        // Each link is a dark oval size wide and 0.6 × size tall, with a lighter, thinner oval
        // inside it as a highlight.
        p.drawEllipse(QPointF(0, 0), size, size * 0.6);
        p.setPen(QPen(metal.lighter(120), 1.1));
        p.drawEllipse(QPointF(0, 0), size * 0.8, size * 0.4);
        p.restore();
    }
}

// A cut gem: a round stone with facets, in the given colour.
void Gem(QPainter& p, const QPointF& at, qreal r, const QColor& colour) {
    QPainterPath stone;
    // Eight vertices at 45° steps, offset by 22.5°. This gives an octagon with flat edges at the
    // top, bottom and sides.
    for (int i = 0; i < 8; ++i) {
        const qreal a = M_PI / 4 * i + M_PI / 8;
        const QPointF v = at + QPointF(std::cos(a) * r, std::sin(a) * r);
        i == 0 ? stone.moveTo(v) : stone.lineTo(v);
    }
    stone.closeSubpath();
    // The gradient's centre is moved 0.3 r up and to the left, with radius 1.4 r, so the lightest
    // point of the stone is its upper-left.
    QRadialGradient g(at - QPointF(r * 0.3, r * 0.3), r * 1.4);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(1, colour.darker(120));
    Solid(p, stone, g, colour, 1);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    // The table facet is a translucent white circle of half the stone's radius. The four diagonal
    // lines run from its rim out to 0.92 r.
    p.drawEllipse(at, r * 0.5, r * 0.5);
    for (int i = 0; i < 4; ++i) {
        const qreal a = M_PI / 2 * i + M_PI / 4;
        p.drawLine(at + QPointF(std::cos(a) * r * 0.5, std::sin(a) * r * 0.5),
                   at + QPointF(std::cos(a) * r * 0.92, std::sin(a) * r * 0.92));
    }
}

// 18: a pair of small silver hoop earrings with a bead.
void PaintHoops(QPainter& p) {
    // The hoops are centred at x 51 and 99, y 82.
    for (qreal side : {-1.0, 1.0}) {
        const QPointF c(kMid + side * 24, 82);
        // The 7 px dark ring is drawn first and the 4.6 px silver ring over it, so a dark edge is
        // left on both sides of the silver.
        p.setPen(QPen(kSilver.darker(170), 7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 19, 22);
        p.setPen(QPen(kSilver, 4.6, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(c, 19, 22);
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        // drawArc takes angles in sixteenths of a degree, counted counter-clockwise from three
        // o'clock. Start 110° with span 70° puts the highlight on the upper-left of the ring.
        p.drawArc(QRectF(c.x() - 19, c.y() - 22, 38, 44), 110 * 16, 70 * 16);
        QRadialGradient bead(c + QPointF(-1.5, 20), 6);
        bead.setColorAt(0, QColor(160, 230, 255));
        bead.setColorAt(1, QColor(40, 130, 210));
        QPainterPath ball;
        // The bead sits at the bottom of the hoop, 22 px below its centre. The gradient above puts
        // the bead's light spot 2 px up and to the left of that.
        ball.addEllipse(c + QPointF(0, 22), 5.5, 5.5);
        Solid(p, ball, bead, QColor(40, 130, 210), 1);
        // The pin that goes through the ear.
        p.setPen(QPen(kSilver.darker(150), 2, Qt::SolidLine, Qt::RoundCap));
        // The pin runs from the top of the hoop, 10 px further up, leaning outward by side.
        p.drawLine(c + QPointF(0, -22), c + QPointF(side * 6, -32));
    }
    Sparkles(p, {{kMid, 52}, {118, 118}}, 5);
}

// 19: a pair of diamond studs.
void PaintStuds(QPainter& p) {
    for (qreal side : {-1.0, 1.0}) {
        // The y of 80 − side × 6 staggers the pair: the left stud sits at y 86 and the right one
        // at y 74.
        const QPointF c(kMid + side * 26, 80 - side * 6);
        p.setPen(QPen(kSilver.darker(140), 3, Qt::SolidLine, Qt::RoundCap));
        // The post is drawn before the setting, so the setting's disc hides the end that starts at
        // its centre.
        p.drawLine(c, c + QPointF(side * 6, 22));
        QPainterPath setting;
        setting.addEllipse(c, 21, 21);
        Solid(p, setting, Fall(c.y() - 21, c.y() + 21, kSilver.lighter(115), kSilver.darker(130)), kSilver);
        Gem(p, c, 17, QColor(150, 220, 255));
    }
    Sparkles(p, {{36, 48}, {116, 104}, {kMid, 118}}, 7);
}

// 20: a gold chain with a large gem pendant.
void PaintGoldNecklace(QPainter& p) {
    QPainterPath course;
    course.moveTo(30, 34);
    // The cubic's lowest point is at t = 0.5: (34 + 3·100 + 3·100 + 34) / 8 ≈ 83.5. That is why
    // the bail below is placed at y 82–92.
    course.cubicTo(26, 100, 124, 100, 120, 34);
    Chain(p, course, kGold, 5.2, 3.4);
    QPainterPath clasp;
    clasp.addEllipse(QPointF(30, 32), 4, 4);
    clasp.addEllipse(QPointF(120, 32), 4, 4);
    // One path holds both clasp circles, so a single Solid call paints the two ends of the chain.
    Solid(p, clasp, kGold, kGold, 1);
    QPainterPath bail;
    bail.addRoundedRect(QRectF(kMid - 4, 82, 8, 10), 3, 3);
    Solid(p, bail, kGold, kGold, 1);
    QPainterPath drop;
    drop.moveTo(kMid, 88);
    drop.cubicTo(kMid + 26, 102, kMid + 14, 130, kMid, 132);
    drop.cubicTo(kMid - 14, 130, kMid - 26, 102, kMid, 88);
    Solid(p, drop, Fall(88, 132, kGold.lighter(130), kGold.darker(130)), kGold);
    // The gem is centred at y 112, in the drop that runs from y 88 to 132.
    Gem(p, QPointF(kMid, 112), 12, QColor(220, 40, 80));
    Sparkles(p, {{44, 110}, {108, 118}, {kMid, 46}}, 6);
}

// 21: a silver ball chain with a dog tag.
void PaintTagNecklace(QPainter& p) {
    QPainterPath course;
    course.moveTo(32, 30);
    // The chain's lowest point is at (30 + 6·96 + 30) / 8 = 79.5. The tag hangs below it, centred
    // at y 106.
    course.cubicTo(28, 96, 122, 96, 118, 30);
    const qreal length = course.length();
    // Balls are placed every 5.2 px of arc length, as in Chain, but as round beads with a
    // highlight and no rotation.
    for (qreal d = 0; d <= length; d += 5.2) {
        const QPointF at = course.pointAtPercent(course.percentAtLength(d));
        QRadialGradient g(at - QPointF(0.8, 0.8), 3);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, kSilver.darker(130));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, 2.5, 2.5);
    }
    p.save();
    p.translate(kMid, 106);
    // The rotation is negative, so the tag tilts 8° counter-clockwise about its own centre.
    p.rotate(-8);
    QPainterPath tag;
    tag.addRoundedRect(QRectF(-15, -20, 30, 42), 9, 9);
    Solid(p, tag, Fall(-20, 22, kSilver.lighter(115), kSilver.darker(125)), kSilver, 1.4);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, -14), 2.5, 2.5);
    // The hole is filled with the Accessory card colour, which is this item's own background (21
    // falls in 16–24), so it reads as a hole through the tag.
    Solid(p, hole, CardColour(Kind::Accessory), kSilver, 0.8);
    p.setPen(QPen(kSilver.darker(160), 1.2));
    // Three engraved lines at y −2, 5 and 12. The last one is 6 px shorter because `(i == 2)`
    // converts to 1 only for i = 2.
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(-8, -2 + i * 7), QPointF(8 - (i == 2) * 6, -2 + i * 7));
    p.restore();
    Sparkles(p, {{52, 96}, {108, 120}}, 5);
}

// 22: a gold chain bracelet lying at a slant.
void PaintGoldBracelet(QPainter& p) {
    QPainterPath course;
    course.addEllipse(QPointF(kMid, 80), 52, 32);
    // Links are larger and sparser here (step 8, size 6) than on the necklace.
    Chain(p, course, kGold, 8, 6);
    QPainterPath plate;
    // The plate spans y 106–118 across the ellipse's lowest point at y 112, on the near side of
    // the bracelet.
    plate.addRoundedRect(QRectF(kMid - 17, 106, 34, 12), 4, 4);
    Solid(p, plate, Fall(106, 118, kGold.lighter(140), kGold.darker(120)), kGold);
    Sparkles(p, {{30, 60}, {118, 106}}, 6);
}

// 23: a silver bracelet set all round with blue stones.
void PaintGemBracelet(QPainter& p) {
    // The wide dark ring under the narrower silver ring again leaves a dark edge on both sides of
    // the band.
    p.setPen(QPen(kSilver.darker(150), 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kMid, 80), 51, 31);
    p.setPen(QPen(kSilver, 11));
    p.drawEllipse(QPointF(kMid, 80), 51, 31);
    for (int i = 0; i < 14; ++i) {
        // Fourteen stones are spread evenly round an ellipse that matches the band.
        const qreal a = 2 * M_PI * i / 14;
        const QPointF at(kMid + std::cos(a) * 51, 80 + std::sin(a) * 31);
        // sin(a) > 0 is the lower half in y-down coordinates. Those stones are drawn at 6.6
        // against 5.2 on the far half, so the near side looks closer. Odd and even stones
        // alternate between deep and pale blue.
        Gem(p, at, std::sin(a) > 0 ? 6.6 : 5.2, i % 2 ? QColor(70, 120, 240) : QColor(170, 230, 255));
    }
    Sparkles(p, {{28, 50}, {122, 112}, {kMid, 124}}, 6);
}

// 24: a broad engraved bangle standing at a slant.
void PaintBangle(QPainter& p) {
    const QPointF c(kMid, 80);
    QPainterPath outer, hole;
    outer.addEllipse(c, 50, 38);
    // The hole is shifted 7 px up, so the band looks deeper at the front than at the back.
    hole.addEllipse(c + QPointF(0, -7), 38, 22);
    const QPainterPath band = outer.subtracted(hole);
    // The far wall's inside shows above the near face.
    QPainterPath inside;
    // The crescent left between the hole and a copy of it moved 10 px down is the far inner wall.
    // It is painted before the band and in darker silver.
    inside.addEllipse(c + QPointF(0, -7), 38, 22);
    QPainterPath innerFace;
    innerFace.addEllipse(c + QPointF(0, 3), 38, 22);
    Solid(p, inside.subtracted(innerFace), Fall(c.y() - 30, c.y(), kSilver.darker(170), kSilver.darker(120)), kSilver,
          1);
    Solid(p, band, Fall(c.y() - 38, c.y() + 38, kSilver.lighter(112), kSilver.darker(135)), kSilver, 1.4);
    p.save();
    // Clipping to the band keeps the engraved dots inside the metal.
    p.setClipPath(band);
    p.setPen(QPen(kSilver.darker(175), 1.4));
    p.setBrush(Qt::NoBrush);
    for (int i = -4; i <= 4; ++i) {
        const qreal x = kMid + i * 10;
        // The dots follow the lower half of an ellipse. For i = 0, y = 80 + 22 + 10 − 4 = 108. For
        // i = ±4 the offset ratio is 0.8, so sqrt(1 − 0.64) = 0.6 and y = 104. The std::max keeps
        // the square root's argument non-negative.
        const qreal y = c.y() + 22 + 10 * std::sqrt(std::max(0.0, 1 - (i * 10.0 / 50) * (i * 10.0 / 50)));
        p.drawEllipse(QPointF(x, y - 4), 3.2, 3.2);
    }
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 210), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A white highlight from 200° to 245°, which is on the lower left of the band.
    p.drawArc(QRectF(kMid - 46, 46, 92, 72), 200 * 16, 45 * 16);
    Sparkles(p, {{122, 46}, {30, 118}}, 6);
}

// 29: a cut-glass perfume bottle with an atomiser bulb.
void PaintPerfume(QPainter& p) {
    const QColor glass(250, 160, 200);
    QPainterPath bottle;
    bottle.moveTo(kMid - 30, 70);
    bottle.lineTo(kMid + 30, 70);
    bottle.lineTo(kMid + 38, 96);
    bottle.lineTo(kMid + 30, 128);
    bottle.lineTo(kMid - 30, 128);
    bottle.lineTo(kMid - 38, 96);
    bottle.closeSubpath();
    // A horizontal gradient whose lightest stop sits at 35% of the width, which puts the shine
    // left of centre.
    QLinearGradient g(QPointF(kMid - 38, 0), QPointF(kMid + 38, 0));
    g.setColorAt(0, glass.darker(115));
    g.setColorAt(0.35, glass.lighter(125));
    g.setColorAt(1, glass.darker(125));
    Solid(p, bottle, g, glass, 1.4);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    // The facet lines join the top and bottom corners to inner points at kMid ± 18, y 96, and
    // across between those points, to suggest cut glass.
    p.drawLine(QPointF(kMid - 30, 70), QPointF(kMid - 18, 96));
    p.drawLine(QPointF(kMid - 18, 96), QPointF(kMid - 30, 128));
    p.drawLine(QPointF(kMid + 30, 70), QPointF(kMid + 18, 96));
    p.drawLine(QPointF(kMid + 18, 96), QPointF(kMid + 30, 128));
    p.drawLine(QPointF(kMid - 18, 96), QPointF(kMid + 18, 96));
    Glint(p, QPointF(kMid - 26, 80), QPointF(kMid - 30, 96), 3);
    QPainterPath neck;
    // The neck (y 58–71) overlaps the bottle top by 1 px, and the cap (y 44–59) overlaps the neck,
    // so no gaps show between them.
    neck.addRect(QRectF(kMid - 7, 58, 14, 13));
    Solid(p, neck, Fall(58, 71, kGold.lighter(130), kGold.darker(120)), kGold);
    QPainterPath cap;
    cap.addRoundedRect(QRectF(kMid - 10, 44, 20, 15), 3, 3);
    Solid(p, cap, Fall(44, 59, kGold.lighter(140), kGold.darker(115)), kGold);
    // Tube and bulb of the atomiser.
    p.setPen(QPen(QColor(120, 120, 130), 2.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath tube;
    tube.moveTo(kMid + 10, 50);
    // The tube runs from the cap's right side to where the bulb outline starts at (kMid + 36, 36).
    tube.cubicTo(kMid + 26, 46, kMid + 30, 36, kMid + 38, 36);
    p.drawPath(tube);
    QPainterPath bulb =
        Blob({{kMid + 36, 36}, {kMid + 46, 24}, {kMid + 58, 30}, {kMid + 54, 44}, {kMid + 42, 44}}, 0.2);
    Solid(p, bulb, Fall(24, 44, QColor(250, 120, 170), QColor(200, 60, 120)), QColor(200, 60, 120));
    QPainterPath tassel;
    tassel.moveTo(kMid + 50, 44);
    tassel.lineTo(kMid + 54, 58);
    tassel.lineTo(kMid + 46, 58);
    tassel.closeSubpath();
    Solid(p, tassel, kGold, kGold, 1);
    // A puff of scent.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    // The puffs grow as they drift up and to the left: the first at (53, 44) with radius 3, the
    // last at (29, 29) with radius 6.6.
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(kMid - 22 - i * 8, 44 - i * 5), 3 + i * 1.2, 3 + i * 1.2);
    Sparkles(p, {{30, 30}, {122, 110}}, 5);
}

// ---- Cars -----------------------------------------------------------------------------------

struct CarLook {
    // The body is filled with this colour as a gradient. Derived shades of it make the edge and
    // the lettering ink.
    QColor paint;
    QPainterPath body;  // side view, from the rear bumper over the roof to the nose
    QPolygonF glass;    // side windows
    // The two wheel x values are drawn alike, so their order does not matter. wheelY is the wheel
    // centre and wheelR the tyre radius; the shadow, the trim line and the body's gradient are all
    // placed from them.
    qreal frontWheel, rearWheel, wheelY, wheelR;
    bool chrome;  // a bright trim line along the body
};

// Draws the shadow, body, side glass and its glint, the optional trim line and then the wheels, in
// that order. The wheels therefore always sit over the body. Callers add windows, lamps and extras
// after this call, or before it for parts that the body should cover.
void PaintCarBody(QPainter& p, const CarLook& car) {
    // Shadow on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is centred 1 px above the bottom of the tyres, so the car appears to stand on it.
    p.drawEllipse(QPointF(kMid, car.wheelY + car.wheelR - 1), 62, 5);
    Solid(p, car.body, Fall(40, car.wheelY + 6, car.paint.lighter(135), car.paint.darker(115)), car.paint, 1.5);
    QPainterPath glass;
    glass.addPolygon(car.glass);
    // closeSubpath makes sure the last window edge is joined back to the first point.
    glass.closeSubpath();
    Solid(p, glass, Fall(40, 80, QColor(200, 236, 255), QColor(90, 150, 200)), QColor(70, 110, 150), 1.2);
    p.setPen(QPen(QColor(255, 255, 255, 180), 2.2, Qt::SolidLine, Qt::RoundCap));
    const QRectF gb = glass.boundingRect();
    // The glint slants across the glass, from 30% of its width at the top to 22% at the bottom.
    p.drawLine(QPointF(gb.left() + gb.width() * 0.3, gb.top() + 4),
               QPointF(gb.left() + gb.width() * 0.22, gb.bottom() - 3));
    if (car.chrome) {
        p.setPen(QPen(QColor(240, 244, 250), 1.8));
        // The trim line runs from x 22 to 128, 4 px above the tops of the tyres.
        p.drawLine(QPointF(22, car.wheelY - car.wheelR - 4), QPointF(128, car.wheelY - car.wheelR - 4));
    }
    for (qreal x : {car.frontWheel, car.rearWheel}) {
        QPainterPath tyre;
        tyre.addEllipse(QPointF(x, car.wheelY), car.wheelR, car.wheelR);
        Solid(p, tyre, QColor(40, 40, 46), QColor(40, 40, 46), 1);
        QPainterPath hub;
        hub.addEllipse(QPointF(x, car.wheelY), car.wheelR * 0.55, car.wheelR * 0.55);
        // The hubs are 55% of the tyre radius, with a gradient spanning 6 px above and below the
        // wheel centre.
        Solid(p, hub, Fall(car.wheelY - 6, car.wheelY + 6, QColor(236, 238, 244), QColor(150, 156, 170)),
              QColor(150, 156, 170), 1);
    }
}

// A small oval lamp, 3.2 by 2.4 px, with a rim darker than its fill.
void Lamp(QPainter& p, const QPointF& at, const QColor& colour) {
    p.setPen(QPen(colour.darker(150), 0.8));
    p.setBrush(colour);
    p.drawEllipse(at, 3.2, 2.4);
}

// 30: a small boxy used car with a plaster on its dent and a price tag.
void PaintUsedCar(QPainter& p) {
    // Fields in declaration order: paint, body, glass, two wheel x values (42 and 108), wheelY
    // 106, wheelR 12, and no chrome.
    const CarLook car{
        QColor(130, 196, 170),
        Blob({{18, 104}, {18, 80}, {30, 74}, {40, 50}, {100, 48}, {112, 74}, {130, 80}, {132, 104}}, 0.08),
        QPolygonF({{44, 54}, {72, 53}, {72, 74}, {38, 74}}),
        42,
        108,
        106,
        12,
        false};
    PaintCarBody(p, car);
    QPainterPath back;
    // CarLook holds only one window polygon, so the second window is painted here after the body.
    // Its blue gradient matches the one in PaintCarBody.
    back.moveTo(78, 53);
    back.lineTo(98, 53);
    back.lineTo(106, 74);
    back.lineTo(78, 74);
    back.closeSubpath();
    Solid(p, back, Fall(50, 74, QColor(200, 236, 255), QColor(90, 150, 200)), QColor(70, 110, 150), 1.2);
    // A pale yellow lamp at the right end (x 129) and a red one at the left (x 21).
    Lamp(p, QPointF(129, 86), QColor(255, 240, 160));
    Lamp(p, QPointF(21, 86), QColor(240, 80, 60));
    // A plaster over the dent in the door.
    p.save();
    // The plaster is rotated 20° counter-clockwise about its own centre at (62, 90), over the
    // door.
    p.translate(62, 90);
    p.rotate(-20);
    QPainterPath plaster;
    plaster.addRoundedRect(QRectF(-12, -4, 24, 8), 4, 4);
    Solid(p, plaster, QColor(246, 208, 170), QColor(200, 150, 110), 1);
    p.restore();
    // The price tag hanging from the mirror.
    p.setPen(QPen(QColor(120, 90, 60), 1));
    p.drawLine(QPointF(104, 60), QPointF(112, 36));
    p.save();
    p.translate(116, 30);
    p.rotate(12);
    QPainterPath tag;
    // The tag is a rectangle with a point toward its string on the left, at x −18. The string runs
    // up from (104, 60) to (112, 36).
    tag.moveTo(-13, -10);
    tag.lineTo(13, -10);
    tag.lineTo(13, 10);
    tag.lineTo(-13, 10);
    tag.lineTo(-18, 0);
    tag.closeSubpath();
    Solid(p, tag, QColor(255, 250, 230), QColor(200, 170, 100), 1.2);
    p.setFont(Lettering(10));
    p.setPen(QColor(220, 40, 40));
    p.drawText(QRectF(-13, -10, 26, 20), Qt::AlignCenter, QString::fromUtf8("中古"));
    p.restore();
}

// 31: a low red sports coupe with a spoiler.
void PaintSportsCar(QPainter& p) {
    const CarLook car{QColor(230, 40, 40),
                      Blob({{10, 100}, {12, 88}, {40, 80}, {62, 64}, {92, 64}, {118, 80}, {140, 84}, {140, 100}}, 0.08),
                      QPolygonF({{62, 68}, {90, 68}, {106, 80}, {50, 80}}),
                      36,
                      114,
                      102,
                      12,
                      false};
    // Spoiler on its posts.
    p.setPen(QPen(QColor(40, 40, 46), 2.4));
    // The spoiler is painted before PaintCarBody, so the body covers whatever part of the post and
    // wing it overlaps.
    p.drawLine(QPointF(20, 84), QPointF(18, 72));
    QPainterPath wing;
    wing.addRoundedRect(QRectF(6, 68, 24, 6), 2, 2);
    Solid(p, wing, QColor(40, 40, 46), QColor(40, 40, 46), 1);
    PaintCarBody(p, car);
    p.setPen(QPen(QColor(255, 255, 255, 230), 3.4));
    // The racing stripe along the flank is drawn after the body, at y 90.
    p.drawLine(QPointF(44, 90), QPointF(108, 90));
    Lamp(p, QPointF(137, 89), QColor(255, 244, 170));
    // Speed lines.
    p.setPen(QPen(QColor(255, 255, 255, 230), 2.4, Qt::SolidLine, Qt::RoundCap));
    // All three lines start at x 8, 9 px apart from y 42 down. They end at 34, 28 and 22, so each
    // is shorter than the one above.
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(8 - i * 0, 42 + i * 9), QPointF(34 - i * 6, 42 + i * 9));
}

// 32: a round little import car, the kind everybody knows by its shape.
void PaintImportCar(QPainter& p) {
    const CarLook car{QColor(80, 170, 235),
                      Blob({{16, 104}, {18, 86}, {34, 60}, {60, 44}, {90, 44}, {114, 60}, {132, 86}, {134, 104}}, 0.08),
                      QPolygonF({{46, 58}, {74, 50}, {74, 74}, {36, 74}}),
                      44,
                      108,
                      104,
                      13,
                      false};
    PaintCarBody(p, car);
    QPainterPath back;
    back.moveTo(80, 50);
    back.lineTo(96, 52);
    back.lineTo(114, 74);
    back.lineTo(80, 74);
    back.closeSubpath();
    Solid(p, back, Fall(50, 74, QColor(200, 236, 255), QColor(90, 150, 200)), QColor(70, 110, 150), 1.2);
    for (qreal x : {44.0, 108.0}) {
        p.setPen(QPen(Ink(car.paint), 1.4));
        p.setBrush(Qt::NoBrush);
        // Half circles of radius 18 around each wheel centre (y 86 + 18 = wheelY 104), from 0° to
        // 180°, which is the upper half: the wheel arches.
        p.drawArc(QRectF(x - 18, 86, 36, 36), 0, 180 * 16);
    }
    Lamp(p, QPointF(129, 80), QColor(255, 250, 200));
    // A little flag on the wing says where it comes from.
    p.setPen(QPen(QColor(90, 90, 90), 1.4));
    p.drawLine(QPointF(122, 74), QPointF(122, 52));
    // Three vertical stripes, each 5×10, set side by side from x 122 to 137 at the top of the
    // pole.
    const std::array<QColor, 3> stripes{QColor(40, 90, 200), Qt::white, QColor(220, 40, 50)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(90, 90, 90), 0.6));
        p.setBrush(stripes[i]);
        p.drawRect(QRectF(122 + i * 5, 52, 5, 10));
    }
}

// 33: a long black luxury saloon with chrome trim.
void PaintLuxuryCar(QPainter& p) {
    const CarLook car{QColor(44, 44, 56),
                      Blob({{8, 102}, {8, 84}, {30, 78}, {48, 58}, {96, 58}, {114, 76}, {142, 80}, {142, 102}}, 0.08),
                      QPolygonF({{50, 62}, {94, 62}, {108, 78}, {38, 78}}),
                      34,
                      116,
                      104,
                      12,
                      true};
    PaintCarBody(p, car);
    p.setPen(QPen(QColor(40, 40, 50), 1.6));
    // The dark pillar at x 72 splits the single glass polygon into two windows.
    p.drawLine(QPointF(72, 62), QPointF(72, 78));
    Lamp(p, QPointF(139, 86), QColor(255, 250, 210));
    QPainterPath badge;
    badge.addEllipse(QPointF(140, 78), 3.2, 3.2);
    // A small gold badge at the nose, just above the lamp.
    Solid(p, badge, kGold, kGold, 0.8);
    Sparkles(p, {{40, 40}, {112, 44}, {130, 118}}, 6);
}

// 34: a white foreign limousine with gold trim and a crown on its bonnet.
void PaintLuxuryImport(QPainter& p) {
    const CarLook car{QColor(236, 236, 244),
                      Blob({{4, 102}, {4, 84}, {26, 78}, {44, 58}, {102, 58}, {120, 76}, {146, 80}, {146, 102}}, 0.08),
                      QPolygonF({{46, 62}, {100, 62}, {114, 78}, {34, 78}}),
                      30,
                      120,
                      104,
                      12,
                      true};
    PaintCarBody(p, car);
    p.setPen(QPen(QColor(150, 150, 170), 1.6));
    // Two pillars split the glass into three windows.
    p.drawLine(QPointF(64, 62), QPointF(64, 78));
    p.drawLine(QPointF(84, 62), QPointF(84, 78));
    p.setPen(QPen(kGold.darker(110), 2.2));
    // The gold line at y 92 runs below the chrome line, which PaintCarBody draws at wheelY −
    // wheelR − 4 = 88.
    p.drawLine(QPointF(20, 92), QPointF(132, 92));
    Lamp(p, QPointF(143, 86), QColor(255, 250, 210));
    Glyph(p, "👑", QRectF(118, 50, 26, 22));
    Sparkles(p, {{24, 44}, {96, 40}}, 6);
}

// ---- Toiletries and cosmetics -------------------------------------------------------------------

void Bubbles(QPainter& p, std::initializer_list<QPointF> at) {
    // Each bubble has radius 6, with its lightest point 1.5 px up and to the left of centre.
    for (const QPointF& a : at) {
        QRadialGradient g(a - QPointF(1.5, 1.5), 7);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.7, QColor(220, 240, 255, 200));
        g.setColorAt(1, QColor(150, 200, 240, 200));
        p.setPen(QPen(QColor(120, 170, 220), 0.9));
        p.setBrush(g);
        p.drawEllipse(a, 6, 6);
    }
}

// A squeeze tube standing on its cap, crimped at the top.
void Tube(QPainter& p, const QColor& colour, const QString& text, const QColor& ink) {
    QPainterPath tube;
    // The tube widens from 44 px at the cap end to 52 px at the crimped top. Its bottom at y 110
    // tucks 2 px under the cap, which starts at 108.
    tube.moveTo(kMid - 26, 28);
    tube.lineTo(kMid + 26, 28);
    tube.lineTo(kMid + 22, 60);
    tube.quadTo(kMid + 18, 100, kMid + 12, 110);
    tube.lineTo(kMid - 12, 110);
    tube.quadTo(kMid - 18, 100, kMid - 22, 60);
    tube.closeSubpath();
    QLinearGradient g(QPointF(kMid - 26, 0), QPointF(kMid + 26, 0));
    g.setColorAt(0, colour.darker(112));
    g.setColorAt(0.4, colour.lighter(115));
    g.setColorAt(1, colour.darker(120));
    Solid(p, tube, g, colour);
    QPainterPath crimp;
    crimp.addRect(QRectF(kMid - 27, 24, 54, 7));
    Solid(p, crimp, colour.darker(108), colour, 1);
    p.setPen(QPen(Ink(colour), 0.7));
    // Crimp ridges every 3 px across the band at y 25–30.
    for (qreal x = kMid - 24; x < kMid + 26; x += 3) p.drawLine(QPointF(x, 25), QPointF(x, 30));
    QPainterPath cap;
    cap.addRoundedRect(QRectF(kMid - 14, 108, 28, 20), 4, 4);
    Solid(p, cap, Fall(108, 128, Qt::white, QColor(200, 200, 210)), QColor(170, 170, 180));
    // The label's box and 14 pt lettering are fixed, so the text passed in must fit a 34×40 area.
    Label(p, QRectF(kMid - 17, 46, 34, 40), text, QColor(255, 255, 255, 235), ink, 14);
}

// 35: a tube of face wash with its lather.
void PaintFaceWash(QPainter& p) {
    p.save();
    // Translate, rotate and translate back turn the tube 10° about the card centre (75, 75). The
    // bubbles are drawn after the restore, so they stay upright.
    p.translate(kMid, 75);
    p.rotate(-10);
    p.translate(-kMid, -75);
    Tube(p, QColor(120, 190, 250), QString::fromUtf8("洗顔"), QColor(30, 90, 180));
    p.restore();
    Bubbles(p, {{28, 110}, {38, 122}, {24, 124}, {114, 118}, {124, 108}, {120, 96}});
}

// A bottle with a cap; liquid shows through the glass up to fill (0..1).
void Bottle(QPainter& p, const QRectF& body, const QColor& glass, const QColor& liquid, qreal fill) {
    QPainterPath bottle;
    bottle.addRoundedRect(body, 10, 10);
    QLinearGradient g(QPointF(body.left(), 0), QPointF(body.right(), 0));
    g.setColorAt(0, glass.darker(108));
    g.setColorAt(0.35, glass.lighter(112));
    g.setColorAt(1, glass.darker(118));
    Solid(p, bottle, g, glass, 1.4);
    p.save();
    // Clipping to the bottle means the liquid rectangle can run past the bottom and still show
    // only inside the glass.
    p.setClipPath(bottle);
    p.setPen(Qt::NoPen);
    p.setBrush(liquid);
    // The liquid's top is body.bottom() − height × fill. For the toner, 128 − 84 × 0.8 = 60.8. A
    // fill of 0 puts the top at the bottom and shows nothing; a fill of 1 fills the whole bottle.
    p.drawRect(QRectF(body.left(), body.bottom() - body.height() * fill, body.width(), body.height()));
    p.restore();
    // The glint is drawn after the restore, so it is not clipped and lies over the liquid.
    Glint(p, QPointF(body.left() + 7, body.top() + 10), QPointF(body.left() + 7, body.bottom() - 12));
}

// 36: a tall bottle of toner.
void PaintToner(QPainter& p) {
    Bottle(p, QRectF(kMid - 22, 44, 44, 84), QColor(220, 240, 255), QColor(150, 210, 250, 200), 0.8);
    QPainterPath cap;
    cap.addRoundedRect(QRectF(kMid - 12, 22, 24, 24), 4, 4);
    // The cap (y 22–46) overlaps the bottle's top at 44 and is painted after it, so it covers the
    // join.
    Solid(p, cap, Fall(22, 46, QColor(255, 255, 255), QColor(190, 200, 220)), QColor(170, 180, 200));
    // The "\n" breaks the lettering into two centred lines.
    Label(p, QRectF(kMid - 17, 66, 34, 46), QString::fromUtf8("化粧\n水"), Qt::white, QColor(40, 110, 190), 13);
    Glyph(p, "💧", QRectF(104, 50, 22, 26));
    Glyph(p, "💧", QRectF(28, 86, 16, 20));
}

// 37: a jar of face cream with its lid off.
void PaintFaceCream(QPainter& p) {
    const QColor jar(250, 250, 255), lid(232, 130, 160);
    QPainterPath lidShape;
    lidShape.addRoundedRect(QRectF(80, 34, 48, 18), 6, 6);
    p.save();
    // The lid rectangle's centre is (104, 43), so this sequence turns the lid 24° about its own
    // middle, as if set aside.
    p.translate(104, 43);
    p.rotate(24);
    p.translate(-104, -43);
    Solid(p, lidShape, Fall(34, 52, lid.lighter(120), lid.darker(115)), lid);
    p.restore();
    QPainterPath body;
    body.addRoundedRect(QRectF(kMid - 40, 74, 80, 50), 10, 10);
    Solid(p, body, Fall(74, 124, jar, QColor(210, 214, 226)), QColor(190, 194, 210));
    QPainterPath top;
    // The ellipse at y 74 is the jar's open top, painted over the body's upper edge. The cream
    // swirl is then painted on top of it.
    top.addEllipse(QPointF(kMid, 74), 40, 11);
    Solid(p, top, Fall(63, 85, QColor(255, 252, 246), QColor(236, 226, 214)), QColor(200, 190, 180));
    // A swirl of cream.
    QPainterPath swirl = Blob({{kMid - 14, 72}, {kMid - 4, 62}, {kMid + 8, 58}, {kMid + 14, 68}, {kMid, 76}}, 0.2);
    Solid(p, swirl, Qt::white, QColor(220, 210, 200), 1);
    Label(p, QRectF(kMid - 28, 90, 56, 22), "CREAM", lid.lighter(150), lid.darker(160), 13);
    Sparkles(p, {{30, 52}}, 6);
}

// 38: a sheet face mask in front of its packet.
void PaintSheetMask(QPainter& p) {
    QPainterPath packet;
    packet.addRoundedRect(QRectF(20, 26, 62, 86), 4, 4);
    Solid(p, packet, Fall(26, 112, QColor(150, 230, 200), QColor(60, 170, 140)), QColor(60, 170, 140));
    p.setFont(Lettering(13));
    p.setPen(Qt::white);
    p.drawText(QRectF(20, 30, 62, 20), Qt::AlignCenter, QString::fromUtf8("パック"));
    p.save();
    p.translate(90, 84);
    p.rotate(8);
    QPainterPath mask;
    mask.addEllipse(QPointF(0, 0), 32, 42);
    // Adding the eye ellipses and mouth rectangle inside the face oval and setting OddEvenFill
    // makes them holes in the fill.
    for (qreal side : {-1.0, 1.0}) mask.addEllipse(QPointF(side * 12, -8), 7, 4);
    mask.addRoundedRect(QRectF(-9, 18, 18, 6), 3, 3);
    mask.setFillRule(Qt::OddEvenFill);
    Solid(p, mask, Fall(-42, 42, Qt::white, QColor(226, 236, 240)), QColor(190, 200, 210), 1.4);
    p.setPen(QPen(QColor(200, 210, 220), 1.2));
    // The nose is a short arc from 200° to 340°, which is the lower half of a small circle.
    p.drawArc(QRectF(-5, 0, 10, 10), 200 * 16, 140 * 16);
    p.restore();
    Sparkles(p, {{124, 40}}, 6);
}

// 39: a can of hair mousse with foam coming out.
void PaintMousse(QPainter& p) {
    const QColor can(120, 90, 200);
    QPainterPath body;
    body.addRoundedRect(QRectF(kMid - 22, 50, 44, 80), 6, 6);
    QLinearGradient g(QPointF(kMid - 22, 0), QPointF(kMid + 22, 0));
    g.setColorAt(0, can.darker(120));
    g.setColorAt(0.4, can.lighter(140));
    g.setColorAt(1, can.darker(130));
    Solid(p, body, g, can);
    QPainterPath shoulder;
    shoulder.moveTo(kMid - 22, 54);
    // The shoulder dome rises to about y 44 over the can's top. The nozzle and foam are then
    // layered above it.
    shoulder.quadTo(kMid, 34, kMid + 22, 54);
    shoulder.closeSubpath();
    Solid(p, shoulder, Fall(40, 54, kSilver.lighter(110), kSilver.darker(120)), kSilver);
    QPainterPath nozzle;
    nozzle.moveTo(kMid - 5, 42);
    nozzle.lineTo(kMid - 5, 32);
    nozzle.lineTo(kMid + 14, 30);
    nozzle.lineTo(kMid + 14, 36);
    nozzle.lineTo(kMid + 5, 36);
    nozzle.lineTo(kMid + 5, 42);
    nozzle.closeSubpath();
    Solid(p, nozzle, Qt::white, QColor(170, 170, 180));
    // The foam blob starts at the nozzle's tip, (kMid + 14, 32), so the foam seems to come out of
    // it.
    QPainterPath foam =
        Blob({{kMid + 14, 32}, {kMid + 30, 20}, {kMid + 48, 26}, {kMid + 50, 42}, {kMid + 30, 46}}, 0.25);
    Solid(p, foam, Fall(20, 46, Qt::white, QColor(230, 236, 246)), QColor(190, 200, 220));
    Label(p, QRectF(kMid - 19, 74, 38, 40), QString::fromUtf8("ヘア\nムース"), Qt::white, can.darker(130), 11);
    Glint(p, QPointF(kMid - 14, 62), QPointF(kMid - 14, 122));
}

// 40: an open powder compact with its mirror and puff.
void PaintFoundation(QPainter& p) {
    const QColor shell(250, 200, 210);
    QPainterPath lid;
    // The open lid is drawn first, upper and behind, with the mirror inset 8 px inside its rim.
    // The base, powder and puff below are painted later, so they overlap the lid's lower edge.
    lid.addEllipse(QPointF(kMid, 58), 46, 34);
    Solid(p, lid, Fall(24, 92, shell.lighter(110), shell.darker(115)), shell);
    QPainterPath mirror;
    mirror.addEllipse(QPointF(kMid, 58), 38, 27);
    Solid(p, mirror, Fall(30, 86, QColor(236, 248, 255), QColor(170, 200, 230)), QColor(150, 170, 200), 1);
    Glint(p, QPointF(kMid - 20, 46), QPointF(kMid - 6, 38), 4);
    QPainterPath base;
    base.addEllipse(QPointF(kMid, 104), 46, 22);
    Solid(p, base, Fall(82, 126, shell, shell.darker(125)), shell);
    QPainterPath powder;
    powder.addEllipse(QPointF(kMid, 102), 37, 16);
    Solid(p, powder, Fall(86, 118, QColor(250, 222, 196), QColor(226, 184, 150)), QColor(210, 170, 140), 1);
    QPainterPath puff;
    puff.addEllipse(QPointF(kMid + 18, 106), 20, 10);
    Solid(p, puff, Fall(96, 116, Qt::white, QColor(236, 220, 230)), QColor(200, 180, 190), 1);
    // The bow is placed at the top of the puff, 6 px above its centre.
    PaintBow(p, QPointF(kMid + 18, 100), 5, QColor(230, 80, 120));
}

// 41: a big tub of protein powder with a scoop.
void PaintProtein(QPainter& p) {
    const QColor tub(40, 40, 48);
    QPainterPath body;
    body.addRoundedRect(QRectF(kMid - 36, 40, 72, 88), 8, 8);
    QLinearGradient g(QPointF(kMid - 36, 0), QPointF(kMid + 36, 0));
    g.setColorAt(0, tub.lighter(110));
    // The lightest stop at 40% puts the tub's sheen left of centre.
    g.setColorAt(0.4, tub.lighter(190));
    g.setColorAt(1, tub);
    Solid(p, body, g, tub);
    QPainterPath lid;
    // The lid is 76 px wide against the tub's 72, so it overhangs by 2 px on each side.
    lid.addRoundedRect(QRectF(kMid - 38, 28, 76, 16), 4, 4);
    Solid(p, lid, Fall(28, 44, kGold.lighter(120), kGold.darker(125)), kGold);
    Label(p, QRectF(kMid - 30, 56, 60, 20), "PROTEIN", kGold, QColor(40, 30, 10), 12);
    Glyph(p, "💪", QRectF(kMid - 18, 82, 36, 36));
}

// 42: a facial roller with two polished balls.
void PaintFaceRoller(QPainter& p) {
    const QColor metal(236, 176, 150);
    p.save();
    // All of the roller is drawn in coordinates turned 28° counter-clockwise about (75, 80). The
    // handle runs down from that point and the fork rises above it.
    p.translate(kMid, 80);
    p.rotate(-28);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-7, 0, 14, 58), 7, 7);
    Solid(p, handle, Fall(0, 58, metal.lighter(115), metal.darker(120)), metal);
    QPainterPath fork;
    fork.moveTo(-5, 4);
    fork.lineTo(-24, -22);
    fork.lineTo(-16, -26);
    fork.lineTo(0, -6);
    fork.lineTo(16, -26);
    fork.lineTo(24, -22);
    fork.lineTo(5, 4);
    fork.closeSubpath();
    Solid(p, fork, Fall(-26, 4, metal.lighter(125), metal.darker(110)), metal);
    for (qreal side : {-1.0, 1.0}) {
        // Each ball's gradient centre is 5 px left of and 6 px above the ball's centre at (±20,
        // −34), which puts its light spot upper-left.
        QRadialGradient ball(QPointF(side * 20 - 5, -40), 20);
        ball.setColorAt(0, Qt::white);
        ball.setColorAt(0.5, metal.lighter(125));
        ball.setColorAt(1, metal.darker(130));
        QPainterPath sphere;
        sphere.addEllipse(QPointF(side * 20, -34), 15, 15);
        Solid(p, sphere, ball, metal);
    }
    p.restore();
    Sparkles(p, {{28, 40}, {118, 30}, {116, 112}}, 7);
}

// 43: a bottle of hair tonic with a sprout on its label.
void PaintHairTonic(QPainter& p) {
    // The glass is a dark green, and the liquid a deeper green at alpha 160, filled to 70%.
    Bottle(p, QRectF(kMid - 26, 50, 52, 78), QColor(60, 130, 90), QColor(30, 90, 60, 160), 0.7);
    QPainterPath neck;
    neck.addRect(QRectF(kMid - 8, 36, 16, 16));
    // The neck is filled and edged in the glass colour, so it joins the bottle without a visible
    // seam.
    Solid(p, neck, QColor(60, 130, 90), QColor(60, 130, 90), 1);
    QPainterPath head;
    head.addRoundedRect(QRectF(kMid - 11, 20, 22, 18), 3, 3);
    Solid(p, head, Fall(20, 38, Qt::white, QColor(190, 200, 200)), QColor(170, 180, 180));
    QPainterPath spout;
    spout.addRect(QRectF(kMid + 10, 25, 12, 5));
    Solid(p, spout, Qt::white, QColor(170, 180, 180), 1);
    // The label is given empty text so that it serves only as a panel. The sprout and the
    // lettering are then drawn into its upper and lower halves separately.
    Label(p, QRectF(kMid - 21, 76, 42, 42), "", QColor(250, 250, 236), QColor(30, 90, 50), 12);
    Glyph(p, "🌱", QRectF(kMid - 12, 76, 24, 20));
    p.setFont(Lettering(12));
    p.setPen(QColor(30, 100, 60));
    p.drawText(QRectF(kMid - 21, 96, 42, 18), Qt::AlignCenter, QString::fromUtf8("育毛"));
    Sparkles(p, {{114, 60}, {32, 112}}, 5);
}

// 44: a tube of hair-removal cream lying at a slant, with its spatula.
void PaintRemovalCream(QPainter& p) {
    p.save();
    p.translate(kMid, 75);
    // The tube is turned 58° counter-clockwise about the card centre, so it lies along a diagonal.
    p.rotate(-58);
    p.translate(-kMid, -75);
    Tube(p, QColor(255, 170, 200), QString::fromUtf8("脱毛"), QColor(200, 40, 100));
    p.restore();
    p.save();
    p.translate(104, 112);
    p.rotate(-20);
    QPainterPath spatula;
    spatula.addRoundedRect(QRectF(-30, -5, 46, 10), 5, 5);
    spatula.addRoundedRect(QRectF(10, -8, 24, 16), 6, 6);
    // With WindingFill the two overlapping rectangles fill their overlap instead of leaving a
    // hole. simplified() then merges them into one outline, so the edge is drawn once around the
    // whole spatula.
    spatula.setFillRule(Qt::WindingFill);
    Solid(p, spatula.simplified(), Fall(-8, 8, QColor(200, 240, 255), QColor(120, 190, 230)), QColor(120, 190, 230));
    p.restore();
    Sparkles(p, {{36, 36}, {120, 44}}, 6);
}

// ---- The goods by number -------------------------------------------------------------------

// The glyph box that fills the middle of a card.
const QRectF kGlyphBox(27, 27, 96, 96);

// Ruby red for the second ring: the stone's blues turn red, and so does their gleam in the band.
QColor Ruby(const QColor& c, const QPointF& where) {
    // The saturation a blue must reach to be turned red depends on where.y(): 20 when it is under
    // 0.42, and 110 otherwise.
    const int floor = where.y() < 0.42 ? 20 : 110;
    // Only hues from 170 to 250 are recoloured. Greys report a hue of −1, so they are always kept.
    if (c.hsvSaturation() < floor || c.hsvHue() < 170 || c.hsvHue() > 250) return c;
    // The colour keeps its value and is moved to hue 350 with saturation raised by 110, capped at
    // 255. For example, hue 210, saturation 100, value 200 with where.y() under 0.42 becomes (350,
    // 210, 200). With where.y() of 0.42 or more, the same colour stays blue, because 100 is under
    // 110.
    return QColor::fromHsv(350, std::min(255, c.hsvSaturation() + 110), c.value());
}

// Gold for the dearer watch: the brown leather strap turns to a gold bracelet.
QColor GoldStrap(const QColor& c, const QPointF&) {
    // Colours with saturation under 60, greys included, and hues above 45 are left alone. Only the
    // warm browns and oranges change.
    if (c.hsvSaturation() < 60 || c.hsvHue() > 45) return c;
    // The colour is turned to hue 44, with saturation raised by 40 and value by 70, each capped at
    // 255. For example, a brown of hue 25, saturation 150, value 120 becomes (44, 190, 190).
    return QColor::fromHsv(44, std::min(255, c.hsvSaturation() + 40), std::min(255, c.value() + 70));
}

// Paints only the good itself, with no card or badge, in kCard coordinates. DrawGood and PaintGood
// both call it. Numbers outside 1–44 draw nothing.
void PaintGoodDrawing(QPainter& p, int item) {
    switch (item) {
        case 1:
            return Glyph(p, "🧥", kGlyphBox);
        case 2:
            return PaintJacket(p);
        case 3:
            return PaintBlouson(p);
        case 4:
            return PaintParka(p);
        case 5:
            return Glyph(p, "👔", kGlyphBox);
        case 6:
            return PaintPolo(p);
        case 7:
            return PaintVest(p);
        case 8:
            return Glyph(p, "👕", kGlyphBox);
        case 9:
            return Glyph(p, "🩳", kGlyphBox);
        case 10:
            // The jeans box is 8 px narrower and 12 px taller than kGlyphBox: x 31–119, y 21–129.
            return Glyph(p, "👖", kGlyphBox.adjusted(4, -6, -4, 6));
        case 11:
            return Glyph(p, "🧢", kGlyphBox);
        case 12:
            return Glyph(p, "🕶️", kGlyphBox);
        case 13:
            return Glyph(p, "🎒", kGlyphBox);
        case 14:
            return Glyph(p, "👜", kGlyphBox);
        case 15:
            return Glyph(p, "💼", kGlyphBox);
        case 16:
            Glyph(p, "💍", kGlyphBox);
            // Sparkles are at the default size of 6. Case 17 repeats the same glyph and sparkles
            // but passes each colour through Ruby.
            return Sparkles(p, {{36, 40}, {116, 56}});
        case 17:
            DrawEmojiRecoloured(p, QString::fromUtf8("💍"), kGlyphBox, Ruby);
            return Sparkles(p, {{36, 40}, {116, 56}});
        case 18:
            return PaintHoops(p);
        case 19:
            return PaintStuds(p);
        case 20:
            return PaintGoldNecklace(p);
        case 21:
            return PaintTagNecklace(p);
        case 22:
            return PaintGoldBracelet(p);
        case 23:
            return PaintGemBracelet(p);
        case 24:
            return PaintBangle(p);
        case 25:
            return Glyph(p, "👟", kGlyphBox);
        case 26:
            return Glyph(p, "👞", kGlyphBox);
        case 27:
            // The A watch is the same glyph as 28, recoloured through GoldStrap and given three
            // larger sparkles.
            DrawEmojiRecoloured(p, QString::fromUtf8("⌚"), kGlyphBox, GoldStrap);
            return Sparkles(p, {{34, 36}, {118, 44}, {116, 118}}, 7);
        case 28:
            return Glyph(p, "⌚", kGlyphBox);
        case 29:
            return PaintPerfume(p);
        case 30:
            return PaintUsedCar(p);
        case 31:
            return PaintSportsCar(p);
        case 32:
            return PaintImportCar(p);
        case 33:
            return PaintLuxuryCar(p);
        case 34:
            return PaintLuxuryImport(p);
        case 35:
            return PaintFaceWash(p);
        case 36:
            return PaintToner(p);
        case 37:
            return PaintFaceCream(p);
        case 38:
            return PaintSheetMask(p);
        case 39:
            return PaintMousse(p);
        case 40:
            return PaintFoundation(p);
        case 41:
            return PaintProtein(p);
        case 42:
            return PaintFaceRoller(p);
        case 43:
            return PaintHairTonic(p);
        case 44:
            return PaintRemovalCream(p);
        default:
            return;
    }
}

void PaintCardBack(QPainter& p, Kind kind) {
    const QColor colour = CardColour(kind);
    QPainterPath card;
    // The card is inset 2 px on every side, with corners of radius 18. The gradient's centre at y
    // 64 is a little above the middle, so the upper part of the card is lighter.
    card.addRoundedRect(QRectF(2, 2, 146, 146), 18, 18);
    QRadialGradient g(QPointF(kMid, 64), 100);
    g.setColorAt(0, colour.lighter(116));
    g.setColorAt(1, colour.darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(card);
    p.save();
    // The clip keeps the dot pattern and the floor shadow inside the rounded corners.
    p.setClipPath(card);
    p.setBrush(QColor(255, 255, 255, 70));
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 10; ++col) {
            // Skipping cells where row + col is odd leaves a checkerboard: 50 of the 100
            // positions, at x and y from 8 to 143 in steps of 15.
            if ((row + col) % 2) continue;
            p.drawEllipse(QPointF(8 + col * 15, 8 + row * 15), 2.2, 2.2);
        }
    }
    p.setBrush(QColor(0, 0, 0, 26));
    // A soft floor shadow at y 124, under where most drawings stand.
    p.drawEllipse(QPointF(kMid, 124), 52, 9);
    p.restore();
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(Qt::NoBrush);
    // The 4 px white border is stroked after the restore, so it is not clipped. A thin dark
    // outline follows just outside it, at radius 19.
    p.drawPath(card);
    p.setPen(QPen(colour.darker(135), 1.2));
    p.drawRoundedRect(QRectF(0.6, 0.6, 148.8, 148.8), 19, 19);
}

void PaintBadge(QPainter& p, QChar letter) {
    // 'A' gets red and any other letter gets blue.
    const QColor colour = letter == 'A' ? QColor(236, 70, 90) : QColor(40, 140, 220);
    QPainterPath disc;
    // The disc spans x 111–141 and y 9–39. That is why the gradient runs from 9 to 39 and the text
    // box starts at (111, 9).
    disc.addEllipse(QPointF(126, 24), 15, 15);
    Solid(p, disc, Fall(9, 39, colour.lighter(125), colour.darker(110)), colour, 1.2);
    p.setPen(QPen(Qt::white, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(126, 24), 12.5, 12.5);
    p.setFont(Lettering(19));
    // The letter is set at 19 pt, in white with an outline 40% darker than the disc.
    OutlinedText(p, QRectF(111, 9, 30, 30), Qt::AlignCenter, letter, Qt::white, colour.darker(140), 2);
}

}  // namespace

// Draws the bare good, with no card back or variant badge, into box. The painter is scaled from
// the 150-unit card to the box size; a box that is not square stretches the drawing.
void DrawGood(QPainter& p, int item, const QRectF& box) {
    // The save and restore undo the transform and any pen, brush, font and clip changes that the
    // painters leave behind.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / kCard.width(), box.height() / kCard.height());
    PaintGoodDrawing(p, item);
    p.restore();
}

QImage PaintGood(int item) {
    QImage canvas = FineCanvas(kCard);
    QPainter p;
    BeginFine(p, canvas);
    // The order matters: the card back first, then the drawing over it, and the badge last, so it
    // stays on top of any drawing that reaches the top-right corner.
    PaintCardBack(p, KindOf(item));
    PaintGoodDrawing(p, item);
    if (const QChar variant = VariantOf(item); !variant.isNull()) PaintBadge(p, variant);
    // The painter is ended before the canvas is passed on, since it is still drawing into the
    // image until then.
    p.end();
    return Sticker(Shrink(canvas, kCard), 0);
}

}  // namespace assetgen
