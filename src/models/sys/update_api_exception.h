#pragma once

#include <QString>
#include <exception>
#include <string>

namespace orvo::update {

// A failed version check whose answer arrived: an HTTP status other than 200, or an envelope
// status other than 200. Not the API client's ApiException: no toast was shown for it, and
// nothing shows it to the user.
class ApiException : public std::exception {
public:
    explicit ApiException(QString message)
        : message(std::move(message)), m_what(this->message.toStdString()) {}
    const char* what() const noexcept override { return m_what.c_str(); }

    QString message;

private:
    std::string m_what;
};

} // namespace orvo::update
