// Idle memory: the resident memory of the signed-in shell (against the development backend, on
// the platform of QT_QPA_PLATFORM, offscreen when unset) 10 s after its first frame, for a
// returning user (the first-run tour marked as seen) and beside it a first run (the tour over the
// shell), and of a bare Qt program's one empty 1280 × 720 window 10 s after its first frame. Read
// from /proc/PID/status (VmRSS, RssAnon, RssFile) and /proc/PID/smaps_rollup (Pss, which shares
// the libraries' pages out among the processes that map them), as the program holds it: the
// allocator's free memory is not released first. Values in MiB, medians of the iterations.
// ORVO_BENCH_IDLE_MS changes the 10 s. Needs the isolated session (own keyring) of bench/idle_memory.sh,
// which runs it offscreen and under Xvfb.
#include "benchmark_main.h"
#include "dev_backend_process.h"
#include "first_frame.h"
#include "routes/auth_guard.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

using namespace orvo::bench;

// kB fields of a /proc file ("VmRSS:  12345 kB"), in MiB.
std::map<QByteArray, double> procFields(const QString& path) {
    std::map<QByteArray, double> fields;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fields;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || !line.endsWith(" kB"))
            continue;
        bool ok = false;
        const double kb = line.mid(colon + 1).chopped(3).trimmed().toDouble(&ok);
        if (ok)
            fields[line.left(colon)] = kb / 1024.0;
    }
    return fields;
}

struct Memory {
    double rss = 0, pss = 0, anon = 0, file = 0;
};

std::optional<Memory> readMemory(qint64 pid) {
    auto status = procFields(QStringLiteral("/proc/%1/status").arg(pid));
    auto rollup = procFields(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!status.count("VmRSS") || !rollup.count("Pss"))
        return std::nullopt;
    return Memory{status["VmRSS"], rollup["Pss"], status["RssAnon"], status["RssFile"]};
}

// Resident memory by what it holds, from /proc/PID/smaps, in MiB, largest first: the program's own
// binary, Qt's libraries, other libraries, font files, shared memory (window buffers shared with
// the display server), the heap and other anonymous memory (thread stacks included).
std::vector<std::pair<QString, double>> rssByKind(qint64 pid, const QString& program) {
    QFile file(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::map<QString, double> kinds;
    QString kind;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("Rss:")) {
            kinds[kind] += line.mid(4).chopped(3).trimmed().toDouble() / 1024.0;
            continue;
        }
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 5 || !words[0].contains('-') || words[0].endsWith(':'))
            continue; // a field line, not a mapping
        const QString path = words.size() > 5 ? QString::fromUtf8(words.mid(5).join(' ')) : QString();
        if (path == program)
            kind = QStringLiteral("binary");
        else if (path.contains(u"/libQt6"))
            kind = QStringLiteral("qt_libs");
        else if (path.contains(u".so"))
            kind = QStringLiteral("other_libs");
        else if (path.contains(u"/fonts/"))
            kind = QStringLiteral("fonts");
        else if (path.startsWith(u"/memfd:") || path.startsWith(u"/SYSV") || path.startsWith(u"/dev/shm"))
            kind = QStringLiteral("shared_mem");
        else if (path == u"[heap]")
            kind = QStringLiteral("heap");
        else if (path.isEmpty() || path.startsWith(u'['))
            kind = QStringLiteral("anon");
        else
            kind = QStringLiteral("other_files");
    }
    std::vector<std::pair<QString, double>> sorted(kinds.begin(), kinds.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return sorted;
}

QString kindsText(const std::vector<std::pair<QString, double>>& kinds) {
    QStringList parts;
    for (const auto& [kind, mb] : kinds)
        parts << QStringLiteral("%1 %2").arg(kind).arg(mb, 0, 'f', 1);
    return parts.join(QStringLiteral(", "));
}

struct Program {
    Launch launch;
    std::vector<Memory> samples;
    std::vector<std::pair<QString, double>> lastKinds; // of the last sample
};

// Starts the program, waits `idleMs` after its first frame, reads its memory and stops it.
std::optional<Memory> sampleIdle(Program& p, int idleMs, QString& error) {
    QProcess process;
    if (!startToFirstFrame(process, p.launch, error))
        return std::nullopt;
    // Returns early only when the program ends before its time.
    if (process.waitForFinished(idleMs)) {
        error = QStringLiteral("%1 ended while idle: %2").arg(p.launch.name, errorTail(process));
        return std::nullopt;
    }
    const auto memory = readMemory(process.processId());
    p.lastKinds = rssByKind(process.processId(), p.launch.program);
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
    if (!memory)
        error = QStringLiteral("cannot read the memory of %1").arg(p.launch.name);
    return memory;
}

Memory medianOf(const std::vector<Memory>& samples) {
    std::vector<double> rss, pss, anon, file;
    for (const Memory& m : samples) {
        rss.push_back(m.rss);
        pss.push_back(m.pss);
        anon.push_back(m.anon);
        file.push_back(m.file);
    }
    return {median(rss), median(pss), median(anon), median(file)};
}

void BM_IdleMemory(benchmark::State& state) {
    const int idleMs = qEnvironmentVariableIsSet("ORVO_BENCH_IDLE_MS")
                           ? qEnvironmentVariableIntValue("ORVO_BENCH_IDLE_MS")
                           : 10000;
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        platform = QStringLiteral("offscreen");
    DevBackendProcess backend;
    QTemporaryDir data, firstRunData;
    if (!backend.start() || !backend.seedSession(data.path(), DevBackendProcess::Visit::Returning) ||
        !backend.seedSession(firstRunData.path(), DevBackendProcess::Visit::FirstRun)) {
        state.SkipWithError(backend.error().toUtf8().constData());
        return;
    }
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    base.insert("QT_QPA_PLATFORM", platform);
    // Both end on their own well after the sample, should this benchmark stop before it.
    const QString stayMs = QString::number(idleMs + 30000);
    auto shellEnv = [&](const QTemporaryDir& folder) {
        QProcessEnvironment env =
            backend.clientEnvironment(base, folder.path(), DevBackendProcess::Keyring::Stored);
        env.insert("ORVO_EXIT_AFTER_FIRST_FRAME", QStringLiteral("root:") + stayMs);
        return env;
    };
    const QString home = QString::fromUtf8(orvo::kHomeLocation);

    Program bare{{"bare", bareWindowProgram(), {QStringLiteral("--stay-ms"), stayMs}, base, {}}, {}, {}};
    Program shell{{"shell", orvoProgram(), {}, shellEnv(data), home}, {}, {}};
    Program firstRun{{"first_run", orvoProgram(), {}, shellEnv(firstRunData), home}, {}, {}};

    QString error;
    for (auto _ : state) {
        for (Program* p : {&shell, &firstRun, &bare}) {
            const auto memory = sampleIdle(*p, idleMs, error);
            if (!memory) {
                state.SkipWithError(error.toUtf8().constData());
                return;
            }
            p->samples.push_back(*memory);
        }
    }

    const Memory s = medianOf(shell.samples), f = medianOf(firstRun.samples), b = medianOf(bare.samples);
    state.counters["shell_rss_MiB"] = s.rss;
    state.counters["shell_pss_MiB"] = s.pss;
    state.counters["shell_anon_MiB"] = s.anon;
    state.counters["first_run_rss_MiB"] = f.rss;
    state.counters["bare_rss_MiB"] = b.rss;
    state.counters["bare_pss_MiB"] = b.pss;
    state.counters["bare_anon_MiB"] = b.anon;
    auto line = [](const char* name, const Memory& m) {
        std::printf("  %-10s RSS %.1f MiB, PSS %.1f MiB (anon %.1f, file %.1f)\n", name, m.rss, m.pss, m.anon,
                    m.file);
    };
    std::printf("idle memory %.0f s after the first frame (%s, median of %zu); goal: signed-in shell RSS "
                "under 60 MB (57.2 MiB)\n",
                idleMs / 1000.0, platform.toUtf8().constData(), shell.samples.size());
    line("shell", s);
    line("first_run", f);
    line("bare", b);
    std::printf("RSS by kind (MiB), shell: %s\n                 bare:  %s\n",
                kindsText(shell.lastKinds).toUtf8().constData(),
                kindsText(bare.lastKinds).toUtf8().constData());
}
BENCHMARK(BM_IdleMemory)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return orvo::bench::runWithCoreApplication(argc, argv);
}
