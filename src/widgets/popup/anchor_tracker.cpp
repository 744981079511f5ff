#include "widgets/popup/anchor_tracker.h"

#include <QEvent>

namespace orvo {

AnchorTracker::AnchorTracker(QWidget* anchor, QObject* parent) : QObject(parent), m_anchor(anchor) {
    watchChain();
}

AnchorTracker::~AnchorTracker() {
    unwatchChain();
}

QRect AnchorTracker::anchorRectIn(const QWidget* target) const {
    if (!m_anchor || !target)
        return {};
    if (m_anchor->window() == target->window())
        return QRect(m_anchor->mapTo(target->window(), QPoint(0, 0)) -
                         target->mapTo(target->window(), QPoint(0, 0)),
                     m_anchor->size());
    return QRect(target->mapFromGlobal(m_anchor->mapToGlobal(QPoint(0, 0))), m_anchor->size());
}

bool AnchorTracker::anchorOnScreen() const {
    if (!m_anchor || !m_anchor->isVisible())
        return false;
    QRect visible = m_anchor->rect();
    for (const QWidget* w = m_anchor; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        visible.translate(w->pos());
        visible &= w->parentWidget()->rect();
        if (visible.isEmpty())
            return false;
    }
    return !visible.isEmpty();
}

void AnchorTracker::watchChain() {
    for (QWidget* w = m_anchor; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        w->installEventFilter(this);
        m_chain.append(w);
    }
}

void AnchorTracker::unwatchChain() {
    for (const auto& w : m_chain)
        if (w)
            w->removeEventFilter(this);
    m_chain.clear();
}

bool AnchorTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ParentChange:
        unwatchChain();
        watchChain();
        emit moved();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        emit moved();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvo
