#include "services/platform/desktop/http_service_request.h"

namespace orvo {

std::optional<QByteArray> HttpServiceRequest::header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first == name)
            return h.second;
    return std::nullopt;
}

int HttpServiceRequest::headerCount(const QByteArray& name) const {
    int n = 0;
    for (const auto& h : headers)
        if (h.first == name)
            ++n;
    return n;
}

} // namespace orvo
