#include "models/cloud_server/workshop_item.h"

namespace orvo {

namespace {

qint64 requireWholeNumber(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number())
        throw JsonError(key, "should be a number");
    return it->is_number_float() ? qint64(it->get<double>()) : it->get<qint64>();
}

const Json& requireRecord(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a workshop record should be an object but is ") + j.type_name());
    return j;
}

} // namespace

WorkshopTag WorkshopTag::fromJson(const Json& j) {
    requireRecord(j);
    return {requireString(j, "tag"), requireString(j, "display_name")};
}

Json WorkshopTag::toJson() const {
    return Json{{"tag", tag}, {"display_name", displayName}};
}

WorkshopVoteData WorkshopVoteData::fromJson(const Json& j) {
    requireRecord(j);
    return {requireDouble(j, "score"), requireWholeNumber(j, "votes_up"),
            requireWholeNumber(j, "votes_down")};
}

Json WorkshopVoteData::toJson() const {
    return Json{{"score", score}, {"votes_up", votesUp}, {"votes_down", votesDown}};
}

WorkshopSteamUser WorkshopSteamUser::fromJson(const Json& j) {
    requireRecord(j);
    return {requireString(j, "steamid"), requireString(j, "avatarfull"), requireString(j, "personaname")};
}

Json WorkshopSteamUser::toJson() const {
    return Json{{"steamid", steamid}, {"avatarfull", avatarfull}, {"personaname", personaname}};
}

WorkshopItem WorkshopItem::fromJson(const Json& j) {
    requireRecord(j);
    WorkshopItem item;
    item.publishedfileid = requireString(j, "publishedfileid");
    item.previewUrl = requireString(j, "preview_url");
    item.title = requireString(j, "title");
    item.fileDescription = requireString(j, "file_description");
    for (const Json& tag : requireArray(j, "tags"))
        item.tags.append(WorkshopTag::fromJson(tag));
    item.voteData = WorkshopVoteData::fromJson(requireObject(j, "vote_data"));
    item.fileSize = requireString(j, "file_size");
    item.steamUser = WorkshopSteamUser::fromJson(requireObject(j, "steamUser"));
    item.installed = readBool(j, "installed");
    return item;
}

Json WorkshopItem::toJson() const {
    Json tagList = Json::array();
    for (const WorkshopTag& tag : tags)
        tagList.push_back(tag.toJson());
    return Json{{"publishedfileid", publishedfileid},
                {"preview_url", previewUrl},
                {"title", title},
                {"file_description", fileDescription},
                {"tags", tagList},
                {"vote_data", voteData.toJson()},
                {"file_size", fileSize},
                {"steamUser", steamUser.toJson()},
                {"installed", installed}};
}

} // namespace orvo
