#include "services/window_host_channel.h"

#include "models/tray_message_data.h"

namespace orvo {

namespace {
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");
const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");
} // namespace

QCoro::Task<> WindowHostChannel::showTrayPreview(std::optional<QRect> iconRect) {
    return invokeMethod(kShowTrayPreview, iconRect ? rectArguments(*iconRect) : QVariantMap());
}

QCoro::Task<> WindowHostChannel::addOrUpdateTrayMessage(const TrayMessageData& message) {
    return invokeMethod(kAddOrUpdateTrayMessage, message.toMap());
}

QCoro::Task<> WindowHostChannel::removeTrayMessage(const QString& id) {
    return invokeMethod(kRemoveTrayMessage, QVariantMap{{QStringLiteral("id"), id}});
}

std::optional<QRect> WindowHostChannel::rectFromArguments(const QVariantMap& arguments) {
    int values[4];
    const QString* keys[4] = {&kX, &kY, &kWidth, &kHeight};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = arguments.value(*keys[i]).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

QVariantMap WindowHostChannel::rectArguments(const QRect& rect) {
    return QVariantMap{{kX, rect.x()}, {kY, rect.y()}, {kWidth, rect.width()}, {kHeight, rect.height()}};
}

} // namespace orvo
