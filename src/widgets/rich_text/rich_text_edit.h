#pragma once

#include "foundation/delta/delta_style.h"

#include <QTextEdit>

namespace orvo {

class DeltaEmbedHandler;

// The text area under the rich-text editor and viewer: a QTextEdit over a document loaded from a
// delta document. It paints the quote bars the document layer places, takes pasted and dropped
// content as plain text only, and keeps line breaks real block breaks.
class RichTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextEdit(QWidget* parent = nullptr);
    ~RichTextEdit() override;

    const DeltaStyle& deltaStyle() const { return m_style; }
    // Restyles the document (its semantics stay) and the widget's base font.
    void setDeltaStyle(const DeltaStyle& style);

    // Pasted text with characters that would become structure in a QTextDocument (carriage
    // returns, paragraph and frame marks, object replacement characters) made plain.
    static QString plainInsertText(QString text);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DeltaStyle m_style;
    DeltaEmbedHandler* m_embeds = nullptr;
};

} // namespace orvo
