// The chart module: draws a ChartSpec with Qt Charts. Built as glimrow-charts.so and loaded by the game the
// first time a chart is shown, so that Qt Charts (and the OpenGL libraries it brings) stay out of start-up.
// It knows nothing of the game: every word and number comes in the ChartSpec.
#include "charts/chart_module.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLegend>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "ui/chart.h"

namespace {

using glimrow::ui::ChartSpec;

QChart* Build(const ChartSpec& spec, QWidget* tipsOver) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setFont(spec.font);
    chart->legend()->setFont(spec.font);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    if (!spec.title.isEmpty()) {
        QFont bold = spec.font;
        bold.setBold(true);
        chart->setTitleFont(bold);
        chart->setTitle(spec.title);
    }

    auto* xAxis = new QCategoryAxis;
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    xAxis->setLabelsFont(spec.font);
    xAxis->setStartValue(spec.xFirst);
    for (const auto& [label, at] : spec.xMarks) xAxis->append(label, at);
    xAxis->setRange(spec.xFirst, spec.xLast);
    auto* yAxis = new QValueAxis;
    yAxis->setLabelFormat("%d");
    yAxis->setLabelsFont(spec.font);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(xAxis), static_cast<QAbstractAxis*>(yAxis)}) {
        axis->setTitleFont(spec.font);
    }
    if (!spec.xTitle.isEmpty()) xAxis->setTitleText(spec.xTitle);
    if (!spec.yTitle.isEmpty()) yAxis->setTitleText(spec.yTitle);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);

    for (std::size_t i = 0; i < spec.lines.size(); ++i) {
        const ChartSpec::Line& l = spec.lines[i];
        auto* line = new QLineSeries;
        line->setName(l.name);
        QPen pen(l.colour);
        pen.setWidth(3);
        line->setPen(pen);
        line->setPointsVisible(l.points.size() < 2);
        for (const QPointF& p : l.points) line->append(p);
        chart->addSeries(line);
        line->attachAxis(xAxis);
        line->attachAxis(yAxis);
        if (!spec.tip || tipsOver == nullptr) continue;
        QObject::connect(line, &QLineSeries::hovered, tipsOver,
                         [tip = spec.tip, i, line, tipsOver](const QPointF& at, bool state) {
                             if (!state || line->count() == 0) {
                                 QToolTip::hideText();
                                 return;
                             }
                             // The point nearest the mouse, as drawn.
                             int index = 0;
                             for (int k = 1; k < line->count(); ++k) {
                                 if (std::abs(line->at(k).x() - at.x()) < std::abs(line->at(index).x() - at.x())) {
                                     index = k;
                                 }
                             }
                             const QString text = tip(static_cast<int>(i), index);
                             if (!text.isEmpty()) QToolTip::showText(QCursor::pos(), text, tipsOver);
                         });
    }
    yAxis->setRange(spec.yLow, spec.yHigh);
    yAxis->applyNiceNumbers();
    // Whole numbers only: a short range gets one tick per unit rather than labels that repeat.
    if (yAxis->max() - yAxis->min() < 4) {
        yAxis->setRange(yAxis->min(), yAxis->min() + 4);
        yAxis->setTickCount(5);
    }
    return chart;
}

}  // namespace

extern "C" {

Q_DECL_EXPORT QWidget* glimrow_chart_view(QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

Q_DECL_EXPORT void glimrow_chart_show(QWidget* view, const ChartSpec& spec) {
    auto* chartView = qobject_cast<QChartView*>(view);
    if (chartView == nullptr) return;
    QChart* old = chartView->chart();
    chartView->setChart(Build(spec, chartView));
    delete old;
}

Q_DECL_EXPORT QImage glimrow_chart_picture(const ChartSpec& spec, int width, int height) {
    QChartView view(Build(spec, nullptr));
    view.setRenderHint(QPainter::Antialiasing);
    view.setFont(spec.font);
    view.resize(width, height);
    return view.grab().toImage();
}
}

// The entry points are what the loader looks up; their types are the ones it calls them by.
static_assert(std::is_same_v<decltype(&glimrow_chart_view), GlimrowChartView>);
static_assert(std::is_same_v<decltype(&glimrow_chart_show), GlimrowChartShow>);
static_assert(std::is_same_v<decltype(&glimrow_chart_picture), GlimrowChartPicture>);
