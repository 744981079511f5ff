#pragma once

#include <QString>

namespace orvo::server_manage_texts {

inline const QString kDashboard = QStringLiteral("仪表盘");
inline const QString kConsole = QStringLiteral("控制台");
inline const QString kFiles = QStringLiteral("文件管理");
inline const QString kWorkshop = QStringLiteral("创意工坊");
inline const QString kDatabase = QStringLiteral("数据库");
inline const QString kBackup = QStringLiteral("备份");
inline const QString kPort = QStringLiteral("端口");
inline const QString kLaunchSettings = QStringLiteral("启动设置");
inline const QString kGameSettings = QStringLiteral("游戏设置");
inline const QString kReinstall = QStringLiteral("重新安装");
inline const QString kTutorial = QStringLiteral("教程");
inline const QString kUpgrade = QStringLiteral("升级");
inline const QString kRenewal = QStringLiteral("续费");

// Tutorial.
inline const QString kTutorialTitle = QStringLiteral("欧沃云服教程");
inline const QString kTutorialSubtitle = QStringLiteral("开服真实指南集");
inline const QString kQuickStart = QStringLiteral("快速开始");
inline const QString kHelpBar = QStringLiteral("有问题可以在此处寻求帮助");
inline const QString kOneOnOneSupport = QStringLiteral("一对一技术支持");
inline const QString kWechatId = QStringLiteral("微信号：");
inline const QString kQqNumber = QStringLiteral("QQ号：");
inline const QString kSupportRule1 = QStringLiteral(
    R"(为保证问题解决效率，请在聊天中简述您的问题并对"控制台"进行截图。屏幕、"?"、"在哪"无法解决您的问题)");
inline const QString kSupportRule2 = QStringLiteral(
    "有时维护者可能不在，如遇到问题请优先查看欧沃提供的云服教程。进行自度或在群中询问我试解决问题");
inline const QString kFaqHeading = QStringLiteral("常见问题");
inline const QString kFaq1Question = QStringLiteral("私服!我不会用!有没有人教教我!喂?有没有例!");
inline const QString kFaq1Answer = QStringLiteral(
    R"(第一次使用请参考上面的"欧沃云服教程"。在群中提问，问管理员是提问解决的效率有些时候是可能比较慢回复交流件的哦。)"
    "\n"
    R"(如遇到严重连接的问题或对教程有疑问，请在群内或者私聊管理员进行询助。寻找时请指出哪一步看不懂，并附带"在到达"截图,谢谢配合。)");
inline const QString kFaq2Question = QStringLiteral("我的某个服务器没有剩余有效期，怎么办?");
inline const QString kFaq2Answer =
    QStringLiteral("有时购买云服务器低级错误中视界买来判断的情况。如遇到此情况请不要惊慌，请向管理提供您的欧"
                   "沃查询凭号、以及购买凭证(支付截图)。");
inline const QString kFaq3Question = QStringLiteral("云服运行了？我该如何进入我的云服呢?");
inline const QString kFaq3Answer = QStringLiteral(
    R"(若云服运行正常，将"仪表盘-服务器状态-连接地址"右边的"启动"按钮下复制输入到您对应游戏的服务器连接地址中即可进入。)");

// Ports.
inline const QString kPortTitle = QStringLiteral("端口");
inline const QString kPortSubtitle = QStringLiteral("在此页面可以配置服务器的端口映射，管理对外开放的端口");
inline const QString kPortLoadFailed = QStringLiteral("加载端口列表失败");
inline const QString kPortLoadAction = QStringLiteral("加载端口列表");
inline const QString kHostLabel = QStringLiteral("域名");
inline const QString kPortLabel = QStringLiteral("端口");
inline const QString kNoteHint = QStringLiteral("点击添加备注");
inline const QString kIsDefault = QStringLiteral("已经设置为默认");
inline const QString kMakeDefault = QStringLiteral("设为默认");
inline const QString kMakingDefault = QStringLiteral("设置中...");
inline const QString kNoteSaved = QStringLiteral("备注已更新");
inline const QString kNoteSaveFailed = QStringLiteral("更新备注失败: ");
inline const QString kMadeDefaultPrefix = QStringLiteral("已将");
inline const QString kMadeDefaultSuffix = QStringLiteral("设为默认");
inline const QString kMakeDefaultFailed = QStringLiteral("设置默认端口失败: ");

// Console.
inline const QString kConsoleSubtitle = QStringLiteral("在此页面可以查看和控制服务器的命令行控制台");
inline const QString kServerDataUnavailable = QStringLiteral("服务器数据不可用");
inline const QString kClearConsole = QStringLiteral("清空控制台");
inline const QString kConsoleTutorial = QStringLiteral("控制台教程");
inline const QString kConsoleTutorialPath = QStringLiteral("/post/146");
inline const QString kServerStatusLabel = QStringLiteral("服务器状态：");

// Dashboard.
inline const QString kDashboardSubtitle =
    QStringLiteral("在仪表盘中您可以查看服务器的实时运行状态、资源占用情况及控制台输出");
inline const QString kConsoleDataUnavailable = QStringLiteral("控制台数据不可用");
inline const QString kRunningConsole = QStringLiteral("运行控制台");
inline const QString kViewDetails = QStringLiteral("查看详情");
inline const QString kInfoServerName = QStringLiteral("服务器名称:");
inline const QString kInfoServerAddress = QStringLiteral("服务器地址:");
inline const QString kInfoExpireTime = QStringLiteral("到期时间:");
inline const QString kInfoUptime = QStringLiteral("运行时间:");
inline const QString kInfoCpu = QStringLiteral("CPU占用:");
inline const QString kInfoMemory = QStringLiteral("运行内存:");
inline const QString kInfoDisk = QStringLiteral("磁盘空间:");
inline const QString kNotRunning = QStringLiteral("未运行");
inline const QString kCpuTipMeans = QStringLiteral("% 表示 ");
inline const QString kCpuTipCores =
    QStringLiteral(" 核心，某些游戏依赖单核性能，即使CPU使用率不高，游戏也可能会发生卡顿");
inline const QString kMemoryTip = QStringLiteral("运行内存占用过高可能会导致游戏卡顿、服务器无法启动");
inline const QString kDiskTip = QStringLiteral("磁盘空间占用过高会导致服务器无法启动");

} // namespace orvo::server_manage_texts
