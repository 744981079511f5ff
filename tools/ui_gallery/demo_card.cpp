#include "demo_card.h"

#include "heading.h"
#include "theme/theme_helper.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace orvo::gallery {

DemoCard::DemoCard(const QString& title, const QString& text, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(14);
    QLabel* heading = makeHeading(title, 18, this);
    auto* body = new QLabel(text, this);
    body->setWordWrap(true);
    body->setFixedWidth(400);
    auto* field = new QLineEdit(this);
    field->setPlaceholderText(QStringLiteral("焦点在这里；Esc 关闭（若允许）"));
    layout->addWidget(heading);
    layout->addWidget(body);
    layout->addWidget(field);

    auto* buttons = new QHBoxLayout;
    auto* nested = new QPushButton(QStringLiteral("再开一层"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    auto* confirm = new QPushButton(QStringLiteral("确定"), this);
    buttons->addWidget(nested);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, [this] { OverlayHost::closeEnclosingModal(this, false); });
    connect(confirm, &QPushButton::clicked, this, [this] { OverlayHost::closeEnclosingModal(this, true); });
    connect(nested, &QPushButton::clicked, this, [this] {
        OverlayHost* host = OverlayHost::of(this);
        if (!host)
            return;
        QWidget* lower = this;
        auto* upper = new DemoCard(QStringLiteral("第二层"),
                                   QStringLiteral("关闭下层只移除下面那一层（按身份移除），这一层留下。"));
        auto* closeLower = new QPushButton(QStringLiteral("关闭下层"), upper);
        upper->layout()->addWidget(closeLower);
        QPointer<QWidget> lowerGuard(lower);
        connect(closeLower, &QPushButton::clicked, upper, [host, lowerGuard] {
            if (lowerGuard)
                host->closeModal(lowerGuard, QStringLiteral("closed from above"));
        });
        host->openModal(upper);
    });
}

void DemoCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()), 12, 12);
}

} // namespace orvo::gallery
