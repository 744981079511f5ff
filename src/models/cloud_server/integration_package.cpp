#include "models/cloud_server/integration_package.h"

namespace orvo {

IntegrationPackage IntegrationPackage::fromJson(const Json& j) {
    IntegrationPackage p;
    if (!j.is_object())
        return p;
    p.packageType = lenientString(j, "packageType");
    if (const auto it = j.find("cloudServerIntegration"); it != j.end() && it->is_object())
        p.cloudServerIntegration = CloudServerIntegration::fromJson(*it);
    if (hasValue(j, "eggId"))
        p.eggId = lenientInt(j, "eggId");
    p.image = lenientString(j, "image");
    p.nestId = lenientInt(j, "nestId");
    if (hasValue(j, "integrationId"))
        p.integrationId = lenientString(j, "integrationId");
    if (const auto it = j.find("myLikeRecord"); it != j.end())
        p.myLikeRecord = LikeRecord::fromJson(*it);
    return p;
}

Json IntegrationPackage::toJson() const {
    Json j = Json::object();
    j["packageType"] = packageType;
    if (cloudServerIntegration)
        j["cloudServerIntegration"] = cloudServerIntegration->toJson();
    if (eggId)
        j["eggId"] = *eggId;
    j["image"] = image;
    j["nestId"] = nestId;
    if (integrationId)
        j["integrationId"] = *integrationId;
    j["myLikeRecord"] = myLikeRecord.toJson();
    return j;
}

} // namespace orvo
