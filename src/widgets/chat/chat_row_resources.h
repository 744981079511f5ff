#pragma once

#include "widgets/chat/chat_text_layout.h"

#include <QCache>
#include <QFont>
#include <QObject>
#include <QString>
#include <memory>

namespace orvo {

class ChatEmojiPictures;
class CustomImageEmbedBuilder;
class DeltaEmbedHandler;

// What the painters of the chat history share: the fonts and text styles of the current theme,
// the message embed renderers and emoji pictures, and the laid-out documents of the message
// texts in a least-recently-used cache of at most kLayoutCacheCap, found by their text (a text
// that comes again, as "好的" does, is laid out once). A layout the selection overlay still shows outlives
// its place in the cache.
class ChatRowResources : public QObject {
    Q_OBJECT
public:
    static constexpr int kLayoutCacheCap = 128;
    enum FontRole { Body, Name, Small, Title, Subtitle, FontRoles };

    explicit ChatRowResources(QObject* parent = nullptr);
    ~ChatRowResources() override;

    const QFont& font(FontRole role) const { return m_fonts[role]; }
    int lineHeight(FontRole role) const { return m_lineHeights[role]; }
    const ChatTextStyle& textStyle() const { return m_style; }

    // The layout of a content's text; null for an empty text.
    std::shared_ptr<ChatTextLayout> textLayout(const QString& text);
    int layoutCacheSize() const { return m_layouts.size(); }

    CustomImageEmbedBuilder& images() const { return *m_images; }

    // Reads the theme again and forgets every layout.
    void restyle();

signals:
    // Pictures arrived: documents grew or shrank.
    void layoutChanged();

private:
    struct Entry {
        std::shared_ptr<ChatTextLayout> layout;
    };

    QFont m_fonts[FontRoles];
    int m_lineHeights[FontRoles] = {};
    ChatTextStyle m_style;
    DeltaEmbedHandler* m_embeds;
    ChatEmojiPictures* m_emoji;
    CustomImageEmbedBuilder* m_images;
    QCache<QString, Entry> m_layouts{kLayoutCacheCap};
};

} // namespace orvo
