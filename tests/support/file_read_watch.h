#pragma once

#include <QFile>
#include <QString>
#include <sys/inotify.h>
#include <unistd.h>

namespace orvo::test {

// Reports whether anything opened or read a file since the watch began.
class FileReadWatch {
public:
    explicit FileReadWatch(const QString& path) {
        m_fd = inotify_init1(IN_NONBLOCK);
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS);
    }
    ~FileReadWatch() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileReadWatch(const FileReadWatch&) = delete;
    FileReadWatch& operator=(const FileReadWatch&) = delete;

    bool valid() const { return m_fd >= 0 && m_watch >= 0; }
    bool touched() {
        alignas(inotify_event) char buffer[4096];
        bool any = false;
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            any = true;
        return any;
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};

} // namespace orvo::test
