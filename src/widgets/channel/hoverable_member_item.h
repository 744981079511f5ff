#pragma once

#include "models/channel/channel_son_role_user.h"
#include "widgets/channel/hover_row.h"

class QPainter;

namespace orvo {

// A member in the permission override lists: the small avatar, the nickname over the
// nicknameCode, on the selected colour when selected, else on the hover colour while the pointer
// is over it. A click reports clicked(). A row with a trailing control shows it at the right
// while hovered.
class HoverableMemberItem : public HoverRow {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;
    static constexpr int kAvatar = 28;

    explicit HoverableMemberItem(ChannelSonRoleUser user, bool isSelected = false,
                                 QWidget* trailing = nullptr, QWidget* parent = nullptr);

    const ChannelSonRoleUser& user() const { return m_user; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // Paints a member row into `row` as the widget looks, for painted lists too; the texts end
    // before `textRight`. The avatar comes from the shared image cache, so the caller repaints
    // on ImageLoader::loaded.
    static void paint(QPainter& painter, const QRect& row, const ChannelSonRoleUser& user, bool selected,
                      bool hovered, int textRight);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChannelSonRoleUser m_user;
    bool m_selected;
};

} // namespace orvo
