#pragma once

#include "models/cloud_server/server_package.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace orvo {

class ApiService;

// The hardware packages of one game on one node, query "nodeId" then "nestId". A list body is
// read package by package (one unreadable package fails the list); any other body is none.
class PackagesApi {
public:
    explicit PackagesApi(ApiService& api) : m_api(api) {}

    QCoro::Task<QList<ServerPackage>> getPackages(QString nestId, qint64 nodeId);

private:
    ApiService& m_api;
};

} // namespace orvo
