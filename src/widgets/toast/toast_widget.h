#pragma once

#include "foundation/toast_presenter.h"
#include "widgets/toast/toast_timings.h"

#include <QStringList>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

namespace orvo {

// One toast: a coloured box with a white icon and at most two lines of white text, placed
// 16 px from the right edge of its layer at a bottom offset. Slides in from the right and fades
// in, stays, then slides and fades out. Takes no pointer input.
class ToastWidget : public QWidget {
    Q_OBJECT
public:
    ToastWidget(ToastKind kind, const QString& text, ToastTimings timings, QWidget* layer);

    ToastKind kind() const { return m_kind; }
    const QString& text() const { return m_text; }
    qreal bottomOffset() const { return m_bottom; }
    void setBottomOffset(qreal bottom);
    // The box in layer coordinates at its resting place (without the slide).
    QRect boxGeometry() const;
    bool isLeaving() const { return m_leaving; }
    // 0 hidden .. 1 shown.
    qreal progress() const { return m_progress; }

    // Slides in and starts the display time.
    void start();
    // Places the toast again (its layer changed size).
    void relayout();

    static QColor background(ToastKind kind);

signals:
    // The slide out has ended; the toast may go.
    void gone(ToastWidget* toast);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void leave();
    void layoutText();
    void paintIcon(QPainter& p, const QRectF& box) const;

    ToastKind m_kind;
    QString m_text;
    ToastTimings m_timings;
    QStringList m_lines;
    QSize m_boxSize;
    qreal m_bottom = 16;
    qreal m_progress = 0.0;
    bool m_leaving = false;
    QVariantAnimation m_animation;
    QTimer m_displayTimer;
};

} // namespace orvo
