#include "widgets/chat/chat_row_resources.h"

#include "custom/custom_image_embed_builder.h"
#include "custom/time_stamp_embed_builder.h"
#include "foundation/delta/delta_embed.h"
#include "foundation/delta/delta_embed_handler.h"
#include "theme/theme_helper.h"
#include "widgets/chat/chat_emoji_pictures.h"
#include "widgets/rich_text/rich_text_theme.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace orvo {

namespace {

constexpr int kTextPixels = 14;

QFont fontOf(int pixelSize, int weight = QFont::Normal) {
    QFont f = QGuiApplication::font();
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}

// The HTML rules of message texts: no margins or padding, paragraphs without space around them.
QString htmlSheet(const QColor& text) {
    return QStringLiteral("body { margin: 0; padding: 0; font-size: %1px; color: %2; }\n"
                          "p { margin-top: 0; margin-bottom: 0; }\n")
        .arg(kTextPixels)
        .arg(text.name(QColor::HexRgb));
}

} // namespace

ChatRowResources::ChatRowResources(QObject* parent)
    : QObject(parent), m_embeds(new DeltaEmbedHandler(this)), m_emoji(new ChatEmojiPictures(this)),
      m_images(new CustomImageEmbedBuilder(this)) {
    m_fonts[Body] = fontOf(kTextPixels);
    m_fonts[Name] = fontOf(14, QFont::Medium);
    m_fonts[Small] = fontOf(12);
    m_fonts[Title] = fontOf(20, QFont::Bold);
    m_fonts[Subtitle] = fontOf(14);
    for (int role = 0; role < FontRoles; ++role)
        m_lineHeights[role] = QFontMetrics(m_fonts[role]).height();
    // The message image first; then the editor's time stamp; every other kind (video among them)
    // is drawn as the layer draws an embed without a renderer.
    m_embeds->setRenderer(DeltaEmbed::Image, std::shared_ptr<DeltaEmbedRenderer>(m_images, [](auto*) {}));
    m_embeds->setRenderer(DeltaEmbed::TimeStamp, std::make_shared<TimeStampEmbedBuilder>());
    connect(m_images, &CustomImageEmbedBuilder::picturesChanged, this, &ChatRowResources::layoutChanged);
    restyle();
}

ChatRowResources::~ChatRowResources() = default;

void ChatRowResources::restyle() {
    m_style.delta = RichTextTheme::deltaStyle();
    m_style.font = m_fonts[Body];
    m_style.color = ThemeHelper::textColor();
    m_style.htmlSheet = htmlSheet(m_style.color);
    m_layouts.clear();
}

std::shared_ptr<ChatTextLayout> ChatRowResources::textLayout(const QString& text) {
    if (text.isEmpty())
        return nullptr;
    // A long text is found by what of it is drawn: hashing it whole would cost its length.
    const QString key = ChatTextLayout::layoutKey(text);
    if (Entry* entry = m_layouts.object(key))
        return entry->layout;
    auto layout = std::make_shared<ChatTextLayout>(text, m_style, *m_embeds, *m_emoji);
    m_layouts.insert(key, new Entry{layout});
    return layout;
}

} // namespace orvo
