#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvo::win {

// Protects a secret (the session token) with the data-protection API for the current user and keeps
// it as base64 text: only the same user on the same machine can read it back.
class DpapiProtector {
public:
    // Throws BindingError.
    DpapiProtector();
    ~DpapiProtector();

    // The base64 text of the protected secret; nothing when Windows refused.
    std::optional<std::string> protect(std::string_view secret) const;
    // The secret again; nothing for text that is not base64 of a blob this user protected (empty,
    // corrupted, truncated, another user's or machine's), which callers treat as "no token".
    std::optional<std::string> unprotect(std::string_view stored) const;

private:
    struct Api;
    std::unique_ptr<Api> api_;
};

} // namespace orvo::win
