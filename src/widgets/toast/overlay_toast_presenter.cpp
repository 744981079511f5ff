#include "widgets/toast/overlay_toast_presenter.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "widgets/overlay/live_pointers.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast/texts.h"
#include "widgets/toast/toast_widget.h"

#include <QEvent>

namespace orvo {

OverlayToastPresenter::OverlayToastPresenter(OverlayHost& host, ToastTimings timings)
    : m_host(&host), m_timings(timings) {
    host.toastLayer()->installEventFilter(this);
}

OverlayToastPresenter::~OverlayToastPresenter() {
    for (ToastWidget* toast : toasts())
        toast->deleteLater();
}

OverlayToastPresenter& OverlayToastPresenter::installIn(AppContext& context, OverlayHost& host,
                                                        ToastTimings timings) {
    return context.provide<ToastPresenter>(std::make_unique<OverlayToastPresenter>(host, timings));
}

void OverlayToastPresenter::show(ToastKind kind, const QString& text) {
    if (!m_host) {
        diag(toast_texts::kNotInitialised);
        return;
    }
    auto* toast = new ToastWidget(kind, text, m_timings, m_host->toastLayer());
    toast->setBottomOffset(kFirstBottom);
    connect(toast, &ToastWidget::gone, this, &OverlayToastPresenter::remove);
    m_toasts.prepend(toast);
    toast->start();
    updatePositions();
}

QList<ToastWidget*> OverlayToastPresenter::toasts() const {
    return livePointers(m_toasts);
}

void OverlayToastPresenter::updatePositions() {
    m_toasts.removeAll(QPointer<ToastWidget>());
    for (int i = 0; i < m_toasts.size(); ++i) {
        const qreal target = kFirstBottom + kStep * i;
        if (m_toasts[i]->bottomOffset() != target)
            m_toasts[i]->setBottomOffset(target); // a jump, not animated
    }
}

void OverlayToastPresenter::remove(ToastWidget* toast) {
    if (!m_toasts.removeAll(QPointer<ToastWidget>(toast)))
        return;
    toast->hide();
    toast->deleteLater();
    updatePositions();
}

bool OverlayToastPresenter::eventFilter(QObject* watched, QEvent* event) {
    if (m_host && watched == m_host->toastLayer() && event->type() == QEvent::Resize) {
        for (ToastWidget* toast : toasts())
            toast->relayout();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvo
