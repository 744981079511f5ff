#include "pages/cloud_server/server_manage/server_info_card.h"

#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_manage/resource_usage_info.h"
#include "pages/cloud_server/server_manage/server_status_chip.h"
#include "pages/cloud_server/server_manage/texts.h"
#include "services/clipboard_text.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/cloud_server/resource_progress_bar.h"
#include "widgets/cloud_server/server_buttons.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QStackedLayout>

namespace orvo {

namespace t = server_manage_texts;

namespace {

// The address: underlined, a click copies it.
class AddressLabel : public ThemedLabel {
public:
    AddressLabel(std::function<void()> onClick, QWidget* parent)
        : ThemedLabel(QString(), &ThemeHelper::textColor, 12, parent), m_onClick(std::move(onClick)) {
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

ServerInfoCard::ServerInfoCard(const QString& serverId, QWidget* parent)
    : CardBox(12, Edge::None, parent), m_serverId(serverId) {
    setObjectName(QStringLiteral("ServerInfoCard"));
    setFixedHeight(kHeight);
    m_stack = new QStackedLayout(this);

    auto* unavailable = new ThemedLabel(t::kServerDataUnavailable, &ThemeHelper::errorColor, 14, this);
    unavailable->setObjectName(QStringLiteral("unavailable"));
    unavailable->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(unavailable);

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(12);
    m_statusRow = new QHBoxLayout;
    m_statusRow->setSpacing(6);
    m_statusRow->addWidget(new ThemedLabel(t::kServerStatusLabel, &ThemeHelper::textColor, 13, content));
    m_chip = new ServerStatusChip(PopupDirection::Right, QPoint(380, 150), content);
    m_statusRow->addWidget(m_chip);
    m_statusRow->addStretch(1);
    column->addLayout(m_statusRow);
    column->addSpacing(6);
    addInfoRow(column, t::kInfoServerName);
    m_address = new AddressLabel([this] { copyAddress(); }, content);
    CustomTooltipOptions above;
    above.offset = QPoint(0, 8);
    addInfoRow(column, t::kInfoServerAddress,
               new CustomTooltip(m_address, cloud_server_widget_texts::kClickToCopy, above, content));
    m_values.append({t::kInfoServerAddress, m_address});
    addInfoRow(column, t::kInfoExpireTime);
    addInfoRow(column, t::kInfoUptime);
    const QString usageLabels[3] = {t::kInfoCpu, t::kInfoMemory, t::kInfoDisk};
    for (int i = 0; i < 3; ++i) {
        auto* usage = new QWidget(content);
        auto* row = new QHBoxLayout(usage);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        m_usage[i] = new ThemedLabel(QString(), &ThemeHelper::textColor, 12, usage);
        m_bars[i] = new ResourceProgressBar(0, usage);
        row->addWidget(m_usage[i]);
        row->addWidget(m_bars[i], 0, Qt::AlignVCenter);
        m_tips[i] = new CustomTooltip(usage, QString(), above, content);
        addInfoRow(column, usageLabels[i], m_tips[i]);
        m_values.append({usageLabels[i], m_usage[i]});
    }
    column->addStretch(1);
    m_stack->addWidget(content);
    setServer(nullptr);
}

QLabel* ServerInfoCard::addInfoRow(QVBoxLayout* column, const QString& label, QWidget* valueWidget) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* name = new ThemedLabel(label, &ThemeHelper::secondaryTextColor, 12, this);
    row->addWidget(name);
    row->addStretch(1);
    QLabel* value = nullptr;
    if (!valueWidget) {
        value = new ThemedLabel(QString(), &ThemeHelper::textColor, 12, this);
        value->setTextFormat(Qt::PlainText);
        valueWidget = value;
        m_values.append({label, value});
    }
    row->addWidget(valueWidget);
    column->addLayout(row);
    return value;
}

void ServerInfoCard::setServer(const CloudServer* server) {
    m_stack->setCurrentIndex(server ? 1 : 0);
    if (!server)
        return;
    m_chip->setServer(*server);
    if (!m_buttons) {
        m_buttons = new ServerButtons(*server, this);
        m_statusRow->addWidget(m_buttons);
    } else {
        m_buttons->setServer(*server);
    }
    m_addressText = server->addrPort;
    const auto set = [this](const QString& label, const QString& text) {
        for (const auto& [name, l] : std::as_const(m_values))
            if (name == label)
                l->setText(text);
    };
    set(t::kInfoServerName, server->name);
    set(t::kInfoServerAddress, server->addrPort);
    set(t::kInfoExpireTime, DateFormatter::formatYMD_HMS(server->expireTime.toString(Qt::ISODate)));
    set(t::kInfoUptime,
        server->liveUptime ? DateFormatter::formatDuration(*server->liveUptime) : t::kNotRunning);
    const ResourceUsageInfo usage[3] = {ResourceUsageInfo::cpu(*server), ResourceUsageInfo::memory(*server),
                                        ResourceUsageInfo::disk(*server)};
    const QString tips[3] = {ResourceUsageInfo::cpuTooltip(*server), t::kMemoryTip, t::kDiskTip};
    for (int i = 0; i < 3; ++i) {
        m_usage[i]->setText(usage[i].used + QStringLiteral(" / ") + usage[i].limit);
        m_bars[i]->setPercent(usage[i].percentage);
        m_tips[i]->setMessage(tips[i]);
    }
}

bool ServerInfoCard::showsServer() const {
    return m_stack->currentIndex() == 1;
}

QString ServerInfoCard::value(const QString& label) const {
    for (const auto& [name, l] : m_values)
        if (name == label)
            return l->text();
    return {};
}

void ServerInfoCard::copyAddress() {
    ClipboardText::instance().setText(m_addressText);
    ToastManager::showSuccess(cloud_server_widget_texts::kCopied);
}

} // namespace orvo
