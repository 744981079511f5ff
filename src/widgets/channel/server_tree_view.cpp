#include "widgets/channel/server_tree_view.h"

#include "api/channel/channel_son_group_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "providers/channel_provider.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_text_icon.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/scroll_column.h"
#include "widgets/settings/settings_parts.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

namespace t = channel_texts;

namespace {

constexpr int kColumn = 64;

// A widget with a hover tint and a click action.
class HoverRow : public QWidget {
public:
    explicit HoverRow(QWidget* parent) : QWidget(parent) { followTheme(this); }
    std::function<void()> onClick;

protected:
    void enterEvent(QEnterEvent*) override {
        m_hover = true;
        update();
    }
    void leaveEvent(QEvent*) override {
        m_hover = false;
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (onClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick();
    }
    void paintEvent(QPaintEvent*) override {
        if (!m_hover)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::hoverColor());
        p.drawRoundedRect(rect(), 4, 4);
    }

private:
    bool m_hover = false;
};

// One server of the left column: its icon in a rounded box, bordered in the primary colour
// while selected.
class ServerItem : public QWidget {
public:
    ServerItem(const Channel& channel, bool selected, std::function<void()> onClick, QWidget* parent)
        : QWidget(parent), m_selected(selected), m_onClick(std::move(onClick)) {
        setObjectName(QStringLiteral("serverItem"));
        setFixedSize(kColumn - 8, kColumn);
        setCursor(Qt::PointingHandCursor);
        auto* icon = new ChannelTextIcon(channel.name.value_or(QString()), 48, channel.icon, false, this);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->move((width() - 48) / 2, (height() - 48) / 2);
        followTheme(this);
    }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) {
        m_selected = selected;
        update();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_selected ? ThemeHelper::primaryColor() : ThemeHelper::dividerColor(), 2));
        p.setBrush(Qt::NoBrush);
        const QRectF box((width() - 56) / 2.0 + 1, (height() - 56) / 2.0 + 1, 54, 54);
        p.drawRoundedRect(box, 16, 16);
    }

private:
    bool m_selected;
    std::function<void()> m_onClick;
};

// The drop-down arrow of a group header, turned a quarter to the right while collapsed.
class GroupArrow : public QWidget {
public:
    GroupArrow(bool expanded, QWidget* parent) : QWidget(parent), m_angle(expanded ? 0 : -90) {
        setFixedSize(18, 18);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_turn.setDuration(200);
        connect(&m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_angle = v.toReal();
            update();
        });
        followTheme(this);
    }
    void setExpanded(bool expanded) {
        m_turn.stop();
        m_turn.setStartValue(m_angle);
        m_turn.setEndValue(expanded ? 0.0 : -90.0);
        m_turn.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(width() / 2.0, height() / 2.0);
        p.rotate(m_angle);
        p.translate(-width() / 2.0, -height() / 2.0);
        p.drawPixmap(rect(), m_icon.pixmap(size(), ThemeHelper::secondaryTextColor(), devicePixelRatioF()));
    }

private:
    TintedIcon m_icon{shellIcon(QStringLiteral("expand_arrow"))};
    QVariantAnimation m_turn;
    qreal m_angle;
};

// A small icon drawn in a colour of the theme.
class RowIcon : public QWidget {
public:
    RowIcon(const QString& name, QWidget* parent) : QWidget(parent), m_icon(shellIcon(name)) {
        setFixedSize(16, 16);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(rect(), m_icon.pixmap(size(), ThemeHelper::secondaryTextColor(), devicePixelRatioF()));
    }

private:
    TintedIcon m_icon;
};

} // namespace

ServerTreeView::ServerTreeView(InviteAction inviteAction, const QSet<QString>& invited,
                               const QSet<QString>& inviting, QWidget* parent)
    : QWidget(parent), m_invite(std::move(inviteAction)), m_invited(invited), m_inviting(inviting) {
    setObjectName(QStringLiteral("ServerTreeView"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    const ScrollColumn servers = makeScrollColumn(this);
    servers.area->setFixedWidth(kColumn);
    m_serverColumn = servers.column;
    m_serverColumn->setContentsMargins(0, 0, 8, 0);
    row->addWidget(servers.area);

    auto* line = new QWidget(this);
    line->setFixedWidth(1);
    fillFromTheme(line, &ThemeHelper::dividerColor);
    row->addWidget(line);

    auto* pane = new QWidget(this);
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    m_spinner = new Spinner(24, 2, pane);
    paneLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_error = new ThemedLabel(
        t::kTreeFailed, [] { return ThemeHelper::secondaryTextColor(); }, 13, pane);
    m_error->setObjectName(QStringLiteral("treeError"));
    m_error->setAlignment(Qt::AlignCenter);
    paneLayout->addWidget(m_error, 0, Qt::AlignCenter);
    const ScrollColumn groups = makeScrollColumn(pane);
    m_groupArea = groups.area;
    paneLayout->addWidget(m_groupArea, 1);
    row->addWidget(pane, 1);

    connect(&AppContext::current().get<ChannelProvider>(), &Notifier::changed, this, [this] {
        rebuildServers();
        // A list that was empty at first: the first server's tree is fetched once it arrives.
        if (m_started && m_groups.isEmpty() && !m_loading && !m_failed)
            fetchGroupTreeByIndex(m_selected);
    });
    rebuildServers();
    rebuildGroups();
}

ServerTreeView::~ServerTreeView() = default;

QWidget* ServerTreeView::groupPane() const {
    return m_groupArea->widget();
}

void ServerTreeView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // After the first frame, as the view is drawn before its first tree.
    QTimer::singleShot(0, this, [this] { fetchGroupTreeByIndex(m_selected); });
}

void ServerTreeView::rebuildServers() {
    m_serverItems.clear();
    while (QLayoutItem* item = m_serverColumn->takeAt(0)) {
        delete item->widget(); // the hint around a server item, and the item with it
        delete item;
    }
    const QList<Channel>& channels = AppContext::current().get<ChannelProvider>().channels();
    for (int i = 0; i < channels.size(); ++i) {
        auto* item = new ServerItem(
            channels[i], i == m_selected, [this, i] { selectServer(i); }, m_serverColumn->parentWidget());
        CustomTooltipOptions options;
        options.preferBelow = true;
        options.offset = QPoint(0, 26);
        auto* tip = new CustomTooltip(item, channels[i].name.value_or(QString()), options,
                                      m_serverColumn->parentWidget());
        m_serverColumn->addWidget(tip);
        m_serverItems.append(item);
    }
    m_serverColumn->addStretch(1);
}

void ServerTreeView::selectServer(int index) {
    // Selecting the selected server again retries only a failed fetch.
    if (index == m_selected && !m_failed)
        return;
    m_selected = index;
    for (int i = 0; i < m_serverItems.size(); ++i)
        static_cast<ServerItem*>(m_serverItems[i])->setSelected(i == index);
    fetchGroupTreeByIndex(index);
}

void ServerTreeView::fetchGroupTreeByIndex(int index) {
    const QList<Channel> channels = AppContext::current().get<ChannelProvider>().channels();
    if (index < 0 || index >= channels.size())
        return;
    m_loading = true;
    m_failed = false;
    rebuildGroups();
    fireAndForget(fetch(channels[index].id), QStringLiteral("加载服务器分组"));
}

QCoro::Task<> ServerTreeView::fetch(QString channelId) {
    Guard<ServerTreeView> guard(this, m_generation);
    try {
        ChannelSonGroupApi api(ApiService::instance());
        QList<ChannelGroup> groups = co_await api.getGroupTree(std::move(channelId));
        if (!guard)
            co_return;
        m_groups = std::move(groups);
        m_expanded.clear();
        for (const ChannelGroup& g : std::as_const(m_groups))
            m_expanded.insert(g.id, true);
        m_loading = false;
        rebuildGroups();
    } catch (const std::exception& e) {
        // The API client has shown its error; the pane says so and a click on the server retries.
        diag(QStringLiteral("加载服务器分组失败: ") + QString::fromUtf8(e.what()));
        if (!guard)
            co_return;
        m_loading = false;
        m_failed = true;
        m_groups.clear();
        rebuildGroups();
    }
}

void ServerTreeView::toggleGroup(const QString& groupId) {
    m_expanded[groupId] = !m_expanded.value(groupId, false);
    const bool expanded = m_expanded[groupId];
    QWidget* content = groupPane();
    for (auto* arrow : content->findChildren<QWidget*>(QStringLiteral("arrow:") + groupId))
        static_cast<GroupArrow*>(arrow)->setExpanded(expanded);
    for (auto* rows : content->findChildren<QWidget*>(QStringLiteral("rows:") + groupId))
        rows->setVisible(expanded);
}

void ServerTreeView::rebuildGroups() {
    m_spinner->setVisible(m_loading);
    m_error->setVisible(!m_loading && m_failed);
    m_groupArea->setVisible(!m_loading && !m_failed);

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 12, 8, 12);
    column->setSpacing(0);
    for (const ChannelGroup& group : std::as_const(m_groups)) {
        const bool expanded = isExpanded(group.id);
        auto* header = new HoverRow(content);
        header->setObjectName(QStringLiteral("groupHeader"));
        header->setCursor(Qt::PointingHandCursor);
        auto* headerRow = new QHBoxLayout(header);
        headerRow->setContentsMargins(4, 4, 4, 4);
        headerRow->setSpacing(4);
        auto* arrow = new GroupArrow(expanded, header);
        arrow->setObjectName(QStringLiteral("arrow:") + group.id);
        headerRow->addWidget(arrow);
        auto* name = new ThemedLabel(
            group.name, [] { return ThemeHelper::secondaryTextColor(); }, 14, header, QFont::Bold);
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        headerRow->addWidget(name, 1);
        header->onClick = [this, id = group.id] { toggleGroup(id); };
        column->addWidget(header);

        auto* rows = new QWidget(content);
        rows->setObjectName(QStringLiteral("rows:") + group.id);
        auto* rowsLayout = new QVBoxLayout(rows);
        rowsLayout->setContentsMargins(0, 4, 0, 0);
        rowsLayout->setSpacing(0);
        for (const ChannelSon& son : group.channelSons) {
            auto* room = new HoverRow(rows);
            room->setObjectName(QStringLiteral("roomItem"));
            rowsLayout->addWidget(room);
            auto* line = new QHBoxLayout(room);
            line->setContentsMargins(24, 6, 4, 6);
            line->setSpacing(8);
            line->addWidget(new RowIcon(son.type == QLatin1String("voice") ? QStringLiteral("volume")
                                                                           : QStringLiteral("hash_sign"),
                                        room));
            line->addWidget(new ThemedLabel(
                                son.name, [] { return ThemeHelper::textColor(); }, 14, room),
                            1);
            auto* button = new AppButton(t::kTreeInvite, room);
            button->setObjectName(QStringLiteral("invite:") + son.id);
            button->setButtonSize(56, 28);
            // Room for "已邀请" in the small button.
            button->setPadding(QMargins(8, 0, 8, 0));
            button->setFontSize(13);
            button->setBorderRadius(4);
            button->setLoadingText(QString());
            line->addWidget(button);
            button->setProperty("sonId", son.id);
            button->setOnPressed([this, son] {
                if (m_invite)
                    m_invite(son);
            });
        }
        rows->setVisible(expanded);
        column->addWidget(rows);
        column->addSpacing(16);
    }
    column->addStretch(1);
    delete m_groupArea->takeWidget();
    m_groupArea->setWidget(content);
    refresh();
}

void ServerTreeView::refresh() {
    QWidget* content = groupPane();
    if (!content)
        return;
    for (AppButton* button : content->findChildren<AppButton*>()) {
        const QString id = button->property("sonId").toString();
        const bool invited = m_invited.contains(id), inviting = m_inviting.contains(id);
        button->setText(invited ? t::kTreeInvited : t::kTreeInvite);
        button->setLoading(inviting);
        button->setEnabled(!invited && !inviting);
    }
}

} // namespace orvo
