// The chart module's entry points, looked up by name when the module is loaded (ui/chart.cpp).
#pragma once

#include <QImage>

class QWidget;

namespace glimrow::ui {
struct ChartSpec;
}

extern "C" {
// A chart view under `parent`.
using GlimrowChartView = QWidget* (*)(QWidget* parent);
// Shows `spec` in a view made by the module, deleting the chart it showed.
using GlimrowChartShow = void (*)(QWidget* view, const glimrow::ui::ChartSpec& spec);
// `spec` drawn alone, width x height.
using GlimrowChartPicture = QImage (*)(const glimrow::ui::ChartSpec& spec, int width, int height);
}

#define GLIMROW_CHART_VIEW "glimrow_chart_view"
#define GLIMROW_CHART_SHOW "glimrow_chart_show"
#define GLIMROW_CHART_PICTURE "glimrow_chart_picture"
