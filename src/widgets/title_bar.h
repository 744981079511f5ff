#pragma once

#include <QWidget>

class QAbstractButton;

namespace orvo {

class WindowButtons;

// The strip at the top of the shell, above the routed page, standing in for the system frame: a
// drag area (double click maximises or restores), the redeem-code, store and settings buttons,
// and the window buttons.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 32;
    // The object name that marks the redeem-code button, so the first-run tutorial can find it.
    static const char* const kCdkButtonKey;

    explicit TitleBar(QWidget* parent = nullptr);

    // The redeem-code button inside `root` (a window), or null.
    static QWidget* findCdkButton(const QWidget* root);

    QAbstractButton* cdkButton() const { return m_cdk; }
    QAbstractButton* storeButton() const { return m_store; }
    QAbstractButton* settingsButton() const { return m_settings; }
    WindowButtons* windowButtons() const { return m_windowButtons; }
    QWidget* dragArea() const { return m_drag; }

    // The buttons' actions.
    void openRedeemCode();
    void openStore();
    void openSettings();

private:
    QAbstractButton* m_cdk = nullptr;
    QAbstractButton* m_store = nullptr;
    QAbstractButton* m_settings = nullptr;
    WindowButtons* m_windowButtons = nullptr;
    QWidget* m_drag = nullptr;
};

} // namespace orvo
