// The painters of the generator's pictures, one function per picture, each returning the finished
// image at the size the windows expect.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace assetgen {

// The town map (992 x 608), painted from the board table.
QImage PaintMap();

// The colour of a square's pad on the map, by square kind code (1 job ... 4 shop).
QColor KindColour(int kind);

// A player's piece (32 x 64), player 1 to 4.
QImage PaintKoma(int player);

// A die face (32 x 32), 1 to 6.
QImage PaintSai(int face);

// An arrow of a move button (32 x 32): 0 up, 1 right, 2 down, 3 left.
QImage PaintArrow(int direction);
// The message boxes' icons, 32 x 32: an information disc, or a speech bubble with a question mark.
QImage PaintNoticeIcon(bool question);

// The title picture (400 x 200, drawn to be shown stretched to 422 x 143) with its slogan.
QImage PaintTitle(const QString& subtitle);

// The window icon (64 x 64), and the same picture at the desktop's icon sizes.
QImage PaintIcon(int size = 64);

// A player's portrait (110 x 180): face 1 to 4, expression 'a' plain, 'b' pleased, 'c' dismayed.
QImage PaintPlayer(int face, char expression);

// A person or thing met on a square (110 x 180), by picture number (5 to 28).
QImage PaintPerson(int number);

// A good of the shops on its card (150 x 150), item 1 to 44: the shelf picture, and for the
// possessions 1 to 34 also the possessions window's picture.
QImage PaintGood(int item);

// The drawing of a good without its card, fitted into box (as if the box were a card).
void DrawGood(QPainter& p, int item, const QRectF& box);

// A shop front (300 x 200), 1 to 6.
QImage PaintShopFront(int shop);

// A stage of the ending ceremony (110 x 250), unlit or lit by its spotlight.
QImage PaintStage(bool lit);

}  // namespace assetgen
