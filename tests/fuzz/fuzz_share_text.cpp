// A clipboard text, as the clipboard check reads it: only its first 64 KiB of UTF-8 are looked
// at, and a marker that reads gives a share code and a suffix that are neither empty nor hold ":",
// and come back unchanged from a share text built with them.
#include "fuzz_support.h"

#include "models/game/room_share_text.h"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString clipboard = QString::fromUtf8(fuzz::bytes(data, size));
    const QString text = room_share_text::inspectedPart(clipboard);
    fuzz::expect(text.toUtf8().size() <= room_share_text::kInspectedBytes, "the inspected part is too long");
    fuzz::expect(clipboard.startsWith(text), "the inspected part is no prefix of the text");
    if (!text.contains(room_share_text::kMarker))
        return 0;
    const room_share_text::Parsed parsed = room_share_text::parse(text);
    if (!parsed.invite) {
        fuzz::expect(parsed.warnings.size() == 1, "an unread marker gave no single warning");
        return 0;
    }
    fuzz::expect(parsed.warnings.isEmpty(), "a read marker came with a warning");
    const room_share_text::Invite& invite = *parsed.invite;
    fuzz::expect(!invite.shareCode.isEmpty() && !invite.suffix.isEmpty(), "an empty share code or suffix");
    fuzz::expect(!invite.shareCode.contains(u':') && !invite.suffix.contains(u':'), "a field holds ':'");
    fuzz::expect(!invite.shareCode.contains(u'\n') && !invite.suffix.contains(u'\n'),
                 "a field holds a line end");
    room_share_text::RoomFields room;
    room.roomShareCode = invite.shareCode;
    const QString again = room_share_text::build(room_share_text::slogans().first(), room, invite.suffix,
                                                 QStringLiteral("https://example.invalid"));
    fuzz::expect(room_share_text::parse(again).invite == parsed.invite,
                 "a built share text reads differently", again);
    return 0;
}
