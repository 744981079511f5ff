#pragma once

#include "widgets/channel/role_member_choice.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QListView;
class QStackedLayout;

namespace orvo {

template <class T> class PagedLoader;
class RoleMemberRows;
class SearchField;

// The card in which an override editor picks the role or member of a new entry: a search field
// over one list of the server's roles (from the first page) and its members, 20 a page, the next
// page asked for 40 px before the end. Every change of the search text, its submit and its clear
// icon start a new first page; an answer that a newer search or page has overtaken is dropped,
// so the list always matches the field. The kind "son_group" asks for a group of sub-channels,
// every other kind for a sub-channel. A tap reports the role or the member through `onSelected`;
// the card never closes itself.
class GroupRoleMemberPopup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 300;
    static constexpr int kPageSize = 20;
    static constexpr int kLoadMoreMargin = 40;

    using OnSelected = std::function<void(const RoleMemberChoice&)>;

    GroupRoleMemberPopup(QString targetId, QString type, OnSelected onSelected, QWidget* parent = nullptr);
    ~GroupRoleMemberPopup() override;

    SearchField* searchField() const { return m_search; }
    QListView* listView() const { return m_list; }
    const RoleMemberRows& rows() const { return *m_rows; }
    // What the body shows now: the spinner, the error text or the list.
    QWidget* currentBody() const;
    QWidget* spinner() const;
    QLabel* errorLabel() const { return m_error; }
    bool isLoading() const;
    bool isLoadingMore() const;
    bool hasMore() const;
    const QString& keyword() const { return m_keyword; }

    // What typing, submitting and the clear icon do.
    void search(const QString& text);
    // A tap on row `index` of the list.
    void choose(int index);

private:
    void sync();

    QString m_targetId;
    QString m_type;
    OnSelected m_onSelected;
    QString m_keyword;
    std::optional<QString> m_failure;
    PagedLoader<RoleMemberChoice>* m_loader = nullptr;
    RoleMemberRows* m_rows;
    SearchField* m_search;
    QStackedLayout* m_body = nullptr;
    QWidget* m_spinnerBox;
    QLabel* m_error;
    QListView* m_list;
};

} // namespace orvo
