#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <vector>

namespace orvo::bench {

// The programs the benchmarks start, as built next to them.
QString orvoProgram();
QString bareWindowProgram();

// The line "first-frame ms=… monotonic_ns=… [location=…]" that `orvo` (ORVO_EXIT_AFTER_FIRST_FRAME)
// and bare_window print once their first frame is on screen.
struct FirstFrame {
    std::chrono::steady_clock::time_point at; // the monotonic time the program reported
    QString location;                         // the route shown, when the program names it
    double ms = 0; // from just before the process was started (set by waitForFirstFrame)
};
std::optional<FirstFrame> parseFirstFrame(const QByteArray& output);

// Starts `program` and waits until it has printed its first-frame line; the process keeps
// running; its standard error is kept for errorTail. Nothing when it exits or stays silent first.
std::optional<FirstFrame> waitForFirstFrame(QProcess& process, const QString& program,
                                            const QProcessEnvironment& env, const QStringList& arguments = {},
                                            std::chrono::milliseconds timeout = std::chrono::seconds(30));

// The last lines the program wrote to its standard error, for a failure message.
QString errorTail(QProcess& process);

// One measured program and what its first frame must show.
struct Launch {
    const char* name;
    QString program;
    QStringList arguments;
    QProcessEnvironment env;
    QString expectedLocation; // empty: the program names none
};

// waitForFirstFrame, checking the location shown; nothing on failure, with the reason (and the
// program's last diagnostic lines) in `error`.
std::optional<FirstFrame> startToFirstFrame(QProcess& process, const Launch& launch, QString& error);

double median(std::vector<double> values);

} // namespace orvo::bench
