#include "services/api_service.h"

#include "app/app_context.h"

#include <stdexcept>

namespace orvo {

// Provisional: the API client work replaces this with the real transport.
ApiService::ApiService(AppContext& context, QObject* parent) : QObject(parent), m_context(context) {}
ApiService::~ApiService() = default;

ApiService& ApiService::instance() { return AppContext::current().get<ApiService>(); }

QCoro::Task<Json> ApiService::get(QString path, Json queryParams) {
    Q_UNUSED(queryParams);
    throw std::runtime_error("ApiService not built yet: " + path.toStdString());
    co_return Json();
}

QCoro::Task<Json> ApiService::post(QString path, Json body) {
    Q_UNUSED(body);
    throw std::runtime_error("ApiService not built yet: " + path.toStdString());
    co_return Json();
}

} // namespace orvo
