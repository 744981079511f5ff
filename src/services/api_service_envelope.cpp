#include "services/api_service_envelope.h"

#include "services/api_service_texts.h"

namespace orvo {

MalformedAnswer::MalformedAnswer(int httpStatus, const std::string& detail)
    : std::runtime_error(
          QStringLiteral("%1 (HTTP %2)").arg(texts::kMalformedAnswer).arg(httpStatus).toStdString()),
      m_detail(detail) {}

ApiEnvelope ApiEnvelope::parse(const QByteArray& bytes, int httpStatus) {
    Json j;
    try {
        j = parseJson(bytes);
    } catch (const JsonError& e) {
        throw MalformedAnswer(httpStatus, e.what());
    }
    if (!j.is_object())
        throw MalformedAnswer(httpStatus, std::string("the answer is ") + j.type_name() + ", not an object");
    ApiEnvelope e;
    const auto status = j.find("status");
    if (status == j.end() || !status->is_number_integer())
        throw MalformedAnswer(httpStatus, "\"status\" is missing or not an integer");
    const auto message = j.find("message");
    if (message == j.end() || !message->is_string())
        throw MalformedAnswer(httpStatus, "\"message\" is missing or not a text");
    e.status = status->get<qint64>();
    e.message = QString::fromStdString(message->get_ref<const std::string&>());
    const auto body = j.find("body");
    if (body != j.end())
        e.body = std::move(*body);
    return e;
}

} // namespace orvo
