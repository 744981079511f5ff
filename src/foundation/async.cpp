#include "foundation/async.h"

#include <stdexcept>

namespace orvo {

QString exceptionText(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const SessionEnded&) {
        throw;
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

} // namespace orvo
