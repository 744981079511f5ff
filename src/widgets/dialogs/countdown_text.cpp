#include "widgets/dialogs/countdown_text.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/texts.h"
#include "widgets/dialogs/themed_label.h"

#include <QVBoxLayout>

namespace orvo {

namespace t = payment_texts;

CountdownText::CountdownText(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new ThemedLabel(QString(), &ThemeHelper::secondaryTextColor, 12, this);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
    m_timer.setInterval(std::chrono::seconds(1));
    connect(&m_timer, &QTimer::timeout, this, &CountdownText::onTick);
    showSeconds();
}

void CountdownText::start(int startSeconds, int resetSeconds) {
    m_countdown.start(startSeconds, resetSeconds);
    showSeconds();
    m_timer.start();
}

void CountdownText::stop() {
    m_timer.stop();
}

QString CountdownText::text() const {
    return m_label->text();
}

void CountdownText::onTick() {
    const bool refresh = m_countdown.tick();
    showSeconds();
    if (refresh && m_onRefresh)
        m_onRefresh(); // may stop or restart this line
}

void CountdownText::showSeconds() {
    m_label->setText(t::kCountdownBefore + QString::number(m_countdown.seconds()) + t::kCountdownAfter);
}

} // namespace orvo
