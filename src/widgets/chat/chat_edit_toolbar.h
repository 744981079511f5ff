#pragma once

#include "foundation/delta/delta_editing.h"

#include <QWidget>
#include <array>

class QAbstractButton;

namespace orvo {

class ChatTextEdit;
class PopupOverlay;

// The formatting group of the expanded chat editor's toolbar, in row order: bold, italic,
// underline and strike-through toggles; a 4 px gap; the image button, the text colour and the
// background colour buttons; a 4 px gap; the inline code and quote toggles and the link button.
// The toggles follow the format at the cursor; each colour button opens a swatch panel below
// it. The image and link buttons only ask: the editor picks the file and asks for the address.
class ChatEditToolbar : public QWidget {
    Q_OBJECT
public:
    enum class Toggle { Bold, Italic, Underline, Strike, Code, Quote };
    static constexpr int kToggleCount = 6;

    explicit ChatEditToolbar(ChatTextEdit* edit, QWidget* parent = nullptr);

    QAbstractButton* toggleButton(Toggle toggle) const { return m_toggles[int(toggle)]; }
    bool isActive(Toggle toggle) const;
    void toggle(Toggle toggle);
    QAbstractButton* imageButton() const { return m_image; }
    QAbstractButton* linkButton() const { return m_link; }
    PopupOverlay* colorMenu(DeltaInlineKey key) const;
    // Sets "color" or "background" on the selection (or the caret's next input); an empty text
    // clears it.
    void applyColor(DeltaInlineKey key, const QString& color);
    // Reads the toggles' state again from the editor's cursor.
    void refresh();

signals:
    void imageRequested();
    void linkRequested();
    // A toggle or colour changed the document or the caret's format.
    void formatChanged();

private:
    PopupOverlay* colorButton(DeltaInlineKey key);

    ChatTextEdit* m_edit;
    std::array<QAbstractButton*, kToggleCount> m_toggles{};
    QAbstractButton* m_image = nullptr;
    QAbstractButton* m_link = nullptr;
    PopupOverlay* m_textColor = nullptr;
    PopupOverlay* m_background = nullptr;
};

} // namespace orvo
