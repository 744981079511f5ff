#include "widgets/settings/sign_out.h"

#include "api/user/user_api.h"
#include "app/app_context.h"
#include "foundation/navigator.h"
#include "services/api_service.h"
#include "services/user/user_service.h"

namespace orvo {

QCoro::Task<> signOutWithServer() {
    UserApi api(ApiService::instance());
    co_await api.logout();
    co_await UserService::instance().logout();
    if (Navigator* navigator = AppContext::current().find<Navigator>(); navigator && navigator->hasScreen())
        navigator->go(QStringLiteral("/login"));
}

} // namespace orvo
