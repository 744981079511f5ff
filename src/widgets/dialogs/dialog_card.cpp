#include "widgets/dialogs/dialog_card.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/dialogs/texts.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

DialogCard::DialogCard(qreal radius, QWidget* parent) : QWidget(parent), m_radius(radius) {
    setAttribute(Qt::WA_StyledBackground, false);
    if (AppContext::hasCurrent()) {
        if (auto* theme = AppContext::current().find<ThemeProvider>())
            connect(theme, &ThemeProvider::changed, this, qOverload<>(&QWidget::update));
    }
}

OverlayHost* DialogCard::hostFor(QWidget* context, const QString& what) {
    OverlayHost* host = context ? OverlayHost::of(context) : nullptr;
    if (!host)
        host = OverlayHost::current();
    if (!host)
        diag(dialog_texts::kNoOverlay + what);
    return host;
}

ModalLayer* DialogCard::layer() const {
    return qobject_cast<ModalLayer*>(parentWidget());
}

bool DialogCard::isOpen() const {
    ModalLayer* own = layer();
    return own && !own->isClosing();
}

bool DialogCard::closeWith(const QVariant& result) {
    return isOpen() && OverlayHost::closeEnclosingModal(this, result);
}

void DialogCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    p.fillPath(shape, ThemeHelper::cardColor());
    if (m_outlined) {
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.drawPath(outline);
    }
}

void DialogCard::setOutlined(bool outlined) {
    m_outlined = outlined;
    update();
}

} // namespace orvo
