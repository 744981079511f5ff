// The content of a chat invitation card as another user's message carries it: both card readers
// take any text, and a text that is no JSON object reads as an object without keys.
#include "fuzz_support.h"

#include "foundation/json.h"
#include "models/chat/invite_contents.h"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const ChannelInviteContent channel = ChannelInviteContent::read(text);
    const GameInviteContent game = GameInviteContent::read(text);
    bool object = false;
    try {
        object = parseJson(text).is_object();
    } catch (const std::exception&) {
    }
    if (!object) {
        fuzz::expect(channel.channelName.isEmpty() && channel.inviteCode.isEmpty() && channel.channelUserNum == 0 &&
                         !channel.isJoin,
                     "a text that is no object gave a channel card");
        fuzz::expect(game.roomShareCode.isEmpty() && game.maxHeadcount == 0, "a text that is no object gave a room");
    }
    return 0;
}
