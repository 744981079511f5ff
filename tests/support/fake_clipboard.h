#pragma once

#include "services/clipboard_text.h"

namespace orvo::test {

// A clipboard of plain text that only the test and the code under test see.
class FakeClipboard final : public ClipboardText {
public:
    QString text() const override { return content; }
    void setText(const QString& text) override { content = text; }

    QString content;
};

} // namespace orvo::test
