#pragma once

#include "VelkLite/Logger/ILogTagsGetter.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Sys {

/// Tags a record "Zemlox" if it comes from the application's sources, and "ZemloxRes" if from its resource project.
class OrvanLogTagsGetter : public ILogTagsGetter {
public:
    std::span<const std::string> GetTags(std::string_view callerName, std::string_view callerFile,
                                         int callerLine) override;

private:
    const std::string application_ = "Zemlox";
    const std::string resources_ = "ZemloxRes";
};

} // namespace Velk::Zemlox::Sys
