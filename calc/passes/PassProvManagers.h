#pragma once

// The provincial managers' holder, when this build has it; the passes call
// the managers only under QUILLORA_PROV_MANAGERS.
#if __has_include("CMultiProvsTaxMgr.h")
#include "CMultiProvsTaxMgr.h"
#define QUILLORA_PROV_MANAGERS 1
#endif
