// Writes the game's music pieces as standard MIDI files into a folder.
#pragma once
#include <QString>
int MakeMusic(const QString& outDir);
