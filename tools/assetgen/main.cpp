// Entry point of the asset generator: `glimrow_assetgen pictures|icons|music OUTDIR`.
#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "assetgen/music.h"
#include "assetgen/pictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s pictures|icons|music OUTDIR\n", argv[0]);
        return 2;
    }
    const QString what = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (what == "pictures") return MakePictures(out);
    if (what == "icons") return MakeIcons(out);
    if (what == "music") return MakeMusic(out);
    std::fprintf(stderr, "unknown asset group: %s\n", argv[1]);
    return 2;
}
