// Paints the six shop fronts (sign, awning and a window dressed with the shop's own goods) and the
// two stage pictures of the ending ceremony.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "assetgen/pictures_face.h"
#include "assetgen/pictures_kit.h"
#include "assetgen/pictures_parts.h"

namespace assetgen {

namespace {

const QSize kFront(300, 200);

struct ShopLook {
    QColor wall, trim, sign, signInk, awning, awningStripe;
    QString name, subtitle;
    QString icon;  // an emoji at both ends of the sign
};

void Glyph(QPainter& p, const char* glyph, const QRectF& box) {
    DrawEmoji(p, QString::fromUtf8(glyph), box);
}

void PaintSkyAndWall(QPainter& p, const ShopLook& look) {
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 20));
    sky.setColorAt(0, QColor(120, 190, 250));
    sky.setColorAt(1, QColor(200, 232, 255));
    p.fillRect(QRectF(0, 0, 300, 20), sky);
    QLinearGradient wall(QPointF(0, 8), QPointF(0, 184));
    wall.setColorAt(0, look.wall.lighter(108));
    wall.setColorAt(1, look.wall.darker(110));
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(QRectF(0, 8, 300, 176));
    // Cornice along the roof.
    p.setBrush(look.trim);
    p.drawRect(QRectF(0, 6, 300, 6));
    p.setBrush(look.trim.darker(120));
    p.drawRect(QRectF(0, 12, 300, 2));
}

// The upper floor's windows, with curtains.
void PaintUpperWindows(QPainter& p, const ShopLook& look) {
    for (int i = 0; i < 3; ++i) {
        const QRectF frame(28 + i * 96, 20, 52, 32);
        QPainterPath window;
        window.addRect(frame);
        Solid(p, window, Fall(frame.top(), frame.bottom(), QColor(200, 230, 255), QColor(120, 170, 220)), look.trim,
              1.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 236, 220));
        p.drawRect(QRectF(frame.left() + 2, frame.top() + 2, 12, frame.height() - 4));
        p.drawRect(QRectF(frame.right() - 14, frame.top() + 2, 12, frame.height() - 4));
        p.setPen(QPen(look.trim, 2));
        p.drawLine(QPointF(frame.center().x(), frame.top()), QPointF(frame.center().x(), frame.bottom()));
        p.setPen(Qt::NoPen);
        p.setBrush(look.trim.darker(110));
        p.drawRect(QRectF(frame.left() - 3, frame.bottom(), frame.width() + 6, 3));
    }
}

void PaintSign(QPainter& p, const ShopLook& look) {
    const QRectF board(12, 56, 276, 36);
    QPainterPath sign;
    sign.addRoundedRect(board, 6, 6);
    Solid(p, sign, Fall(board.top(), board.bottom(), look.sign.lighter(118), look.sign.darker(110)), look.sign, 1.6);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(board.adjusted(3, 3, -3, -3), 4, 4);
    p.setFont(Lettering(look.subtitle.isEmpty() ? 24 : 21));
    const QRectF nameBox = look.subtitle.isEmpty() ? board : QRectF(board.left(), board.top() + 1, board.width(), 26);
    // Light letters get a dark rim, dark letters a white one.
    const QColor rim = look.signInk.lightness() > 170 ? look.sign.darker(190) : Qt::white;
    OutlinedText(p, nameBox, Qt::AlignCenter, look.name, look.signInk, rim, 4);
    if (!look.subtitle.isEmpty()) {
        QFont small = Lettering(8.5);
        small.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        p.setFont(small);
        p.setPen(look.signInk.darker(110));
        p.drawText(QRectF(board.left(), board.top() + 25, board.width(), 10), Qt::AlignCenter, look.subtitle);
    }
    DrawEmoji(p, look.icon, QRectF(18, 60, 28, 28));
    DrawEmoji(p, look.icon, QRectF(254, 60, 28, 28));
}

void PaintAwning(QPainter& p, const ShopLook& look) {
    const qreal top = 94, bottom = 110;
    QPainterPath shape;
    shape.moveTo(14, top);
    shape.lineTo(286, top);
    shape.lineTo(294, bottom);
    for (int i = 0; i < 15; ++i) {
        const qreal x = 294 - i * (288.0 / 15);
        shape.quadTo(x - 288.0 / 30, bottom + 8, x - 288.0 / 15, bottom);
    }
    shape.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(look.awning);
    p.drawPath(shape);
    p.save();
    p.setClipPath(shape);
    p.setBrush(look.awningStripe);
    for (int i = 0; i < 15; i += 2) {
        QPainterPath stripe;
        const qreal w = 288.0 / 15;
        stripe.moveTo(14 + i * (272.0 / 15), top);
        stripe.lineTo(14 + (i + 1) * (272.0 / 15), top);
        stripe.lineTo(6 + (i + 1) * w, bottom + 10);
        stripe.lineTo(6 + i * w, bottom + 10);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(0, top, 300, 4));
    p.restore();
    p.setPen(QPen(Ink(look.awning), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // Shadow thrown on the wall below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(QRectF(8, bottom + 6, 284, 6));
}

void PaintPavement(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(QRectF(0, 182, 300, 3));
    p.setBrush(QColor(226, 218, 200));
    p.drawRect(QRectF(0, 185, 300, 15));
    p.setPen(QPen(QColor(196, 186, 168), 1));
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
    p.setBrush(QColor(255, 255, 255, 70));
    QPainterPath shine;
    shine.moveTo(frame.left() + frame.width() * 0.55, frame.top());
    shine.lineTo(frame.left() + frame.width() * 0.7, frame.top());
    shine.lineTo(frame.left() + frame.width() * 0.4, frame.bottom());
    shine.lineTo(frame.left() + frame.width() * 0.25, frame.bottom());
    shine.closeSubpath();
    p.drawPath(shine);
    p.restore();
    p.setPen(QPen(trim, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(trim.darker(115));
    p.drawRect(QRectF(frame.left() - 4, frame.bottom(), frame.width() + 8, 5));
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
    p.drawLine(QPointF(frame.left() + 10, frame.bottom() - 8), QPointF(frame.left() + 20, frame.top() + 8));
    p.setPen(QPen(QColor(220, 200, 120), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(frame.right() - 7, frame.center().y() - 6), QPointF(frame.right() - 7, frame.center().y() + 8));
    const QRectF plate(frame.center().x() - 14, frame.top() + 12, 28, 12);
    p.setPen(QPen(QColor(120, 90, 60), 0.8));
    p.drawLine(QPointF(plate.left() + 4, plate.top()), QPointF(frame.center().x(), frame.top() + 5));
    p.drawLine(QPointF(plate.right() - 4, plate.top()), QPointF(frame.center().x(), frame.top() + 5));
    p.setBrush(QColor(255, 252, 236));
    p.drawRoundedRect(plate, 2, 2);
    p.setFont(Lettering(8));
    p.setPen(QColor(210, 40, 40));
    p.drawText(plate, Qt::AlignCenter, "OPEN");
}

// A little pedestal with a good of the shop standing on it.
void Pedestal(QPainter& p, int item, const QPointF& base, qreal size, const QColor& colour) {
    QPainterPath stand;
    stand.addRect(QRectF(base.x() - size * 0.38, base.y() - 8, size * 0.76, 8));
    Solid(p, stand, Fall(base.y() - 8, base.y(), colour.lighter(120), colour), colour, 1);
    DrawGood(p, item, QRectF(base.x() - size / 2, base.y() - 8 - size * 0.86, size, size));
}

void PaintFacade(QPainter& p, const ShopLook& look) {
    PaintSkyAndWall(p, look);
    PaintUpperWindows(p, look);
    PaintSign(p, look);
    PaintAwning(p, look);
}

// 1: the accessory and sundry store, which sells cosmetics too.
void PaintAccessoryShop(QPainter& p) {
    const ShopLook look{QColor(255, 238, 214),
                        QColor(200, 120, 150),
                        QColor(255, 150, 190),
                        QColor(200, 30, 100),
                        QColor(255, 130, 176),
                        QColor(255, 255, 255),
                        QString::fromUtf8("アクセサリー・雑貨"),
                        "ACCESSORIES & COSMETICS",
                        QString::fromUtf8("💍")};
    PaintFacade(p, look);
    PaintWindow(p, QRectF(14, 122, 112, 58), look.trim, [&] {
        p.fillRect(QRectF(14, 122, 112, 58), QColor(90, 40, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 90, 140));
        p.drawRect(QRectF(14, 160, 112, 3));
        Pedestal(p, 16, QPointF(34, 178), 44, QColor(240, 230, 250));
        Pedestal(p, 20, QPointF(70, 178), 50, QColor(240, 230, 250));
        Pedestal(p, 27, QPointF(106, 178), 44, QColor(240, 230, 250));
        DrawGood(p, 12, QRectF(16, 116, 44, 44));
        DrawGood(p, 19, QRectF(80, 118, 40, 40));
    });
    PaintDoor(p, QRectF(134, 118, 40, 64), look.trim);
    PaintWindow(p, QRectF(182, 122, 104, 58), look.trim, [&] {
        p.fillRect(QRectF(182, 122, 104, 58), QColor(255, 226, 236));
        Glyph(p, "💄", QRectF(188, 146, 22, 30));
        DrawGood(p, 36, QRectF(204, 134, 44, 44));
        DrawGood(p, 40, QRectF(238, 138, 42, 42));
        DrawGood(p, 29, QRectF(180, 120, 30, 30));
        p.setFont(Lettering(10));
        OutlinedText(p, QRectF(222, 122, 60, 16), Qt::AlignCenter, QString::fromUtf8("化粧品"), QColor(220, 40, 110),
                     Qt::white, 3);
    });
}

// 2: the shoe and bag store (the convenience store shares its front).
void PaintShoeShop(QPainter& p) {
    const ShopLook look{QColor(206, 120, 96),
                        QColor(110, 60, 40),
                        QColor(60, 110, 70),
                        QColor(255, 244, 200),
                        QColor(70, 140, 80),
                        QColor(250, 246, 230),
                        QString::fromUtf8("靴・カバン"),
                        "SHOES & BAGS",
                        QString::fromUtf8("👟")};
    PaintFacade(p, look);
    // Brickwork on the wall.
    p.setPen(QPen(QColor(170, 96, 76), 0.8));
    for (qreal y = 114; y < 182; y += 6) {
        for (qreal x = (static_cast<int>(y) / 6 % 2) * 8; x < 300; x += 16) p.drawRect(QRectF(x, y, 16, 6));
    }
    PaintWindow(p, QRectF(14, 122, 124, 58), look.trim, [&] {
        p.fillRect(QRectF(14, 122, 124, 58), QColor(250, 240, 220));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 170, 130));
        p.drawRect(QRectF(14, 150, 124, 4));
        DrawGood(p, 25, QRectF(18, 116, 44, 44));
        DrawGood(p, 26, QRectF(62, 116, 44, 44));
        DrawGood(p, 25, QRectF(98, 116, 44, 44));
        Pedestal(p, 26, QPointF(40, 180), 40, QColor(160, 120, 90));
        Pedestal(p, 13, QPointF(100, 180), 40, QColor(160, 120, 90));
    });
    PaintDoor(p, QRectF(146, 118, 40, 64), look.trim);
    PaintWindow(p, QRectF(194, 122, 92, 58), look.trim, [&] {
        p.fillRect(QRectF(194, 122, 92, 58), QColor(250, 240, 220));
        DrawGood(p, 14, QRectF(192, 126, 50, 50));
        DrawGood(p, 15, QRectF(238, 126, 50, 50));
    });
}

// 3: the car dealer, a showroom with a sports car and bunting.
void PaintCarShop(QPainter& p) {
    const ShopLook look{QColor(236, 240, 248),
                        QColor(40, 80, 160),
                        QColor(30, 90, 200),
                        QColor(255, 255, 255),
                        QColor(30, 90, 200),
                        QColor(255, 255, 255),
                        QString::fromUtf8("カーショップ"),
                        "CAR SHOP",
                        QString::fromUtf8("🚗")};
    PaintSkyAndWall(p, look);
    PaintUpperWindows(p, look);
    PaintSign(p, look);
    // Bunting instead of an awning.
    const QColor flags[] = {QColor(240, 60, 60), QColor(255, 210, 40), QColor(40, 170, 90), QColor(50, 120, 230)};
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    QPainterPath line;
    line.moveTo(4, 96);
    line.quadTo(150, 112, 296, 96);
    p.drawPath(line);
    for (int i = 0; i < 18; ++i) {
        const qreal t = (i + 0.5) / 18;
        const QPointF at = line.pointAtPercent(t);
        QPainterPath flag;
        flag.moveTo(at + QPointF(-6, 0));
        flag.lineTo(at + QPointF(6, 0));
        flag.lineTo(at + QPointF(0, 12));
        flag.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(flags[i % 4]);
        p.drawPath(flag);
    }
    PaintWindow(p, QRectF(10, 116, 220, 66), look.trim, [&] {
        p.fillRect(QRectF(10, 116, 220, 66), QColor(236, 242, 250));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 206, 220));
        p.drawRect(QRectF(10, 166, 220, 16));
        // The spotlights of the showroom.
        p.setBrush(QColor(255, 255, 220, 110));
        for (qreal x : {60.0, 170.0}) {
            QPainterPath beam;
            beam.moveTo(x - 4, 116);
            beam.lineTo(x + 4, 116);
            beam.lineTo(x + 30, 182);
            beam.lineTo(x - 30, 182);
            beam.closeSubpath();
            p.drawPath(beam);
        }
        DrawGood(p, 31, QRectF(12, 92, 118, 118));
        DrawGood(p, 33, QRectF(118, 96, 110, 110));
        QPainterPath tag;
        tag.addRoundedRect(QRectF(16, 122, 46, 16), 3, 3);
        Solid(p, tag, QColor(255, 230, 60), QColor(200, 160, 20), 1);
        p.setFont(Lettering(10));
        p.setPen(QColor(200, 30, 30));
        p.drawText(QRectF(16, 122, 46, 16), Qt::AlignCenter, QString::fromUtf8("特価!"));
    });
    PaintDoor(p, QRectF(240, 118, 46, 64), look.trim);
}

// A barber's pole: a glass cylinder with red, white and blue spirals and a lamp on top.
void PaintBarberPole(QPainter& p, const QRectF& tube) {
    QPainterPath glass;
    glass.addRoundedRect(tube, tube.width() / 2, tube.width() / 2);
    p.save();
    p.setClipPath(glass);
    p.fillRect(tube, Qt::white);
    const QColor stripes[] = {QColor(220, 40, 40), QColor(40, 80, 200)};
    for (int i = -6; i < 12; ++i) {
        QPainterPath band;
        const qreal y = tube.top() + i * 9;
        band.moveTo(tube.left(), y);
        band.lineTo(tube.right(), y - 10);
        band.lineTo(tube.right(), y - 6);
        band.lineTo(tube.left(), y + 4);
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(stripes[(i + 6) % 2]);
        p.drawPath(band);
    }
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
    lamp.addEllipse(QPointF(tube.center().x(), tube.top() - 9), tube.width() / 2, tube.width() / 2 - 1);
    Solid(p, lamp, Fall(tube.top() - 16, tube.top() - 3, Qt::white, QColor(250, 230, 170)), QColor(200, 180, 120), 1);
}

// 4: the hair salon with its barber's pole.
void PaintHairSalon(QPainter& p) {
    const ShopLook look{QColor(226, 244, 240),           QColor(40, 130, 130), QColor(40, 150, 150),
                        QColor(255, 255, 255),           QColor(40, 160, 160), QColor(255, 255, 255),
                        QString::fromUtf8("ヘアサロン"), "HAIR SALON",         QString::fromUtf8("✂️")};
    PaintFacade(p, look);
    PaintWindow(p, QRectF(14, 122, 150, 58), look.trim, [&] {
        p.fillRect(QRectF(14, 122, 150, 58), QColor(240, 248, 246));
        // A mirror on the back wall and a customer in the chair.
        QPainterPath mirror;
        mirror.addRoundedRect(QRectF(52, 126, 60, 40), 16, 16);
        Solid(p, mirror, Fall(126, 166, QColor(220, 240, 255), QColor(160, 200, 230)), QColor(180, 150, 90), 2);
        Glyph(p, "💇", QRectF(58, 134, 46, 46));
        Glyph(p, "✂️", QRectF(22, 128, 26, 26));
        Glyph(p, "🪮", QRectF(126, 132, 26, 26));
    });
    PaintBarberPole(p, QRectF(172, 130, 14, 44));
    PaintDoor(p, QRectF(196, 118, 42, 64), look.trim);
    PaintWindow(p, QRectF(246, 122, 40, 58), look.trim, [&] {
        p.fillRect(QRectF(246, 122, 40, 58), QColor(240, 248, 246));
        Glyph(p, "🪴", QRectF(250, 146, 32, 32));
    });
}

// 5: the beauty salon: arched windows, flowers, a lady relaxing with a treatment.
void PaintBeautySalon(QPainter& p) {
    const ShopLook look{QColor(232, 218, 246),
                        QColor(140, 90, 170),
                        QColor(250, 244, 252),
                        QColor(150, 70, 170),
                        QColor(180, 120, 210),
                        QColor(250, 236, 255),
                        QString::fromUtf8("エステサロン"),
                        "BEAUTY & ESTHETIC",
                        QString::fromUtf8("🌸")};
    PaintFacade(p, look);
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
    arch(QRectF(16, 118, 100, 62), [&] {
        // Curtains tied back.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 190, 220));
        p.drawPath(Blob({{16, 118}, {40, 118}, {26, 150}, {30, 180}, {16, 180}}, 0.2));
        p.drawPath(Blob({{116, 118}, {92, 118}, {106, 150}, {102, 180}, {116, 180}}, 0.2));
        Glyph(p, "💆‍♀️", QRectF(42, 132, 48, 48));
        PaintSparkle(p, QPointF(42, 136), 5, QColor(255, 236, 90));
        PaintSparkle(p, QPointF(92, 142), 4, QColor(255, 236, 90));
    });
    PaintDoor(p, QRectF(130, 118, 40, 64), look.trim);
    arch(QRectF(184, 118, 100, 62), [&] {
        Glyph(p, "💐", QRectF(194, 134, 40, 44));
        Glyph(p, "🧖‍♀️", QRectF(236, 136, 40, 42));
    });
    Glyph(p, "🪴", QRectF(112, 152, 22, 30));
    Glyph(p, "🪴", QRectF(168, 152, 22, 30));
    Glyph(p, "✨", QRectF(6, 98, 18, 18));
    Glyph(p, "✨", QRectF(276, 98, 18, 18));
}

// 6: the clothing store, its windows hung with jackets and shirts.
void PaintClothingShop(QPainter& p) {
    const ShopLook look{QColor(246, 240, 226),       QColor(40, 50, 90),  QColor(40, 50, 100),
                        QColor(255, 230, 140),       QColor(40, 56, 110), QColor(246, 246, 250),
                        QString::fromUtf8("洋品店"), "FASHION",           QString::fromUtf8("👔")};
    PaintFacade(p, look);
    auto rail = [&](qreal left, qreal right) {
        p.setPen(QPen(QColor(150, 150, 160), 2.2));
        p.drawLine(QPointF(left, 130), QPointF(right, 130));
    };
    auto hanger = [&](int item, qreal x, qreal size) {
        p.setPen(QPen(QColor(120, 90, 60), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x - 3, 127, 6, 6), 0, 180 * 16);
        p.drawLine(QPointF(x, 132), QPointF(x - 12, 140));
        p.drawLine(QPointF(x, 132), QPointF(x + 12, 140));
        DrawGood(p, item, QRectF(x - size / 2, 132 - size * 0.16, size, size));
    };
    PaintWindow(p, QRectF(14, 122, 118, 58), look.trim, [&] {
        p.fillRect(QRectF(14, 122, 118, 58), QColor(250, 246, 236));
        rail(14, 132);
        hanger(2, 38, 50);
        hanger(4, 74, 50);
        hanger(3, 110, 50);
    });
    PaintDoor(p, QRectF(140, 118, 40, 64), look.trim);
    PaintWindow(p, QRectF(188, 122, 98, 58), look.trim, [&] {
        p.fillRect(QRectF(188, 122, 98, 58), QColor(250, 246, 236));
        rail(188, 286);
        hanger(6, 214, 50);
        hanger(1, 260, 56);
    });
}

}  // namespace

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
        default:
            PaintClothingShop(p);
            break;
    }
    PaintPavement(p);
    p.end();
    return Shrink(canvas, kFront).convertToFormat(QImage::Format_RGB32);
}

// The stage is 110 x 250; the window hides its top 48 pixels and stands the player's portrait at
// y 72, so the lamp sits mostly out of sight and the light falls round the figure.
QImage PaintStage(bool lit) {
    const QSize size(110, 250);
    QImage canvas = FineCanvas(size, Qt::black);
    QPainter p;
    BeginFine(p, canvas);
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
        QLinearGradient folds(QPointF(0, 0), QPointF(8, 0));
        folds.setSpread(QGradient::ReflectSpread);
        folds.setColorAt(0, dim(QColor(220, 40, 60)));
        folds.setColorAt(1, dim(QColor(120, 10, 30)));
        p.setPen(Qt::NoPen);
        p.setBrush(folds);
        p.drawPath(drape);
        p.setPen(QPen(dim(QColor(250, 200, 80)), 2));
        p.drawLine(QPointF(edge, 150), QPointF(55 + side * 40, 146));
    }
    // Valance with a gold fringe along the top, where the window's edge cuts in.
    QPainterPath valance;
    valance.moveTo(0, 36);
    valance.lineTo(110, 36);
    valance.lineTo(110, 58);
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
