// A child process for the process tests, driven by its arguments:
//   write-output N     writes N bytes ("0123456789" repeated) to standard output, exits 0
//   hang PIDFILE       writes its process id to PIDFILE and sleeps until it is killed
//   chunks GATE        writes "first\n" to standard error and "out" to standard output, waits
//                      until the file GATE exists, writes "second\n" to standard error, exits 7
//   exit CODE [TEXT]   writes TEXT to standard error, exits CODE
//   error-bytes N CODE writes N bytes to standard error (digits, then "TAIL" as the last four),
//                      exits CODE
//   record FILE ARG…   writes the number of its arguments after FILE and each of them on a line
//                      of its own to FILE, exits 0
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

void writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            std::exit(3);
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    const std::string mode = argv[1];
    if (mode == "write-output") {
        const long count = std::strtol(argv[2], nullptr, 10);
        std::string bytes(static_cast<std::size_t>(count), '0');
        for (long i = 0; i < count; ++i)
            bytes[static_cast<std::size_t>(i)] = static_cast<char>('0' + i % 10);
        writeAll(STDOUT_FILENO, bytes);
        return 0;
    }
    if (mode == "hang") {
        std::ofstream(argv[2]) << ::getpid() << '\n';
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (mode == "chunks") {
        writeAll(STDERR_FILENO, "first\n");
        writeAll(STDOUT_FILENO, "out");
        for (int waited = 0; !std::filesystem::exists(argv[2]); ++waited) {
            if (waited > 60 * 100)
                return 4;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        writeAll(STDERR_FILENO, "second\n");
        return 7;
    }
    if (mode == "exit") {
        if (argc > 3)
            writeAll(STDERR_FILENO, argv[3]);
        return static_cast<int>(std::strtol(argv[2], nullptr, 10));
    }
    if (mode == "error-bytes" && argc > 3) {
        const long count = std::strtol(argv[2], nullptr, 10);
        std::string bytes(static_cast<std::size_t>(count), '0');
        for (long i = 0; i < count; ++i)
            bytes[static_cast<std::size_t>(i)] = static_cast<char>('0' + i % 10);
        if (count >= 4)
            bytes.replace(bytes.size() - 4, 4, "TAIL");
        writeAll(STDERR_FILENO, bytes);
        return static_cast<int>(std::strtol(argv[3], nullptr, 10));
    }
    if (mode == "record") {
        std::ofstream out(argv[2]);
        out << argc - 3 << '\n';
        for (int i = 3; i < argc; ++i)
            out << argv[i] << '\n';
        return 0;
    }
    return 2;
}
