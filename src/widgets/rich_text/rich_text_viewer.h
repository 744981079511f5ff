#pragma once

#include "foundation/delta/delta_document.h"
#include "widgets/rich_text/rich_text_edit.h"

#include <QColor>
#include <optional>

namespace orvo {

// The read-only form of the rich-text editor, for introductions on cards: the document in the
// theme's rich-text styles, no toolbar and no frame, as high as its content up to a maximum
// (then it scrolls). Text can be selected and copied; links open in the browser on a click, and
// only for http and https addresses.
class RichTextViewer : public RichTextEdit {
    Q_OBJECT
public:
    explicit RichTextViewer(QWidget* parent = nullptr);

    // A text that is not a delta document shows as the empty document.
    void setDocumentText(const QString& jsonText);
    void setDeltaDocument(const DeltaDocument& document);
    void setMaximumViewHeight(int height);
    // Off: a text taller than the view is cut at its edge without a scroll bar (it still scrolls
    // by the wheel). On by default.
    void setScrollBarShown(bool shown);
    // Replaces the body text colour (and the link colour) of the theme's styles.
    void setTextColor(std::optional<QColor> color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTheme();
    void updateHeight();

    DeltaDocument m_document;
    int m_maxHeight = 60;
    bool m_scrollBarShown = true;
    std::optional<QColor> m_color;
    QString m_pressedAnchor;
};

} // namespace orvo
