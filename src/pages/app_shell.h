#pragma once

#include <QWidget>

namespace orvo {

class Menu;
class TitleBar;

// The application shell around every page but the login and invitation pages: the navigation
// menu on the left; on the right the title bar above the routed page, which takes the rest.
class AppShell : public QWidget {
    Q_OBJECT
public:
    AppShell(const QString& location, QWidget* child, QWidget* parent = nullptr);

    void setLocation(const QString& location);
    Menu* menu() const { return m_menu; }
    TitleBar* titleBar() const { return m_titleBar; }
    QWidget* child() const { return m_child; }

private:
    Menu* m_menu;
    TitleBar* m_titleBar;
    QWidget* m_child;
};

} // namespace orvo
