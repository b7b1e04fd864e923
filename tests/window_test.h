// What the window tests share: a fresh game context over a silent sound backend and an in-memory settings
// store, finding and removing the windows a test opened, and answering message boxes.
#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/ceremony.h"
#include "media/sound.h"
#include "persist/hall_of_fame.h"
#include "persist/settings_store.h"
#include "ui/context.h"
#include "ui/form_ending.h"
#include "ui/form_list.h"
#include "ui/form_loadsave.h"
#include "ui/form_main.h"
#include "ui/form_settei.h"
#include "ui/form_title.h"

namespace glimrow::ui::testing {

// Hands out queued values; once the queue is empty, the fallback.
class QueueRandom final : public Random {
public:
    double Next() override {
        if (values.empty()) return fallback;
        const double u = values.front();
        values.pop_front();
        return u;
    }
    std::deque<double> values;
    double fallback = 0.5;
};

// The exact text of a message or notice label (lines joined by CR LF).
inline QString Caption(const QLabel* l) {
    return l->property("Caption").toString();
}

// Polls every millisecond, so a state that lasts only one pause is not missed.
template <typename Pred>
bool WaitFor(Pred pred, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs) return false;
        QTest::qWait(1);
    }
    return true;
}

// Whether a picture slot shows exactly the picture in a file.
inline bool SameImage(const QPixmap& shown, const QString& file) {
    return !shown.isNull() && shown.toImage() == QImage(file).convertToFormat(shown.toImage().format());
}

// The visible top-level window of a class, if one is open.
template <typename T>
T* OpenWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t != nullptr && t->isVisible()) return t;
    }
    return nullptr;
}

// A new game begun on a title window over `ctx`: the settings window after its players' and months'
// questions, at player 1's name; `title` is the title window it began on. Nothing when no settings
// window opened.
inline form_Settei* NewGameAtTheNames(Context& ctx, int players, int months, form_Title*& title) {
    title = new form_Title(ctx);
    title->show();
    title->Command1_Click();
    form_Settei* settei = OpenWindow<form_Settei>();
    if (settei == nullptr) return nullptr;
    settei->Option1[static_cast<std::size_t>(players - 2)]->setChecked(true);
    settei->Command3_Click();
    settei->Text2->setText(QString::number(months));
    settei->Command2_Click();
    return settei;
}

// The overall winners of the game as it ended, as the hall of fame records them.
inline std::vector<persist::FameRecord> OverallWinners(const GameState& m) {
    std::vector<persist::FameRecord> winners;
    for (const Step& s : ceremony::Ending(m)) {
        if (const auto* r = std::get_if<step::RecordWinner>(&s)) {
            winners.push_back(persist::FameRecord::Of(m.Player[r->cno]));
        }
    }
    return winners;
}

// Deletes the title, settings and main windows still alive, so no test sees another's.
inline void DeleteGameWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (qobject_cast<form_Settei*>(t) || qobject_cast<form_Title*>(t) || qobject_cast<form_Main*>(t) ||
            qobject_cast<form_Ending*>(t) || qobject_cast<form_List*>(t) || qobject_cast<form_LoadSave*>(t)) {
            windows.append(t);
        }
    }
    for (const QPointer<QWidget>& t : windows) delete t.data();
}

// A program folder of a test's own, with the shipped picture and sound folders linked in, so files the
// game writes beside the program (the hall of fame) never meet another test's.
class ProgramFolder {
public:
    ProgramFolder() {
        const QString assets = qEnvironmentVariable("GLIMROW_ASSET_DIR");
        for (const char* sub : {"gif", "sound"}) QFile::link(assets + "/" + sub, dir_.filePath(sub));
    }
    QString Path() const { return dir_.path(); }
    QString File(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// Answers every message box that opens while it lives, writing down what it showed. `onBox` runs
// while the box is open; a watched window's topmost flag is written down as the box shows.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::function<void()> onBox = {}, QWidget* watched = nullptr) {
        QObject::connect(&timer_, &QTimer::timeout, [this, onBox, watched] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            texts.push_back(box->text());
            titles.push_back(box->windowTitle());
            icons.push_back(box->icon());
            if (watched != nullptr) {
                watchedTopmostWhileShown.push_back(watched->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            }
            if (onBox) onBox();
            box->accept();
        });
        timer_.start(5);
    }
    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    QList<bool> watchedTopmostWhileShown;

private:
    QTimer timer_;
};

// A game context like the one main() builds, with sound going to a SilentBackend whose log tests read
// and the save slots in memory.
class ContextFixture {
protected:
    // withFolders: the picture and sound folders set as the title window would set them.
    void NewContext(Random& rnd, bool withFolders) {
        dir = qEnvironmentVariable("GLIMROW_ASSET_DIR");
        m = GameState{};
        auto b = std::make_unique<media::SilentBackend>();
        backend = b.get();
        sound = std::make_unique<media::Sound>(std::move(b));
        if (withFolders) {
            m.GifPath = (dir + "/gif/").toStdString();
            sound->SetFolder((dir + "/sound/").toStdString());
        }
        store = std::make_unique<persist::MemoryStore>();
        ctx = std::make_unique<Context>(Context{m, *sound, rnd, dir, store.get()});
    }

    // たろう and じろう, faces 1 and 2, for a three-month game.
    void TwoPlayers() {
        m.Allno = 2;
        m.Monthno = 3;
        m.Player[1].Name = "たろう";
        m.Player[1].Imgno = 1;
        m.Player[2].Name = "じろう";
        m.Player[2].Imgno = 2;
    }

    // A new two-player game, the main window shown at player 1's turn.
    form_Main* StartTwoPlayerGame() {
        TwoPlayers();
        auto* w = new form_Main(*ctx);
        w->Initform();
        m.Chara = 1;
        w->show();
        w->Setform(1);
        return w;
    }

    void ResetContext() {
        ctx.reset();
        store.reset();
        sound.reset();
        backend = nullptr;
    }

    QString dir;  // the program folder, with gif/ and sound/
    GameState m;
    media::SilentBackend* backend = nullptr;
    std::unique_ptr<media::Sound> sound;
    std::unique_ptr<persist::MemoryStore> store;
    std::unique_ptr<Context> ctx;
};

}  // namespace glimrow::ui::testing
