#pragma once

#include "widgets/rich_text/rich_text_edit.h"

#include <QString>
#include <functional>
#include <optional>

class QImage;

namespace orvo {

class DeltaEmbedHandler;

// The chat editor's text area: the rich-text edit with the chat's embed renderers, Enter as the
// send key while it is set so (a line break otherwise, and always while an input method is
// composing), and a paste hook for pictures: clipboard image data goes to the handler, which
// writes it to a file and answers the path that is inserted as an image embed. Any other
// content is pasted as plain text, as in every rich-text edit.
class ChatTextEdit : public RichTextEdit {
    Q_OBJECT
public:
    // Answers the path of the written file; none when it could not be written (nothing is inserted).
    using PastedImageHandler = std::function<std::optional<QString>(const QImage& image)>;

    explicit ChatTextEdit(QWidget* parent = nullptr);
    ~ChatTextEdit() override;

    void setEnterSends(bool enterSends) { m_enterSends = enterSends; }
    bool enterSends() const { return m_enterSends; }
    void setPastedImageHandler(PastedImageHandler handler) { m_pastedImage = std::move(handler); }
    // Whether an input method is composing text (its preedit is not empty).
    bool isComposing() const { return m_composing; }
    DeltaEmbedHandler& embeds() const { return *m_embeds; }

signals:
    // Enter was pressed while it sends.
    void sendKeyPressed();

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // A picture of the image loader arrived or failed: the embeds showing it are laid out again.
    void pictureArrived(const QString& source);

    DeltaEmbedHandler* m_embeds = nullptr;
    PastedImageHandler m_pastedImage;
    bool m_enterSends = false;
    bool m_composing = false;
};

} // namespace orvo
