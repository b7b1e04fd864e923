// Shared window procedures: fonts, music with its timer, topmost windows, message boxes, pictures.
#include "ui/context.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <iostream>

#include "core/pacing.h"

namespace glimrow::ui {

void InstallGameFont() {
    QFont::insertSubstitution(kGameFont, "IPAPGothic");
}

QFont GameFont(double points, bool bold) {
    QFont f(kGameFont);
    // The layout is in pixels at 96 dpi; pixel sizes keep it whatever the screen's dpi.
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

void SetBgm(Context& ctx, QTimer& timer_BGM, std::string_view name, bool timerOn, int mode) {
    ctx.sound.SetBgmFile(name);
    if (timerOn) {
        timer_BGM.start();
    } else {
        timer_BGM.stop();
    }
    BgmCommand(ctx, mode);
}

void BgmCommand(Context& ctx, int mode) {
    if (mode == 0) ctx.rnd.Seed();
    ctx.sound.BgmCommand(mode);
}

void BgmTick(Context& ctx) {
    if (!ctx.sound.BgmFile().empty()) BgmCommand(ctx, 2);
}

void SetTopmost(QWidget* form, bool flag) {
    const bool visible = form->isVisible();
    form->setWindowFlag(Qt::WindowStaysOnTopHint, flag);
    // Changing window flags hides a shown window; show it again where it was.
    if (visible || flag) form->show();
}

void ShowInfo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, kGameTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, kGameTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText("はい");
    box.button(QMessageBox::No)->setText("いいえ");
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

QPixmap LoadGif(const Context& ctx, const QString& file) {
    const QString path = QString::fromStdString(ctx.m.GifPath) + file;
    QPixmap p(path);
    if (p.isNull()) {
        static QSet<QString> reported;
        if (!reported.contains(path)) {
            reported.insert(path);
            std::cerr << "glimrow: picture not found or unreadable: " << path.toStdString() << "\n";
        }
    }
    return p;
}

void Place(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(x, y, width, height);
}

int Interval(int ms) {
    return Paced(ms);
}

int GameInterval(const Context& ctx, int ms) {
    return Paced(ms, ctx.speed);
}

}  // namespace glimrow::ui
