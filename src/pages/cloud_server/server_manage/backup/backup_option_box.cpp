#include "pages/cloud_server/server_manage/backup/backup_option_box.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

BackupOptionBox::BackupOptionBox(const QString& title, const QString& help, QWidget* control, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(new ThemedLabel(
        title, [] { return ThemeHelper::textColor(); }, 14, this, QFont::Medium));
    auto* helpLabel = new ThemedLabel(
        help, [] { return ThemeHelper::secondaryTextColor(); }, 12, this);
    helpLabel->setWordWrap(true);
    texts->addWidget(helpLabel);
    row->addLayout(texts, 1);
    control->setParent(this);
    row->addWidget(control, 0, Qt::AlignVCenter);
    followTheme(this);
}

void BackupOptionBox::setOnTap(std::function<void()> onTap) {
    m_onTap = std::move(onTap);
    setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void BackupOptionBox::tap() {
    if (m_onTap && isEnabled())
        m_onTap();
}

void BackupOptionBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.7));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void BackupOptionBox::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(m_onTap && event->button() == Qt::LeftButton);
}

void BackupOptionBox::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

} // namespace orvo
