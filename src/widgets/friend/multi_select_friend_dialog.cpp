#include "widgets/friend/multi_select_friend_dialog.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/friend/friends_friend_list_skeleton.h"
#include "widgets/friend/paged_rows_model.h"
#include "widgets/friend/person_row_painter.h"
#include "widgets/friend/search_field.h"
#include "widgets/friend/texts.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/user/account_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace orvo {

namespace texts = friend_widget_texts;

namespace {

constexpr int kRowHeight = 56;
constexpr int kPadding = PersonRowPainter::kPadding;
constexpr int kCheck = 18;

// A friend row: avatar with its online dot, nickname and code, and the check box at the right.
class FriendPickDelegate : public QStyledItemDelegate {
public:
    FriendPickDelegate(const PagedLoader<FriendInfo>& loader, const QStringList& chosen, QObject* parent)
        : QStyledItemDelegate(parent), m_loader(loader), m_chosen(chosen) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return {0, index.data(PagedRowsModel::ProgressRole).toBool() ? 36 : kRowHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.data(PagedRowsModel::ProgressRole).toBool() || index.row() >= m_loader.items().size())
            return;
        const FriendInfo& f = m_loader.items().at(index.row());
        const QRect r = option.rect;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        PersonRowPainter::paint(*p, r, option.font, option.state & QStyle::State_MouseOver,
                                {f.headPortrait.value_or(QString()), f.isOnline, f.nickname, f.nicknameCode},
                                r.right() - kPadding - kCheck - 12);

        const QRectF box(r.right() - kPadding - kCheck, r.center().y() - kCheck / 2.0, kCheck, kCheck);
        if (m_chosen.contains(f.userId)) {
            p->setPen(Qt::NoPen);
            p->setBrush(ThemeHelper::primaryColor());
            p->drawRoundedRect(box, 3, 3);
            p->drawPixmap(box.adjusted(2, 2, -2, -2).toRect(),
                          AccountIcons::pixmap(AccountIcon::Check, kCheck - 4, Qt::white,
                                               p->device()->devicePixelRatioF()));
        } else {
            p->setPen(QPen(ThemeHelper::secondaryTextColor(), 1.5));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(box.adjusted(1, 1, -1, -1), 3, 3);
        }
        p->restore();
    }

private:
    const PagedLoader<FriendInfo>& m_loader;
    const QStringList& m_chosen;
};

QLabel* secondaryLabel(const QString& text, int pixelSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ThemeHelper::secondaryTextColor());
    label->setPalette(palette);
    return label;
}

PagedLoaderBase::Options loaderOptions() {
    PagedLoaderBase::Options o;
    o.pageSize = MultiSelectFriendDialog::kPageSize;
    o.searchDelay = MultiSelectFriendDialog::kSearchDelay;
    o.loadMoreMargin = MultiSelectFriendDialog::kLoadMoreMargin;
    o.name = QStringLiteral("好友多选列表");
    return o;
}

} // namespace

MultiSelectFriendDialog::MultiSelectFriendDialog(OnConfirm onConfirm, QString title, QString confirmText,
                                                 ApiService& api, QWidget* parent)
    : DialogCard(12, parent), m_onConfirm(std::move(onConfirm)), m_api(api),
      m_loader(
          [this](qint64 page, qint64 pageSize) {
              const QString keyword = m_loader.keyword();
              return m_api.getFriendList(PaginationParams{page, pageSize},
                                         keyword.isEmpty() ? std::nullopt : std::optional<QString>(keyword));
          },
          loaderOptions(), PagedLoader<FriendInfo>::byIsNested(), this) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    auto* icon = new QLabel(this);
    icon->setPixmap(
        AccountIcons::pixmap(AccountIcon::GroupAdd, 24, ThemeHelper::primaryColor(), devicePixelRatioF()));
    auto* titleLabel = new QLabel(title, this);
    QFont titleFont = titleLabel->font();
    titleFont.setPixelSize(18);
    titleFont.setWeight(QFont::DemiBold);
    titleLabel->setFont(titleFont);
    titleRow->addWidget(icon);
    titleRow->addWidget(titleLabel, 1);
    layout->addLayout(titleRow);

    auto* content = new QWidget(this);
    content->setFixedSize(400, 380);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(12);
    m_search = new SearchField(texts::kSearchFriends, content);
    m_search->setFixedHeight(36);
    contentLayout->addWidget(m_search);
    m_content = new QStackedWidget(content);
    m_skeleton = new friends::FriendListSkeleton(m_content);
    m_list = new QListView(m_content);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setAttribute(Qt::WA_Hover);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    m_list->setUniformItemSizes(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->viewport()->setAutoFillBackground(false);
    auto* model = new PagedRowsModel(
        m_loader, [this] { return int(m_loader.items().size()); }, m_list);
    m_list->setModel(model);
    model->attach(m_list);
    m_list->setItemDelegate(new FriendPickDelegate(m_loader, m_chosen, m_list));
    m_empty = secondaryLabel(texts::kNoFriends, 14, m_content);
    m_empty->setAlignment(Qt::AlignCenter);
    m_content->addWidget(m_skeleton);
    m_content->addWidget(m_list);
    m_content->addWidget(m_empty);
    contentLayout->addWidget(m_content, 1);
    m_chosenLabel = secondaryLabel(QString(), 13, content);
    contentLayout->addWidget(m_chosenLabel);
    layout->addWidget(content);

    auto* actions = new QHBoxLayout;
    actions->addStretch();
    m_cancel = new DialogButton(DialogButton::Kind::Text, texts::kCancel, this);
    m_confirm = new DialogButton(DialogButton::Kind::Filled, confirmText, this);
    actions->addWidget(m_cancel);
    actions->addWidget(m_confirm);
    layout->addLayout(actions);

    connect(m_cancel, &QPushButton::clicked, this, [this] { closeWith(); });
    connect(m_confirm, &QPushButton::clicked, this, &MultiSelectFriendDialog::confirm);
    connect(m_search, &SearchField::textChanged, &m_loader, &PagedLoaderBase::setKeyword);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() < m_loader.items().size())
            toggleSelect(m_loader.items().at(index.row()).userId);
    });
    connect(&m_loader, &PagedLoaderBase::changed, this, &MultiSelectFriendDialog::refreshState);
    connect(&ImageLoader::instance(), &ImageLoader::loaded, m_list->viewport(),
            qOverload<>(&QWidget::update));
    m_loader.watch(m_list->verticalScrollBar());
    m_loader.refresh();
    refreshState();
}

MultiSelectFriendDialog* MultiSelectFriendDialog::open(QWidget* context, OnConfirm onConfirm, QString title,
                                                       QString confirmText) {
    OverlayHost* host = DialogCard::hostFor(context, QStringLiteral("好友多选对话框"));
    if (!host)
        return nullptr;
    auto* dialog = new MultiSelectFriendDialog(std::move(onConfirm), std::move(title), std::move(confirmText),
                                               ApiService::instance());
    host->openModal(dialog);
    return dialog;
}

QWidget* MultiSelectFriendDialog::shownContent() const {
    return m_content->currentWidget();
}

void MultiSelectFriendDialog::toggleSelect(const QString& userId) {
    if (!m_chosen.removeOne(userId))
        m_chosen.append(userId);
    m_list->viewport()->update();
    refreshState();
}

void MultiSelectFriendDialog::confirm() {
    if (m_chosen.isEmpty() || m_submitting)
        return;
    fireAndForget(submit(), QStringLiteral("提交好友选择"));
}

QCoro::Task<> MultiSelectFriendDialog::submit() {
    QPointer<MultiSelectFriendDialog> self(this);
    m_submitting = true;
    refreshState();
    // The action may outlive the dialog ("取消" while it runs): it owns its own copy of the ids.
    const OnConfirm action = m_onConfirm;
    const QStringList ids = m_chosen;
    try {
        QCoro::Task<> running = action(ids);
        co_await std::move(running);
    } catch (const std::exception&) {
        if (self) {
            m_submitting = false;
            refreshState();
        }
        co_return;
    }
    if (!self)
        co_return;
    m_submitting = false;
    refreshState();
    closeWith();
}

void MultiSelectFriendDialog::refreshState() {
    const bool hasFriends = !m_loader.items().isEmpty();
    QWidget* shown = m_empty;
    if (hasFriends)
        shown = m_list;
    else if (m_loader.isFirstLoading())
        shown = m_skeleton;
    m_content->setCurrentWidget(shown);
    m_chosenLabel->setVisible(!m_chosen.isEmpty());
    m_chosenLabel->setText(texts::kChosenPrefix + QString::number(m_chosen.size()) + texts::kChosenSuffix);
    m_confirm->setBusy(m_submitting, texts::kProcessing);
    m_confirm->setEnabled(!m_chosen.isEmpty() && !m_submitting);
}

} // namespace orvo
