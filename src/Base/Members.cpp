#include "Base/Members.h"

#include "Base/Error.h"

namespace Base {

void CopyFields(Instance from, Instance to, const Remap& remap) {
    for (const Field* field : from.GetType().Fields()) {
        if (field->IsWritable()) {
            field->Copy(from, to, remap);
        }
    }
}

Method::Method(std::string name, const Type& declaringType, bool isStatic, std::vector<Parameter> parameters, Body body)
    : name_(std::move(name)),
      declaringType_(declaringType),
      isStatic_(isStatic),
      parameters_(std::move(parameters)),
      body_(std::move(body)) {}

Value Method::Invoke(Instance object, std::span<const Value> arguments) const {
    if (arguments.size() != parameters_.size()) {
        throw ArgumentError(Format("{0}.{1} takes {2} arguments, not {3}", declaringType_, name_, parameters_.size(),
                                   arguments.size()));
    }
    return body_(object, arguments);
}

} // namespace Base
