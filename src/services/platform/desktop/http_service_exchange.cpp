#include "services/platform/desktop/http_service_exchange.h"

#include "services/platform/desktop/http_service_router.h"
#include "services/platform/texts.h"

namespace orvo {

HttpServiceExchange::HttpServiceExchange(HttpServiceRouter& router, HttpServiceLimits limits)
    : m_router(router), m_parser(limits) {}

std::optional<HttpServiceResponse> HttpServiceExchange::answer(HttpServiceResponse response) {
    m_answered = true;
    return response;
}

std::optional<HttpServiceResponse> HttpServiceExchange::feed(QByteArrayView bytes) {
    if (m_answered)
        return std::nullopt;
    const HttpServiceParser::State state = m_parser.feed(bytes);
    if (state == HttpServiceParser::State::Failed)
        return answer(m_router.refuse(m_parser.errorStatus(), m_parser.errorMessage()));
    if (m_parser.headComplete() && !m_screened) {
        m_screened = true;
        if (auto refusal = m_router.screen(m_parser.request()))
            return answer(std::move(*refusal));
    }
    if (state == HttpServiceParser::State::Complete)
        return answer(m_router.handle(m_parser.request()));
    return std::nullopt;
}

std::optional<HttpServiceResponse> HttpServiceExchange::timedOut() {
    if (m_answered)
        return std::nullopt;
    return answer(m_router.refuse(408, platform_texts::requestTimeout));
}

QByteArray HttpServiceExchange::respond(HttpServiceRouter& router, QByteArrayView bytes,
                                        HttpServiceLimits limits) {
    HttpServiceExchange exchange(router, limits);
    if (auto response = exchange.feed(bytes))
        return response->serialize();
    return exchange.timedOut()->serialize();
}

} // namespace orvo
