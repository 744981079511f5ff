#include "pages/cloud_server/dst_settings/dst_selector_row.h"

#include "widgets/cloud_server/dst/dst_arrow_button.h"
#include "widgets/cloud_server/dst/dst_value_display.h"

#include <QHBoxLayout>

namespace orvo {

DstSelectorRow::DstSelectorRow(GameConfigSetting setting, std::function<void()> onPrevious,
                               std::function<void()> onNext, QWidget* parent)
    : DstHoverBand(parent), m_setting(std::move(setting)) {
    addLead(m_setting.title, m_setting.desc);
    QWidget* content = line()->parentWidget();
    m_left = new DSTArrowButton(true, std::move(onPrevious), true, content);
    m_display = new DSTValueDisplay(QString(), 28, content);
    m_right = new DSTArrowButton(false, std::move(onNext), true, content);
    line()->addWidget(m_left, 0, Qt::AlignVCenter);
    line()->addSpacing(8);
    line()->addWidget(m_display, 1, Qt::AlignVCenter);
    line()->addSpacing(8);
    line()->addWidget(m_right, 0, Qt::AlignVCenter);
}

void DstSelectorRow::showValue(const QString& value) {
    const QList<GameConfigOption>& options = *m_setting.options;
    m_index = -1;
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options[i].key == value) {
            m_index = int(i);
            break;
        }
    m_display->setText(options.isEmpty() ? QString() : options[m_index < 0 ? 0 : m_index].value);
    m_left->setDisabled(m_index <= 0);
    m_right->setDisabled(m_index >= int(options.size()) - 1);
}

QString DstSelectorRow::shownText() const {
    return m_display->text();
}

} // namespace orvo
