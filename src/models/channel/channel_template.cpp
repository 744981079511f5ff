#include "models/channel/channel_template.h"

namespace orvo {

namespace {

const Json& requireRecord(const Json& j, const char* what) {
    if (!j.is_object())
        throw JsonError(what, "the record should be an object but is " + std::string(j.type_name()));
    return j;
}

template <class T> QList<T> requireRecords(const Json& j, const char* key) {
    QList<T> out;
    for (const Json& element : requireArray(j, key))
        out.append(T::fromJson(requireRecord(element, key)));
    return out;
}

template <class T> Json writeRecords(const QList<T>& records) {
    Json list = Json::array();
    for (const T& r : records)
        list.push_back(r.toJson());
    return list;
}

} // namespace

ChannelTemplateSon ChannelTemplateSon::fromJson(const Json& j) {
    requireRecord(j, "channelTemplateSon");
    ChannelTemplateSon s;
    s.id = requireString(j, "id");
    s.templateGroupId = requireString(j, "templateGroupId");
    s.name = requireString(j, "name");
    s.type = requireString(j, "type");
    return s;
}

Json ChannelTemplateSon::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["templateGroupId"] = templateGroupId;
    j["name"] = name;
    j["type"] = type;
    return j;
}

ChannelTemplateGroup ChannelTemplateGroup::fromJson(const Json& j) {
    requireRecord(j, "channelTemplateGroup");
    ChannelTemplateGroup g;
    g.id = requireString(j, "id");
    g.templateId = requireString(j, "templateId");
    g.name = requireString(j, "name");
    g.channelTemplateSons = requireRecords<ChannelTemplateSon>(j, "channelTemplateSons");
    return g;
}

Json ChannelTemplateGroup::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["templateId"] = templateId;
    j["name"] = name;
    j["channelTemplateSons"] = writeRecords(channelTemplateSons);
    return j;
}

ChannelTemplate ChannelTemplate::fromJson(const Json& j) {
    requireRecord(j, "channelTemplate");
    ChannelTemplate t;
    t.id = requireString(j, "id");
    t.name = requireString(j, "name");
    t.icon = requireString(j, "icon");
    t.channelTemplateGroups = requireRecords<ChannelTemplateGroup>(j, "channelTemplateGroups");
    return t;
}

Json ChannelTemplate::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["name"] = name;
    j["icon"] = icon;
    j["channelTemplateGroups"] = writeRecords(channelTemplateGroups);
    return j;
}

} // namespace orvo
