#pragma once

#include "models/cloud_server/egg.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace orvo {

class ApiService;

// The official deployment packages of a game family and the runtime images a package may use.
// The game id goes into the path as one checked segment: "", "." and ".." fail the call before
// any request.
class EggsApi {
public:
    explicit EggsApi(ApiService& api) : m_api(api) {}

    // A list body read package by package (one unreadable package fails the list); any other
    // body is no packages.
    QCoro::Task<QList<Egg>> getEggs(QString gameId);
    // {"label": key, "value": value} per key of the answer's object, in the answer's key order;
    // any other body is none.
    QCoro::Task<QList<QVariantMap>> getPackageDockerImages(qint64 gameId);

private:
    ApiService& m_api;
};

} // namespace orvo
