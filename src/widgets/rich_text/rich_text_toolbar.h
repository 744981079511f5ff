#pragma once

#include <QWidget>
#include <array>

class QAbstractButton;

namespace orvo {

class RichTextEdit;

// The formatting toggles of the rich-text editor, in toolbar order.
enum class RichTextToggle { Bold, Italic, Underline, Code, Blockquote };
inline constexpr int kRichTextToggleCount = 5;

// The editor's 36 px toolbar: five toggles that show whether the selection (or, without one,
// the caret's next input) carries their attribute, and set or clear it on a click. The editor
// keeps the keyboard focus while they are used.
class RichTextToolbar : public QWidget {
    Q_OBJECT
public:
    explicit RichTextToolbar(RichTextEdit* edit, QWidget* parent = nullptr);

    QAbstractButton* button(RichTextToggle toggle) const { return m_buttons[int(toggle)]; }
    bool isActive(RichTextToggle toggle) const;
    // Sets or clears the toggle's attribute on the selection (or the caret's next input).
    void toggle(RichTextToggle toggle);
    // Reads the toggles' state again from the editor's cursor.
    void refresh();

    QSize sizeHint() const override;

signals:
    // A toggle changed the document or the caret's format.
    void formatChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RichTextEdit* m_edit;
    std::array<QAbstractButton*, kRichTextToggleCount> m_buttons{};
};

} // namespace orvo
