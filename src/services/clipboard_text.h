#pragma once

#include <QString>

namespace orvo {

// The clipboard's plain text. The context's clipboard when one is registered (tests give a fake),
// else the system clipboard.
class ClipboardText {
public:
    virtual ~ClipboardText() = default;
    // The plain text on the clipboard; empty when it holds none (an image, files, nothing).
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;

    static ClipboardText& instance();
};

class SystemClipboardText final : public ClipboardText {
public:
    QString text() const override;
    void setText(const QString& text) override;
};

} // namespace orvo
