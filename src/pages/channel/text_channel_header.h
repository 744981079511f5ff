#pragma once

#include "widgets/form/tinted_icon.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace orvo {

class CustomTooltip;

// The text channel page's header row: the sub-channel's type icon, name and description, with a
// divider-coloured line below and, at the right end, the member panel's toggle.
class TextChannelHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 52;

    explicit TextChannelHeader(std::function<void()> onToggle, QWidget* parent = nullptr);

    // Before the detail arrives nothing but the toggle shows.
    void setSubChannel(std::optional<QString> type, QString name, std::optional<QString> description);
    void setMemberPanelShown(bool shown);

    const QString& name() const { return m_name; }
    const std::optional<QString>& description() const { return m_description; }
    QWidget* toggle() const;
    QString toggleTooltip() const;
    bool toggleShowsFilledIcon() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QString> m_type;
    QString m_name;
    std::optional<QString> m_description;
    CustomTooltip* m_toggle;
    TintedIcon m_hash;
    TintedIcon m_speaker;
};

} // namespace orvo
