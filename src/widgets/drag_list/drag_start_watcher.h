#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWidget;

namespace orvo {

// Starts drags from anywhere in a widget tree without taking clicks from it: watches the presses
// and moves of `root` and its descendants (except the subtrees `skip` names, which drag on their
// own) and calls `start` once a pressed pointer has moved the drag distance. The move that starts
// the drag is kept from the widget under the pointer.
class DragStartWatcher : public QObject {
public:
    DragStartWatcher(QWidget* root, std::function<bool(QWidget*)> skip,
                     std::function<void(const QPoint& pressInRoot)> start);

    void setEnabled(bool enabled) { m_enabled = enabled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* widget);

    QPointer<QWidget> m_root;
    std::function<bool(QWidget*)> m_skip;
    std::function<void(const QPoint&)> m_start;
    bool m_enabled = true;
    bool m_armed = false;
    QPoint m_pressGlobal;
};

} // namespace orvo
