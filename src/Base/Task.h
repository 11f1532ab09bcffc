#pragma once

#include "Base/Clock.h"
#include "Base/Error.h"
#include "Base/MainLoop.h"
#include "Base/Object.h"
#include "Base/TaskState.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

namespace Base {

/// The failure of a task that was cancelled. It is not reported if nobody awaits the task.
struct CanceledError : Error {
    using Error::Error;
};

/// The result of asynchronous work, and the return type of a coroutine. Main thread only.
///
///     Base::Task<int> Shop::Price(std::string item) {
///         const auto text = co_await WebUtils::GetText(url_ + item);
///         co_return StringUtils::ToInt(text.value_or(""));
///     }
///
/// A coroutine starts when it is called and resumes on the main thread. It outlives the call, so it takes its
/// arguments by value and is never a capturing lambda; a method of a `Base::Object` keeps that object alive.
///
/// Copies share the result, and any number of coroutines may await it. A task that nobody awaits runs on, and its
/// failure is reported. If the source of a task goes away unfinished, the coroutines that await it are destroyed
/// without being resumed, and so in turn are those that await them.
template <class T = void>
class Task {
public:
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool IsDone() const { return state_->IsDone(); }

    /// The result of a task that is done. Throws its failure, or `StateError` if it is not done.
    T Result() const {
        state_->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *state_->Result;
        }
    }

    auto operator co_await() const& { return Awaiter{state_}; }
    auto operator co_await() && { return Awaiter{std::move(state_)}; }

private:
    struct Awaiter {
        bool await_ready() const { return State->IsDone(); }
        void await_suspend(std::coroutine_handle<> waiter) const { State->AddWaiter(waiter); }

        T await_resume() const {
            State->ThrowUnlessSucceeded();
            if constexpr (!std::is_void_v<T>) {
                // The last one to look takes the result, which may be a whole download. Beside this awaiter, only
                // the producer that is resuming it can hold the state without being able to read it.
                const bool isLastReader = State.use_count() == (State->IsFinishing() ? 2 : 1);
                return isLastReader ? std::move(*State->Result) : T(*State->Result);
            }
        }

        std::shared_ptr<Detail::TaskState<T>> State;
    };

    std::shared_ptr<Detail::TaskState<T>> state_;
};

/// Completes a task by hand, for work that ends in a callback. Copies share the task, and the first completion
/// counts. It may be completed on any thread: on the main thread the waiters run at once, inside the call.
template <class T = void>
class TaskSource {
public:
    /// Throws `StateError` once the source has been completed.
    Task<T> GetTask() const {
        const std::scoped_lock lock(shared_->Lock);
        if (shared_->IsCompleted) {
            throw StateError("The task must be taken before its source is completed");
        }
        return Task<T>(shared_->State);
    }

    bool IsCompleted() const { return shared_->IsCompleted; }

    void SetResult(Detail::TaskResult<T> result) const {
        complete([result = std::move(result)](Detail::TaskState<T>& state) mutable {
            state.Result.emplace(std::move(result));
        });
    }

    void SetResult() const
        requires std::is_void_v<T>
    {
        SetResult({});
    }

    void SetException(std::exception_ptr failure) const {
        complete([failure = std::move(failure)](Detail::TaskState<T>& state) mutable {
            state.SetFailure(std::move(failure));
        });
    }

    void SetCanceled() const { SetException(std::make_exception_ptr(CanceledError("The task was canceled"))); }

private:
    struct Shared {
        ~Shared() {
            if (State) {
                onMainThread([state = std::move(State)] { state->Abandon(); });
            }
        }

        /// Guards `State` until the source is completed, since another thread may complete it meanwhile.
        std::mutex Lock;
        std::shared_ptr<Detail::TaskState<T>> State = std::make_shared<Detail::TaskState<T>>();
        std::atomic<bool> IsCompleted = false;
    };

    template <class Job>
    static void onMainThread(Job job) {
        if (MainLoop::IsMainThread()) {
            job();
        } else {
            MainLoop::Post(std::move(job));
        }
    }

    template <class Fill>
    void complete(Fill fill) const {
        std::shared_ptr<Detail::TaskState<T>> state;
        {
            const std::scoped_lock lock(shared_->Lock);
            if (shared_->IsCompleted.exchange(true)) {
                return;
            }
            state = std::move(shared_->State);
        }
        onMainThread([state = std::move(state), fill = std::move(fill)]() mutable {
            fill(*state);
            state->Finish();
        });
    }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

/// Done when `Clock` has moved on by `delay`, and never before the main loop next runs.
Task<> Delay(Duration delay);

/// A task that is already done, for a function that gives a task without being a coroutine.
Task<> Done();

/// Runs `work` on a worker thread; its result or failure arrives on the main thread.
template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> RunOnWorker(Work work) {
    const TaskSource<T> source;
    Task<T> task = source.GetTask();
    MainLoop::PostToWorker([source, work = std::move(work)]() mutable {
        std::exception_ptr failure;
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                source.SetResult();
            } else {
                source.SetResult(work());
            }
            return;
        } catch (...) {
            failure = std::current_exception();
        }
        // Outside the handler, so that this thread has let go of the exception before the main thread gets it.
        source.SetException(std::move(failure));
    });
    return task;
}

/// The one guard around an awaited call: `if (const auto error = co_await Base::TryAwait(Load())) ...`.
template <class T>
Task<std::optional<Error>> TryAwait(Task<T> task);

namespace Detail {

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;

    template <std::derived_from<Object> Self, class... Args>
    explicit PromiseBase(Self& self, Args&...) : self_(static_cast<const Object&>(self).weak_from_this().lock()) {}

    ~PromiseBase() {
        if (state_) {
            state_->Abandon();
        }
    }

    Task<T> get_return_object() { return Task<T>(state_); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() { state_->SetFailure(std::current_exception()); }

    auto final_suspend() noexcept {
        struct Finisher : std::suspend_always {
            // The frame goes first, so that the waiters find its arguments and its object released.
            void await_suspend(std::coroutine_handle<> frame) const noexcept {
                const auto state = std::move(Promise->state_);
                frame.destroy();
                state->Finish();
            }

            PromiseBase* Promise;
        };
        return Finisher{{}, this};
    }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();

private:
    std::shared_ptr<const Object> self_;
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T result) { this->state_->Result.emplace(std::move(result)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

template <class T>
constexpr bool IsView = std::same_as<T, std::string_view>;

template <class T, std::size_t Extent>
constexpr bool IsView<std::span<T, Extent>> = true;

/// The first parameter may be a reference, because that is how a method's object appears here.
template <class First = int, class... Rest>
constexpr bool OwnsArguments = !IsView<First> && ((!std::is_reference_v<Rest> && !IsView<Rest>) && ...);

} // namespace Detail
} // namespace Base

template <class T, class... Args>
struct std::coroutine_traits<Base::Task<T>, Args...> {
    static_assert(Base::Detail::OwnsArguments<Args...>,
                  "A coroutine outlives its caller's arguments: take them by value, and no views");
    using promise_type = Base::Detail::Promise<T>;
};

template <class T>
Base::Task<std::optional<Base::Error>> Base::TryAwait(Task<T> task) {
    try {
        co_await std::move(task);
        co_return std::nullopt;
    } catch (...) {
        co_return Error::Current();
    }
}
