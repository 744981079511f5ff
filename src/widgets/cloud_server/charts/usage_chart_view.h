#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <functional>

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace orvo {

class RectTooltip;

// One line of a resource chart: the line shaded from `lineStart` to `lineEnd` (left to right), the
// area under it from `areaTop` to `areaBottom` (top to bottom).
struct UsageChartLine {
    QColor lineStart;
    QColor lineEnd;
    QColor areaTop;
    QColor areaBottom;
};

// The chart of a resource card: x from 0 to 19, y from 0 to a given top, grid lines every 5
// points and every given step in the divider colour, labels on the left only in a strip of the
// given width (wider where the top label needs it), no legend, zoom or pan. Each line is a curve through its
// 20 samples with the area below it filled; a change of the samples animates over 150 ms. Pointing within 10
// px of a sample shows the tooltip text for it.
class UsageChartView : public QChartView {
    Q_OBJECT
public:
    static constexpr double kTension = 0.35;
    static constexpr int kCurveSteps = 8;
    static constexpr int kTooltipRadius = 10;
    static constexpr int kHeight = 160;

    // `tooltip` answers the text for sample `index` of line `line`.
    using TooltipText = std::function<QString(int line, int index, double y)>;

    UsageChartView(QList<UsageChartLine> lines, int labelStrip, TooltipText tooltip,
                   QWidget* parent = nullptr);
    ~UsageChartView() override;

    // The y range 0 … top, a grid line and a label every `step`, each label the value in
    // `labelFormat` (printf style, e.g. "%.0f%").
    void setRange(double top, double step, const QString& labelFormat);
    // The samples of each line (20 points each), replacing the shown ones in one call per series.
    void setSamples(const QList<QList<QPointF>>& samples);

    double top() const { return m_top; }
    const QList<QList<QPointF>>& samples() const { return m_samples; }
    QLineSeries* lineSeries(int line) const { return m_series.value(line); }
    QValueAxis* yAxis() const { return m_y; }
    int labelStrip() const { return m_labelStrip; }
    RectTooltip* tooltip() const { return m_tooltip; }
    // The sample nearest to `position` (view coordinates) within 10 px, as (line, index), or
    // (-1, -1).
    std::pair<int, int> sampleAt(QPointF position) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyTheme();
    void placePlotArea();

    QList<UsageChartLine> m_lines;
    int m_baseLabelStrip;
    int m_labelStrip;
    TooltipText m_tooltipText;
    QList<QLineSeries*> m_series;    // the visible lines
    QList<QLineSeries*> m_areaEdges; // the upper edge of each area (not shown itself)
    QList<QAreaSeries*> m_areas;
    QValueAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    RectTooltip* m_tooltip = nullptr;
    QList<QList<QPointF>> m_samples;
    double m_top = 100;
};

} // namespace orvo
