#pragma once

#include "foundation/delta/delta_editing.h"

class QTextCursor;

namespace orvo {

class RichTextEdit;

// What a formatting toggle of a toolbar sets: an inline attribute, or quote lines.
struct TextFormat {
    bool blockquote = false;
    DeltaInlineKey key = DeltaInlineKey::Bold; // when not blockquote

    static TextFormat inlineKey(DeltaInlineKey key) { return {false, key}; }
    static TextFormat quote() { return {true, DeltaInlineKey::Bold}; }

    // Whether the selection (or, without one, the caret's next input) carries it.
    bool isOn(const QTextCursor& cursor) const;
    // Sets it on the selection when it is off there, else clears it; without a selection the
    // caret's next input takes the change. The editor gets the keyboard focus back. Nothing
    // in a read-only editor.
    void toggle(RichTextEdit& edit) const;
};

} // namespace orvo
