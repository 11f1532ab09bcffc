#pragma once

#include "Zemlox/UI/IDialog.h"

namespace Velk::Zemlox::UI {

/// Keeps one dialog open and visible, as a tutorial needs: every 0.2 s it reopens the dialog if it has been closed,
/// and closes what hides it. Sub-dialogs may stay. Main thread only.
class DialogLocker {
public:
    DialogLocker() = delete;

    /// The locked dialog, or null.
    static std::shared_ptr<IDialog> Target();

    /// Takes the place of any earlier lock; null unlocks.
    static void Lock(std::shared_ptr<IDialog> dialog);

    /// Locks the open dialog of a class. If there is none, logs an error and unlocks.
    template <std::derived_from<IDialog> T>
    static void Lock() {
        lockOpen(Base::Type::Of<T>());
    }

    static void Unlock() { Lock(nullptr); }

    /// Whether the locked dialog is visible and no dialog is opening or closing. True without a lock.
    static bool IsReady();

private:
    static void lockOpen(const Base::Type& type);
};

} // namespace Velk::Zemlox::UI
