#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace orvo {

// Calls `painted` once, as soon as the first paint pass that draws any part of `root` has ended
// (its frame flushed), ahead of work queued meanwhile. Watched application-wide: a widget covered
// by opaque children gets no paint event of its own. Owned by `root`.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& root, std::function<void()> painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    QWidget* m_root;
    std::function<void()> m_painted;
};

} // namespace orvo
