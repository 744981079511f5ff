#include "models/shared_texts.h"

namespace orvo {

void SharedTexts::share(QString& text) {
    if (text.isEmpty())
        return;
    const auto kept = m_texts.constFind(text);
    if (kept == m_texts.cend())
        m_texts.insert(text);
    else
        text = *kept;
}

void SharedTexts::share(std::optional<QString>& text) {
    if (text)
        share(*text);
}

} // namespace orvo
