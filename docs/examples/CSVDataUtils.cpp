// The example of VelkEngine/Utils/CSVDataUtils.h
#include "VelkEngine/Utils/CSVDataUtils.h"

#include "Base/Describe.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

struct Item {
    int Id = 0;
    std::string Name;
};

extern const CSVData csv;

#include "CSVDataUtils.inc"

} // namespace Velk::Zemlox::Example
