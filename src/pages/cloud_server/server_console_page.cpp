#include "pages/cloud_server/server_console_page.h"

#include "app/app_context.h"
#include "foundation/update_coalescer.h"
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/terminal_buffer.h"
#include "pages/cloud_server/server_manage/server_status_chip.h"
#include "pages/cloud_server/server_manage/texts.h"
#include "providers/cloud_server_provider.h"
#include "theme/theme_helper.h"
#include "utils/link_opener.h"
#include "widgets/cloud_server/cloud_server_page_title.h"
#include "widgets/cloud_server/command_input.h"
#include "widgets/cloud_server/console_icons.h"
#include "widgets/cloud_server/hover_button.h"
#include "widgets/cloud_server/server_buttons.h"
#include "widgets/cloud_server/terminal_service.h"
#include "widgets/dialogs/themed_label.h"

#include <QBoxLayout>
#include <QStackedLayout>
#include <QUrl>

namespace orvo {

namespace t = server_manage_texts;

namespace {

CloudServerProvider* store() {
    return AppContext::hasCurrent() ? AppContext::current().find<CloudServerProvider>() : nullptr;
}

} // namespace

ServerConsolePage::ServerConsolePage(const QString& serverId, QWidget* parent)
    : QWidget(parent), m_serverId(serverId), m_updates(new UpdateCoalescer(this, [this] { rebuild(); })) {
    setObjectName(QStringLiteral("ServerConsolePage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new CloudServerPageTitle(t::kConsole, t::kConsoleSubtitle,
                                               consoleIcon(QStringLiteral("computer")), this));
    m_stack = new QStackedLayout;
    column->addLayout(m_stack, 1);

    auto* unavailable = new ThemedLabel(t::kServerDataUnavailable, &ThemeHelper::textColor, 14, this);
    unavailable->setObjectName(QStringLiteral("unavailable"));
    unavailable->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(unavailable);

    m_content = new QWidget(this);
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(16, 12, 16, 12);
    content->setSpacing(12);
    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(8);
    const QColor primary = ThemeHelper::primaryColor();
    m_clear = new HoverButton(
        t::kClearConsole, primary, consoleIcon(QStringLiteral("cleaning")), [this] { clearConsole(); },
        m_content);
    m_tutorial = new HoverButton(
        t::kConsoleTutorial, primary, consoleIcon(QStringLiteral("help")), [this] { openTutorial(); },
        m_content);
    toolbar->addWidget(m_clear);
    toolbar->addWidget(m_tutorial);
    toolbar->addStretch(1);
    toolbar->addWidget(new ThemedLabel(t::kServerStatusLabel, &ThemeHelper::textColor, 13, m_content));
    m_chip = new ServerStatusChip(PopupDirection::Bottom, QPoint(0, 453), m_content);
    toolbar->addWidget(m_chip);
    toolbar->addStretch(1);
    m_powerSlot = new QHBoxLayout;
    toolbar->addLayout(m_powerSlot);
    content->addLayout(toolbar);
    m_stack->addWidget(m_content);

    if (auto* s = store())
        connect(s, &CloudServerProvider::changed, m_updates, &UpdateCoalescer::request);
    rebuild();
}

ServerConsolePage::~ServerConsolePage() = default;

bool ServerConsolePage::showsServer() const {
    return m_stack->currentIndex() == 1;
}

CommandInput* ServerConsolePage::commandInput() const {
    return m_terminal ? m_terminal->findChild<CommandInput*>() : nullptr;
}

void ServerConsolePage::rebuild() {
    auto* s = store();
    const std::shared_ptr<CloudServer> server = s ? s->getServerById(m_serverId) : nullptr;
    m_stack->setCurrentIndex(server ? 1 : 0);
    if (!server)
        return;
    m_chip->setServer(*server);
    if (!m_buttons) {
        m_buttons = new ServerButtons(*server, m_content);
        m_powerSlot->addWidget(m_buttons);
    } else {
        m_buttons->setServer(*server);
    }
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

void ServerConsolePage::clearConsole() {
    auto* s = store();
    if (const std::shared_ptr<CloudServer> server = s ? s->getServerById(m_serverId) : nullptr)
        if (TerminalBuffer* buffer = server->terminal())
            TerminalService::clearTerminal(*buffer);
}

void ServerConsolePage::openTutorial() {
    if (!AppContext::hasCurrent())
        return;
    LinkOpener::instance().open(QUrl(AppContext::current().config().docsUrl + t::kConsoleTutorialPath));
}

} // namespace orvo
