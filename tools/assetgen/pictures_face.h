// The cartoon style of every portrait: head, eyes, brows, mouths, bodies and the little marks of
// feeling, drawn in the 110 x 180 frame of a portrait so all people share one look.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <initializer_list>

namespace assetgen {

// Where the parts of a face sit in the frame; the face stays in the top 97 pixels, which the
// settings window shows when a player picks his face.
struct FaceFrame {
    qreal centreX = 55;
    qreal top = 16;     // crown of the head (hair goes higher)
    qreal cheekY = 58;  // widest line of the head
    qreal chinY = 93;
    qreal halfWidth = 31;
    qreal jaw = 0.55;  // 1 square jaw, smaller pointed chin
    qreal eyeY = 61;
    qreal eyeDX = 13;  // eye centres from the middle line
    qreal browY = 48;
    qreal mouthY = 80;
    qreal neckTop = 84;
    qreal shoulderY = 106;  // where the shoulders meet the neck
};

enum class Eyes { Open, Happy, Wide, Wink, Angry, Shifty, Gentle, Hidden };
enum class Brows { Calm, Raised, Worried, Angry, Thick, None };
enum class Mouth { Smile, Grin, Open, Wavy, Shout, Smirk, Flat, Lips, Teeth, Cat };

struct FaceLook {
    QColor skin{255, 222, 196};
    QColor iris{92, 56, 36};
    QColor brow{70, 44, 30};
    QColor lips{232, 96, 110};
    bool lady = false;  // big lashed eyes, smaller mouth
    Eyes eyes = Eyes::Open;
    Brows brows = Brows::Calm;
    Mouth mouth = Mouth::Smile;
    bool blush = false;
};

// Ink of the outlines drawn over a colour.
QColor Ink(const QColor& c);

// Fills a shape and draws its outline in the ink of its colour.
void Solid(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QColor& base, qreal line = 1.2);

// A vertical gradient from light to dark.
QLinearGradient Fall(qreal top, qreal bottom, const QColor& light, const QColor& dark);

QPainterPath HeadPath(const FaceFrame& f);

// A translucent patch of colour over part of the face (a blush of anger, a beard's shadow), kept within
// the head.
void TintFace(QPainter& p, const FaceFrame& f, const QColor& tint, const QRectF& patch);

// Body from the shoulders to the bottom of the frame; spread widens the shoulders.
QPainterPath ShouldersPath(const FaceFrame& f, qreal spread = 0);

// Neck, head and ears in skin colour.
void PaintHead(QPainter& p, const FaceFrame& f, const FaceLook& look);

// Eyes, brows, nose, mouth and blush.
void PaintFeatures(QPainter& p, const FaceFrame& f, const FaceLook& look);

// A closed outline through points given clockwise, each side bowed outward by bulge times its
// length (negative bows inward): hair tufts, spikes and locks.
QPainterPath Curvy(std::initializer_list<QPointF> points, qreal bulge);

// A smooth closed outline through points (a rounded blob); tension 0 gives a polygon.
QPainterPath Blob(std::initializer_list<QPointF> points, qreal tension);

// A soft white highlight stroke through three points, for glossy hair.
void PaintShine(QPainter& p, std::initializer_list<QPointF> points, qreal width);

// Marks of feeling.
void PaintSweat(QPainter& p, QPointF at, qreal size = 1);
void PaintGloom(QPainter& p, const FaceFrame& f);
void PaintSparkle(QPainter& p, QPointF at, qreal size, const QColor& colour);

// A ribbon bow with two tails, centred on its knot.
void PaintBow(QPainter& p, QPointF at, qreal size, const QColor& colour);

}  // namespace assetgen
