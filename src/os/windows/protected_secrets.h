#pragma once

#include "os/windows/bound.h"
#include "os/windows/dpapi_protector.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace orvo::win {

// Where the protected texts are kept by key: the preference store in the client.
class SecretSlots {
public:
    virtual ~SecretSlots() = default;
    virtual std::optional<std::string> load(const std::string& key) const = 0;
    virtual void save(const std::string& key, const std::string& text) = 0;
    // Removes the text; false when it is still there afterwards.
    virtual bool erase(const std::string& key) = 0;
};

// Secrets (UTF-8) of the current user: the slots only ever hold their DPAPI-protected base64 text.
// A stored text that no longer unprotects (a profile copied from another machine or user, a damaged
// file) is removed when read, with one log line. What cannot be protected lives in this process
// only, and the older stored secret under its key is removed so that it cannot come back at the
// next start; one log line says so.
class ProtectedSecrets {
public:
    using LogSink = std::function<void(const std::string& line)>;

    ProtectedSecrets(SecretSlots& slots, LogSink log, Bound<DpapiProtector> protector = {});

    std::optional<std::string> read(const std::string& key);
    void write(const std::string& key, const std::string& value);
    // Throws std::runtime_error when the stored text stays.
    void remove(const std::string& key);

private:
    void reportUnprotected(const std::string& why);

    SecretSlots& slots_;
    LogSink log_;
    Bound<DpapiProtector> protector_;
    std::map<std::string, std::string> processOnly_;
    bool reportedUnprotected_ = false;
};

} // namespace orvo::win
