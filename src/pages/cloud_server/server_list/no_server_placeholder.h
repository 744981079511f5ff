#pragma once

#include <QWidget>

namespace orvo {

class AppButton;

// The server list with no server: a tutorial banner with "跳转教程", a heading and three
// feature cards, in a column that scrolls.
class NoServerPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit NoServerPlaceholder(QWidget* parent = nullptr);

    AppButton* tutorialButton() const { return m_tutorial; }
    // Opens the documentation site's hosted-server guide in the browser; a failure is ignored.
    static void openTutorial();

private:
    AppButton* m_tutorial;
};

} // namespace orvo
