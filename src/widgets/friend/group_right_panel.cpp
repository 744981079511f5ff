#include "widgets/friend/group_right_panel.h"

#include "foundation/async.h"
#include "utils/image_loader.h"
#include "widgets/friend/paged_rows_model.h"
#include "widgets/friend/person_row_painter.h"

#include <QCoroSignal>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kRowHeight = 56;

// A member row: avatar with its online dot, nickname and code. A tap does nothing.
class MemberDelegate : public QStyledItemDelegate {
public:
    MemberDelegate(const PagedLoader<GroupUser>& loader, QObject* parent)
        : QStyledItemDelegate(parent), m_loader(loader) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return {0, index.data(PagedRowsModel::ProgressRole).toBool() ? 36 : kRowHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.data(PagedRowsModel::ProgressRole).toBool() || index.row() >= m_loader.items().size())
            return;
        const GroupUser& member = m_loader.items().at(index.row());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        PersonRowPainter::paint(
            *p, option.rect, option.font, option.state & QStyle::State_MouseOver,
            {member.headPortrait.value_or(QString()), member.online, member.nickname, member.nicknameCode},
            option.rect.right() - PersonRowPainter::kPadding);
        p->restore();
    }

private:
    const PagedLoader<GroupUser>& m_loader;
};

PagedLoaderBase::Options loaderOptions() {
    PagedLoaderBase::Options o;
    o.pageSize = GroupRightPanel::kPageSize;
    o.loadMoreMargin = GroupRightPanel::kLoadMoreMargin;
    o.name = QStringLiteral("群成员列表");
    return o;
}

} // namespace

GroupRightPanel::GroupRightPanel(FriendSession session, ApiService& api, QWidget* parent)
    : QWidget(parent), m_session(std::move(session)), m_api(api),
      m_loader(
          [this](qint64 page, qint64 pageSize) {
              return m_api.getGroupUsers(PaginationParams{page, pageSize}, m_session.id);
          },
          loaderOptions(), PagedLoader<GroupUser>::byIsNested(), this) {
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    m_list = new QListView(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setAttribute(Qt::WA_Hover);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_rows = new PagedRowsModel(
        m_loader, [this] { return int(m_loader.items().size()); }, m_list);
    m_list->setModel(m_rows);
    m_rows->attach(m_list);
    m_list->setItemDelegate(new MemberDelegate(m_loader, m_list));
    layout->addWidget(m_list);
    connect(&ImageLoader::instance(), &ImageLoader::loaded, m_list->viewport(),
            qOverload<>(&QWidget::update));
    m_loader.watch(m_list->verticalScrollBar());
    m_loader.refresh();
}

QCoro::Task<> GroupRightPanel::refresh() {
    if (m_loader.isFirstLoading() || m_loader.isLoadingMore())
        co_return;
    m_loader.refresh();
    if (!m_loader.isFirstLoading())
        co_return;
    // Fires once the page is applied or the panel goes; it lives with this call, so the wait
    // ends even when the panel is discarded meanwhile.
    QTimer settled;
    settled.setSingleShot(true);
    const PagedLoaderBase* loader = &m_loader;
    QObject::connect(loader, &PagedLoaderBase::changed, &settled, [loader, &settled] {
        if (!loader->isFirstLoading())
            settled.start(0);
    });
    QObject::connect(loader, &QObject::destroyed, &settled, [&settled] { settled.start(0); });
    co_await qCoro(&settled, &QTimer::timeout);
}

} // namespace orvo
