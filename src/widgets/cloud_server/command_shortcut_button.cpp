#include "widgets/cloud_server/command_shortcut_button.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/command_shortcut_panel.h"
#include "widgets/cloud_server/console_icons.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"

#include <QPainter>
#include <QPointer>

namespace orvo {

namespace {

constexpr int kIconSize = 14;
constexpr int kPadding = 8;

// A small framed label: the code icon and "快捷指令" in bold, in the primary colour on that colour
// at 10 % with a 30 % frame.
class ShortcutChip : public QWidget {
public:
    explicit ShortcutChip(QWidget* parent = nullptr)
        : QWidget(parent), m_icon(consoleIcon(QStringLiteral("code"))) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        followTheme(this);
    }

    QSize sizeHint() const override {
        return {
            kPadding + kIconSize + 4 +
                QFontMetrics(labelFont()).horizontalAdvance(cloud_server_widget_texts::kShortcutCommands) +
                kPadding,
            26};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        p.setPen(QPen(ThemeHelper::withOpacity(primary, 0.3), 1));
        p.setBrush(ThemeHelper::withOpacity(primary, 0.1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        const QRectF icon(kPadding, (height() - kIconSize) / 2.0, kIconSize, kIconSize);
        m_icon.paint(p, icon, primary);
        p.setFont(labelFont());
        p.setPen(primary);
        p.drawText(QRectF(icon.right() + 4, 0, width() - icon.right() - 4, height()),
                   Qt::AlignLeft | Qt::AlignVCenter, cloud_server_widget_texts::kShortcutCommands);
    }

private:
    QFont labelFont() const {
        QFont f = font();
        f.setPixelSize(12);
        f.setBold(true);
        return f;
    }

    TintedIcon m_icon;
};

} // namespace

CommandShortcutButton::CommandShortcutButton(const QString& serverId, int popupHeight, QPoint popupOffset,
                                             QWidget* parent)
    : PopupOverlay(new ShortcutChip, {}, parent), m_serverId(serverId), m_popupHeight(popupHeight) {
    setObjectName(QStringLiteral("CommandShortcutButton"));
    setCursor(Qt::PointingHandCursor);
    PopupOverlayOptions options;
    options.direction = PopupDirection::Top;
    options.offset = popupOffset;
    options.panelWidth = kPanelWidth;
    options.closeOnOutsideTap = true;
    options.hoverMode = false;
    setOptions(options);
    setPanelBuilder([this](std::function<void()> close) -> QWidget* {
        QPointer<CommandShortcutButton> self(this);
        auto* panel = new CommandShortcutPanel(m_serverId, [self, close](const QString& command) {
            close();
            if (self)
                emit self->commandSelected(command);
        });
        panel->setFixedSize(kPanelWidth, m_popupHeight);
        return panel;
    });
}

} // namespace orvo
