// Entry point of the asset generator: `glimrow_assetgen pictures|icons|music OUTDIR [SCALE]`; SCALE (1, 2 or 3)
// only for the pictures.
#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "assetgen/music.h"
#include "assetgen/pictures.h"

// Checks the command line and hands the output folder to the generator for one asset group,
// returning that generator's result. A fourth argument is accepted only after "pictures" and must
// read as 1 to 3; a non-number reads as 0 and is refused. Bad usage or an unknown group returns 2.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString what = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int scale = argc == 4 && what == "pictures" ? QString::fromLocal8Bit(argv[3]).toInt() : 1;
    if ((argc != 3 && argc != 4) || (argc == 4 && what != "pictures") || scale < 1 || scale > 3) {
        std::fprintf(stderr, "usage: %s pictures|icons|music OUTDIR [SCALE 1-3, pictures only]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (what == "pictures") return MakePictures(out, scale);
    if (what == "icons") return MakeIcons(out);
    if (what == "music") return MakeMusic(out);
    std::fprintf(stderr, "unknown asset group: %s\n", argv[1]);
    return 2;
}
