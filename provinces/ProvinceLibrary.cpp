// The entry point of a provincial library. Each library is this file built
// for one province (QUILLORA_PROVINCE_CODE); the manager it hands out is the
// program's to destroy, before the library is unloaded.

#include "provincial/CProvTaxManager2025.h"

#include <QtGlobal>

#ifndef QUILLORA_PROVINCE_CODE
#error "QUILLORA_PROVINCE_CODE must name the province"
#endif

namespace {

class CProvinceLibraryManager final : public CProvTaxManager2025
{
public:
    CProvinceLibraryManager() : CProvTaxManager2025(QUILLORA_PROVINCE_CODE) {}
};

} // namespace

extern "C" Q_DECL_EXPORT CProvincialTaxManager* GetTaxManager() { return new CProvinceLibraryManager(); }
