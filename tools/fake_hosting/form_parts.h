#pragma once

#include "dev_request.h"

#include <QByteArray>
#include <vector>

namespace orvo::dev {

// One part of a multipart/form-data body.
struct FormPart {
    QByteArray name;
    QByteArray fileName;
    QByteArray contentType;
    QByteArray body;
};

// A parameter of a header line ("name" of `form-data; name="x"`), quoted or not; empty when absent.
QByteArray headerParameter(const QByteArray& header, const QByteArray& key);

// The parts of a multipart/form-data request, in order; none for another content type or a body
// without its boundary (just enough for the upload endpoints of both backends).
std::vector<FormPart> formParts(const DevRequest& request);

} // namespace orvo::dev
