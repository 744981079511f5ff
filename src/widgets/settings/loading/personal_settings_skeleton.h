#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The loading look of the personal settings page, in the page's 7:3 columns: on the left a title
// block and five field blocks, on the right a heading block and a profile card block. Each block
// shimmers from the card colour to the background colour while the skeleton is shown.
class PersonalSettingsSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFieldCount = 5;

    explicit PersonalSettingsSkeleton(QWidget* parent = nullptr);

    // The blocks for the current size, in drawing order: title, the five fields, heading, card.
    QList<QRect> blocks() const;
    bool isShimmering() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect skeletonTitle(const QRect& column) const;
    QRect skeletonField(const QRect& column, int index) const;
    QRect skeletonPreviewTitle(const QRect& column) const;
    QRect skeletonProfileCard(const QRect& column) const;
    QRect formColumn() const;
    QRect previewColumn() const;

    PlaceholderAnimation* m_shimmer;
};

} // namespace orvo
