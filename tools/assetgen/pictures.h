// Paints every picture of the game as PNG files into a folder, at a scale of 1, 2 or 3 (the larger ones
// named "name@2x.png", "name@3x.png").
#pragma once
#include <QString>
int MakePictures(const QString& outDir, int scale = 1);
// The program's icon for the desktop, one PNG per size: glimrow-16.png ... glimrow-256.png.
int MakeIcons(const QString& outDir);
