// Painting tools shared by the picture generator.
#include "assetgen/pictures_kit.h"

#include <QDir>
#include <QHash>
#include <cstdio>
#include <vector>

namespace assetgen {

namespace {
// outputScale is file-local state read at every call of FineCanvas, BeginFine, Shrink and Sticker.
// It starts at 1. Changing it between painting a canvas and shrinking it would give the two steps
// different scales.
int outputScale = 1;
}  // namespace

int OutputScale() {
    return outputScale;
}

void SetOutputScale(int scale) {
    outputScale = scale;
}

QImage FineCanvas(QSize size, QColor fill) {
    // The pixel size is the design size times kFine times the output scale. For example, a 64x64
    // picture at scale 2 becomes a 64*4*2 = 512x512 canvas.
    QImage canvas(size * kFine * outputScale, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(fill);
    return canvas;
}

void BeginFine(QPainter& p, QImage& canvas) {
    // The painter stays active on canvas after return, and ending it is left to the caller.
    p.begin(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The painter is scaled by the same factor FineCanvas used, so callers draw in design
    // coordinates. With kFine 4 and scale 2, the design point (10,10) lands on pixel (80,80), and
    // the whole canvas spans exactly the design size.
    p.scale(kFine * outputScale, kFine * outputScale);
}

QImage Shrink(const QImage& canvas, QSize size) {
    // Smooth scaling from a fine canvas down to size times scale blends each kFine x kFine block
    // into about one pixel. Aspect ratio is ignored because a canvas made by FineCanvas with the
    // same size already has the target proportions. The conversion hands back the premultiplied
    // format, whatever format scaled produced.
    return canvas.scaled(size * outputScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

namespace {

// The glyph painted large once and cropped to its visible pixels.
const QImage& EmojiImage(const QString& glyph) {
    // Results are kept per glyph for the rest of the run, including failures stored as null
    // images, so each glyph is painted and scanned only once.
    static QHash<QString, QImage> cache;
    auto it = cache.find(glyph);
    if (it != cache.end()) return *it;

    // The 320-pixel square leaves a wide margin around a 136-pixel glyph, so it is not clipped
    // before the crop.
    QImage big(320, 320, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont font("Noto Color Emoji");
        font.setPixelSize(136);
        p.setFont(font);
        p.drawText(QRect(0, 0, 320, 320), Qt::AlignCenter, glyph);
    }
    // The bounding box starts inverted, with left and top at the far edge and right and bottom at
    // -1, so the first opaque pixel sets all four sides. If right is still -1 afterwards, nothing
    // was drawn.
    int left = big.width(), top = big.height(), right = -1, bottom = -1;
    for (int y = 0; y < big.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(big.constScanLine(y));
        for (int x = 0; x < big.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A glyph the font could not draw is cached as a null image. The warning is then printed once
    // per glyph, and both drawing functions return early on it.
    if (right < 0) {
        std::fprintf(stderr, "emoji not available: %s\n", qPrintable(glyph));
        return *cache.insert(glyph, QImage());
    }
    // The crop bounds are inclusive. Opaque columns 10 through 109 give a width of 109 - 10 + 1 =
    // 100.
    return *cache.insert(glyph, big.copy(left, top, right - left + 1, bottom - top + 1));
}

}  // namespace

void DrawEmoji(QPainter& p, const QString& glyph, const QRectF& box) {
    const QImage& image = EmojiImage(glyph);
    if (image.isNull()) return;
    // The smaller ratio fits the whole glyph into box without distortion. For example, a 100x50
    // glyph in a 40x40 box scales by min(0.4, 0.8) = 0.4 to 40x20, then is centred with 10 units
    // free above and below.
    const qreal scale = std::min(box.width() / image.width(), box.height() / image.height());
    const QSizeF size(image.width() * scale, image.height() * scale);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                        size.height());
    p.drawImage(target, image);
}

void DrawEmojiRecoloured(QPainter& p, const QString& glyph, const QRectF& box,
                         const std::function<QColor(const QColor&, const QPointF&)>& recolour) {
    const QImage& image = EmojiImage(glyph);
    if (image.isNull()) return;
    // Converting to unpremultiplied ARGB32 lets recolour see the true colour of half-transparent
    // edge pixels. The edits go to this converted image, not to the cached one.
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < tinted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < tinted.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            // The position is the pixel centre as a fraction of the cropped glyph. In a glyph 100
            // pixels wide, x 0 gives 0.005 and x 99 gives 0.995.
            const QPointF where((x + 0.5) / tinted.width(), (y + 0.5) / tinted.height());
            QColor c = recolour(QColor::fromRgba(line[x]), where);
            // The original alpha is put back, so recolour cannot change the glyph's outline or the
            // softness of its edges.
            c.setAlpha(qAlpha(line[x]));
            line[x] = c.rgba();
        }
    }
    const qreal scale = std::min(box.width() / tinted.width(), box.height() / tinted.height());
    const QSizeF size(tinted.width() * scale, tinted.height() * scale);
    p.drawImage(
        QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height()),
        tinted);
}

QFont Lettering(qreal pixelSize, bool bold) {
    QFont font("IPAPGothic");
    // The pixel size is rounded and kept at least 1. For example, 0.3 gives 1 and 12.6 gives 13.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void OutlinedText(QPainter& p, const QRectF& box, int flags, const QString& text, const QBrush& fill,
                  const QColor& outline, qreal outlineWidth) {
    // Text as a path so that the outline follows every stroke of the glyphs.
    const QFontMetricsF metrics(p.font());
    // boundingRect places the text inside box according to flags. addText expects a baseline, so
    // the ascent is added to the top of that rectangle.
    const QRectF bounds = metrics.boundingRect(box, flags, text);
    QPainterPath path;
    path.addText(bounds.left(), bounds.top() + metrics.ascent(), p.font(), text);
    p.save();
    // The outline is stroked first with round caps and joins, and the fill is drawn over it. As a
    // result, only the outer half of the pen shows: an outlineWidth of 4 leaves a 2-pixel border.
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QImage Sticker(const QImage& figure, int designRim) {
    // The rim is given in design pixels and grows with the output scale. For example, rim 2 at
    // scale 3 reaches 6 pixels.
    const int rim = designRim * outputScale;
    const QImage src = figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width(), h = src.height();
    // core marks pixels with alpha above 24 as part of the figure. A faint fringe below that
    // threshold neither grows the rim nor appears unless it lies within reach of a marked pixel.
    std::vector<char> core(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) core[static_cast<size_t>(y) * w + x] = qAlpha(line[x]) > 24;
    }
    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    // With rim 2, reach is 6. The offset (2,1) has 4+1 = 5 and counts, while (2,2) has 8 and does
    // not, which rounds off the corners of the square search.
    const int reach = rim * rim + rim;  // a round rim, slightly fuller than a circle of radius rim
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            bool inside = false;
            // The search stops at the first marked pixel within reach. A pixel with none stays
            // fully transparent, even if it had some colour of its own.
            for (int dy = -rim; dy <= rim && !inside; ++dy) {
                for (int dx = -rim; dx <= rim && !inside; ++dx) {
                    if (dx * dx + dy * dy > reach) continue;
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    inside = core[static_cast<size_t>(sy) * w + sx];
                }
            }
            if (!inside) continue;
            // Premultiplied colour over white: what is half covered by the figure blends into the rim.
            const QRgb s = line[x];
            const int a = qAlpha(s);
            // Adding 255 - a to each premultiplied channel composites the pixel over white, and
            // qRgb makes the result opaque. Alpha 0 becomes pure white rim, an opaque pixel keeps
            // its colour, and premultiplied half-red (128,0,0,128) gives (255,127,127).
            target[x] = qRgb(qRed(s) + 255 - a, qGreen(s) + 255 - a, qBlue(s) + 255 - a);
        }
    }
    return out;
}

bool SavePng(const QImage& image, const QString& dir, const QString& name) {
    // name is joined onto dir. Writing fails, with the message below, if dir does not exist.
    const QString path = QDir(dir).filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace assetgen
