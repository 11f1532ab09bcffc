#pragma once

#include "Zemlox/UI/IDialog.h"

namespace Velk::Zemlox::UI {

/// Names a dialog for the length of a call. Pass `this` or a `shared_ptr` for that very object, or
/// `Base::Type::Of<ShopDialog>()` for any dialog whose class has that short name. Null names none.
class DialogKey {
public:
    DialogKey(std::nullptr_t) {}
    DialogKey(const IDialog* dialog) : dialog_(dialog) {}
    DialogKey(const Base::Type& type) : type_(&type) {}

    template <std::derived_from<IDialog> T>
    DialogKey(const std::shared_ptr<T>& dialog) : dialog_(dialog.get()) {}

    explicit operator bool() const { return dialog_ || type_; }

    bool Matches(const IDialog& dialog) const {
        return type_ ? type_->Name() == dialog.GetType().Name() : dialog_ == &dialog;
    }

    std::string ToString() const { return type_ ? type_->FullName() : Base::ToText(dialog_); }

private:
    const IDialog* dialog_ = nullptr;
    const Base::Type* type_ = nullptr;
};

} // namespace Velk::Zemlox::UI
