#include "widgets/chat/chat_message_delegate.h"

#include "app/app_context.h"
#include "custom/custom_image_embed_builder.h"
#include "theme/theme_provider.h"
#include "utils/image_loader.h"
#include "widgets/chat/chat_begin_painter.h"
#include "widgets/chat/chat_message_group_widget.h"
#include "widgets/chat/chat_row_resources.h"
#include "widgets/image_preview/image_preview.h"

#include <QWidget>

namespace orvo {

ChatMessageDelegate::ChatMessageDelegate(QObject* parent)
    : ChatRowDelegate(parent), m_resources(new ChatRowResources(this)),
      m_header(new ChatBeginPainter(*m_resources, this)) {
    connect(m_header, &ChatBeginPainter::pictureChanged, this, &ChatRowDelegate::repaintNeeded);
    connect(m_resources, &ChatRowResources::layoutChanged, this, &ChatRowDelegate::layoutChanged);
    // Avatars paint straight from the image cache: every arrival may be one of them.
    connect(&ImageLoader::instance(), &ImageLoader::loaded, this, &ChatRowDelegate::repaintNeeded);
    m_resources->images().setClickAction([this](const QString& address) {
        if (auto* view = qobject_cast<QWidget*>(this->parent()))
            ImagePreview::showImage(view, CustomImageEmbedBuilder::sourceOf(address));
    });
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, [this] {
            m_resources->restyle();
            emit layoutChanged();
        });
}

ChatMessageDelegate::~ChatMessageDelegate() = default;

int ChatMessageDelegate::layoutCacheSize() const {
    return m_resources->layoutCacheSize();
}

int ChatMessageDelegate::estimateHeight(const ChatRow& row, int width) const {
    if (row.kind == ChatRowKind::Header)
        return m_header->estimateHeight();
    return ChatMessageGroupWidget::estimateHeight(*m_resources, row, width);
}

int ChatMessageDelegate::heightForWidth(const ChatRow& row, int width) {
    if (row.kind == ChatRowKind::Header)
        return m_header->height(*row.chatBegin, width);
    return ChatMessageGroupWidget(*m_resources, row, width).height();
}

void ChatMessageDelegate::paint(QPainter& painter, const ChatRow& row, const QSize& size,
                                const ChatRowState& state) {
    if (row.kind == ChatRowKind::Header) {
        m_header->paint(painter, *row.chatBegin, size);
        return;
    }
    ChatMessageGroupWidget(*m_resources, row, size.width()).paint(painter, state);
}

ChatRowHit ChatMessageDelegate::hitTest(const ChatRow& row, const QSize& size, const QPoint& pos) {
    if (row.kind == ChatRowKind::Header)
        return {};
    return ChatMessageGroupWidget(*m_resources, row, size.width()).hit(pos);
}

std::optional<ChatRowSelectable> ChatMessageDelegate::selectableAt(const ChatRow& row, const QSize& size,
                                                                   const QPoint& pos) {
    if (row.kind == ChatRowKind::Header)
        return std::nullopt;
    return ChatMessageGroupWidget(*m_resources, row, size.width()).selectableAt(pos);
}

std::optional<ChatRowSelectable> ChatMessageDelegate::selectable(const ChatRow& row, const QSize& size,
                                                                 int part) {
    if (row.kind == ChatRowKind::Header)
        return std::nullopt;
    return ChatMessageGroupWidget(*m_resources, row, size.width()).selectable(part);
}

QRect ChatMessageDelegate::animatedRect(const ChatRow& row, const QSize& size) {
    if ((row.kind != ChatRowKind::Content && row.kind != ChatRowKind::GroupHead) || !row.message ||
        !row.message->loading())
        return {};
    return ChatMessageGroupWidget(*m_resources, row, size.width()).spinnerRect();
}

void ChatMessageDelegate::imageClicked(const QString& address) {
    m_resources->images().click(address);
}

} // namespace orvo
