#pragma once

#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>
#include <chrono>

namespace orvo {

// The window as it looked before a theme change, laid over the redrawn window and faded out:
// a cross-fade of every widget at the cost of one snapshot. Takes no input; deletes itself.
class ThemeFade : public QWidget {
    Q_OBJECT
public:
    ThemeFade(QWidget* over, std::chrono::milliseconds duration);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap m_before;
    QVariantAnimation m_animation;
    qreal m_opacity = 1.0;
};

} // namespace orvo
