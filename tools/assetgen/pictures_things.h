// The people and things that only the event squares show: the neighbourhood aunt, the owner of a
// lost note, a rival baseball fan, and the pottery, computer, banknote, love letter and key ring.
#pragma once

#include <QPainter>

namespace assetgen {

// Paints picture number (13, 14, 16, 24 to 28) into a portrait frame; false for other numbers.
bool PaintEventFigure(QPainter& p, int number);

}  // namespace assetgen
