#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QAbstractScrollArea;
class QWidget;

namespace orvo {

// Pull-to-refresh for a scroll area: an over-scroll at the top (the wheel turned on past the
// top, or a press dragged downwards while at the top) beyond a small threshold asks once for a
// refresh; the next pull needs a new gesture. While the host reports refreshing, a small
// spinner sits at the top of the area and pulls are ignored.
class PullToRefresh : public QObject {
    Q_OBJECT
public:
    static constexpr int kWheelThreshold = 240; // eighths of a degree: two notches past the top
    static constexpr int kDragThreshold = 48;   // pixels
    // Wheel events further apart than this belong to different gestures.
    static constexpr int kGestureGapMs = 400;

    // `stroke`: of the spinner's arc.
    explicit PullToRefresh(QAbstractScrollArea* area, qreal stroke = 2.5);

    void setRefreshing(bool refreshing);
    bool isRefreshing() const { return m_refreshing; }
    // The spinner shown while refreshing.
    QWidget* indicator() const { return m_indicator; }

signals:
    void refreshRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool atTop() const;
    void pulled();
    void placeIndicator();

    QPointer<QAbstractScrollArea> m_area;
    QWidget* m_indicator;
    bool m_refreshing = false;
    // The wheel gesture: what it has turned past the top, whether it asked, when it last moved.
    int m_wheelPull = 0;
    bool m_wheelAsked = false;
    quint64 m_lastWheel = 0;
    bool m_hasWheeled = false;
    // The drag gesture.
    bool m_dragging = false;
    bool m_dragAsked = false;
    QPoint m_dragStart;
};

} // namespace orvo
