#include "pages/cloud_server/server_manage/console_card.h"

#include "app/app_context.h"
#include "foundation/navigator.h"
#include "foundation/router/route_match.h"
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/terminal_buffer.h"
#include "pages/cloud_server/server_manage/texts.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/command_input.h"
#include "widgets/cloud_server/console_icons.h"
#include "widgets/cloud_server/terminal_service.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>

namespace orvo {

namespace t = server_manage_texts;

namespace {

const QColor kLinkBlue(0x21, 0x96, 0xF3);

// A small blue text button with an eye icon.
class ViewDetailsButton : public QWidget {
public:
    ViewDetailsButton(std::function<void()> action, QWidget* parent)
        : QWidget(parent), m_icon(consoleIcon(QStringLiteral("eye"))), m_action(std::move(action)) {
        setObjectName(QStringLiteral("viewDetails"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(16 + 4 + QFontMetrics(face()).horizontalAdvance(t::kViewDetails) + 4, 24);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        m_icon.paint(p, QRectF(0, 5, 14, 14), kLinkBlue);
        p.setFont(face());
        p.setPen(kLinkBlue);
        p.drawText(rect().adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, t::kViewDetails);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_action();
    }

private:
    QFont face() const {
        QFont f = font();
        f.setPixelSize(12);
        return f;
    }

    TintedIcon m_icon;
    std::function<void()> m_action;
};

} // namespace

ConsoleCard::ConsoleCard(const QString& serverId, QWidget* parent)
    : CardBox(12, Edge::None, parent), m_serverId(serverId) {
    setObjectName(QStringLiteral("ConsoleCard"));
    setFixedHeight(kHeight);
    m_stack = new QStackedLayout(this);
    auto* unavailable = new ThemedLabel(t::kConsoleDataUnavailable, &ThemeHelper::errorColor, 14, this);
    unavailable->setObjectName(QStringLiteral("unavailable"));
    unavailable->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(unavailable);

    m_content = new QWidget(this);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(12, 10, 12, 8);
    column->setSpacing(6);
    auto* title = new QHBoxLayout;
    title->addWidget(
        new ThemedLabel(t::kRunningConsole, &ThemeHelper::textColor, 14, m_content, QFont::Bold));
    title->addStretch(1);
    title->addWidget(new ViewDetailsButton([this] { openConsole(); }, m_content));
    column->addLayout(title);
    m_stack->addWidget(m_content);
    setServer(nullptr);
}

void ConsoleCard::setServer(CloudServer* server) {
    m_stack->setCurrentIndex(server ? 1 : 0);
    if (!server)
        return;
    if (!server->terminal())
        server->initTerminal();
    if (m_terminal && m_buffer == server->terminal())
        return;
    delete m_terminal;
    m_buffer = server->terminal();
    m_terminal = TerminalService().buildTerminalView(server->terminal(), server->terminalController(),
                                                     m_serverId, kPopupOffset, kPopupHeight, m_content);
    static_cast<QVBoxLayout*>(m_content->layout())->addWidget(m_terminal, 1);
}

bool ConsoleCard::showsServer() const {
    return m_stack->currentIndex() == 1;
}

TerminalBuffer* ConsoleCard::buffer() const {
    return m_buffer;
}

CommandInput* ConsoleCard::commandInput() const {
    return m_terminal ? m_terminal->findChild<CommandInput*>() : nullptr;
}

void ConsoleCard::openConsole() {
    if (!AppContext::hasCurrent())
        return;
    auto* navigator = AppContext::current().find<Navigator>();
    if (navigator && navigator->hasScreen())
        navigator->go(QStringLiteral("/cloud-server/manage/") + encodePathSegment(m_serverId) +
                      QStringLiteral("/console"));
}

} // namespace orvo
