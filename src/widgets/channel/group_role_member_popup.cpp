#include "widgets/channel/group_role_member_popup.h"

#include "api/channel/channel_son_group_permissions_api.h"
#include "api/channel/channel_son_permissions_api.h"
#include "services/api_service.h"
#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "utils/paged_loader.h"
#include "widgets/channel/hoverable_member_item.h"
#include "widgets/channel/override_texts.h"
#include "widgets/channel/role_item.h"
#include "widgets/channel/role_member_rows.h"
#include "widgets/form/theme_watch.h"
#include "widgets/friend/search_field.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/thin_scroll_bar.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace t = override_texts;

namespace {

constexpr int kHeaderHeight = 28;
constexpr int kRoleHeight = 36;
constexpr int kSpinnerHeight = 36;
constexpr int kSpinner = 18;
constexpr int kIndent = 8;
constexpr int kInset = 8;

using Row = RoleMemberRows::Row;

QCoro::Task<ChannelSonRoleUserResult> askRolesUsers(QString type, QString targetId, QString keyword,
                                                    PaginationParams page) {
    ApiService& api = ApiService::instance();
    const std::optional<QString> filter =
        keyword.isEmpty() ? std::nullopt : std::optional<QString>(std::move(keyword));
    if (type == t::kSonGroup) {
        ChannelSonGroupPermissionsApi groups(api);
        QCoro::Task<ChannelSonRoleUserResult> request = groups.getRolesUsers(targetId, filter, page);
        co_return co_await std::move(request);
    }
    ChannelSonPermissionsApi sons(api);
    QCoro::Task<ChannelSonRoleUserResult> request = sons.getRolesUsers(targetId, filter, page);
    co_return co_await std::move(request);
}

// One page as choices: the roles, which only the first page brings, then the members.
QCoro::Task<PaginationResult<RoleMemberChoice>> fetchChoices(QString type, QString targetId, QString keyword,
                                                             qint64 page, qint64 pageSize) {
    QCoro::Task<ChannelSonRoleUserResult> request = askRolesUsers(
        std::move(type), std::move(targetId), std::move(keyword), PaginationParams{page, pageSize});
    const ChannelSonRoleUserResult answer = co_await std::move(request);
    PaginationResult<RoleMemberChoice> out;
    out.isNested = answer.isNested;
    out.totalPages = answer.totalPages;
    if (page == 1)
        for (const ChannelRole& role : answer.roleList)
            out.list << RoleMemberChoice{role, std::nullopt};
    for (const ChannelSonRoleUser& member : answer.list)
        out.list << RoleMemberChoice{std::nullopt, member};
    co_return out;
}

class RoleMemberDelegate : public QStyledItemDelegate {
public:
    RoleMemberDelegate(const RoleMemberRows& rows, QObject* parent)
        : QStyledItemDelegate(parent), m_rows(rows), m_header(pixelFont(12)), m_role(pixelFont(14)) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        switch (m_rows.row(index.row()).kind) {
        case Row::Kind::Header:
            return {option.rect.width(), kHeaderHeight};
        case Row::Kind::Role:
            return {option.rect.width(), kRoleHeight};
        case Row::Kind::Member:
            return {option.rect.width(), HoverableMemberItem::kHeight};
        case Row::Kind::Spinner:
            break;
        }
        return {option.rect.width(), kSpinnerHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const Row& row = m_rows.row(index.row());
        const QRect r = option.rect;
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
        const QRect indented = r.adjusted(kIndent, 0, 0, 0);
        switch (row.kind) {
        case Row::Kind::Header:
            painter->save();
            painter->setFont(m_header);
            painter->setPen(ThemeHelper::secondaryTextColor());
            painter->drawText(r.adjusted(kInset, 0, -kInset, 0), Qt::AlignLeft | Qt::AlignVCenter, row.title);
            painter->restore();
            break;
        case Row::Kind::Role: {
            const ChannelRole& role = *m_rows.choice(index.row())->role;
            RoleItem::paintRow(*painter, indented, m_role, role.roleName.value_or(QString()),
                               RoleItem::nameBrush(role.roleColor.value_or(QString()), role.roleColorType),
                               false, hovered, indented.right() - RoleItem::kInsetX);
            break;
        }
        case Row::Kind::Member:
            HoverableMemberItem::paint(*painter, indented, *m_rows.choice(index.row())->member, false,
                                       hovered, indented.right() - kInset);
            break;
        case Row::Kind::Spinner:
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            Spinner::paintFrame(
                *painter,
                QRectF(r.center().x() - kSpinner / 2.0, r.center().y() - kSpinner / 2.0, kSpinner, kSpinner),
                ThemeHelper::primaryColor(), 2, Spinner::sharedPhase());
            painter->restore();
            break;
        }
    }

private:
    const RoleMemberRows& m_rows;
    QFont m_header;
    QFont m_role;
};

} // namespace

GroupRoleMemberPopup::GroupRoleMemberPopup(QString targetId, QString type, OnSelected onSelected,
                                           QWidget* parent)
    : QWidget(parent), m_targetId(std::move(targetId)), m_type(std::move(type)),
      m_onSelected(std::move(onSelected)), m_rows(new RoleMemberRows(this)),
      m_search(new SearchField(t::kSearchHint)), m_spinnerBox(new QWidget), m_error(new QLabel),
      m_list(new QListView) {
    setFixedHeight(kHeight);
    PagedLoaderBase::Options options;
    options.pageSize = kPageSize;
    options.loadMoreMargin = kLoadMoreMargin;
    options.name = t::kSearchHint;
    QPointer<GroupRoleMemberPopup> self(this);
    m_loader = new PagedLoader<RoleMemberChoice>(
        [self](qint64 page, qint64 pageSize) {
            return fetchChoices(self->m_type, self->m_targetId, self->m_keyword, page, pageSize);
        },
        options, PagedLoader<RoleMemberChoice>::byIsNested(), this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kInset, kInset, kInset / 2, kInset);
    column->setSpacing(kInset);
    m_search->setFixedHeight(36);
    column->addWidget(m_search);

    auto* spinnerLayout = new QVBoxLayout(m_spinnerBox);
    spinnerLayout->addWidget(new Spinner(24, 2.2), 0, Qt::AlignCenter);
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    m_error->setFont(pixelFont(13));
    const auto colorError = [this] {
        QPalette pal = m_error->palette();
        pal.setColor(QPalette::WindowText, ThemeHelper::errorColor());
        m_error->setPalette(pal);
    };
    colorError();
    followTheme(m_error, colorError);

    m_list->setModel(m_rows);
    m_list->setItemDelegate(new RoleMemberDelegate(*m_rows, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setMouseTracking(true);
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    useThinScrollBars(m_list);
    followTheme(m_list, [this] { m_list->viewport()->update(); });
    connect(&ImageLoader::instance(), &ImageLoader::loaded, m_list->viewport(),
            qOverload<>(&QWidget::update));
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
    connect(m_list, &QListView::entered, this, [this](const QModelIndex& index) {
        m_list->viewport()->setCursor(m_rows->choice(index.row()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
    auto* spin = new QTimer(this);
    spin->setInterval(33);
    connect(spin, &QTimer::timeout, this, [this] {
        if (m_loader->isLoadingMore())
            m_list->viewport()->update();
    });
    spin->start();

    m_body = new QStackedLayout;
    m_body->addWidget(m_spinnerBox);
    m_body->addWidget(m_error);
    m_body->addWidget(m_list);
    column->addLayout(m_body, 1);

    connect(m_search, &SearchField::textChanged, this, &GroupRoleMemberPopup::search);
    connect(m_search, &SearchField::submitted, this, [this] { search(m_search->text()); });
    connect(m_loader, &PagedLoaderBase::failed, this,
            [this](bool, const QString& error) { m_failure = error; });
    connect(m_loader, &PagedLoaderBase::changed, this, &GroupRoleMemberPopup::sync);
    m_loader->watch(m_list->verticalScrollBar());
    m_loader->reload();
}

GroupRoleMemberPopup::~GroupRoleMemberPopup() = default;

void GroupRoleMemberPopup::search(const QString& text) {
    m_keyword = text.trimmed();
    m_failure.reset();
    m_loader->reload();
}

void GroupRoleMemberPopup::choose(int index) {
    const RoleMemberChoice* picked = m_rows->choice(index);
    if (!picked || !m_onSelected)
        return;
    // The host may close and discard this card from the callback.
    const RoleMemberChoice choice = *picked;
    const OnSelected onSelected = m_onSelected;
    onSelected(choice);
}

void GroupRoleMemberPopup::sync() {
    const bool loading = m_loader->isFirstLoading() && !m_loader->isLoadingMore();
    if (!m_loader->isFirstLoading())
        m_rows->setChoices(m_loader->items(), m_loader->isLoadingMore(), m_loader->page() == 1);
    m_body->setCurrentWidget(loading ? m_spinnerBox : m_failure ? static_cast<QWidget*>(m_error) : m_list);
    if (m_failure)
        m_error->setText(t::kLoadFailedPrefix + *m_failure);
}

QWidget* GroupRoleMemberPopup::currentBody() const {
    return m_body->currentWidget();
}

QWidget* GroupRoleMemberPopup::spinner() const {
    return m_spinnerBox;
}

bool GroupRoleMemberPopup::isLoading() const {
    return m_loader->isFirstLoading();
}

bool GroupRoleMemberPopup::isLoadingMore() const {
    return m_loader->isLoadingMore();
}

bool GroupRoleMemberPopup::hasMore() const {
    return m_loader->hasMore();
}

} // namespace orvo
