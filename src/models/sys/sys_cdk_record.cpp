#include "models/sys/sys_cdk_record.h"

namespace orvo {

SysCdkRecord SysCdkRecord::fromJson(const Json& j) {
    SysCdkRecord r;
    r.code = requireString(j, "code");
    r.item = requireString(j, "item");
    r.updateTime = readOptString(j, "updateTime");
    r.packageTitle = requireString(j, "packageTitle");
    const std::optional<qint64> itemNum = readTruncatedInt(j, "itemNum");
    if (!itemNum)
        throw JsonError("itemNum", "is missing");
    r.itemNum = *itemNum;
    r.packageUnit = requireString(j, "packageUnit");
    return r;
}

Json SysCdkRecord::toJson() const {
    return Json{{"code", code},
                {"item", item},
                {"updateTime", jsonOrNull(updateTime)},
                {"packageTitle", packageTitle},
                {"itemNum", itemNum},
                {"packageUnit", packageUnit}};
}

} // namespace orvo
