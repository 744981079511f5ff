#pragma once

#include <QWidget>

namespace orvo::gallery {

// A small dialog card: title, text, "取消" and "确定". Closes its modal layer with false or true,
// or opens another layer above itself.
class DemoCard : public QWidget {
    Q_OBJECT
public:
    DemoCard(const QString& title, const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo::gallery
