#include "os/linux/proc_process_enumerator.h"

#ifdef __linux__

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace orvo::os {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string readLink(const std::string& path) {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    return std::string(buffer, static_cast<size_t>(n));
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isNumber(const char* text) {
    if (!*text)
        return false;
    for (const char* c = text; *c; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            return false;
    return true;
}

// The number that follows `prefix` at the start of a line of the file.
std::optional<long long> numberAfter(const std::string& file, const std::string& prefix) {
    std::istringstream in(readFile(file));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) == 0) {
            const char* start = line.c_str() + prefix.size();
            char* end = nullptr;
            const long long value = std::strtoll(start, &end, 10);
            if (end != start)
                return value;
        }
    }
    return std::nullopt;
}

// Seconds since the epoch at which the machine booted, from the "btime" line.
std::optional<std::int64_t> bootTimeSeconds(const std::string& root) {
    return numberAfter(root + "/stat", "btime ");
}

struct StatFields {
    std::string comm;
    std::optional<unsigned long long> startTicks;
};

// "<pid> (<comm>) <state> <ppid> …": the name may hold spaces and parentheses, so it ends at the
// last ")"; the start time is the 22nd field overall, the 20th after the name.
StatFields parseStat(const std::string& stat) {
    StatFields out;
    const auto open = stat.find('(');
    const auto close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return out;
    out.comm = stat.substr(open + 1, close - open - 1);
    std::istringstream rest(stat.substr(close + 1));
    std::string field;
    for (int index = 3; rest >> field; ++index) {
        if (index == 22) {
            char* end = nullptr;
            const unsigned long long ticks = std::strtoull(field.c_str(), &end, 10);
            if (end && *end == '\0')
                out.startTicks = ticks;
            break;
        }
    }
    return out;
}

std::string executablePath(const std::string& folder) {
    std::string path = readLink(folder + "/exe");
    static const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() &&
        path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

// The real user id: the first number of the "Uid:" line of "status".
std::optional<std::uint32_t> realUser(const std::string& folder) {
    const std::optional<long long> uid = numberAfter(folder + "/status", "Uid:");
    if (!uid || *uid < 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(*uid);
}

std::string firstArgument(const std::string& folder) {
    const std::string cmdline = readFile(folder + "/cmdline");
    return baseName(cmdline.substr(0, cmdline.find('\0')));
}

} // namespace

ProcProcessEnumerator::ProcProcessEnumerator(std::string procRoot) : m_root(std::move(procRoot)) {}

std::vector<RawProcess> ProcProcessEnumerator::snapshot() {
    std::vector<RawProcess> out;
    DIR* dir = ::opendir(m_root.c_str());
    if (!dir)
        return out;
    const auto boot = bootTimeSeconds(m_root);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    while (dirent* entry = ::readdir(dir)) {
        if (!isNumber(entry->d_name))
            continue;
        const std::string folder = m_root + "/" + entry->d_name;
        const std::string stat = readFile(folder + "/stat");
        if (stat.empty())
            continue; // ended while we looked
        const StatFields fields = parseStat(stat);
        RawProcess p;
        p.pid = static_cast<std::uint32_t>(std::strtoul(entry->d_name, nullptr, 10));
        p.path = executablePath(folder);
        p.name = baseName(p.path);
        if (p.name.empty())
            p.name = firstArgument(folder);
        if (p.name.empty())
            p.name = fields.comm;
        p.owner = realUser(folder);
        if (boot && fields.startTicks && ticksPerSecond > 0)
            p.startTimeMsUtc =
                *boot * 1000 + static_cast<std::int64_t>(*fields.startTicks * 1000 / ticksPerSecond);
        out.push_back(std::move(p));
    }
    ::closedir(dir);
    std::sort(out.begin(), out.end(), [](const RawProcess& a, const RawProcess& b) { return a.pid < b.pid; });
    return out;
}

} // namespace orvo::os

#endif
