#pragma once

#include <QList>
#include <QWidget>

namespace orvo {

class ThemeCard;

// "外观主题": four cards (dark, light, cartoon, follow the system); the card of the theme in force
// is selected, and a tap applies its theme to the whole client at once.
class AppearanceThemePage : public QWidget {
    Q_OBJECT
public:
    explicit AppearanceThemePage(QWidget* parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    const QList<ThemeCard*>& cards() const { return m_cards; }
    void choose(int index);

private:
    void syncFromProvider();

    int m_selectedIndex = 0;
    QList<ThemeCard*> m_cards;
};

} // namespace orvo
