#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace orvo {

// Tells a widget whether its window (not its own area) is wider than 1200 logical pixels, when it
// is shown and again whenever the window is resized; the launch settings' card pairs stand side
// by side only then.
class WideWindowWatch : public QObject {
public:
    static constexpr int kWideFrom = 1201;

    WideWindowWatch(QWidget* target, std::function<void(bool wide)> onChange);

    bool isWide() const { return m_wide; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();

    QWidget* m_target;
    QPointer<QWidget> m_window;
    std::function<void(bool)> m_onChange;
    bool m_wide = false;
    bool m_known = false;
};

} // namespace orvo
