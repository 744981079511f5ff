#include "channel_demo.h"
#include "dev_game_rooms.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace orvo::dev {

namespace {

// Conversations as the members wrote them. A line is "<speaker>|<text>": the speaker is the
// thread's 0th to 3rd participant. "[图]" before a text sends it with a picture, "[注]" makes it
// a formatted notice (its head up to "：" in bold), and "[邀请]" is the game invitation.
const std::vector<std::vector<const char*>> kHall = {
    {"0|今晚八点老地方集合，别迟到", "1|收到，我先去吃个饭", "2|我可能晚十分钟，公司加班",
     "0|没事，我们先打一局热热身", "3|我也来，带上我", "0|五个人齐了"},
    {"1|刚才那局太刺激了！", "2|最后那波团战我手都在抖", "1|要不是你那个闪现我们就输了", "3|录屏了吗？",
     "2|录了，等下剪出来发群里"},
    {"0|有人带带萌新吗", "1|你玩哪个位置？", "0|辅助吧，输出我实在不会", "1|那正好，我们缺辅助",
     "2|今晚一起，语音里教你"},
    {"0|新地图我画了一张路线图", "0|[图]从出生点到沙漠神殿的路线", "1|太有用了，上次我在这里迷路了一个小时",
     "2|收藏了"},
    {"0|谁有多余的钻石镐", "1|我有一把附魔的，时运三", "0|借我用两天，挖完就还", "1|放你箱子里了",
     "0|谢谢大佬🙏"},
    {"0|服务器今晚十二点会重启一次，大概十分钟", "1|重启前记得下线，别丢东西", "2|好的，我会提前回城"},
    {"0|我在出生点旁边盖了个仓库，随便用", "1|[图]是这个木屋吗？", "0|对，里面分了矿石、食物和杂物",
     "2|建得好漂亮，屋顶怎么做的", "0|深色橡木台阶，斜着铺两层", "2|学到了"},
    {"0|明天早上有人一起刷副本吗", "1|几点？", "0|九点半", "1|太早了，我起不来😂", "3|我可以，九点半见"},
    {"0|红石电路终于调通了！", "0|[图]全自动甘蔗农场", "1|厉害，一小时能出多少？",
     "0|大概八百根，够做一箱纸了", "2|求教程", "0|周末录个视频"},
    {"0|谁把我的箱子拿空了😂", "1|不是我", "2|也不是我", "3|昨天晚上看到有只末影人在你家门口",
     "0|……它连床都搬走了吗"},
    {"0|周末建筑大赛报名截止到周五", "1|题目定了吗？", "0|「海边小镇」，单人或者两人组队", "2|我和晚风一组",
     "3|我单人参加，已经开始打草稿了"},
    {"0|这周的活动奖励已经发了，大家看下邮箱", "1|收到头像框了，好看", "2|我的怎么没有？",
     "0|你上周没签满五天哦", "2|下周一定"},
    {"0|有人玩过新出的那个合作解谜吗", "1|玩了，第三章的机关卡了我好久", "0|推荐吗？", "1|推荐，两个人玩刚好",
     "2|打折了吗", "1|周末打七折"},
    {"0|今天谁开黑语音？", "1|我在「开黑语音」里", "2|马上来，先把耳机找到", "0|你那边麦有点炸",
     "2|换了个麦，现在呢", "0|好多了"},
    {"0|晚上好各位", "1|晚上好", "2|来得正好，缺一个", "0|打什么？", "2|先来两把排位"},
    {"0|下次记得带火把，矿洞里全是怪", "1|我带了一组，但是全掉岩浆里了", "2|哈哈哈哈",
     "1|笑什么，我的装备也一起没了"},
    {"0|昨晚的比赛看了吗", "1|看了，决胜局太精彩", "2|没看，剧透我就退群",
     "3|那就不说了，只能说结局你想不到"},
    {"0|群里有人会修电脑吗", "1|什么问题？", "0|开机风扇一直转，屏幕不亮", "1|先试试把内存条拔出来擦一擦",
     "0|好了！真的是内存条", "2|万能的橡皮擦"},
    {"0|这周末有人想线下聚一下吗", "1|在哪？", "0|市中心那家桌游店", "2|周六下午可以", "3|我周日才有空",
     "0|那就周六，周日的下次再约"},
    {"0|新版本更新了什么？", "1|加了樱花林和考古", "2|考古好玩，刷子刷沙子能挖到陶片", "0|我去试试",
     "1|记得先备份存档"},
    {"0|[图]刚开出来的稀有皮肤", "1|欧皇！", "2|我抽了五十次什么都没有", "3|羡慕",
     "0|运气全用在这里了，今晚估计要连跪"},
    {"0|有人要一起刷末地城吗？缺一个会搭路的", "1|我会，带上鞘翅就能飞了", "0|那更好，今晚九点",
     "2|我也去，想要潜影盒"},
    {"0|今天上班摸鱼看了一下午攻略", "1|看了什么？", "0|下界要塞怎么找",
     "1|沿着 X 轴方向走，要塞一般是东西向的", "0|原来是这样"},
    {"0|公告频道更新了服务器规则，大家抽空看看", "1|主要改了什么？", "0|禁止在出生点附近挖坑，熊孩子太多了",
     "2|早该管管了"},
    {"0|打完这局就睡", "1|你昨天也是这么说的", "0|这次是真的", "2|三点了兄弟", "0|……最后一局"},
    {"0|有没有人一起挂机钓鱼", "1|钓鱼佬永不空军", "2|我来，正好要附魔书", "0|湖边那个码头集合"},
    {"0|泰拉瑞亚的新档开了吗？", "1|开了，大师模式", "0|大师模式太难了吧",
     "1|四个人一起还行，就是肉山有点费劲", "2|我做了一把星怒，肉山应该能过"},
    {"0|饥荒谁还在玩？", "1|我，昨天活到第七十天了", "0|冬天怎么过的？", "1|囤了一整个冰箱的肉丸",
     "2|肉丸永远的神"},
    {"0|今天服务器好卡", "1|我这边也是，延迟三百多", "2|可能有人在跑大型红石机", "0|谁的刷铁机开了二十台😂",
     "3|我关了我关了"},
    {"0|求推荐一个手柄", "1|你玩什么游戏用？", "0|主要是动作游戏", "1|我用的那款挺好，握感舒服，延迟也低",
     "2|别买太便宜的，摇杆容易漂移"},
    {"0|刚加入，大家好！", "1|欢迎欢迎", "2|新朋友好，先看看公告哦", "3|玩什么游戏的？",
     "0|主要玩生存类的，我的世界和饥荒", "1|那你来对地方了"},
    {"0|[图]今天的日落，在海边基地拍的", "1|光影开的什么？", "0|默认的，就是开了个材质包", "2|好看，求材质包",
     "0|发你私信了"},
    {"0|有人知道怎么快速刷经验吗", "1|去打烈焰人，或者用刷怪笼做个经验塔", "0|刷怪笼在哪找？",
     "1|废弃矿井里很多", "2|我家旁边有一个蜘蛛刷怪笼，可以一起用"},
    {"0|这周谁值班管理服务器？", "1|我周一到周三", "2|我周四周五", "0|那周末我来", "3|辛苦各位管理"},
    {"0|大家觉得要不要开一个创造服？", "1|可以，给建筑党练手", "2|要，我想先在创造里把设计图搭出来", "3|支持",
     "0|那我周末弄一下"},
    {"0|晚风你的房子怎么塌了", "1|苦力怕炸的，我在修了", "2|要帮忙吗？", "1|不用，正好重新设计一下",
     "0|改成石头的吧，木头的太容易坏"},
    {"0|谁有空帮我测一下语音？", "1|我在，进来", "0|能听到吗", "1|能，声音有点小", "0|调大了，现在呢",
     "1|完美"},
    {"0|今天是我们服务器一周年！🎉", "1|一周年快乐！", "2|时间过得好快", "3|去年这个时候我们才五个人",
     "0|现在一百多个了，谢谢大家"},
    {"0|推荐一个好听的歌单，打游戏的时候听", "1|什么风格的？", "0|轻音乐，不吵", "2|我一般听游戏原声",
     "1|发来听听"},
    {"0|星期五晚上谁来开黑", "1|我！", "2|算我一个", "3|看情况，可能要陪女朋友", "0|带上她一起玩😂"},
    {"0|[图]我的新桌面，终于把线理好了", "1|好整齐", "2|这个键盘是什么轴？", "0|茶轴，打字和打游戏都还行",
     "3|桌面干净到不像我认识的你"},
    {"0|明天服务器维护，上午十点到十二点", "1|维护完有新内容吗？", "0|加了几个新插件，领地和传送",
     "2|终于有传送了！", "3|跑图腿都跑断了"},
    {"0|我家的猫把我的游戏存档删了", "1|？？？", "0|它踩在键盘上点了删除", "2|猫：这是我的电脑",
     "3|哈哈哈哈哈哈"},
    {"0|谁的村民交易所建好了？", "1|我的建好了，图书管理员有经验修补", "0|多少绿宝石？", "1|打了折只要十个",
     "0|我马上过去"},
    {"0|有人在吗", "1|在", "0|帮我开一下基地的门，我忘了密码", "1|拉杆在左边第三个", "0|……原来是拉杆"},
    {"0|今天新人挺多的，大家多照顾一下", "1|好的", "2|我带他们去新手村", "0|顺便讲一下规则"},
    {"0|有没有人知道周年活动的具体时间", "1|下周六晚上八点", "0|有什么奖励？",
     "1|抽奖，头奖是限定头像框和一个月会员", "2|冲"},
    {"0|[图]我们五个人第一次打败末影龙的截图，今天翻出来了", "1|好怀念", "2|那时候我还只有铁甲",
     "3|我记得那天打到凌晨两点"},
    {"0|游戏卡在加载界面了怎么办", "1|试试验证一下游戏文件", "0|验证完了还是不行", "2|把模组全关了再开",
     "0|好了，是一个模组冲突"},
    {"0|今晚不上了，明天见", "1|晚安", "2|晚安，明天记得早点来"},
    {"0|谁借了我的鞘翅没还", "1|在你的末影箱里", "0|……我怎么没看到", "1|最下面一格"},
    {"0|听说要出新的联机模式了", "1|最多能八个人一起玩", "2|那我们服务器可以开两队比赛了", "0|打起来打起来"},
    {"0|早上好，今天谁请假了😂", "1|我，在家躺着", "2|羡慕，我还在地铁上", "3|我在公司摸鱼",
     "0|中午一起上线挖一会儿？", "1|好"},
    {"0|我刚发现一个超大的地下峡谷", "1|坐标多少？", "0|负三百二，十一，八百五", "2|有钻石吗",
     "0|看到了两堆，还有一个废弃矿井", "1|等我，马上到"},
    {"0|谁在下界？帮我带点石英回来", "1|我在，要多少", "0|两组就够，我要做阳光传感器",
     "1|好，顺便给你带点萤石", "0|感谢"},
    {"0|有人试过单挑凋灵吗", "1|试过，在地下基岩层打的", "0|结果呢", "1|死了三次，最后用了两瓶治疗药水才过",
     "2|建议在末地打，它乱飞也不怕", "0|学到了"},
    {"0|大家周末都干嘛了", "1|陪家人去爬山了", "2|在家打了两天游戏", "3|加班……", "0|辛苦了，今晚放松一下",
     "3|今晚必须打几把"},
    {"0|求一个好看的城堡设计", "1|[图]我之前盖的，可以参考", "0|这也太大了吧",
     "1|花了两个星期，材料主要是石砖和深板岩", "2|大佬收徒吗"},
    {"0|这游戏的新皮肤好贵", "1|一百多一个，抢钱啊", "2|等打折吧，节日一般会半价", "0|那我等国庆",
     "3|我已经忍不住买了😭"},
    {"0|有人要组队参加下个月的比赛吗", "1|什么比赛？", "0|社区举办的五对五，冠军有奖金", "2|我报名",
     "3|我也来，但是我只会打上路", "0|正好缺上路"},
    {"0|刚才语音里是谁在唱歌", "1|不是我", "2|我妹妹在旁边唱", "0|唱得挺好听", "2|她听到了，说谢谢😂"},
    {"0|我的世界里怎么养蜜蜂", "1|用花引过来，然后放蜂箱", "0|收蜂蜜的时候要注意什么？",
     "1|下面放篝火，不然会被蛰", "2|别拿剑打它们，会被一群追着叮"},
    {"0|服务器的领地插件怎么用？", "1|拿金锄头左右键圈地", "0|圈好了之后呢",
     "1|输入创建领地的指令，名字随便起", "2|记得把好友加进领地权限里", "0|搞定了"},
    {"0|今晚的月亮好圆", "1|[图]我也拍了一张", "2|中秋快到了", "3|有月饼吃了",
     "0|服务器里要不要搞个赏月活动？", "1|好主意"},
    {"0|显卡涨价了好多", "1|我去年买的，现在卖掉还能赚点", "2|别卖，卖了就没得玩了",
     "0|我的老显卡开光影只有二十帧", "3|关掉光影吧，流畅最重要"},
    {"0|怎么把村民运到基地？", "1|用矿车，铺一条铁轨过去", "0|太远了，一千多格", "2|那就用船，陆地上也能划",
     "0|船还能在陆地上走？", "2|慢是慢了点，但是管用"},
    {"0|今天的任务终于做完了", "1|什么任务？", "0|把整个基地的地板换成木板", "1|换了多少块？",
     "0|三千多块，手都点酸了", "2|下次用创造模式的填充指令"},
    {"0|有没有会做像素画的？", "1|我会一点，要画什么", "0|服务器的标志，想放在出生点",
     "1|给我一张图，我按方块的颜色排", "0|谢谢，晚上发你"},
    {"0|电脑终于修好了，我回来了！", "1|欢迎回来", "2|你的房子我们帮你看着呢", "0|没被苦力怕炸吧",
     "3|炸了一个角，已经补上了"},
    {"0|我做了一个小游戏地图，有人来测试吗", "1|什么类型的？", "0|跑酷加解谜，一共十关", "2|我来试试",
     "1|我也去", "0|通关的话有奖励"},
    {"0|刚刚掉线了，有人知道怎么回事吗", "1|服务器重启了一下，管理员在装插件", "0|我的东西没丢吧",
     "1|应该没事，五分钟前自动存过档", "0|吓死我了"},
    {"0|大家平时用什么输入法打字", "1|系统自带的", "2|我用拼音，打游戏的时候老是误触", "3|游戏里记得切成英文",
     "0|对，不然按键全乱了"},
    {"0|明天下雨，适合在家打游戏", "1|同意", "2|我明天要上班😭", "3|下班早点回来", "2|六点准时上线"},
    {"0|昨天做了个梦，梦见我在游戏里被苦力怕追", "1|哈哈哈哈，游戏玩太多了", "2|我也梦到过，还梦见自己在挖矿",
     "0|看来要休息一下了", "3|休息一天就好"},
};

// The other sub-channels: what their members talk about there.
struct SonTalk {
    const char* sonId;
    std::vector<std::vector<const char*>> threads;
};
const SonTalk kSonTalk[] = {
    {"22002",
     {{"0|缺一个辅助，来人！", "1|几点？", "0|现在就开", "1|进语音了"},
      {"0|周五晚上八点组五排，还差两个", "1|报名", "2|报名+1"},
      {"0|有没有会玩打野的", "1|我会一点", "0|够了，来吧"}}},
    {"22006",
     {{"0|[注]本周活动：建筑大赛，主题「海边小镇」，奖品是限定头像框"},
      {"0|[注]服务器规则更新：出生点周围一百格内禁止挖坑与放岩浆"},
      {"0|[注]开黑时间：每周五晚八点，语音时请戴耳机"}}},
    {"22008",
     {{"0|生存服今晚重置地图", "1|存档会保留吗？", "0|旧地图打包放在公告里，可以下载"},
      {"0|[图]新的出生点", "1|好看，比之前的大多了"},
      {"0|有人要种子吗？出生点旁边就是村庄", "1|要"}}},
    {"22009",
     {{"0|月总打不过，求带", "1|你现在什么装备？", "0|日耀套，武器是星旋机枪", "1|够了，多搭几层平台就行"},
      {"0|[图]终于做出了天顶剑", "1|恭喜毕业"}}},
    {"22004",
     {{"0|新版本的洞穴地图有人试过吗", "1|试了，下面光线太暗，一定要带矿工帽", "2|蠕虫太烦了"},
      {"0|今天第一次活过了冬天", "1|恭喜！春天记得防雨"},
      {"0|有人一起打蜂后吗", "1|带上我，我有大理石甲"}}},
    {"22010",
     {{"0|[注]冬季生存指南已更新：保暖、食物与照明三件事"},
      {"0|分享一个猪王刷金子的方法", "1|细说", "0|把多余的肉和怪物肉给猪王换金块"},
      {"0|[图]我的基地布局，供参考", "1|农场放中间真聪明"}}},
    {"22011", {{"0|[注]开服通知：周六晚上开新档，八点整开服，名额八人"}, {"0|新档的房间密码私信我"}}},
    {
        "22019",
        {{"0|今晚有人一起开荒吗", "1|我，几点", "0|九点", "1|好"}},
    },
    {"22005",
     {{"0|大家好，刚加入", "1|欢迎新朋友！", "2|先去「社区规则」看看哦"},
      {"0|报到！喜欢种田和钓鱼", "1|欢迎，我们这里钓鱼佬很多"}}},
    {"22013", {{"0|[注]社区规则：请勿刷屏，友善交流；交易请在「作物图鉴」里进行"}}},
    {"22014",
     {{"0|蓝莓在夏季种最划算", "1|一季能收好几次", "2|记得用优质肥料"},
      {"0|[图]今年秋天的南瓜", "1|这个大南瓜是怎么种的？"}}},
    {"22016",
     {{"0|[注]1.0.0 版本已发布：房间列表重做，支持按游戏筛选"},
      {"0|[注]服务器维护公告：周三凌晨两点到四点进行例行维护"},
      {"0|[注]新功能预告：频道成员列表会按角色分组显示"}}},
    {"22017",
     {{"0|新版本的房间列表好用多了", "1|筛选很方便", "2|就是加载有点慢"},
      {"0|有没有人遇到过语音断线的问题", "1|重启一下客户端试试", "0|好了，谢谢"},
      {"0|建议加一个夜间模式", "1|已经有了，在设置里"}}},
};

// Where nobody has talked about anything else yet: a newcomer's hello.
const std::vector<std::vector<const char*>> kWelcome = {{"0|大家好，刚加入", "1|欢迎新朋友！"}};

uint mixed(uint x) {
    x *= 2654435761u;
    x ^= x >> 15;
    return x * 2246822519u;
}

// One seeded message as the API stores it.
struct Line {
    int speaker = 0;
    QString type = QStringLiteral("text");
    QString content;
    bool notice = false; // posted by the server's owner
};

// The content of one line of a thread; `n` tells pictures apart.
Line lineOf(const QString& row, int n) {
    Line line;
    const qsizetype bar = row.indexOf(u'|');
    line.speaker = row.left(bar).toInt();
    QString text = row.mid(bar + 1);
    if (text.startsWith(QStringLiteral("[图]"))) {
        const char* const shapes[] = {"photo-wide", "photo-small", "photo-tall"};
        const QString picture = QStringLiteral("/dev/media/%1/hall-%2.jpg").arg(shapes[n % 3]).arg(n);
        line.content =
            dumpJsonText(Json::array({Json{{"insert", text.mid(3) + "\n"}},
                                      Json{{"insert", Json{{"image", picture}}}}, Json{{"insert", "\n"}}}));
    } else if (text.startsWith(QStringLiteral("[注]"))) {
        text = text.mid(3);
        line.notice = true;
        const qsizetype colon = text.indexOf(u'：');
        line.content = dumpJsonText(
            Json::array({Json{{"insert", text.left(colon + 1)}, {"attributes", Json{{"bold", true}}}},
                         Json{{"insert", text.mid(colon + 1) + "\n"}}}));
    } else {
        line.content = dumpJsonText(Json::array({Json{{"insert", text + "\n"}}}));
    }
    return line;
}

// The invitation a member posted to the room he plays in.
Line inviteLine() {
    return Line{0, QStringLiteral("game_invite"), dumpJsonText(seededRoomInvite())};
}

struct Author {
    QString id;
    QString nickname;
};

// The members who write in a server: its first members (the better-known ones) most of all.
std::vector<Author> authorsOf(const ChannelState& s, const QString& serverId) {
    std::vector<Author> authors;
    for (const QString& id : s.memberUserIds.value(serverId)) {
        const QString name = s.memberNames.value(id);
        if (!name.isEmpty())
            authors.push_back({id, name});
        if (authors.size() == 14)
            break;
    }
    return authors;
}

// Threads spread over the `days` days before today, oldest first: one evening's talk at a time,
// the lines of a thread seconds to minutes apart (today's come from the members writing live).
void seedThreads(ChannelState& s, const QString& sonId, const std::vector<QStringList>& threads,
                 const std::vector<Author>& authors, const Author& owner, int days, uint salt) {
    if (authors.empty())
        return;
    struct Written {
        Line line;
        const Author* author;
        QDateTime at;
    };
    std::vector<Written> written;
    const QDateTime now = QDateTime::currentDateTime();
    const QDate first = now.date().addDays(-days);
    const qsizetype count = qsizetype(threads.size());
    const Author invitee{QStringLiteral("10002"), QStringLiteral("星辰大海")};
    QDateTime at;
    for (qsizetype t = 0; t < count; ++t) {
        const uint r = mixed(uint(t) * 31 + salt);
        // A day's threads from the morning to late in the evening, the later hours busier.
        const int day = int(t * days / count);
        const double partOfDay = double(t * days % count) / double(count);
        const int hour = 9 + int(14 * std::sqrt(partOfDay));
        const QDateTime start(first.addDays(day), QTime(hour, int(r >> 12) % 60));
        at = at.isValid() && start <= at ? at.addSecs(300 + (r >> 4) % 1500) : start;
        // The thread's participants, the well-known members more often than the rest.
        const Author* cast[4];
        for (int i = 0; i < 4; ++i) {
            const uint pick = mixed(r + uint(i) * 977);
            const size_t pool = i < 2 ? std::min<size_t>(authors.size(), 6) : authors.size();
            size_t k = pick % pool;
            for (int j = 0; j < i; ++j)
                if (cast[j] == &authors[k])
                    k = (k + 1 + size_t(i)) % authors.size();
            cast[i] = &authors[k];
        }
        for (const QString& row : threads[size_t(t)]) {
            const bool invite = row == QStringLiteral("[邀请]");
            Line line = invite ? inviteLine() : lineOf(row, int(written.size()));
            const Author* author = invite ? &invitee : line.notice ? &owner : cast[line.speaker % 4];
            at = at.addSecs(15 + mixed(uint(written.size()) + salt) % 200);
            written.push_back({std::move(line), author, at});
        }
    }
    // A talk that ran late into a night that is not over yet ends a minute ago.
    const qint64 ahead = written.empty() ? 0 : std::max<qint64>(0, now.secsTo(written.back().at) + 60);
    std::vector<Json>& records = s.records[sonId];
    for (size_t i = 0; i < written.size(); ++i) {
        const Written& w = written[i];
        const QDateTime when = w.at.addSecs(-ahead);
        const QString avatar = QStringLiteral("/dev/media/avatar/%1.png").arg(w.author->id);
        records.push_back(channelRecordJson(QStringLiteral("cr-%1-%2").arg(sonId).arg(i + 1), sonId,
                                            w.line.type, w.line.content, w.author->id, w.author->nickname,
                                            avatar, when.toString(Qt::ISODateWithMs)));
    }
}

std::vector<QStringList> threadsOf(const std::vector<std::vector<const char*>>& texts) {
    std::vector<QStringList> threads;
    for (const std::vector<const char*>& thread : texts) {
        QStringList rows;
        for (const char* row : thread)
            rows << QString::fromUtf8(row);
        threads.push_back(std::move(rows));
    }
    return threads;
}

// The hall's talk: every thread once, with short replies between some of them and the room
// invitation near the end.
std::vector<QStringList> hallThreads() {
    std::vector<QStringList> threads = threadsOf(kHall);
    const QStringList replies = {QStringLiteral("1|哈哈哈"), QStringLiteral("1|+1"), QStringLiteral("1|👍"),
                                 QStringLiteral("1|来了来了"), QStringLiteral("1|收到")};
    for (size_t i = 0; i < threads.size(); i += 4)
        threads[i].append(replies.at(qsizetype(i / 4) % replies.size()));
    threads.insert(threads.end() - 3,
                   QStringList{QStringLiteral("0|有人来我的房间吗？"), QStringLiteral("[邀请]"),
                               QStringLiteral("1|来了"), QStringLiteral("2|等我五分钟")});
    return threads;
}

} // namespace

void seedChannelHistory(ChannelState& s) {
    uint salt = 0;
    for (const DemoServer& server : s.servers) {
        const std::vector<Author> authors = authorsOf(s, server.id);
        const Author owner{server.createUser, s.memberNames.value(server.createUser)};
        for (const DemoGroup& g : server.groups)
            for (const DemoSon& son : g.sons) {
                ++salt;
                if (son.type != QLatin1String("text"))
                    continue;
                if (son.id == QLatin1String("22001")) {
                    seedThreads(s, son.id, hallThreads(), authors, owner, 6, salt);
                    continue;
                }
                const auto talk =
                    std::find_if(std::begin(kSonTalk), std::end(kSonTalk),
                                 [&son](const SonTalk& t) { return son.id == QLatin1String(t.sonId); });
                seedThreads(s, son.id, threadsOf(talk != std::end(kSonTalk) ? talk->threads : kWelcome),
                            authors, owner, 3, salt);
            }
    }
}

} // namespace orvo::dev
