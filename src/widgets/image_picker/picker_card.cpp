#include "widgets/image_picker/picker_card.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/image_picker/texts.h"
#include "widgets/kit_drawing/line_icon_button.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/custom_tooltip.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kRadius = 12;
constexpr int kTitlePixelSize = 18;

} // namespace

PickerCard::PickerCard(const QString& title, bool closeButton, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    m_title = new QLabel(title, this);
    QFont f = m_title->font();
    f.setPixelSize(kTitlePixelSize);
    f.setBold(true);
    m_title->setFont(f);
    header->addWidget(m_title, 1);
    if (closeButton) {
        auto* close = new LineIconButton(LineIcon::Close, 28, 18, this);
        close->setColor([] { return ThemeHelper::textColor(); });
        m_close = close;
        header->addWidget(
            new CustomTooltip(m_close, image_picker_texts::kClose, {false, QPoint(0, 16)}, this));
        connect(m_close, &QAbstractButton::clicked, this, &PickerCard::closeRequested);
    }
    column->addLayout(header);
    m_content = new QVBoxLayout;
    m_content->setSpacing(12);
    column->addLayout(m_content, 1);
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, qOverload<>(&QWidget::update));
}

bool PickerCard::closeLayer(const QVariant& result) {
    return OverlayHost::closeEnclosingModal(this, result);
}

bool PickerCard::isOpen() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* layer = qobject_cast<ModalLayer*>(w))
            return !layer->isClosing();
    return false;
}

void PickerCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace orvo
