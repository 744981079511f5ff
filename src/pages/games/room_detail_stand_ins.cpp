#include "pages/games/room_detail_stand_ins.h"

#include "widgets/dialogs/confirm_dialog.h"

namespace orvo::room_stand_ins {

namespace {

const QString kTitle = QStringLiteral("功能即将上线");

QString roomName(const GameRoomInfo& room) {
    return QStringLiteral("「%1」（房间号 %2）")
        .arg(room.gameRoomName.value_or(QString()), room.roomNo.value_or(QString()));
}

void tell(QWidget* context, const QString& what) {
    ConfirmDialogOptions options;
    options.showCancel = false;
    showConfirmDialog(context, kTitle, what, options);
}

} // namespace

void shareRoom(QWidget* context, const GameRoomInfo& room, const QString& slogan, const QString& suffix) {
    tell(context, QStringLiteral("将为房间%1生成分享文本并复制到剪贴板：标语「%2」，分享码 %3，后缀 %4。")
                      .arg(roomName(room), slogan, room.roomShareCode, suffix));
}

void editRoom(QWidget* context, const GameRoomInfo& room) {
    tell(context, QStringLiteral("将打开房间%1的信息修改窗口。").arg(roomName(room)));
}

void setGamePath(QWidget* context, const GameRoomInfo& room) {
    tell(context, QStringLiteral("将打开%1的游戏路径设置（房间%2）。")
                      .arg(room.gameName.value_or(QString()), roomName(room)));
}

void launchGame(QWidget* context, const GameRoomInfo& room) {
    tell(context,
         QStringLiteral("将启动%1（房间%2）。").arg(room.gameName.value_or(QString()), roomName(room)));
}

void inviteFriends(QWidget* context, const GameRoomInfo& room, const GameRoomUser& owner) {
    tell(context,
         QStringLiteral("将打开邀请好友窗口：房间%1，房主 %2。").arg(roomName(room), owner.nickname));
}

} // namespace orvo::room_stand_ins
