// The operations of the record-query window that the frame calls and whose
// modes are not built yet: each is filled in with its own mode.
#include "records/查询记录.h"

namespace tallyro {

// The shown receipt (comes with the per-receipt query).
void 查询记录::今天出售记录() {}

// The daily window's month (comes with the daily transaction window).
void 查询记录::重置遮掩月份(int) {}

// The chosen day read again (comes with the per-receipt query).
void 查询记录::每笔日期_Click() {}

}  // namespace tallyro
