#include "services/clipboard_text.h"

#include "app/app_context.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orvo {

ClipboardText& ClipboardText::instance() {
    AppContext& context = AppContext::current();
    if (auto* clipboard = context.find<ClipboardText>())
        return *clipboard;
    return context.provide<ClipboardText>(std::make_unique<SystemClipboardText>());
}

QString SystemClipboardText::text() const {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void SystemClipboardText::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace orvo
