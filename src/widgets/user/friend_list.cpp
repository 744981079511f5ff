#include "widgets/user/friend_list.h"

#include "services/api_service.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "utils/paged_loader.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/friend/friends_friend_list_skeleton.h"
#include "widgets/friend/search_field.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/thin_scroll_bar.h"
#include "widgets/user/texts.h"
#include "widgets/user/user_avatar.h"

#include <QAbstractListModel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kRowHeight = 60;
constexpr int kPadding = 16;
constexpr int kAvatar = 36;
constexpr QSize kButton(64, 32);

QFont fontOf(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixels);
    f.setWeight(weight);
    return f;
}

QRect buttonIn(const QRect& row) {
    return QRect(row.right() - kPadding - kButton.width() + 1,
                 row.top() + (row.height() - kButton.height()) / 2, kButton.width(), kButton.height());
}

} // namespace

// The friends, and one more row at the end while a further page loads.
class FriendList::Model : public QAbstractListModel {
public:
    explicit Model(FriendList* owner) : QAbstractListModel(owner), m_owner(owner) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid())
            return 0;
        return int(m_owner->friends().size()) + (m_owner->loader().isLoadingMore() ? 1 : 0);
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void reset() {
        beginResetModel();
        endResetModel();
    }

private:
    FriendList* m_owner;
};

namespace {

class FriendRowDelegate : public QStyledItemDelegate {
public:
    explicit FriendRowDelegate(FriendList* owner) : QStyledItemDelegate(owner), m_owner(owner) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), kRowHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect row = option.rect;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        if (index.row() >= m_owner->friends().size()) {
            const QRectF spin(row.center().x() - 10, row.center().y() - 10, 20, 20);
            Spinner::paintFrame(*p, spin, ThemeHelper::primaryColor(), 2.2, Spinner::sharedPhase());
            p->restore();
            return;
        }
        const FriendInfo& f = m_owner->friends()[index.row()];
        if (option.state & QStyle::State_MouseOver)
            p->fillRect(row, ThemeHelper::hoverColor());
        UserAvatar::paint(
            *p, QRectF(row.left() + kPadding, row.center().y() - kAvatar / 2.0 + 0.5, kAvatar, kAvatar),
            f.headPortrait.value_or(QString()), f.isOnline);
        const QRect button = buttonIn(row);
        const int left = row.left() + kPadding + kAvatar + 12;
        const int width = qMax(0, button.left() - 12 - left);
        const QFont name = fontOf(14, QFont::Medium);
        const QFont code = fontOf(12);
        const int nameHeight = QFontMetrics(name).height();
        const int codeHeight = QFontMetrics(code).height();
        const int top = row.center().y() - (nameHeight + 2 + codeHeight) / 2;
        p->setFont(name);
        p->setPen(ThemeHelper::textColor());
        p->drawText(QRect(left, top, width, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(name).elidedText(f.nickname, Qt::ElideRight, width));
        p->setFont(code);
        p->setPen(ThemeHelper::secondaryTextColor());
        p->drawText(
            QRect(left, top + nameHeight + 2, width, codeHeight), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(code).elidedText(FriendList::tagText(f.nicknameCode), Qt::ElideRight, width));

        const bool busy = m_owner->isButtonBusy(f);
        const bool hovered = (option.state & QStyle::State_MouseOver) && m_owner->isButtonActive(f) &&
                             button.contains(m_owner->listView()->viewport()->mapFromGlobal(QCursor::pos()));
        AppButton::Face face;
        face.label = busy ? QString() : m_owner->buttonLabel(f);
        face.loading = busy;
        face.angle = Spinner::sharedPhase() * 360;
        face.font = fontOf(14);
        face.padding = QMargins(8, 0, 8, 0);
        face.radius = 4;
        face.height = kButton.height();
        AppButton::paintFace(
            *p, QRectF(button),
            AppButton::lookFor(ThemeHelper::primaryColor(), Qt::white, m_owner->isButtonActive(f), hovered),
            face);
        p->restore();
    }

private:
    FriendList* m_owner;
};

} // namespace

FriendList::FriendList(const QSet<QString>& invited, const QSet<QString>& sending, InviteAction onInvite,
                       QWidget* parent)
    : QWidget(parent), m_invited(invited), m_sending(sending), m_onInvite(std::move(onInvite)),
      m_api(ApiService::instance()) {
    setObjectName(QStringLiteral("FriendList"));
    PagedLoaderBase::Options options;
    options.pageSize = kPageSize;
    options.searchDelay = std::chrono::milliseconds(kSearchDelayMs);
    options.loadMoreMargin = 100;
    options.name = QStringLiteral("加载好友");
    m_loader = new PagedLoader<FriendInfo>(
        [this](qint64 page, qint64 size) {
            const QString keyword = m_loader->keyword();
            return m_api.getFriendList(PaginationParams{page, size},
                                       keyword.isEmpty() ? std::nullopt : std::optional<QString>(keyword));
        },
        options,
        [](const PaginationResult<FriendInfo>& answer, qint64) { return answer.list.size() >= kPageSize; },
        this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_search = new SearchField(user_texts::kPickerSearchHint, this);
    m_search->setFixedHeight(36);
    layout->addWidget(m_search);

    m_stack = new QStackedWidget(this);
    m_skeleton = new orvo::friends::FriendListSkeleton(orvo::friends::FriendListSkeleton::kPicker, m_stack);
    m_stack->addWidget(m_skeleton);
    m_list = new QListView(m_stack);
    m_list->setObjectName(QStringLiteral("friendRows"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_model = new Model(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new FriendRowDelegate(this));
    m_list->viewport()->installEventFilter(this);
    useThinScrollBars(m_list, 8);
    m_stack->addWidget(m_list);
    m_empty = new ThemedLabel(
        user_texts::kPickerNoFriends, [] { return ThemeHelper::secondaryTextColor(); }, 14, m_stack);
    m_empty->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_empty);
    layout->addWidget(m_stack, 1);

    connect(m_loader, &PagedLoaderBase::changed, this, &FriendList::render);
    connect(m_search, &SearchField::textChanged, m_loader, &PagedLoaderBase::setKeyword);
    m_loader->watch(m_list->verticalScrollBar());
    followTheme(this, [this] { m_list->viewport()->update(); });
    // A picture that arrives replaces the placeholder at once, not only where a hover repaints.
    connect(&ImageLoader::instance(), &ImageLoader::loaded, m_list->viewport(),
            qOverload<>(&QWidget::update));
    // The busy buttons' and the loading row's spinners turn.
    auto* spin = new QTimer(this);
    spin->setInterval(16);
    connect(spin, &QTimer::timeout, this, [this] {
        if (!m_sending.isEmpty() || m_loader->isLoadingMore())
            m_list->viewport()->update();
    });
    spin->start();
    render();
}

FriendList::~FriendList() = default;

const QList<FriendInfo>& FriendList::friends() const {
    return m_loader->items();
}

void FriendList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    m_loader->refresh();
}

void FriendList::render() {
    m_model->reset();
    if (!m_loader->hasLoaded() && (m_loader->isFirstLoading() || !m_started))
        m_stack->setCurrentWidget(m_skeleton);
    else if (friends().isEmpty())
        m_stack->setCurrentWidget(m_empty);
    else
        m_stack->setCurrentWidget(m_list);
}

void FriendList::refreshButtons() {
    m_list->viewport()->update();
}

bool FriendList::showsSkeleton() const {
    return m_stack->currentWidget() == m_skeleton;
}

bool FriendList::showsEmpty() const {
    return m_stack->currentWidget() == m_empty;
}

QRect FriendList::buttonRect(int row) const {
    return buttonIn(m_list->visualRect(m_model->index(row)));
}

QString FriendList::buttonLabel(const FriendInfo& f) const {
    return m_invited.contains(f.sessionId) ? user_texts::kPickerInvited : user_texts::kPickerInvite;
}

QString FriendList::tagText(const QString& nicknameCode) {
    const qsizetype hash = nicknameCode.lastIndexOf(u'#');
    return hash < 0 ? QStringLiteral("#") + nicknameCode : nicknameCode.mid(hash);
}

bool FriendList::isButtonActive(const FriendInfo& f) const {
    return !m_invited.contains(f.sessionId) && !m_sending.contains(f.sessionId);
}

bool FriendList::isButtonBusy(const FriendInfo& f) const {
    return m_sending.contains(f.sessionId);
}

void FriendList::pressButton(int row) {
    if (row < 0 || row >= friends().size())
        return;
    const FriendInfo f = friends()[row];
    if (isButtonActive(f) && m_onInvite)
        m_onInvite(f);
}

bool FriendList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            const int row = m_list->indexAt(pos).row();
            const bool onButton = row >= 0 && row < friends().size() && buttonRect(row).contains(pos) &&
                                  isButtonActive(friends()[row]);
            m_list->viewport()->setCursor(onButton ? Qt::PointingHandCursor : Qt::ArrowCursor);
            m_list->viewport()->update();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint pos = mouse->position().toPoint();
            const int row = m_list->indexAt(pos).row();
            if (mouse->button() == Qt::LeftButton && row >= 0 && buttonRect(row).contains(pos)) {
                pressButton(row);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvo
