#include "app/main_app.h"

#include "foundation/router/router.h"
#include "routes/app_route.h"

#include <QVBoxLayout>

namespace orvo {

MainApp::MainApp(AppContext& context, QWidget* parent)
    : QWidget(parent), m_router(&installAppRouter(context)) {
    setWindowTitle(QStringLiteral("欧沃开黑"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_router->createView(this));
}

MainApp::~MainApp() = default;

QWidget* buildRootScreen(AppContext& context, QWidget* parent) {
    return new MainApp(context, parent);
}

} // namespace orvo
