#include <features/notices/notice_queue.h>
