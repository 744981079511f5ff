#include "widgets/cloud_server/command_input.h"

#include "app/app_context.h"
#include "services/cloud_server/cloud_server_websocket_service.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/command_shortcut_button.h"
#include "widgets/cloud_server/console_icons.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/form/line_edit_colors.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace orvo {

namespace {

// The send icon in the primary colour, as a button.
class SendButton : public QWidget {
public:
    SendButton(std::function<void()> action, QWidget* parent)
        : QWidget(parent), m_icon(consoleIcon(QStringLiteral("send"))), m_action(std::move(action)) {
        setObjectName(QStringLiteral("sendButton"));
        setFixedSize(32, 32);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::hoverColor());
            p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
        }
        m_icon.paint(p, QRectF(7, 7, 18, 18), ThemeHelper::primaryColor());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_action)
            m_action();
    }

private:
    TintedIcon m_icon;
    std::function<void()> m_action;
};

} // namespace

CommandInput::CommandInput(const QString& serverId, int popupHeight, QPoint popupOffset, QWidget* parent)
    : QWidget(parent), m_serverId(serverId) {
    setObjectName(QStringLiteral("CommandInput"));
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 1, 4, 0);
    row->setSpacing(8);
    m_shortcuts = new CommandShortcutButton(serverId, popupHeight, popupOffset, this);
    row->addWidget(m_shortcuts, 0, Qt::AlignVCenter);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("commandField"));
    m_field->setFrame(false);
    m_field->setPlaceholderText(cloud_server_widget_texts::kCommandHint);
    QFont f = m_field->font();
    f.setPixelSize(13);
    m_field->setFont(f);
    applyLineEditColors(m_field);
    followTheme(this, [this] { applyLineEditColors(m_field); });
    row->addWidget(m_field, 1);
    m_send = new SendButton([this] { sendCommand(); }, this);
    row->addWidget(m_send, 0, Qt::AlignVCenter);
    connect(m_field, &QLineEdit::returnPressed, this, &CommandInput::sendCommand);
    connect(m_shortcuts, &CommandShortcutButton::commandSelected, this, &CommandInput::pick);
}

void CommandInput::sendCommand() {
    const QString text = m_field->text();
    m_field->setFocus();
    if (text.isEmpty())
        return;
    auto* connections =
        AppContext::hasCurrent() ? AppContext::current().find<CloudServerWebSocketService>() : nullptr;
    if (!connections || !connections->sendCommand(m_serverId, text)) {
        // Not connected yet: the command stays, so nothing typed is lost unseen.
        ToastManager::showWarning(cloud_server_widget_texts::kCommandNotSent);
        return;
    }
    m_field->clear();
}

void CommandInput::pick(const QString& command) {
    m_field->setText(command);
    m_field->setFocus();
}

void CommandInput::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (std::exchange(m_focused, true))
        return;
    QTimer::singleShot(0, m_field, [field = QPointer<QLineEdit>(m_field)] {
        if (field)
            field->setFocus();
    });
}

void CommandInput::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), 1), ThemeHelper::dividerColor());
}

} // namespace orvo
