#include "foundation/delta/delta_embed.h"

#include "foundation/delta/delta_attributes.h"

#include <QTextCharFormat>

namespace orvo {

QString DeltaEmbed::text() const {
    return data.is_string() ? toQString(data) : QString();
}

Json DeltaEmbed::toJson() const {
    Json j = Json::object();
    j[type.toStdString()] = data;
    return j;
}

void DeltaEmbed::writeTo(QTextCharFormat& format) const {
    format.setObjectType(ObjectType);
    format.setProperty(delta_property::EmbedType, type);
    format.setProperty(delta_property::EmbedData, dumpJsonText(data));
}

std::optional<DeltaEmbed> DeltaEmbed::fromCharFormat(const QTextFormat& format) {
    if (format.objectType() != ObjectType)
        return std::nullopt;
    DeltaEmbed embed;
    embed.type = format.stringProperty(delta_property::EmbedType);
    try {
        embed.data = parseJson(format.stringProperty(delta_property::EmbedData));
    } catch (const JsonError&) {
        embed.data = nullptr;
    }
    return embed;
}

} // namespace orvo
