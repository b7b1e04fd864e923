// Paints every picture of the game into a folder as PNG; tools/make_pictures.sh turns the
// portraits into the GIF files the game loads and copies everything into assets/.
#include "assetgen/pictures.h"

#include <QDir>
#include <cstdio>

#include "assetgen/pictures_kit.h"
#include "assetgen/pictures_parts.h"

int MakePictures(const QString& outDir) {
    using namespace assetgen;
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    bool ok = SavePng(PaintMap(), outDir, "map.png");
    for (int n = 1; n <= 4; ++n) ok = SavePng(PaintKoma(n), outDir, QString("koma%1.png").arg(n)) && ok;
    for (int n = 1; n <= 6; ++n) ok = SavePng(PaintSai(n), outDir, QString("sai%1.png").arg(n)) && ok;
    const char* arrows[] = {"arrow_up.png", "arrow_right.png", "arrow_down.png", "arrow_left.png"};
    for (int d = 0; d < 4; ++d) ok = SavePng(PaintArrow(d), outDir, arrows[d]) && ok;
    ok = SavePng(PaintTitle(), outDir, "title.png") && ok;
    ok = SavePng(PaintIcon(), outDir, "icon.png") && ok;

    // Player portraits: the plain one doubles as the face offered in the settings window.
    for (int face = 1; face <= 4; ++face) {
        for (char expression : {'a', 'b', 'c'}) {
            const QImage portrait = PaintPlayer(face, expression);
            ok = SavePng(portrait, outDir, QString("chara%1%2.png").arg(face).arg(expression)) && ok;
            if (expression == 'a') ok = SavePng(portrait, outDir, QString("face%1.png").arg(face)) && ok;
        }
    }
    for (int number = 5; number <= 28; ++number) {
        ok = SavePng(PaintPerson(number), outDir, QString("chara%1.png").arg(number)) && ok;
    }
    // Goods: every card as a shelf picture; the possessions' cards again for the possessions window.
    for (int item = 1; item <= 44; ++item) {
        const QImage card = PaintGood(item);
        ok = SavePng(card, outDir, QString("item%1.png").arg(item)) && ok;
        if (item <= 34) ok = SavePng(card, outDir, QString("possession%1.png").arg(item)) && ok;
    }
    for (int shop = 1; shop <= 6; ++shop) {
        ok = SavePng(PaintShopFront(shop), outDir, QString("shop%1.png").arg(shop)) && ok;
    }
    ok = SavePng(PaintStage(false), outDir, "stage_dark.png") && ok;
    ok = SavePng(PaintStage(true), outDir, "stage_light.png") && ok;
    return ok ? 0 : 1;
}

int MakeIcons(const QString& outDir) {
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    bool ok = true;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        ok = assetgen::SavePng(assetgen::PaintIcon(size), outDir, QString("glimrow-%1.png").arg(size)) && ok;
    }
    return ok ? 0 : 1;
}
