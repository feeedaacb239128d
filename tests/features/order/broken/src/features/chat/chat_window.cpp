#include "chat_window.h"
#include "../notices/notice_queue.h"
