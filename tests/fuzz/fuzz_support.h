#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Helpers every fuzz target shares. A target reports a fault it detects itself (a broken
// promise of the code under test, not a sanitizer finding) through fuzzFailure, which aborts so
// libFuzzer keeps the input.
namespace orvo::fuzz {

// The libFuzzer start-up hook (in fuzz_support.cpp, shared by every target) silences diag()
// lines and Qt's warnings: a fuzzing run would print millions of them.

// Creates, once per process, the QGuiApplication that fonts and text documents need (offscreen
// unless QT_QPA_PLATFORM says otherwise).
void ensureGuiApplication();

// The input as bytes, without a copy: the sanitizers then see any read past its end.
QByteArray bytes(const std::uint8_t* data, std::size_t size);

[[noreturn]] void fuzzFailure(const char* what, const QString& detail = {});

// Fails unless `condition` holds.
inline void expect(bool condition, const char* what, const QString& detail = {}) {
    if (!condition)
        fuzzFailure(what, detail);
}

} // namespace orvo::fuzz
