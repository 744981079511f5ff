#include "fuzz_support.h"

#include "foundation/diag.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace orvo::fuzz {

namespace {

void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

void ensureGuiApplication() {
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orvo-fuzz";
    static char* argv[] = {name, nullptr};
    // Lives as long as the process: libFuzzer never returns from its loop.
    new QGuiApplication(argc, argv);
}

QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void fuzzFailure(const char* what, const QString& detail) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(detail));
    std::abort();
}

} // namespace orvo::fuzz

// The system font library keeps pattern caches of its own that it never frees; a target that lays
// text out (and so asks it for fonts) would be reported for them at exit. Leaks of our own code
// and of Qt are still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orvo::setDiagSink([](const QString&) {});
    qInstallMessageHandler(orvo::fuzz::quietQtMessages);
    return 0;
}
