#include "channel_demo.h"
#include "dev_backend.h"

namespace orvo::dev {

namespace {

Json son(const char* id, const char* group, const char* name, const char* type) {
    return Json{{"id", id}, {"templateGroupId", group}, {"name", name}, {"type", type}};
}

Json group(const char* id, const char* tpl, const char* name, Json sons) {
    return Json{{"id", id}, {"templateId", tpl}, {"name", name}, {"channelTemplateSons", std::move(sons)}};
}

} // namespace

Json demoTemplates() {
    return Json::array({
        Json{{"id", "tpl-1"},
             {"name", "开黑小队"},
             {"icon", "/dev/media/server-icon/tpl-1.png"},
             {"channelTemplateGroups",
              Json::array({group("tg-11", "tpl-1", "文字频道",
                                 Json::array({son("ts-111", "tg-11", "大厅", "text"),
                                              son("ts-112", "tg-11", "组队招募", "text")})),
                           group("tg-12", "tpl-1", "语音频道",
                                 Json::array({son("ts-121", "tg-12", "开黑一号车", "voice"),
                                              son("ts-122", "tg-12", "开黑二号车", "voice")}))})}},
        Json{{"id", "tpl-2"},
             {"name", "游戏社区"},
             {"icon", "/dev/media/server-icon/tpl-2.png"},
             {"channelTemplateGroups",
              Json::array({group("tg-21", "tpl-2", "公告与规则",
                                 Json::array({son("ts-211", "tg-21", "公告", "text"),
                                              son("ts-212", "tg-21", "社区规则", "text")})),
                           group("tg-22", "tpl-2", "交流",
                                 Json::array({son("ts-221", "tg-22", "综合讨论", "text"),
                                              son("ts-222", "tg-22", "攻略分享", "text"),
                                              son("ts-223", "tg-22", "语音大厅", "voice")})),
                           group("tg-23", "tpl-2", "活动",
                                 Json::array({son("ts-231", "tg-23", "活动报名", "text"),
                                              son("ts-232", "tg-23", "活动语音", "voice")}))})}},
        Json{{"id", "tpl-3"},
             {"name", "学习自习室"},
             {"icon", "/dev/media/server-icon/tpl-3.png"},
             {"channelTemplateGroups",
              Json::array({group("tg-31", "tpl-3", "自习",
                                 Json::array({son("ts-311", "tg-31", "打卡", "text"),
                                              son("ts-312", "tg-31", "安静自习", "voice")})),
                           group("tg-32", "tpl-3", "答疑",
                                 Json::array({son("ts-321", "tg-32", "问题求助", "text")}))})}},
    });
}

void registerChannelTemplateRoutes(DevBackend& backend) {
    backend.api("GET", "/channelTemplate/getTemplate",
                backend.signedIn([](const DevRequest& r, const QString&) {
                    return ok(withMediaUrls(r, demoTemplates()));
                }));
}

} // namespace orvo::dev
