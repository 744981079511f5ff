// The yardstick of the cold-start benchmark: a bare Qt program that shows one empty 1280 × 720
// window and, like `orvo` with ORVO_EXIT_AFTER_FIRST_FRAME=1, reports its first frame and exits;
// with "--stay-ms N" (the idle-memory benchmark) it exits N ms after that frame.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class Window : public QWidget {
public:
    Window(std::chrono::steady_clock::time_point start, int stayMs) : m_start(start), m_stayMs(stayMs) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), palette().window());
        if (m_reported)
            return;
        m_reported = true;
        QTimer::singleShot(0, this, [this] {
            const auto now = std::chrono::steady_clock::now();
            std::printf(
                "first-frame ms=%.2f monotonic_ns=%lld\n",
                std::chrono::duration<double, std::milli>(now - m_start).count(),
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count()));
            std::fflush(stdout);
            QTimer::singleShot(m_stayMs, qApp, [] { QCoreApplication::exit(0); });
        });
    }

private:
    std::chrono::steady_clock::time_point m_start;
    int m_stayMs;
    bool m_reported = false;
};

} // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const qsizetype stay = args.indexOf(QStringLiteral("--stay-ms"));
    Window window(start, stay >= 0 ? qMax(0, args.value(stay + 1).toInt()) : 0);
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
