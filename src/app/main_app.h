#pragma once

#include <QWidget>

namespace orvo {

class AppContext;
class Router;

// The root screen: the routed pages of the app router, which it installs in the context when
// none is registered yet (see installAppRouter).
class MainApp : public QWidget {
    Q_OBJECT
public:
    explicit MainApp(AppContext& context, QWidget* parent = nullptr);
    ~MainApp() override;

    Router& router() const { return *m_router; }

private:
    Router* m_router;
};

// The root widget for the main window; owned by the caller (or `parent`).
QWidget* buildRootScreen(AppContext& context, QWidget* parent = nullptr);

} // namespace orvo
