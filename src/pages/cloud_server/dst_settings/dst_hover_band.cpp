#include "pages/cloud_server/dst_settings/dst_hover_band.h"

#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_palette.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/popup/custom_tooltip.h"

#include <QHBoxLayout>
#include <QPainter>

namespace orvo {

namespace {

// A row's label: gold, bold, over a dark shadow.
class RowLabel : public QWidget {
public:
    RowLabel(QString text, QWidget* parent) : QWidget(parent), m_text(std::move(text)) {
        setFixedSize(QFontMetrics(font()).horizontalAdvance(m_text) + 2, QFontMetrics(font()).height() + 2);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    static QFont font() { return dst::dstFont(14, QFont::Bold, 0); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        dst::drawShadowedText(p, QRectF(rect()).adjusted(0, 0, 0, -1), Qt::AlignLeft | Qt::AlignVCenter,
                              m_text, dst::kGold, QColor(0, 0, 0, 160));
    }

private:
    QString m_text;
};

} // namespace

DstHoverBand::DstHoverBand(QWidget* parent) : QWidget(parent) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 14, 0, 14);
    outer->addStretch(1);
    auto* content = new QWidget(this);
    content->setFixedWidth(kLineWidth);
    m_line = new QHBoxLayout(content);
    m_line->setContentsMargins(0, 0, 0, 0);
    m_line->setSpacing(0);
    outer->addWidget(content);
    outer->addStretch(1);
    setMaximumWidth(kLineWidth + 2 * kSideRoom);
    setMinimumWidth(kLineWidth + 32);
}

QSize DstHoverBand::sizeHint() const {
    return QSize(kLineWidth + 2 * kSideRoom, QWidget::sizeHint().height());
}

void DstHoverBand::addLead(const QString& title, const QString& desc) {
    QWidget* content = m_line->parentWidget();
    if (!desc.isEmpty()) {
        auto* icon =
            new DialogIcon(DialogIcon::questionIcon(), 16, [] { return dst::dstAlpha(dst::kGold, 0.7); });
        CustomTooltipOptions options;
        options.preferBelow = false;
        options.offset = QPoint(0, 16);
        m_line->addWidget(new CustomTooltip(icon, desc, options, content), 0, Qt::AlignVCenter);
        m_line->addSpacing(8);
        m_help = true;
    }
    m_line->addWidget(new RowLabel(title + QStringLiteral(":"), content), 0, Qt::AlignVCenter);
    m_line->addSpacing(12);
}

void DstHoverBand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, m_hovered ? 89 : 51));
    p.drawRoundedRect(QRectF(rect()), 20, 20);
}

void DstHoverBand::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void DstHoverBand::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

} // namespace orvo
