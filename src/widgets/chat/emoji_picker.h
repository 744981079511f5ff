#pragma once

#include "widgets/chat/emoji_data.h"

#include <QList>
#include <QWidget>

class QStackedWidget;

namespace orvo {

class EmojiGridView;
class EmojiTabBar;
class Spinner;

// The emoji menu of the chat editor: eight category tabs over a 190 px area that shows a
// spinner while the asset loads and then the category's grid. The asset is read once the picker
// is first shown (the editor builds a picker at every opening, so every opening reads it
// again); one that cannot be read leaves the spinner and prints one line. Keys other than the
// eight categories are read but never shown; a category without a key shows an empty grid.
class EmojiPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 440;
    static constexpr int kAreaHeight = 190;

    explicit EmojiPicker(int width = kDefaultWidth, QString assetPath = kEmojiDataAsset,
                         QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }
    const EmojiData& data() const { return m_data; }
    EmojiTabBar* tabBar() const { return m_tabs; }
    EmojiGridView* page(int index) const { return m_pages.value(index); }
    Spinner* spinner() const { return m_spinner; }

signals:
    void emojiSelected(const QString& emoji);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    QString m_assetPath;
    EmojiData m_data;
    bool m_loading = true;
    bool m_loadStarted = false;
    EmojiTabBar* m_tabs = nullptr;
    QStackedWidget* m_area = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    Spinner* m_spinner = nullptr;
    QList<EmojiGridView*> m_pages;
};

} // namespace orvo
