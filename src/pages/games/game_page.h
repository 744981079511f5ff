#pragma once

#include "api/game/game_class_api.h"
#include "foundation/list_load.h"
#include "models/game/game_class.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

class QHBoxLayout;
class QLineEdit;

namespace orvo {

class HorizontalRow;

// The frame of the game centre: a header with the title "P2P联机", the navigation over the game
// classes ("热门游戏" first, then the classes from the backend) and the game search, and below it
// the routed page of the selected entry. The route table keeps the frame while the location
// moves inside it and hands it the new class id; the classes are loaded once, when it is built.
class GamePage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString category READ category)
public:
    enum class NavState { Loading, Failed, Loaded };
    struct NavEntry {
        QString id;
        QString label;
        bool selected = false;
    };

    GamePage(const QString& category, QWidget* child, QWidget* parent = nullptr);
    ~GamePage() override;

    // The current class id: "hot-game", "search-game" or a class's id.
    QString category() const { return m_category; }
    void setCategory(const QString& category);

    NavState navState() const;
    const QList<GameClass>& classes() const { return m_classes.items(); }
    // The entries shown, in order (none while loading or after a failure).
    QList<NavEntry> navEntries() const;
    // The entry widget of a class id (a click on it navigates), or the retry entry for "".
    QWidget* navItem(const QString& id) const;
    QLineEdit* searchField() const { return m_searchField; }
    QWidget* routedPage() const { return m_child; }

    // Loads the navigation's classes (also the retry entry's action).
    void loadGameClasses();
    // Starts a search with the search box's text as typed; an empty box does nothing.
    void searchGame();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildCategoryNav();
    QWidget* buildNavItem(const QString& id, const QString& label, bool selected);

    QString m_category;
    QWidget* m_child;
    GameClassApi m_api;
    ListLoad<GameClass> m_classes;
    QWidget* m_content = nullptr;
    HorizontalRow* m_nav = nullptr;
    QLineEdit* m_searchField = nullptr;
};

} // namespace orvo
