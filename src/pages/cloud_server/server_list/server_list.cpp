#include "pages/cloud_server/server_list/server_list.h"

namespace orvo {

QCoro::Task<> ServerList::refreshServerList(QWidget*) {
    co_return;
}

} // namespace orvo
