#include "dev_backend.h"
#include "dev_daemon.h"
#include "dev_routes.h"

namespace orvo::dev {

namespace {

struct DevCommand {
    const char* command;
    const char* introduce;
};

struct DevGroup {
    const char* name;
    std::vector<DevCommand> commands;
};

// The shortcuts of a Minecraft server; the development daemon answers each of them.
const std::vector<DevGroup>& minecraftTree() {
    static const std::vector<DevGroup> tree = {
        {"常用指令",
         {{"help", "查看服务器支持的全部指令"},
          {"list", "查看当前在线的玩家"},
          {"say 大家好", "以服务器的名义向所有玩家广播一条消息"},
          {"save-all", "立即保存世界存档"},
          {"seed", "查看当前世界的种子"}}},
        {"玩家管理",
         {{"op Steve", "将玩家设为管理员（OP）"},
          {"deop Steve", "取消玩家的管理员权限"},
          {"kick Steve", "将玩家踢出服务器"},
          {"ban Steve", "封禁玩家，禁止其再次进入"},
          {"pardon Steve", "解除对玩家的封禁"},
          {"gamemode creative Steve", "将玩家切换为创造模式"},
          {"tp Steve Alex", "将一名玩家传送到另一名玩家身边"}}},
        {"世界管理",
         {{"time set day", "将时间调整为白天"},
          {"time set night", "将时间调整为夜晚"},
          {"weather clear", "将天气设为晴天"},
          {"difficulty hard", "将游戏难度设为困难"},
          {"gamerule keepInventory true", "开启死亡不掉落"}}},
        {"插件指令", {}},
    };
    return tree;
}

// The shortcuts of a DoNotStarveTogether server.
const std::vector<DevGroup>& dstTree() {
    static const std::vector<DevGroup> tree = {
        {"常用指令",
         {{"c_save()", "立即保存世界"},
          {"c_listallplayers()", "查看当前在线的玩家"},
          {"c_announce(\"服务器将在五分钟后重启\")", "向所有玩家发送公告"}}},
        {"世界管理",
         {{"c_rollback(1)", "回档到上一次保存"}, {"c_regenerateworld()", "重新生成世界（谨慎使用）"}}},
        {"模组指令", {}},
    };
    return tree;
}

Json treeJson(const std::vector<DevGroup>& tree) {
    Json list = Json::array();
    for (const DevGroup& g : tree) {
        Json commands = Json::array();
        for (const DevCommand& c : g.commands)
            commands.push_back(Json{{"command", c.command}, {"introduce", c.introduce}});
        list.push_back(Json{{"name", g.name}, {"cloudServerCommands", commands}});
    }
    return list;
}

} // namespace

void registerCommandTreeRoutes(DevBackend& backend) {
    backend.api("GET", "/cloudServerCommandGroup/getCommandTree/:id",
                backend.signedIn([](const DevRequest& r, const QString&) {
                    const QString id = r.params.value(QStringLiteral("id"));
                    for (const Json& server : devServerList())
                        if (readString(server, "id") == id) {
                            const QString game =
                                readString(server.value("nest", Json::object()), "description");
                            return ok(treeJson(game == u"DoNotStarveTogether" ? dstTree() : minecraftTree()));
                        }
                    return fail(404, QStringLiteral("服务器不存在"));
                }));
}

} // namespace orvo::dev
