// The example of VelkEngine/Persist/SaveObjs/SaveObjsArchive.h
#include "VelkEngine/Persist/SaveObjs/SaveObjsArchive.h"

#include "VelkEngine/Persist/SaveObjs/JsonSaveObj.h"
#include "VelkLite/Persist/Source/FileTextSource.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

// Both parameters are the function's own copies, so the included text can change or move from them
// without touching the caller's.
void Save(std::string folder, DataKey key) {
#include "SaveObjsArchive.inc"
}

} // namespace Velk::Zemlox::Example
