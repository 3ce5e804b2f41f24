#include "stores/shared_state.h"

namespace tallyro {

int selectedRecordIndex = 0;

}  // namespace tallyro
