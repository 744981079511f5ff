#include "widgets/popup/custom_context_menu.h"

#include "foundation/diag.h"
#include "foundation/notifier.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/overlay_for.h"
#include "widgets/popup/popup_placement.h"
#include "widgets/popup/texts.h"

#include <QPointer>

namespace orvo {

namespace {

constexpr std::chrono::milliseconds kOpen{150};
constexpr std::chrono::milliseconds kClose{75};

} // namespace

QCoro::Task<QVariant> showCustomContextMenu(ContextMenuBuilder builder, QWidget* context, QPoint globalPos,
                                            ContextMenuOptions options) {
    OverlayHost* host = overlayFor(context);
    if (!host) {
        diag(popup_texts::kNoOverlay);
        co_return QVariant();
    }
    auto* menu = new ContextMenuPanel(options.width);
    if (builder) {
        builder(*menu);
        for (Notifier* notifier : options.rebuildOn)
            if (notifier)
                QObject::connect(notifier, &Notifier::changed, menu, [menu, builder] {
                    menu->clear();
                    builder(*menu);
                });
    }

    ModalOptions modal;
    modal.barrierDismissible = true;
    modal.barrierColor = Qt::transparent;
    modal.onDismiss = std::move(options.onDismiss);
    modal.openDuration = kOpen;
    modal.closeDuration = kClose;
    // The card's box (inside its shadow) starts at the pointer.
    const QPoint pointer = host->mapFromGlobal(globalPos);
    modal.placeCard = [pointer](const QRect& area, const QSize& hint) {
        const int m = ContextMenuPanel::shadowMargin();
        const QSize box = hint - QSize(2 * m, 2 * m);
        return placeContextMenu(pointer, box, area).adjusted(-m, -m, m, m);
    };
    QCoro::Task<QVariant> shown = host->showModal(menu, std::move(modal));
    co_return co_await std::move(shown);
}

} // namespace orvo
