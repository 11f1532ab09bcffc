#include "Base/Type.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Base/Module.h"
#include "Base/Symbols.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

namespace Base {
namespace {

// Bases are read from the records that the compiler keeps for dynamic_cast, which the Itanium C++ ABI lays down.
// So no description has to repeat them, and none can get them wrong.

struct BaseRecord {
    const std::type_info* Info = nullptr;
    std::ptrdiff_t Offset = 0; ///< Of the base; for a virtual base, of the place in the vtable that holds it.
    bool IsVirtual = false;
};

/// The base at `index`, or a record without `Info` past the last.
BaseRecord baseOf(const std::type_info& info, std::size_t index) {
    if (typeid(info) == typeid(abi::__si_class_type_info) && index == 0) {
        return {.Info = static_cast<const abi::__si_class_type_info&>(info).__base_type};
    }
    if (typeid(info) == typeid(abi::__vmi_class_type_info)) {
        const auto& record = static_cast<const abi::__vmi_class_type_info&>(info);
        if (index < record.__base_count) {
            const abi::__base_class_type_info* const bases = record.__base_info;
            return {bases[index].__base_type, bases[index].__offset(), bases[index].__is_virtual_p()};
        }
    }
    return {};
}

void* addressOfBase(void* object, const BaseRecord& base) {
    std::ptrdiff_t offset = base.Offset;
    if (base.IsVirtual) {
        const char* const vtable = *static_cast<const char* const*>(object);
        offset = *reinterpret_cast<const std::ptrdiff_t*>(vtable + offset);
    }
    return static_cast<char*>(object) + offset;
}

} // namespace

class TypeRegistry {
public:
    static TypeRegistry& Get() {
        static Immortal<TypeRegistry> instance;
        return *instance;
    }

    Type& TypeOf(const std::type_info& info) {
        const std::lock_guard lock(mutex_);
        return typeOf(info);
    }

    Type& Describe(const std::type_info& info) {
        const std::lock_guard lock(mutex_);
        Type& type = typeOf(info);
        described_.push_back(&type);
        return type;
    }

    std::vector<const Type*> Described() {
        const std::lock_guard lock(mutex_);
        return described_;
    }

private:
    Type& typeOf(const std::type_info& info) {
        if (const auto known = byRecord_.find(&info); known != byRecord_.end()) {
            return *known->second;
        }
        // Several modules may each hold a record of one type, so the name decides. Types in unnamed namespaces are
        // the exception: they differ even where their names agree.
        const std::string_view name = info.name();
        const bool isLocal = name.find("_GLOBAL__N") != std::string_view::npos;
        std::unique_ptr<Type>& type = byName_[{name, isLocal ? &info : nullptr}];
        if (!type) {
            type.reset(new Type(info));
            while (const std::type_info* base = baseOf(info, type->bases_.size()).Info) {
                type->bases_.push_back(&typeOf(*base));
            }
        }
        byRecord_[&info] = type.get();
        return *type;
    }

    std::mutex mutex_;
    std::map<std::pair<std::string_view, const void*>, std::unique_ptr<Type>> byName_;
    std::unordered_map<const std::type_info*, Type*> byRecord_;
    std::vector<const Type*> described_;
};

const Type& Type::Of(const std::type_info& info) {
    return TypeRegistry::Get().TypeOf(info);
}

const Type* Type::Find(std::string_view fullName) {
    const auto types = Described();
    const auto found = std::ranges::find(types, fullName, &Type::fullName_);
    return found == types.end() ? nullptr : *found;
}

std::vector<const Type*> Type::Described() {
    return TypeRegistry::Get().Described();
}

std::vector<const Type*> Type::DescribedIn(const Module& module) {
    auto types = Described();
    std::erase_if(types, [&](const Type* type) { return type->module_ != &module; });
    return types;
}

std::string Type::Name() const {
    return std::string(LastNamePart(fullName_));
}

bool Type::IsA(const Type& other) const {
    return *this == other || std::ranges::any_of(bases_, [&](const Type* base) { return base->IsA(other); });
}

void* Type::Upcast(void* object, const Type& base) const {
    if (*this == base) {
        return object;
    }
    for (std::size_t i = 0; object && i < bases_.size(); ++i) {
        if (bases_[i]->IsA(base)) {
            return bases_[i]->Upcast(addressOfBase(object, baseOf(info_, i)), base);
        }
    }
    return nullptr;
}

TypeEditor::TypeEditor(const std::type_info& info, const void* addressInModule, Value (*factory)())
    : type_(TypeRegistry::Get().Describe(info)) {
    type_.module_ = Module::Containing(addressInModule);
    type_.factory_ = factory;
}

void TypeEditor::Rename(std::string fullName) {
    type_.fullName_ = std::move(fullName);
}

const Type& Instance::GetType() const {
    if (!object_) {
        throw StateError("Null has no type");
    }
    return *type_;
}

void Instance::ThrowNotA(const Type& wanted) const {
    throw ArgumentError("Expected " + wanted.FullName() + ", found " + (object_ ? type_->FullName() : "null"));
}

} // namespace Base
