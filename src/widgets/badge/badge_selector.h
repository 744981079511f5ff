#pragma once

#include "models/user/user_badge.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QHBoxLayout;

namespace orvo {

class AnchoredPopup;
class BadgePicker;
class BadgeHoverWidget;

// The worn badges of the personal settings page, and the popup that puts badges on and takes
// them off. The caller owns the owned list and the worn list (ids compared with each record's
// `id`, in the order the badges were put on) and hears every change through the callback; the
// selector keeps only the ticked ids of its popup, in ticking order.
//
// Row: with nothing worn, a 50 × 50 add button; otherwise the picture of each worn badge, in the
// order of the owned list. A click opens the popup 8 px below the control clicked (from the add
// button with nothing ticked, from a badge with just that badge ticked); a tap outside closes it.
class BadgeSelector : public QWidget {
    Q_OBJECT
public:
    using ChangeCallback = std::function<void(const QStringList& worn)>;

    BadgeSelector(std::vector<UserBadge> owned, QStringList worn, ChangeCallback onChanged,
                  QWidget* parent = nullptr);
    ~BadgeSelector() override;

    // The caller's new lists; the row and an open popup follow.
    void setBadges(std::vector<UserBadge> owned, QStringList worn);
    void setWornBadgeIds(QStringList worn);
    const QStringList& wornBadgeIds() const { return m_worn; }

    const QStringList& tickedIds() const { return m_ticked; }
    // True when every ticked id is worn, also when nothing is ticked.
    bool areAllSelectedBadgesEquipped() const;

    // The row's controls, for the tests: the add button (null while badges are worn) and the
    // pictures of the worn badges in row order.
    BadgeHoverWidget* addButton() const { return m_addButton; }
    const QList<BadgeHoverWidget*>& wornPictures() const { return m_wornPictures; }
    BadgePicker* picker() const;
    bool isPickerOpen() const;
    void closePicker();

private:
    void rebuildRow();
    void openPicker(QWidget* opener, QStringList ticked);
    void toggleTick(const QString& id);
    void pressAction();
    void refreshPicker();

    std::vector<UserBadge> m_owned;
    QStringList m_worn;
    ChangeCallback m_onChanged;
    QStringList m_ticked;
    QHBoxLayout* m_row = nullptr;
    BadgeHoverWidget* m_addButton = nullptr;
    QList<BadgeHoverWidget*> m_wornPictures;
    AnchoredPopup* m_popup = nullptr;
    QPointer<BadgePicker> m_picker;
    QRect m_openerRect; // in the selector's coordinates, taken when the popup opened
};

} // namespace orvo
