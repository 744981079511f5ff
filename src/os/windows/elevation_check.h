#pragma once

#include <memory>

namespace orvo::win {

// Whether this process runs with an elevated (administrator) token.
class ElevationCheck {
public:
    // Throws BindingError.
    ElevationCheck();
    ~ElevationCheck();

    // The token's elevation; false when the token cannot be opened or read.
    bool isElevated() const;

private:
    struct Api;
    std::unique_ptr<Api> api_;
};

} // namespace orvo::win
