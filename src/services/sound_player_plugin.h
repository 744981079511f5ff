#pragma once

#include "services/sound_service.h"

#include <QtPlugin>
#include <memory>

namespace orvo {

// What the sound player module offers: the audio library is large and only the first new-message
// sound needs it, so it sits in a module of its own that SoundService loads on first use, not
// at start.
class SoundPlayerPlugin {
public:
    virtual ~SoundPlayerPlugin() = default;
    virtual std::unique_ptr<SoundService::Player> createPlayer() = 0;
};

} // namespace orvo

#define ORVO_SOUND_PLAYER_PLUGIN_IID "orvo.SoundPlayerPlugin/1"
Q_DECLARE_INTERFACE(orvo::SoundPlayerPlugin, ORVO_SOUND_PLAYER_PLUGIN_IID)
