#include "widgets/flow_dialog_card.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace orvo {

namespace {
constexpr int kRadius = 12;
constexpr int kShadow = 8; // room around the card for its shadow
constexpr int kPadding = 24;
} // namespace

FlowDialogCard::FlowDialogCard(int contentWidth, QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kShadow + kPadding, kShadow + kPadding, kShadow + kPadding, kShadow + kPadding);
    m_content = new QVBoxLayout();
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(12);
    outer->addLayout(m_content);
    setFixedWidth(contentWidth + 2 * (kShadow + kPadding));
    if (AppContext::hasCurrent())
        if (auto* theme = AppContext::current().find<ThemeProvider>())
            connect(theme, &ThemeProvider::changed, this, qOverload<>(&QWidget::update));
}

void FlowDialogCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadow, kShadow, -kShadow, -kShadow);
    // A few widening rings of falling opacity make the soft shadow.
    for (int i = kShadow; i > 0; i -= 2) {
        QPainterPath ring;
        ring.addRoundedRect(card.adjusted(-i, -i + 2, i, i + 2), kRadius + i, kRadius + i);
        p.fillPath(ring, ThemeHelper::withOpacity(Qt::black, 0.04));
    }
    QPainterPath path;
    path.addRoundedRect(card, kRadius, kRadius);
    p.fillPath(path, ThemeHelper::cardColor());
}

} // namespace orvo
