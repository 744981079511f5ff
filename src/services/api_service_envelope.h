#pragma once

#include "foundation/json.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace orvo {

// An answer body that is not a valid envelope. Its text is what the user sees; `detail` says
// what exactly was wrong, for the diagnostic line.
class MalformedAnswer : public std::runtime_error {
public:
    MalformedAnswer(int httpStatus, const std::string& detail);
    const std::string& detail() const { return m_detail; }

private:
    std::string m_detail;
};

// The response envelope of every API answer: "status" (an integer) and "message" (a text) are
// required, also on success; "body" is optional. The HTTP status code plays no part.
struct ApiEnvelope {
    qint64 status = 0;
    QString message;
    Json body; // null when absent or null

    // Throws MalformedAnswer for anything but an object with those two keys of those kinds.
    static ApiEnvelope parse(const QByteArray& bytes, int httpStatus = 200);
};

} // namespace orvo
