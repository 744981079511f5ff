// An API answer as it arrives from the backend: the response envelope, then the records the
// clients read from its body. Readers may refuse a body only with JsonError; the signed-in user's
// record, stored as "user_info" and read back at the next start, must survive that round trip.
#include "fuzz_support.h"

#include "foundation/safe_file_name.h"
#include "models/channel/channel.h"
#include "models/channel/channel_hot_channel.h"
#include "models/channel/channel_info.h"
#include "models/channel/channel_invite.h"
#include "models/channel/channel_invite_info.h"
#include "models/channel/channel_invite_record.h"
#include "models/channel/channel_permission.h"
#include "models/channel/channel_permission_simple_item.h"
#include "models/channel/channel_role_permission.h"
#include "models/channel/channel_son.h"
#include "models/channel/channel_son_assistance.h"
#include "models/channel/channel_son_group_permissions.h"
#include "models/channel/channel_son_list_item.h"
#include "models/channel/channel_son_record.h"
#include "models/channel/channel_son_role_user.h"
#include "models/channel/channel_template.h"
#include "models/channel/channel_user.h"
#include "models/channel/channel_user_setting.h"
#include "models/channel/join_channel_result.h"
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/cloud_server_command_group.h"
#include "models/cloud_server/egg.h"
#include "models/cloud_server/game.h"
#include "models/cloud_server/file_item.h"
#include "models/cloud_server/integration.h"
#include "models/cloud_server/integration_package.h"
#include "models/cloud_server/processor_node.h"
#include "models/cloud_server/server_cycle.h"
#include "models/cloud_server/server_package.h"
#include "models/cloud_server/server_backup.h"
#include "models/cloud_server/server_database.h"
#include "models/cloud_server/server_port.h"
#include "models/cloud_server/startup_variable.h"
#include "models/cloud_server/user_coupon.h"
#include "models/cloud_server/websocket_info.h"
#include "models/cloud_server/workshop_item.h"
#include "models/friend/friend_ask.h"
#include "models/friend/friend_info.h"
#include "models/friend/friend_record.h"
#include "models/friend/friend_session.h"
#include "models/friend/group_user.h"
#include "models/friend/user_search_result.h"
#include "models/game/game_class.h"
#include "models/game/game_node.h"
#include "models/game/game_notice.h"
#include "models/game/game_room.h"
#include "models/game/game_room_chat.h"
#include "models/game/game_room_info.h"
#include "models/game/game_room_user.h"
#include "models/game/hot_game.h"
#include "models/game/recent_game.h"
#include "models/game/room_join_answer.h"
#include "models/game/room_total.h"
#include "models/game/shared_room_info.h"
#include "models/pagination_result.h"
#include "models/sys/agreement.h"
#include "models/sys/process.h"
#include "models/sys/sys_cdk_record.h"
#include "models/sys/version_record.h"
#include "models/user.h"
#include "models/user/user_badge.h"
#include "models/user/user_blacklist.h"
#include "models/user/user_info_response.h"
#include "models/user/user_order.h"
#include "models/user/user_property.h"
#include "models/user/user_rebate_record.h"
#include "models/user/user_son_user.h"
#include "models/wallet/payment_qr_code.h"
#include "services/api_service_envelope.h"

#include <QRegularExpression>
#include <algorithm>

using namespace orvo;

namespace {

// Runs one reader; refusing the body with JsonError is its right, anything else escapes.
template <class Read> void tryRead(Read&& read) {
    try {
        read();
    } catch (const JsonError&) {
    }
}

template <class T> void readRecord(const Json& body) {
    tryRead([&] { T::fromJson(body).toJson(); });
}

// A catalogue list: every element read, the whole list refused with its first bad element.
template <class T> void readList(const Json& body) {
    if (!body.is_array())
        return;
    tryRead([&] {
        for (const Json& item : body)
            T::fromJson(item).toJson();
    });
}

template <class T> void readPage(const Json& body) {
    tryRead([&] { PaginationResult<T>::fromJson(body, [](const Json& item) { return T::fromJson(item); }); });
}

std::optional<User> readStored(const Json& stored, const QDateTime& readTime) {
    try {
        return User::fromJson(stored, readTime);
    } catch (const JsonError& e) {
        fuzz::fuzzFailure("a stored user record cannot be read back",
                          dumpJsonText(stored) + QStringLiteral("\n") + QString::fromUtf8(e.what()));
    }
}

void checkUserRoundTrip(const Json& body) {
    // A fixed read time, so records without times compare equal.
    const QDateTime readTime = QDateTime::fromMSecsSinceEpoch(1700000000123);
    std::optional<User> user;
    tryRead([&] { user = User::fromJson(body, readTime); });
    if (!user)
        return;
    // The stored record keeps every field and instant; a local time may come back in another
    // spelling of its offset (a time in a daylight-saving gap), but only once.
    const Json stored = user->toJson();
    const std::optional<User> again = readStored(stored, readTime);
    fuzz::expect(again->createTime == user->createTime && again->updateTime == user->updateTime,
                 "a stored user record changes its times", dumpJsonText(stored));
    Json expected = stored;
    Json storedAgain = again->toJson();
    for (const char* key : {"createTime", "updateTime"})
        expected[key] = storedAgain[key];
    fuzz::expect(storedAgain == expected, "a stored user record reads back differently",
                 dumpJsonText(stored) + QStringLiteral("\n") + dumpJsonText(storedAgain));
    fuzz::expect(readStored(storedAgain, readTime)->toJson() == storedAgain,
                 "a stored user record keeps changing its times", dumpJsonText(storedAgain));
}

// A conversation read from the server is cached as a row that must read back.
void checkConversation(const Json& body) {
    std::optional<FriendSession> session;
    tryRead([&] { session = FriendSession::fromJson(body); });
    if (!session)
        return;
    const QVariantMap row = session->toRow();
    try {
        FriendSession::fromRow(row);
    } catch (const JsonError& e) {
        fuzz::fuzzFailure("a cached conversation row cannot be read back",
                          dumpJsonText(body) + QStringLiteral("\n") + QString::fromUtf8(e.what()));
    }
}

// A server written back reads as the same record; the settings view keeps its badges as they came;
// powers never fail and read back the same.
void checkChannelRecords(const Json& body) {
    std::optional<Channel> channel;
    tryRead([&] { channel = Channel::fromJson(body); });
    if (channel) {
        const Json written = channel->toJson();
        std::optional<Channel> again;
        tryRead([&] { again = Channel::fromJson(written); });
        fuzz::expect(again && again->toJson() == written, "a written channel reads back differently",
                     dumpJsonText(written));
    }
    tryRead([&] {
        const ChannelInfo info = ChannelInfo::fromJson(body, QDateTime::fromMSecsSinceEpoch(1700000000123));
        const Json written = info.toJson();
        fuzz::expect(!info.channelBadges || written.at("channelBadges") == body.at("channelBadges"),
                     "the settings view changed its badges", dumpJsonText(written));
        info.badges();
    });
    const ChannelPermission powers = ChannelPermission::fromJson(body);
    fuzz::expect(ChannelPermission::fromJson(powers.toJson()).channelSonPowers == powers.channelSonPowers &&
                     ChannelPermission::fromJson(powers.toJson()).channelPowers == powers.channelPowers,
                 "powers read back differently");
    powers.hasAnyPower({ChannelPermission::kEditChannel, ChannelPermission::kCreateInvite});
    tryRead([&] { channel::ChannelSon::fromJson(body); });
    tryRead([&] { ChannelSonAssistance::fromJson(body); });
    readRecord<ChannelSonListItem>(body);
    readRecord<ChannelGroup>(body);
    readList<ChannelHotChannel>(body);
    readList<ChannelTemplate>(body);
    if (body.is_array())
        tryRead([&] {
            for (const Json& item : body)
                ChannelGroup::fromJson(item).toJson();
        });
    // The lenient readers never throw but where they are strict.
    for (const char* key : {"id", "channelId", "defaultChannel", "rtcUsers", "unreadCount", "level"}) {
        readIdText(body, key);
        readTextList(body, key);
        readTruncatedInt(body, key, WrongKind::Ignore);
        tryRead([&] { readTruncatedInt(body, key); });
    }
}

// Room records read back as they were written; a pushed hall change is read as the rooms page
// reads it: its counters leniently, its item as a room.
template <class T> void checkRoundTrip(const Json& body, const char* what) {
    std::optional<T> record;
    tryRead([&] { record = T::fromJson(body); });
    if (!record)
        return;
    const Json written = record->toJson();
    std::optional<T> again;
    tryRead([&] { again = T::fromJson(written); });
    fuzz::expect(again && again->toJson() == written, what, dumpJsonText(written));
}

void checkRoomRecords(const Json& body) {
    checkRoundTrip<GameRoom>(body, "a written room reads back differently");
    checkRoundTrip<GameRoomUser>(body, "a written room member reads back differently");
    checkRoundTrip<SharedRoomInfo>(body, "a written shared room reads back differently");
    tryRead([&] {
        const GameRoomInfo info = GameRoomInfo::fromJson(body);
        fuzz::expect(GameRoomInfo::fromJson(info.toJson()) == info,
                     "a written room view reads back differently", dumpJsonText(info.toJson()));
        info.toString();
    });
    tryRead([&] { SharedRoomInfo::fromJson(body).toString(); });
    tryRead([&] { RoomJoinAnswer::fromJson(body); });
    tryRead([&] { RoomTotal::fromJson(body); });
    readPage<GameRoom>(body);
    readList<GameRoomUser>(body);
    readList<GameNode>(body);
    if (body.is_object()) {
        const auto item = body.find("gameRoomItem");
        if (item != body.end())
            checkRoundTrip<GameRoom>(*item, "a pushed room reads back differently");
        const auto total = body.find("roomTotal");
        if (total != body.end()) {
            RoomTotal::countOf(*total, "roomCount");
            RoomTotal::countOf(*total, "playerCount");
        }
        readIdText(body, "gameRoomId");
        readIdText(body, "gameId");
    }
}

// A backup's name as the download's file name: a plain name under the cap, never a folder, a
// control character or a device name, and never empty.
void checkBackupFileName(const QString& name) {
    const QString file = safeFileName(name, 100, QStringLiteral("backup"));
    const auto has = [&file](auto test) { return std::any_of(file.begin(), file.end(), test); };
    fuzz::expect(!file.isEmpty() && file.size() <= 100, "a backup's file name is empty or over the cap",
                 file);
    fuzz::expect(
        !has([](QChar c) { return c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F; }),
        "a backup's file name holds a separator or a control character", file);
    fuzz::expect(!has([](QChar c) { return QStringLiteral("<>:\"|?*").contains(c); }),
                 "a backup's file name holds a reserved character", file);
    fuzz::expect(!file.back().isHighSurrogate() && !file.endsWith(u'.') && !file.endsWith(u' ') &&
                     !file.startsWith(u'.'),
                 "a backup's file name ends badly", file);
    const QString stem = file.section(u'.', 0, 0).trimmed().toUpper();
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"));
    fuzz::expect(!device.match(stem).hasMatch(), "a backup's file name is a device name", file);
}

// The hosted-server list refuses only an unreadable template's images; its written form keeps the
// expiry under "expiresAt" alone. The strict records read what they wrote.
void checkCloudServerRecords(const Json& body) {
    if (body.is_array())
        tryRead([&] {
            for (const Json& item : body) {
                const Json written = CloudServer::fromJson(item).toJson();
                fuzz::expect(written.contains("expiresAt") && !written.contains("expireTime"),
                             "a written server keeps its listed expiry key", dumpJsonText(written));
            }
        });
    checkRoundTrip<ServerPort>(body, "a written port reads back differently");
    checkRoundTrip<ServerDatabase>(body, "a written database reads back differently");
    checkRoundTrip<CloudServerCommandGroup>(body, "a written command group reads back differently");
    tryRead([&] {
        const ServerBackup backup =
            ServerBackup::fromJson(body, QDateTime::fromMSecsSinceEpoch(1700000000123));
        backup.toJson();
        backup.formattedCreatedAt();
        backup.formattedSize();
        checkBackupFileName(backup.name);
    });
    tryRead([&] {
        const WebsocketInfo info = WebsocketInfo::fromJson(body);
        fuzz::expect(info.toString() == QStringLiteral("WebsocketInfo(socket: ") + info.socket + u')',
                     "the text form of a daemon address holds more than the socket");
    });
    readList<ServerPort>(body);
    readList<ServerBackup>(body);
    readList<ServerDatabase>(body);
    readList<CloudServerCommandGroup>(body);
}

// A folder listing: what it keeps has checked names, reads back as it was written, and its items
// stay inside the listed folder with texts for every date and size.
void checkFileListing(const Json& body) {
    QList<ServerFile> files;
    try {
        files = readServerFileList(body);
    } catch (const JsonError&) {
        return;
    }
    for (const ServerFile& file : files) {
        fuzz::expect(isValidServerFileName(file.basename), "a listing kept an invalid name",
                     dumpJsonText(file.toJson()));
        std::optional<ServerFile> again;
        tryRead([&] { again = ServerFile::fromJson(file.toJson()); });
        fuzz::expect(again && again->toJson() == file.toJson(),
                     "a written listing entry reads back differently", dumpJsonText(file.toJson()));
        const FileItem item = FileItem::fromServerFile(file, QStringLiteral("/data/"));
        fuzz::expect(item.path.startsWith(QStringLiteral("/data/")) && item.path.count(u'/') <= 3,
                     "an item's path leaves its folder", item.path);
        fuzz::expect(!FileUtils::formatDate(item.modified).isEmpty() &&
                         !FileUtils::formatFileSize(item.size).isEmpty(),
                     "an item has no date or size text", dumpJsonText(file.toJson()));
    }
}

// The wallet's pages and coupon list: an order, a redeemed code and a coupon read what they wrote.
void checkWalletRecords(const Json& body) {
    readPage<UserOrder>(body);
    readPage<SysCdkRecord>(body);
    readList<UserCoupon>(body);
    checkRoundTrip<UserOrder>(body, "a written order reads back differently");
    checkRoundTrip<SysCdkRecord>(body, "a written redeemed code reads back differently");
    checkRoundTrip<UserCoupon>(body, "a written coupon reads back differently");
    const auto items = body.is_object() ? body.find("list") : body.end();
    if (body.is_object() && items != body.end() && items->is_array())
        for (const Json& item : *items) {
            checkRoundTrip<UserOrder>(item, "a written order reads back differently");
            checkRoundTrip<SysCdkRecord>(item, "a written redeemed code reads back differently");
        }
    if (body.is_array())
        for (const Json& item : body)
            checkRoundTrip<UserCoupon>(item, "a written coupon reads back differently");
}

// The ordering catalogue and the deployment packages: the strict records (an official package, a listed integration package,
// a page of them) read what they wrote; the lenient package of a server reads anything and keeps
// its written form.
void checkOrderingRecords(const Json& body) {
    readList<Egg>(body);
    readPage<Integration>(body);
    readList<Game>(body);
    readList<ProcessorNode>(body);
    readList<ServerPackage>(body);
    readList<ServerCycle>(body);
    checkRoundTrip<Game>(body, "a written game reads back differently");
    checkRoundTrip<ProcessorNode>(body, "a written node reads back differently");
    checkRoundTrip<ServerPackage>(body, "a written hardware package reads back differently");
    checkRoundTrip<Egg>(body, "a written official package reads back differently");
    checkRoundTrip<Integration>(body, "a written integration package reads back differently");
    const IntegrationPackage package = IntegrationPackage::fromJson(body);
    fuzz::expect(IntegrationPackage::fromJson(package.toJson()).toJson() == package.toJson(),
                 "a written server package reads back differently", dumpJsonText(package.toJson()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ApiEnvelope envelope;
    try {
        envelope = ApiEnvelope::parse(fuzz::bytes(data, size), 200);
    } catch (const MalformedAnswer&) {
        return 0;
    }
    // What the API client hands its callers: the body, or true when there is none.
    const Json body = envelope.body.is_null() ? Json(true) : envelope.body;

    checkUserRoundTrip(body);
    checkOrderingRecords(body);
    readPage<UserSonUser>(body);
    readPage<UserRebateRecord>(body);
    readPage<FriendInfo>(body);
    readPage<UserBlacklist>(body);
    readRecord<FriendInfo>(body);
    readRecord<FriendAsk>(body);
    readRecord<UserBlacklist>(body);
    readRecord<UserInfoResponse>(body);
    readRecord<UserProperty>(body);
    readRecord<UserBadge>(body);
    readRecord<UserSearchResult>(body);
    checkChannelRecords(body);
    readRecord<ChannelInviteInfo>(body);
    readRecord<JoinChannelResult>(body);
    readPage<ChannelInvite>(body);
    readPage<ChannelInviteRecord>(body);
    readRecord<Agreement>(body);
    readRecord<Process>(body);
    readRecord<PaymentQRCode>(body);
    readPage<GameRoomChat>(body);
    readPage<ChannelSonRecord>(body);
    readRecord<ChannelUserResponse>(body);
    readRecord<ChannelUserSettingResponse>(body);
    readRecord<ChannelSonRoleUserResult>(body);
    tryRead([&] { ChannelSonGroupPermissionsModel::fromJson(body).copyWithDeep().toSaveObject(); });
    readList<RolePermissionDetail>(body);
    readList<ChannelPermissionsGroupSimpleModel>(body);
    checkRoomRecords(body);
    readRecord<GameRoomChat>(body);
    checkConversation(body);
    checkCloudServerRecords(body);
    checkFileListing(body);
    checkWalletRecords(body);
    readPage<GroupUser>(body);
    readRecord<GroupUser>(body);
    readPage<FriendRecord>(body);
    tryRead([&] { FriendRecord::fromJson(body).toChatMessage().toJson(); });
    readList<GameClass>(body);
    readList<HotGame>(body);
    readList<GameNotice>(body);
    readList<RecentGame>(body);
    readList<FriendAsk>(body);
    readList<UserSearchResult>(body);
    readList<StartupVariable>(body);
    readPage<WorkshopItem>(body);
    if (body.is_array())
        tryRead([&] {
            for (const Json& item : body)
                VersionRecord::fromJson(item).toJson();
        });
    return 0;
}
