#include "Zemlox/Data/VerInfo.h"

#include "Base/Describe.h"
#include "Base/Strings.h"
#include "Host/Assets/Asset.h"
#include "Host/Assets/Resources.h"

namespace Velk::Zemlox::Data {

DESCRIBE_TYPE(VerInfo) {
    type.Field(MEMBER(Name)).Field(MEMBER(GameName)).Field(MEMBER(GameID)).Field(MEMBER(Target));
    type.Field(MEMBER(Company)).Field(MEMBER(InitURL)).Field(MEMBER(Version)).Field(MEMBER(BuildVersion));
    type.Field(MEMBER(IsRelease)).Field(MEMBER(Script)).Field(MEMBER(TimeStamp)).Field(MEMBER(AppCode));
    type.Field(MEMBER(AppClientKey));
}

VerInfo VerInfo::Load() {
    const auto resource = Host::Resources::Load<Host::TextAsset>("ver");
    if (!resource) {
        throw Base::FormatError("The resource \"ver\" is missing");
    }
    VerInfo record;
    if (const auto error = Base::Try([&] { record = Base::FromJsonText<VerInfo>(resource->Text()); })) {
        throw Base::FormatError("The resource \"ver\": " + error->Message());
    }
    return record;
}

std::vector<std::string> VerInfo::GetScripts() const {
    return Base::SplitList(Script);
}

std::string VerInfo::GetFinalScript() const {
    return Script.substr(Script.rfind(',') + 1);
}

std::string VerInfo::ToString() const {
    VerInfo shown = *this;
    shown.AppClientKey = AppClientKey.empty() ? "" : "***";
    return Base::ToJsonText(shown);
}

} // namespace Velk::Zemlox::Data
