#include "first_frame.h"

#include <QElapsedTimer>
#include <algorithm>

namespace orvo::bench {

QString orvoProgram() {
    return QStringLiteral(ORVO_BIN);
}

QString bareWindowProgram() {
    return QStringLiteral(BARE_WINDOW_BIN);
}

std::optional<FirstFrame> parseFirstFrame(const QByteArray& output) {
    const qsizetype start = output.indexOf("first-frame ");
    if (start < 0)
        return std::nullopt;
    const qsizetype end = output.indexOf('\n', start);
    if (end < 0)
        return std::nullopt; // not complete yet
    const QByteArray line = output.mid(start, end - start);
    const qsizetype ns = line.indexOf("monotonic_ns=");
    if (ns < 0)
        return std::nullopt;
    bool ok = false;
    const long long value = line.mid(ns + 13).split(' ').first().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    FirstFrame frame;
    frame.at = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(value));
    if (const qsizetype at = line.indexOf(" location="); at >= 0)
        frame.location = QString::fromUtf8(line.mid(at + 10).trimmed());
    return frame;
}

std::optional<FirstFrame> waitForFirstFrame(QProcess& process, const QString& program,
                                            const QProcessEnvironment& env, const QStringList& arguments,
                                            std::chrono::milliseconds timeout) {
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setReadChannel(QProcess::StandardOutput);
    const auto started = std::chrono::steady_clock::now();
    process.start(program, arguments);
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    auto measured = [started](FirstFrame frame) {
        frame.ms = std::chrono::duration<double, std::milli>(frame.at - started).count();
        return frame;
    };
    while (clock.elapsed() < timeout.count()) {
        if (auto frame = parseFirstFrame(out))
            return measured(*frame);
        if (process.state() == QProcess::NotRunning) {
            out += process.readAllStandardOutput();
            if (auto frame = parseFirstFrame(out))
                return measured(*frame);
            return std::nullopt;
        }
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput();
    }
    return std::nullopt;
}

QString errorTail(QProcess& process) {
    const QStringList lines = QString::fromUtf8(process.readAllStandardError()).trimmed().split(u'\n');
    return lines.mid(qMax(0, lines.size() - 5)).join(QStringLiteral(" | "));
}

std::optional<FirstFrame> startToFirstFrame(QProcess& process, const Launch& launch, QString& error) {
    const auto frame = waitForFirstFrame(process, launch.program, launch.env, launch.arguments);
    if (!frame) {
        error = QStringLiteral("%1 did not report its first frame: %2").arg(launch.name, errorTail(process));
        return std::nullopt;
    }
    if (!launch.expectedLocation.isEmpty() && frame->location != launch.expectedLocation) {
        error = QStringLiteral("%1 showed \"%2\" instead of \"%3\"")
                    .arg(launch.name, frame->location, launch.expectedLocation);
        return std::nullopt;
    }
    return frame;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace orvo::bench
