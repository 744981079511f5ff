#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace orvo {

struct EmojiEntry {
    QString emoji; // one or more characters
    QString name;  // shown as the cell's hover hint

    bool operator==(const EmojiEntry&) const = default;
};

// The picker's emoji by category name.
using EmojiData = QHash<QString, QList<EmojiEntry>>;

// The asset of the client's resources.
inline const QString kEmojiDataAsset = QStringLiteral(":/assets/data/emoji_data.json");

// Reads the JSON object of categories: every key whose value is a list keeps the elements that
// are objects with a non-empty "emoji" and "name" text; other keys and elements are skipped.
// Throws JsonError when the text is not JSON or not an object.
EmojiData readEmojiData(const QByteArray& json);

// Reads the file (a resource path or any local path). Throws std::runtime_error when it cannot
// be read, JsonError when it is not such an object.
EmojiData loadEmojiData(const QString& path);

} // namespace orvo
