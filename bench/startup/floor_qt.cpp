// The lowest floor for the game's start-up: a bare Qt 6 window the size of the title window, and nothing
// else. bench/startup/run.sh measures it beside the game.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(424, 146);
    window.show();
    return QApplication::exec();
}
