/*
 * Feeds one input to the readers of saved data: as a finished keyed file, as the text inside one,
 * as a property and as a save object. What a reader accepts must survive being written and read
 * again. The helpers build fresh objects for each input, so nothing carries over to the next.
 */
#include "Fuzz/Targets/Target.h"
#include "Support/MemoryTextSource.h"
#include "VelkEngine/Persist/SaveObjs/JsonSaveObj.h"
#include "VelkLite/Utils/ArchiveUtils.h"
#include "Zemlox/Sys/SysConst.h"

#include <algorithm>

namespace {

using namespace Velk::Zemlox;
using Fuzz::Accepts;
using Fuzz::Require;
using Tech::Velk::Orvan::Persist::SaveObjs::JsonSaveObj;

/// Whatever a getter makes of the text, storing that value gives it back.
void readAsProperty(std::string_view text) {
    const auto props = Base::New<PropsArchive>(Base::New<Support::MemoryTextSource>());
    props->SetString("read", text);
    const auto check = [&](auto get, auto set) {
        // The value goes to a key of its own, so that each getter starts from the original text.
        const auto value = std::invoke(get, props, "read");
        std::invoke(set, props, "written", value);
        // Compared as text, because a NaN does not equal itself.
        Require(Base::ToText(std::invoke(get, props, "written")) == Base::ToText(value));
    };
    check(&PropsArchive::GetInt, &PropsArchive::SetInt);
    check(&PropsArchive::GetLong, &PropsArchive::SetLong);
    check(&PropsArchive::GetFloat, &PropsArchive::SetFloat);
    check(&PropsArchive::GetDouble, &PropsArchive::SetDouble);
    check(&PropsArchive::GetBool, &PropsArchive::SetBool);
    check(&PropsArchive::GetDecimal, &PropsArchive::SetDecimal);
    check(&PropsArchive::GetByte, &PropsArchive::SetByte);
    check(&PropsArchive::GetChar, &PropsArchive::SetChar);
}

void readAsSaveObj(std::string_view text) {
    const auto save = Base::New<JsonSaveObj>();
    // A refused text must leave nothing half read in the object.
    if (!Accepts([&] { save->FromSaveData(text); })) {
        Require(save->IsEmpty());
        return;
    }
    const auto again = Base::New<JsonSaveObj>();
    // Not wrapped in `Accepts`: the object's own output has to be readable, and an exception here
    // ends the run.
    again->FromSaveData(save->ToSaveData());
    Require(again->Keys() == save->Keys());
    for (const std::string& key : save->Keys()) {
        const auto check = [&](auto get) {
            // Each getter is tried on every key, whatever the value's kind, so a refusal is fine.
            // Where both objects answer, the answers must agree.
            Accepts([&] {
                Require(Base::ToJsonText(std::invoke(get, save, key)) ==
                        Base::ToJsonText(std::invoke(get, again, key)));
            });
        };
        check(&JsonSaveObj::GetString);
        check(&JsonSaveObj::GetInt);
        check(&JsonSaveObj::GetLong);
        check(&JsonSaveObj::GetFloat);
        check(&JsonSaveObj::GetDouble);
        check(&JsonSaveObj::GetBool);
        check(&JsonSaveObj::GetIntArray);
        check(&JsonSaveObj::GetFloatArray);
        check(&JsonSaveObj::GetDoubleArray);
        check(&JsonSaveObj::GetStringArray);
    }
}

} // namespace

/// A keyed file, and then, behind the hash, the text of one.
FUZZ_TARGET(KeyedFile) {
    const DataKey key = Velk::Zemlox::Sys::SysConst::SysDataKey();
    Base::Bytes file(input.begin(), input.end());
    // An input that reads must equal, byte for byte, what the writer makes of its text, so no
    // second form of the same file gets through.
    if (const auto text = PersistUtils::ReadData(file, "ucid", key)) {
        Require(std::ranges::equal(PersistUtils::WriteData("ucid", *text, key).value(), input));
    }

    // The text also serves as the name, whose hash picks the place in the key, and as an archive's identity.
    const std::string_view text = Base::AsText(input);
    const DataKey otherKey = ArchiveUtils::GuidToKey(text);
    Require(!otherKey || otherKey->size() == 16);
    file = PersistUtils::WriteData(text, text, key).value();
    // `otherKey` may be empty, so this also covers a change to no key. Afterwards the file must
    // read under the new key.
    file = PersistUtils::ChangeDataKey(file, text, key, otherKey).value();
    Require(PersistUtils::ReadData(file, text, otherKey) == text);

    readAsProperty(text);
    readAsSaveObj(text);
}
