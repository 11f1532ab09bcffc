#pragma once

#include "Base/Error.h"
#include "Base/Strings.h"
#include "Base/Symbols.h"
#include "VelkLite/Logger/Log.h"

#include <array>
#include <tuple>
#include <utility>

namespace Tech::Velk::Sys {

/// Runs callbacks under guard: a missing one does nothing, and a failure is logged and never reaches the caller.
///
///     SafeCall::ExectueAction(onDone, result);
///     SafeCall::ExectueAction(onProgress, done, total, "download");       // A description for the log.
///     const bool mayClose = SafeCall::ExectueFunc(onClose, reason, true); // The default result.
///
/// A callback is a lambda, a function pointer, a `std::function`, a `Base::Delegate` or null. A copy of it is held for
/// the length of the call, so a callback may replace or clear itself, as a one-shot member does. So a `mutable` lambda
/// changes its copy's captures, not its own: keep state that must last from call to call in a `Base::Delegate`, whose
/// copies share one callable, or outside the lambda. Any thread.
class SafeCall {
public:
    SafeCall() = delete;

    /// `rest` is the callback's arguments, then optionally a description.
    template <class Callback, class... Rest>
    static void ExectueAction([[maybe_unused]] Callback&& callback, [[maybe_unused]] Rest&&... rest) {
        if constexpr (!std::is_null_pointer_v<std::remove_cvref_t<Callback>>) {
            constexpr std::size_t count = sizeof...(Rest) - (std::is_invocable_v<Callback&, Rest&...> ? 0 : 1);
            constexpr auto arguments = std::make_index_sequence<count>();
            if (isMissing(callback)) {
                return;
            }
            const auto all = std::tie(rest...);
            Held<Callback> held = std::forward<Callback>(callback);
            if (const auto error = Base::Try([&] { static_cast<void>(call(held, all, arguments)); })) {
                Log::Error(*error, "{0}", failureText<count>(held, all, arguments, *error));
            }
        }
    }

    /// `rest` is the callback's arguments, the result for a missing or failing callback, then optionally a
    /// description.
    template <class Callback, class... Rest>
    static auto ExectueFunc([[maybe_unused]] Callback&& callback, Rest&&... rest) {
        static_assert(sizeof...(Rest) > 0, "The default result is missing");
        const auto all = std::tie(rest...);
        if constexpr (std::is_null_pointer_v<std::remove_cvref_t<Callback>>) {
            // Nothing tells how many arguments a literal null takes, so the last one is the default.
            return std::get<sizeof...(Rest) - 1>(all);
        } else {
            constexpr std::size_t last = sizeof...(Rest) - 1;
            constexpr std::size_t count =
                takes<Callback, decltype(all)>(std::make_index_sequence<last>()) ? last : last - 1;
            constexpr auto arguments = std::make_index_sequence<count>();
            using Result = std::remove_cvref_t<decltype(call(callback, all, arguments))>;

            Result result = std::get<count>(all);
            if (!isMissing(callback)) {
                Held<Callback> held = std::forward<Callback>(callback);
                if (const auto error = Base::Try([&] { result = call(held, all, arguments); })) {
                    Log::Error(*error, "{0}", failureText<count + 1>(held, all, arguments, *error));
                }
            }
            return result;
        }
    }

private:
    template <class Callback>
    static constexpr bool IsDelegate = requires(Callback& callback) { callback.TargetText(); };

    /// A copy, since the callback may be the last owner of itself, as a member that it clears. A callable that cannot
    /// be copied is moved in if it is handed over, and else called where it is.
    template <class Callback>
    using Held = std::conditional_t<std::is_copy_constructible_v<std::decay_t<Callback>> ||
                                        !std::is_lvalue_reference_v<Callback>,
                                    std::decay_t<Callback>, Callback&>;

    template <class Callback>
    static bool isMissing([[maybe_unused]] const Callback& callback) {
        if constexpr (std::is_pointer_v<Callback> || requires { callback.operator bool(); }) {
            return !callback;
        } else {
            return false;
        }
    }

    template <class Callback, class Tuple, std::size_t... I>
    static constexpr bool takes(std::index_sequence<I...>) {
        return std::is_invocable_v<Callback&, std::tuple_element_t<I, Tuple>...>;
    }

    template <class Callback, class Tuple, std::size_t... I>
    static decltype(auto) call(Callback& callback, [[maybe_unused]] const Tuple& all, std::index_sequence<I...>) {
        return callback(std::get<I>(all)...);
    }

    template <std::size_t DescAt, class Callback, class Tuple, std::size_t... I>
    static std::string failureText([[maybe_unused]] const Callback& callback, [[maybe_unused]] const Tuple& all,
                                   std::index_sequence<I...>, const Base::Error& error) {
        std::string target;
        std::string function;
        if constexpr (IsDelegate<Callback>) {
            target = callback.TargetText();
            function = callback.FunctionText();
        } else {
            function = Base::DottedName(typeid(Callback).name());
        }
        std::string desc;
        if constexpr (DescAt < std::tuple_size_v<Tuple>) {
            desc = Base::ToText(std::get<DescAt>(all));
        }
        const std::array<std::string, sizeof...(I)> arguments{Base::ToText(std::get<I>(all))...};
        return Base::Format("Execute {0}.{1}({2}) error, desc={3}, error={4}", target, function,
                            Base::Join(arguments, ","), desc, error.Message());
    }
};

} // namespace Tech::Velk::Sys
