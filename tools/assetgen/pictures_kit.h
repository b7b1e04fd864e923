// Small painting tools shared by every picture of the generator: fine canvases, emoji glyphs as
// pictures, lettering, and the sticker finish that the GIF portraits need.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <functional>

namespace assetgen {

// Pictures are painted this many times larger than they are saved and then shrunk, so that
// edges come out smooth even where a GIF keeps only one transparent colour.
inline constexpr int kFine = 4;

// The scale pictures are written at: 1 for the sizes the windows are designed in, 2 and 3 for the
// sharper files beside them. Every picture is painted anew at its scale, never enlarged from 1.
int OutputScale();
void SetOutputScale(int scale);

// A transparent (or filled) canvas of size x kFine x OutputScale() pixels.
QImage FineCanvas(QSize size, QColor fill = Qt::transparent);

// A painter on a fine canvas whose coordinates are those of the final picture.
void BeginFine(QPainter& p, QImage& canvas);

// Shrinks a fine canvas to its final size (size x OutputScale()) with area averaging.
QImage Shrink(const QImage& canvas, QSize size);

// Draws an emoji glyph (Noto Color Emoji) fitted into box, keeping its proportions, centred.
void DrawEmoji(QPainter& p, const QString& glyph, const QRectF& box);

// Draws an emoji glyph with every colour passed through recolour first, which also learns where the
// pixel lies in the glyph (0..1 across and down): the variants of one good.
void DrawEmojiRecoloured(QPainter& p, const QString& glyph, const QRectF& box,
                         const std::function<QColor(const QColor&, const QPointF&)>& recolour);

// The lettering font (IPAPGothic) at a pixel size.
QFont Lettering(qreal pixelSize, bool bold = true);

// Draws text with a coloured outline of the given width behind it.
void OutlinedText(QPainter& p, const QRectF& box, int flags, const QString& text, const QBrush& fill,
                  const QColor& outline, qreal outlineWidth);

// Finishes a figure painted on a transparent canvas as a sticker: opaque wherever the figure or a
// white rim of rim design pixels around it lies, fully transparent elsewhere (GIF keeps one clear colour).
QImage Sticker(const QImage& figure, int rim = 2);

// Writes a picture as PNG; false (with a message) when it cannot be written.
bool SavePng(const QImage& image, const QString& dir, const QString& name);

// A colour a little darker or lighter, for shading.
inline QColor Shade(const QColor& c, int percent) {
    return percent > 0 ? c.darker(100 + percent) : c.lighter(100 - percent);
}

}  // namespace assetgen
