#include "widgets/rich_text/text_format.h"

#include "widgets/rich_text/rich_text_edit.h"

#include <QTextCursor>

namespace orvo {

bool TextFormat::isOn(const QTextCursor& cursor) const {
    return blockquote ? DeltaEditing::isBlockquote(cursor) : DeltaEditing::hasInline(cursor, key);
}

void TextFormat::toggle(RichTextEdit& edit) const {
    if (edit.isReadOnly())
        return;
    QTextCursor cursor = edit.textCursor();
    const bool on = !isOn(cursor);
    if (blockquote)
        DeltaEditing::setBlockquote(cursor, on, edit.deltaStyle());
    else
        DeltaEditing::setInline(cursor, key, on, edit.deltaStyle());
    // Without a selection the cursor carries the format of the next typed character.
    edit.setTextCursor(cursor);
    edit.setFocus(Qt::OtherFocusReason);
}

} // namespace orvo
