// Charts without Qt Charts at start-up: a window describes its chart as plain data (a ChartSpec) and the
// drawing is done by the chart module (src/charts, glimrow-charts.so), which brings Qt Charts with it and is
// loaded the first time a chart is shown. A program that never opens a chart never loads either.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace glimrow::ui {

// One chart: lines over a numbered x axis whose marks carry labels, a whole-number y axis.
struct ChartSpec {
    struct Line {
        QString name;  // shown in the legend, which reads it as rich text
        QColor colour;
        std::vector<QPointF> points;
    };
    QString title;   // none when empty (a picture has one)
    QString xTitle;  // the axes' names, none when empty
    QString yTitle;
    QFont font;
    std::vector<std::pair<QString, qreal>> xMarks;  // a label at each x
    qreal xFirst = 0;
    qreal xLast = 1;
    qreal yLow = 0;
    qreal yHigh = 1;
    std::vector<Line> lines;
    // The tooltip of point `index` of line `line` (the mouse over the line); none when empty.
    std::function<QString(int line, int index)> tip;
};

// A view for charts under `parent`: the module's chart view, or a label saying why there is none when the
// module cannot be loaded (told once on stderr).
QWidget* NewChartView(QWidget* parent);
// Shows the chart in a view made by NewChartView; the view's chart before it is deleted.
void ShowChart(QWidget* view, const ChartSpec& spec);
// The chart drawn alone at `size`; a null image when the module cannot be loaded.
QImage ChartPicture(const ChartSpec& spec, QSize size);

}  // namespace glimrow::ui
