// The module that holds the audio library: a QSoundEffect behind SoundService::Player.
#include "services/sound_player_plugin.h"

#include <QObject>
#include <QSoundEffect>

namespace orvo {

namespace {

class SoundEffectPlayer final : public SoundService::Player {
public:
    void open(const QUrl& source, std::function<void(const QString&)> onFailure) override {
        m_onFailure = std::move(onFailure);
        QObject::connect(&m_effect, &QSoundEffect::statusChanged, &m_effect, [this] {
            if (m_effect.status() == QSoundEffect::Error && m_onFailure) {
                auto report = std::move(m_onFailure);
                m_onFailure = nullptr;
                report(QStringLiteral("cannot load ") + m_effect.source().toString());
            } else if (m_effect.status() == QSoundEffect::Ready && m_playWhenReady) {
                m_playWhenReady = false;
                m_effect.play();
            }
        });
        m_effect.setLoopCount(1);
        m_effect.setVolume(1.0f);
        m_effect.setSource(source);
    }
    void stop() override {
        m_playWhenReady = false;
        m_effect.stop();
    }
    void play() override {
        if (m_effect.status() == QSoundEffect::Ready)
            m_effect.play();
        else if (m_effect.status() != QSoundEffect::Error)
            m_playWhenReady = true;
    }

private:
    QSoundEffect m_effect;
    std::function<void(const QString&)> m_onFailure;
    bool m_playWhenReady = false;
};

} // namespace

class SoundEffectPlugin : public QObject, public SoundPlayerPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVO_SOUND_PLAYER_PLUGIN_IID)
    Q_INTERFACES(orvo::SoundPlayerPlugin)
public:
    std::unique_ptr<SoundService::Player> createPlayer() override {
        return std::make_unique<SoundEffectPlayer>();
    }
};

} // namespace orvo

#include "sound_effect_plugin.moc"
