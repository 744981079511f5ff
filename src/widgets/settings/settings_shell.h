#pragma once

#include "widgets/settings/settings_menu.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace orvo {

// The frame of every settings overlay: a card with a 50 px header (the title and a close glyph),
// a 200 px menu column of titled groups on the left and the selected entry's page on the right.
// The page area holds only the selected entry's page, and only while the menu shows that entry; a
// page left for another entry is discarded with its unsaved edits, so a return builds it anew.
class SettingsShell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMenuWidth = 200;
    static constexpr int kHeaderHeight = 50;

    // Without `onClose`, closing closes the modal layer that holds the shell.
    SettingsShell(const QString& title, std::function<void()> onClose, QWidget* parent = nullptr);

    // The groups and entries now offered; keeps the page shown while its entry stays offered.
    void setMenu(SettingsMenu menu);
    const SettingsMenu& menu() const { return m_menu; }

    QString selectedItem() const { return m_selected; }
    QWidget* page() const { return m_page; }
    // A click on an entry: selects a page entry, or runs an action entry. Ignores entries not offered.
    void select(const QString& title);
    QWidget* entryButton(const QString& title) const;
    QAbstractButton* closeButton() const { return m_closeButton; }
    void close();
    // Closed by its close button, its close action or its layer's barrier.
    bool isClosed() const;

protected:
    // The entry selected before any click (its page shows once the menu offers it).
    void setInitialSelection(const QString& title);
    // Offers `menu` gated by the open server's powers held by the ChannelProvider and by the
    // session's user id against `creatorId`, and gates it again on every change of the provider.
    void followChannelPowers(SettingsMenu menu, const QString& creatorId = {});
    void paintEvent(QPaintEvent* event) override;

private:
    const SettingsMenuEntry* findShown(const QString& title) const;
    void rebuildMenu();
    void showSelectedPage();
    void discardPage();
    void regate();

    std::function<void()> m_onClose;
    SettingsMenu m_menu;
    SettingsMenu m_fullMenu;
    QString m_creatorId;
    QString m_selected;
    QPointer<QWidget> m_page;
    QVBoxLayout* m_pageBox = nullptr;
    QWidget* m_menuPanel = nullptr;
    QVBoxLayout* m_menuColumn = nullptr;
    QList<QWidget*> m_entries;
    QAbstractButton* m_closeButton = nullptr;
    bool m_closed = false;
};

// Opens `shell` over `context`'s window as a modal layer (black barrier at 45 % that closes it, the
// card 40 px below the top and 20 px above the bottom, centred, at most 1200 px wide) and returns at
// once. Without an overlay host the shell is deleted and false is answered.
bool openSettingsShell(QWidget* context, SettingsShell* shell);

} // namespace orvo
