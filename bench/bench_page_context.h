#pragma once

#include "app/app_context.h"
#include "dev_backend.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "theme/theme_provider.h"

#include <memory>

namespace orvo::bench {

// What a page measured over `backend` needs: a context in the dark theme whose API client talks to
// the backend, which is listening by now. The data folder is the caller's (in `config`).
inline std::unique_ptr<AppContext> providePageContext(AppConfig config, const dev::DevBackend& backend) {
    config.apiUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(backend.httpPort());
    auto context = std::make_unique<AppContext>(config);
    context->provide<ThemeProvider>(std::make_unique<ThemeProvider>(context->preferences()))
        .setThemeType(ThemeType::Dark);
    context->provide<HttpClient>(std::make_unique<HttpClient>());
    context->provide<UserService>(std::make_unique<UserService>(*context));
    context->provide<ApiService>(std::make_unique<ApiService>(*context));
    return context;
}

} // namespace orvo::bench
