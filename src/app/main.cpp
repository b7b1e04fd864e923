// Start-up: the font, the program folder, sound, and the title window.
#include <QApplication>
#include <QStyleFactory>

#include "core/module1.h"
#include "core/random.h"
#include "media/sound.h"
#include "ui/context.h"
#include "ui/form_title.h"
#include "ui/qsettings_store.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Glimrow Street");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    glimrow::ui::InstallGameFont();
    QApplication::setFont(glimrow::ui::GameFont(9));

    glimrow::GameState state;
    glimrow::ClockRandom rnd;
    glimrow::media::Sound sound(glimrow::media::MakeSdlBackend());
    glimrow::ui::QSettingsStore store;
    glimrow::ui::Context ctx{state, sound, rnd, QApplication::applicationDirPath(), &store};

    (new glimrow::ui::form_Title(ctx))->show();
    const int rc = QApplication::exec();
    glimrow::ui::BgmCommand(ctx, 1);
    return rc;
}
