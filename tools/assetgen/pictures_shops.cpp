// Paints the eight shop fronts (a fascia sign, an awning and windows dressed with the shop's own
// goods) and the two stage pictures of the ending ceremony.
//
// In a goods shop the main window lays the five shelf cards over the front, leaving only its top
// 32 rows in view, so the sign with the shop's name sits right there.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "assetgen/pictures_face.h"
#include "assetgen/pictures_kit.h"
#include "assetgen/pictures_parts.h"
#include "assetgen/shop_signs.h"

namespace assetgen {

namespace {

// Front coordinates are in this 300 x 200 space, and PaintShopFront shrinks the canvas back to it.
const QSize kFront(300, 200);
// Every ground-floor window spans kGroundTop to kGroundBottom, 114 rows. Doors start 4 lower and
// are 112 tall, so a door runs from 70 to 182, onto the plinth at 178 to 184.
constexpr qreal kGroundTop = 66;  // top of the windows and doors
constexpr qreal kGroundBottom = 180;

// Holds the colours of the wall, trim, sign board, sign letters and awning stripes of one front.
// The name and subtitle come from the shop sign table.
struct ShopLook {
    QColor wall, trim, sign, signInk, awning, awningStripe;
    QString name, subtitle;
    QString icon;  // an emoji at both ends of the sign
};

// The look of front N with the sign's words from the table the game's tests read too.
ShopLook Signed(int front, QColor wall, QColor trim, QColor sign, QColor signInk, QColor awning, QColor awningStripe,
                const char* icon) {
    // Front N reads entry N - 1, so front 1 takes the first sign. The strings are converted with
    // their explicit length, so they need no terminating null.
    const ShopSign& words = kShopSigns.at(static_cast<std::size_t>(front - 1));
    return {wall,
            trim,
            sign,
            signInk,
            awning,
            awningStripe,
            QString::fromUtf8(words.japanese.data(), static_cast<qsizetype>(words.japanese.size())),
            QString::fromUtf8(words.latin.data(), static_cast<qsizetype>(words.latin.size())),
            QString::fromUtf8(icon)};
}

void Glyph(QPainter& p, const char* glyph, const QRectF& box) {
    DrawEmoji(p, QString::fromUtf8(glyph), box);
}

void PaintWall(QPainter& p, const ShopLook& look) {
    // The wall gradient runs to 184, a row past where the pavement starts at 183, so no gap is
    // left between them.
    QLinearGradient wall(QPointF(0, 30), QPointF(0, 184));
    wall.setColorAt(0, look.wall.lighter(108));
    wall.setColorAt(1, look.wall.darker(110));
    p.fillRect(QRectF(0, 0, 300, 184), wall);
    // A band of the trim colour under the awning and a plinth along the foot.
    p.setPen(Qt::NoPen);
    p.setBrush(look.trim.lighter(150));
    // The band at 58 to 61 sits just under the awning's scallops, which reach at most y 57.
    p.drawRect(QRectF(0, 58, 300, 3));
    p.setBrush(look.trim.darker(110));
    p.drawRect(QRectF(0, 178, 300, 6));
}

// The fascia sign across the top: the shop's name, a line in Latin letters and an icon at each end.
void PaintSign(QPainter& p, const ShopLook& look) {
    // The trim fills the top 34 rows, the strip a goods shop's window leaves in view. The board is
    // inset 4 at the sides and 2 at the top.
    p.fillRect(QRectF(0, 0, 300, 34), look.trim);
    const QRectF board(4, 2, 292, 30);
    QPainterPath sign;
    sign.addRoundedRect(board, 5, 5);
    Solid(p, sign, Fall(board.top(), board.bottom(), look.sign.lighter(118), look.sign.darker(110)), look.sign, 1.4);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(board.adjusted(2.5, 2.5, -2.5, -2.5), 3.5, 3.5);
    p.setFont(Lettering(19));
    // Light letters get a dark rim, dark letters a white one.
    const QColor rim = look.signInk.lightness() > 170 ? look.sign.darker(190) : Qt::white;
    OutlinedText(p, QRectF(board.left(), board.top() + 0.5, board.width(), 21), Qt::AlignCenter, look.name,
                 look.signInk, rim, 3.5);
    QFont small = Lettering(7);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(small);
    p.setPen(look.signInk.lightness() > 170 ? look.signInk : look.signInk.darker(110));
    // The subtitle's 8-row band starts at 20.5, just under the name's 21-row band.
    p.drawText(QRectF(board.left(), board.top() + 20.5, board.width(), 8), Qt::AlignCenter, look.subtitle);
    // The icons, 26 square at x 10 and x 264, sit over the ends of the name band.
    DrawEmoji(p, look.icon, QRectF(10, 4, 26, 26));
    DrawEmoji(p, look.icon, QRectF(264, 4, 26, 26));
}

void PaintAwning(QPainter& p, const ShopLook& look) {
    const qreal top = 36, bottom = 50;
    const int scallops = 15;
    // w = 296 / 15, about 19.7, is the width of one scallop.
    const qreal w = 296.0 / scallops;
    QPainterPath shape;
    // The outline is a trapezoid whose right side slants out from x 290 at the top to 298 at the
    // bottom. The scallops then run leftwards from 298 to 298 - 15w = 2, each dipping to bottom +
    // 7, and closeSubpath returns to (10, top).
    shape.moveTo(10, top);
    shape.lineTo(290, top);
    shape.lineTo(298, bottom);
    for (int i = 0; i < scallops; ++i) {
        const qreal x = 298 - i * w;
        shape.quadTo(x - w / 2, bottom + 7, x - w, bottom);
    }
    shape.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(look.awning);
    p.drawPath(shape);
    p.save();
    p.setClipPath(shape);
    p.setBrush(look.awningStripe);
    // Every other strip is painted, 8 of the 15. Their tops split 10 to 290 into 15 parts and
    // their bottoms 2 to 298, so the stripes fan out with the awning's slanted sides. Their
    // bottoms overshoot to bottom + 10 and are cut by the clip at the scallops.
    for (int i = 0; i < scallops; i += 2) {
        QPainterPath stripe;
        stripe.moveTo(10 + i * (280.0 / scallops), top);
        stripe.lineTo(10 + (i + 1) * (280.0 / scallops), top);
        stripe.lineTo(2 + (i + 1) * w, bottom + 10);
        stripe.lineTo(2 + i * w, bottom + 10);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    // A faint highlight along the top 3 rows, still clipped to the awning.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(0, top, 300, 3));
    // Restoring before the outline lets the stroke reach its full width outside the clip.
    p.restore();
    p.setPen(QPen(Ink(look.awning), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// Painted after every front, it covers the wall's foot: a kerb line at 183 to 185, then paving
// from 185 to the bottom.
void PaintPavement(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(QRectF(0, 183, 300, 2));
    p.setBrush(QColor(226, 218, 200));
    p.drawRect(QRectF(0, 185, 300, 15));
    p.setPen(QPen(QColor(196, 186, 168), 1));
    // Joints come every 24 pixels and slant 6 to the left. Starting at x -10 puts a joint across
    // the left edge.
    for (qreal x = -10; x < 300; x += 24) p.drawLine(QPointF(x, 185), QPointF(x - 6, 200));
    p.drawLine(QPointF(0, 192), QPointF(300, 192));
}

// A shop window: frame, glass, then the display (painted by the caller), then the reflections.
void PaintWindow(QPainter& p, const QRectF& frame, const QColor& trim, const std::function<void()>& display) {
    QPainterPath glass;
    glass.addRect(frame);
    Solid(p, glass, Fall(frame.top(), frame.bottom(), QColor(250, 248, 240), QColor(214, 222, 232)), trim, 2);
    p.save();
    p.setClipPath(glass);
    display();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    QPainterPath shine;
    // The reflection is a slanted band spanning 60 to 72 % of the width at the top and 30 to 42 %
    // at the bottom.
    shine.moveTo(frame.left() + frame.width() * 0.6, frame.top());
    shine.lineTo(frame.left() + frame.width() * 0.72, frame.top());
    shine.lineTo(frame.left() + frame.width() * 0.42, frame.bottom());
    shine.lineTo(frame.left() + frame.width() * 0.3, frame.bottom());
    shine.closeSubpath();
    p.drawPath(shine);
    p.restore();
    p.setPen(QPen(trim, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

// A glass door with a handle and a hanging "OPEN" plate.
void PaintDoor(QPainter& p, const QRectF& frame, const QColor& trim) {
    QPainterPath door;
    door.addRect(frame);
    Solid(p, door, Fall(frame.top(), frame.bottom(), QColor(190, 220, 240), QColor(120, 160, 190)), trim, 2);
    p.setPen(QPen(trim, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.setPen(QPen(QColor(255, 255, 255, 110), 5));
    // A white reflection streak across the glass.
    p.drawLine(QPointF(frame.left() + 10, frame.bottom() - 10), QPointF(frame.left() + 22, frame.top() + 10));
    p.setPen(QPen(QColor(220, 200, 120), 3, Qt::SolidLine, Qt::RoundCap));
    // The handle is 18 rows long and 7 in from the right edge, centred a little below mid height.
    p.drawLine(QPointF(frame.right() - 7, frame.center().y() - 8), QPointF(frame.right() - 7, frame.center().y() + 10));
    // The plate hangs by two cords that meet 7 below the door's top, 9 above the plate.
    const QRectF plate(frame.center().x() - 15, frame.top() + 16, 30, 13);
    p.setPen(QPen(QColor(120, 90, 60), 0.8));
    p.drawLine(QPointF(plate.left() + 4, plate.top()), QPointF(frame.center().x(), frame.top() + 7));
    p.drawLine(QPointF(plate.right() - 4, plate.top()), QPointF(frame.center().x(), frame.top() + 7));
    p.setBrush(QColor(255, 252, 236));
    p.drawRoundedRect(plate, 2, 2);
    p.setFont(Lettering(8.5));
    p.setPen(QColor(210, 40, 40));
    p.drawText(plate, Qt::AlignCenter, "OPEN");
}

// A shelf board across a window at height y.
void Shelf(QPainter& p, qreal left, qreal right, qreal y, const QColor& colour) {
    QPainterPath board;
    // Every board is 4 rows thick, from y to y + 4.
    board.addRect(QRectF(left, y, right - left, 4));
    Solid(p, board, Fall(y, y + 4, colour.lighter(120), colour.darker(110)), colour, 0.8);
}

// A good of the shop standing on a shelf at y, its drawing size pixels across.
void OnShelf(QPainter& p, int item, qreal x, qreal y, qreal size) {
    // The box's top is 0.84 size above y, so its bottom lies 0.16 size below. For example, size 50
    // at y 124 gives a box from 82 to 132.
    DrawGood(p, item, QRectF(x - size / 2, y - size * 0.84, size, size));
}

// The sign goes before the awning, which begins at 36, just below the sign's 34 rows. The car
// dealer calls the wall and the sign itself to leave the awning out.
void PaintFacade(QPainter& p, const ShopLook& look) {
    PaintWall(p, look);
    PaintSign(p, look);
    PaintAwning(p, look);
}

// 1: the accessory and gift store: jewellery in one window, gifts in the other.
void PaintAccessoryShop(QPainter& p) {
    const ShopLook look = Signed(1, QColor(255, 238, 214), QColor(200, 120, 150), QColor(255, 150, 190),
                                 QColor(200, 30, 100), QColor(255, 130, 176), QColor(255, 255, 255), "💍");
    PaintFacade(p, look);
    // Jewellery window 10 to 132, door 140 to 180, gift window 188 to 290: the three openings
    // leave 8-pixel piers between them.
    const QRectF jewels(10, kGroundTop, 122, kGroundBottom - kGroundTop);
    PaintWindow(p, jewels, look.trim, [&] {
        p.fillRect(jewels, QColor(86, 40, 80));
        Shelf(p, jewels.left(), jewels.right(), 120, QColor(236, 220, 240));
        Shelf(p, jewels.left(), jewels.right(), 174, QColor(236, 220, 240));
        OnShelf(p, 16, 32, 124, 50);
        OnShelf(p, 20, 70, 126, 56);
        OnShelf(p, 27, 110, 124, 50);
        OnShelf(p, 12, 34, 178, 52);
        OnShelf(p, 22, 76, 180, 52);
        OnShelf(p, 19, 114, 178, 44);
    });
    PaintDoor(p, QRectF(140, kGroundTop + 4, 40, kGroundBottom - kGroundTop - 2), look.trim);
    const QRectF gifts(188, kGroundTop, 102, kGroundBottom - kGroundTop);
    PaintWindow(p, gifts, look.trim, [&] {
        p.fillRect(gifts, QColor(255, 236, 226));
        p.setFont(Lettering(13));
        // The label is drawn before the shelf and the goods, so they lie over it where they meet.
        OutlinedText(p, QRectF(188, 70, 102, 20), Qt::AlignCenter, QString::fromUtf8("雑貨"), QColor(220, 40, 110),
                     Qt::white, 3);
        Shelf(p, gifts.left(), gifts.right(), 130, QColor(250, 250, 255));
        Glyph(p, "🎁", QRectF(194, 100, 30, 30));
        OnShelf(p, 28, 240, 134, 50);
        OnShelf(p, 29, 274, 134, 44);
        OnShelf(p, 21, 214, 180, 50);
        OnShelf(p, 24, 262, 180, 50);
    });
}

// 2: the shoe and bag store.
void PaintShoeShop(QPainter& p) {
    const ShopLook look = Signed(2, QColor(206, 120, 96), QColor(110, 60, 40), QColor(60, 110, 70),
                                 QColor(255, 244, 200), QColor(70, 140, 80), QColor(250, 246, 230), "👟");
    PaintFacade(p, look);
    // Brickwork between the windows.
    p.setPen(QPen(QColor(170, 96, 76), 0.8));
    p.setBrush(Qt::NoBrush);
    // Brick rows are 6 high from y 62 to 176, and every odd row shifts by 8, half a brick. For
    // example, y 62 is row 10 (even) and starts at x 0, while y 68 is row 11 and starts at 8. The
    // bricks cover the whole width, and the windows and door painted after them hide them there.
    for (qreal y = 62; y < 178; y += 6) {
        for (qreal x = (static_cast<int>(y) / 6 % 2) * 8; x < 300; x += 16) p.drawRect(QRectF(x, y, 16, 6));
    }
    const QRectF shoes(10, kGroundTop, 134, kGroundBottom - kGroundTop);
    PaintWindow(p, shoes, look.trim, [&] {
        p.fillRect(shoes, QColor(250, 240, 220));
        Shelf(p, shoes.left(), shoes.right(), 120, QColor(190, 150, 110));
        Shelf(p, shoes.left(), shoes.right(), 174, QColor(190, 150, 110));
        OnShelf(p, 25, 34, 128, 54);
        OnShelf(p, 26, 78, 128, 54);
        OnShelf(p, 25, 120, 128, 54);
        OnShelf(p, 26, 38, 182, 54);
        OnShelf(p, 13, 96, 180, 56);
    });
    PaintDoor(p, QRectF(152, kGroundTop + 4, 40, kGroundBottom - kGroundTop - 2), look.trim);
    const QRectF bags(200, kGroundTop, 90, kGroundBottom - kGroundTop);
    PaintWindow(p, bags, look.trim, [&] {
        p.fillRect(bags, QColor(250, 240, 220));
        Shelf(p, bags.left(), bags.right(), 120, QColor(190, 150, 110));
        Shelf(p, bags.left(), bags.right(), 174, QColor(190, 150, 110));
        OnShelf(p, 14, 245, 128, 64);
        OnShelf(p, 15, 245, 182, 64);
    });
}

// 3: the car dealer, a showroom with a sports car and bunting.
void PaintCarShop(QPainter& p) {
    const ShopLook look = Signed(3, QColor(236, 240, 248), QColor(40, 80, 160), QColor(30, 90, 200),
                                 QColor(255, 255, 255), QColor(30, 90, 200), QColor(255, 255, 255), "🚗");
    PaintWall(p, look);
    PaintSign(p, look);
    // With no awning, the showroom rises to y 52, 14 rows higher than the other fronts' windows.
    const QRectF showroom(8, 52, 226, kGroundBottom - 52);
    PaintWindow(p, showroom, look.trim, [&] {
        p.fillRect(showroom, QColor(236, 242, 250));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 206, 220));
        // A floor band along the showroom's bottom 30 rows.
        p.drawRect(QRectF(8, 150, 226, 30));
        p.setBrush(QColor(255, 255, 220, 110));
        // Two light beams, each 10 wide at the top and 88 wide at the floor.
        for (qreal x : {66.0, 176.0}) {
            QPainterPath beam;
            beam.moveTo(x - 5, 52);
            beam.lineTo(x + 5, 52);
            beam.lineTo(x + 44, 180);
            beam.lineTo(x - 44, 180);
            beam.closeSubpath();
            p.drawPath(beam);
        }
        // These goods go straight into large boxes, without OnShelf's shelf offset.
        DrawGood(p, 31, QRectF(10, 84, 110, 110));
        DrawGood(p, 33, QRectF(118, 79, 116, 116));
        QPainterPath tag;
        tag.addRoundedRect(QRectF(16, 86, 52, 18), 3, 3);
        Solid(p, tag, QColor(255, 230, 60), QColor(200, 160, 20), 1);
        p.setFont(Lettering(11));
        p.setPen(QColor(200, 30, 30));
        p.drawText(QRectF(16, 86, 52, 18), Qt::AlignCenter, QString::fromUtf8("特価!"));
    });
    // Bunting across the showroom's top.
    const QColor flags[] = {QColor(240, 60, 60), QColor(255, 210, 40), QColor(40, 170, 90), QColor(50, 120, 230)};
    QPainterPath line;
    line.moveTo(0, 38);
    // The line sags to y 45 at the middle: a quadratic's midpoint is a quarter of each end plus
    // half the control point, 9.5 + 26 + 9.5.
    line.quadTo(150, 52, 300, 38);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    for (int i = 0; i < 18; ++i) {
        // pointAtPercent measures by length along the curve, so the 18 flags, each at the centre
        // of an equal slice, are evenly spaced. Their colours cycle through the four in order.
        const QPointF at = line.pointAtPercent((i + 0.5) / 18);
        QPainterPath flag;
        flag.moveTo(at + QPointF(-6, 0));
        flag.lineTo(at + QPointF(6, 0));
        flag.lineTo(at + QPointF(0, 12));
        flag.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(flags[i % 4]);
        p.drawPath(flag);
    }
    PaintDoor(p, QRectF(242, kGroundTop + 4, 46, kGroundBottom - kGroundTop - 2), look.trim);
}

// A barber's pole: a glass cylinder with red, white and blue spirals and a lamp on top.
void PaintBarberPole(QPainter& p, const QRectF& tube) {
    // The tube is filled white under a clip, then striped, shaded and outlined. The caps and the
    // lamp are drawn outside the clip so they can stick out past the tube.
    QPainterPath glass;
    glass.addRoundedRect(tube, tube.width() / 2, tube.width() / 2);
    p.save();
    p.setClipPath(glass);
    p.fillRect(tube, Qt::white);
    const QColor stripes[] = {QColor(220, 40, 40), QColor(40, 80, 200)};
    // Bands repeat every 9 rows and each rises 10 from left to right. Starting at i = -6, 54 rows
    // above the top, lets the slanted bands cover the tube's top corners.
    for (int i = -6; i < 16; ++i) {
        QPainterPath band;
        const qreal y = tube.top() + i * 9;
        band.moveTo(tube.left(), y);
        band.lineTo(tube.right(), y - 10);
        band.lineTo(tube.right(), y - 6);
        band.lineTo(tube.left(), y + 4);
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        // Adding 6 keeps the index non-negative, since % of a negative i would be negative. The
        // colours still alternate, red first at i = -6.
        p.setBrush(stripes[(i + 6) % 2]);
        p.drawPath(band);
    }
    // The horizontal shade darkens both sides and lightens just left of centre, so the glass looks
    // round.
    QLinearGradient shade(QPointF(tube.left(), 0), QPointF(tube.right(), 0));
    shade.setColorAt(0, QColor(0, 0, 0, 60));
    shade.setColorAt(0.4, QColor(255, 255, 255, 90));
    shade.setColorAt(1, QColor(0, 0, 0, 80));
    p.fillRect(tube, shade);
    p.restore();
    p.setPen(QPen(QColor(120, 120, 130), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    for (qreal y : {tube.top() - 4, tube.bottom()}) {
        QPainterPath cap;
        cap.addRoundedRect(QRectF(tube.left() - 2, y, tube.width() + 4, 5), 2, 2);
        Solid(p, cap, Fall(y, y + 5, QColor(240, 240, 246), QColor(160, 160, 170)), QColor(160, 160, 170), 1);
    }
    QPainterPath lamp;
    // The lamp is centred 9 above the tube, sitting on the top cap at top - 4.
    lamp.addEllipse(QPointF(tube.center().x(), tube.top() - 9), tube.width() / 2, tube.width() / 2 - 1);
    Solid(p, lamp, Fall(tube.top() - 16, tube.top() - 3, Qt::white, QColor(250, 230, 170)), QColor(200, 180, 120), 1);
}

// 4: the hair salon with its barber's pole.
void PaintHairSalon(QPainter& p) {
    const ShopLook look = Signed(4, QColor(226, 244, 240), QColor(40, 130, 130), QColor(40, 150, 150),
                                 QColor(255, 255, 255), QColor(40, 160, 160), QColor(255, 255, 255), "✂️");
    PaintFacade(p, look);
    // Window 10 to 160, pole 170 to 186, door 196 to 238, side window 246 to 290.
    const QRectF window(10, kGroundTop, 150, kGroundBottom - kGroundTop);
    PaintWindow(p, window, look.trim, [&] {
        p.fillRect(window, QColor(240, 248, 246));
        p.fillRect(QRectF(10, 150, 150, 30), QColor(220, 232, 230));
        // A mirror on the back wall and a customer in the chair.
        QPainterPath mirror;
        mirror.addRoundedRect(QRectF(44, 74, 80, 68), 24, 24);
        Solid(p, mirror, Fall(74, 142, QColor(220, 240, 255), QColor(160, 200, 230)), QColor(180, 150, 90), 2.4);
        Glyph(p, "💇", QRectF(52, 96, 64, 84));
        Glyph(p, "✂️", QRectF(16, 80, 28, 28));
        Glyph(p, "🪮", QRectF(126, 82, 28, 28));
        Glyph(p, "💈", QRectF(16, 130, 22, 42));
    });
    PaintBarberPole(p, QRectF(170, 84, 16, 90));
    PaintDoor(p, QRectF(196, kGroundTop + 4, 42, kGroundBottom - kGroundTop - 2), look.trim);
    const QRectF side(246, kGroundTop, 44, kGroundBottom - kGroundTop);
    PaintWindow(p, side, look.trim, [&] {
        p.fillRect(side, QColor(240, 248, 246));
        Glyph(p, "🪴", QRectF(250, 134, 36, 44));
    });
}

// 5: the beauty salon: arched windows, flowers, ladies enjoying a treatment.
void PaintBeautySalon(QPainter& p) {
    const ShopLook look = Signed(5, QColor(232, 218, 246), QColor(140, 90, 170), QColor(250, 244, 252),
                                 QColor(150, 70, 170), QColor(180, 120, 210), QColor(250, 236, 255), "🌸");
    PaintFacade(p, look);
    // The arch has straight sides and, on top, a semicircle as wide as the frame. arcTo starts at
    // 180 degrees and sweeps -180, so it passes over the top. A 104-wide frame springs its arch at
    // top + 52, y 118. Like PaintWindow it clips the display, but it adds no reflection band.
    auto arch = [&](const QRectF& frame, const std::function<void()>& display) {
        QPainterPath shape;
        shape.moveTo(frame.left(), frame.bottom());
        shape.lineTo(frame.left(), frame.top() + frame.width() / 2);
        shape.arcTo(QRectF(frame.left(), frame.top(), frame.width(), frame.width()), 180, -180);
        shape.lineTo(frame.right(), frame.bottom());
        shape.closeSubpath();
        Solid(p, shape, Fall(frame.top(), frame.bottom(), QColor(255, 246, 250), QColor(236, 220, 240)), look.trim, 2);
        p.save();
        p.setClipPath(shape);
        display();
        p.restore();
        p.setPen(QPen(look.trim, 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    };
    arch(QRectF(12, kGroundTop, 104, kGroundBottom - kGroundTop), [&] {
        // Curtains tied back.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 190, 220));
        // The curtains hang from the window's top corners and are pulled in to x 26 and x 102 at y
        // 130.
        p.drawPath(Blob({{12, 66}, {44, 66}, {26, 130}, {32, 180}, {12, 180}}, 0.2));
        p.drawPath(Blob({{116, 66}, {84, 66}, {102, 130}, {96, 180}, {116, 180}}, 0.2));
        Glyph(p, "💆‍♀️", QRectF(32, 104, 64, 74));
        PaintSparkle(p, QPointF(40, 104), 6, QColor(255, 236, 90));
        PaintSparkle(p, QPointF(90, 114), 5, QColor(255, 236, 90));
    });
    PaintDoor(p, QRectF(130, kGroundTop + 4, 40, kGroundBottom - kGroundTop - 2), look.trim);
    arch(QRectF(184, kGroundTop, 104, kGroundBottom - kGroundTop), [&] {
        Glyph(p, "💐", QRectF(190, 112, 46, 64));
        Glyph(p, "🧖‍♀️", QRectF(232, 112, 52, 64));
        PaintSparkle(p, QPointF(236, 98), 6, QColor(255, 236, 90));
    });
    // The potted plants stand either side of the door and are drawn after both arches, so they lie
    // over the frames.
    Glyph(p, "🪴", QRectF(112, 146, 24, 34));
    Glyph(p, "🪴", QRectF(166, 146, 24, 34));
}

// 6: the clothing store, its windows hung with jackets and shirts.
void PaintClothingShop(QPainter& p) {
    const ShopLook look = Signed(6, QColor(246, 240, 226), QColor(40, 50, 90), QColor(40, 50, 100),
                                 QColor(255, 230, 140), QColor(40, 56, 110), QColor(246, 246, 250), "👔");
    PaintFacade(p, look);
    // The rail at y 78 carries the hangers.
    auto rail = [&](qreal left, qreal right) {
        p.setPen(QPen(QColor(150, 150, 160), 2.4));
        p.drawLine(QPointF(left, 78), QPointF(right, 78));
    };
    auto hanger = [&](int item, qreal x, qreal size) {
        p.setPen(QPen(QColor(120, 90, 60), 1.8));
        p.setBrush(Qt::NoBrush);
        // drawArc takes sixteenths of a degree, so 180 * 16 draws the upper half circle of the
        // hook, centred at y 77.5 on the rail.
        p.drawArc(QRectF(x - 3.5, 74, 7, 7), 0, 180 * 16);
        p.drawLine(QPointF(x, 80), QPointF(x - 14, 90));
        p.drawLine(QPointF(x, 80), QPointF(x + 14, 90));
        // The garment's box starts 0.17 size above the hanger's shoulders at y 82. For example,
        // size 70 puts its top at 70.1.
        DrawGood(p, item, QRectF(x - size / 2, 82 - size * 0.17, size, size));
    };
    const QRectF left(10, kGroundTop, 124, kGroundBottom - kGroundTop);
    PaintWindow(p, left, look.trim, [&] {
        p.fillRect(left, QColor(250, 246, 236));
        rail(10, 134);
        hanger(2, 32, 70);
        hanger(4, 72, 70);
        hanger(3, 112, 70);
        Shelf(p, left.left(), left.right(), 160, QColor(180, 160, 130));
        OnShelf(p, 9, 40, 164, 40);
        OnShelf(p, 8, 88, 164, 40);
    });
    PaintDoor(p, QRectF(142, kGroundTop + 4, 40, kGroundBottom - kGroundTop - 2), look.trim);
    const QRectF right(190, kGroundTop, 100, kGroundBottom - kGroundTop);
    PaintWindow(p, right, look.trim, [&] {
        p.fillRect(right, QColor(250, 246, 236));
        rail(190, 290);
        hanger(6, 214, 62);
        hanger(1, 264, 70);
        Shelf(p, right.left(), right.right(), 160, QColor(180, 160, 130));
        OnShelf(p, 10, 214, 164, 40);
        OnShelf(p, 5, 262, 164, 40);
    });
}

// 7: the cosmetics shop: a white and pink counter of bottles and jars, lipstick on the sign.
void PaintCosmeticsShop(QPainter& p) {
    const ShopLook look = Signed(7, QColor(252, 240, 244), QColor(190, 90, 130), QColor(255, 255, 255),
                                 QColor(200, 40, 110), QColor(240, 150, 190), QColor(255, 255, 255), "💄");
    PaintFacade(p, look);
    const QRectF left(10, kGroundTop, 128, kGroundBottom - kGroundTop);
    PaintWindow(p, left, look.trim, [&] {
        p.fillRect(left, QColor(255, 244, 248));
        Shelf(p, left.left(), left.right(), 120, QColor(240, 220, 230));
        Shelf(p, left.left(), left.right(), 174, QColor(240, 220, 230));
        OnShelf(p, 40, 34, 124, 48);
        OnShelf(p, 44, 78, 124, 48);
        OnShelf(p, 42, 118, 124, 44);
        OnShelf(p, 36, 36, 178, 48);
        OnShelf(p, 37, 84, 178, 48);
        Glyph(p, "💄", QRectF(112, 146, 22, 30));
    });
    PaintDoor(p, QRectF(146, kGroundTop + 4, 40, kGroundBottom - kGroundTop - 2), look.trim);
    const QRectF right(194, kGroundTop, 96, kGroundBottom - kGroundTop);
    PaintWindow(p, right, look.trim, [&] {
        p.fillRect(right, QColor(255, 236, 244));
        p.setFont(Lettering(13));
        OutlinedText(p, QRectF(194, 70, 96, 20), Qt::AlignCenter, QString::fromUtf8("新色"), QColor(220, 40, 110),
                     Qt::white, 3);
        Glyph(p, "💋", QRectF(204, 94, 32, 30));
        Glyph(p, "✨", QRectF(248, 94, 30, 30));
        Shelf(p, right.left(), right.right(), 174, QColor(240, 220, 230));
        OnShelf(p, 43, 218, 178, 46);
        OnShelf(p, 41, 264, 178, 46);
    });
}

// 8: the convenience store: a lit shop floor behind wide glass, shelves of toiletries, posters on the glass.
void PaintConvenienceStore(QPainter& p) {
    const ShopLook look = Signed(8, QColor(240, 242, 244), QColor(40, 140, 80), QColor(255, 255, 255),
                                 QColor(30, 130, 70), QColor(240, 120, 40), QColor(40, 150, 90), "🏪");
    PaintFacade(p, look);
    // The wide glass runs from 10 to 196, leaving room for the door from 204 and a narrow side
    // window from 256.
    const QRectF glass(10, kGroundTop, 186, kGroundBottom - kGroundTop);
    PaintWindow(p, glass, look.trim, [&] {
        p.fillRect(glass, QColor(250, 252, 240));
        p.fillRect(QRectF(10, 160, 186, 20), QColor(226, 230, 222));
        Shelf(p, glass.left(), glass.right(), 116, QColor(200, 206, 210));
        Shelf(p, glass.left(), glass.right(), 160, QColor(200, 206, 210));
        OnShelf(p, 35, 36, 120, 44);
        OnShelf(p, 36, 80, 120, 44);
        OnShelf(p, 37, 124, 120, 44);
        OnShelf(p, 38, 168, 120, 44);
        OnShelf(p, 39, 58, 164, 44);
        OnShelf(p, 35, 104, 164, 44);
        OnShelf(p, 38, 150, 164, 44);
        // A poster on the glass: open all day.
        QPainterPath poster;
        poster.addRoundedRect(QRectF(14, 70, 56, 24), 3, 3);
        Solid(p, poster, QColor(255, 230, 60), QColor(220, 150, 20), 1);
        p.setFont(Lettering(11));
        p.setPen(QColor(200, 40, 30));
        p.drawText(QRectF(14, 70, 56, 24), Qt::AlignCenter, "24h");
    });
    PaintDoor(p, QRectF(204, kGroundTop + 4, 44, kGroundBottom - kGroundTop - 2), look.trim);
    const QRectF side(256, kGroundTop, 34, kGroundBottom - kGroundTop);
    PaintWindow(p, side, look.trim, [&] {
        p.fillRect(side, QColor(250, 252, 240));
        Glyph(p, "🍙", QRectF(258, 86, 30, 30));
        Glyph(p, "🥤", QRectF(258, 126, 30, 36));
    });
}

}  // namespace

// Fronts 1 to 5, 7 and 8 have their own painter; 6 and any other number give the clothing store.
// The pavement is painted last over whichever front was drawn.
QImage PaintShopFront(int shop) {
    QImage canvas = FineCanvas(kFront, Qt::white);
    QPainter p;
    BeginFine(p, canvas);
    switch (shop) {
        case 1:
            PaintAccessoryShop(p);
            break;
        case 2:
            PaintShoeShop(p);
            break;
        case 3:
            PaintCarShop(p);
            break;
        case 4:
            PaintHairSalon(p);
            break;
        case 5:
            PaintBeautySalon(p);
            break;
        case 7:
            PaintCosmeticsShop(p);
            break;
        case 8:
            PaintConvenienceStore(p);
            break;
        default:
            PaintClothingShop(p);
            break;
    }
    PaintPavement(p);
    p.end();
    // Converting to RGB32 drops the alpha channel, so the returned front is opaque.
    return Shrink(canvas, kFront).convertToFormat(QImage::Format_RGB32);
}

// The stage is 110 x 250; the window hides its top 48 pixels and stands the player's portrait at
// y 72, so the lamp sits mostly out of sight and the light falls round the figure.
QImage PaintStage(bool lit) {
    const QSize size(110, 250);
    QImage canvas = FineCanvas(size, Qt::black);
    QPainter p;
    BeginFine(p, canvas);
    // Unlit, every colour passed through dim keeps 32 % of its brightness, so (220, 40, 60)
    // becomes about (70, 13, 19). dim returns an opaque colour. The lamp housing and the sparkles
    // skip dim.
    const qreal glow = lit ? 1.0 : 0.32;
    auto dim = [glow](const QColor& c) {
        return QColor::fromRgbF(c.redF() * glow, c.greenF() * glow, c.blueF() * glow);
    };
    // Back wall.
    QLinearGradient back(QPointF(0, 40), QPointF(0, 250));
    back.setColorAt(0, dim(QColor(40, 24, 80)));
    back.setColorAt(1, dim(QColor(90, 40, 110)));
    p.fillRect(QRectF(0, 0, 110, 250), back);
    // Stage floor boards.
    QLinearGradient floor(QPointF(0, 206), QPointF(0, 250));
    floor.setColorAt(0, dim(QColor(170, 110, 60)));
    floor.setColorAt(1, dim(QColor(110, 64, 34)));
    p.fillRect(QRectF(0, 206, 110, 44), floor);
    p.setPen(QPen(dim(QColor(90, 50, 26)), 0.8));
    // The board joints fan out: 10 apart at the front edge y 206 and 18 apart at the bottom.
    for (int i = -5; i <= 5; ++i) p.drawLine(QPointF(55 + i * 10, 206), QPointF(55 + i * 18, 250));
    p.setPen(QPen(dim(QColor(230, 180, 100)), 1.6));
    p.drawLine(QPointF(0, 206), QPointF(110, 206));
    if (lit) {
        // A glow round the figure, the beam from the lamp, and its pool of light on the boards.
        QRadialGradient halo(QPointF(55, 120), 70);
        halo.setColorAt(0, QColor(255, 240, 190, 200));
        halo.setColorAt(1, QColor(255, 200, 140, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawRect(QRectF(0, 40, 110, 210));
        QPainterPath beam;
        // The beam widens from 26 at the lamp's mouth (y 58) to 126 at y 236, past both sides of
        // the 110-wide picture.
        beam.moveTo(42, 58);
        beam.lineTo(68, 58);
        beam.lineTo(118, 236);
        beam.lineTo(-8, 236);
        beam.closeSubpath();
        QLinearGradient g(QPointF(0, 58), QPointF(0, 236));
        g.setColorAt(0, QColor(255, 255, 235, 240));
        g.setColorAt(1, QColor(255, 240, 170, 140));
        p.setBrush(g);
        p.drawPath(beam);
        QRadialGradient pool(QPointF(55, 228), 60);
        pool.setColorAt(0, QColor(255, 255, 220, 240));
        pool.setColorAt(1, QColor(255, 240, 170, 0));
        p.setBrush(pool);
        p.drawEllipse(QPointF(55, 228), 56, 14);
    }
    // Red curtains at both sides, gathered in folds.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath drape;
        const qreal edge = side < 0 ? 0 : 110;
        drape.moveTo(edge, 40);
        drape.lineTo(55 + side * 36, 40);
        drape.cubicTo(55 + side * 38, 120, 55 + side * 46, 170, 55 + side * 42, 250);
        drape.lineTo(edge, 250);
        drape.closeSubpath();
        // ReflectSpread repeats the 8-pixel gradient back and forth across the drape, making folds
        // 8 pixels wide.
        QLinearGradient folds(QPointF(0, 0), QPointF(8, 0));
        folds.setSpread(QGradient::ReflectSpread);
        folds.setColorAt(0, dim(QColor(220, 40, 60)));
        folds.setColorAt(1, dim(QColor(120, 10, 30)));
        p.setPen(Qt::NoPen);
        p.setBrush(folds);
        p.drawPath(drape);
        p.setPen(QPen(dim(QColor(250, 200, 80)), 2));
        // A gold tie-back across each drape near mid height.
        p.drawLine(QPointF(edge, 150), QPointF(55 + side * 40, 146));
    }
    // Valance with a gold fringe along the top, where the window's edge cuts in.
    QPainterPath valance;
    valance.moveTo(0, 36);
    valance.lineTo(110, 36);
    valance.lineTo(110, 58);
    // Five swags, each 22 wide, run from right to left and dip to y 70 between points at y 58.
    for (int i = 0; i < 5; ++i) valance.quadTo(110 - i * 22 - 11, 70, 110 - (i + 1) * 22, 58);
    valance.closeSubpath();
    p.setPen(QPen(dim(QColor(250, 200, 80)), 2));
    p.setBrush(Fall(36, 66, dim(QColor(230, 50, 70)), dim(QColor(140, 16, 36))));
    p.drawPath(valance);
    // The lamp itself, hanging in front of the valance where the window's edge just shows it.
    p.setPen(QPen(QColor(30, 30, 36), 1.6));
    p.drawLine(QPointF(55, 30), QPointF(55, 46));
    QPainterPath lamp;
    lamp.moveTo(46, 44);
    lamp.lineTo(64, 44);
    lamp.lineTo(69, 58);
    lamp.lineTo(41, 58);
    lamp.closeSubpath();
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(Fall(44, 58, QColor(110, 110, 122), QColor(44, 44, 52)));
    p.drawPath(lamp);
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(255, 255, 236) : QColor(70, 70, 60));
    // The bulb's face lies on the lamp's mouth at y 58, where the beam starts.
    p.drawEllipse(QPointF(55, 58), 13, 3);
    if (lit) {
        for (const auto& [at, r] :
             {std::pair{QPointF(16, 84), 5.0}, std::pair{QPointF(96, 100), 4.0}, std::pair{QPointF(12, 188), 4.5},
              std::pair{QPointF(98, 196), 5.5}, std::pair{QPointF(24, 66), 3.5}, std::pair{QPointF(88, 68), 3.5}}) {
            PaintSparkle(p, at, r, QColor(255, 240, 140));
        }
    }
    p.end();
    return Shrink(canvas, size).convertToFormat(QImage::Format_RGB32);
}

}  // namespace assetgen
