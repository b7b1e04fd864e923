// Writes the game's music pieces as standard MIDI files into a folder and prints "FILE MICROSECONDS" for each.
#pragma once
#include <QString>
int MakeMusic(const QString& outDir);
