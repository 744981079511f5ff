// Reordering the channel page's tree: the drops change the page's copy at once, and the whole
// order is saved.
#include "api/channel/channel_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/session.h"
#include "pages/channel/channel_page.h"
#include "pages/channel/channel_tree_edits.h"
#include "pages/channel/texts.h"
#include "services/api_service.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_colors.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/drag_list/drag_and_drop_lists.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"

#include <QPainter>

namespace orvo {

namespace pt = channel_page_texts;

namespace {

constexpr int kTargetHeight = 44;
constexpr int kTargetIcon = 18;
constexpr qreal kTargetOpacity = 0.6;

// Where a dragged group would land: a faded, primary-bordered box with a touch icon and its hint.
class GroupDropTarget : public QWidget {
public:
    GroupDropTarget() : m_touch(shellIcon(QStringLiteral("touch"))) {
        m_font = AppTheme::baseFont();
        m_font.setPixelSize(12);
    }
    QSize sizeHint() const override { return {240, kTargetHeight}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(kTargetOpacity);
        const QColor primary = ThemeHelper::primaryColor();
        const QRectF box = QRectF(rect()).adjusted(8, 4, -8, -4);
        p.setPen(QPen(primary, 1.5));
        p.setBrush(ThemeHelper::withOpacity(primary, 0.08));
        p.drawRoundedRect(box, 6, 6);
        const QFontMetrics fm(m_font);
        const int textWidth = fm.horizontalAdvance(channel_texts::kMoveGroupHere);
        const qreal left = box.center().x() - (kTargetIcon + 6 + textWidth) / 2.0;
        m_touch.paint(p, QRectF(left, box.center().y() - kTargetIcon / 2.0, kTargetIcon, kTargetIcon),
                      primary);
        p.setFont(m_font);
        p.setPen(primary);
        p.drawText(QRectF(left + kTargetIcon + 6, box.top(), textWidth + 1, box.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, channel_texts::kMoveGroupHere);
    }

private:
    TintedIcon m_touch;
    QFont m_font;
};

// A tint over the dragged picture with a border in the same colour.
std::function<void(QPainter&, const QRect&)> tinted(std::function<QColor()> color, qreal fill) {
    return [color = std::move(color), fill](QPainter& p, const QRect& r) {
        const QColor c = color();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(c, 1.5));
        p.setBrush(ThemeHelper::withOpacity(c, fill));
        p.drawRoundedRect(QRectF(r).adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
    };
}

} // namespace

void ChannelPage::setDragLook() {
    DragAndDropLists::DragLook look;
    look.entryFeedback = tinted([] { return ThemeHelper::primaryColor(); }, 0.12);
    look.sectionFeedback = tinted([] { return channel_colors::kRed; }, 0.15);
    look.sectionTarget = [] { return new GroupDropTarget; };
    m_tree->setDragLook(std::move(look));
}

void ChannelPage::onListReorder(int oldListIndex, int newListIndex) {
    if (!m_channel)
        return;
    m_channel = channel_tree::withGroupMoved(std::move(*m_channel), oldListIndex, newListIndex);
    saveChannelSort();
}

void ChannelPage::onItemReorder(int oldItemIndex, int oldListIndex, int newItemIndex, int newListIndex) {
    if (!m_channel)
        return;
    m_channel = channel_tree::withSonMoved(std::move(*m_channel), oldItemIndex, oldListIndex, newItemIndex,
                                           newListIndex);
    saveChannelSort();
}

// Saves run one at a time: answers may arrive in any order, and the server must end with the
// latest order. Drops during a save are sent together, as the order after the last of them.
void ChannelPage::saveChannelSort() {
    if (m_sortSaving) {
        m_sortPending = true;
        return;
    }
    fireAndForget(runSortSaves(), pt::kSortFailed);
}

QCoro::Task<> ChannelPage::runSortSaves() {
    QPointer<ChannelPage> self(this);
    const SessionGuard<ChannelPage> session(this, AppContext::current().session());
    const QString channelId = m_channelId;
    m_sortSaving = true;
    do {
        m_sortPending = false;
        if (!m_channel || !m_channel->channelGroups)
            break;
        const QList<ChannelGroup> order = *m_channel->channelGroups;
        try {
            ChannelApi channels(ApiService::instance());
            QCoro::Task<> save = channels.updateChannelGroupSort(order, channelId);
            co_await std::move(save);
        } catch (...) {
            // The order stays on screen; the next load shows what the server kept.
            diag(pt::kSortFailed + exceptionText(std::current_exception()));
        }
        if (!session)
            co_return;
    } while (self->m_sortPending);
    self->m_sortSaving = false;
}

} // namespace orvo
