#include "dev_node_config.h"

#include "foundation/json.h"

#include <QFile>
#include <stdexcept>

namespace orvo::dev {

bool DevNodeConfig::assignsAddress() const {
    switch (assign) {
    case Assign::Soon:
        return true;
    case Assign::AfterTcpRelay:
        return forceTcpRelay;
    case Assign::Never:
        return false;
    }
    return false;
}

DevNodeConfig DevNodeConfig::read(const QString& localConfPath) {
    QFile file(localConfPath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + localConfPath.toStdString() + ": " +
                                 file.errorString().toStdString());
    const Json conf = parseJson(file.readAll());
    if (!conf.is_object())
        throw std::runtime_error("local.conf holds no object");
    const Json settings = conf.value("settings", Json::object());
    DevNodeConfig config;
    config.primaryPort = static_cast<int>(lenientInt(settings, "primaryPort", 0));
    if (config.primaryPort < 1 || config.primaryPort > 65535)
        throw std::runtime_error("local.conf has no primaryPort in its settings");
    config.forceTcpRelay = lenientBool(settings, "forceTcpRelay");
    const Json dev = conf.value("devNode", Json::object());
    const QString assign = lenientString(dev, "assign", QStringLiteral("soon"));
    if (assign == QLatin1String("after-tcp-relay"))
        config.assign = Assign::AfterTcpRelay;
    else if (assign == QLatin1String("never"))
        config.assign = Assign::Never;
    config.ownerPeer = lenientString(dev, "ownerPeer");
    return config;
}

} // namespace orvo::dev
