// Shared window procedures: fonts, music with its timer, topmost windows, message boxes, pictures.
#include "ui/context.h"

#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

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

namespace {

// The music check only has work when a piece may have ended. While the piece says how long it has left,
// the timer's next tick is put off until shortly before then; from there on, and whenever the time left is
// not known, it ticks at the window's own interval. With no music playing (a file that would not play)
// there is nothing to check until SetBgm starts a piece, so it ticks only once a second meanwhile.
// Lives on the timer it paces, after the window's check.
class BgmPacer final : public QObject {
public:
    static constexpr int kLookBeforeEndMs = 100;
    static constexpr int kNothingPlayingMs = 1000;

    BgmPacer(Context& ctx, QTimer& timer)
        : QObject(&timer), ctx_(ctx), timer_(timer), windowInterval_(timer.interval()) {
        setObjectName(kName);
        connect(&timer, &QTimer::timeout, this, &BgmPacer::Tick);
    }

    static BgmPacer& Of(Context& ctx, QTimer& timer) {
        auto* pacer = timer.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
        return pacer != nullptr ? *static_cast<BgmPacer*>(pacer) : *new BgmPacer(ctx, timer);
    }

    // Back to the window's interval, for a piece that starts now.
    void Reset() { timer_.setInterval(windowInterval_); }

private:
    static constexpr const char* kName = "BgmPacer";

    void Tick() {
        const int left = ctx_.sound.MusicMillisLeft();
        if (!ctx_.sound.BgmPlaying()) {
            timer_.setInterval(std::max(windowInterval_, kNothingPlayingMs));
        } else if (left > 2 * kLookBeforeEndMs) {
            timer_.setInterval(std::max(windowInterval_, left - kLookBeforeEndMs));
        } else {
            timer_.setInterval(windowInterval_);
        }
    }

    Context& ctx_;
    QTimer& timer_;
    const int windowInterval_;
};

}  // namespace

void SetBgm(Context& ctx, QTimer& timer_BGM, std::string_view name, bool timerOn, int mode) {
    ctx.sound.SetBgmFile(name);
    if (timerOn) {
        BgmPacer::Of(ctx, timer_BGM).Reset();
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

QPixmap LoadGif(const Context& ctx, const QString& file) {
    const QString path = QString::fromStdString(ctx.m.GifPath) + file;
    QPixmap p(path);
    if (p.isNull()) {
        static QSet<QString> reported;
        if (!reported.contains(path)) {
            reported.insert(path);
            std::fprintf(stderr, "glimrow: picture not found or unreadable: %s\n", qPrintable(path));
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

}  // namespace glimrow::ui
