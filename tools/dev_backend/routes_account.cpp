// Account endpoints of the development backend: SMS sign-in behind a solvable slider captcha,
// profile and badges, password and account deletion, invite code with rebates and invited users,
// wallet summary and recharge orders, agreements, random nicknames and the version history.
// Every sign-in lands on the demo account; its state lives in memory for the life of the process.
#include "account_state.h"
#include "demo_media.h"
#include "dev_backend.h"
#include "dev_routes.h"

#include "foundation/diag.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <cstdio>
#include <memory>

namespace orvo::dev {

namespace {

constexpr qint64 kSmsValidMs = 5 * 60 * 1000;
constexpr qint64 kSmsResendMs = 50 * 1000;
constexpr qint64 kCaptchaValidMs = 2 * 60 * 1000;
constexpr double kCaptchaTolerance = 5.0; // pixels of the 400-wide picture
constexpr int kPuzzleWidth = 400;
constexpr int kPuzzleHeight = 200;
constexpr int kPieceWidth = 60;
const char* kDemoInviteCode = "OV8K2Q";

// ---- demo data -------------------------------------------------------------------------------

void seedDemoAccount(AccountState& s) {
    const QString demo = DevBackend::demoUserId();
    s.profiles.insert(demo,
                      Profile{demo, DevBackend::demoPhone(), "欧沃小队长", "1001", "avatar/10001.png",
                              "banner/10001.png",
                              introDocument("热爱开黑的欧沃玩家，周末常驻《我的世界》生存服，欢迎组队！"),
                              kDemoInviteCode, isoDaysAgo(420), isoDaysAgo(3), true});
    s.badges = {
        {"ub-1", "b-pioneer", "先锋玩家", "欧沃开黑首批注册用户", isoDaysAgo(410)},
        {"ub-2", "b-host", "金牌房主", "累计创建 100 个游戏房间", isoDaysAgo(200)},
        {"ub-3", "b-night", "夜猫子", "凌晨两点仍在线开黑", isoDaysAgo(90)},
        {"ub-4", "b-builder", "建筑大师", "在社区建筑大赛中获奖", isoDaysAgo(30)},
        {"ub-5", "b-inviter", "邀请达人", "成功邀请 10 位好友加入", isoDaysAgo(12)},
    };
    s.wornBadgeIds = {"b-pioneer", "b-host"};
}

void seedCommunity(AccountState& s) {
    struct Seed {
        const char* id;
        const char* nickname;
        const char* tag;
        const char* intro;
        bool online;
    } seeds[] = {
        {"10002", "星辰大海", "2048", "生存服老玩家，擅长红石机关。", true},
        {"10003", "晚风", "0715", "一边听歌一边挖矿。", true},
        {"10004", "像素猎人", "3306", "只玩硬核模式。", false},
        {"10005", "橘子汽水", "5201", "休闲玩家，欢迎一起种田。", true},
        {"10006", "北城以北", "8848", "", false},
    };
    for (const auto& seed : seeds) {
        s.profiles.insert(seed.id, Profile{seed.id, "", seed.nickname, seed.tag,
                                           QStringLiteral("avatar/%1.png").arg(seed.id),
                                           QStringLiteral("banner/%1.png").arg(seed.id),
                                           *seed.intro ? introDocument(seed.intro) : QString(), "",
                                           isoDaysAgo(300), isoDaysAgo(5), seed.online});
        s.otherUsers << seed.id;
    }
}

void seedInvites(AccountState& s) {
    const char* names[] = {"糖果屋", "阿杰", "风之子", "木木", "小鹿", "大熊",
                           "柚子",   "夏天", "老王",   "阿狸", "松果", "可乐"};
    const char* types[] = {"balance", "server", "server_up", "server_renew", "balance", "server"};
    const double ratios[] = {0.05, 0.08, 0.1};
    double total = 0;
    for (int i = 0; i < 12; ++i) {
        const QString id = QString::number(20001 + i);
        const QString code = QStringLiteral("%1#%2").arg(names[i]).arg(3000 + i * 37);
        double earned = 0;
        const int records = 1 + i % 3;
        for (int k = 0; k < records; ++k) {
            const double order = 20 + (i * 37 + k * 53) % 280; // the invited user's order, in yuan
            const double ratio = ratios[(i + k) % 3];
            const double rebate = std::round(order * ratio * 100) / 100;
            earned += rebate;
            s.rebates.push_back(Json{{"userId", id},
                                     {"nickname", names[i]},
                                     {"headPortrait", "avatar/" + id + ".png"},
                                     {"nicknameCode", code},
                                     {"inviteRatio", ratio},
                                     {"rebateAmount", rebate},
                                     {"useType", types[(i + k) % 6]},
                                     {"createTime", isoDaysAgo(i * 4 + k, 10 + k)}});
        }
        total += earned;
        // Invited users are users like any other: their profile card shows the same name.
        s.profiles.insert(id, Profile{id, "", names[i], QString::number(3000 + i * 37),
                                      "avatar/" + id + ".png", "banner/" + id + ".png", "", "",
                                      isoDaysAgo(i * 6 + 20), isoDaysAgo(i), i % 3 == 0});
        s.sonUsers.push_back(Json{{"id", id},
                                  {"nickname", names[i]},
                                  {"nicknameCode", code},
                                  {"headPortrait", "avatar/" + id + ".png"},
                                  {"createTime", isoDaysAgo(i * 6 + 20)},
                                  {"totalRebate", std::round(earned * 100) / 100}});
    }
    // One record of a kind the client has no label for, shown as it comes.
    s.rebates.push_back(Json{{"userId", "20001"},
                             {"nickname", names[0]},
                             {"headPortrait", "avatar/20001.png"},
                             {"nicknameCode", "糖果屋#3000"},
                             {"inviteRatio", 0.05},
                             {"rebateAmount", 1.2},
                             {"useType", "activity"},
                             {"createTime", isoDaysAgo(60)}});
    total += 1.2;
    s.rebateTotal = std::round(total * 100) / 100;
}

Json versionRecords() {
    return Json::array({
        Json{{"id", "v-1.0.0"},
             {"appVersion", "1.0.0"},
             {"createTime", isoDaysAgo(2, 18)},
             {"content", "<p><b>欧沃开黑 1.0 正式版</b></p><ul><li>全新的频道与好友系统</li>"
                         "<li>游戏房间支持一键分享邀请</li><li>云服务器管理面板上线</li></ul>"}},
        Json{{"id", "v-0.9.2"},
             {"appVersion", "0.9.2"},
             {"createTime", isoDaysAgo(21, 11)},
             {"content", "<p>问题修复：</p><ul><li>修复托盘消息偶尔不提示的问题</li>"
                         "<li>修复深色主题下部分文字看不清的问题</li></ul>"}},
        Json{{"id", "v-0.9.0"},
             {"appVersion", "0.9.0"},
             {"createTime", isoDaysAgo(45, 15)},
             {"content", "<p>新增<b>徽章系统</b>，在个人设置中佩戴你获得的徽章。</p>"
                         "<p>邀请码页面可查看返利记录与下级用户。</p>"}},
        Json{{"id", "v-0.8.0"},
             {"appVersion", "0.8.0"},
             {"createTime", isoDaysAgo(90, 9)},
             {"content", "<p>首个公开测试版本，感谢每一位参与测试的玩家！</p>"}},
    });
}

QString agreementHtml(const QString& key, QString& title) {
    if (key == QLatin1String("user_agreement")) {
        title = QStringLiteral("用户协议");
        return QStringLiteral(
            "<h3>欧沃开黑用户协议</h3><p>欢迎使用欧沃开黑。注册或登录即表示你已阅读并同意本协议。</p>"
            "<p>1. 请妥善保管账号与密码，不得转让或出借账号。</p><p>2. "
            "请文明交流，禁止发布违法违规内容。</p>");
    }
    if (key == QLatin1String("privacy_policy")) {
        title = QStringLiteral("隐私政策");
        return QStringLiteral(
            "<h3>隐私政策</h3><p>我们仅收集提供服务所必需的信息，例如手机号与游戏进程名称。</p>"
            "<p>你可以随时在「安全与隐私」中注销账号，注销后数据将被清除。</p>");
    }
    if (key == QLatin1String("cloudserver_autorenew")) {
        title = QStringLiteral("自动续费说明");
        return QStringLiteral("<p>开启后，服务器到期前 24 小时将按当前周期从余额自动续费。</p>"
                              "<p>余额不足时续费失败，服务器到期后停机；可随时在服务器管理中关闭。</p>");
    }
    if (key == QLatin1String("cloudserver_agreement")) {
        title = QStringLiteral("云服服务协议");
        return QStringLiteral("<h3>欧沃云服服务协议</h3><p>购买即表示你同意按所选套餐与周期使用云服务器。</p>"
                              "<ul><li>请勿利用云服务器从事违法违规活动。</li>"
                              "<li>服务器数据请自行定期备份。</li></ul>");
    }
    if (key == QLatin1String("cloudserver_feerules")) {
        title = QStringLiteral("云服收费规则");
        return QStringLiteral("<p>价格按套餐月价 × 周期月数 × 数量计算，再乘以周期折扣，最后减去优惠券金额。</p>"
                              "<p>季付 9.5 折，年付 8.5 折；开通后不支持退款。</p>");
    }
    if (key == QLatin1String("cloudserver_delete")) {
        title = QStringLiteral("云服删服策略");
        return QStringLiteral("<p>服务器到期后停机保留 <b>7 天</b>，期间续费可恢复。</p>"
                              "<p>超过 7 天未续费，服务器及其全部数据将被删除，且无法恢复。</p>");
    }
    if (key == QLatin1String("cloudserver_renew")) {
        title = QStringLiteral("云服续费协议");
        return QStringLiteral("<p>续费自当前到期时间起顺延；已过期的服务器自续费成功时起计算。</p>"
                              "<p>续费订单支付后不可撤销，价格以下单时显示为准。</p>");
    }
    if (key.startsWith(QLatin1String("cloudserver_"))) {
        title = QStringLiteral("云服服务协议");
        return QStringLiteral("<p>本协议适用于欧沃云服的购买、续费、升级与删除。</"
                              "p><ul><li>服务按周期计费，到期未续费将停机。</li>"
                              "<li>删除服务器后数据不可恢复，请提前备份。</li></ul>");
    }
    title.clear();
    return {};
}

// The slider puzzle: a picture with a gap, and the piece that fills it. The piece image is as
// tall as the picture and one piece wide, so the client draws it at (piece x, 0) unscaled.
QPainterPath pieceShape(double top) {
    QPainterPath body;
    body.addRoundedRect(QRectF(6, top + 8, 42, 42), 5, 5);
    QPainterPath knobs;
    knobs.addEllipse(QPointF(27, top + 8), 8, 8);  // top
    knobs.addEllipse(QPointF(48, top + 29), 8, 8); // right
    return body.united(knobs);
}

struct Puzzle {
    QByteArray background, piece;
    double gapX = 0;
};

Puzzle makePuzzle() {
    auto* rng = QRandomGenerator::global();
    QImage bg(kPuzzleWidth, kPuzzleHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, kPuzzleWidth, kPuzzleHeight);
        sky.setColorAt(0, QColor::fromHsv(rng->bounded(360), 140, 230));
        sky.setColorAt(1, QColor::fromHsv(rng->bounded(360), 160, 150));
        p.fillRect(bg.rect(), sky);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 14; ++i) { // texture so the gap has something to match
            p.setBrush(QColor::fromHsv(rng->bounded(360), 120 + rng->bounded(100), 120 + rng->bounded(130),
                                       90 + rng->bounded(120)));
            const double r = 8 + rng->bounded(36);
            p.drawEllipse(QPointF(rng->bounded(kPuzzleWidth), rng->bounded(kPuzzleHeight)), r, r);
        }
        QPainterPath hills;
        hills.moveTo(0, kPuzzleHeight);
        const double phase = rng->bounded(600);
        for (int x = 0; x <= kPuzzleWidth; x += 20)
            hills.lineTo(x, 140 + 25 * std::sin((x + phase) / 45.0));
        hills.lineTo(kPuzzleWidth, kPuzzleHeight);
        p.setBrush(QColor(20, 40, 30, 150));
        p.drawPath(hills);
    }
    Puzzle out;
    out.gapX = 90 + rng->bounded(kPuzzleWidth - kPieceWidth - 90 + 1); // 90 … 340
    const QPainterPath shape = pieceShape(20 + rng->bounded(100));

    QImage piece(kPieceWidth, kPuzzleHeight, QImage::Format_ARGB32_Premultiplied);
    piece.fill(Qt::transparent);
    {
        QPainter p(&piece);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipPath(shape);
        p.drawImage(QPointF(-out.gapX, 0), bg);
        p.setClipping(false);
        p.setPen(QPen(QColor(255, 255, 255, 230), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(out.gapX, 0);
        p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
        p.setBrush(QColor(0, 0, 0, 130));
        p.drawPath(shape);
    }
    out.background = pngBytes(bg);
    out.piece = pngBytes(piece);
    return out;
}

// ---- helpers ---------------------------------------------------------------------------------

Json userJson(const AccountState& s, const Profile& u) {
    return Json{{"id", u.id},
                {"phone", u.phone},
                {"nickname", u.nickname},
                {"nicknameCode", u.nicknameCode()},
                {"headPortrait", s.mediaUrl(u.headPortrait)},
                {"background", s.mediaUrl(u.background)},
                {"introduction", u.introduction},
                {"state", "normal"},
                {"inviteCode", u.inviteCode},
                {"token", ""},
                {"createTime", u.createTime},
                {"updateTime", u.updateTime},
                {"isOnline", u.online}};
}

Json badgeJson(const AccountState& s, const OwnedBadge& b) {
    return Json{{"id", b.id},
                {"badgeId", b.badgeId},
                {"isEquip", s.wornBadgeIds.contains(b.badgeId) ? 1 : 0},
                {"createTime", b.createTime},
                {"title", b.title},
                {"link", s.mediaUrl("badge/" + b.badgeId + ".png")},
                {"introduction", b.introduction}};
}

// One page of a seeded list; stored picture paths become addresses.
Json page(const AccountState& s, const std::vector<Json>& all, const DevRequest& r) {
    Json answer = pageOf(all, r);
    for (Json& item : answer["list"])
        item["headPortrait"] = s.mediaUrl(readString(item, "headPortrait"));
    return answer;
}

QString money(double v) {
    return QString::number(v, 'f', 2);
}

bool takeSolvedCaptcha(AccountState& s, const QString& token) {
    const qint64 solvedAt = s.solvedCaptchas.take(token);
    return solvedAt > 0 && nowMs() - solvedAt <= kCaptchaValidMs;
}

// Sends a code: printed on this console, since no real SMS leaves the development backend.
DevReply sendCode(AccountState& s, const QString& purpose, const QString& phone,
                  const QString& captchaToken) {
    if (!takeSolvedCaptcha(s, captchaToken))
        return fail(500, QStringLiteral("请先完成安全验证"));
    if (!QRegularExpression(QStringLiteral("^1\\d{10}$")).match(phone).hasMatch())
        return fail(500, QStringLiteral("手机号格式不正确"));
    const QString key = purpose + ":" + phone;
    if (s.smsCodes.contains(key) && nowMs() - s.smsCodes[key].sentAt < kSmsResendMs)
        return fail(500, QStringLiteral("验证码发送过于频繁，请稍后再试"));
    const QString code =
        QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6, 10, QLatin1Char('0'));
    s.smsCodes.insert(key, SmsCode{code, nowMs()});
    std::printf("orvo-dev-backend: %s code for %s: %s (valid 5 minutes)\n", purpose.toUtf8().constData(),
                phone.toUtf8().constData(), code.toUtf8().constData());
    std::fflush(stdout);
    return ok();
}

bool takeCode(AccountState& s, const QString& purpose, const QString& phone, const QString& code) {
    const QString key = purpose + ":" + phone;
    const auto it = s.smsCodes.find(key);
    if (it == s.smsCodes.end() || it->code != code || nowMs() - it->sentAt > kSmsValidMs)
        return false;
    s.smsCodes.erase(it);
    return true;
}

// ---- route groups ----------------------------------------------------------------------------

void registerSignIn(DevBackend& b, const std::shared_ptr<AccountState>& s) {
    b.api("GET", "/captcha/get", [s](const DevRequest& r) {
        if (r.queryValue("captchaType") != QLatin1String("blockPuzzle"))
            return fail(500, QStringLiteral("不支持的验证码类型"));
        // Puzzles nobody checked expire.
        for (auto it = s->puzzles.begin(); it != s->puzzles.end();)
            it = nowMs() - it->second > kCaptchaValidMs ? s->puzzles.erase(it) : std::next(it);
        const Puzzle puzzle = makePuzzle();
        const QString token =
            QStringLiteral("cap-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        s->puzzles.insert(token, {puzzle.gapX, nowMs()});
        return ok(Json{{"originalImageBase64", QString::fromLatin1(puzzle.background.toBase64())},
                       {"jigsawImageBase64", QString::fromLatin1(puzzle.piece.toBase64())},
                       {"token", token}});
    });
    b.api("POST", "/captcha/check", [s](const DevRequest& r) {
        const Json j = r.json();
        const QString token = readString(j, "token");
        // One attempt per puzzle: a wrong position needs a new one.
        const auto puzzle = s->puzzles.take(token);
        if (puzzle.second == 0 || nowMs() - puzzle.second > kCaptchaValidMs)
            return fail(500, QStringLiteral("验证码已失效，请刷新重试"));
        const Json point = parseJson(readString(j, "pointJson"));
        const bool passed = std::abs(readDouble(point, "x", -1000) - puzzle.first) <= kCaptchaTolerance;
        if (passed)
            s->solvedCaptchas.insert(token, nowMs());
        return ok(Json{{"result", passed}});
    });
    b.api("POST", "/sms/sendLoginSms", [s](const DevRequest& r) {
        const Json j = r.json();
        return sendCode(*s, QStringLiteral("login"), readString(j, "phone"), readString(j, "token"));
    });
    b.api("POST", "/user/smsLogin", [s](const DevRequest& r) {
        const Json j = r.json();
        const QString phone = readString(j, "phone");
        if (!takeCode(*s, QStringLiteral("login"), phone, readString(j, "code")))
            return fail(500, QStringLiteral("验证码错误或已过期"));
        const QString invite = readString(j, "inviteCode");
        if (!invite.isEmpty() && invite != QLatin1String(kDemoInviteCode))
            return fail(500, QStringLiteral("邀请码不存在"));
        // Every phone signs in to the demo account.
        const QString userId = DevBackend::demoUserId();
        const QString token = s->backend->issueToken(userId);
        return ok(Json{{"user", userJson(*s, s->profile(userId))}, {"token", token}});
    });
}

void registerProfile(DevBackend& b, const std::shared_ptr<AccountState>& s) {
    b.api("GET", "/user/getInfoBySetting", authed(s, [s](const DevRequest&, const QString& uid) {
              const Profile& u = s->profile(uid);
              Json badges = Json::array();
              if (uid == DevBackend::demoUserId())
                  for (const OwnedBadge& badge : s->badges)
                      badges.push_back(badgeJson(*s, badge));
              return ok(Json{{"userInfo", Json{{"nickname", u.nickname},
                                               {"nicknameCode", u.nicknameCode()},
                                               {"introduction", u.introduction},
                                               {"headPortrait", u.headPortrait},
                                               {"headPortraitPreview", s->mediaUrl(u.headPortrait)},
                                               {"background", u.background},
                                               {"backgroundPreview", s->mediaUrl(u.background)}}},
                             {"badgeList", badges}});
          }));
    b.api("POST", "/user/saveInfo", authed(s, [s](const DevRequest& r, const QString& uid) {
              const Json j = r.json();
              const QString nickname = readString(j, "nickname").trimmed();
              if (nickname.isEmpty() || nickname.size() > 16)
                  return fail(500, QStringLiteral("昵称长度需为 1 到 16 个字符"));
              Profile& u = s->profile(uid);
              u.nickname = nickname;
              u.headPortrait = readString(j, "headPortrait", u.headPortrait);
              u.background = readString(j, "background", u.background);
              u.introduction = readString(j, "introduction");
              u.updateTime = isoNow();
              if (uid == DevBackend::demoUserId()) {
                  QStringList worn;
                  if (j.contains("userBadgeIds") && j["userBadgeIds"].is_array())
                      for (const Json& id : j["userBadgeIds"])
                          for (const OwnedBadge& badge : s->badges)
                              if (id.is_string() && badge.badgeId == toQString(id) &&
                                  !worn.contains(badge.badgeId))
                                  worn << badge.badgeId;
                  s->wornBadgeIds = worn;
              }
              return ok(userJson(*s, u));
          }));
    b.api("GET", "/user/getInfoByUserId", authed(s, [s](const DevRequest& r, const QString&) {
              const QString id = r.queryValue("userId");
              // Members of the demo servers and players of its rooms have a profile made from
              // the record their area keeps.
              if (!s->profiles.contains(id) && s->backend->users().contains(id))
                  s->profile(id);
              if (!s->profiles.contains(id))
                  return fail(500, QStringLiteral("用户不存在"));
              Json badges = Json::array();
              if (id == DevBackend::demoUserId()) {
                  for (const OwnedBadge& badge : s->badges)
                      if (s->wornBadgeIds.contains(badge.badgeId))
                          badges.push_back(badgeJson(*s, badge));
              }
              const QString channelId = r.queryValue("channelId");
              const Json roles = channelId.isEmpty() ? Json::array() : s->backend->memberRoles(channelId, id);
              Json process = nullptr;
              if (id == QLatin1String("10002"))
                  process = Json{{"startTime", isoDaysAgo(0, QTime::currentTime().hour())},
                                 {"remark", nullptr},
                                 {"processIcon", s->mediaUrl("badge/minecraft.png")},
                                 {"processDesc", "我的世界"},
                                 {"processType", "game"},
                                 {"timeLeft", 5400000}};
              else if (id == QLatin1String("10003"))
                  process = Json{{"startTime", isoNow()},
                                 {"remark", "晴天 - 周杰伦"},
                                 {"processIcon", s->mediaUrl("badge/music.png")},
                                 {"processDesc", "网易云音乐"},
                                 {"processType", "music"},
                                 {"timeLeft", 1260000}};
              return ok(Json{{"userInfo", userJson(*s, s->profiles[id])},
                             {"badgeList", badges},
                             {"channelRoles", roles},
                             {"process", process}});
          }));
    b.api("GET", "/user/searchUser", authed(s, [s](const DevRequest& r, const QString& uid) {
              const QString text = r.queryValue("searchText").trimmed();
              Json list = Json::array();
              if (text.isEmpty())
                  return ok(list);
              for (const QString& id : s->otherUsers) {
                  const Profile& u = s->profiles[id];
                  if (id == uid ||
                      !(u.nickname.contains(text) || u.nicknameCode().contains(text) || id == text))
                      continue;
                  list.push_back(Json{{"id", u.id},
                                      {"nickname", u.nickname},
                                      {"nicknameCode", u.nicknameCode()},
                                      {"headPortrait", s->mediaUrl(u.headPortrait)},
                                      {"background", s->mediaUrl(u.background)},
                                      {"online", u.online}});
              }
              return ok(list);
          }));
}

void registerSecurity(DevBackend& b, const std::shared_ptr<AccountState>& s) {
    b.api("POST", "/sms/sendPasswordSms", authed(s, [s](const DevRequest& r, const QString& uid) {
              return sendCode(*s, QStringLiteral("password"), s->profile(uid).phone,
                              readString(r.json(), "token"));
          }));
    b.api("POST", "/sms/sendBalanceSms", authed(s, [s](const DevRequest& r, const QString& uid) {
              return sendCode(*s, QStringLiteral("balance"), s->profile(uid).phone,
                              readString(r.json(), "token"));
          }));
    b.api("POST", "/user/updatePassword", authed(s, [s](const DevRequest& r, const QString& uid) {
              const Json j = r.json();
              const QString password = readString(j, "password");
              if (password != readString(j, "confirmPassword"))
                  return fail(500, QStringLiteral("两次输入的密码不一致"));
              if (password.size() < 6 || password.size() > 20)
                  return fail(500, QStringLiteral("密码长度需为 6 到 20 位"));
              if (!takeCode(*s, QStringLiteral("password"), s->profile(uid).phone, readString(j, "code")))
                  return fail(500, QStringLiteral("验证码错误或已过期"));
              // The demo account accepts any password, so nothing else changes; the session ends.
              s->backend->revokeToken(r.token);
              return ok();
          }));
    b.api("POST", "/user/logOff", authed(s, [s](const DevRequest& r, const QString& uid) {
              if (readString(r.json(), "password").isEmpty())
                  return fail(500, QStringLiteral("密码错误"));
              s->backend->revokeToken(r.token);
              if (uid == DevBackend::demoUserId()) {
                  // The demo account comes back fresh at the next sign-in.
                  s->profiles.remove(uid);
                  seedDemoAccount(*s);
              }
              std::printf("orvo-dev-backend: account %s deleted and reset to its demo data\n",
                          uid.toUtf8().constData());
              std::fflush(stdout);
              return ok();
          }));
}

void registerWalletAndInvites(DevBackend& b, const std::shared_ptr<AccountState>& s) {
    b.api("GET", "/user/getInviteCode", authed(s, [s](const DevRequest&, const QString& uid) {
              return ok(Json{{"inviteCode", s->profile(uid).inviteCode}, {"rebate", money(s->rebateTotal)}});
          }));
    b.api("GET", "/user/getSonUsers",
          authed(s, [s](const DevRequest& r, const QString&) { return ok(page(*s, s->sonUsers, r)); }));
    b.api("GET", "/userRebate/rebatePage",
          authed(s, [s](const DevRequest& r, const QString&) { return ok(page(*s, s->rebates, r)); }));
    b.api("GET", "/userProperty/getProperty", authed(s, [s](const DevRequest&, const QString& uid) {
              return ok(Json{{"balance", money(s->balance)},
                             {"rebate", money(s->rebateTotal)},
                             {"phone", s->profile(uid).phone}});
          }));
    // The user of each open recharge order, so its pay helper pushes the notice to them.
    auto owners = std::make_shared<QHash<QString, QString>>();
    auto payTypes = std::make_shared<QHash<QString, QString>>(); // order number → pay type
    b.api("POST", "/userProperty/balanceRecharge",
          authed(s, [s, owners, payTypes](const DevRequest& r, const QString& uid) {
              const Json j = r.json();
              const double amount = readDouble(j, "rechargeAmount", 0);
              if (!(amount > 0) || amount > 50000)
                  return fail(500, QStringLiteral("充值金额需在 0.01 到 50000 元之间"));
              const QString payType = readString(j, "payType");
              const QString orderNo =
                  QStringLiteral("R%1%2")
                      .arg(QDateTime::currentDateTime().toString("yyyyMMddHHmmss"))
                      .arg(QRandomGenerator::global()->bounded(10000), 4, 10, QLatin1Char('0'));
              s->openRecharges.insert(orderNo, amount);
              owners->insert(orderNo, uid);
              payTypes->insert(orderNo, payType);
              const QString link = QStringLiteral("http://127.0.0.1:%1/dev/pay/recharge/%2")
                                       .arg(s->backend->httpPort())
                                       .arg(orderNo);
              std::printf("orvo-dev-backend: recharge %s (%s) by %s: open %s to pay it\n",
                          money(amount).toUtf8().constData(), payType.toUtf8().constData(),
                          uid.toUtf8().constData(), link.toUtf8().constData());
              std::fflush(stdout);
              return ok(Json{{"logoSrc", s->mediaUrl("pay/" + payType.toLower() + ".png")},
                             {"qrCode", link},
                             {"refreshSecond", 60},
                             {"orderNo", orderNo}});
          }));
    // Paying a recharge order credits the balance.
    b.addPayKind(QStringLiteral("recharge"),
                 [s, owners, payTypes](const QString& orderNo) -> std::optional<DevBackend::DevPaidOrder> {
                     if (!s->openRecharges.contains(orderNo))
                         return std::nullopt;
                     const double amount = s->openRecharges.take(orderNo);
                     s->balance += amount;
                     return DevBackend::DevPaidOrder{owners->take(orderNo), money(amount),
                                                     QStringLiteral("沃豆充值"), payTypes->take(orderNo),
                                                     QStringLiteral("balance")};
                 });
}

void registerSys(DevBackend& b, const std::shared_ptr<AccountState>&) {
    b.api("GET", "/sysAgreement/getAgreement/:key", [](const DevRequest& r) {
        QString title;
        const QString content = agreementHtml(r.params.value("key"), title);
        if (content.isEmpty())
            return ok(); // no such agreement: no body
        return ok(Json{{"title", title}, {"content", content}});
    });
    b.api("GET", "/sysRandomNickname/getRandomNickname", [](const DevRequest&) {
        const char* first[] = {"快乐的",   "勇敢的", "迷路的", "会飞的",
                               "爱睡觉的", "闪亮的", "安静的", "热血的"};
        const char* second[] = {"猫头鹰", "小恐龙", "苦力怕", "史蒂夫", "鲸鱼", "胖橘", "熊猫", "末影人"};
        auto* rng = QRandomGenerator::global();
        return ok(
            Json(QString::fromUtf8(first[rng->bounded(8)]) + QString::fromUtf8(second[rng->bounded(8)])));
    });
    b.api("GET", "/sysVersion/getVersionRecord", [](const DevRequest&) { return ok(versionRecords()); });
}

} // namespace

void registerAccountRoutes(DevBackend& backend) {
    auto state = std::make_shared<AccountState>();
    state->backend = &backend;
    seedDemoAccount(*state);
    seedCommunity(*state);
    seedInvites(*state);
    // Sign-in by password and "/user/getInfo" (routes_user.cpp) answer these profiles too.
    backend.setUserView([state](const DevRequest&, const QString& userId) {
        return userJson(*state, state->profile(userId));
    });
    registerSignIn(backend, state);
    registerProfile(backend, state);
    registerSecurity(backend, state);
    registerWalletAndInvites(backend, state);
    registerSys(backend, state);
    registerFriendRoutes(backend, state);
    registerConversationRoutes(backend, state);
}

} // namespace orvo::dev
