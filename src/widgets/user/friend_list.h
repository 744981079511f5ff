#pragma once

#include "api/friend/friend_relation_api.h"
#include "models/friend/friend_info.h"

#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QListView;
class QStackedWidget;

namespace orvo {

namespace friends {
class FriendListSkeleton;
}
class SearchField;
template <class T> class PagedLoader;

// The friend picker of the invitation dialogs: a search field over the signed-in user's friends,
// 20 a page, each row with an invite button. The host owns the two sets of conversation ids
// (invited, being sent), changes them and calls refreshButtons(); pressing a row's button calls
// the invite action with that friend.
class FriendList : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kPageSize = 20;
    static constexpr int kSearchDelayMs = 500;

    using InviteAction = std::function<void(const FriendInfo&)>;

    FriendList(const QSet<QString>& invited, const QSet<QString>& sending, InviteAction onInvite,
               QWidget* parent = nullptr);
    ~FriendList() override;

    // The host changed its sets.
    void refreshButtons();

    SearchField* searchField() const { return m_search; }
    QListView* listView() const { return m_list; }
    const QList<FriendInfo>& friends() const;
    PagedLoader<FriendInfo>& loader() const { return *m_loader; }
    bool showsSkeleton() const;
    bool showsEmpty() const;
    // The invite button of row `row`, in the list's viewport.
    QRect buttonRect(int row) const;
    // What the row's button shows: "已邀请" or "邀请", and whether it takes a press or spins.
    QString buttonLabel(const FriendInfo& friendInfo) const;
    bool isButtonActive(const FriendInfo& friendInfo) const;
    bool isButtonBusy(const FriendInfo& friendInfo) const;
    // The tag line under a name: "#" and the tag. A code that already carries its "#" (the backend
    // sends the nickname, "#" and the number) shows from its last "#", so the name is not repeated.
    static QString tagText(const QString& nicknameCode);
    // A press on the button of row `row`, as a click there does.
    void pressButton(int row);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();

    const QSet<QString>& m_invited;
    const QSet<QString>& m_sending;
    InviteAction m_onInvite;
    FriendRelationApi m_api;
    PagedLoader<FriendInfo>* m_loader;
    SearchField* m_search;
    QStackedWidget* m_stack;
    orvo::friends::FriendListSkeleton* m_skeleton;
    QListView* m_list;
    QLabel* m_empty;
    class Model;
    Model* m_model;
    bool m_started = false;
};

} // namespace orvo
