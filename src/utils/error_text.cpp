#include "utils/error_text.h"

#include "foundation/async.h"
#include "utils/client_error.h"

namespace orvo {

QString errorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ClientError& e) {
        return e.isPlain() ? e.message() : QStringLiteral("Exception: ") + e.message();
    } catch (...) {
        return exceptionText(std::current_exception());
    }
}

} // namespace orvo
