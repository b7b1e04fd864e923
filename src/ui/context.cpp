// Shared window procedures: fonts, music with its timer, topmost windows, message boxes, pictures.
#include "ui/context.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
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

namespace {

// Qt's own message-box icons come at one small size and blur at a larger scale; the game's own are painted
// at every scale. The box keeps its kind (information, question), only its picture changes.
void UseGameIcon(QMessageBox& box, const QString& picture) {
    auto* label = box.findChild<QLabel*>("qt_msgboxex_icon_label");
    const QPixmap icon = UiPicture(picture);
    if (label != nullptr && !icon.isNull()) label->setPixmap(icon);
}

}  // namespace

void ShowInfo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, kGameTitle, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    UseGameIcon(box, "notice_info");
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& yes, const QString& no) {
    QMessageBox box(QMessageBox::Question, kGameTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)
        ->setText(!yes.isEmpty() ? yes : QCoreApplication::translate("glimrow::ui::MessageBox", "はい"));
    box.button(QMessageBox::No)
        ->setText(!no.isEmpty() ? no : QCoreApplication::translate("glimrow::ui::MessageBox", "いいえ"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    UseGameIcon(box, "notice_question");
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

// The notice a screen reader speaks when it shows: each new text of a window's messages shows it again.
// Orca speaks a notification as its role and the labels inside it, so the text is also a label inside
// (a widget a screen reader takes for a label, drawn as nothing).
namespace {

// One pixel in the corner, drawn as nothing, taking no clicks and no keys.
void DrawnAsNothing(QWidget& w) {
    w.setGeometry(0, 0, 1, 1);
    w.setAttribute(Qt::WA_TransparentForMouseEvents);
    w.setFocusPolicy(Qt::NoFocus);
}

}  // namespace

class NoticeText : public QWidget {
    Q_OBJECT
public:
    NoticeText() {
        setObjectName("glimrow_notice_text");
        DrawnAsNothing(*this);
    }
};

class Notice : public QWidget {
    Q_OBJECT
public:
    // Made without a parent and given one after: an accessible interface made while the widget is still
    // being built would be a plain widget's.
    Notice() {
        setObjectName("glimrow_notice");
        DrawnAsNothing(*this);
        text_ = new NoticeText;
        text_->setParent(this);
    }
    void Say(const QString& text) {
        hide();
        setAccessibleName(text);
        text_->setAccessibleName(text);
    }

private:
    QWidget* text_ = nullptr;
};

namespace {

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("glimrow::ui::Notice")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    if (className == QLatin1String("glimrow::ui::NoticeText")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    }
    return nullptr;
}

}  // namespace

QString SpokenCaption(const QString& text) {
    // As a button reads its caption: "&&" is one '&', and '&' before a letter marks its key and is not
    // spoken; an '&' between words ("Shoes & Bags") is a word of its own.
    QString spoken;
    spoken.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '&' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == '&') {
                spoken += '&';
                ++i;
                continue;
            }
            if (!next.isSpace()) continue;
        }
        spoken += c;
    }
    return spoken.replace("\r\n", " ").replace('\n', ' ');
}

QWidget* Announcer(QWidget* window) {
    static const bool installed = [] {
        QAccessible::installFactory(NoticeFactory);
        return true;
    }();
    (void)installed;
    if (window == nullptr) return nullptr;
    window = window->window();
    if (auto* notice = window->findChild<QWidget*>("glimrow_notice", Qt::FindDirectChildrenOnly)) return notice;
    auto* notice = new Notice;
    // Hidden until the first text: a notice shows once per text, or the reader says it twice.
    notice->setParent(window);
    notice->setGeometry(0, 0, 1, 1);
    return notice;
}

void FinishControls(QWidget* window) {
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->textFormat() == Qt::AutoText) l->setTextFormat(Qt::PlainText);
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->accessibleName().isEmpty() && !b->text().isEmpty()) b->setAccessibleName(SpokenCaption(b->text()));
    }
}

void Announce(QLabel* label, const QString& text) {
    // The words as they show: the text is plain, an '&' in it is no key mark.
    QString spoken = text;
    spoken.replace("\r\n", " ").replace('\n', ' ');
    if (label->accessibleDescription() == spoken) return;
    label->setAccessibleDescription(spoken);
    if (spoken.isEmpty()) return;
    QAccessibleEvent changed(label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    // A description is read only with its control, and a label never has the focus: the window's notice
    // shows again with the text as its name, which a screen reader speaks as it shows (AT-SPI: a
    // notification whose "showing" state turns on). Nothing shows while the window itself is hidden.
    auto* notice = static_cast<Notice*>(Announcer(label->window()));
    notice->Say(spoken);
    if (label->window()->isVisible()) notice->show();
}

qreal PictureRatio() {
    return qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
}

namespace {

// "name.ext" at n times: "name@nx.ext".
QString AtScale(const QString& file, int n) {
    const QFileInfo info(file);
    const int dot = file.lastIndexOf('.');
    const bool hasSuffix = dot > file.lastIndexOf('/') && !info.suffix().isEmpty();
    QString scaled = file;
    return scaled.insert(hasSuffix ? dot : file.size(), QString("@%1x").arg(n));
}

// The sharpest scale there are pictures for.
constexpr int kSharpest = 3;

int PictureScaleFor(qreal ratio) {
    return std::clamp(static_cast<int>(std::ceil(ratio - 0.001)), 1, kSharpest);
}

// The windows' own pictures (all PNG) are read as PNG outright: an image read by file name alone makes Qt
// load every image plugin on the system to ask each about the file. The picture folder's files may have
// been replaced by a player with any format under the old name, so those are asked about.
QImage ReadImage(const QString& file) {
    if (!file.startsWith(":/")) return QImageReader(file).read();
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QString SharpestFile(const QString& file, qreal ratio) {
    for (int n = PictureScaleFor(ratio); n > 1; --n) {
        const QString scaled = AtScale(file, n);
        if (QFileInfo::exists(scaled)) return scaled;
    }
    return file;
}

QPixmap SharpPixmap(const QString& file, qreal ratio) {
    int n = PictureScaleFor(ratio);
    QImage image;
    for (; n > 1 && image.isNull(); --n) {
        const QString scaled = AtScale(file, n);
        if (QFileInfo::exists(scaled)) image = ReadImage(scaled);
        if (!image.isNull()) break;
    }
    if (image.isNull()) {
        n = 1;
        image = ReadImage(file);
    }
    if (image.isNull()) return {};
    if (n > 1 && ratio < n) {
        const QSize design = image.size() / n;
        image = image.scaled(QSize(qRound(design.width() * ratio), qRound(design.height() * ratio)),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
    } else {
        image.setDevicePixelRatio(n);
    }
    return QPixmap::fromImage(image);
}

QPixmap UiPicture(const QString& name) {
    return SharpPixmap(":/ui/" + name + ".png");
}

QPixmap LoadGif(const Context& ctx, const QString& file) {
    const QString path = QString::fromStdString(ctx.m.GifPath) + file;
    QPixmap p = SharpPixmap(path);
    if (p.isNull()) {
        static QSet<QString> reported;
        if (!reported.contains(path)) {
            reported.insert(path);
            std::fprintf(stderr, "glimrow: picture not found or unreadable: %s\n", qPrintable(path));
        }
    }
    return p;
}

namespace {

// A caption keeps clear of the button's border and of the thicker frame the focus draws.
constexpr int kCaptionMargin = 5;
constexpr int kSmallestCaptionPx = 8;

// Where a line is best broken: before an opening bracket or a space, after a closing one or a comma.
bool NaturalBreak(const QString& text, qsizetype at) {
    static const QString before = QStringLiteral("「『（(【 　");
    static const QString after = QStringLiteral("」』）)】、。・！？!?");
    return before.contains(text[at]) || after.contains(text[at - 1]);
}

// The two lines with the narrower wider line, natural breaks first; empty when none fits `room`.
QString TwoLines(const QString& text, const QFontMetrics& fm, int room) {
    QString best;
    int bestWidth = 0;
    for (const bool natural : {true, false}) {
        for (qsizetype at = 1; at < text.size(); ++at) {
            if (natural && !NaturalBreak(text, at)) continue;
            if (text[at].isLowSurrogate()) continue;
            const QString first = text.left(at).trimmed();
            const QString second = text.mid(at).trimmed();
            const int width = std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
            if (width <= room && (best.isEmpty() || width < bestWidth)) {
                best = first + "\n" + second;
                bestWidth = width;
            }
        }
        if (!best.isEmpty()) return best;
    }
    return best;
}

}  // namespace

void FitCaption(QAbstractButton* button, const QString& text, const QFont& design) {
    const int room = button->width() - 2 * kCaptionMargin;
    QFont font = design;
    QFontMetrics fm(font);
    QString shown = text;
    if (fm.horizontalAdvance(text) > room) {
        const QString two = 2 * fm.lineSpacing() <= button->height() - 2 ? TwoLines(text, fm, room) : QString();
        if (!two.isEmpty()) {
            shown = two;
        } else {
            while (font.pixelSize() > kSmallestCaptionPx && QFontMetrics(font).horizontalAdvance(text) > room) {
                font.setPixelSize(font.pixelSize() - 1);
            }
        }
    }
    button->setFont(font);
    // A caption of the game is never a key mark: an '&' in it ("Shoes & Bags") shows as written.
    button->setText(shown.replace('&', "&&"));
    button->setAccessibleName(QString(text).replace("\r\n", " ").replace('\n', ' '));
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

#include "context.moc"
