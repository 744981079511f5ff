#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace orvo {

class ConfirmDialog;

// The settings dialog: a panel over the window (40 px from the top, 20 px from the bottom, at
// most 1200 px wide) with "设置" and a close button in its header, the seven entries on the left
// and the chosen page on the right. A page is built when its entry is chosen and discarded when
// another is, so it loads afresh each time; every opening starts on "个人设置". The last entry
// signs out after a confirmation.
class SettingsOverlay : public QWidget {
    Q_OBJECT
public:
    explicit SettingsOverlay(std::function<void()> onClose, QWidget* parent = nullptr);

    static QStringList labels();

    QString selectedItem() const { return m_selected; }
    QWidget* page() const { return m_page; }
    // A tap on an entry: selects a page, or starts the sign-out question for "退出登录".
    void select(const QString& label);
    QWidget* entryButton(const QString& label) const;
    QAbstractButton* closeButton() const { return m_closeButton; }
    ConfirmDialog* signOutDialog() const;
    void close();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPage(const QString& label);
    void askSignOut();

    std::function<void()> m_onClose;
    QString m_selected;
    QPointer<QWidget> m_page;
    QVBoxLayout* m_pageBox = nullptr;
    QList<QWidget*> m_entries;
    QAbstractButton* m_closeButton = nullptr;
    QPointer<ConfirmDialog> m_signOutDialog;
};

// Opens the settings overlay over `context`'s window and returns at once; null without an
// overlay host.
SettingsOverlay* showSettingsOverlay(QWidget* context);

} // namespace orvo
