#include "models/user/process_submit_data.h"

namespace orvo {

Json ProcessSubmitData::toJson() const {
    Json j{{"processId", processId},
           {"processPid", processPid},
           {"startTime", startTime.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))}};
    if (remark)
        j["remark"] = *remark;
    return j;
}

} // namespace orvo
