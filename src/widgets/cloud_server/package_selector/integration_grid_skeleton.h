#pragma once

#include <QWidget>

namespace orvo {

// The integration packages while they load: four card placeholders wrapping, 12 px apart.
class IntegrationGridSkeleton : public QWidget {
    Q_OBJECT
public:
    explicit IntegrationGridSkeleton(QWidget* parent = nullptr);
};

} // namespace orvo
