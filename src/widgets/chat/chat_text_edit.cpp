#include "widgets/chat/chat_text_edit.h"

#include "app/app_context.h"
#include "custom/time_stamp_embed_builder.h"
#include "foundation/delta/delta_editing.h"
#include "foundation/delta/delta_embed.h"
#include "foundation/delta/delta_embed_handler.h"
#include "utils/image_loader.h"
#include "utils/image_source.h"
#include "widgets/chat/chat_edit_image_renderer.h"

#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

namespace orvo {

ChatTextEdit::ChatTextEdit(QWidget* parent) : RichTextEdit(parent) {
    // The chat's renderers take over from the base edit's handler, also after every layout
    // change (this connection runs after the base's).
    m_embeds = new DeltaEmbedHandler(this);
    m_embeds->setRenderer(DeltaEmbed::Image, std::make_shared<ChatEditImageRenderer>());
    m_embeds->setRenderer(DeltaEmbed::TimeStamp, std::make_shared<TimeStampEmbedBuilder>());
    m_embeds->install(*document());
    connect(document(), &QTextDocument::documentLayoutChanged, this,
            [this] { m_embeds->install(*document()); });
    if (AppContext::hasCurrent()) {
        ImageLoader& loader = ImageLoader::instance();
        connect(&loader, &ImageLoader::loaded, this, &ChatTextEdit::pictureArrived);
        connect(&loader, &ImageLoader::failed, this, &ChatTextEdit::pictureArrived);
    }
}

void ChatTextEdit::pictureArrived(const QString& source) {
    // The embed was laid out at the placeholder's size: its line takes the picture's now.
    QTextDocument* doc = document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const std::optional<DeltaEmbed> embed = DeltaEmbed::fromCharFormat(fragment.charFormat());
            if (embed && embed->type == DeltaEmbed::Image &&
                ImageSource::fromAddress(embed->text()).text() == source)
                doc->markContentsDirty(fragment.position(), fragment.length());
        }
    }
    viewport()->update();
}

ChatTextEdit::~ChatTextEdit() = default;

bool ChatTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return (source && source->hasImage() && m_pastedImage) || RichTextEdit::canInsertFromMimeData(source);
}

void ChatTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasImage() || !m_pastedImage || isReadOnly()) {
        RichTextEdit::insertFromMimeData(source);
        return;
    }
    const QImage image = qvariant_cast<QImage>(source->imageData());
    const std::optional<QString> path = image.isNull() ? std::nullopt : m_pastedImage(image);
    if (!path)
        return;
    QTextCursor cursor = textCursor();
    DeltaEditing::insertEmbed(cursor, DeltaEmbed{DeltaEmbed::Image, Json(*path)});
    setTextCursor(cursor);
    ensureCursorVisible();
}

void ChatTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_enterSends && !m_composing && !(event->modifiers() & Qt::ShiftModifier)) {
        event->accept();
        emit sendKeyPressed();
        return;
    }
    RichTextEdit::keyPressEvent(event);
}

void ChatTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    m_composing = !event->preeditString().isEmpty();
    RichTextEdit::inputMethodEvent(event);
}

} // namespace orvo
