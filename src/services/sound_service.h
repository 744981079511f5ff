#pragma once

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

namespace orvo {

// The short sound of a new message. The player is created on first use; each call starts the
// sound from its beginning, cutting off one still playing.
class SoundService : public QObject {
    Q_OBJECT
public:
    // What plays the sound: outside tests a QSoundEffect from the sound module beside the
    // executable (without it, the sound fails to initialise and stays off).
    class Player {
    public:
        virtual ~Player() = default;
        // Loads `source` at full volume, to play once per `play`; `onFailure` runs at most once
        // with the reason when the sound cannot be loaded.
        virtual void open(const QUrl& source, std::function<void(const QString&)> onFailure) = 0;
        virtual void stop() = 0;
        // From the start; a sound still loading plays as soon as it is ready.
        virtual void play() = 0;
    };
    using PlayerFactory = std::function<std::unique_ptr<Player>()>;

    explicit SoundService(PlayerFactory factory = {}, QObject* parent = nullptr);
    ~SoundService() override;
    static SoundService& instance();

    static QUrl newMessageSound();

    void playNewMessageSound();

    bool isInitialized() const { return bool(m_player); }
    bool hasFailed() const { return m_failed; }

private:
    void initialize();

    PlayerFactory m_factory;
    std::unique_ptr<Player> m_player;
    bool m_failed = false;
};

} // namespace orvo
