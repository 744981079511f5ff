#include "widgets/chat/emoji_data.h"

#include "foundation/json.h"

#include <QFile>
#include <stdexcept>

// The asset lives in orvo_app's resources; a static library needs them registered by hand.
static void registerEmojiResources() {
    Q_INIT_RESOURCE(data);
}

namespace orvo {

namespace {

QString textOf(const Json& element, const char* key) {
    const auto it = element.find(key);
    return it != element.end() && it->is_string() ? toQString(*it) : QString();
}

} // namespace

EmojiData readEmojiData(const QByteArray& json) {
    const Json root = parseJson(json);
    if (!root.is_object())
        throw JsonError("", "the emoji data is not an object");
    EmojiData data;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it.value().is_array())
            continue;
        QList<EmojiEntry> entries;
        entries.reserve(qsizetype(it.value().size()));
        for (const Json& element : it.value()) {
            if (!element.is_object())
                continue;
            EmojiEntry entry{textOf(element, "emoji"), textOf(element, "name")};
            if (!entry.emoji.isEmpty() && !entry.name.isEmpty())
                entries.append(std::move(entry));
        }
        data.insert(QString::fromStdString(it.key()), std::move(entries));
    }
    return data;
}

EmojiData loadEmojiData(const QString& path) {
    static const bool registered = (registerEmojiResources(), true); // once per process
    Q_UNUSED(registered);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    return readEmojiData(file.readAll());
}

} // namespace orvo
