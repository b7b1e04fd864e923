// What the window tests share: a fresh game context over a silent sound backend, and finding and removing
// the windows a test opened.
#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

#include "media/sound.h"
#include "ui/context.h"
#include "ui/form_main.h"
#include "ui/form_settei.h"
#include "ui/form_title.h"

namespace glimrow::ui::testing {

// The visible top-level window of a class, if one is open.
template <typename T>
T* OpenWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t != nullptr && t->isVisible()) return t;
    }
    return nullptr;
}

// Deletes the title, settings and main windows still alive, so no test sees another's.
inline void DeleteGameWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (qobject_cast<form_Settei*>(t) || qobject_cast<form_Title*>(t) || qobject_cast<form_Main*>(t)) {
            windows.append(t);
        }
    }
    for (const QPointer<QWidget>& t : windows) delete t.data();
}

// A game context like the one main() builds, with sound going to a SilentBackend whose log tests read.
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
        ctx = std::make_unique<Context>(Context{m, *sound, rnd, dir});
    }

    void ResetContext() {
        ctx.reset();
        sound.reset();
        backend = nullptr;
    }

    QString dir;  // the program folder, with gif/ and sound/
    GameState m;
    media::SilentBackend* backend = nullptr;
    std::unique_ptr<media::Sound> sound;
    std::unique_ptr<Context> ctx;
};

}  // namespace glimrow::ui::testing
