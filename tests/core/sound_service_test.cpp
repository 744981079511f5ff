#include "services/sound_service.h"
#include "support/diag_capture.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

// Stands in for the audio output, so no test makes a sound.
struct PlayerLog {
    QStringList events;
    std::function<void(const QString&)> fail;
    int created = 0;
};

class FakePlayer final : public SoundService::Player {
public:
    explicit FakePlayer(PlayerLog& log) : m_log(log) {}
    void open(const QUrl& source, std::function<void(const QString&)> onFailure) override {
        m_log.events << "open " + source.toString();
        m_log.fail = std::move(onFailure);
    }
    void stop() override { m_log.events << "stop"; }
    void play() override { m_log.events << "play"; }

private:
    PlayerLog& m_log;
};

SoundService::PlayerFactory factoryFor(PlayerLog& log) {
    return [&log] {
        ++log.created;
        return std::make_unique<FakePlayer>(log);
    };
}

} // namespace

TEST(SoundService, EveryCallRestartsTheSoundFromTheFirstOn) {
    PlayerLog log;
    SoundService sound(factoryFor(log));
    EXPECT_FALSE(sound.isInitialized());
    sound.playNewMessageSound();
    sound.playNewMessageSound();
    EXPECT_TRUE(sound.isInitialized());
    EXPECT_EQ(log.created, 1);
    EXPECT_EQ(log.events, (QStringList{"open qrc:/sounds/new_message.wav", "stop", "play", "stop", "play"}));
}

TEST(SoundService, ASoundThatCannotLoadIsReportedOnceAndNeverPlayed) {
    test::DiagCapture diag;
    PlayerLog log;
    SoundService sound(factoryFor(log));
    sound.playNewMessageSound();
    ASSERT_TRUE(log.fail);
    log.fail("cannot decode");
    EXPECT_TRUE(sound.hasFailed());
    log.events.clear();
    sound.playNewMessageSound();
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_EQ(diag.lines(), QStringList{"音效服务初始化失败: cannot decode"});

    SoundService broken(
        []() -> std::unique_ptr<SoundService::Player> { throw std::runtime_error("no audio"); });
    broken.playNewMessageSound();
    broken.playNewMessageSound();
    EXPECT_TRUE(broken.hasFailed());
    EXPECT_EQ(diag.lines().last(), "音效服务初始化失败: no audio");
    EXPECT_EQ(diag.lines().size(), 2);
}

TEST(SoundService, TheChimeIsAShortCleanPcmSound) {
    SoundService sound;                                            // registers the sound resources
    QFile file(SoundService::newMessageSound().toString().mid(3)); // "qrc:/x" -> ":/x"
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray wav = file.readAll();
    ASSERT_GT(wav.size(), 44);
    const auto* b = reinterpret_cast<const uchar*>(wav.constData());
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 4), "WAVE");
    EXPECT_EQ(wav.mid(12, 4), "fmt ");
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 20), 1); // PCM
    const int channels = qFromLittleEndian<quint16>(b + 22);
    const int rate = int(qFromLittleEndian<quint32>(b + 24));
    const int bits = qFromLittleEndian<quint16>(b + 34);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(bits, 16);
    ASSERT_EQ(wav.mid(36, 4), "data");
    const int dataSize = int(qFromLittleEndian<quint32>(b + 40));
    ASSERT_EQ(dataSize, wav.size() - 44);

    const int count = dataSize / 2;
    const double seconds = double(count) / rate;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 1.0);
    int peak = 0;
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(b + 44 + 2 * i))));
    EXPECT_GT(peak, 32767 / 4); // clearly audible
    EXPECT_LT(peak, 32767);     // never clipped
    // Starts and ends at rest, so it does not click.
    EXPECT_LT(std::abs(int(qFromLittleEndian<qint16>(b + 44))), 200);
    EXPECT_LT(std::abs(int(qFromLittleEndian<qint16>(b + 44 + 2 * (count - 1)))), 200);
}
