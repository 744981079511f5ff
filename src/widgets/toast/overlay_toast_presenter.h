#pragma once

#include "foundation/toast_presenter.h"
#include "widgets/toast/toast_timings.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace orvo {

class AppContext;
class OverlayHost;
class ToastWidget;

// Shows toasts in the toast layer of an overlay host: bottom right, the newest at the bottom,
// each older one 61 px higher whatever its height. Each toast keeps its own display time; when
// one leaves, the ones above move down at once.
class OverlayToastPresenter final : public QObject, public ToastPresenter {
    Q_OBJECT
public:
    static constexpr int kFirstBottom = 16;
    static constexpr int kStep = 61;

    explicit OverlayToastPresenter(OverlayHost& host, ToastTimings timings = {});
    ~OverlayToastPresenter() override;

    // Registers a presenter over `host` as the ToastPresenter of `context`.
    static OverlayToastPresenter& installIn(AppContext& context, OverlayHost& host,
                                            ToastTimings timings = {});

    void show(ToastKind kind, const QString& text) override;

    // The toasts now shown (sliding ones included), newest first.
    QList<ToastWidget*> toasts() const;
    void setTimings(ToastTimings timings) { m_timings = timings; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updatePositions();
    void remove(ToastWidget* toast);

    QPointer<OverlayHost> m_host;
    ToastTimings m_timings;
    QList<QPointer<ToastWidget>> m_toasts; // newest first
};

} // namespace orvo
