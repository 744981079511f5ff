#pragma once

#include <QList>
#include <QPair>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QHBoxLayout;

namespace orvo {

// A screen that is not built yet: its class name and the arguments it was built with, centred.
// A shell screen shows them in a strip above the routed child page it was given.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    // An argument without a value was not given (shown as such, unlike the empty text).
    using Arguments = QList<QPair<QString, std::optional<QString>>>;

    PlaceholderPage(const QString& name, Arguments arguments, QWidget* child = nullptr,
                    QWidget* parent = nullptr);

    QString pageName() const { return m_name; }
    const Arguments& arguments() const { return m_arguments; }
    // The argument's value; nothing when it was not given or is unknown.
    std::optional<QString> argument(const QString& name) const;
    void setArgument(const QString& name, const std::optional<QString>& value);
    QWidget* child() const { return m_child; }
    // A button under the arguments that runs `action`.
    void addAction(const QString& text, std::function<void()> action);

private:
    void refresh();

    QString m_name;
    Arguments m_arguments;
    QWidget* m_child = nullptr;
    QLabel* m_argumentsLabel = nullptr;
    QHBoxLayout* m_actions = nullptr;
};

} // namespace orvo
