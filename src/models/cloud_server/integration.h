#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One integration package of a list (the chooser and the management dialog). The read is strict:
// every text but "nicknameCode" must be a present text and "like" and "step" integers, or the
// read fails, and with it the list that was being read.
struct Integration {
    QString id;
    QString integrationName;
    QString introduction; // may hold several lines
    QString gameVersion;
    QString core;
    QString isTest; // "true" passed, "false" failed, anything else not tested
    qint64 like = 0;
    qint64 step = 0;
    QString createTime;
    std::optional<QString> nicknameCode;
    QString headPortrait;

    static Integration fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
