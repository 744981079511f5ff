#include "widgets/cloud_server/charts/usage_chart_view.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/charts/sample_window.h"
#include "widgets/cloud_server/charts/smooth_curve.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/rect_tooltip.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QValueAxis>
#include <cmath>

namespace orvo {

namespace {

constexpr int kPlotInset = 6;
constexpr int kLabelPixelSize = 10;

QLinearGradient horizontal(const QColor& from, const QColor& to) {
    QLinearGradient g(0, 0, 1, 0);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QLinearGradient vertical(const QColor& from, const QColor& to) {
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QValueAxis* makeAxis(double top, double step) {
    auto* axis = new QValueAxis;
    axis->setRange(0, top);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLineVisible(false);
    axis->setMinorGridLineVisible(false);
    return axis;
}

} // namespace

UsageChartView::UsageChartView(QList<UsageChartLine> lines, int labelStrip, TooltipText tooltip,
                               QWidget* parent)
    : QChartView(parent), m_lines(std::move(lines)), m_baseLabelStrip(labelStrip), m_labelStrip(labelStrip),
      m_tooltipText(std::move(tooltip)), m_tooltip(new RectTooltip(this)) {
    setFixedHeight(kHeight);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::transparent);
    setStyleSheet(QStringLiteral("background: transparent"));
    setRubberBand(QChartView::NoRubberBand);
    setMouseTracking(true);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setMargins(QMargins());
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::SeriesAnimations);
    chart->setAnimationDuration(150);
    chart->setAnimationEasingCurve(QEasingCurve::Linear);

    m_x = makeAxis(SampleWindow::kSize - 1, 5);
    m_x->setLabelsVisible(false);
    m_y = makeAxis(m_top, 20);
    chart->addAxis(m_x, Qt::AlignBottom);
    chart->addAxis(m_y, Qt::AlignLeft);

    const QList<QPointF> zeros = SampleWindow().points();
    for (const UsageChartLine& style : m_lines) {
        auto* edge = new QLineSeries(chart);
        auto* area = new QAreaSeries(edge);
        area->setPen(Qt::NoPen);
        area->setBrush(vertical(style.areaTop, style.areaBottom));
        auto* line = new QLineSeries;
        QPen pen(QBrush(horizontal(style.lineStart, style.lineEnd)), 2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        line->setPen(pen);
        chart->addSeries(area);
        chart->addSeries(line);
        for (QAbstractSeries* s :
             {static_cast<QAbstractSeries*>(area), static_cast<QAbstractSeries*>(line)}) {
            s->attachAxis(m_x);
            s->attachAxis(m_y);
        }
        m_areaEdges << edge;
        m_areas << area;
        m_series << line;
        m_samples << zeros;
    }
    setChart(chart);
    setSamples(m_samples);
    applyTheme();
    followTheme(this, [this] { applyTheme(); });
}

UsageChartView::~UsageChartView() = default;

void UsageChartView::setRange(double top, double step, const QString& labelFormat) {
    m_top = top;
    m_y->setRange(0, top);
    // Fixed ticks from 0 to the top, so both ends carry a label whatever rounding the step has.
    m_y->setTickType(QValueAxis::TicksFixed);
    m_y->setTickCount(int(std::lround(top / step)) + 1);
    m_y->setLabelFormat(labelFormat);
    // The strip widens when the top label would not fit ("5884.8 KB/s"), so no label is cut.
    QString widest = labelFormat;
    const QRegularExpressionMatch number =
        QRegularExpression(QStringLiteral("%\\.(\\d)f")).match(labelFormat);
    if (number.hasMatch())
        widest.replace(number.capturedStart(), number.capturedLength(),
                       QString::number(top, 'f', number.captured(1).toInt()));
    const int needed = QFontMetrics(m_y->labelsFont()).horizontalAdvance(widest) + 8;
    const int strip = std::max(m_baseLabelStrip, needed);
    if (strip != m_labelStrip) {
        m_labelStrip = strip;
        // Before the first layout the chart takes its plot area from the first resize.
        if (testAttribute(Qt::WA_Resized) && isVisible())
            placePlotArea();
    }
}

void UsageChartView::setSamples(const QList<QList<QPointF>>& samples) {
    m_samples = samples;
    for (qsizetype i = 0; i < m_series.size() && i < samples.size(); ++i) {
        const QList<QPointF> curve = smoothCurve(samples[i], kTension, kCurveSteps, 0, m_top);
        m_series[i]->replace(curve);
        m_areaEdges[i]->replace(curve);
    }
}

std::pair<int, int> UsageChartView::sampleAt(QPointF position) const {
    std::pair<int, int> best{-1, -1};
    double bestDistance = kTooltipRadius;
    for (int line = 0; line < int(m_samples.size()); ++line)
        for (int i = 0; i < int(m_samples[line].size()); ++i) {
            const QPointF at = mapFromScene(chart()->mapToPosition(m_samples[line][i], m_series[line]));
            const double distance = std::hypot(at.x() - position.x(), at.y() - position.y());
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = {line, i};
            }
        }
    return best;
}

void UsageChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    placePlotArea();
}

void UsageChartView::mouseMoveEvent(QMouseEvent* event) {
    const auto [line, index] = sampleAt(event->position());
    if (line < 0) {
        m_tooltip->hide();
        return;
    }
    const QPointF at = mapFromScene(chart()->mapToPosition(m_samples[line][index], m_series[line]));
    const QRect anchor(at.toPoint() - QPoint(4, 4), QSize(8, 8));
    m_tooltip->showFor(anchor,
                       m_tooltipText ? m_tooltipText(line, index, m_samples[line][index].y()) : QString());
}

void UsageChartView::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    m_tooltip->hide();
}

// No zooming, panning or selecting: pointing only shows the tooltip.
void UsageChartView::mousePressEvent(QMouseEvent* event) {
    event->ignore();
}

void UsageChartView::mouseReleaseEvent(QMouseEvent* event) {
    event->ignore();
}

void UsageChartView::wheelEvent(QWheelEvent* event) {
    QWidget::wheelEvent(event);
}

void UsageChartView::applyTheme() {
    QFont labels = font();
    labels.setPixelSize(kLabelPixelSize);
    m_y->setLabelsFont(labels);
    m_y->setLabelsColor(ThemeHelper::secondaryTextColor());
    const QPen grid(ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.2), 1);
    m_x->setGridLinePen(grid);
    m_y->setGridLinePen(grid);
}

void UsageChartView::placePlotArea() {
    chart()->resize(size());
    chart()->setPlotArea(QRectF(m_labelStrip, kPlotInset, std::max(0, width() - m_labelStrip - kPlotInset),
                                std::max(0, height() - 2 * kPlotInset)));
}

} // namespace orvo
