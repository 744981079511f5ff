#pragma once

#include <QList>
#include <QString>

namespace orvo {

// One deployment package kind: the value the page stores as the package type and its tab label.
struct ServerType {
    QString value;
    QString label;

    static inline const QString kEgg = QStringLiteral("egg");
    static inline const QString kIntegration = QStringLiteral("integration");

    // The two kinds the ordering pages offer, in tab order.
    static QList<ServerType> orderingKinds();

    bool operator==(const ServerType&) const = default;
};

} // namespace orvo
