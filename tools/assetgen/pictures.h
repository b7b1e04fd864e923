// Paints every picture of the game as PNG files into a folder.
#pragma once
#include <QString>
int MakePictures(const QString& outDir);
