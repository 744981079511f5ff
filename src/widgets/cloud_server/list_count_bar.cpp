#include "widgets/cloud_server/list_count_bar.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"

#include <QBoxLayout>
#include <QLinearGradient>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kShadow = 6;

} // namespace

ListCountBar::ListCountBar(QString suffix, const QString& buttonText, const QIcon& buttonIcon,
                           std::function<void()> onCreate, QWidget* parent)
    : QWidget(parent), m_suffix(std::move(suffix)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8 + kShadow, 16, 8);
    row->setSpacing(16);
    row->addStretch();
    m_count = new ThemedLabel(
        QString(), [] { return ThemeHelper::secondaryTextColor(); }, 14, this);
    row->addWidget(m_count);
    m_create = new AppButton(buttonText, this);
    m_create->setIcon(buttonIcon);
    m_create->setOnPressed(std::move(onCreate));
    row->addWidget(m_create);
    followTheme(this);
    setCount(0, 0);
}

void ListCountBar::setCount(qint64 count, qint64 limit) {
    m_count->setText(QString::number(count) + QStringLiteral(" / ") + QString::number(limit) + m_suffix);
}

QString ListCountBar::countText() const {
    return m_count->text();
}

void ListCountBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient shadow(0, kShadow, 0, 0);
    shadow.setColorAt(0, QColor(0, 0, 0, 30));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(0, 0, width(), kShadow), shadow);
    p.fillRect(QRect(0, kShadow, width(), height() - kShadow), ThemeHelper::backgroundColor());
}

} // namespace orvo
