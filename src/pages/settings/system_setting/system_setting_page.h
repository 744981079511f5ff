#pragma once

#include <QWidget>

namespace orvo {

class AppButton;
class AppSwitch;

// "系统设置": start with the system, forget the remembered exit choice, and clean up the network
// profiles that online play leaves behind.
class TraySettings : public QWidget {
    Q_OBJECT
public:
    explicit TraySettings(QWidget* parent = nullptr);

    bool autoLaunchEnabled() const { return m_autoLaunchEnabled; }
    bool isCleaning() const { return m_cleaning; }
    AppSwitch* autoLaunchSwitch() const { return m_switch; }
    AppButton* resetButton() const { return m_reset; }
    AppButton* cleanButton() const { return m_clean; }

    void setAutoLaunch(bool enabled);
    void resetExitChoice();
    void cleanNetwork();

private:
    void setCleaning(bool cleaning);

    bool m_autoLaunchEnabled = false;
    bool m_cleaning = false;
    AppSwitch* m_switch = nullptr;
    AppButton* m_reset = nullptr;
    AppButton* m_clean = nullptr;
};

} // namespace orvo
