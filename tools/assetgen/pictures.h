// Paints every picture of the game as PNG files into a folder.
#pragma once
#include <QString>
int MakePictures(const QString& outDir);
// The program's icon for the desktop, one PNG per size: glimrow-16.png ... glimrow-256.png.
int MakeIcons(const QString& outDir);
