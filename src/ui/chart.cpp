// Loads the chart module the first time a chart is wanted: beside the program (the build tree, a copied
// folder) or in the installed module folder; once, whatever came of it.
#include "ui/chart.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <cstdio>

#include "charts/chart_module.h"

namespace glimrow::ui {

namespace {

struct Module {
    GlimrowChartView view = nullptr;
    GlimrowChartShow show = nullptr;
    GlimrowChartPicture picture = nullptr;
    bool tried = false;
};

Module& Loaded() {
    static Module found;
    if (found.tried) return found;
    found.tried = true;
    const QString dir = QCoreApplication::applicationDirPath();
    QString why;
    for (const QString& folder : {dir, QDir(dir).filePath(QStringLiteral(GLIMROW_MODULES_FROM_BIN))}) {
        // Kept loaded for the rest of the run: its views and charts live as long as their windows.
        auto* library = new QLibrary(QDir(folder).filePath(QStringLiteral("glimrow-charts")));
        if (!library->load()) {
            why = library->errorString();
            delete library;
            continue;
        }
        found.view = reinterpret_cast<GlimrowChartView>(library->resolve(GLIMROW_CHART_VIEW));
        found.show = reinterpret_cast<GlimrowChartShow>(library->resolve(GLIMROW_CHART_SHOW));
        found.picture = reinterpret_cast<GlimrowChartPicture>(library->resolve(GLIMROW_CHART_PICTURE));
        if (found.view != nullptr && found.show != nullptr && found.picture != nullptr) return found;
        why = library->errorString();
        found = Module{.tried = true};
    }
    std::fprintf(stderr, "glimrow: charts cannot be shown: %s\n", qPrintable(why));
    return found;
}

}  // namespace

QWidget* NewChartView(QWidget* parent) {
    if (Module& m = Loaded(); m.view != nullptr) return m.view(parent);
    auto* none =
        new QLabel(QCoreApplication::translate("glimrow::ui::form_Kiroku", "グラフを表示できません。"), parent);
    none->setAlignment(Qt::AlignCenter);
    return none;
}

void ShowChart(QWidget* view, const ChartSpec& spec) {
    if (Module& m = Loaded(); m.show != nullptr && qobject_cast<QLabel*>(view) == nullptr) m.show(view, spec);
}

QImage ChartPicture(const ChartSpec& spec, QSize size) {
    if (Module& m = Loaded(); m.picture != nullptr) return m.picture(spec, size.width(), size.height());
    return {};
}

}  // namespace glimrow::ui
