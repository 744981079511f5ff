#include "foundation/toast_presenter.h"

#include "foundation/diag.h"

namespace orvo {

void DiagToastPresenter::show(ToastKind kind, const QString& text) {
    static const char* const names[] = {"success", "error", "warning", "info"};
    diag(QStringLiteral("toast %1: %2").arg(QLatin1String(names[static_cast<int>(kind)]), text));
}

} // namespace orvo
