#pragma once

#include "widgets/scroll_column.h"

#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>

class QGridLayout;

namespace orvo {

class ListCountBar;

// The content of a server's list page whose items count against the plan's limit: one view at
// a time (the skeleton, the error view, the empty view or the card list) and, laid over its
// bottom edge, the count bar with its create button, shown only while the plan allows any.
class CountedListArea : public QWidget {
    Q_OBJECT
public:
    struct Bar {
        QString suffix;
        QString createText;
        QIcon createIcon;
        QString objectName;
        std::function<void()> onCreate;
    };

    explicit CountedListArea(Bar bar, QWidget* parent = nullptr);

    // Shows `view` in place of the current one, which is deleted later (it may be the sender).
    void setView(QWidget* view);
    QWidget* view() const { return m_view; }
    // Shows "count / limit"; a limit of 0 or less takes the bar away.
    void setCount(qint64 count, qint64 limit);
    ListCountBar* bar() const { return m_bar; }

    // The card column of the list view: 16 px around and between the cards, and room below the
    // last one so the bar never hides it.
    static ScrollColumn makeCardColumn(const QString& objectName, QWidget* parent);

private:
    Bar m_spec;
    QGridLayout* m_grid;
    QWidget* m_view = nullptr;
    ListCountBar* m_bar = nullptr;
};

} // namespace orvo
