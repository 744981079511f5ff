#include "services/sound_service.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "services/tray_service_texts.h"

#include <QPointer>
#include <QSoundEffect>

// Resources of a static library are registered by hand; outside any namespace, as Qt requires.
static void registerSoundResources() {
    Q_INIT_RESOURCE(sounds);
}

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

SoundService::SoundService(PlayerFactory factory, QObject* parent)
    : QObject(parent), m_factory(std::move(factory)) {
    registerSoundResources();
    if (!m_factory)
        m_factory = [] { return std::make_unique<SoundEffectPlayer>(); };
}

SoundService::~SoundService() = default;

SoundService& SoundService::instance() {
    return AppContext::current().get<SoundService>();
}

QUrl SoundService::newMessageSound() {
    return QUrl(QStringLiteral("qrc:/sounds/new_message.wav"));
}

void SoundService::initialize() {
    try {
        m_player = m_factory();
        QPointer<SoundService> self(this);
        m_player->open(newMessageSound(), [self](const QString& reason) {
            if (!self)
                return;
            diag(tray_texts::kSoundInitFailed + QStringLiteral(": ") + reason);
            self->m_failed = true; // for the rest of the process
        });
    } catch (const std::exception& e) {
        diag(tray_texts::kSoundInitFailed + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        m_player.reset();
        m_failed = true;
    }
}

void SoundService::playNewMessageSound() {
    if (m_failed)
        return;
    if (!m_player)
        initialize();
    if (m_failed || !m_player)
        return;
    try {
        m_player->stop();
        m_player->play();
    } catch (const std::exception& e) {
        diag(tray_texts::kSoundPlayFailed + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

} // namespace orvo
