#include "widgets/cloud_server/command_shortcut_panel.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/command_filter.h"
#include "widgets/cloud_server/command_tree_view.h"
#include "widgets/cloud_server/console_icons.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/icon_glyph.h"
#include "widgets/form/line_edit_colors.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

namespace orvo {

namespace t = cloud_server_widget_texts;

namespace {

// The search box's rounded frame.
class SearchFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.04));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

} // namespace

CommandShortcutPanel::CommandShortcutPanel(const QString& serverId,
                                           std::function<void(const QString&)> onSelected, QWidget* parent)
    : QWidget(parent), m_serverId(serverId), m_onSelected(std::move(onSelected)),
      m_api(std::make_unique<CloudServerCommandGroupApi>(AppContext::current().get<ApiService>())) {
    setObjectName(QStringLiteral("CommandShortcutPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(
        new IconGlyph(consoleIcon(QStringLiteral("terminal")), 18, &ThemeHelper::primaryColor, this));
    header->addWidget(new ThemedLabel(t::kShortcutCommands, &ThemeHelper::textColor, 14, this, QFont::Bold));
    header->addStretch(1);
    column->addLayout(header);
    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    const auto colourDivider = [divider] {
        QPalette pal = divider->palette();
        pal.setColor(QPalette::Window, ThemeHelper::dividerColor());
        divider->setPalette(pal);
    };
    colourDivider();
    followTheme(divider, colourDivider);
    column->addWidget(divider);

    auto* frame = new SearchFrame(this);
    frame->setFixedHeight(28);
    auto* searchRow = new QHBoxLayout(frame);
    searchRow->setContentsMargins(8, 0, 6, 0);
    searchRow->setSpacing(6);
    searchRow->addWidget(
        new IconGlyph(consoleIcon(QStringLiteral("search")), 14, &ThemeHelper::secondaryTextColor, frame));
    m_search = new QLineEdit(frame);
    m_search->setObjectName(QStringLiteral("commandSearch"));
    m_search->setFrame(false);
    m_search->setPlaceholderText(t::kSearchCommands);
    m_search->setAttribute(Qt::WA_MacShowFocusRect, false);
    QFont searchFont = m_search->font();
    searchFont.setPixelSize(12);
    m_search->setFont(searchFont);
    applyLineEditColors(m_search);
    followTheme(m_search, [this] { applyLineEditColors(m_search); });
    searchRow->addWidget(m_search, 1);
    m_clear = new IconGlyph(consoleIcon(QStringLiteral("close")), 14, &ThemeHelper::secondaryTextColor, frame,
                            [this] {
                                m_search->clear();
                                m_search->setFocus();
                            });
    m_clear->hide();
    searchRow->addWidget(m_clear);
    column->addWidget(frame);

    m_body = new QStackedWidget(this);
    auto* spinnerBox = new QWidget(m_body);
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    m_spinner = new Spinner(24, 2, spinnerBox);
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_message = new ThemedLabel(QString(), &ThemeHelper::secondaryTextColor, 13, m_body);
    m_message->setAlignment(Qt::AlignCenter);
    m_tree = new CommandTreeView(m_body);
    m_body->addWidget(spinnerBox);
    m_body->addWidget(m_message);
    m_body->addWidget(m_tree);
    column->addWidget(m_body, 1);

    connect(m_search, &QLineEdit::textChanged, this, &CommandShortcutPanel::onSearchChanged);
    connect(m_tree, &CommandTreeView::commandPicked, this, [this](const QString& command) {
        if (m_onSelected)
            m_onSelected(command);
    });
    followTheme(this);
    rebuildBody();
    fireAndForget(fetchCommands(), QStringLiteral("加载快捷指令"));
}

CommandShortcutPanel::~CommandShortcutPanel() = default;

QString CommandShortcutPanel::messageText() const {
    return m_body->currentWidget() == m_message ? m_message->text() : QString();
}

QCoro::Task<> CommandShortcutPanel::fetchCommands() {
    QPointer<CommandShortcutPanel> self(this);
    m_loading = true;
    m_error.clear();
    rebuildBody();
    QList<CloudServerCommandGroup> groups;
    bool failed = false;
    try {
        QCoro::Task<QList<CloudServerCommandGroup>> call = m_api->getCommandTree(m_serverId);
        groups = co_await std::move(call);
    } catch (const std::exception&) {
        // A failed envelope has shown its own toast already.
        failed = true;
    }
    if (!self)
        co_return;
    m_loading = false;
    if (failed)
        m_error = t::kCommandsLoadFailed;
    else
        m_groups = std::move(groups);
    rebuildBody();
}

void CommandShortcutPanel::onSearchChanged(const QString& text) {
    m_query = text.toLower();
    m_clear->setVisible(!m_query.isEmpty());
    rebuildBody();
}

void CommandShortcutPanel::rebuildBody() {
    if (m_loading) {
        m_body->setCurrentIndex(0);
        return;
    }
    if (!m_error.isEmpty()) {
        m_message->setText(m_error);
        m_body->setCurrentWidget(m_message);
        return;
    }
    QList<CloudServerCommandGroup> filtered = filteredCommandGroups(m_groups, m_query);
    // Among groups with commands, a group without any still shows its name (no query).
    if (!hasAnyCommands(filtered)) {
        m_message->setText(m_query.isEmpty() ? t::kNoCommands : t::kNoMatchingCommands);
        m_body->setCurrentWidget(m_message);
        return;
    }
    m_tree->setGroups(std::move(filtered), m_query);
    m_body->setCurrentWidget(m_tree);
}

void CommandShortcutPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (std::exchange(m_focused, true))
        return;
    QTimer::singleShot(0, m_search, [search = QPointer<QLineEdit>(m_search)] {
        if (search)
            search->setFocus();
    });
}

void CommandShortcutPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

} // namespace orvo
