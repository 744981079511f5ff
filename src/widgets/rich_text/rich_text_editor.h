#pragma once

#include "foundation/delta/delta_document.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace orvo {

class RichTextEdit;
class RichTextToolbar;

// The formatted-text field of the settings pages (introductions): an optional label, the
// five-toggle toolbar and a 180 px editing area. The host owns the value, the JSON text of a delta
// document, and learns of every change through `changed`, which carries the whole document.
//
// Value rules:
// - A text that is not a delta document (none, empty, plain text, bad JSON) gives the empty
//   document; the old text is not shown.
// - setValue with a text different from the previous value argument replaces the document after
//   the current event-loop turn (the latest value wins when several arrive in one turn). The
//   selection is kept when its start still lies inside the new document, else the caret goes to
//   the start. A value whose document equals the one being edited changes nothing, so a host that
//   feeds every reported text back keeps the caret and the undo history.
// - `changed` is emitted after every edit, every caret or selection move and every toggle (not
//   for the document given at construction), and once after a replacement.
class RichTextEditor : public QWidget {
    Q_OBJECT
public:
    explicit RichTextEditor(const QString& value = {}, QWidget* parent = nullptr);
    ~RichTextEditor() override;

    void setLabel(const QString& label);
    void setPlaceholder(const QString& placeholder);
    void setValue(const QString& value);

    // The document being edited, and its JSON text.
    DeltaDocument document() const;
    QString value() const;

    RichTextEdit* textEdit() const { return m_edit; }
    RichTextToolbar* toolbar() const { return m_toolbar; }

    static constexpr int kEditingHeight = 180;

signals:
    void changed(const QString& value);

private:
    void load(const DeltaDocument& document);
    void replaceDocument();
    void report(bool force);
    void applyTheme();

    QLabel* m_label = nullptr;
    RichTextToolbar* m_toolbar = nullptr;
    RichTextEdit* m_edit = nullptr;
    QString m_valueArgument;
    bool m_replaceQueued = false;
    bool m_loading = false;
    QString m_lastJson;
    int m_lastAnchor = -1;
    int m_lastPosition = -1;
};

} // namespace orvo
