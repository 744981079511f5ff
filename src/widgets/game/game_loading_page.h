#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace orvo {

class JoinProgress;

// The card of a join's progress overlay: a spinner with the step text, the percentage, a bar and
// "取消加载". While the progress is 0 the percentage and the bar follow an animation rising to 92 %
// over 2 s, so a join that waits on its first step still moves.
class GameLoadingPage : public QWidget {
    Q_OBJECT
public:
    GameLoadingPage(const JoinProgress& progress, QWidget* parent = nullptr);

    // What the percentage and the bar show: the progress when above 0, else the animation's value.
    double shownProgress() const;
    // The whole part of the shown progress × 100 followed by "%".
    QString percentText() const;
    const QString& message() const { return m_message; }
    QWidget* cancelButton() const { return m_cancel; }

    QSize sizeHint() const override;

signals:
    void cancelRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect barRect() const;

    QString m_message;
    double m_progress = 0.0;
    QVariantAnimation m_rise;
    QVariantAnimation m_spin;
    QWidget* m_cancel = nullptr;
};

} // namespace orvo
