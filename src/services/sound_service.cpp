#include "services/sound_service.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "services/sound_player_plugin.h"
#include "services/tray_service_texts.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QPointer>
#include <stdexcept>

// Resources of a static library are registered by hand; outside any namespace, as Qt requires.
static void registerSoundResources() {
    Q_INIT_RESOURCE(sounds);
}

namespace orvo {

namespace {

// The player from the sound module beside the executable, loaded on the first sound so that start
// does not load the audio library and what it pulls in. The module stays loaded for the process.
std::unique_ptr<SoundService::Player> moduleSoundPlayer() {
    QPluginLoader loader(QCoreApplication::applicationDirPath() + u'/' +
                         QStringLiteral(ORVO_SOUND_PLAYER_FILE));
    auto* plugin = qobject_cast<SoundPlayerPlugin*>(loader.instance());
    if (!plugin)
        throw std::runtime_error(loader.errorString().toStdString());
    return plugin->createPlayer();
}

} // namespace

SoundService::SoundService(PlayerFactory factory, QObject* parent)
    : QObject(parent), m_factory(std::move(factory)) {
    registerSoundResources();
    if (!m_factory)
        m_factory = moduleSoundPlayer;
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
