#include "Host/Assets/TemplateReader.h"

#include "Base/Error.h"
#include "Base/Json.h"
#include "Base/Symbols.h"
#include "Host/Assets/Asset.h"
#include "Host/Scene/Assembler.h"
#include "Host/Scene/Lifetime.h"

namespace Host {
namespace {

using Base::Json;
using Base::JsonReader;
using Base::Type;

/// The described type that is a `kind` and has this full or short name.
const Type& typeNamed(std::string_view name, const Type& kind) {
    std::vector<const Type*> matches;
    for (const Type* type : Type::Described()) {
        if (Base::LastNamePart(type->FullName()) == name && type->IsA(kind)) {
            matches.push_back(type);
        }
        if (type->FullName() == name && type->IsA(kind)) {
            return *type;
        }
    }
    if (matches.empty()) {
        throw Base::FormatError(Base::Format("\"{0}\" is no known {1}", name, kind.Name()));
    }
    if (matches.size() > 1) {
        throw Base::FormatError(Base::Format("\"{0}\" may mean {1} or {2}", name, matches[0], matches[1]));
    }
    return *matches.front();
}

const Json::object_t& membersOf(const Json& json, std::string_view name) {
    if (!json.is_object()) {
        JsonReader(json, nullptr, name).Fail(Base::Format("expected an object, found {0}", json.type_name()));
    }
    return json.get_ref<const Json::object_t&>();
}

Ref<Scenode> nodeAt(const Ref<Scenode>& root, std::string_view path) {
    if (!root || path.empty()) {
        return root;
    }
    const Ref<Transform> found = root->GetTransform()->Find(path);
    return found ? found->GetScenode() : nullptr;
}

/// How the fields of an asset are read. `root` is that of the template, if the asset is one.
Base::JsonOptions fieldOptions(Ref<Scenode> root, const AssetResolver& findAsset) {
    const auto resolve = [root, &findAsset](const JsonReader& json, const Type& type) -> Base::Value {
        const auto name = json.As<std::string>();
        Ref<Object> found;
        if (name.starts_with('#')) {
            found = nodeAt(root, std::string_view(name).substr(1));
        } else if (findAsset) {
            found = findAsset(name, type.IsA(Type::Of<Component>()) ? Type::Of<Scenode>() : type);
        }
        if (found && !found->GetType().IsA(type)) {
            const auto node = found.As<Scenode>();
            found = node ? node->GetComponent(type) : nullptr;
        }
        if (!found) {
            json.Fail(Base::Format("there is no {0} \"{1}\"", type.Name(), name));
        }
        return found;
    };
    return {.RejectUnknownMembers = true, .ResolveReference = resolve};
}

/// Makes every node and component first and reads the fields afterwards, since a field may refer to any of them.
class TreeReader {
public:
    void ReadNode(const Json& json, const Ref<Scenode>& node, const std::string& parentPath) {
        place_ = parentPath + node->Name();
        const auto& members = membersOf(json, {});
        if (const auto name = members.find("Name"); name != members.end()) {
            node->SetName(JsonReader(name->second, nullptr, "Name").As<std::string>());
        }

        const std::string path = parentPath + node->Name();
        for (const auto& [key, value] : members) {
            place_ = path;
            const JsonReader member(value, nullptr, key);
            if (key == "Active") {
                node->SetActive(member.As<bool>());
            } else if (key == "Layer") {
                node->SetLayer(member.As<int>());
            } else if (key == "Components") {
                addComponents(membersOf(value, key), node);
            } else if (key == "Children") {
                for (std::size_t i = 0; i < member.Size(); ++i) {
                    ReadNode(value[i], Assembler::NewNode("Scenode", node), path + "/");
                }
            } else if (key != "Name") {
                member.Fail("a node has no such member");
            }
        }
    }

    void ReadFields(const Base::JsonOptions& options) {
        for (const auto& [node, added, member, path] : unread_) {
            place_ = path;
            // A plain transform may have been replaced by one that a later component needs.
            const Ref<Component> target = added ? added : Ref<Component>(node->GetTransform());
            JsonReader(member->second, &options, member->first).ReadFields(Base::Instance::Of(*target));
        }
    }

    /// The path of the node that was read last.
    const std::string& Place() const { return place_; }

private:
    struct Unread {
        Ref<Scenode> Node;
        Ref<Component> Added;
        const Json::object_t::value_type* Member;
        std::string Path;
    };

    void addComponents(const Json::object_t& components, const Ref<Scenode>& node) {
        for (const auto& member : components) {
            const Ref<Component> added = node->AddComponent(typeNamed(member.first, Type::Of<Component>()));
            unread_.push_back({node, added, &member, place_});
        }
    }

    std::vector<Unread> unread_;
    std::string place_;
};

Ref<Scenode> readTree(std::string_view text, std::string name, const AssetResolver& findAsset) {
    const Json json = Base::ParseJson(text);
    const Ref<Scenode> root = Assembler::NewNode(std::move(name), nullptr);
    TreeReader reader;
    if (const auto error = Base::Try([&] {
            reader.ReadNode(json, root, "");
            reader.ReadFields(fieldOptions(root, findAsset));
        })) {
        Destroy(root);
        throw Base::FormatError(Base::Format("node {0}: {1}", reader.Place(), error->Message()));
    }
    return root;
}

/// Every node and component, without a handle of any.
std::vector<Object*> partsOf(const Scenode& root) {
    std::vector<Object*> parts;
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(true)) {
        parts.push_back(component.Get());
        if (component == component->GetTransform()) {
            parts.push_back(component->GetScenode().Get());
        }
    }
    return parts;
}

} // namespace

Ref<Scenode> ReadTemplate(std::string_view text, std::string name, const AssetResolver& findAsset) {
    // With no handle held here, all that remain are the template's references to itself.
    Scenode& root = *readTree(text, std::move(name), findAsset);
    for (Object* const part : partsOf(root)) {
        Lifetime::DiscountHandles(*part);
    }
    return &root;
}

Ref<Object> ReadDataAsset(std::string_view text, const AssetResolver& findAsset) {
    const Json json = Base::ParseJson(text);
    const auto& members = membersOf(json, {});
    if (members.size() != 1) {
        throw Base::FormatError("expected one member, named after the asset's type");
    }
    const auto& [typeName, fields] = members.front();
    const Base::Value asset = typeNamed(typeName, Type::Of<DataAsset>()).Create();
    const Base::JsonOptions options = fieldOptions(nullptr, findAsset);
    JsonReader(fields, &options, typeName).ReadFields(asset.GetInstance());
    return AdoptAsset(asset.Get<std::shared_ptr<Object>>());
}

} // namespace Host
