#pragma once

#include <QString>
#include <exception>
#include <string>

namespace orvo {

// The failure of one API call whose envelope arrived. Unless `noShowError` is set, the API
// client has already shown `message` as an error toast.
class ApiException : public std::exception {
public:
    ApiException(QString message, bool noShowError)
        : message(std::move(message)), noShowError(noShowError), m_what(this->message.toStdString()) {}
    const char* what() const noexcept override { return m_what.c_str(); }

    QString message;
    bool noShowError;

private:
    std::string m_what;
};

} // namespace orvo
