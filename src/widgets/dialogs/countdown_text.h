#pragma once

#include "widgets/dialogs/qr_countdown.h"

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

namespace orvo {

class ThemedLabel;

// The line under a payment code: "二维码剩余" + seconds + "秒刷新", ticking once a second while it
// runs; the tick after 0 runs the refresh action.
class CountdownText : public QWidget {
    Q_OBJECT
public:
    explicit CountdownText(QWidget* parent = nullptr);

    void setOnRefresh(std::function<void()> onRefresh) { m_onRefresh = std::move(onRefresh); }
    // Tests shorten the one-second step.
    void setInterval(std::chrono::milliseconds interval) { m_timer.setInterval(interval); }

    // Starts (or restarts) from `startSeconds`; after a refresh from `resetSeconds`.
    void start(int startSeconds, int resetSeconds);
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    int seconds() const { return m_countdown.seconds(); }
    QString text() const;

private:
    void onTick();
    void showSeconds();

    QrCountdown m_countdown;
    QTimer m_timer;
    ThemedLabel* m_label = nullptr;
    std::function<void()> m_onRefresh;
};

} // namespace orvo
