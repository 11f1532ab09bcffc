#include "Base/Error.h"
#include "Base/Members.h"
#include "Base/Symbols.h"
#include "Base/Type.h"

#include <algorithm>

// What a type owns by its description: its factory, fields and methods.
namespace Base {

Type::Type(const std::type_info& info) : info_(info), fullName_(DottedName(info.name())) {}

Type::~Type() = default;

Value Type::Create() const {
    if (!factory_) {
        throw StateError(fullName_ + (module_ ? " cannot be made without arguments" : " has no DESCRIBE_TYPE"));
    }
    return factory_();
}

std::vector<const Field*> Type::Fields() const {
    std::vector<const Field*> fields;
    for (const Type* base : bases_) {
        for (const Field* field : base->Fields()) {
            // A virtual base may be reached along several paths.
            if (std::ranges::find(fields, field) == fields.end()) {
                fields.push_back(field);
            }
        }
    }
    for (const auto& field : fields_) {
        fields.push_back(field.get());
    }
    return fields;
}

const Field* Type::FindField(std::string_view name) const {
    for (const auto& field : fields_) {
        if (field->Name() == name) {
            return field.get();
        }
    }
    for (const Type* base : bases_) {
        if (const Field* field = base->FindField(name)) {
            return field;
        }
    }
    return nullptr;
}

std::vector<const Method*> Type::Methods() const {
    std::vector<const Method*> methods;
    for (const auto& method : methods_) {
        methods.push_back(method.get());
    }
    for (const Type* base : bases_) {
        for (const Method* method : base->Methods()) {
            if (std::ranges::find(methods, method->Name(), &Method::Name) == methods.end()) {
                methods.push_back(method);
            }
        }
    }
    return methods;
}

const Method* Type::FindMethod(std::string_view name) const {
    const auto methods = Methods();
    const auto found = std::ranges::find(methods, name, &Method::Name);
    return found == methods.end() ? nullptr : *found;
}

void TypeEditor::Add(std::unique_ptr<const Field> field) {
    type_.fields_.push_back(std::move(field));
}

void TypeEditor::Add(std::unique_ptr<const Method> method) {
    type_.methods_.push_back(std::move(method));
}

} // namespace Base
