// Paints every picture of the game into a folder as PNG; tools/make_pictures.sh turns the
// portraits into the GIF files the game loads and copies everything into assets/.
#include "assetgen/pictures.h"

#include <QDir>
#include <cstdio>

#include "assetgen/pictures_kit.h"
#include "assetgen/pictures_parts.h"

namespace {

// The file name of a picture at the scale being written: "map.png", "map@2x.png", "map@3x.png".
QString Named(const QString& name) {
    const int scale = assetgen::OutputScale();
    if (scale == 1) return name;
    QString scaled = name;
    return scaled.insert(name.lastIndexOf('.'), QString("@%1x").arg(scale));
}

bool SaveScaled(const QImage& image, const QString& dir, const QString& name) {
    return assetgen::SavePng(image, dir, Named(name));
}

}  // namespace

int MakePictures(const QString& outDir, int scale) {
    using namespace assetgen;
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    SetOutputScale(scale);
    bool ok = SaveScaled(PaintMap(), outDir, "map.png");
    for (int n = 1; n <= 4; ++n) ok = SaveScaled(PaintKoma(n), outDir, QString("koma%1.png").arg(n)) && ok;
    for (int n = 1; n <= 6; ++n) ok = SaveScaled(PaintSai(n), outDir, QString("sai%1.png").arg(n)) && ok;
    const char* arrows[] = {"arrow_up.png", "arrow_right.png", "arrow_down.png", "arrow_left.png"};
    for (int d = 0; d < 4; ++d) ok = SaveScaled(PaintArrow(d), outDir, arrows[d]) && ok;
    // The slogan is painted into the picture, so a game shown in English has a title picture of its own.
    ok = SaveScaled(PaintTitle(QString::fromUtf8("街いちばんのカッコいい男をめざせ！")), outDir, "title.png") && ok;
    ok = SaveScaled(PaintTitle(QStringLiteral("Be the coolest guy in town!")), outDir, "title_en.png") && ok;
    ok = SaveScaled(PaintNoticeIcon(false), outDir, "notice_info.png") && ok;
    ok = SaveScaled(PaintNoticeIcon(true), outDir, "notice_question.png") && ok;
    ok = SaveScaled(PaintIcon(), outDir, "icon.png") && ok;

    // Player portraits: the plain one doubles as the face offered in the settings window.
    for (int face = 1; face <= 4; ++face) {
        for (char expression : {'a', 'b', 'c'}) {
            const QImage portrait = PaintPlayer(face, expression);
            ok = SaveScaled(portrait, outDir, QString("chara%1%2.png").arg(face).arg(expression)) && ok;
            if (expression == 'a') ok = SaveScaled(portrait, outDir, QString("face%1.png").arg(face)) && ok;
        }
    }
    for (int number = 5; number <= 28; ++number) {
        ok = SaveScaled(PaintPerson(number), outDir, QString("chara%1.png").arg(number)) && ok;
    }
    // Goods: every card as a shelf picture; the possessions' cards again for the possessions window.
    for (int item = 1; item <= 44; ++item) {
        const QImage card = PaintGood(item);
        ok = SaveScaled(card, outDir, QString("item%1.png").arg(item)) && ok;
        if (item <= 34) ok = SaveScaled(card, outDir, QString("possession%1.png").arg(item)) && ok;
    }
    for (int shop = 1; shop <= 8; ++shop) {
        ok = SaveScaled(PaintShopFront(shop), outDir, QString("shop%1.png").arg(shop)) && ok;
    }
    ok = SaveScaled(PaintStage(false), outDir, "stage_dark.png") && ok;
    ok = SaveScaled(PaintStage(true), outDir, "stage_light.png") && ok;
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
