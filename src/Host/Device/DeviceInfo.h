#pragma once

#include <string>

namespace Host {

enum class Language {
    Unknown,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
};

enum class DeviceType { Unknown, Handheld, Desktop };

struct DeviceInfo {
    std::string Id;
    std::string Name;
    std::string Model;
    DeviceType Type = DeviceType::Unknown;
    std::string OperatingSystem;
    std::string Region;
    int MemoryMegabytes = 0;
    std::string GraphicsType;
    std::string GraphicsName;
    int GraphicsMegabytes = 0;
    int GraphicsId = 0;
};

} // namespace Host
