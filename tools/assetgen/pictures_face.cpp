// The shared cartoon style of the portraits.
#include "assetgen/pictures_face.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <vector>

namespace assetgen {

QColor Ink(const QColor& c) {
    QColor ink = c.darker(260);
    return QColor(ink.red() * 0.8 + 20, ink.green() * 0.7 + 10, ink.blue() * 0.7 + 10);
}

// Fills a shape and outlines it in Ink(base). The outline colour comes from base rather than from
// the brush, so gradient fills still get a matching outline. A line width of zero or less draws
// the fill with no outline at all.
void Solid(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QColor& base, qreal line) {
    p.setPen(line > 0 ? QPen(Ink(base), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(shape);
}

// A top-to-bottom gradient from light to dark in the painter's own coordinates, so top and bottom
// must be given in the same units as the shape it fills. The x of both end points is 0 and does
// not matter, because the gradient runs straight down.
QLinearGradient Fall(qreal top, qreal bottom, const QColor& light, const QColor& dark) {
    QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    return g;
}

// Builds an egg-shaped head from four cubic curves: cheek to crown on each side, then each cheek
// down to the chin. The upper controls sit 0.56 of the way up the rise. jaw scales how far out the
// chin-level controls reach: with halfWidth 30 and jaw 0.5 they sit at centreX ± 15, and a smaller
// jaw gives a pointier chin.
QPainterPath HeadPath(const FaceFrame& f) {
    const qreal cx = f.centreX, hw = f.halfWidth;
    const qreal rise = f.cheekY - f.top, drop = f.chinY - f.cheekY;
    QPainterPath head;
    head.moveTo(cx - hw, f.cheekY);
    head.cubicTo(cx - hw, f.cheekY - rise * 0.56, cx - hw * 0.56, f.top, cx, f.top);
    head.cubicTo(cx + hw * 0.56, f.top, cx + hw, f.cheekY - rise * 0.56, cx + hw, f.cheekY);
    head.cubicTo(cx + hw, f.cheekY + drop * 0.55, cx + hw * f.jaw, f.chinY, cx, f.chinY);
    head.cubicTo(cx - hw * f.jaw, f.chinY, cx - hw, f.cheekY + drop * 0.55, cx - hw, f.cheekY);
    head.closeSubpath();
    return head;
}

// Clips to the head outline so that a tint patch, such as a cheek shadow, never spills onto the
// hair or the background. save and restore keep the clip, pen and brush from leaking to later
// drawing.
void TintFace(QPainter& p, const FaceFrame& f, const QColor& tint, const QRectF& patch) {
    p.save();
    p.setClipPath(HeadPath(f));
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawEllipse(patch);
    p.restore();
}

// The torso runs from a neckline 32 wide around centreX out to fixed outer ends. These ends are x
// -4 and 114, with the bottom at y 184, and they do not follow centreX. spread pushes the shoulder
// tips further out by that many units on each side, and the lower edge stays at x -4 and 114.
QPainterPath ShouldersPath(const FaceFrame& f, qreal spread) {
    const qreal cx = f.centreX, y = f.shoulderY;
    QPainterPath body;
    body.moveTo(-4, 184);
    body.lineTo(-4 - spread, y + 44);
    body.cubicTo(-2 - spread, y + 14, 16 - spread * 0.5, y + 2, cx - 16, y);
    body.lineTo(cx + 16, y);
    body.cubicTo(94 + spread * 0.5, y + 2, 112 + spread, y + 14, 114 + spread, y + 44);
    body.lineTo(114, 184);
    body.closeSubpath();
    return body;
}

// Paints the neck, the chin shadow and the ears first, then the head last. The head therefore
// covers the top of the neck, the upper half of the shadow ellipse and the inner half of each ear,
// which leaves only a shadow below the chin and the outer rim of each ear.
void PaintHead(QPainter& p, const FaceFrame& f, const FaceLook& look) {
    const QColor shade = look.skin.darker(118);
    // Neck, with the shadow the chin throws on it.
    QPainterPath neck;
    // The neck reaches 6 below shoulderY, so it overlaps the shoulder line and leaves no gap at
    // the join.
    neck.addRect(QRectF(f.centreX - 10, f.neckTop, 20, f.shoulderY - f.neckTop + 6));
    Solid(p, neck, look.skin, look.skin);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QRectF(f.centreX - 10.5, f.chinY - 8, 21, 14));
    // Ears.
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.addEllipse(QPointF(f.centreX + side * (f.halfWidth + 1), f.eyeY + 4), 6, 8.5);
        Solid(p, ear, look.skin, look.skin);
        p.setPen(QPen(shade.darker(110), 1.1, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree. The right ear's fold starts at -60° and the left
        // at 120°, each spanning 180°, so the two folds mirror each other.
        p.drawArc(QRectF(f.centreX + side * (f.halfWidth + 1) - 3, f.eyeY, 6, 8), side > 0 ? -60 * 16 : 120 * 16,
                  180 * 16);
    }
    // The highlight centre is offset up and left of the eyes, so the face reads as lit from the
    // upper left.
    QRadialGradient skin(QPointF(f.centreX - 8, f.eyeY - 6), f.halfWidth * 1.5);
    skin.setColorAt(0, look.skin.lighter(106));
    skin.setColorAt(0.8, look.skin);
    skin.setColorAt(1, look.skin.darker(106));
    Solid(p, HeadPath(f), skin, look.skin);
}

namespace {

// side is -1 for the eye on the image's left and +1 for the right. Hidden, Happy and Gentle are
// drawn as a single stroke and return early. Every other expression builds a white, clips the iris
// to it and adds a lid line. Wink never arrives here because PaintFeatures turns it into Open or
// Happy.
void PaintEye(QPainter& p, const FaceLook& look, QPointF c, int side, Eyes eyes) {
    const QColor line(44, 28, 24);
    const qreal rx = look.lady ? 6.6 : 5.6, ry = look.lady ? 8.2 : 6.6;
    const qreal lid = look.lady ? 2.4 : 1.9;
    switch (eyes) {
        case Eyes::Hidden:
            return;
        case Eyes::Happy: {
            QPainterPath arc;
            arc.moveTo(c + QPointF(-rx, 2));
            arc.quadTo(c + QPointF(0, -7), c + QPointF(rx, 2));
            p.setPen(QPen(line, lid, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            return;
        }
        case Eyes::Gentle: {
            QPainterPath arc;
            arc.moveTo(c + QPointF(-rx, -1));
            arc.quadTo(c + QPointF(0, 5), c + QPointF(rx, -1));
            p.setPen(QPen(line, lid, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            if (look.lady) p.drawLine(c + QPointF(side * rx, -1), c + QPointF(side * (rx + 2.5), -3));
            return;
        }
        default:
            break;
    }
    // The white of the eye, shaped by the lid: angry lids slope down to the nose, shifty ones droop.
    QPainterPath white;
    const QRectF oval(c.x() - rx, c.y() - ry, rx * 2, ry * 2);
    white.addEllipse(eyes == Eyes::Wide ? oval.adjusted(-1, -1.5, 1, 1.5) : oval);
    QPainterPath cut;
    // For the right eye (side +1) the cut's lower edge drops from -0.35·ry at the outer corner to
    // +0.15·ry at the nose side. side mirrors this for the left eye, and the lid line further down
    // follows the same edge.
    if (eyes == Eyes::Angry) {
        cut.moveTo(c + QPointF(-side * (rx + 2), -ry - 4));
        cut.lineTo(c + QPointF(side * (rx + 2), -ry - 4));
        cut.lineTo(c + QPointF(side * (rx + 2), -ry * 0.35));
        cut.lineTo(c + QPointF(-side * (rx + 2), ry * 0.15));
        cut.closeSubpath();
    } else if (eyes == Eyes::Shifty) {
        // The cut covers the white from its top down to 0.1·ry above the centre, which is exactly
        // where the Shifty lid line is drawn.
        cut.addRect(QRectF(c.x() - rx - 2, c.y() - ry - 2, rx * 2 + 4, ry * 0.9 + 2));
    }
    if (!cut.isEmpty()) white = white.subtracted(cut);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(white);

    p.save();
    // Clipping to the shaped white lets the lid cut slice off the top of the iris and pupil as
    // well.
    p.setClipPath(white);
    QPointF iris = c + QPointF(0, look.lady ? 0.8 : 0.6);
    qreal ir = look.lady ? 5.2 : 4.1, iry = look.lady ? 6.8 : 5.2;
    // Both eyes move by the same +2.6 in x and +1 in y, so they glance the same way.
    if (eyes == Eyes::Shifty) iris += QPointF(side > 0 ? 2.6 : 2.6, 1);
    if (eyes == Eyes::Wide) ir *= 0.55, iry *= 0.55;
    QLinearGradient g(QPointF(0, iris.y() - iry), QPointF(0, iris.y() + iry));
    g.setColorAt(0, look.iris.darker(170));
    g.setColorAt(1, look.iris.lighter(135));
    p.setBrush(g);
    p.drawEllipse(iris, ir, iry);
    p.setBrush(QColor(20, 14, 16));
    p.drawEllipse(iris, ir * 0.48, iry * 0.5);
    p.setBrush(Qt::white);
    // The main catchlight sits up and to the left, matching the head's light. Ladies get a second,
    // smaller one lower right.
    p.drawEllipse(iris + QPointF(-ir * 0.38, -iry * 0.4), ir * 0.36, ir * 0.36);
    if (look.lady) p.drawEllipse(iris + QPointF(ir * 0.4, iry * 0.45), ir * 0.17, ir * 0.17);
    p.restore();

    // Upper lid line, with a flick of lashes for the ladies.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, lid, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (eyes == Eyes::Angry) {
        p.drawLine(c + QPointF(-side * (rx + 0.5), ry * 0.15), c + QPointF(side * (rx + 0.5), -ry * 0.35));
    } else if (eyes == Eyes::Shifty) {
        p.drawLine(c + QPointF(-rx - 0.5, -ry * 0.1), c + QPointF(rx + 0.5, -ry * 0.1));
    } else {
        const QRectF arcBox = oval.adjusted(-0.3, -0.3, 0.3, 0.3);
        // The arc runs from 15° to 165°, the top of the eye oval.
        p.drawArc(arcBox, 15 * 16, 150 * 16);
    }
    if (look.lady && eyes != Eyes::Angry) {
        QPainterPath flick;
        const QPointF corner = c + QPointF(side * rx * 0.95, -ry * 0.35);
        flick.moveTo(corner);
        flick.quadTo(corner + QPointF(side * 2.2, -1), corner + QPointF(side * 3.6, -3.4));
        p.setPen(QPen(line, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(flick);
        p.drawLine(corner + QPointF(-side * 1.5, -1.8), corner + QPointF(side * 0.6, -4.2));
    }
}

// The inner end sits 6.5 from the centre line and the outer end 8 past the eye. For example,
// centreX 55, eyeDX 14 and side -1 give inner x 48.5 and outer x 33. lift moves the midpoint
// control up (negative y), so a more negative lift gives a higher arch.
void PaintBrow(QPainter& p, const FaceFrame& f, const FaceLook& look, int side) {
    if (look.brows == Brows::None) return;
    const qreal inner = f.centreX + side * 6.5, outer = f.centreX + side * (f.eyeDX + 8);
    qreal yIn = f.browY, yOut = f.browY, lift = -2.2;
    switch (look.brows) {
        case Brows::Raised:
            yIn -= 2.5, yOut -= 2, lift = -3.5;
            break;
        case Brows::Worried:
            yIn -= 4, yOut += 1.5, lift = -1;
            break;
        case Brows::Angry:
            // The inner end goes down and the outer end up, so the brow slants down toward the
            // nose.
            yIn += 3, yOut -= 3, lift = -0.5;
            break;
        default:
            break;
    }
    QPainterPath brow;
    brow.moveTo(inner, yIn);
    brow.quadTo((inner + outer) / 2, (yIn + yOut) / 2 + lift, outer, yOut);
    // Thick brows are 4.2 wide for anyone and keep the default positions, since the switch leaves
    // them untouched.
    const qreal width = look.brows == Brows::Thick ? 4.2 : (look.lady ? 1.5 : 2.4);
    p.setPen(QPen(look.brow, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(brow);
}

void PaintMouth(QPainter& p, const FaceFrame& f, const FaceLook& look) {
    const qreal cx = f.centreX, y = f.mouthY;
    const QColor line(110, 48, 44);
    const QColor inside(150, 40, 56);
    // The brush is cleared first so that the stroke-only mouths below are never filled by a brush
    // left over from earlier drawing.
    p.setBrush(Qt::NoBrush);
    switch (look.mouth) {
        case Mouth::Smile: {
            QPainterPath m;
            m.moveTo(cx - 6, y - 1);
            m.quadTo(cx, y + 4.5, cx + 6, y - 1);
            p.setPen(QPen(line, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(m);
            break;
        }
        case Mouth::Lips: {
            QPainterPath m;
            m.moveTo(cx - 5.5, y - 1);
            m.cubicTo(cx - 3, y + 0.2, cx + 3, y + 0.2, cx + 5.5, y - 1);
            m.cubicTo(cx + 3, y + 4, cx - 3, y + 4, cx - 5.5, y - 1);
            p.setPen(QPen(look.lips.darker(140), 0.8));
            p.setBrush(look.lips);
            p.drawPath(m);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 150));
            p.drawEllipse(QPointF(cx + 1.5, y + 1.5), 1.4, 0.7);
            break;
        }
        case Mouth::Grin:
        case Mouth::Teeth: {
            // Grin and Teeth share one outline. Teeth only draws a taller band of upper teeth, 4.2
            // against 2.6.
            const qreal w = look.lady ? 7 : 9, d = look.lady ? 8 : 10;
            QPainterPath m;
            m.moveTo(cx - w, y - 2);
            m.cubicTo(cx - w * 0.7, y + d, cx + w * 0.7, y + d, cx + w, y - 2);
            m.closeSubpath();
            p.setPen(QPen(line, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(inside);
            p.drawPath(m);
            p.save();
            p.setClipPath(m);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            // The band starts at y - 3, above the outline's top at y - 2, so after clipping the
            // upper edge of the mouth is fully white.
            p.drawRect(QRectF(cx - w, y - 3, w * 2, look.mouth == Mouth::Teeth ? 4.2 : 2.6));
            p.setBrush(QColor(255, 120, 130));
            p.drawEllipse(QPointF(cx, y + d * 0.75), w * 0.55, d * 0.35);
            p.restore();
            break;
        }
        case Mouth::Open: {
            QPainterPath m;
            m.addEllipse(QPointF(cx, y + 2), 3.6, 4.6);
            p.setPen(QPen(line, 1.3));
            p.setBrush(inside);
            p.drawPath(m);
            break;
        }
        case Mouth::Wavy: {
            QPainterPath m;
            m.moveTo(cx - 8, y + 2);
            m.cubicTo(cx - 5, y - 2, cx - 3, y - 2, cx, y + 1);
            m.cubicTo(cx + 3, y + 4, cx + 5, y + 4, cx + 8, y);
            p.setPen(QPen(line, 1.7, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(m);
            break;
        }
        case Mouth::Shout: {
            // Wide open, corners pulled down: a yell.
            QPainterPath m;
            m.moveTo(cx - 9, y);
            m.quadTo(cx, y - 5, cx + 9, y);
            m.cubicTo(cx + 9, y + 9, cx + 5, y + 12, cx, y + 12);
            m.cubicTo(cx - 5, y + 12, cx - 9, y + 9, cx - 9, y);
            p.setPen(QPen(line, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(inside);
            p.drawPath(m);
            p.save();
            p.setClipPath(m);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            // The teeth band covers the mouth from its top down to y + 1.5. The tongue is centred
            // on the bottom edge at y + 12, so the clip keeps only its upper half.
            p.drawRect(QRectF(cx - 10, y - 5, 20, 6.5));
            p.setBrush(QColor(255, 120, 130));
            p.drawEllipse(QPointF(cx, y + 12), 6, 4.5);
            p.restore();
            break;
        }
        case Mouth::Smirk: {
            QPainterPath m;
            m.moveTo(cx - 6, y + 1);
            m.quadTo(cx + 1, y + 3, cx + 7, y - 2.5);
            p.setPen(QPen(line, 1.7, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(m);
            break;
        }
        case Mouth::Flat: {
            p.setPen(QPen(line, 1.7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(cx - 5, y + 1), QPointF(cx + 5, y + 1));
            break;
        }
        case Mouth::Cat: {
            QPainterPath m;
            m.moveTo(cx - 6, y);
            m.quadTo(cx - 3, y + 3.5, cx, y);
            m.quadTo(cx + 3, y + 3.5, cx + 6, y);
            p.setPen(QPen(line, 1.5, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(m);
            break;
        }
    }
}

}  // namespace

// Painting order matters here. The translucent blush (alpha 90) goes first so the eyes cover it,
// then each side's eye and brow, then the nose stroke, and the mouth last.
void PaintFeatures(QPainter& p, const FaceFrame& f, const FaceLook& look) {
    if (look.blush) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 110, 130, 90));
        for (int side : {-1, 1}) p.drawEllipse(QPointF(f.centreX + side * (f.eyeDX + 4), f.eyeY + 11), 6.5, 3.6);
    }
    for (int side : {-1, 1}) {
        Eyes eyes = look.eyes;
        // A wink closes the right-hand eye into a Happy arc and leaves the left one Open. The
        // second test catches only the left side, because the right side has already been changed.
        if (eyes == Eyes::Wink && side > 0) eyes = Eyes::Happy;
        if (eyes == Eyes::Wink) eyes = Eyes::Open;
        PaintEye(p, look, QPointF(f.centreX + side * f.eyeDX, f.eyeY), side, eyes);
        PaintBrow(p, f, look, side);
    }
    // Nose: a small shadow stroke.
    p.setPen(QPen(look.skin.darker(135), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The nose sits halfway between the eyes and the mouth, plus 1.5, as a short stroke from upper
    // right to lower left.
    const qreal noseY = (f.eyeY + f.mouthY) / 2 + 1.5;
    p.drawLine(QPointF(f.centreX + 0.5, noseY - 2.5), QPointF(f.centreX - 1, noseY + 1));
    PaintMouth(p, f, look);
}

// Joins the points as a closed ring and bends each edge a to b into a quadratic curve. The control
// sits at the edge's midpoint plus the edge turned a quarter turn, times bulge. That offset's
// length equals the edge length, so bulge is a fraction of the edge. For a = (0,0), b = (10,0) and
// bulge 0.2, the control is (5,-2). For points listed clockwise on screen, a positive bulge bows
// outward and a negative one inward.
QPainterPath Curvy(std::initializer_list<QPointF> points, qreal bulge) {
    const std::vector<QPointF> pts(points);
    QPainterPath path;
    if (pts.empty()) return path;
    path.moveTo(pts.front());
    for (size_t i = 0; i < pts.size(); ++i) {
        // The modulo makes the last point curve back to the first, so closeSubpath adds no
        // straight segment.
        const QPointF a = pts[i], b = pts[(i + 1) % pts.size()];
        const QPointF d = b - a;
        const QPointF outward(d.y(), -d.x());
        path.quadTo((a + b) / 2 + outward * bulge, b);
    }
    path.closeSubpath();
    return path;
}

// A closed smooth curve through every point. Each segment p1→p2 takes its tangents from the
// neighbouring points, scaled by tension. A tension of 1/6 gives the usual Catmull-Rom spline, and
// 0 gives straight edges. Fewer than three points yields an empty path.
QPainterPath Blob(std::initializer_list<QPointF> points, qreal tension) {
    const std::vector<QPointF> pts(points);
    const size_t n = pts.size();
    QPainterPath path;
    if (n < 3) return path;
    path.moveTo(pts[0]);
    for (size_t i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) * tension, p2 - (p3 - p1) * tension, p2);
    }
    path.closeSubpath();
    return path;
}

// Needs exactly three points: start, control and end of one curve. Any other count draws nothing.
void PaintShine(QPainter& p, std::initializer_list<QPointF> points, qreal width) {
    const std::vector<QPointF> pts(points);
    if (pts.size() != 3) return;
    QPainterPath shine;
    shine.moveTo(pts[0]);
    shine.quadTo(pts[1], pts[2]);
    p.setPen(QPen(QColor(255, 255, 255, 130), width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shine);
}

// A teardrop with its tip at 'at' and its round bottom 10·size below. The two curves mirror each
// other about the vertical through 'at', and the gradient darkens from pale at the tip to blue at
// the bottom.
void PaintSweat(QPainter& p, QPointF at, qreal size) {
    QPainterPath drop;
    drop.moveTo(at);
    drop.cubicTo(at + QPointF(-1 * size, 4 * size), at + QPointF(-5 * size, 8 * size), at + QPointF(0, 10 * size));
    drop.cubicTo(at + QPointF(5 * size, 8 * size), at + QPointF(1 * size, 4 * size), at);
    QLinearGradient g(at, at + QPointF(0, 10 * size));
    g.setColorAt(0, QColor(220, 244, 255));
    g.setColorAt(1, QColor(90, 170, 240));
    p.setPen(QPen(QColor(40, 100, 180), 1));
    p.setBrush(g);
    p.drawPath(drop);
}

void PaintGloom(QPainter& p, const FaceFrame& f) {
    // The falling lines of dismay over the forehead.
    p.save();
    for (int i = -2; i <= 2; ++i) {
        const qreal x = f.centreX + i * 6.5;
        const qreal bottom = f.browY - 3 - std::abs(i) * 2;
        // Each line is drawn twice, wide white and then thin blue on top, which gives it a white
        // halo against any hair colour.
        p.setPen(QPen(QColor(255, 255, 255, 200), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, f.top + 6 + std::abs(i) * 3), QPointF(x, bottom));
        p.setPen(QPen(QColor(70, 70, 170), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, f.top + 6 + std::abs(i) * 3), QPointF(x, bottom));
    }
    p.restore();
}

// Two mirrored loops reach out to 1.2·size on each side of 'at', each with a triangular tail
// hanging down and out. The knot is drawn last so it covers the point where all four pieces meet.
// Each loop's gradient runs from lighter at the top to the given colour at the bottom.
void PaintBow(QPainter& p, QPointF at, qreal size, const QColor& colour) {
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath loop;
        loop.moveTo(at);
        loop.cubicTo(at + QPointF(side * size * 0.6, -size * 0.9), at + QPointF(side * size * 1.3, -size * 0.5),
                     at + QPointF(side * size * 1.2, 0));
        loop.cubicTo(at + QPointF(side * size * 1.3, size * 0.5), at + QPointF(side * size * 0.6, size * 0.9), at);
        Solid(p, loop, Fall(at.y() - size, at.y() + size, colour.lighter(125), colour), colour, 1);
        QPainterPath tail;
        tail.moveTo(at);
        tail.lineTo(at + QPointF(side * size * 0.7, size * 1.4));
        tail.lineTo(at + QPointF(side * size * 0.25, size * 1.3));
        tail.closeSubpath();
        Solid(p, tail, colour.darker(110), colour, 1);
    }
    QPainterPath knot;
    knot.addEllipse(at, size * 0.3, size * 0.35);
    Solid(p, knot, colour.lighter(115), colour, 1);
}

// A four-pointed star with tips size away from 'at'. Each edge is a quadratic curve whose control
// is the centre, which pulls the sides inward into concave curves.
void PaintSparkle(QPainter& p, QPointF at, qreal size, const QColor& colour) {
    QPainterPath star;
    star.moveTo(at + QPointF(0, -size));
    star.quadTo(at, at + QPointF(size, 0));
    star.quadTo(at, at + QPointF(0, size));
    star.quadTo(at, at + QPointF(-size, 0));
    star.quadTo(at, at + QPointF(0, -size));
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(colour);
    p.drawPath(star);
}

}  // namespace assetgen
