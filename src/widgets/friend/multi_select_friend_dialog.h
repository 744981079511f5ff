#pragma once

#include "api/friend/friend_relation_api.h"
#include "utils/paged_loader.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>

class QLabel;
class QListView;
class QStackedWidget;

namespace orvo {

class DialogButton;
class SearchField;
class ThemedLabel;
namespace friends {
class FriendListSkeleton;
}

// Lets the user tick several friends from a searchable, paged list of his friends and hands the
// chosen user ids, in the order ticked, to the confirm action. Choices survive searching and
// paging. The dialog closes once the action completes; when it fails, the dialog stays open with
// the choice intact. A click outside closes it.
class MultiSelectFriendDialog : public DialogCard {
    Q_OBJECT
public:
    using OnConfirm = std::function<QCoro::Task<>(QStringList userIds)>;

    static constexpr int kPageSize = 10;
    static constexpr std::chrono::milliseconds kSearchDelay{400};
    static constexpr int kLoadMoreMargin = 40;

    MultiSelectFriendDialog(OnConfirm onConfirm, QString title, QString confirmText, ApiService& api,
                            QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window; null when there is no overlay host.
    static MultiSelectFriendDialog* open(QWidget* context, OnConfirm onConfirm, QString title,
                                         QString confirmText);

    const QStringList& chosenIds() const { return m_chosen; }
    bool isSubmitting() const { return m_submitting; }
    PagedLoader<FriendInfo>& loader() { return m_loader; }
    SearchField* searchField() const { return m_search; }
    QListView* list() const { return m_list; }
    DialogButton* confirmButton() const { return m_confirm; }
    DialogButton* cancelButton() const { return m_cancel; }
    // What fills the content now: the placeholder, the list or the empty text.
    QWidget* shownContent() const;
    friends::FriendListSkeleton* skeleton() const { return m_skeleton; }
    QLabel* emptyLabel() const { return m_empty; }
    QLabel* chosenLabel() const { return m_chosenLabel; }

    // A tap on a friend's row or check box.
    void toggleSelect(const QString& userId);
    // The confirm button: only with a choice and while nothing is being submitted.
    void confirm();

private:
    QCoro::Task<> submit();
    void refreshState();

    OnConfirm m_onConfirm;
    FriendRelationApi m_api;
    PagedLoader<FriendInfo> m_loader;
    QStringList m_chosen;
    bool m_submitting = false;
    SearchField* m_search;
    QStackedWidget* m_content;
    friends::FriendListSkeleton* m_skeleton;
    QListView* m_list;
    QLabel* m_empty;
    QLabel* m_chosenLabel;
    DialogButton* m_cancel;
    DialogButton* m_confirm;
};

} // namespace orvo
