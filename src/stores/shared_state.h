// State that several stores and windows share.
#pragma once

namespace tallyro {

// The row or line chosen for a delete, return or edit; set by the caller
// before it calls the store operation that acts on it.
extern int selectedRecordIndex;

}  // namespace tallyro
