#pragma once

#include "widgets/form/tinted_icon.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

namespace orvo {

class CustomTooltip;

// A round icon button of a list card: the icon in its colour on a faint disc (10 % of the disc
// colour). Busy, a small spinner in its colour stands in its place and clicks do nothing.
class CircleIconButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 48;

    CircleIconButton(const QIcon& icon, QColor color, std::function<void()> action,
                     QWidget* parent = nullptr);

    // The disc's colour when it is not the icon's.
    void setDiscColor(const QColor& color);
    void setIcon(const QIcon& icon);
    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);
    void click();
    // The button wrapped in its hint: the widget to place.
    CustomTooltip* withTooltip(const QString& message);

    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    TintedIcon m_icon;
    QColor m_color;
    QColor m_disc;
    std::function<void()> m_action;
    bool m_busy = false;
    int m_spinTimer = 0;
    int m_angle = 0;
};

} // namespace orvo
