#pragma once

#include "foundation/json.h"
#include "foundation/router/navigator_stack.h"
#include "foundation/router/router_view.h"
#include "providers/unread_provider.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "services/websocket_service.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

namespace orvo::test {

// Signs a user in through the session's public API, with a login answer as the backend sends it.
inline void signIn(UserService& users, const QString& token = QStringLiteral("token-1")) {
    runTask(users.saveUserInfo(
        Json{{"user", {{"id", "7"}, {"nickname", "tester"}}}, {"token", token.toStdString()}}));
}

// The "/friend" shell's conversation list counts unread messages and listens to pushes (the
// socket is never connected here).
inline void provideFriendShellServices(TestContext& ctx) {
    if (!ctx->has<UnreadProvider>())
        ctx->provide<UnreadProvider>(std::make_unique<UnreadProvider>());
    if (!ctx->has<WebSocketService>())
        ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
}

// Pages such as the login page hold an API client. It points at a closed loopback port, so any
// request a page starts fails at once and never leaves the machine.
inline void provideOfflineApi(TestContext& ctx) {
    ctx->mutableConfig().apiUrl = QStringLiteral("http://127.0.0.1:9/api");
    ctx->provide<HttpClient>(std::make_unique<HttpClient>());
    ctx->provide<ApiService>(std::make_unique<ApiService>(ctx.context()));
    provideFriendShellServices(ctx);
}

// Destroys the widgets that were handed to deleteLater.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QString pageName(const QWidget* w) {
    if (!w)
        return QStringLiteral("null");
    if (!w->objectName().isEmpty())
        return w->objectName();
    return QString::fromLatin1(w->metaObject()->className()).remove(QStringLiteral("orvo::"));
}

// The pages of every navigator of the top layer, outermost first: "AppShell|FriendPage|A B|C",
// where "A B" is a navigator holding A beneath B.
inline QString describeView(const RouterView& view) {
    QStringList navigators;
    for (NavigatorStack* stack = view.topLayer(); stack; stack = stack->childNavigator()) {
        QStringList pages;
        for (int i = 0; i < stack->depth(); ++i)
            pages << pageName(stack->pageAt(i));
        navigators << pages.join(u' ');
    }
    return navigators.join(u'|');
}

// The first page of the top layer's navigators whose class (or object name) is `name`.
inline QWidget* findPage(const RouterView& view, const QString& name) {
    for (NavigatorStack* stack = view.topLayer(); stack; stack = stack->childNavigator())
        for (int i = 0; i < stack->depth(); ++i)
            if (pageName(stack->pageAt(i)) == name)
                return stack->pageAt(i);
    return nullptr;
}

} // namespace orvo::test
